// The stretch-by-stretch comparison of segments and walls: cutting one state's pieces
// where the other's begin or end, dropping the stretches both states share, cutting a
// wall between its openings and banding a wall stretch found in one state only.
#include "Dialog/dialogsovrapposto.h"

#include "Dialog/indicegriglia.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

#include <QGraphicsScene>
#include <QVector>
#include <QtMath>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// A piece's line in the scene, the end with the smaller x first.
QLineF lineaOrdinata(const QGraphicsLineItem* pezzo)
{
    QLineF l = utility::mapToSceneLine(pezzo->line(), pezzo);
    OrdinaSegmentoCm(l);
    return l;
}

// What must agree before two pieces are cut against each other.
using Attributi = std::array<qreal, 6>;

Attributi attributi(CTipoSegRec* s)
{
    return {qreal(s->spessore()), 0, 0, 0, 0, 0};
}

Attributi attributi(CTipoMurRec* m)
{
    return {m->spessP(0), m->spessP(1), m->altezP(0), m->altezP(1), m->quotaP(0), m->quotaP(1)};
}

QRectF rettangolo(const QLineF& l)
{
    return QRectF(l.p1(), l.p2()).normalized();
}

void impostaLineaScena(QGraphicsLineItem* pezzo, const QLineF& scena)
{
    pezzo->setLine(utility::mapFromSceneLine(scena, pezzo));
}

// Cuts the pieces of `a` at the ends of `b`'s collinear pieces lying strictly inside
// them. `copia` makes a piece's copy under the parent for new pieces. The ends of `b`
// are indexed once: a piece only shrinks while it is cut, so the ends near its first
// extent are all it can meet, and they are tried in list order as a full walk would.
template <class Pezzo>
void tagliaPezzi(QList<Pezzo*>& a, const QList<Pezzo*>& b, qreal t, bool muri,
                 const std::function<Pezzo*(Pezzo*, const QLineF&)>& copia)
{
    const int nb = int(b.size());
    if (a.isEmpty() || nb == 0)
        return;
    QVector<QLineF> lineeB(nb);
    QVector<Attributi> attrB(nb);
    QVector<QRectF> estremi(2 * nb);
    qreal lunghezze = 0;
    for (int j = 0; j < nb; ++j) {
        lineeB[j] = lineaOrdinata(b.at(j));
        attrB[j] = attributi(b.at(j));
        estremi[2 * j] = QRectF(lineeB[j].p1(), QSizeF(0, 0));
        estremi[2 * j + 1] = QRectF(lineeB[j].p2(), QSizeF(0, 0));
        lunghezze += lineeB[j].length();
    }
    // Cells as long as a piece: a piece asks about a few of them.
    const IndiceGriglia indice(estremi, lunghezze / nb);
    for (int i = 0; i < a.size(); ++i) {
        Pezzo* pezzo = a.at(i);
        QLineF la = lineaOrdinata(pezzo);
        QLineF r = la;
        const Attributi attrA = attributi(pezzo);
        const QVector<int> vicini = indice.cerca(rettangolo(la));
        QVector<int> pezziB;
        for (int k : vicini)
            if (pezziB.isEmpty() || pezziB.last() != k / 2)
                pezziB.append(k / 2);
        for (int e = 0; e < 2; ++e) {
            for (int j : pezziB) {
                const QPointF p = e == 0 ? lineeB[j].p1() : lineeB[j].p2();
                const QPointF q = e == 0 ? lineeB[j].p2() : lineeB[j].p1();
                // Both ends on a's line: a piece merely sharing an end, or crossing a's
                // extent askew, must not bend a towards its other end.
                if (!PtInternoSegAperto(p, la) || DistanzaPtRettaDbl(p, la) > t || DistanzaPtRettaDbl(q, la) > t
                    || attrB[j] != attrA)
                    continue;
                if (muri && DistanzaPtPtDbl(p, la.p1()) <= t)
                    continue;
                if (DistanzaPtPtDbl(p, la.p2()) <= t)
                    continue;
                if (e == 0)
                    la.setP1(p);
                else
                    la.setP2(p);
                impostaLineaScena(pezzo, la);
                if (DistanzaPtPtDbl(p, r.p1()) > t) {
                    if (e == 0)
                        r.setP2(p);
                    else
                        r.setP1(p);
                    a.append(copia(pezzo, r));
                    r = la;
                }
            }
        }
    }
}

