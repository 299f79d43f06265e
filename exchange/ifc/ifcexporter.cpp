/*
 * Stores the owner window and releases the model on destruction.
 */
#include "exchange/ifc/ifcexporter.h"

IfcExporter::IfcExporter(QWidget* owner)
    : owner(owner)
{
}

IfcExporter::~IfcExporter()
{
    model.release();
}
