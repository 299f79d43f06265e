// The three linear drawing tools: a segment, a wall, an opening in a wall. Each is a
// press that makes the element, moves that stretch it and a release that refuses it
// when too short or records it on the undo stack.
#include "scene/scene.h"
#include "scene/itemsnelpunto.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/macroannullabile.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/campipannello.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"

#include <QComboBox>
#include <QGraphicsLineItem>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace {

// The wall is traced on its axis while the window has no tracing-mode box.
constexpr short kTracciamentoCentrato = 1;

// Index shown by the combo box of that name, or `seManca` when the window has no such box. A box
// with nothing selected gives Qt's -1, not the fallback.
int indiceCombo(const MainWindow* win, const char* nome, int seManca)
{
    const auto* combo = campiPannello::campo<QComboBox>(win, nome);
    return combo ? combo->currentIndex() : seManca;
}

// Start distance and width of a new opening pressed at `premuto` on `muro`.
struct Posa {
    // Measured along the wall's axis from its p1, not from a neighbouring opening.
    qreal inizio = 0;
    // Stays 0 in the modes where the drag gives the width.
    qreal larghezza = 0;
};

// The press is projected onto the wall's axis and the modes work from that foot. The modes that
// centre or keep a distance refer to the free stretch around it, bounded on each side by the
// neighbouring opening or, without one, by the wall's end.
Posa posaApertura(const CTipoMurRec* muro, QPointF premuto, short tipo, const CTipoAperturaRec* modello)
{
    const QLineF asse = muro->getAxeScene();
    const QPointF a1 = asse.p1();
    const QPointF a2 = asse.p2();
    const QPointF piede = utility::IntersectPerp(asse, premuto);
    const qreal d = QLineF(a1, piede).length();
    const qreal o1 = muro->offsetApertura1();
    const qreal o2 = muro->offsetApertura2();
    const qreal e = modello->dist_abs_extr_1();
    const qreal larghezzaModello = modello->larghezza();

    int sinistra = -1;
    int destra = -1;
    // Both indices start at -1 and are checked against the list before use, so a side without an
    // opening falls back to the wall's own end.
    muro->getLeftRightOpening(d, sinistra, destra);
    const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
    const bool haSinistra = sinistra >= 0 && sinistra < aperture.size();
    const bool haDestra = destra >= 0 && destra < aperture.size();
    const QPointF l = haSinistra ? aperture.at(sinistra)->getAxeScene().p2() : a1;
    const QPointF r = haDestra ? aperture.at(destra)->getAxeScene().p1() : a2;
    const QPointF m = (l + r) / 2;
    // An end offset counts only where the free stretch reaches that end of the wall. Half of each
    // moves the middle: with 400 of bare wall, o1 = 20 and o2 = 0, the usable part runs from 20 to
    // 400 and its middle is 200 + 10 = 210.
    const qreal mezzoO1 = haSinistra ? 0 : o1 / 2;
    const qreal mezzoO2 = haDestra ? 0 : o2 / 2;

    Posa p;
    switch (tipo) {
    case kPFdistanzaFissa:
    case kPFlargEdistFisse: {
        const bool fissa = tipo == kPFlargEdistFisse;
        p.larghezza = fissa ? larghezzaModello : 0;
        // The half of the stretch that was pressed decides which side the distance is kept from.
        // On a bare wall of 500 without offsets, with e = 20 and a fixed width of 80, a press at
        // 300 is past 250 and starts at 500 - 20 - 80 = 400; a press at 100 starts at 20.
        const qreal c = QLineF(a1, m).length() + mezzoO1 - mezzoO2;
        if (d > c) {
            p.inizio = QLineF(a1, r).length() - e - (fissa ? larghezzaModello : 0) - (haDestra ? 0 : o2);
        } else {
            // QLineF::angle() runs counterclockwise while the scene's y grows downwards, hence the
            // minus on the sine.
            const qreal theta = qDegreesToRadians(asse.angle());
            const QPointF q(l.x() + e * std::cos(theta), l.y() - e * std::sin(theta));
            p.inizio = QLineF(a1, q).length() + (haSinistra ? 0 : o1);
        }
        break;
    }
    case kPFlarghezzaFissa:
        p.inizio = d + o1;
        p.larghezza = larghezzaModello;
        break;
    case kPFcentrataSuMuro:
        // The foot is one end of the opening and its mirror about the middle is the other. With
        // the middle at 200, a press at 150 gives a width of 100 starting at 150; a press at 250
        // gives the same opening, started at 250 - 100.
        p.larghezza = 2 * QLineF(m, piede).length();
        p.inizio = PosizionePtRettaDbl(piede, m, QLineF(m, a2).normalVector().p2()) < 0
                       ? d
                       : d - p.larghezza;
        p.inizio += mezzoO1 - mezzoO2;
        break;
    case kPFcentrataLargFissa:
        p.larghezza = larghezzaModello;
        p.inizio = QLineF(a1, m).length() - larghezzaModello / 2 + mezzoO1 - mezzoO2;
        break;
    case kPFcentrataDistFissa:
        p.inizio = modello->dist_extr_1() + (haSinistra ? 0 : o1);
        // What remains once the same distance is kept at both ends: a bare wall of 400 without
        // offsets and a distance of 50 gives a start of 50 and a width of 300.
        p.larghezza = QLineF(l, r).length() - p.inizio - modello->dist_extr_1() - (haDestra ? 0 : o2);
        break;
    default:
        // Free tracing: the opening is born with no width at the foot of the press, and the moves
        // stretch it.
        p.inizio = d;
        break;
    }
    return p;
}

} // namespace