// Pairs of pieces with the same ends (within the pieces' tolerance), walking both lists
// from the end as the cutting left them; `accetta` may refuse a pair. Each pair found
// is handed to `fatto` and both pieces leave their lists.
template <class Pezzo>
void coppieCoincidenti(QList<Pezzo*>& a, QList<Pezzo*>& b, const std::function<bool(Pezzo*, Pezzo*)>& accetta,
                       const std::function<void(Pezzo*, Pezzo*)>& fatto)
{
    const qreal t = DialogSovrapposto::kTolleranzaPezzi;
    const QList<Pezzo*> sa = a;
    const QList<Pezzo*> sb = b;
    const int nb = int(sb.size());
    if (sa.isEmpty() || nb == 0)
        return;
    QVector<QLineF> lineeB(nb);
    QVector<QRectF> primi(nb);
    for (int j = 0; j < nb; ++j) {
        lineeB[j] = lineaOrdinata(sb.at(j));
        primi[j] = QRectF(lineeB[j].p1(), QSizeF(0, 0));
    }
    const IndiceGriglia indice(primi);
    // A piece already paired is gone from the drawing: it must not pair again.
    QVector<bool> usato(nb, false);
    for (int i = int(sa.size()) - 1; i >= 0; --i) {
        Pezzo* pa = sa.at(i);
        const QLineF la = lineaOrdinata(pa);
        const QVector<int> vicini = indice.cerca(QRectF(la.p1() - QPointF(t, t), la.p1() + QPointF(t, t)));
        for (int k = int(vicini.size()) - 1; k >= 0; --k) {
            const int j = vicini.at(k);
            if (usato[j])
                continue;
            if (DistanzaPtPtDbl(la.p1(), lineeB[j].p1()) >= t || DistanzaPtPtDbl(la.p2(), lineeB[j].p2()) >= t)
                continue;
            Pezzo* pb = sb.at(j);
            if (accetta && !accetta(pa, pb))
                continue;
            usato[j] = true;
            a.removeOne(pa);
            b.removeOne(pb);
            fatto(pa, pb);
            break;
        }
    }
}

} // namespace

bool DialogSovrapposto::dividiSegmenti(QList<CTipoSegRec*>& a, const QList<CTipoSegRec*>& b, QGraphicsItem* padre,
                                       qreal tolleranza)
{
    tagliaPezzi<CTipoSegRec>(a, b, tolleranza, false, [padre](CTipoSegRec* pezzo, const QLineF& r) {
        auto* nuovo = new CTipoSegRec(pezzo, padre);
        impostaLineaScena(nuovo, r);
        nuovo->addHandles();
        nuovo->addLabels();
        return nuovo;
    });
    return true;
}

bool DialogSovrapposto::fondiSegmentiCoincidenti(QList<CTipoSegRec*>& a, QList<CTipoSegRec*>& b,
                                                 CTipoLucRec* sovrapposto)
{
    coppieCoincidenti<CTipoSegRec>(a, b, nullptr, [this, sovrapposto](CTipoSegRec* pa, CTipoSegRec* pb) {
        auto* comune = new CTipoSegRec(pb, sovrapposto);
        impostaLineaScena(comune, utility::mapToSceneLine(pb->line(), pb));
        rifinisci(comune);
        comune->setColorItem(Qt::black);
        scarta(pa);
        scarta(pb);
    });
    return true;
}

bool DialogSovrapposto::dividiMuri(QList<CTipoMurRec*>& a, const QList<CTipoMurRec*>& b, QGraphicsItem* padre)
{
    MainWindow* win = m_win;
    tagliaPezzi<CTipoMurRec>(a, b, kTolleranzaPezzi, true, [padre, win](CTipoMurRec* pezzo, const QLineF& r) {
        auto* nuovo = new CTipoMurRec(pezzo, padre);
        nuovo->setMyDocument(win);
        impostaLineaScena(nuovo, r);
        nuovo->refreshSelectionPolygon(-1);
        return nuovo;
    });
    return true;
}

