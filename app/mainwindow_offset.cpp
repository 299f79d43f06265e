// The offset settings and the expand/shrink of the selection.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialogespandiriduci.h"
#include "Dialog/dialogimpostazioneoffset.h"
#include "editing/sub1_unit.h"
#include "scene/scene.h"
#include <QAction>

// The dialog starts from the stored settings, and they are written back only on acceptance, so
// cancelling changes neither them nor the window's modified mark.
void MainWindow::on_actionImpostazioni_Offset_triggered()
{
    DialogImpostazioneOffset dialogo(this, gPOX.nRipetiOffset, gPOG.dupOffXCm, gPOG.dupOffYCm, gPOG.dupOffZCm,
                                     gPOG.dupOffAng, gPOF.dupOffParalleloCm, gPOF.elaboraParallelo);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    gPOG.dupOffXCm = dialogo.tras_x();
    gPOG.dupOffYCm = dialogo.tras_y();
    gPOG.dupOffZCm = dialogo.tras_z();
    gPOG.dupOffAng = dialogo.angle_rot();
    gPOF.dupOffParalleloCm = dialogo.getTras_parallela();
    // The setting is held as a short, hence the narrowing of the dialog's repeat count.
    gPOX.nRipetiOffset = static_cast<short>(dialogo.getN_rip());
    // The settings are saved with the document.
    setWindowModified(true);
}

// The dialog opens even with no scene; the scene is tested once it closes, before the stored
// amount or any element changes.
void MainWindow::on_actionEsapndi_Riduci_triggered()
{
    DialogEspandiRiduci dialogo(this, gPOF.valEspRidGen, m_statoSelezione == kOggetto);
    if (dialogo.exec() != QDialog::Accepted || !m_scene)
        return;
    // The first amount is stored as the next proposal, while the Y amount is passed on for this
    // run without being stored here. Entering 10 and 5 passes the point (10, 5) and stores 10.
    gPOF.valEspRidGen = dialogo.espandi_riduci_val();
    espandiRiduciSelezioneCm(m_scene->listSelectedItem(true, false),
                             QPointF(dialogo.espandi_riduci_val(), dialogo.espandi_riduci_val_Y()));
}

void MainWindow::collegaOffset()
{
    connect(ui->actionImpostazioni_Offset, &QAction::triggered, this,
            &MainWindow::on_actionImpostazioni_Offset_triggered);
    connect(ui->actionEsapndi_Riduci, &QAction::triggered, this, &MainWindow::on_actionEsapndi_Riduci_triggered);
}