// ---- shared steps ---------------------------------------------------------------------------

void Scene::vincolaAngolo()
{
    // Rewrites mcurrentPos in place, turning it about morigPoint. Moves and releases both call it,
    // so that the end recorded is the end that was drawn.
    const MainWindow* win = m_mainWin;
    // A typed point is where the user wants it: no drafting angle bends it.
    if (win->inputNumerico())
        return;
    // Shift on its own inverts the mode: it frees the oblique and orthogonal modes and bends the
    // free one to the user's angle. Shift together with another modifier does not count.
    const bool soloShift = tastiera::modificatori() == Qt::ShiftModifier;
    const qreal angoloUtente = -qDegreesToRadians(win->gPOF.angoloTecnigrafoUtente);
    if (!soloShift) {
        if (win->modoOperativo == modoSegObliquo)
            mcurrentPos = utility::VincolaPunto(morigPoint, angoloUtente, mcurrentPos);
        else if (win->modoOperativo == modoSegOrtog)
            mcurrentPos = utility::VincolaPunto(morigPoint, 0, mcurrentPos);
    } else if (win->modoOperativo == modoSegmentoLibero) {
        mcurrentPos = utility::VincolaPunto(morigPoint, angoloUtente, mcurrentPos);
    }
}

// A line is too short below one pixel of the first view: at a scale of 4 the limit is 0.25 scene
// units. Without a view the scale counts as 1; a scale of zero or less refuses any line.
bool Scene::troppoCorto(const QLineF& linea) const
{
    const auto* vista = views().isEmpty() ? nullptr : qobject_cast<const GraphicsView*>(views().constFirst());
    const qreal scala = vista ? vista->transform().m11() : 1;
    return scala <= 0 || linea.length() < 1 / scala;
}

// Chains the drawing: after an element from A to B the previous point is A and the origin B. The
// fields are updated first, while morigPoint still holds A, and morigPoint must be copied before
// it is overwritten.
void Scene::avanzaPunti()
{
    aggiornaCampi(mcurrentPos);
    mpreviousPoint = morigPoint;
    morigPoint = mcurrentPos;
}

// ---- segment --------------------------------------------------------------------------------