bool DialogSovrapposto::eliminaMuriCoincidenti(QList<CTipoMurRec*>& a, QList<CTipoMurRec*>& b)
{
    // A thickened stretch is a change even where its axis stayed.
    const auto stessoSpessore = [](CTipoMurRec* pa, CTipoMurRec* pb) {
        return pa->spessP(0) == pb->spessP(0) && pa->spessP(1) == pb->spessP(1);
    };
    coppieCoincidenti<CTipoMurRec>(a, b, stessoSpessore, [](CTipoMurRec* pa, CTipoMurRec* pb) {
        scarta(pa);
        scarta(pb);
    });
    return true;
}

QList<CTipoMurRec*> DialogSovrapposto::pezziMuro(CTipoMurRec* muro, CTipoLucRec* piano) const
{
    QList<CTipoMurRec*> pezzi;
    QVector<CTipoAperturaRec*> aperture;
    const auto figlie = muro->getListOpening();
    for (CTipoAperturaRec* apertura : figlie)
        if (!apertura->deleted())
            aperture.append(apertura);
    std::stable_sort(aperture.begin(), aperture.end(), [](CTipoAperturaRec* x, CTipoAperturaRec* y) {
        return x->dist_abs_extr_1() < y->dist_abs_extr_1();
    });
    const QLineF l = muro->line();
    const qreal theta = -l.angle() * M_PI / 180.0;
    const auto punto = [&](qreal d) {
        QPointF p;
        utility::PtPolareRadDbl(l.p1(), d, theta, p);
        return p;
    };
    // The solid stretches as distances from the first end.
    QVector<QPair<qreal, qreal>> tratti;
    qreal da = 0;
    for (CTipoAperturaRec* apertura : std::as_const(aperture)) {
        tratti.append({da, apertura->dist_abs_extr_1()});
        da = apertura->dist_abs_extr_1() + apertura->larghezza();
    }
    tratti.append({da, l.length()});
    const auto copia = [&](const QLineF& linea) {
        CTipoMurRec* pezzo = muro->cloneCompleto();
        pezzo->setMyDocument(m_win);
        pezzo->setFlags(muro->flags());
        pezzo->setLine(linea);
        pezzo->changeParentItem(piano);
        pezzo->refreshSelectionPolygon(-1);
        pezzo->update();
        pezzi.append(pezzo);
    };
    if (aperture.isEmpty()) {
        copia(l);
        return pezzi;
    }
    for (const auto& tratto : std::as_const(tratti)) {
        // Overlapping openings leave stretches of no length: they are no wall.
        if (tratto.second - tratto.first <= kTolleranzaPezzi)
            continue;
        copia(QLineF(tratto.first <= 0 ? l.p1() : punto(tratto.first),
                     tratto.second >= l.length() ? l.p2() : punto(tratto.second)));
    }
    return pezzi;
}

void DialogSovrapposto::fasciaMuro(CTipoMurRec* pezzo, const QColor& colore, CTipoLucRec* sovrapposto) const
{
    const QLineF l = pezzo->line();
    if (l.length() <= 0)
        return;
    QLineF sinistra, destra;
    BordiParalleliDbl(l, 2 * pezzo->spessP(0), sinistra, destra);
    const QPolygonF fascia({sinistra.p1(), sinistra.p2(), destra.p1(), destra.p2()});
    auto* banda = new CTipoSolSpezRec(fascia, sovrapposto);
    banda->setMyDocument(m_win);
    banda->setColoreArea(colore);
    banda->bordiVisibili = false;
    banda->setIndexFill(0, bitmap);
    banda->setTipo3D(dueDim);
    banda->setPosNoSignal(sovrapposto->mapFromScene(pezzo->scenePos()));
    banda->createSelectionPolygon();
    banda->addHandles();
    banda->addLabels();
}
