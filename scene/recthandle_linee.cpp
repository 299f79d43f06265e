// The grips of segments and walls: what the press fixes (the end that stays, the snap
// reference, the fields), and for a wall the copy of the press that lets the release
// record the whole drag as one replacement of the wall.
#include "scene/recthandle.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/muriintorno.h"
#include "scene/scene.h"

#include <QUndoStack>

#include <algorithm>

namespace {
QList<CTipoAperturaRec*> apertureFiglie(const QGraphicsItem* muro)
{
    QList<CTipoAperturaRec*> aperture;
    const auto figli = muro->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_OPENING)) {
            if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(figlio))
                aperture.append(apertura);
        }
    }
    return aperture;
}

bool haGrip(const QGraphicsItem* item)
{
    const auto figli = item->childItems();
    for (const QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            return true;
    }
    return false;
}
}

void RectHandle::premiSegmento()
{
    auto* segmento = dynamic_cast<CTipoSegRec*>(parentItem());
    MainWindow* win = myDocument();
    if (!segmento || !win)
        return;
    const QLineF linea = segmento->getLineaScene();
    pstart = indexParent == 0 ? linea.p2() : linea.p1();
    pend = indexParent == 0 ? linea.p1() : linea.p2();
    segmento->setAngle0(segmento->line().angle());
    snapStart = pstart;
    Scene* s = scena();
    if (s && listaSelezionata.size() <= 1) {
        s->setPreviousPoint(pstart);
        s->aggiornaCampi(pend);
    }
}

void RectHandle::premiMuro()
{
    auto* muro = dynamic_cast<CTipoMurRec*>(parentItem());
    MainWindow* win = myDocument();
    if (!muro || !win)
        return;
    scartaCopiaMuro();
    // A corner follows the pointer freely, whatever the axial-deformation preference.
    if (indexParent >= CTipoMurRec::kGripSpigolo)
        win->gPOE.deformazAssialeSegMur = false;
    muro->setNoChange(true);
    const QLineF asse = muro->getAxeScene();
    if (indexParent == 0) {
        pstart = asse.p2();
        pend = asse.p1();
    } else if (indexParent == 1) {
        pstart = asse.p1();
        pend = asse.p2();
    }
    muro->setAngle0(muro->line().angle());
    // The snap reference is the fixed end however many items go with the drag.
    snapStart = pstart;
    Scene* s = scena();
    if (s && listaSelezionata.size() <= 1) {
        s->setPreviousPoint(pstart);
        s->aggiornaCampi(pend);
    }

    // Beside the wall, on its own floor, so that the copy and the wall share one frame.
    m_murCopy = new CTipoMurRec(muro, muro->parentItem());
    m_murCopy->setDeleted(true);
    m_murCopy->setVisible(false);

    oldvfront = muro->getVis_Front();
    oldvback = muro->getVis_Back();
    oldvleft = muro->getVis_Left();
    oldvright = muro->getVis_Right();
    oldfront = muro->getFrontScene();
    oldback = muro->getBackScene();
    oldleft = muro->getLeftScene();
    oldright = muro->getRightScene();
    latiAllaPressione = muro->lati();
    scenaMuroAllaPressione = muro->sceneTransform();
    muro->setCurrentIndex(static_cast<short>(indexParent));
    muro->refreshSelectionPolygon(-1);
    muro->setVis_Front(true);
    muro->setVis_Back(true);
    muro->setVis_Left(true);
    muro->setVis_Right(true);
}

void RectHandle::ripristinaLatiMuro()
{
    auto* muro = dynamic_cast<CTipoMurRec*>(parentItem());
    // Only a press outside drawing mode saved the sides.
    if (!muro || !m_murCopy)
        return;
    muro->setVis_Front(oldvfront);
    muro->setVis_Back(oldvback);
    muro->setVis_Left(oldvleft);
    muro->setVis_Right(oldvright);
    if (muro->sceneTransform() == scenaMuroAllaPressione) {
        muro->setLati(latiAllaPressione);
    } else {
        muro->setFrontP1Scene(oldfront.p1());
        muro->setFrontP2Scene(oldfront.p2());
        muro->setBackP1Scene(oldback.p1());
        muro->setBackP2Scene(oldback.p2());
        muro->setLeftP1Scene(oldleft.p1());
        muro->setLeftP2Scene(oldleft.p2());
        muro->setRightP1Scene(oldright.p1());
        muro->setRightP2Scene(oldright.p2());
    }
    muro->setNoChange(false);
}

