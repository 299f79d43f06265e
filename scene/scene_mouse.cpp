// The scene's mouse handlers: the steps common to every tool, the split between the
// drawing and the selection side, the move macro of a selection drag and the dispatch
// to the drawing tools.
#include "scene/scene.h"
#include "scene/itemsnelpunto.h"
#include "scene/itemssottoilmouse.h"
#include "scene/passaggiopiani.h"

#include "app/mainwindow.h"
#include "scene/camerahandle.h"
#include "scene/geometriaaggancio.h"
#include "view3d/cameraitem.h"
#include "commands/movecommand.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "elements/muriintorno.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/recthandle.h"
#include "scene/strumentiunclick.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoStack>

#include <cmath>
#include <utility>

namespace {

// Below this time after a press a selection-mode move only starts the rubber band.
constexpr qint64 kGuardiaMovimentoMs = 150;
// A release nearer than this to its press moved nothing.
constexpr qreal kSpostamentoNullo = 0.1;
// Opacity of the origin marker while the pointer moves.
constexpr qreal kOpacitaOrigineInMoto = 0.3;

qint64 adessoMs()
{
    return orologio::millisecondiDallEpoca();
}

bool traModi(Mode m, Mode da, Mode a)
{
    return m >= da && m <= a;
}

bool tracciaSegmento(Mode m)
{
    return m == kDrawLine || m == kTaglia || m == kTagliaAttivi || m == kIntersezioneDiagonali;
}

// Shift adds to the selection as Control does.
void shiftComeControl(QGraphicsSceneMouseEvent* event)
{
    if (tastiera::modificatori() & Qt::ShiftModifier)
        event->setModifiers((event->modifiers() & ~Qt::ShiftModifier) | Qt::ControlModifier);
}

} // namespace

// ---- press ---------------------------------------------------------------------------------

