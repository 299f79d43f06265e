// The snap and tracking switches: each stores its new state in the global parameters the
// scene's snapping reads. The switches on the inspector's buttons then hand the keyboard
// back to the plan view, so that typing goes on in the drawing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QGraphicsScene>
#include <QString>
#include <QToolButton>

namespace {

// Without a form or a plan view the focus stays where it is, and the switch that called this has
// already taken effect.
void fuocoAllaVista(MainWindow& win)
{
    if (win.ui && win.ui->graphicsViewPrincipale)
        win.ui->graphicsViewPrincipale->setFocus();
}

// The parameter comes by reference, so one helper serves every field of gPOG and writes the global
// value itself, not a copy.
void impostaAggancio(MainWindow& win, bool& parametro, bool attivo)
{
    parametro = attivo;
    fuocoAllaVista(win);
}

// The tracking switches carry no state in their signal: the button's own is read.
void impostaDaPulsante(MainWindow& win, bool& parametro, const QString& nomePulsante)
{
    // A checkable button has already flipped when clicked() arrives, so isChecked() gives the new
    // state. If the button is not found the parameter keeps its value and a warning is logged; the
    // focus moves in either case.
    if (auto* pulsante = win.findChild<QToolButton*>(nomePulsante))
        parametro = pulsante->isChecked();
    else
        qCWarning(logApp, "MainWindow: the switch %s is not in the window", qPrintable(nomePulsante));
    fuocoAllaVista(win);
}

} // namespace

// The bool of clicked() is the state after the click. Code that calls setChecked() on one of these
// buttons does not get here, so it has to write the parameter itself.
void MainWindow::on_toolButton_Agg_Vertici_clicked(bool checked)
{
    impostaAggancio(*this, gPOG.aggancioVertici, checked);
}

// The align tool started by on_actionAdegua_segmenti_su_allineamento_triggered() turns this same
// parameter on, after saving its value in salvaAggancioAsse: it can be on without a click here.
void MainWindow::on_toolButton_Agg_Asse_clicked(bool checked)
{
    impostaAggancio(*this, gPOG.aggancioAsse, checked);
}

void MainWindow::on_toolButton_Agg_centro_clicked(bool checked)
{
    impostaAggancio(*this, gPOG.aggancioBaricentro, checked);
}

void MainWindow::on_toolButton_Agg_Intersezioni_clicked(bool checked)
{
    impostaAggancio(*this, gPOG.aggancioIntersezioni, checked);
}

// Only the snap changes here; grigliaVisibile is written by the menu's grid entry.
void MainWindow::on_toolButton_Agg_griglia_clicked(bool checked)
{
    impostaAggancio(*this, gPOG.grigliaAttiva, checked);
}

void MainWindow::on_toolButton_Agg_Tangente_clicked(bool checked)
{
    impostaAggancio(*this, gPOG.aggancioTangente, checked);
}

void MainWindow::on_toolButton_Agg_Ortogonale_clicked(bool checked)
{
    impostaAggancio(*this, gPOG.aggancioOrtogonale, checked);
}

void MainWindow::on_toolButton_ortogonale_trac_clicked()
{
    impostaDaPulsante(*this, gPOG.tracciamentoOrtogonale, QStringLiteral("toolButton_ortogonale_trac"));
}

void MainWindow::on_toolButton_parallelo_trac_clicked()
{
    impostaDaPulsante(*this, gPOG.tracciamentoParallelo, QStringLiteral("toolButton_parallelo_trac"));
}

// Writes the same parameter as the vertex button, so the last one used decides. The focus is not
// moved.
void MainWindow::on_actionAggancia_triggered(bool checked)
{
    gPOG.aggancioVertici = checked;
}

void MainWindow::on_actionAggancio_alla_griglia_triggered(bool checked)
{
    // The grid is shown exactly when it snaps.
    gPOG.grigliaVisibile = checked;
    // Both values are set before the repaint is asked for. The whole scene is invalidated on all
    // layers, because the grid can appear or vanish anywhere; without a scene the parameters
    // change all the same.
    gPOG.grigliaAttiva = checked;
    if (m_scene)
        m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::AllLayers);
}

// This state belongs to the window, not to gPOG, and the click leaves the focus alone.
void MainWindow::on_toolButton_seleziona3D_clicked(bool checked)
{
    m_selezione3d = checked;
}

void MainWindow::collegaPaletteSnap()
{
    connect(ui->actionAggancia, &QAction::triggered, this, &MainWindow::on_actionAggancia_triggered);
    connect(ui->actionAggancio_alla_griglia, &QAction::triggered, this,
            &MainWindow::on_actionAggancio_alla_griglia_triggered);
    connect(ui->toolButton_Agg_Vertici, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_Agg_Vertici_clicked);
    connect(ui->toolButton_Agg_Asse, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Agg_Asse_clicked);
    connect(ui->toolButton_Agg_centro, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_Agg_centro_clicked);
    connect(ui->toolButton_Agg_Intersezioni, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_Agg_Intersezioni_clicked);
    connect(ui->toolButton_Agg_griglia, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_Agg_griglia_clicked);
    connect(ui->toolButton_Agg_Tangente, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_Agg_Tangente_clicked);
    connect(ui->toolButton_Agg_Ortogonale, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_Agg_Ortogonale_clicked);
    // The two tracking handlers take no argument: Qt drops the bool that clicked() carries, which
    // is why they read the button.
    connect(ui->toolButton_ortogonale_trac, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_ortogonale_trac_clicked);
    connect(ui->toolButton_parallelo_trac, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_parallelo_trac_clicked);
    connect(ui->toolButton_seleziona3D, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_seleziona3D_clicked);
}
