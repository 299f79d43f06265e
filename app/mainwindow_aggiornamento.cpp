// Updating the program: "Aggiornamento veloce" closes the program and starts Updater,
// which lives beside the executable; the close handler starts it once the document is
// saved or given up.
#include "app/mainwindow.h"

#include "app/nuovasessione.h"
#include "core/cartellaprogramma.h"
#include "core/categorielog.h"
#include "core/utilitytavem.h"

#include <QCoreApplication>
#include <QFileInfo>

void MainWindow::on_actionAggiornamento_veloce_triggered()
{
    setNeedLaunchUpdater(true);
    qCDebug(logApp) << "quit!!";
    // Kept open (the save question cancelled): a later close must not start Updater.
    if (!close())
        setNeedLaunchUpdater(false);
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
