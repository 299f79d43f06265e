// Menu commands whose work this version has: the line-thickness editor, Qt's About box,
// unlocking everything, the display and selection switches, and the Parametri entries
// that choose a kind of the drawing-tool palette.
#include "app/mainwindow.h"

#include "Dialog/dialogspessori.h"
#include "app/formmainwindow.h"
#include "commands/sbloccacommand.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QAction>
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
// entries that would also pick a variant on the kind's page (slabs, roofs, doors,
// windows) wait for those pages and say so; the solids are in mainwindow_comandistrumenti.cpp.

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
    // The plain circle is the first entry of the circle page's kinds, the one a new
    // circle takes while the page is not there to choose another.
    ui->toolButton_Cerchi->animateClick();
}

void MainWindow::on_actionRettangoli_triggered()
{
    ui->toolButton_Rettangolo->animateClick();
}

void MainWindow::on_actionSpezzate_triggered()
{
    ui->toolButton_Poligoni->animateClick();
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
