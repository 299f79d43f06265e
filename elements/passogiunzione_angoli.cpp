// The corners of the walls that end at one joint: each wall's face is cut where it meets the
// facing face of the next wall round the joint, and a joint of three or more walls shares
// its middle out among them.
#include "elements/passogiunzione.h"

#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <utility>

using namespace giunzioneMuro;

namespace {
constexpr qreal kGiroCompleto = 360;
// Walls whose axes leave the joint closer than this (degrees) get no corners.
constexpr qreal kMinAngoloGiunti = 0.1;
// A corner outside the intersection distance still counts within this of the next face.
constexpr qreal kMargineFaccia = 1;
// A corner this close to the next face's line is moved onto its corner, not stepped.
constexpr qreal kScostamentoMinimo = 0.5;
constexpr qreal kTolleranzaCoincidenza = 1e-11;
// Two walls of a three-wall joint lie in line when both ends of one are this close to the
// other's axis.
constexpr qreal kToleranzaCollineari = 5;
constexpr int kGiuntiConCentroSuMuro = 3;

bool collineari(const CTipoMurRec* a, const CTipoMurRec* b)
{
    const QLineF asseA = a->getAxeScene();
    const QLineF asseB = b->getAxeScene();
    if (asseA.isNull())
        return false;
    return DistanzaPtRettaDbl(asseB.p1(), asseA) < kToleranzaCollineari
           && DistanzaPtRettaDbl(asseB.p2(), asseA) < kToleranzaCollineari;
}

QPointF mezzeria(const CTipoMurRec* m, int e)
{
    return (angolo(m, e, Lato::Front) + angolo(m, e, Lato::Back)) / 2;
}
}

void PassoGiunzione::tagliaAngoli()
{
    std::stable_sort(m_giunti.begin(), m_giunti.end(),
                     [](const Giunto& a, const Giunto& b) { return a.angolo < b.angolo; });
    const int n = int(m_giunti.size());
    for (int k = 0; k < n; ++k) {
        const qreal prossimo = k + 1 < n ? m_giunti.at(k + 1).angolo : m_giunti.at(0).angolo + kGiroCompleto;
        if (prossimo - m_giunti.at(k).angolo < kMinAngoloGiunti)
            return;
    }

    for (int k = 0; k < n; ++k) {
        const Giunto& gk = m_giunti.at(k);
        const Giunto& gn = m_giunti.at((k + 1) % n);
        CTipoMurRec* mk = gk.sostituto;
        CTipoMurRec* mn = gn.sostituto;
        if (mk->getAlto() != mn->getAlto())
            continue;
        // Going round the joint, k's face on the side of n meets n's face on the side of k.
        const Lato latoK = gk.estremo == kEstremoFine ? Lato::Front : Lato::Back;
        const Lato latoN = gn.estremo == kEstremoFine ? Lato::Back : Lato::Front;
        const QLineF facciaK = faccia(mk, latoK);
        const QLineF facciaN = faccia(mn, latoN);
        const QPointF ck = angolo(mk, gk.estremo, latoK);
        const QPointF nn = angolo(mn, gn.estremo, latoN);

        QPointF x;
        const bool incrocio = !paralleli(facciaK.angle(), facciaN.angle(), kTolleranzaFusione)
                              && facciaK.intersects(facciaN, &x) != QLineF::NoIntersection;
        bool accettato = false;
        if (incrocio) {
            const qreal limite = std::min(mk->distMaxInters(m_estremo), mn->distMaxInters(m_estremo));
            const QRectF intornoN = QRectF(facciaN.p1(), facciaN.p2())
                                        .normalized()
                                        .adjusted(-kMargineFaccia, -kMargineFaccia, kMargineFaccia, kMargineFaccia);
            accettato = limite > QLineF(ck, x).length() || intornoN.contains(x);
        }
        if (accettato) {
            setAngolo(mk, gk.estremo, latoK, x);
            setAngolo(mn, gn.estremo, latoN, x);
            setPuntoLineaEstremo(mk, gk.estremo, latoK, x);
            // A step drawn earlier keeps its end on n's side.
            if (!m_lineaVisibile)
                setPuntoLineaEstremo(mn, gn.estremo, latoN, x);
            setVisEstremo(mk, gk.estremo, false);
        } else if (QLineF(nn, ck).length() < kTolleranzaCoincidenza) {
            setVisEstremo(mk, gk.estremo, false);
        } else if (DistanzaPtRettaDbl(ck, facciaN) < kScostamentoMinimo) {
            setAngolo(mk, gk.estremo, latoK, nn);
            setPuntoLineaEstremo(mk, gk.estremo, latoK, nn);
            setVisEstremo(mk, gk.estremo, false);
        } else {
            // The faces do not meet: the end line shows the step from one face to the other.
            setPuntoLineaEstremo(mk, gk.estremo, latoOpposto(latoK), nn);
            setPuntoLineaEstremo(mk, gk.estremo, latoK, ck);
            setVisEstremo(mk, gk.estremo, true);
            m_lineaVisibile = true;
        }
        m_g.risultato = true;
        m_angoli.append(incrocio ? x : ck);
    }
    centroGiunto();
}

void PassoGiunzione::centroGiunto()
{
    if (m_angoli.size() <= 2 || m_lineaVisibile)
        return;
    const QPointF centro = QPolygonF(m_angoli).boundingRect().center();
    QPointF u = centro;
    // Two walls in line and one across: the middle lies on the end of the one across.
    if (m_angoli.size() == kGiuntiConCentroSuMuro && m_giunti.size() == kGiuntiConCentroSuMuro) {
        const int coppie[][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
        for (const auto& coppia : coppie) {
            if (!collineari(m_giunti.at(coppia[0]).sostituto, m_giunti.at(coppia[1]).sostituto))
                continue;
            const CTipoMurRec* terzo = m_giunti.at(coppia[2]).sostituto;
            const QPointF medio2 = mezzeria(terzo, kEstremoFine);
            const QPointF medio1 = mezzeria(terzo, kEstremoInizio);
            u = QLineF(medio2, centro).length() <= QLineF(medio1, centro).length() ? medio2 : medio1;
            break;
        }
    }
    // Every end line at the joint ends in the middle: the joint's area is shared out.
    for (const Giunto& giunto : std::as_const(m_giunti)) {
        const Lato lato = giunto.estremo == kEstremoFine ? Lato::Front : Lato::Back;
        setPuntoLineaEstremo(giunto.sostituto, giunto.estremo, lato, u);
    }
}
