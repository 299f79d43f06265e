// Whole-drawing operations on one wall: the cut along a line into two new walls, the
// fitting of its base or top to the sloped plane of a roof or slab, and its footprint.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <cmath>

namespace {
// A cut closer than this to an end of the axis would leave a piece of no length.
constexpr qreal kPezzoMinimo = 1e-6;
// A plane whose normal has a smaller vertical part is vertical in practice.
constexpr qreal kPianoVerticale = 1e-11;
// A slab of no thickness still has a mid-plane.
constexpr qreal kSpessoreMinimo = 0.001;

CTipoObjRec* gruppoDi(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_OGGETTI) ? dynamic_cast<CTipoObjRec*>(item) : nullptr;
}
}

bool CTipoMurRec::tagliaConLinea(QGraphicsItem* primo, QGraphicsItem* secondo, QLineF taglio)
{
    MainWindow* win = myDocument();
    CTipoObjRec* gruppo = gruppoDi(parentItem());
    if (gruppo)
        gruppo->removeFromGroup(this);

    const QLineF asse = line();
    const QLineF taglioLocale = inLocale(taglio);
    QPointF intersezione;
    const bool incrocia = asse.intersects(taglioLocale, &intersezione) != QLineF::NoIntersection;
    // Where the cut misses the axis inside its ends nothing is cut: the pieces would run
    // backwards or beyond the wall.
    const qreal t = QLineF(asse.p1(), intersezione).length();
    const bool dentro = incrocia && QPointF::dotProduct(intersezione - asse.p1(), asse.p2() - asse.p1()) > 0
                        && t > kPezzoMinimo && t < asse.length() - kPezzoMinimo;
    if (!dentro) {
        CTipoObjRec* gruppoPrimo = gruppoDi(primo);
        CTipoObjRec* gruppoSecondo = gruppoDi(secondo);
        if (gruppoPrimo && gruppoSecondo)
            (DestraLineaDbl(scenePos(), taglio) ? gruppoPrimo : gruppoSecondo)->addToGroup(this);
        else if (gruppo)
            gruppo->addToGroup(this);
        return false;
    }

    QGraphicsItem* padre = parentItem();
    const QPointF frontInizio = getFrontSceneExt(1);
    const QPointF backInizio = getBackSceneExt(0);
    const QLineF destra = getRightScene();
    const QPointF frontFine = getFrontSceneExt(0);
    const QPointF backFine = getBackSceneExt(1);
    const QLineF sinistra = getLeftScene();
    const QPointF inizioScena = getP1Scene();

    auto* pezzo1 = new CTipoMurRec(this, padre);
    auto* pezzo2 = new CTipoMurRec(this, padre);
    if (auto* scena = dynamic_cast<Scene*>(scene())) {
        pezzo1->setZValue(scena->zValueMassimo());
        pezzo2->setZValue(scena->zValueMassimo());
    }
    pezzo1->setLine(QLineF(asse.p1(), intersezione));
    pezzo2->setLine(QLineF(intersezione, asse.p2()));

    // Elevations and heights run straight from end to end.
    const qreal lunghezza = asse.length();
    const qreal quotaTaglio = m_quotaP[0] + t * (m_quotaP[1] - m_quotaP[0]) / lunghezza;
    const qreal altezzaTaglio = m_altezP[0] + t * (m_altezP[1] - m_altezP[0]) / lunghezza;
    pezzo1->setQuotaP2(quotaTaglio);
    pezzo1->setAltezP2(altezzaTaglio);
    pezzo2->setQuotaP1(quotaTaglio);
    pezzo2->setAltezP1(altezzaTaglio);

    pezzo2->aggiornaPos();
    pezzo1->refreshSelectionPolygon(-1);
    pezzo2->refreshSelectionPolygon(-1);
    // The outer ends keep their joins; the cut ends draw no line across the wall.
    pezzo1->setFrontP2Scene(frontInizio);
    pezzo1->setBackP1Scene(backInizio);
    pezzo1->setRightP1Scene(destra.p1());
    pezzo1->setRightP2Scene(destra.p2());
    pezzo2->setFrontP1Scene(frontFine);
    pezzo2->setBackP2Scene(backFine);
    pezzo2->setLeftP1Scene(sinistra.p1());
    pezzo2->setLeftP2Scene(sinistra.p2());
    pezzo1->setVis_Left(false);
    pezzo2->setVis_Right(false);

    const bool inGruppo = gruppoDi(padre) != nullptr;
    for (CTipoMurRec* pezzo : {pezzo1, pezzo2}) {
        if (!inGruppo) {
            pezzo->addHandles();
            pezzo->addLabels();
        }
        pezzo->creaPolSolai();
    }

    // Each piece keeps the openings that lie wholly on it; one across the cut goes.
    const qreal lunghezza1 = pezzo1->line().length();
    auto scarta = [](CTipoAperturaRec* apertura) {
        if (QGraphicsScene* s = apertura->scene())
            s->removeItem(apertura);
        else
            apertura->setParentItem(nullptr);
        apertura->deleteLater();
    };
    for (CTipoAperturaRec* apertura : pezzo1->getListOpening()) {
        if (apertura->dist_abs_extr_1() + apertura->larghezza() > lunghezza1)
            scarta(apertura);
    }
    for (CTipoAperturaRec* apertura : pezzo2->getListOpening()) {
        if (apertura->dist_abs_extr_1() < lunghezza1)
            scarta(apertura);
        else
            apertura->setDist_abs_extr_1(apertura->dist_abs_extr_1() - lunghezza1);
    }
    pezzo1->updateOpening();
    pezzo2->updateOpening();

    QUndoStack* pila = win && !win->sospendiUndoRedo() ? win->undoStack : nullptr;
    if (pila && scene()) {
        pila->push(new DeleteCommand(this));
        pila->push(new AddCommand(pezzo1, scene(), padre, false));
        pila->push(new AddCommand(pezzo2, scene(), padre, false));
    } else {
        setDeleted(true);
        setVisible(false);
    }

    for (CTipoMurRec* pezzo : {pezzo1, pezzo2}) {
        pezzo->setSelectableMovable();
        pezzo->setSelected(true);
    }
    if (win) {
        const QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
        for (CTipoMurRec* pezzo : {pezzo1, pezzo2}) {
            pezzo->setFlag(ItemIsSelectable, true);
            pezzo->setFlag(ItemIsMovable, true);
            pezzo->setSelected(true);
        }
    }

    const bool aDestra = DestraLineaDbl(inizioScena, taglio);
    QGraphicsItem* perPezzo1 = aDestra ? primo : secondo;
    QGraphicsItem* perPezzo2 = aDestra ? secondo : primo;
    if (gruppo) {
        if (CTipoObjRec* g = gruppoDi(perPezzo1))
            g->addToGroup(pezzo1);
        if (CTipoObjRec* g = gruppoDi(perPezzo2))
            g->addToGroup(pezzo2);
    }
    if (perPezzo1)
        pezzo1->setParentItem(perPezzo1);
    if (perPezzo2)
        pezzo2->setParentItem(perPezzo2);
    return true;
}

