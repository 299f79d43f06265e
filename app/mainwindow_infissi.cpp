// The fixtures of doors and windows: parametric fixtures for the selected openings, the
// rebuild of a parametric fixture after its opening changed, and the frame objects
// detached into free objects of the floor.
#include "app/mainwindow.h"

#include "Dialog/dialogparametriinfissi.h"

#include "app/formmainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/comandostaccainfisso.h"
#include "scene/scene.h"

#include <QAction>
#include <QGraphicsScene>
#include <QUndoStack>

#include <algorithm>

namespace {

CTipoAperturaRec* aperturaDi(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(item) : nullptr;
}

// The parameters of the fixtures about to be built, asked of the user on `model`; false
// when the user cancels.
bool chiediParametriInfisso(CTipoInfissoRec* model, QWidget* finestra)
{
    DialogParametriInfissi dialogo(model, finestra);
    return dialogo.exec() == QDialog::Accepted;
}

// A fixture and everything under it out of the 3D view, out of the scene and freed.
void eliminaInfisso(CTipoInfissoRec* infisso)
{
    if (CTipoObjRec* oggetto = infisso->idOggetto())
        oggetto->removeFrom3D();
    if (infisso->scene())
        infisso->scene()->removeItem(infisso);
    delete infisso;
}

} // namespace

void MainWindow::on_actionInfissi_finestre_triggered()
{
    QList<CTipoAperturaRec*> aperture;
    const QList<QGraphicsItem*> selezionati = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>{};
    for (QGraphicsItem* item : selezionati) {
        if (CTipoAperturaRec* apertura = aperturaDi(item))
            aperture.append(apertura);
    }
    if (aperture.isEmpty()) {
        utility::alertMessage(tr("Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta"));
        return;
    }
    // One opening starts from its own fixture; several from the defaults, on a model that
    // lives only for this command.
    const bool proprio = aperture.size() == 1 && aperture.first()->infisso();
    CTipoInfissoRec* model = proprio ? aperture.first()->infisso() : new CTipoInfissoRec(aperture.first(), this);
    model->setMyDocument(this);
    // An opening's own fixture as the model is freed by its rebuild, the only one.
    const bool accettato = chiediParametriInfisso(model, this);
    if (accettato) {
        for (CTipoAperturaRec* apertura : std::as_const(aperture))
            creaNuovoInfisso(apertura, model);
    }
    if (!proprio) {
        if (model->scene())
            model->scene()->removeItem(model);
        delete model;
    }
    // Frames rebuilt have no undo entry; a cancelled dialog changed nothing.
    if (accettato)
        setWindowModified(true);
    usaRenderOneFrame();
}

void MainWindow::creaNuovoInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* model)
{
    if (!opening || !model)
        return;
    // Every parameter of the model, before an opening's own fixture used as the model goes.
    auto* nuovo = new CTipoInfissoRec(model, this, nullptr);
    if (CTipoInfissoRec* vecchio = opening->infisso()) {
        opening->setInfisso(nullptr);
        eliminaInfisso(vecchio);
    }
    nuovo->setParentItem(opening);
    nuovo->SetTipo(kParametrico);
    opening->setInfisso(nuovo);
    creaInfisso(opening, true);
}

void MainWindow::aggiornaInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* old)
{
    CTipoMurRec* muro = opening ? opening->parentWall() : nullptr;
    if (!muro || !old)
        return;
    // Every parameter the user gave the fixture goes over: a rebuild for a new height
    // must not take back the members or the sill they chose.
    auto* nuovo = new CTipoInfissoRec(old, this, opening);
    nuovo->SetTipo(kParametrico);
    opening->setInfisso(nuovo);
    creaInfisso(opening, true);

    CTipoObjRec* oggettoVecchio = old->idOggetto();
    CTipoObjRec* oggetto = nuovo->idOggetto();
    if (oggetto) {
        // Along the wall the new object stands where the opening now has it; across the
        // wall where the user left the old one.
        if (oggettoVecchio)
            oggetto->setPosNoSignal(QPointF(oggetto->pos().x(), oggettoVecchio->pos().y()));
        oggetto->setQuotaELemento(std::min(muro->quotaP(0), muro->quotaP(1)) + opening->getDavSoglia());
    }
    if (old != nuovo && old->parentItem() == opening)
        eliminaInfisso(old);
}

void MainWindow::staccaOggettiInfissi()
{
    CTipoLucRec* piano = currentLayer();
    if (!piano || !m_scene || !undoStack)
        return;
    // An opening and its own frame object may both be selected: each fixture once.
    QList<CTipoInfissoRec*> infissi;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        CTipoInfissoRec* infisso = nullptr;
        if (CTipoAperturaRec* apertura = aperturaDi(item))
            infisso = apertura->infisso();
        else if (item->parentItem() && eDiTipo(item->parentItem(), TYPE_INFISSO))
            infisso = dynamic_cast<CTipoInfissoRec*>(item->parentItem());
        if (infisso && infisso->idOggetto() && !infissi.contains(infisso))
            infissi.append(infisso);
    }
    if (infissi.isEmpty()) {
        utility::alertMessage(tr("Non c'è un infisso da staccare. Seleziona una porta o una finestra con il suo "
                                 "infisso, o l'oggetto dell'infisso"));
        return;
    }
    // One entry gives every fixture back: a detached fixture keeps its kind, sections and
    // leaves, which a rebuild would not find again.
    auto* stacca = new QUndoCommand(tr("Stacca infisso"));
    for (CTipoInfissoRec* infisso : std::as_const(infissi))
        new ComandoStaccaInfisso(infisso, piano, stacca);
    undoStack->push(stacca);
    usaRenderOneFrame();
}

void MainWindow::on_actionIsoipse_triggered()
{
    staccaOggettiInfissi();
}

void MainWindow::collegaInfissi()
{
    connect(ui->actionInfissi_finestre, &QAction::triggered, this, &MainWindow::on_actionInfissi_finestre_triggered);
    connect(ui->actionIsoipse, &QAction::triggered, this, &MainWindow::on_actionIsoipse_triggered);
}
