/*
 * Refuses to close the dock itself and instead runs the main window's 3D-view command with false;
 * if the window lacks that slot, the dock stays open.
 */
#include "view3d/dockwidget3dwin.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMetaObject>

namespace {
// The main window's 3D-view command: with false it hides this dock and unchecks itself.
constexpr char kComandoVista3D[] = "on_actionVista_tridimensionale_triggered";
// indexOfSlot needs the argument types and invokeMethod the bare name, so the two strings must
// change together.
constexpr char kFirmaComandoVista3D[] = "on_actionVista_tridimensionale_triggered(bool)";
}

DockWidget3DWin::DockWidget3DWin(QWidget* parent)
    : QDockWidget(parent)
    , m_mainWindow(parent)
{
}

void DockWidget3DWin::closeEvent(QCloseEvent* event)
{
    setFloating(false);
    qCDebug(logVista3d) << "DockWidget3DWin close event" << event->type();
    event->ignore();
    const bool haComando = m_mainWindow
        && m_mainWindow->metaObject()->indexOfSlot(kFirmaComandoVista3D) >= 0;
    if (!haComando) {
        qCWarning(logVista3d, "DockWidget3DWin: the main window has no slot %s; the 3D dock stays open",
                  kFirmaComandoVista3D);
        return;
    }
    // The direct connection runs the command before closeEvent returns.
    QMetaObject::invokeMethod(m_mainWindow.data(), kComandoVista3D, Qt::DirectConnection,
                              Q_ARG(bool, false));
}
