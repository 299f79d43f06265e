// Parametric window and door frames: the frame parameters asked once for the selected
// openings, then every selected opening gets a new frame built from them. Rebuilding
// frames has no undo entry: the document is marked modified instead.
#include "app/mainwindow.h"

#include "Dialog/dialogparametriinfissi.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"

#include <QGraphicsScene>

#include <memory>

namespace {

QList<CTipoAperturaRec*> apertureInSelezione(Scene* scena)
{
    QList<CTipoAperturaRec*> aperture;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (auto* apertura = eDiTipo(item, TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(item) : nullptr)
            aperture << apertura;
    }
    return aperture;
}

// A frame's object taken out of the plan and of the 3D view, and freed.
void eliminaOggettoInfisso(CTipoInfissoRec* infisso)
{
    CTipoObjRec* oggetto = infisso->idOggetto();
    if (!oggetto)
        return;
    oggetto->removeFrom3D();
    if (oggetto->scene())
        oggetto->scene()->removeItem(oggetto);
    infisso->setIdOggetto(nullptr);
    delete oggetto;
}

} // namespace

void MainWindow::creaNuovoInfisso(CTipoAperturaRec* apertura, CTipoInfissoRec* modello)
{
    if (!apertura || !modello)
        return;
    if (CTipoInfissoRec* vecchio = apertura->infisso()) {
        eliminaOggettoInfisso(vecchio);
        apertura->setInfisso(nullptr);
        // The model may be this very frame: its caller frees it once every opening is done.
        if (vecchio != modello)
            delete vecchio;
        else if (vecchio->scene())
            vecchio->scene()->removeItem(vecchio);
    }
    auto* infisso = new CTipoInfissoRec(modello, this, apertura);
    infisso->setNumeroAnte(modello->numeroAnte());
    infisso->setNumeroVerticali(modello->numeroVerticali());
    infisso->setAggeooSoglia(modello->aggettoSoglia());
    infisso->setSezioneCentrale(modello->sezioneCebtrale());
    infisso->setSezioneLaterale(modello->sezioneLaterale());
    infisso->setSezioneOrizzontale(modello->sezioneOrizzontale());
    infisso->SetTipo(kParametrico);
    apertura->setInfisso(infisso);
    creaInfisso(apertura, true);
}

void MainWindow::on_actionInfissi_finestre_triggered()
{
    const QList<CTipoAperturaRec*> aperture = m_scene ? apertureInSelezione(m_scene) : QList<CTipoAperturaRec*>();
    if (aperture.isEmpty()) {
        utility::alertMessage(tr("Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta"));
        return;
    }
    // The model: the single opening's own frame, else a new one that nothing keeps.
    CTipoInfissoRec* modello = aperture.size() == 1 ? aperture.first()->infisso() : nullptr;
    std::unique_ptr<CTipoInfissoRec> temporaneo;
    if (!modello) {
        temporaneo = std::make_unique<CTipoInfissoRec>(nullptr, this);
        modello = temporaneo.get();
    }
    modello->setMyDocument(this);

    DialogParametriInfissi dialogo(modello, this);
    if (dialogo.exec() == QDialog::Accepted) {
        const bool modelloProprio = !temporaneo;
        for (CTipoAperturaRec* apertura : aperture)
            creaNuovoInfisso(apertura, modello);
        // The opening's own frame served as the model and has been replaced by now.
        if (modelloProprio)
            delete modello;
        setWindowModified(true);
    }
    usaRenderOneFrame();
}
