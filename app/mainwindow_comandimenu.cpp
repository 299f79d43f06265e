// Menu commands whose work this version has: the line-thickness editor, Qt's About box,
// unlocking everything, the display and selection switches, and the Parametri entries
// that choose a kind of the drawing-tool palette.
#include "app/mainwindow.h"

#include "app/cliccaescegli.h"

#include "Dialog/dialogspessori.h"
#include "app/formmainwindow.h"
#include "commands/sbloccacommand.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGraphicsLineItem>
#include <QToolButton>
#include <QUndoStack>

void MainWindow::on_actionSpessori_triggered()
{
    DialogSpessori editor(this);
    editor.initTable();
    editor.exec();
}

void MainWindow::on_actionQt_triggered()
{
    Prompter::current()->aboutQt(this);
}

void MainWindow::on_actionSblocca_tutto_triggered()
{
    if (m_scene && undoStack)
        undoStack->push(new SbloccaCommand(m_scene));
}

// ---- display and selection switches ----------------------------------------------------

void MainWindow::on_actionMouse_con_assi_triggered(bool checked)
{
    gPOG.assiMsVisibili = checked;
    if (m_scene) {
        for (QGraphicsLineItem* asse : {m_scene->getAxisMouseX(), m_scene->getAxisMouseY()}) {
            if (asse)
                asse->setVisible(checked);
        }
    }
    if (m_view)
        m_view->setFocus();
}

void MainWindow::on_actionAsse_muri_triggered(bool checked)
{
    gPOG.visibilitaAsseMuro = checked;
    if (m_scene)
        m_scene->invalidate();
    if (m_view)
        m_view->setFocus();
}

void MainWindow::on_actionMostra_pos_toggled(bool checked)
{
    m_mostraPos = checked;
    if (m_scene)
        m_scene->update();
}

void MainWindow::on_actionDeformazione_assiale_triggered(bool checked)
{
    gPOE.deformazAssialeSegMur = checked;
}

void MainWindow::on_actionElementi_intersecati_triggered(bool checked)
{
    m_includiIntersecati = checked;
}

void MainWindow::on_actionSenza_maniglie_triggered(bool checked)
{
    m_senzaManiglie = checked;
}

// ---- the Parametri menu: kinds of the palette ---------------------------------------------
// Each entry clicks its kind's button as the user would, with the button's animation;
// the kind's own handler then sets the tool and tells when it does not draw yet. The
// entries naming a variant choose it on the kind's page once the click has filled it
// (the page shows the selection's or the default element's variant until then).

namespace {

// Entries of the kinds' combos that the menu chooses. Moved by the program, a combo's own
// slot applies the variant to the selected elements of the kind, or to the default one.
constexpr int kParametriCerchioPiano = 0;
constexpr int kParametriRettangoloPiano = 0;
constexpr int kParametriPoligono = 0;
constexpr int kParametriSolaio = 1;
constexpr int kParametriTetto = 2;
constexpr int kParametriPorta = 0;
constexpr int kParametriFinestra = 1;

void scegliTipoPoligono(MainWindow& win, int indice)
{
    cliccaEScegli(win.ui->toolButton_Poligoni, &win, [&win, indice] {
        // The polygon page's combo only shows the kind when moved by the program: the
        // kind itself changes as the user's choice in the combo changes it.
        const bool cambia = win.ui->comboBox_Poligono->currentIndex() != indice;
        win.ui->comboBox_Poligono->setCurrentIndex(indice);
        if (cambia && win.getScene())
            win.getScene()->updateTipo2D3DPoligono(indice);
    });
}

void scegliTipoApertura(MainWindow& win, int indice)
{
    cliccaEScegli(win.ui->toolButton_Aperture, &win,
                  [&win, indice] { win.ui->comboBox_porta_fin->setCurrentIndex(indice); });
}

} // namespace

void MainWindow::on_actionSegmenti_triggered()
{
    ui->toolButton_Linea->animateClick();
}

void MainWindow::on_actionArchi_triggered()
{
    ui->toolButton_Archi->animateClick();
}

void MainWindow::on_actionCerrchi_triggered()
{
    // The flat circle, not a cylinder or a cone.
    cliccaEScegli(ui->toolButton_Cerchi, this, [this] { ui->comboBox->setCurrentIndex(kParametriCerchioPiano); });
}

void MainWindow::on_actionRettangoli_triggered()
{
    cliccaEScegli(ui->toolButton_Rettangolo, this,
                  [this] { ui->comboBoxRettangolo->setCurrentIndex(kParametriRettangoloPiano); });
}

void MainWindow::on_actionSpezzate_triggered()
{
    scegliTipoPoligono(*this, kParametriPoligono);
}

void MainWindow::on_actionSolai_triggered()
{
    scegliTipoPoligono(*this, kParametriSolaio);
}

void MainWindow::on_actionTetti_triggered()
{
    scegliTipoPoligono(*this, kParametriTetto);
}

void MainWindow::on_actionPorte_triggered()
{
    scegliTipoApertura(*this, kParametriPorta);
}

void MainWindow::on_actionFinestre_triggered()
{
    scegliTipoApertura(*this, kParametriFinestra);
}

void MainWindow::on_actionTesti_triggered()
{
    ui->toolButton_Testo->animateClick();
}