void Scene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = m_mainWin;
    if (!win) {
        pressioneAQt(event);
        return;
    }
    m_movimentoMinimo = true;
    m_trascinamentoAvvenuto = false;
    m_pressioneSenzaSpostamento = false;
    win->selezioneSenzaClick = true;
    m_firstClickTime = adessoMs();

    // Panning draws nothing: it needs no visible floor. No element takes the press either:
    // one that did would keep the view from starting its hand drag, and be selected, on a
    // plan where the pointer is nearly always over something.
    if (m_MiddleButtonPressed) {
        event->ignore();
        return;
    }
    // The view scrolls with the hand: the press is left to it.
    if (sceneMode == kTraslaDisegno) {
        event->ignore();
        return;
    }
    const bool disegno = win->modoDisegno;
    if (disegno) {
        // The shape tools draw over the one selected image: it is noted before the
        // drawing press clears the selection.
        const QList<QGraphicsItem*> selezionati = selectedItems();
        m_immagineAllaPressione =
            selezionati.size() == 1 && eDiTipo(selezionati.first(), TYPE_IMMAGINI) ? selezionati.first() : nullptr;
        clearSelection();
        CTipoLucRec* piano = win->currentLayer();
        if (!piano) {
            qCWarning(logScena) << "Scene: there is no current floor to draw on";
            event->ignore();
            return;
        }
        if (!piano->isVisible()) {
            utility::alertMessage(tr("Occorre prima rendere visibile il piano attivo per poter disegnare!"));
            event->ignore();
            return;
        }
    }
    win->numeroHandleSelezionati = 0;
    if (cameraItem* camera = win->camera()) {
        camera->setSelected(false);
        for (QGraphicsItem* grip : {static_cast<QGraphicsItem*>(camera->getHandleCamera()),
                                    static_cast<QGraphicsItem*>(camera->getHandlePointOfView())}) {
            if (grip)
                grip->setSelected(false);
        }
    }

    bool itemsSotto = false;
    bool baseGiaPassata = false;
    // The bounds grown for a press outside an outline last as long as the press.
    const auto limitiRipristinati = qScopeGuard([this] { ripristinaLimitiDiPresa(); });
    if (!disegno && sceneMode != kZoomWindow && !traModi(sceneMode, kSetClickMouseRotation, kMakeHole)) {
        // A press that follows a move within the guard time (a shaky click) takes a
        // segment by its line alone, not by its pick band.
        const QScopedValueRollback<bool> soloLinea(m_presaSullaLinea, m_faseTracRect);
        shiftComeControl(event);
        win->verificaSelezione(true);
        win->m_list_currentSelection = listSelectedItem(true);
        {
            // A press just outside an outline is still a press on it: the single click
            // below picks by the outline's band, which lies partly outside the area and
            // so outside the item's bounds, where the index would not look.
            const QScopedValueRollback<bool> perBanda(win->selezioneSenzaClick, false);
            allargaLimitiDiPresa(event->scenePos());
        }
        itemsSotto = !itemsNelPunto(*this, event->scenePos()).isEmpty();
        if (!itemsSotto) {
            const QScopedValueRollback<bool> perBanda(win->selezioneSenzaClick, false);
            itemsSotto = !itemsNelPunto(*this, event->scenePos()).isEmpty();
        }
        if (!itemsSotto) {
            win->selezioneSenzaClick = true;
            pressioneAQt(event);
            baseGiaPassata = true;
        }
    }

    m_undoEndMuoviElementi = false;
    undoAlradyDone = false;
    if (sceneMode != kMakeHole && !traModi(sceneMode, kSetClickMouseRotation, kSetClickMouseDeformation))
        setFaseTracRect(false);
    m_rectSel = selectionArea().boundingRect();
    itemClick = nullptr;

    const QPointF premuto = event->scenePos();
    setOrigPoint(aggiustaPunto(premuto, premuto, m_tipoSel, nullptr));
    mpreviousPoint = morigPoint;
    updateStatusBar(morigPoint, mcurrentPos);
    mcurrentPos = premuto;
    mclickedPoint = premuto;

    if ((sceneMode == kZoomWindow || sceneMode == kAreaDisegno) && tastiera::modificatori() == Qt::NoModifier
        && !m_faseInserimento) {
        premiRiquadroVista();
        pressioneAQt(event);
        return;
    }
    if (tastiera::modificatori() == Qt::NoModifier && !m_faseInserimento && strumentoDiUnClick(sceneMode)) {
        if (premiStrumentoClick())
            event->accept();
        return;
    }
    if (sceneMode == kMisure_1 || sceneMode == kMisure_2) {
        premiMisura(tastiera::modificatori() & Qt::AltModifier);
        pressioneAQt(event);
        return;
    }

    if (disegno) {
        itemFromSnap = nullptr;
        mcurrentPos = morigPoint;
        win->daAggiornare3D = true;
        QPointF sotto = morigPoint;
        findItemFromSnap(sotto, nullptr);
        if (modoDueClick(sceneMode)) {
            premiDueClick();
            return;
        }
        if (tracciaSegmento(sceneMode)) {
            premiSegmento();
        } else if (sceneMode == kDrawWall) {
            premiMuro();
        } else if (sceneMode == kDrawOpening) {
            premiApertura();
        } else if (sceneMode == kDrawLight) {
            premiLuce();
        } else if (strumentoPoligono(sceneMode)) {
            premiPoligono();
        } else if (sceneMode == kDrawCircle && m_tipoCurve != kcurvetrepunti) {
            premiCerchio();
        } else if (sceneMode == kDrawCircle) {
            premiPoligono();
        } else if (sceneMode == kDrawArc && m_tipoCurve != kcurvetrepunti) {
            premiArco();
        } else if (sceneMode == kDrawArc) {
            premiPoligono();
        } else if (sceneMode == kDrawArc2) {
            // The end angle is fixed at the release.
        } else if (sceneMode == kDrawStair) {
            premiScala();
        } else if (sceneMode == kDrawPunto) {
            premiPunto();
        } else if (sceneMode == kDrawRect) {
            premiRettangolo();
        } else if (sceneMode == kDrawText) {
            premiTesto();
        } else if (sceneMode == kPosDimension) {
            // The dimension is placed at the release.
        } else {
            // The selection tools (objects, images, clouds) draw nothing: in drawing mode
            // their press only cleared the selection, which their page then shows.
            qCDebug(logScena) << "Scene: a press with mode" << sceneMode << "draws nothing";
            aggiornaPannelloStrumento();
        }
        // The element being traced starts here: passing the press on would grab and drag
        // whatever lies under the pointer.
        return;
    }

    premiSelezione(event, itemsSotto, baseGiaPassata);
}

