// Updating the program: "Aggiornamento veloce" closes the program and starts Updater,
// which lives beside the executable; the close handler starts it once the document is
// saved or given up. A close the user cancels keeps the update pending: the next close
// starts Updater, after the same question.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "app/nuovasessione.h"
#include "core/cartellaprogramma.h"
#include "core/utilitytavem.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

void MainWindow::on_actionAggiornamento_veloce_triggered()
{
    setNeedLaunchUpdater(true);
    quit();
}

bool MainWindow::launchUpdater()
{
#ifdef Q_OS_WIN
    const QString programma = cartellaProgramma::file(QStringLiteral("Updater.exe"));
#else
    const QString programma = cartellaProgramma::file(QStringLiteral("Updater"));
#endif
    if (!QFileInfo(programma).isExecutable()) {
        utility::alertMessage(tr("Impossibile avviare l'aggiornamento: %1 non trovato").arg(programma));
        return false;
    }
    if (!nuovaSessione::lancia(programma, {QCoreApplication::applicationName()})) {
        utility::alertMessage(tr("Impossibile avviare l'aggiornamento: %1").arg(programma));
        return false;
    }
    return true;
}

void MainWindow::collegaAggiornamento()
{
    connect(ui->actionAggiornamento_veloce, &QAction::triggered, this,
            &MainWindow::on_actionAggiornamento_veloce_triggered);
}
