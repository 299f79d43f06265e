#include "commands/elaborateditems.h"

#include "elements/ctipomurrec.h"

#include <QGraphicsItem>

// A command reads only what it wrote or what starts with a meaning; the rest starts at
// zero all the same, so a stray read is never undefined.
ElaboratedItems::ElaboratedItems(QObject* parent)
    : QObject(parent)
{
}

ElaboratedItems::~ElaboratedItems() = default;
