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
#include "scene/scene.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QSet>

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

// The frame object of `infisso` made a free object of `piano`, where it is seen now; the
// opening is left without fixture and the fixture is freed.
void staccaOggetto(CTipoInfissoRec* infisso, CTipoLucRec* piano)
{
    CTipoObjRec* oggetto = infisso->idOggetto();
    auto* apertura = dynamic_cast<CTipoAperturaRec*>(infisso->parentItem());
    // The object's whole placement (its own, the fixture's, the opening's and the
    // wall's) read off the scene, then given back under the floor.
    const QTransform locale = oggetto->sceneTransform() * piano->sceneTransform().inverted();
    const QPointF posizione = locale.map(QPointF(0, 0));
    const QTransform forma(locale.m11(), locale.m12(), locale.m13(), locale.m21(), locale.m22(), locale.m23(), 0, 0,
                           locale.m33());
    oggetto->setParentItem(piano);
    oggetto->setTransform(forma);
    oggetto->setPosNoSignal(posizione);
    oggetto->setSelectableMovable();
    infisso->setIdOggetto(nullptr);
    if (apertura && apertura->infisso() == infisso)
        apertura->setInfisso(nullptr);
    eliminaInfisso(infisso);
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
    if (!piano || !m_scene)
        return;
    // An opening and its own frame object may both be selected: each fixture once.
    QList<QPointer<CTipiElementi>> infissi;
    QSet<CTipoInfissoRec*> visti;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        CTipoInfissoRec* infisso = nullptr;
        if (CTipoAperturaRec* apertura = aperturaDi(item))
            infisso = apertura->infisso();
        else if (item->parentItem() && eDiTipo(item->parentItem(), TYPE_INFISSO))
            infisso = dynamic_cast<CTipoInfissoRec*>(item->parentItem());
        if (!infisso || !infisso->idOggetto() || visti.contains(infisso))
            continue;
        visti.insert(infisso);
        infissi.append(QPointer<CTipiElementi>(infisso));
    }
    for (const QPointer<CTipiElementi>& guardia : std::as_const(infissi)) {
        if (auto* infisso = dynamic_cast<CTipoInfissoRec*>(guardia.data()))
            staccaOggetto(infisso, piano);
    }
    // Not on the undo stack: the document still has to be saved to keep it.
    if (!infissi.isEmpty())
        setWindowModified(true);
}
