// The object through which one IFC export writes its model: the model opened by the
// export command, the ids every element refers to (owner history, storey, the three
// directions, the surface style) and the scale from the drawing's centimetres to the
// file's metres. One exporter serves one export; it releases the model when it goes.
#ifndef IFCEXPORTER_H
#define IFCEXPORTER_H

#include "core/globaliunit.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/oddaiobjectid.h"

class QWidget;

class IfcExporter
{
public:
    // `owner` must be the main window: it gives the floors and the options, and is the
    // parent of the export's dialogs.
    explicit IfcExporter(QWidget* owner);
    ~IfcExporter();
    IfcExporter(const IfcExporter&) = delete;
    IfcExporter& operator=(const IfcExporter&) = delete;

    // ---- the export's operations (command, entities, geometry, materials, elements)

    // ---- state, in this order
    QWidget* owner;
    OdDAIObjectId surfaceStyleId;
    OdDAI::ModelPtr model;
    OdDAIObjectId dirX;
    OdDAIObjectId dirZ;
    OdDAIObjectId dirNegZ;
    double unitScale = 0.01;  // centimetres to metres
    OdDAIObjectId storeyId;
    OdDAIObjectId ownerHistoryId;
};

#endif // IFCEXPORTER_H
