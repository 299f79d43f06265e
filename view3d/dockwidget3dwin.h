// The right-hand dock of the main window that frames the 3D and hidden-line views.
// Closing it from its title bar only hides the 3D view through the main window's 3D
// command, so the dock, its check mark and the view stay in step.
#ifndef DOCKWIDGET3DWIN_H
#define DOCKWIDGET3DWIN_H

#include "core/globaliunit.h"

#include <QDockWidget>
#include <QPointer>

class QCloseEvent;

class DockWidget3DWin : public QDockWidget
{
    Q_OBJECT
public:
    // `parent` is the main window: the dock lives on it and reports its closing to it.
    explicit DockWidget3DWin(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_mainWindow;
};

#endif // DOCKWIDGET3DWIN_H