void Scene::premiSegmento()
{
    // A press while a segment is still being drawn only moves the origin; no second segment is
    // made.
    MainWindow* win = m_mainWin;
    setOrigPoint(mcurrentPos);
    if (segToDraw)
        return;
    CTipoLucRec* piano = win->currentLayer();
    if (!win->m_defaultSegment || !piano || !win->undoStack) {
        qCWarning(logScena) << "Scene: a segment needs the default segment, a current floor and the undo stack";
        return;
    }
    segToDraw = new CTipoSegRec(win->m_defaultSegment, piano);
    m_faseInserimento = true;
    segToDraw->addLabels();
    segToDraw->setZValue(prossimoZValue());
    segToDraw->setPosNoSignal(piano->mapFromScene(morigPoint));
    segToDraw->setIsTracing(true);
    if (win->gPOG.selUltimoElem)
        win->selezionaTutto = true;
    // QUndoStack::push() runs the command at once, so selezionaTutto is raised just around it. The
    // entry exists from the press on, which is why a refused release has to take it back.
    win->undoStack->push(new AddCommand(segToDraw, this, piano));
    win->selezionaTutto = false;
}

void Scene::muoviSegmento()
{
    vincolaAngolo();
    if (!segToDraw)
        return;
    // The item sits at the start point, so in its own coordinates the line begins at (0, 0) and
    // only the far end changes.
    segToDraw->setLine(QLineF(QPointF(0, 0), segToDraw->mapFromScene(mcurrentPos)));
    checkScroll(mcurrentPos);
    segToDraw->updateLabels();
    segToDraw->updateMarkers();
}

// Finishes a segment that has already left segToDraw. It pushes nothing, because the press did;
// the two-click completion pushes its own entry instead.
void Scene::completaSegmento(CTipoSegRec* seg, QGraphicsItem* piano)
{
    MainWindow* win = m_mainWin;
    seg->setParentItem(piano);
    seg->addHandles();
    seg->setSelectableMovable();
    if (win->gPOG.selUltimoElem)
        seg->selectItem();
    CTipoSegRec::fillUserFields(win);
    update(seg->sceneBoundingRect());
    seg->setIsTracing(false);
}

bool Scene::rilasciaSegmento()
{
    // Returns false only when there was nothing to release; a refused segment still counts as
    // handled. The length judged is that of the last move, since the release does not stretch the
    // line again.
    MainWindow* win = m_mainWin;
    if (!segToDraw || !win->modoDisegno)
        return false;
    // The next element starts where this one ends, not at the unconstrained pointer.
    vincolaAngolo();
    CTipoSegRec* seg = segToDraw;
    segToDraw = nullptr;
    if (troppoCorto(seg->line())) {
        // The add pushed at the press leaves the stack: nothing of the click remains.
        liberaInSospeso(seg);
    } else {
        completaSegmento(seg, win->currentLayer());
    }
    // A refused segment ends the insertion as well: a one-click tool must not wait for it.
    m_faseInserimento = false;
    avanzaPunti();
    setOrigPoint(morigPoint);
    return true;
}

// ---- wall -----------------------------------------------------------------------------------

void Scene::premiMuro()
{
    MainWindow* win = m_mainWin;
    clearSelection();
    win->m_list_currentSelection.clear();
    setOrigPoint(mcurrentPos);
    if (murToDraw)
        return;
    CTipoLucRec* piano = win->currentLayer();
    if (!win->defaultWall() || !piano) {
        qCWarning(logScena) << "Scene: a wall needs the default wall and a current floor";
        return;
    }
    // Unlike the segment, the wall stays off the undo stack until the release, so a refused one
    // can simply be removed and deleted. The two-click press tells that a wall was begun by
    // murToDraw becoming non-null.
    murToDraw = new CTipoMurRec(win->defaultWall(), piano);
    murToDraw->setIfMuroAlto();
    m_faseInserimento = true;
    murToDraw->setCurrentIndex(1);
    murToDraw->addLabels();
    murToDraw->setZValue(prossimoZValue());
    murToDraw->setPosNoSignal(piano->mapFromScene(morigPoint));
    murToDraw->setIsTracing(true);
}

void Scene::muoviMuro()
{
    vincolaAngolo();
    if (!murToDraw)
        return;
    murToDraw->setLine(QLineF(QPointF(0, 0), murToDraw->mapFromScene(mcurrentPos)));
    // The pointer axes go to the constrained point, not to the raw pointer, so they meet at the
    // wall's end.
    getAxisMouseX()->setPos(mcurrentPos);
    getAxisMouseY()->setPos(mcurrentPos);
    checkScroll(mcurrentPos);
    murToDraw->updateLabels();
    murToDraw->updateSelectionPolygon(
        static_cast<short>(indiceCombo(m_mainWin, "comboBox_tipoTracciamentoMuro", kTracciamentoCentrato)));
}

