// Small services the undo commands share: the window behind a scene, and what follows
// an element that comes or goes, for the elements that others depend on (the wall that
// an opening cuts, the frame that holds an object, the 3D model that holds a cloud).
#ifndef SERVIZICOMANDI_H
#define SERVIZICOMANDI_H

#include "core/globaliunit.h"

#include <QtGlobal>

class QGraphicsItem;
class QGraphicsScene;
class CTipiElementi;
class CTipoAperturaRec;
class CTipoObjRec;
class MainWindow;

namespace serviziComandi {

// The main window that owns `scena` (its parent object), or null.
MainWindow* finestraDellaScena(const QGraphicsScene* scena);

// The opening of `item`, null for any other item.
CTipoAperturaRec* comeApertura(QGraphicsItem* item);
// The wall that hosts `item` when it is an opening, null for any other item: an opening
// whose wall is moved or turned too goes with its wall, laid out again along its axis.
const CTipiElementi* muroOspite(const QGraphicsItem* item);
// The object of `item`, null for any other item.
CTipoObjRec* comeOggetto(QGraphicsItem* item);

// An opening came or went: its wall places its openings again, is cut anew in plan and
// in 3D, and the slab outlines that follow the wall are drawn again.
void rifaiMuroDellApertura(CTipoAperturaRec* apertura);

// An object came back: when it is a frame's, the frame holds it again and the wall that
// carries the frame in 3D is built again with it.
void oggettoTorna(CTipoObjRec* oggetto);
// An object went: its frame lets it go (unless it holds another by now) and its entity
// leaves the 3D view, so that no rebuild of the wall shows it again.
void oggettoVa(CTipoObjRec* oggetto);

// The opening came back under the user's eyes: it is selected and the opening page's
// material boxes show its materials, without those boxes changing anything.
void mostraAperturaNelPannello(CTipoAperturaRec* apertura, MainWindow* win);

// What a command showed, hid or moved is repainted. Many elements at once are repainted by
// one update of the whole scene: their own reports would cost more than the repaint. A few
// report the areas they left and entered, so the plan's cached floors and their indexes
// take only what the command touched instead of starting again from the whole drawing.
void ridisegna(QGraphicsScene* scena, qsizetype elementi);

// The 3D model built again from the plan: a point cloud's groups live apart from the
// element in the 3D view, and only a whole rebuild leaves no group of a deleted cloud.
void ricostruisciModello3D(MainWindow* win);

}

#endif // SERVIZICOMANDI_H
