// Drawing by two clicks, a click at the start and one at the end in place of a drag.
// Each tool is a pair of states: _1 waits for the first press, which makes the element
// with the drag tool's steps and moves to _2; in _2 the element follows the pointer with
// no button held, stretched as the drag tool stretches it; the second press returns to
// _1 and leaves the element as the last move left it; the release after that press
// completes it as the drag tool's release does.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctiposegrec.h"

#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>
#include <QtMath>

#include <cmath>
#include <utility>

namespace {

// The pairs run _1, _2 from kSetClickMouseSeg_1 on.
bool attendePrimoClick(Mode m)
{
    return (m - kSetClickMouseSeg_1) % 2 == 0;
}

Mode faseUno(Mode m)
{
    return attendePrimoClick(m) ? m : Mode(m - 1);
}

} // namespace

bool Scene::modoDueClick(Mode m)
{
    return m >= kSetClickMouseSeg_1 && m <= kSetClickMouseOpening_2;
}

bool Scene::dueClickAttendePrimo(Mode m)
{
    return modoDueClick(m) && attendePrimoClick(m);
}

// ---- press ------------------------------------------------------------------------------------

void Scene::premiDueClick()
{
    if (!attendePrimoClick(sceneMode)) {
        // The second click: the element keeps the shape of the last move, and the release
        // that follows completes it.
        setMode(faseUno(sceneMode));
        setSegclick_2();
        return;
    }
    switch (sceneMode) {
    case kSetClickMouseSeg_1:
        premiSegmentoDueClick();
        break;
    case kSetClickMouseMur_1: {
        const bool inCorso = murToDraw != nullptr;
        premiMuro();
        if (!inCorso && murToDraw) {
            setMode(kSetClickMouseMur_2);
            setSegclick_2();
        }
        break;
    }
    case kSetClickMouseCircle_1:
        setOrigPoint(mcurrentPos);
        if (circleToDraw || arcToDraw || rectToDraw || stairToDraw)
            break;
        if (creaCerchio(m_mainWin->currentLayer())) {
            m_faseInserimento = true;
            setMode(kSetClickMouseCircle_2);
        }
        break;
    case kSetClickMouseArc_1: {
        const bool inCorso = arcPathToDraw != nullptr;
        premiArco();
        if (!inCorso && arcPathToDraw)
            setMode(kSetClickMouseArc_2);
        break;
    }
    case kSetClickMouseRect_1: {
        const bool inCorso = rectToDraw != nullptr;
        premiRettangolo();
        if (!inCorso && rectToDraw)
            setMode(kSetClickMouseRect_2);
        break;
    }
    case kSetClickMouseStair_1:
        premiScala();
        setMode(kSetClickMouseStair_2);
        break;
    case kSetClickMouseOpening_1:
        // Switches to _2 itself, with or without an opening, so that a click beside any
        // wall still toggles the pair.
        premiApertura();
        break;
    default:
        break;
    }
}

void Scene::premiSegmentoDueClick()
{
    MainWindow* win = m_mainWin;
    win->m_tmpointVal1 = morigPoint;
    if (segToDraw)
        return;
    CTipoLucRec* piano = win->currentLayer();
    if (!win->m_defaultSegment || !piano) {
        qCWarning(logScena) << "Scene: a segment needs the default segment and a current floor";
        return;
    }
    setMode(kSetClickMouseSeg_2);
    setSegclick_2();
    // Labels, grips and the undo entry come at the second click: Escape before it
    // leaves nothing to take back.
    segToDraw = new CTipoSegRec(win->m_defaultSegment, piano);
    segToDraw->setMyDocument(win);
    segToDraw->setZValue(prossimoZValue());
    segToDraw->setPosNoSignal(piano->mapFromScene(morigPoint));
    // Two clicks with no move between them draw from the first click, not along
    // whatever line the default segment keeps.
    segToDraw->setLine(QLineF());
    segToDraw->setIsTracing(true);
    segToDraw->setSelectableMovable();
}