void Scene::premiSelezione(QGraphicsSceneMouseEvent* event, bool itemsSotto, bool baseGiaPassata)
{
    MainWindow* win = m_mainWin;
    const Qt::KeyboardModifiers mod = tastiera::modificatori();
    if ((mod & Qt::AltModifier) && (mod & Qt::ControlModifier))
        aggiungiVerticeCliccato(morigPoint);

    const bool singoloClick = selectionArea().boundingRect() == m_rectSel;
    if (singoloClick || (mod & Qt::AltModifier))
        win->selezioneSenzaClick = false;
    if (win->m_statoSelezione == kMista)
        win->selezioneSenzaClick = true;
    else if (itemsSotto && mod == Qt::ControlModifier)
        win->selezioneSenzaClick = false;
    win->verificaSelezione(singoloClick, true);

    // A press on empty ground has had its base handling already.
    if (!baseGiaPassata)
        pressioneAQt(event);

    win->m_list_currentSelection = listSelectedItem(true, true);
    const bool senzaSpostamento = std::exchange(m_pressioneSenzaSpostamento, false);
    if (win->m_list_currentSelection.isEmpty() || !win->undoStack || senzaSpostamento)
        return;
    // A macro whose release never reached the scene (a dialog took the mouse) keeps what
    // it moved.
    chiudiMacroMovimento(false);
    m_modificatoPrimaDelMovimento = win->isWindowModified();
    m_macroMovimento.emplace(win->undoStack, tr("Muovi elementi"));
    win->undoStack->setObjectName(QString());
    m_undoEndMuoviElementi = true;
    win->undoStack->push(new MoveCommand(this, win->m_list_currentSelection));
    event->setScenePos(mcurrentPos);

    liberaCopieMuri();
    for (CTipiElementi* elemento : std::as_const(win->m_list_currentSelection)) {
        auto* muro = dynamic_cast<CTipoMurRec*>(elemento);
        if (!muro || !muro->myDocument() || muro->deleted())
            continue;
        auto* copia = new CTipoMurRec(muro, muro->parentItem());
        copia->setDeletedFlag(true);
        copia->setVisible(false);
        copia->removeFrom3D();
        m_list_originWallSelection.append(copia);
    }
}

// ---- move -----------------------------------------------------------------------------------