void CTipoMurRec::MuroSopraSottoFalda(CTipoSolSpezRec* solido, bool sopra)
{
    if (!solido || solido->polygon().size() < 3) {
        qCWarning(logElementi) << "CTipoMurRec::MuroSopraSottoFalda: no roof or slab with three vertices";
        return;
    }
    const qreal spessore = solido->spessoreSolaio() == 0 ? kSpessoreMinimo : solido->spessoreSolaio();
    const QPolygonF locale = mapFromScene(solido->getScenePolygon());
    double x[3], y[3], z[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = locale.at(i).x();
        y[i] = locale.at(i).y();
        z[i] = solido->mz.value(i, 0) + solido->quota() - spessore;
    }
    // The plane through the first three vertices; three vertices in one plan line give no
    // plane over the wall, and the wall stays as it is.
    const double ux = x[1] - x[0], uy = y[1] - y[0], uz = z[1] - z[0];
    const double vx = x[2] - x[0], vy = y[2] - y[0], vz = z[2] - z[0];
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    if (std::abs(nz) < kPianoVerticale) {
        qCDebug(logElementi) << "CTipoMurRec::MuroSopraSottoFalda: the slab's first vertices give no plane";
        return;
    }
    auto quotaPiano = [&](QPointF p) {
        return z[0] - (nx * (p.x() - x[0]) + ny * (p.y() - y[0])) / nz + spessore / 2;
    };
    const QPointF estremi[2] = {line().p1(), line().p2()};
    for (int e = 0; e < 2; ++e) {
        const qreal v = quotaPiano(estremi[e]);
        const qreal base = m_quotaP[e];
        const qreal cima = base + m_altezP[e];
        if (sopra) {
            if (cima < v)
                continue;
            m_quotaP[e] = v;
            e == 0 ? setAltezP1(cima - v) : setAltezP2(cima - v);
        } else {
            if (v < base)
                continue;
            e == 0 ? setAltezP1(v - base) : setAltezP2(v - base);
        }
    }
}

QPolygonF CTipoMurRec::getFacceScene() const
{
    QPolygonF impronta;
    const QLineF linee[] = {getFrontScene(), getRightScene(), getBackScene(), getLeftScene()};
    for (const QLineF& l : linee) {
        for (const QPointF& p : {l.p1(), l.p2()}) {
            if (impronta.isEmpty() || !utility::comparePointFuzzy(impronta.last(), p))
                impronta.append(p);
        }
    }
    return impronta;
}