// Order matters here: the axis is centred, the wall is added, its ends are hooked to other walls,
// then it is joined; labels and grips come last, on the final geometry.
bool Scene::rilasciaMuro()
{
    MainWindow* win = m_mainWin;
    if (!murToDraw || !win->modoDisegno)
        return false;
    vincolaAngolo();
    CTipoMurRec* muro = murToDraw;
    murToDraw = nullptr;
    CTipoLucRec* piano = win->currentLayer();
    if (troppoCorto(muro->line()) || !piano || !win->undoStack) {
        avanzaPunti();
        // removeItem() hands the wall back to the caller, so it must be deleted here; no undo
        // entry refers to it yet.
        removeItem(muro);
        delete muro;
        // A refused wall ends the insertion as well.
        m_faseInserimento = false;
        return true;
    }
    muro->setSelectableMovable();
    if (const CTipoMurRec* modello = win->defaultWall())
        muro->setIndexFill(modello->indexFill(), modello->tipoFill());
    muro->setParentItem(piano);

    // Whatever face the wall was traced on, its axis runs through the middle of its ends.
    const QPointF centroFine = muro->getLeftScene().center();
    const QPointF centroInizio = muro->getRightScene().center();
    // The position must change first, because the next line reads it back through scenePos(): axis
    // end P2 lies at the item's position and P1 takes the far end.
    muro->setPosNoSignal(piano->mapFromScene(centroInizio));
    muro->setAxeP2Scene(muro->scenePos());
    muro->setAxeP1Scene(centroFine);
    muro->updateSelectionPolygon(kTracciamentoCentrato);

    QUndoStack* pila = win->undoStack;
    // Adding the wall and whatever the join pushes before chiudi() make one undo step.
    MacroAnnullabile macro(pila, tr("Inserimento Muro"));
    // The join below moves the axis and builds the wall's entity from the final one:
    // building it here as well would make it twice.
    const bool interattivo3D = win->gPOG.elaborazioneInterattiva3D;
    win->gPOG.elaborazioneInterattiva3D = false;
    pila->push(new AddCommand(muro, this, piano));
    win->gPOG.elaborazioneInterattiva3D = interattivo3D;
    // The floor's children as they are before the join, the new wall among them, since it was
    // given its parent above.
    const QList<QGraphicsItem*> figli = piano->childItems();
    const bool selezionaTutto = win->selezionaTutto;
    if (win->gPOG.selUltimoElem) {
        win->selezionaTutto = true;
        muro->selectItem();
        win->m_statoSelezione = kMuro;
    }
    // End 0 is the axis's P2 and end 1 its P1, matching the assignment above; each is hooked on
    // its own.
    bool agganciato = false;
    if (muro->agganciaAsse(0)) {
        muro->setAxeP2Scene(muro->ptAggancia(0));
        agganciato = true;
    }
    if (muro->agganciaAsse(1)) {
        muro->setAxeP1Scene(muro->ptAggancia(1));
        agganciato = true;
    }
    // The outline follows an axis moved onto the other wall's.
    if (agganciato)
        muro->updateSelectionPolygon(kTracciamentoCentrato);
    CTipoMurRec::fondiMuro(muro, figli);
    if (win->gPOG.selUltimoElem) {
        win->m_list_currentSelection.clear();
        // The children are read again because the join may have changed them. Only the first
        // selected element enters the list.
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (figlio->isSelected()) {
                if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio)) {
                    win->m_list_currentSelection.append(elemento);
                    break;
                }
            }
        }
    }
    win->selezionaTutto = selezionaTutto;
    macro.chiudi();

    muro->addLabels();
    muro->addHandles();
    itemFromSnap = nullptr;
    muro->setIsTracing(false);
    m_faseInserimento = false;
    avanzaPunti();
    CTipoMurRec::fillUserFields(win);
    return true;
}