void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = m_mainWin;
    if (!win) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    // The press of a grip or an element armed the drag: it starts here, before the items move.
    if (event->buttons() != Qt::NoButton)
        win->avviaTrascinamento();
    const bool disegno = win->modoDisegno;
    m_movimentoMinimo = true;
    if (!disegno && adessoMs() - m_firstClickTime < kGuardiaMovimentoMs) {
        setFaseTracRect(true);
        win->selezioneSenzaClick = true;
        return;
    }
    m_movimentoMinimo = false;

    if (win->m_puntoEnd)
        win->m_puntoEnd->hide();
    if (win->mpuntoOrigine) {
        win->mpuntoOrigine->setOpacity(kOpacitaOrigineInMoto);
        win->mpuntoOrigine->setZValue(0);
    }
    if (murToDraw) {
        murToDraw->setAgganciaAsse(0, false);
        murToDraw->setAgganciaAsse(1, false);
    }

    const Qt::KeyboardModifiers mod = tastiera::modificatori();
    if (mod == Qt::ShiftModifier) {
        const QList<QGraphicsItem*> selezionati = selectedItems();
        const bool gripLineare = selezionati.size() == 1 && selezionati.first()->parentItem()
                                 && (selezionati.first()->parentItem()->type() == tipoItem(TYPE_SEGMENTI)
                                     || selezionati.first()->parentItem()->type() == tipoItem(TYPE_WALL));
        if (!gripLineare) {
            const QPointF p = event->scenePos();
            const QPointF d = p - morigPoint;
            // A tie keeps the vertical.
            event->setScenePos(std::abs(d.x()) > std::abs(d.y()) ? QPointF(p.x(), morigPoint.y())
                                                                 : QPointF(morigPoint.x(), p.y()));
        }
    }

    getAxisMouseX()->setPos(event->scenePos());
    getAxisMouseY()->setPos(event->scenePos());
    mcurrentPos = event->scenePos();

    if (sceneMode == kZoomWindow || sceneMode == kAreaDisegno) {
        muoviRiquadroVista();
        return;
    }

    TipoSelezione tipo = kNulla;
    QGraphicsItem* trascinato = disegno ? nullptr : elementoTrascinato();
    if (disegno) {
        mcurrentPos = aggiustaPunto(morigPoint, event->scenePos(), tipo, nullptr);
        if (modoDueClick(sceneMode))
            muoviDueClick();
        else if (strumentoTrePunti())
            muoviTrePunti();
        else if (tracciaSegmento(sceneMode))
            muoviSegmento();
        else if (sceneMode == kDrawWall)
            muoviMuro();
        else if (sceneMode == kDrawOpening)
            muoviApertura();
        else if (sceneMode == kPosDimension)
            muoviPosizioneQuota(event->scenePos(), false);
        else if (sceneMode == kDrawCircle)
            muoviCerchio();
        else if (sceneMode == kDrawArc)
            muoviArco();
        else if (sceneMode == kDrawArc2)
            muoviArco2();
        else if (sceneMode == kDrawStair)
            muoviScala();
        else if (sceneMode == kDrawRect)
            muoviRettangolo();
        else if (sceneMode == kDrawText)
            muoviTesto();
        else if (strumentoPoligono(sceneMode))
            muoviPoligono();
        else if (sceneMode == kMisure_1 || sceneMode == kMisure_2)
            muoviMisura(event->scenePos(), mod & Qt::AltModifier);
    } else if (trascinato) {
        mcurrentPos = puntoTrascinato(trascinato, event->scenePos());
    } else if (sceneMode == kSelectObject || sceneMode == kSetOrigin
               || traModi(sceneMode, kSetClickMouseRotation, kSetClickMouseRototrasla_4) || sceneMode == kSetTrim
               || sceneMode == kMakeHole || traModi(sceneMode, kSecchielloClick, kSecchielloEntrambi)) {
        mcurrentPos = aggiustaPunto(morigPoint, event->scenePos(), tipo, nullptr);
    } else if (!(sceneMode == kDrawDimension && event->buttons() == Qt::LeftButton)) {
        if (sceneMode == kSetStretch)
            setStretchCursor();
        else if (sceneMode == kTraslaDisegno)
            impostaCursore(QCursor(Qt::OpenHandCursor));
        else
            setSelectionCursor();
    }
    updateStatusBar(morigPoint, mcurrentPos);

    if (!m_faseInserimento) {
        if (sceneMode == kSetStretch || sceneMode == kSecchielloRettangolo || sceneMode == kSecchielloEntrambi) {
            if (sceneMode == kSetStretch)
                muoviStiramento();
            else
                muoviSecchiello();
        } else {
            setFaseTracRect(selectionArea().boundingRect() != m_rectSel);
            if (m_faseTracRect)
                win->selezioneSenzaClick = !(mod & Qt::AltModifier);
            // Qt moves the selection by the way from the raw press: the point taken at
            // the press (snapped there) must land on the snapped pointer.
            event->setScenePos(trascinato ? mclickedPoint + (mcurrentPos - morigPoint) : mcurrentPos);
        }
    }
    if (m_faseTracRect && (event->buttons() & Qt::LeftButton) && ((mod & Qt::AltModifier) || win->m_includiIntersecati)) {
        if (!(mod & Qt::ShiftModifier))
            clearSelection();
        const QRectF area = selectionArea().boundingRect();
        const auto candidati = elementiNellaFinestra(area, Qt::IntersectsItemShape);
        for (QGraphicsItem* item : candidati) {
            if (!isElementoPrincipale(item))
                continue;
            if (auto* elemento = dynamic_cast<CTipiElementi*>(item)) {
                elemento->selectItem();
                const auto figli = item->childItems();
                for (QGraphicsItem* figlio : figli) {
                    if (figlio->type() == tipoItem(TYPE_HANDLE))
                        figlio->setSelected(true);
                }
            }
        }
    }
    if (disegno)
        return;
    if (!mouseGrabberItem() && event->buttons() == Qt::NoButton) {
        event->setAccepted(passaggioMouse(event));
        return;
    }
    if (mouseGrabberItem() && event->buttons() != Qt::NoButton)
        m_trascinamentoAvvenuto = true;
    QGraphicsScene::mouseMoveEvent(event);
}

