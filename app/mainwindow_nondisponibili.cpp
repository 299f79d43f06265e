// The Test menu's entries that have no work of their own. Each one, when chosen, tells
// the user so in a box and changes nothing; a checkable one keeps its check as it was.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"

#include <QAction>

namespace {

// Grouped as the menus show them. An entry that gets work of its own gets its handler in
// the main window and leaves this table (the handler binding test counts one connection
// into the window per handler).
QAction* Ui::MainWindow::* const kComandiNonDisponibili[] = {
    // Test
    &Ui::MainWindow::actionTest_Anteprima_Stampa,
    &Ui::MainWindow::actionMovie,
};

} // namespace

void MainWindow::collegaComandiNonDisponibili()
{
    for (QAction* Ui::MainWindow::*membro : kComandiNonDisponibili) {
        QAction* azione = ui->*membro;
        connect(azione, &QAction::triggered, this, [azione] { nonDisponibile::comando(azione); });
    }
}
