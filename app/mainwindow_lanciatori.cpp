// Launchers of the dialogs that work on the selection: "Ricampiona immagine" resamples
// the one selected image.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dialogs/dialogricampionaimmagine.h"
#include "scene/scene.h"
#include <QAction>

void MainWindow::on_actionRicampiona_immagine_triggered()
{
    // The scene's selection as it stands: the list the mouse keeps may lag behind a
    // command that changed the selection itself.
    const QList<CTipiElementi*> selezionati =
        m_scene ? m_scene->listSelectedItem(true, false) : QList<CTipiElementi*>();
    auto* immagine = selezionati.size() == 1 ? dynamic_cast<CTipoPixmapRec*>(selezionati.constFirst()) : nullptr;
    if (!immagine) {
        utility::alertMessage(tr("Seleziona un'immagine"));
        return;
    }
    DialogRicampionaImmagine dialogo(this);
    dialogo.initDialog(immagine);
    dialogo.exec();
}

void MainWindow::collegaLanciatori()
{
    connect(ui->actionRicampiona_immagine, &QAction::triggered, this,
            &MainWindow::on_actionRicampiona_immagine_triggered);
}
