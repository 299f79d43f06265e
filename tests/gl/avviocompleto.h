// The program's main window as it starts for a user: the full start, with its 3D view in
// the 3D dock, shown on the display. The tests that walk a user's path through the
// window start and close it through here.
#ifndef AVVIOCOMPLETO_H
#define AVVIOCOMPLETO_H

#include "app/mainwindow.h"
#include "core/prompter.h"
#include "tests/prompterprova.h"
#include "view3d/ogre3dwin.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

namespace tavemtest {

// The full start compiles the 3D view's shaders on the software renderer: on a loaded
// machine that takes far longer than Qt's default wait for a window.
inline constexpr int kAttesaAvvioCompletoMs = 60000;

// Starts the window with `prompter` answering for it; `mostra` shows it first, as a user
// sees it. Returns what went wrong, empty once the 3D view is on the display.
inline QString avviaFinestraCompleta(std::unique_ptr<MainWindow>& finestra, Prompter& prompter, bool mostra = true)
{
    QApplication::setQuitOnLastWindowClosed(false);
    Prompter::install(&prompter);
    MainWindow::setAvvioFinestre(MainWindow::Avvio::Completo);
    finestra = std::make_unique<MainWindow>();
    if (mostra) {
        finestra->show();
        if (!QTest::qWaitForWindowExposed(finestra.get(), kAttesaAvvioCompletoMs))
            return QStringLiteral("the main window never showed");
    }
    if (!m_ogreApp)
        return QStringLiteral("the full start made no 3D view");
    if (!QTest::qWaitForWindowExposed(finestra->mainOgre3D(), kAttesaAvvioCompletoMs))
        return QStringLiteral("the 3D view never showed in its dock");
    return {};
}

// Closes the window without asking to save what the test drew, and puts back the start
// the other tests of the process expect.
inline void chiudiFinestraCompleta(std::unique_ptr<MainWindow>& finestra)
{
    if (finestra)
        finestra->setWindowModified(false);
    finestra.reset();
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    Prompter::install(nullptr);
}

}

#endif // AVVIOCOMPLETO_H
