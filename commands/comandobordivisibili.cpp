/*
 * Gives the CambioProprieta template its hooks for edge visibility: the value is read straight
 * from the element but written through the scene.
 */
#include "commands/comandobordivisibili.h"

#include "core/ctipielementi.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QObject>

CTipiElementi* TrattiBordiVisibili::accetta(QGraphicsItem* item)
{
    // The cast gives null for a null item and for one that is not a CTipiElementi.
    return dynamic_cast<CTipiElementi*>(item);
}

bool TrattiBordiVisibili::leggi(const CTipiElementi& elemento)
{
    return elemento.bordiVisibili;
}

void TrattiBordiVisibili::applica(Scene& scena, CTipiElementi* elemento, bool valore)
{
    scena.changeBordiVisibiliItem(elemento->graphicsItem(), valore);
}

ChangeMostraBordiVisibiliCommand::ChangeMostraBordiVisibiliCommand(QList<QGraphicsItem*> list, bool value,
                                                                   MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Bordi visibili"));
}
