// The strip under the hidden-line view: the refresh that runs the engine over the model
// seen from the plan's camera and draws its result, and the options.
#include "app/mainwindow.h"

#include "RemoveHidden/dialogoptionhiddenremove.h"
#include "RemoveHidden/disegnovr.h"
#include "RemoveHidden/eventivr.h"
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/statovr.h"
#include "RemoveHidden/vectorscene.h"
#include "app/formmainwindow.h"
#include "core/utilitytavem.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGraphicsView>
#include <QProgressBar>
#include <QToolButton>

namespace {

// Runs the stages the chosen rendering needs; false when one stopped (`erroreVR` says
// why). The collection comes first in every mode: the phases work on what it leaves.
bool eseguiMotoreVR(MainWindow* win)
{
    if (!collectFacesVR(win))
        return false;
    if (richiestaFaseA && removeHiddenVR(win) == kEsitoFallito)
        return false;
    if (richiestaFaseB && !mergeCoplanarVR(win))
        return false;
    return true;
}

// The drawing fills the view with a tenth of its size as margin on each side; an empty
// drawing leaves the view where it was.
void adattaVistaVR(QGraphicsView* vista, QGraphicsScene* scena)
{
    const QRectF disegno = scena->itemsBoundingRect();
    if (!vista || !(disegno.width() > 0 && disegno.height() > 0))
        return;
    const qreal mx = disegno.width() * 0.1;
    const qreal my = disegno.height() * 0.1;
    vista->setSceneRect(disegno.adjusted(-mx, -my, mx, my));
    vista->fitInView(disegno, Qt::KeepAspectRatio);
}

} // namespace

void MainWindow::on_toolButton_RefreshVR_clicked()
{
    // The stages let events through; a refresh started from them would free the lists
    // the running one works on.
    if (motoreVRInUso()) {
        utility::alertMessage(tr("La vista vettoriale è già in calcolo: attendi che finisca."));
        return;
    }
    const UsoMotoreVR uso;
    erroreVR.clear();
    QProgressBar* barra = ui->progressBar_vr;
    barra->setRange(0, 0);
    barra->setValue(0);
    barra->setTextVisible(false);
    barra->show();
    barra->repaint();
    lasciaPassareEventiVR();

    liberaRisultatiVR();
    soloSezione = ui->comboBox_Sez_Prosp->currentIndex() != 0;
    m_vectorScene->clear();
    switch (ui->comboBox_remove_hidden->currentIndex()) {
    case kModoFacceNascosteVR:
        richiestaFaseA = true;
        richiestaFaseB = false;
        modoVR = kModoFacceNascosteVR;
        break;
    case kModoFacceUniteVR:
        richiestaFaseA = true;
        richiestaFaseB = true;
        modoVR = kModoFacceUniteVR;
        break;
    default:
        richiestaFaseA = false;
        richiestaFaseB = false;
        modoVR = kModoFilFerroVR;
        break;
    }
    raccoltaRichiesta = true;
    const bool fatto = eseguiMotoreVR(this);

    barra->hide();
    if (QWidget* sopra = barra->parentWidget())
        sopra->repaint();
    lasciaPassareEventiVR();

    if (!fatto) {
        // Whatever a stopped stage left is not a drawing of the model.
        liberaRisultatiVR();
        modoVR = kModoFilFerroVR;
        freeFacesVR();
        utility::alertMessage(
            tr("La vista vettoriale non è stata generata: %1").arg(QString::fromStdString(erroreVR)));
        return;
    }
    disegnaVR(this);
    adattaVistaVR(ui->graphicsView, m_vectorScene);
}

void MainWindow::on_toolButton_opzioni_clicked()
{
    // The parameters take effect at the next generation: nothing is redrawn here.
    DialogOptionHiddenRemove dialogo(this);
    dialogo.exec();
}

void MainWindow::collegaVistaVettoriale()
{
    connect(ui->toolButton_RefreshVR, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_RefreshVR_clicked);
    connect(ui->toolButton_opzioni, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_opzioni_clicked);
}
