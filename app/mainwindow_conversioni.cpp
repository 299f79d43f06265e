// The Elabora menu's conversions of the selection, vertices added at selected grips, and
// the hole tool armed with the selected shapes.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/utilitytavem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include <QAction>

void MainWindow::on_actionSepara_in_segmenti_triggered()
{
    if (m_scene)
        m_scene->separaSelezioneInSegmenti();
}

void MainWindow::on_actionAggiungi_vertice_triggered()
{
    if (m_scene)
        m_scene->addVertexSelectedElements();
}

void MainWindow::on_actionFori_triggered()
{
    if (!m_scene)
        return;
    // A mixed selection may hold a shape among other elements: the tool keeps the shapes.
    // One that holds none would arm a tool whose click can pierce nothing.
    const TipoSelezioneMultipla stato = verificaSelezione(false);
    const bool ammessa = stato == kMista || stato == kSolspez || stato == kOvale || stato == kRect;
    if (!ammessa || !m_scene->setForatura()) {
        utility::alertMessage(tr("Non vi sono elementi selezionati per la foratura. Seleziona almeno un solaio, "
                                 "un tetto, un poligono, un cerchio o un rettangolo"));
        return;
    }
    if (m_view)
        m_view->setToolTip(tr("Clicca su immagine o bordo poligono"));
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->sceneMode = kMakeHole;
}

void MainWindow::collegaConversioni()
{
    connect(ui->actionSepara_in_segmenti, &QAction::triggered, this,
            &MainWindow::on_actionSepara_in_segmenti_triggered);
    connect(ui->actionAggiungi_vertice, &QAction::triggered, this, &MainWindow::on_actionAggiungi_vertice_triggered);
    connect(ui->actionFori, &QAction::triggered, this, &MainWindow::on_actionFori_triggered);
}
