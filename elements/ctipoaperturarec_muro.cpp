// What the 3D faces of a wall need to know of an opening: its span on the wall's axis
// and the height of the wall top at each of its sides.
#include "elements/ctipoaperturarec.h"

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"

#include <cmath>

namespace {

// How far a side of the opening reaches beyond its span on the jamb face: the step the
// wall's outline makes there, so that the wall top is read where the face is cut.
qreal allargamento(const CTipoAperturaRec* apertura, int lato, qreal mezzoSpessore)
{
    qreal dimensione = apertura->getDimMazzPF(lato);
    qreal ampiezza = apertura->getAmpMazzPF(lato);
    if (apertura->getDimAutoPF()) {
        dimensione = kDimMazzDef;
        ampiezza = mezzoSpessore / 2;
    }
    switch (apertura->getTipoPF()) {
    case kPFMazzRette:
        return dimensione;
    case kPFMazzObliq:
    case kPFNicchiaObliq:
        return dimensione + ampiezza;
    default:
        return 0;
    }
}

// The wall's height at side `lato` of the opening, read along the face that runs from
// `riferimento` (at the wall's end 1) to `verso` (at end 2), both in the scene.
qreal altezzaSuFaccia(const CTipoAperturaRec* apertura, const CTipoMurRec* muro, QPointF riferimento, QPointF verso,
                      int lato, bool facciaStipite)
{
    const qreal h0 = muro->altezP(0);
    const QPointF direzione = verso - riferimento;
    const qreal lunghezza = std::hypot(direzione.x(), direzione.y());
    if (!(lunghezza > 0))
        return h0;
    // Along the face, not straight to the axis point: otherwise the top would not meet
    // the face's own strips on a wall whose ends differ in height.
    const QPointF relativo = apertura->scenePos() - riferimento;
    const qreal x = (relativo.x() * direzione.x() + relativo.y() * direzione.y()) / lunghezza;
    const qreal passo = facciaStipite ? allargamento(apertura, lato, muro->spessP(0)) : 0;
    const qreal u = lato == CTipoAperturaRec::kLatoInizio ? x - passo : x + apertura->larghezza() + passo;
    return h0 + (muro->altezP(1) - h0) / lunghezza * u;
}
}

QLineF CTipoAperturaRec::getLineaAsse() const
{
    const CTipoMurRec* muro = parentWall();
    if (!muro)
        return QLineF();
    const QLineF asse = muro->line();
    if (asse.isNull())
        return QLineF(asse.p1(), asse.p1());
    const QLineF unitario = asse.unitVector();
    const QPointF direzione = unitario.p2() - unitario.p1();
    const QPointF inizio = asse.p1() + dist_abs_extr_1() * direzione;
    return QLineF(inizio, inizio + larghezza() * direzione);
}

qreal CTipoAperturaRec::getHMuroFront(int i) const
{
    const CTipoMurRec* muro = parentWall();
    if (!muro || (i != CTipoAperturaRec::kLatoInizio && i != CTipoAperturaRec::kLatoFine))
        return 0;
    const QLineF front = muro->getFrontScene();
    return altezzaSuFaccia(this, muro, front.p2(), front.p1(), i, !getBiPF());
}

qreal CTipoAperturaRec::getHMuroBack(int i) const
{
    const CTipoMurRec* muro = parentWall();
    if (!muro || (i != CTipoAperturaRec::kLatoInizio && i != CTipoAperturaRec::kLatoFine))
        return 0;
    const QLineF back = muro->getBackScene();
    return altezzaSuFaccia(this, muro, back.p1(), back.p2(), i, getBiPF());
}
