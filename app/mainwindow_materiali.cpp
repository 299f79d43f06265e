// The openings of the materials editor: the Opzioni command, the current material's
// swatch, and the object page's change of one of the object's materials.
#include "app/mainwindow.h"

#include "Dialog/dialogparametrimateriali.h"
#include "app/formmainwindow.h"
#include "core/ctipomateriale.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include "styles/texturebutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

// The swatch is refreshed only after the dialog is accepted; cancelling returns before it is
// touched.
void MainWindow::on_actionMateriali_triggered()
{
    DialogParametriMateriali editor(this);
    editor.initTable();
    if (editor.exec() != QDialog::Accepted)
        return;
    // Read after the dialog has closed, so the swatch takes whichever material is current by then;
    // with none current it gets a null texture.
    ui->mostraMateriale->setTexture(materialeAttuale ? materialeAttuale->textureDiffuse : nullptr);
    ui->mostraMateriale->update();
}

void MainWindow::on_mostraMateriale_clicked()
{
    on_actionMateriali_triggered();
}

void MainWindow::on_pushButton_modificamateriale_clicked()
{
    // The dialog works on the listed material as the current one; the window's comes back.
    const QScopedValueRollback<CTipoMateriale*> attuale(materialeAttuale);
    // Both rollbacks stand before the first return, so every exit restores the pair; they end
    // after the closing fillUserFields call, which still sees the listed material as current.
    const QScopedValueRollback<int> indiceAttuale(indexMaterialeAttuale);
    QListWidgetItem* riga = ui->listWidget_materialioggetto->currentItem();
    if (!riga || ui->listWidget_materialioggetto->currentRow() < 0) {
        utility::alertMessage(tr("Nessun materiale selezionato. Seleziona un materiale"));
        return;
    }
    auto* vecchio = riga->data(Qt::UserRole).value<CTipoMateriale*>();
    // The row's pointer counts only if it is found in materiale; a null or unlisted one gives -1
    // and ends the command silently.
    const qsizetype posizione = vecchio ? materiale.indexOf(vecchio) : -1;
    if (posizione < 0)
        return;
    materialeAttuale = vecchio;
    indexMaterialeAttuale = int(posizione);

    DialogParametriMateriali editor(this);
    editor.initTable();
    if (editor.exec() == QDialog::Accepted) {
        const int scelta = editor.voceDellaRigaAttuale();
        // Index 0 is refused like a negative one: with four materials, 1 to 3 are accepted, while
        // 0 and 4 give null and replace nothing.
        CTipoMateriale* nuovo = scelta >= 1 && scelta < materiale.size() ? materiale.at(scelta) : nullptr;
        if (nuovo && nuovo != vecchio && m_scene) {
            const QList<QGraphicsItem*> selezionati = m_scene->listSelectedItemPrincipali();
            // Selected items that are not objects fail the cast and are skipped.
            for (QGraphicsItem* item : selezionati) {
                if (auto* oggetto = dynamic_cast<CTipoObjRec*>(item))
                    oggetto->sostituisciMateriale(vecchio, nuovo);
            }
        }
    }
    // Reached after a cancel too; only the early returns above skip it.
    CTipoObjRec::fillUserFields(this);
}

void MainWindow::collegaMateriali()
{
    // A second call would connect everything twice, and one click would then run its handler
    // twice.
    connect(ui->mostraMateriale, &QAbstractButton::clicked, this, &MainWindow::on_mostraMateriale_clicked);
    connect(ui->pushButton_modificamateriale, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_modificamateriale_clicked);
    connect(ui->actionMateriali, &QAction::triggered, this, &MainWindow::on_actionMateriali_triggered);
}
