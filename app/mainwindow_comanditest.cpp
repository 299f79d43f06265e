// Entries of the Test menu: "Empty GC", which closes an undo macro left open and disposes
// of the deleted elements, and "Ricarica preferenze da Disco", which reads the user's
// defaults file again.
#include "app/mainwindow.h"

#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"

#include <QDataStream>
#include <QDir>
#include <QDockWidget>
#include <QUndoStack>

void MainWindow::on_actionAction_provvisoria_triggered()
{
    // While a macro is open the stack offers no redo even with commands past its index:
    // only then is there a macro to close, and closing none would be an error of Qt's.
    if (undoStack && undoStack->count() > undoStack->index() && !undoStack->canRedo())
        undoStack->endMacro();
    emptyGarbage();
}

void MainWindow::on_actionTest_1_triggered()
{
    const QString percorso = fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE));
    qCDebug(logApp) << percorso;
    // The block's templates are read at its writer's series; the series in force stays.
    const int serie = fileVersion();
    const fileImpostazioni::Esito esito = fileImpostazioni::leggi(percorso, [this](QDataStream& in) {
        deserializeDefault(in);
        return in.status() == QDataStream::Ok;
    });
    setFileVersion(serie);
    switch (esito) {
    case fileImpostazioni::Esito::Letto:
        utility::alertMessage(tr("Preferenze Default Ricaricate"));
        break;
    case fileImpostazioni::Esito::Danneggiato:
        // The reader changed nothing and set the file aside.
        utility::alertMessage(tr("Il file delle preferenze %1 è danneggiato: le preferenze non sono cambiate.")
                                  .arg(QDir::toNativeSeparators(percorso)));
        break;
    case fileImpostazioni::Esito::Assente:
        break;
    }
    if (ui && ui->dockWidget)
        ui->dockWidget->show();
}