// ---- opening --------------------------------------------------------------------------------

void Scene::premiApertura()
{
    // The scan below keeps the last wall of the current floor found under the point. Openings are
    // children of walls, so one is recognised by its grandparent being the floor, and its presence
    // bars a new opening there.
    MainWindow* win = m_mainWin;
    setOrigPoint(morigPoint);
    if (murToDraw)
        return;
    clearSelection();
    CTipoLucRec* piano = win->currentLayer();
    CTipoAperturaRec* modello = win->m_defaultOpening;
    bool suApertura = false;
    CTipoMurRec* muro = nullptr;
    const QList<QGraphicsItem*> sotto = itemsNelPunto(*this, morigPoint);
    for (QGraphicsItem* item : sotto) {
        if (!piano || item->parentItem() != piano) {
            if (item->type() == tipoItem(TYPE_OPENING) && item->parentItem() && item->parentItem()->parentItem() == piano)
                suApertura = true;
            continue;
        }
        if (auto* m = dynamic_cast<CTipoMurRec*>(item))
            muro = m;
    }
    if (muro && !suApertura && modello) {
        const Posa posa = posaApertura(muro, morigPoint, win->gPOX.tipoTracciamentoPorFin, modello);
        if (muro->validateOpening(posa.inizio, posa.larghezza, aperToDraw, true)) {
            modello->setInfisso(nullptr);
            aperToDraw = muro->addOpeningNew(posa.inizio, posa.larghezza, modello);
            if (!aperToDraw)
                return;
            // Types count from 1 and combo indices from 0: index 0 gives type 1. Without the box a
            // model of type 3 passes as 2 and comes back as 3.
            aperToDraw->setTipoPF(indiceCombo(win, "comboBox_tipo_aperture", modello->getTipoPF() - 1) + 1);
            aperToDraw->setIsTracing(true);
        } else {
            aperToDraw = nullptr;
            utility::alertMessage(tr("Apertura non ammissibile!!"));
        }
    }
    if (aperToDraw)
        aperToDraw->addHandles();
    // Only the two-click tool advances here; a drag finds another mode and leaves it alone.
    if (sceneMode == kSetClickMouseOpening_1)
        sceneMode = kSetClickMouseOpening_2;
}

void Scene::muoviApertura()
{
    // The pointer is projected onto the wall's axis first, so the opening cannot leave the wall's
    // line however far aside the pointer goes.
    CTipoAperturaRec* apertura = aperToDraw;
    CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr;
    if (!muro)
        return;
    const QLineF asseMuro = muro->getAxeScene();
    const QPointF piede = utility::IntersectPerp(asseMuro, mcurrentPos);
    switch (m_mainWin->gPOX.tipoTracciamentoPorFin) {
    case kPFconMouse:
    case kPFdistanzaFissa:
        // The pressed end stays and the other follows the foot.
        apertura->setLine(QLineF(apertura->line().p1(), apertura->mapFromScene(piede)));
        break;
    case kPFlarghezzaFissa:
        apertura->setPos(muro->mapFromScene(piede));
        break;
    case kPFcentrataSuMuro: {
        const QLineF asse = apertura->getAxeScene();
        const qreal phi = -qDegreesToRadians(asse.angle());
        // The centre stays put and the foot becomes the nearer end. With the centre at 200, a foot
        // at 150 gives d = 100 and an axis from 150 to 250; a foot at 260 gives d = 120 and one
        // from 140 to 260.
        const qreal d = 2 * QLineF(asse.center(), piede).length();
        const QPointF passo(d * std::cos(phi), d * std::sin(phi));
        if (QLineF(piede, asse.p1()).length() < QLineF(piede, asse.p2()).length()) {
            apertura->setPos(muro->mapFromScene(piede));
            apertura->setAxeScene(QLineF(piede, piede + passo));
        } else {
            apertura->setPos(muro->mapFromScene(piede - passo));
            apertura->setAxeScene(QLineF(piede - passo, piede));
        }
        break;
    }
    // In the remaining modes the press has already fixed place and width; only the side below
    // still follows the drawing.
    default:
        break;
    }
    const QLineF asse = apertura->getAxeScene();
    const QPointF piedeOrigine = utility::IntersectPerp(asseMuro, morigPoint);
    // True when the press lies nearer the axis's p2 than its p1, that is, when the opening is
    // being drawn backwards.
    apertura->setBiPF(QLineF(piedeOrigine, asse.p1()).length() > QLineF(piedeOrigine, asse.p2()).length());
    apertura->updateLabels();
    apertura->updateHandles();
}