// ---- move -------------------------------------------------------------------------------------

void Scene::muoviDueClick()
{
    switch (sceneMode) {
    case kSetClickMouseSeg_2:
        muoviSegmento();
        break;
    case kSetClickMouseMur_2:
        muoviMuro();
        break;
    case kSetClickMouseCircle_2:
        muoviCerchio();
        break;
    case kSetClickMouseArc_2:
        muoviArco();
        break;
    case kSetClickMouseRect_2:
        muoviRettangolo();
        break;
    case kSetClickMouseStair_2:
        muoviScala();
        break;
    case kSetClickMouseOpening_2:
        muoviApertura();
        break;
    default:
        // Waiting for a first click, or for the release of the second.
        break;
    }
}

// ---- release ----------------------------------------------------------------------------------

void Scene::rilasciaDueClick(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = m_mainWin;
    const bool disegno = win->modoDisegno;
    bool trattato = false;
    switch (sceneMode) {
    case kSetClickMouseSeg_2:
    case kSetClickMouseMur_2:
    case kSetClickMouseRect_2:
    case kSetClickMouseStair_2:
    case kSetClickMouseOpening_2:
        // The first release: the element waits for the second click.
        liberaCopieMuri();
        return;
    case kSetClickMouseSeg_1:
        trattato = completaSegmentoDueClick();
        break;
    case kSetClickMouseMur_1:
        // The drag wall's completion, its minimum length included: two clicks on one
        // point would make a wall of no length.
        trattato = rilasciaMuro();
        break;
    case kSetClickMouseCircle_1:
        trattato = disegno && rilasciaCerchio();
        break;
    case kSetClickMouseArc_1:
        trattato = completaArcoDueClick();
        break;
    case kSetClickMouseRect_1:
        trattato = disegno && rilasciaRettangolo();
        break;
    case kSetClickMouseStair_1:
        if (disegno) {
            bool fermato = false;
            trattato = rilasciaScala(fermato);
            if (fermato) {
                liberaCopieMuri();
                return;
            }
        }
        break;
    case kSetClickMouseOpening_1:
        trattato = rilasciaApertura();
        break;
    default:
        // The first release of a circle or an arc goes on as any release.
        break;
    }
    if (!trattato && !rilascioFallback(event)) {
        liberaCopieMuri();
        return;
    }
    codaRilascio(event);
}

bool Scene::completaSegmentoDueClick()
{
    MainWindow* win = m_mainWin;
    if (!segToDraw || !win->modoDisegno)
        return false;
    CTipoSegRec* seg = std::exchange(segToDraw, nullptr);
    CTipoLucRec* piano = win->currentLayer();
    if (troppoCorto(seg->line()) || !piano || !win->undoStack) {
        // The drag segment's minimum length holds here too: two clicks on one point
        // draw nothing, and nothing was recorded yet.
        removeItem(seg);
        delete seg;
        return true;
    }
    seg->addLabels();
    seg->addHandles();
    const bool selezionaUltimo = win->gPOG.selUltimoElem;
    if (selezionaUltimo)
        win->selezionaTutto = true;
    win->undoStack->push(new AddCommand(seg, this, piano));
    if (selezionaUltimo)
        seg->selectItem();
    win->selezionaTutto = false;
    CTipoSegRec::fillUserFields(win);
    update(seg->sceneBoundingRect());
    seg->setIsTracing(false);
    return true;
}

bool Scene::completaArcoDueClick()
{
    CTipoArcoRec* arco = arcPathToDraw;
    if (!arco || !m_mainWin->modoDisegno)
        return false;
    // Radius and start as the last move left them, wherever the second click fell.
    const qreal a = qDegreesToRadians(arco->angoloIniziale());
    const qreal r = arco->radius();
    return fissaRaggioArco(QPointF(r * std::cos(a), -r * std::sin(a)));
}