QGraphicsItem* Scene::elementoTrascinato() const
{
    if (!m_undoEndMuoviElementi)
        return nullptr;
    // A grip reshapes its element and snaps on its own; a label is no element.
    QGraphicsItem* presa = mouseGrabberItem();
    if (!presa || !presa->isSelected() || eDiTipo(presa, TYPE_HANDLE) || eDiTipo(presa, TYPE_LABEL)
        || !dynamic_cast<CTipiElementi*>(presa))
        return nullptr;
    return presa;
}

QPointF Scene::puntoTrascinato(QGraphicsItem* trascinato, QPointF puntatore)
{
    TipoSelezione tipo = kNulla;
    // With the dragged element as the one being edited the whole selection stays out of
    // the search; no vertex index, so no wall's attachment is touched.
    constexpr int kNessunVertice = -1;
    const QPointF punto = aggiustaPunto(morigPoint, puntatore, tipo, trascinato, kNessunVertice);
    const tipoPOG& opzioni = m_mainWin->gPOG;
    if (!opzioni.grigliaAttiva || punto != geometriaAggancio::arrotondaGriglia(puntatore, opzioni.grigliaPassoX))
        return punto;
    // Nothing but the grid caught the pointer: the selection moves by whole steps, so
    // what stood on the grid stays on it and what stood off it keeps its offset.
    return morigPoint + geometriaAggancio::arrotondaGriglia(puntatore - morigPoint, opzioni.grigliaPassoX);
}

// ---- release --------------------------------------------------------------------------------

