// Tool and view commands of the menus: the drafting angle taken from the selection, the
// primitive solids of the Parametri menu and the standard layout of the window.
#include "app/mainwindow.h"

#include "app/cliccaescegli.h"

#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "styles/pushtecnigrafo.h"
#include "view3d/dockwidget3dwin.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

// Entries of the circle page's and the rectangle page's kind combos.
constexpr int kVoceCilindro = 1;
constexpr int kVoceCono = 2;
constexpr int kVoceParallelepipedo = 1;
constexpr int kVocePiramide = 2;

// The line whose angle the drafting machine takes: the first selected segment or wall,
// as the selection's kind says; none for any other kind.
bool lineaDaSelezione(TipoSelezioneMultipla stato, const QList<CTipiElementi*>& selezione, QLineF& linea)
{
    for (CTipiElementi* elemento : selezione) {
        if (stato == kSegmento) {
            if (auto* segmento = dynamic_cast<CTipoSegRec*>(elemento)) {
                linea = segmento->getLineaScene();
                return true;
            }
        } else if (stato == kMuro) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(elemento)) {
                linea = muro->getAxeScene();
                return true;
            }
        }
    }
    return false;
}

} // namespace

void MainWindow::on_actionAcquisisci_angolo_triggered()
{
    if (m_list_currentSelection.isEmpty())
        return;
    QLineF linea;
    if (lineaDaSelezione(m_statoSelezione, m_list_currentSelection, linea)) {
        gPOF.angoloTecnigrafoUtente = linea.angle();
        // The user angle, not one of the favourites.
        angoloAttuale = -1;
        modoOperativo = modoSegObliquo;
    }
    ui->toolButton_Tecnigrafo->update();
    ui->toolButton_segmento_angolo_fisso->setChecked(true);
}

// Each solid chooses its kind's tool as the palette button does, then the solid on the
// kind's page; with nothing selected the page's combo sets the kind of the next element.
void MainWindow::on_actionCilindro_triggered()
{
    cliccaEScegli(ui->toolButton_Cerchi, this, [this] { ui->comboBox->setCurrentIndex(kVoceCilindro); });
}

void MainWindow::on_actionCono_triggered()
{
    cliccaEScegli(ui->toolButton_Cerchi, this, [this] { ui->comboBox->setCurrentIndex(kVoceCono); });
}

void MainWindow::on_actionParallelepipedo_triggered()
{
    cliccaEScegli(ui->toolButton_Rettangolo, this, [this] { ui->comboBoxRettangolo->setCurrentIndex(kVoceParallelepipedo); });
}

void MainWindow::on_actionPiramide_triggered()
{
    cliccaEScegli(ui->toolButton_Rettangolo, this, [this] { ui->comboBoxRettangolo->setCurrentIndex(kVocePiramide); });
}

void MainWindow::on_actionPosizione_standard_triggered()
{
    const QScreen* schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    posizioneStandard(schermo->geometry(), schermo->availableGeometry());
}

void MainWindow::posizioneStandard(const QRect& schermo, const QRect& disponibile)
{
    ui->dockWidget_Window3D->setFloating(false);
    ui->dockWidget->setFloating(false);
    if (ui->mainToolBar->isFloating()) {
        ui->mainToolBar->hide();
        addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
        ui->mainToolBar->show();
    }
    QApplication::beep();
    QCoreApplication::processEvents();
    move(0, 0);
    // The available height less what the system keeps off it (the task bar) once more:
    // the window's frame stays clear of the bar.
    resize(disponibile.width(), 2 * disponibile.height() - schermo.height());
}

void MainWindow::collegaComandiStrumenti()
{
    connect(ui->actionAcquisisci_angolo, &QAction::triggered, this, &MainWindow::on_actionAcquisisci_angolo_triggered);
    connect(ui->actionCilindro, &QAction::triggered, this, &MainWindow::on_actionCilindro_triggered);
    connect(ui->actionCono, &QAction::triggered, this, &MainWindow::on_actionCono_triggered);
    connect(ui->actionParallelepipedo, &QAction::triggered, this, &MainWindow::on_actionParallelepipedo_triggered);
    connect(ui->actionPiramide, &QAction::triggered, this, &MainWindow::on_actionPiramide_triggered);
    connect(ui->actionPosizione_standard, &QAction::triggered, this,
            &MainWindow::on_actionPosizione_standard_triggered);
}