void RectHandle::scartaCopiaMuro()
{
    if (auto* muro = dynamic_cast<CTipoMurRec*>(parentItem())) {
        muro->setNoChange(false);
        // The drag is over: the scene must not take this wall for one being drawn.
        if (Scene* s = scena(); s && s->getMurToDraw() == muro)
            s->setMurToDraw(nullptr);
    }
    if (!m_murCopy)
        return;
    if (m_murCopy->scene())
        m_murCopy->scene()->removeItem(m_murCopy);
    delete m_murCopy;
    m_murCopy = nullptr;
}

void RectHandle::rilascioMuro()
{
    auto* muro = dynamic_cast<CTipoMurRec*>(parentItem());
    MainWindow* win = myDocument();
    Scene* s = scena();
    CTipoMurRec* copia = m_murCopy;
    if (!muro || !win || !s || !copia)
        return;
    // From here on the copy is the live wall: it must outlive the release.
    m_murCopy = nullptr;

    // The copy takes the dragged geometry, the wall in the scene goes back to the press.
    {
        CTipoMurRec scambio(nullptr, win);
        scambio = *muro;
        *muro = *copia;
        *copia = scambio;
    }
    // The openings follow the geometry: the dragged ones go with the copy, their copies of
    // the press stay, as they were, with the wall that goes into the history.
    const QList<CTipoAperturaRec*> apertureCopia = apertureFiglie(copia);
    const QList<CTipoAperturaRec*> apertureMuro = apertureFiglie(muro);
    for (CTipoAperturaRec* apertura : apertureCopia)
        apertura->setParentItem(muro);
    for (CTipoAperturaRec* apertura : apertureMuro)
        apertura->setParentItem(copia);

    QUndoStack* pila = win->sospendiUndoRedo() ? nullptr : win->undoStack;
    MacroAnnullabile macro(pila, tr("Modifica Vertice Muro"));
    if (pila)
        pila->push(new DeleteCommand(muro));
    muro->CancellaMuro();
    if (pila) {
        pila->push(new AddCommand(copia, s, copia->parentItem()));
    } else {
        // Nothing records the copy: it has to come into sight by itself.
        copia->setVisible(true);
        copia->setEnabled(true);
        copia->setDeleted(false);
    }

    // An end snapped onto another wall's axis goes to the meeting point.
    if (indexParent == 0 && copia->agganciaAsse(0)) {
        const qreal prima = copia->line().length();
        copia->setAxeP2Scene(copia->ptAggancia(0));
        copia->offsetOpening(copia->line().length() - prima);
    } else if (indexParent == 1 && copia->agganciaAsse(1)) {
        copia->setAxeP1Scene(copia->ptAggancia(1));
    }

    copia->setSelectableMovable();
    copia->recalculateOpeningPos();
    // An end dragged inwards past an opening leaves it outside the wall: it goes with the
    // drag's undo step.
    copia->verificaAperture();
    muro->setNoChange(false);
    copia->setSelected(true);
    copia->aggiornaPos();
    copia->addLabels();
    CTipoLucRec* piano = win->currentLayer();
    QGraphicsItem* contenitore = piano ? static_cast<QGraphicsItem*>(piano) : copia->parentItem();
    if (contenitore)
        CTipoMurRec::fondiMuro(copia, muriIntorno::perGiunzione(copia, contenitore));

    if (contenitore) {
        // What the drag and the join changed lies around the wall where it was and where it
        // is now; elsewhere only the selected walls show grips and measures to refresh.
        const QRectF intorno = muro->sceneBoundingRect() | copia->sceneBoundingRect();
        const qreal raggio = std::max({muro->getDistMaxAggancio(0), muro->getDistMaxAggancio(1),
                                       copia->getDistMaxAggancio(0), copia->getDistMaxAggancio(1)});
        QList<QGraphicsItem*> figli;
        for (CTipoMurRec* vicino : muriIntorno::nellArea(contenitore, intorno.adjusted(-raggio, -raggio, raggio, raggio)))
            figli.append(vicino);
        const QList<QGraphicsItem*> selezionati = s->selectedItems();
        for (QGraphicsItem* scelto : selezionati)
            if (scelto->parentItem() == contenitore && !figli.contains(scelto))
                figli.append(scelto);
        for (QGraphicsItem* figlio : std::as_const(figli)) {
            auto* altro = figlio->type() == tipoItem(TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(figlio) : nullptr;
            if (!altro || altro->deleted())
                continue;
            altro->updateOpening();
            // Walls that never showed their grips keep making them only when selected.
            if (haGrip(altro) || altro->isSelected())
                altro->addHandles();
            // The join rebuilt the faces: a selected wall's measure is of the face it has now.
            if (altro->isSelected())
                altro->updateLabels();
            altro->updateMarkers();
            win->usaRenderOneFrame();
        }
    }
    macro.chiudi();
    s->setMurToDraw(nullptr);
    m_canMove = false;
    if (win->mainOgre3D() && win->gPOG.elaborazioneInterattiva3D)
        win->usaRenderOneFrame();
}