void Scene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt's release, once an item took it, hovers what is under the pointer, found by
    // walking every element of the floors there. The plan's hover follows the release
    // instead (Scene::event); should an item taking hover events meanwhile wake Qt's,
    // it is told there is nothing to walk for.
    passaggioPiani::impostaItemsSottoIlMouse(this, {});
    MainWindow* win = m_mainWin;
    if (!win) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    // Every way out of the release ends the press's move: one that moved nothing leaves
    // no entry, and no later command falls into its macro. With the last button up nothing
    // is dragged any more, whichever item's press set the window's drag state: a press an
    // element declined after setting it gets no release of its own.
    struct FineMovimento {
        Scene& scena;
        bool ultimoTasto;
        ~FineMovimento()
        {
            scena.chiudiMacroMovimento(scena.m_movimentoMinimo);
            scena.m_undoEndMuoviElementi = false;
            if (ultimoTasto && scena.m_mainWin)
                scena.m_mainWin->setMovingHandle(false);
        }
    } fineMovimento{*this, event->buttons() == Qt::NoButton};
    controlloStatoIconeBlocco();
    if (mouseDoubleCLicked) {
        mouseDoubleCLicked = false;
        pressioneAQt(event);
        return;
    }
    shiftComeControl(event);
    m_MiddleButtonPressed = false;
    m_timer->stop();
    m_isScrolling = noScroll;

    if (sceneMode == kTraslaDisegno) {
        rilasciaTraslaDisegno(event);
        liberaCopieMuri();
        return;
    }
    if ((sceneMode == kZoomWindow || sceneMode == kAreaDisegno) && rilasciaRiquadroVista(event->scenePos())) {
        liberaCopieMuri();
        return;
    }
    if (sceneMode == kSetOrigin) {
        clearSelection();
        TipoSelezione tipoOrigine = kNulla;
        const QPointF rilascio = event->scenePos();
        consegnaOrigine(aggiustaPunto(rilascio, rilascio, tipoOrigine, nullptr));
        setMode(previousMode);
        win->resetToolBar();
        segToDraw = nullptr;
        liberaCopieMuri();
        return;
    }
    if (sceneMode != kSetClickMouseSeg_2 && sceneMode != kSetClickMouseMur_2)
        itemFromSnap = nullptr;

    TipoSelezione tipo = kNulla;
    if (QGraphicsItem* trascinato = win->modoDisegno ? nullptr : elementoTrascinato())
        mcurrentPos = puntoTrascinato(trascinato, event->scenePos());
    else
        mcurrentPos = aggiustaPunto(morigPoint, event->scenePos(), tipo, nullptr);
    if (murToDraw && !murToDraw->agganciaAsse(0) && !murToDraw->agganciaAsse(1))
        aggiustaPunto(morigPoint, event->scenePos(), tipo, nullptr, murToDraw->currentIndex());
    setFaseTracRect(false);

    if (modoDueClick(sceneMode)) {
        rilasciaDueClick(event);
        return;
    }
    if (strumentoTrePunti() && win->modoDisegno) {
        rilasciaTrePunti(event);
        return;
    }
    bool trattato = false;
    if (tracciaSegmento(sceneMode)) {
        if (sceneMode != kDrawLine) {
            rilasciaTaglio();
            liberaCopieMuri();
            return;
        }
        trattato = rilasciaSegmento();
    } else if (sceneMode == kDrawWall) {
        trattato = rilasciaMuro();
    } else if (sceneMode == kDrawOpening) {
        trattato = rilasciaApertura();
    } else if (sceneMode == kPosDimension && win->modoDisegno) {
        muoviPosizioneQuota(event->scenePos(), true);
        trattato = true;
    } else if (strumentoPoligono(sceneMode) && win->modoDisegno) {
        trattato = rilasciaPoligono();
    } else if (sceneMode == kDrawCircle && win->modoDisegno) {
        trattato = rilasciaCerchio();
    } else if (sceneMode == kDrawArc && win->modoDisegno) {
        trattato = rilasciaArco();
    } else if (sceneMode == kDrawArc2 && win->modoDisegno) {
        trattato = rilasciaArco2(event->scenePos());
    } else if (sceneMode == kDrawStair && win->modoDisegno) {
        bool fermato = false;
        trattato = rilasciaScala(fermato);
        if (fermato) {
            // A refused stair ends the release: no advance, nothing else.
            liberaCopieMuri();
            return;
        }
    } else if (sceneMode == kDrawPunto && win->modoDisegno) {
        trattato = rilasciaPunto();
    } else if (sceneMode == kDrawRect && win->modoDisegno) {
        trattato = rilasciaRettangolo();
    } else if (sceneMode == kDrawText && win->modoDisegno) {
        trattato = rilasciaTesto();
    } else if (sceneMode == kSetStretch) {
        rilasciaStiramento();
        liberaCopieMuri();
        return;
    } else if (traModi(sceneMode, kSecchielloClick, kSecchielloEntrambi)) {
        rilasciaSecchiello();
        trattato = true;
    } else if (sceneMode == kMisure_1 || sceneMode == kMisure_2) {
        QGraphicsScene::mouseReleaseEvent(event);
        liberaCopieMuri();
        return;
    }
    if (!trattato && !rilascioFallback(event)) {
        liberaCopieMuri();
        return;
    }
    codaRilascio(event);
}

