// The Test menu's entries that have no work of their own. Each one, when chosen, tells
// the user so in a box and changes nothing; a checkable one keeps its check as it was.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"

#include <QAction>
#include <QByteArray>
#include <QMetaObject>
#include <QtDebug>

namespace {

// Grouped as the menus show them. An entry that gets work of its own gets its slot in the
// main window and leaves this table.
QAction* Ui::MainWindow::* const kComandiNonDisponibili[] = {
    // Test
    &Ui::MainWindow::actionTest_Anteprima_Stampa,
    &Ui::MainWindow::actionMovie,
};

// The slots by which the form's binding serves an action.
bool haSlot(const QObject* finestra, const QString& nomeAzione)
{
    const QMetaObject* meta = finestra->metaObject();
    for (const char* firma : {"on_%1_triggered()", "on_%1_triggered(bool)", "on_%1_toggled(bool)"}) {
        const QByteArray slot = QString::fromLatin1(firma).arg(nomeAzione).toLatin1();
        if (meta->indexOfSlot(slot.constData()) >= 0)
            return true;
    }
    return false;
}

} // namespace

void MainWindow::collegaComandiNonDisponibili()
{
    for (QAction* Ui::MainWindow::*membro : kComandiNonDisponibili) {
        QAction* azione = ui->*membro;
        if (haSlot(this, azione->objectName())) {
            qCWarning(logApp).noquote()
                << QStringLiteral("%1 has its slot: it is no longer to be listed as not available")
                       .arg(azione->objectName());
            continue;
        }
        connect(azione, &QAction::triggered, this, [azione] { nonDisponibile::comando(azione); });
    }
}
