// Shown or hidden edges of drawing elements. The callers filter the selection to one
// kind (arcs, circles, polygons or rectangles); the command keeps any element it is
// given. It has no default element and only marks the document modified.
#ifndef COMANDOBORDIVISIBILI_H
#define COMANDOBORDIVISIBILI_H

#include <QList>

#include "commands/cambioproprieta.h"

class CTipiElementi;
class MainWindow;
class QGraphicsItem;
class Scene;

struct TrattiBordiVisibili : ChiusuraSoloModifica {
    using Elemento = CTipiElementi;
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static CTipiElementi* accetta(QGraphicsItem* item);
    static CTipiElementi* predefinito(MainWindow*) { return nullptr; }
    static bool leggi(const CTipiElementi& elemento);
    static void applica(Scene& scena, CTipiElementi* elemento, bool valore);
};

class ChangeMostraBordiVisibiliCommand : public CambioProprieta<TrattiBordiVisibili>
{
public:
    ChangeMostraBordiVisibiliCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                     QUndoCommand* parent = nullptr);
};

#endif // COMANDOBORDIVISIBILI_H