bool Scene::rilascioFallback(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = m_mainWin;
    const QList<QGraphicsItem*> selezionati = selectedItems();
    if (selezionati.isEmpty() || !m_undoEndMuoviElementi) {
        morigPoint = mcurrentPos;
        return true;
    }
    if (!m_movimentoMinimo) {
        // The tail closes the macro of a real move.
        morigPoint = mcurrentPos;
        return true;
    }
    m_undoEndMuoviElementi = false;
    chiudiMacroMovimento(true);
    for (const ItemGuardato& guardia : std::as_const(win->listaSelezionata)) {
        QGraphicsItem* item = guardia.get();
        if (!item)
            continue;
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (elemento && elemento->bloccato())
            continue;
        item->setFlag(QGraphicsItem::ItemIsMovable, true);
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() == tipoItem(TYPE_HANDLE))
                figlio->setFlag(QGraphicsItem::ItemIsMovable, true);
        }
    }
    QGraphicsScene::mouseReleaseEvent(event);
    win->verificaSelezione(true, false);
    win->m_list_currentSelection = listSelectedItem(true, false);
    aggiornaCampi(mcurrentPos);
    aggiornaPannelloStrumento();
    return false;
}

void Scene::aggiornaPannelloStrumento()
{
    // The image tool's page shows the picture a click or a window took, or that none is
    // taken; the pages of the drawing kinds are filled by the elements themselves as they
    // become selected.
    if (sceneMode == kSelectImage)
        CTipoPixmapRec::fillUserFields(m_mainWin);
}

void Scene::chiudiMacroMovimento(bool scarta)
{
    QUndoStack* pila = m_mainWin ? m_mainWin->undoStack : nullptr;
    if (!m_macroMovimento || !pila)
        return;
    m_macroMovimento.reset();
    if (!scarta || pila->index() == 0)
        return;
    // An obsolete command leaves the stack when it is undone, without being run. What the
    // drag joined or moved on the way must go with it: that step is undone first. A step
    // holding only the move of a press that dragged nothing has nothing to give back.
    if (auto* ultimo = const_cast<QUndoCommand*>(pila->command(pila->index() - 1))) {
        if (ultimo->childCount() > 1 || m_trascinamentoAvvenuto)
            ultimo->undo();
        ultimo->setObsolete(true);
        pila->undo();
    }
    if (!m_modificatoPrimaDelMovimento && pila->isClean())
        m_mainWin->setWindowModified(false);
}

