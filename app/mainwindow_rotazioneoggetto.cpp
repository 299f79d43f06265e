// The object rotation about an axis: exactly one selected object, turned by DialogObjRot.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialogobjrot.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "scene/scene.h"

#include <QAction>
#include <QGraphicsItem>

// The checks go from none to several to wrong kind, each with its own message, so first() is
// reached only with exactly one item in the list.
void MainWindow::on_actionObjRot_triggered()
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> principali = m_scene->listSelectedItemPrincipali();
    if (principali.isEmpty()) {
        utility::alertMessage(tr("Nessun elemento selezionato"));
        return;
    }
    if (principali.size() > 1) {
        utility::alertMessage(tr("devi selezionare un solo oggetto"));
        return;
    }
    if (!eDiTipo(principali.first(), TYPE_OGGETTI)) {
        utility::alertMessage(tr("L'elemento selezionato non è un oggetto"));
        return;
    }
    DialogObjRot dialogo(this);
    // The dialog's result is not looked at: a frame is requested however it was closed.
    dialogo.exec();
    usaRenderOneFrame();
}

// Needs `ui` already built, and should run once: a second connection would open the dialog twice
// per click.
void MainWindow::collegaRotazioneOggetto()
{
    connect(ui->actionObjRot, &QAction::triggered, this, &MainWindow::on_actionObjRot_triggered);
}