bool Scene::rilasciaApertura()
{
    MainWindow* win = m_mainWin;
    if (!aperToDraw || !win->modoDisegno)
        return false;
    CTipoAperturaRec* apertura = aperToDraw;
    aperToDraw = nullptr;
    CTipoMurRec* muro = apertura->parentWall();
    QLineF asse = apertura->getAxeScene();
    if (!muro || troppoCorto(asse)) {
        // The wall outlives its opening: its pointer was taken before the delete, and it must
        // update its openings once this one is gone.
        removeItem(apertura);
        delete apertura;
        if (muro)
            muro->updateOpening();
        avanzaPunti();
        return true;
    }
    const QLineF asseMuro = muro->getAxeScene();
    const QPointF w1 = asseMuro.p1();
    const QPointF w2 = asseMuro.p2();
    bool rifiutata = false;
    qreal distanza = 0;
    // The side on which the axis's normal falls tells its direction. On a wall running from 0
    // along x, an axis from 100 to 180 keeps its way, distance 100; one from 180 to 100 is
    // swapped, also distance 100; one from 30 to -20 is refused.
    if (PosizionePtRettaDbl(asse.normalVector().p2(), w1, w2) < 0) {
        distanza = QLineF(asse.p1(), w1).length();
    } else if (PosizionePtRettaDbl(asse.p2(), w1, asseMuro.normalVector().p2()) < 0) {
        // Turned round it would start before the wall.
        rifiutata = true;
    } else {
        // Drawn against the wall's way: stored the wall's way round.
        apertura->setPos(muro->mapFromScene(asse.p2()));
        utility::swapLine(asse);
        apertura->setAxeScene(asse);
        distanza = QLineF(asse.p1(), w1).length();
    }
    if (!rifiutata) {
        // The final distance and length are validated again, since the check at the press saw only
        // the initial ones.
        apertura->setDist_abs_extr_1(distanza);
        rifiutata = !muro->validateOpening(distanza, asse.length(), apertura, false);
    }
    if (rifiutata) {
        removeItem(apertura);
        muro->updateOpening();
        delete apertura;
        avanzaPunti();
        return true;
    }
    apertura->setLarghezza(asse.length());
    // The chained distances still hold the press: a reversed opening starts elsewhere.
    muro->updateOpening();
    if (const CTipoAperturaRec* modello = win->m_defaultOpening) {
        apertura->setCodice(modello->codice());
        apertura->setClasseIFC(modello->classeIFC());
        apertura->setTipoDiComputazione(modello->tipoDiComputazione());
        apertura->setCategoria(modello->categoria());
        apertura->setInsieme(modello->insieme());
        apertura->setInvisibileInStampa(modello->invisibileInStamoa());
    }
    // Asked from the pointer's end this time: once a backward opening has been swapped, the
    // release lies nearer p1, which gives the same answer as the moves gave from the press.
    const QPointF piede = utility::IntersectPerp(asseMuro, mcurrentPos);
    apertura->setBiPF(QLineF(piede, asse.p1()).length() < QLineF(piede, asse.p2()).length());
    apertura->setIsTracing(false);
    apertura->updateHandles();
    apertura->updateLabels();
    muro->removeFrom3D();
    muro->add3D();
    muro->creaPolSolai();
    m_faseInserimento = false;
    setOrigPoint(morigPoint);
    // Recorded only once accepted and in its final shape, with the wall and not the floor as its
    // parent.
    if (QUndoStack* pila = win->undoStack) {
        const MacroAnnullabile macro(pila, tr("Inserimento Apertura"));
        pila->push(new AddCommand(apertura, this, muro));
    }
    avanzaPunti();
    return true;
}