void Scene::codaRilascio(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = m_mainWin;
    QGraphicsScene::mouseReleaseEvent(event);

    if (!win->modoDisegno) {
        const bool singoloClick = selectionArea().boundingRect() == m_rectSel;
        aggiornaCampi(mcurrentPos);
        const QList<QGraphicsItem*> selezionati = selectedItems();
        if (selezionati.size() == 2) {
            for (QGraphicsItem* item : selezionati) {
                if (auto* grip = dynamic_cast<RectHandle*>(item)) {
                    if (QGraphicsItem* padre = grip->parentItem())
                        mpreviousPoint = padre->scenePos();
                    aggiornaCampi(grip->scenePos());
                }
            }
        }
        win->verificaSelezione(singoloClick, false);
        const QList<CTipiElementi*> lista = listSelectedItem(true, false);
        win->m_list_currentSelection = lista;
        if (!lista.isEmpty()) {
            for (CTipiElementi* elemento : lista) {
                if (elemento->bloccato())
                    continue;
                elemento->setMovable(true);
                if (QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(elemento)) {
                    const auto figli = item->childItems();
                    for (QGraphicsItem* figlio : figli) {
                        if (figlio->type() == tipoItem(TYPE_HANDLE))
                            figlio->setFlag(QGraphicsItem::ItemIsMovable, true);
                    }
                }
            }
            if (!m_movimentoMinimo) {
                const bool copie = !m_list_originWallSelection.isEmpty();
                liberaCopieMuri();
                if (copie) {
                    // Moved walls meet their neighbours again where they now lie.
                    const bool tutto = win->selezionaTutto;
                    win->selezionaTutto = true;
                    // The walls moved together may not have reported where they went yet.
                    QList<CTipoMurRec*> muriMossi;
                    for (CTipiElementi* elemento : lista)
                        if (auto* mosso = dynamic_cast<CTipoMurRec*>(elemento))
                            muriMossi.append(mosso);
                    for (CTipiElementi* elemento : lista) {
                        auto* muro = dynamic_cast<CTipoMurRec*>(elemento);
                        CTipoLucRec* piano = win->currentLayer();
                        if (!muro || muro->deleted() || !muro->isVisible() || !piano)
                            continue;
                        const bool prima = muro->itemChangeSelection();
                        muro->setItemChangeSelection(false);
                        CTipoMurRec::fondiMuro(muro, muriIntorno::perGiunzione(muro, piano, muriMossi));
                        muro->setItemChangeSelection(prima);
                    }
                    win->selezionaTutto = tutto;
                }
                if (m_undoEndMuoviElementi)
                    chiudiMacroMovimento(QLineF(event->scenePos(), mclickedPoint).length() < kSpostamentoNullo);
                m_undoEndMuoviElementi = false;
            }
        } else if (m_undoEndMuoviElementi) {
            chiudiMacroMovimento(QLineF(event->scenePos(), mclickedPoint).length() < kSpostamentoNullo);
            m_undoEndMuoviElementi = false;
        }
        win->verificaSelezione(singoloClick, false);
        win->m_list_currentSelection = listSelectedItem(true, false);
        segToDraw = nullptr;
        // An element fills its page when it becomes the one selected item. A window takes
        // its grips along with it, and a click beside it lets go of it and of them in turn:
        // counting several items, or none, the element left the page as it was. The page
        // is filled once the release has taken all it takes; the image tool's own filling
        // is that of its page.
        if (sceneMode == kSelectImage)
            aggiornaPannelloStrumento();
        else
            win->refreshPanel();
        mpreviousPoint = morigPoint;
        morigPoint = mcurrentPos;
    }
    liberaCopieMuri();
    setOrigPoint(morigPoint);
    win->usaRenderOneFrame();
    win->incrementaOperazioni();
    // A macro still open here must not swallow later commands; one that moved nothing
    // leaves no entry.
    if (m_undoEndMuoviElementi)
        chiudiMacroMovimento(m_movimentoMinimo);
    m_undoEndMuoviElementi = false;
}

void Scene::liberaCopieMuri()
{
    // The copies only stood in for the walls while they were dragged.
    for (CTipoMurRec* copia : std::as_const(m_list_originWallSelection)) {
        if (copia->scene())
            copia->scene()->removeItem(copia);
        delete copia;
    }
    m_list_originWallSelection.clear();
}

// ---- double click ---------------------------------------------------------------------------

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    mouseDoubleCLicked = true;
    if ((sceneMode == kDrawPolygon || sceneMode == kDrawDimension || sceneMode == kDrawSlab) && polyToDraw) {
        polyEnd(event->modifiers());
        m_faseInserimento = false;
        // A chain ended by a double click is complete where it was drawn: no tool change
        // or Escape takes it back afterwards. Return or Space leads to its positioning.
        if (sceneMode == kDrawDimension)
            fissaQuota();
        return;
    }
    event->ignore();
    // As for a press: a band that reaches past its item's bounds finds the item too.
    const auto limitiRipristinati = qScopeGuard([this] { ripristinaLimitiDiPresa(); });
    allargaLimitiDiPresa(event->scenePos());
    preparaItemsSottoIlMouse(*this, *event);
    QGraphicsScene::mouseDoubleClickEvent(event);
}
