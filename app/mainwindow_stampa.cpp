// Print layouts: the print command opens the print-layout window, made on first use
// and kept for the main window's life.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "app/finestrestrumento.h"
#include "print/printlayoutwindow.h"
#include "scene/scene.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageSetupDialog>

void MainWindow::on_actionStampa_triggered()
{
    if (m_scene)
        m_scene->clearSelection();
    const bool primaVolta = !printWin;
    if (primaVolta) {
        printWin = new PrintLayoutWindow(this);
        if (printSetup)
            printSetup->setParent(printWin, printSetup->windowFlags());
    }
    finestreStrumento::mostra(printWin, this);
    QCoreApplication::processEvents();
    if (primaVolta)
        printWin->on_actionTavola_triggered();
    printWin->aggiornaTavola(layoutCorrente);
    printWin->show();
}

void MainWindow::collegaStampa()
{
    connect(ui->actionStampa, &QAction::triggered, this, &MainWindow::on_actionStampa_triggered);
}
