// What the wall join and the wall merge share: the corners and end lines of a wall read and
// written by end and side in scene coordinates, the angle tests, and the undo records of
// replaced walls. Internal to the wall's join code.
#ifndef GIUNZIONEMURO_H
#define GIUNZIONEMURO_H

#include <QLineF>
#include <QPointF>
#include <QString>

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/selezionemurosospesa.h"

class MainWindow;

namespace giunzioneMuro {

// Wall ends by index: 0 is end 1 (axis start), 1 is end 2 (axis end).
constexpr int kEstremoInizio = 0;
constexpr int kEstremoFine = 1;
inline int altroEstremo(int e) { return e == kEstremoInizio ? kEstremoFine : kEstremoInizio; }

enum class Lato { Front, Back };
inline Lato latoOpposto(Lato l) { return l == Lato::Front ? Lato::Back : Lato::Front; }

// Object name of a wall whose deletion is on the undo stack: it is recorded only once.
inline QString nomeCancellato() { return QStringLiteral("DeleteCommand"); }

// Tolerance of the merge: ends closer than this touch, angles closer than this are parallel.
constexpr qreal kTolleranzaFusione = 0.0001;

// Axes closer than `toll` degrees to parallel (either direction).
bool paralleli(qreal angolo1, qreal angolo2, qreal toll);

// The face line of a side (front: end-2 corner to end-1 corner; back: the reverse).
inline QLineF faccia(const CTipoMurRec* m, Lato l)
{
    return l == Lato::Front ? m->getFrontScene() : m->getBackScene();
}

// The corner of end `e` on side `l`.
inline QPointF angolo(const CTipoMurRec* m, int e, Lato l)
{
    if (l == Lato::Front)
        return e == kEstremoInizio ? m->getFrontSceneExt(1) : m->getFrontSceneExt(0);
    return e == kEstremoInizio ? m->getBackSceneExt(0) : m->getBackSceneExt(1);
}

inline void setAngolo(CTipoMurRec* m, int e, Lato l, QPointF p)
{
    if (l == Lato::Front)
        e == kEstremoInizio ? m->setFrontP2Scene(p) : m->setFrontP1Scene(p);
    else
        e == kEstremoInizio ? m->setBackP1Scene(p) : m->setBackP2Scene(p);
}

// The end line of end `e`: the right line (front to back) at end 1, the left line (back to
// front) at end 2.
inline QLineF lineaEstremo(const CTipoMurRec* m, int e)
{
    return e == kEstremoInizio ? m->getRightScene() : m->getLeftScene();
}

// The point of the end line of `e` on side `l`.
inline void setPuntoLineaEstremo(CTipoMurRec* m, int e, Lato l, QPointF p)
{
    if (e == kEstremoInizio)
        l == Lato::Front ? m->setRightP1Scene(p) : m->setRightP2Scene(p);
    else
        l == Lato::Front ? m->setLeftP2Scene(p) : m->setLeftP1Scene(p);
}

inline void setLineaEstremo(CTipoMurRec* m, int e, QPointF front, QPointF back)
{
    setPuntoLineaEstremo(m, e, Lato::Front, front);
    setPuntoLineaEstremo(m, e, Lato::Back, back);
}

// Takes the end line of `e` as given in scene coordinates, orientation included.
inline void copiaLineaEstremo(CTipoMurRec* m, int e, const QLineF& linea)
{
    if (e == kEstremoInizio) {
        m->setRightP1Scene(linea.p1());
        m->setRightP2Scene(linea.p2());
    } else {
        m->setLeftP1Scene(linea.p1());
        m->setLeftP2Scene(linea.p2());
    }
}

inline bool visEstremo(const CTipoMurRec* m, int e)
{
    return e == kEstremoInizio ? m->getVis_Right() : m->getVis_Left();
}

inline void setVisEstremo(CTipoMurRec* m, int e, bool v)
{
    e == kEstremoInizio ? m->setVis_Right(v) : m->setVis_Left(v);
}

using SelezioneSospesa = SelezioneMuroSospesa;

// Hides the wall and marks it deleted, with its 3D entity removed where 3D is running.
void cancellaLogicamente(CTipoMurRec* muro);

// True when the window takes undo records now (a stack, and undo not suspended).
bool registraAnnulla(const MainWindow* win);
// Pushes a deletion for `muro` unless one is already recorded, and names it recorded.
void registraCancellazione(MainWindow* win, CTipoMurRec* muro);
// Pushes the addition of `muro`, leaving the selection alone.
void registraAggiunta(MainWindow* win, CTipoMurRec* muro);

}

#endif // GIUNZIONEMURO_H