void MainWindow::on_actionImmagini_triggered()
{
    ui->toolButton_Immagini->animateClick();
}

void MainWindow::on_actionOggetti_triggered()
{
    ui->toolButton_Oggetti->animateClick();
}

void MainWindow::on_actionMesh_e_TriMesh_triggered()
{
    ui->toolButton_Mesh->animateClick();
}

void MainWindow::on_actionNuvole_di_punti_triggered()
{
    ui->toolButton_cloud->animateClick();
}

void MainWindow::on_actionDWG_DXF_PDF_triggered()
{
    ui->toolButton_dxf->animateClick();
}

void MainWindow::on_actionQuote_automatiche_triggered()
{
    // The handler runs once here and once more through the click.
    on_toolButton_Dimension_clicked();
    ui->toolButton_Dimension->animateClick();
}

void MainWindow::on_actionMuri_triggered()
{
    ui->toolButton_Muri->animateClick();
}

void MainWindow::on_actionScale_triggered()
{
    ui->toolButton_Scale->animateClick();
}

void MainWindow::on_actionMarker_triggered()
{
    // The point tool is chosen at once, without the button's animation.
    on_toolButton_Marker_clicked();
}

void MainWindow::on_actionEsegui_Secchiello_triggered()
{
    // The tool as the bucket button's menu chooses it, by the preference.
    on_toolButton_secchiello_triggered(ui->actionEsegui_Secchiello);
    if (!m_scene)
        return;
    m_scene->clearSelection();
    m_scene->setSecchielloCursor();
}

void MainWindow::collegaComandiMenu()
{
    connect(ui->actionSpessori, &QAction::triggered, this, &MainWindow::on_actionSpessori_triggered);
    connect(ui->actionQt, &QAction::triggered, this, &MainWindow::on_actionQt_triggered);
    connect(ui->actionSblocca_tutto, &QAction::triggered, this, &MainWindow::on_actionSblocca_tutto_triggered);
    connect(ui->actionMouse_con_assi, &QAction::triggered, this, &MainWindow::on_actionMouse_con_assi_triggered);
    connect(ui->actionAsse_muri, &QAction::triggered, this, &MainWindow::on_actionAsse_muri_triggered);
    connect(ui->actionMostra_pos, &QAction::toggled, this, &MainWindow::on_actionMostra_pos_toggled);
    connect(ui->actionDeformazione_assiale, &QAction::triggered, this,
            &MainWindow::on_actionDeformazione_assiale_triggered);
    connect(ui->actionElementi_intersecati, &QAction::triggered, this,
            &MainWindow::on_actionElementi_intersecati_triggered);
    connect(ui->actionSenza_maniglie, &QAction::triggered, this, &MainWindow::on_actionSenza_maniglie_triggered);
    connect(ui->actionSegmenti, &QAction::triggered, this, &MainWindow::on_actionSegmenti_triggered);
    connect(ui->actionArchi, &QAction::triggered, this, &MainWindow::on_actionArchi_triggered);
    connect(ui->actionCerrchi, &QAction::triggered, this, &MainWindow::on_actionCerrchi_triggered);
    connect(ui->actionRettangoli, &QAction::triggered, this, &MainWindow::on_actionRettangoli_triggered);
    connect(ui->actionSpezzate, &QAction::triggered, this, &MainWindow::on_actionSpezzate_triggered);
    connect(ui->actionTesti, &QAction::triggered, this, &MainWindow::on_actionTesti_triggered);
    connect(ui->actionImmagini, &QAction::triggered, this, &MainWindow::on_actionImmagini_triggered);
    connect(ui->actionOggetti, &QAction::triggered, this, &MainWindow::on_actionOggetti_triggered);
    connect(ui->actionMesh_e_TriMesh, &QAction::triggered, this, &MainWindow::on_actionMesh_e_TriMesh_triggered);
    connect(ui->actionNuvole_di_punti, &QAction::triggered, this, &MainWindow::on_actionNuvole_di_punti_triggered);
    connect(ui->actionDWG_DXF_PDF, &QAction::triggered, this, &MainWindow::on_actionDWG_DXF_PDF_triggered);
    connect(ui->actionQuote_automatiche, &QAction::triggered, this, &MainWindow::on_actionQuote_automatiche_triggered);
    connect(ui->actionMuri, &QAction::triggered, this, &MainWindow::on_actionMuri_triggered);
    connect(ui->actionScale, &QAction::triggered, this, &MainWindow::on_actionScale_triggered);
    connect(ui->actionMarker, &QAction::triggered, this, &MainWindow::on_actionMarker_triggered);
    connect(ui->actionSolai, &QAction::triggered, this, &MainWindow::on_actionSolai_triggered);
    connect(ui->actionTetti, &QAction::triggered, this, &MainWindow::on_actionTetti_triggered);
    connect(ui->actionPorte, &QAction::triggered, this, &MainWindow::on_actionPorte_triggered);
    connect(ui->actionFinestre, &QAction::triggered, this, &MainWindow::on_actionFinestre_triggered);
    connect(ui->actionEsegui_Secchiello, &QAction::triggered, this, &MainWindow::on_actionEsegui_Secchiello_triggered);
}
