/*
 * Sorts the Qt events of the 3D window between the view, its camera and the plan's scene. The
 * handlers share the global `m_ogreApp` and test it first, since the window can get events while
 * no view exists. `event` sees everything before `QWindow::event` hands keys and presses to their
 * own handlers.
 */
#include "view3d/mywindowogre.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "scene/scene.h"
#include "view3d/mycameraman.h"
#include "view3d/ogre3dwin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QtDebug>

namespace {
constexpr qreal kRapportoRetina = 2.0;
}

myWindowOgre::myWindowOgre(QWindow* parent)
    : QWindow(parent)
{
    OgreBites::ApplicationContextQt::prepareSurface(this);
}

bool myWindowOgre::schermoRetina(const QScreen* screen)
{
    // Ratios such as 1.5 or 3.0 answer false, as does a null screen.
    return screen && qFuzzyCompare(screen->devicePixelRatio(), kRapportoRetina);
}

QScreen* myWindowOgre::schermoDelGenitore() const
{
    const QWindow* genitore = parent();
    const QWindow* riferimento = genitore ? genitore : this;
    // `screenAt` gives null when the top-left corner lies off every screen, as with a window
    // dragged past the left edge; Qt's own screen for the window then serves.
    if (QScreen* sotto = QGuiApplication::screenAt(riferimento->mapToGlobal(QPoint(0, 0))))
        return sotto;
    return riferimento->screen();
}

bool myWindowOgre::event(QEvent* event)
{
    if (event->type() == QEvent::Expose && m_ogreApp) {
        m_ogreApp->setMRetina(false);
        if (schermoRetina(schermoDelGenitore()))
            m_ogreApp->setMRetina(true);
    }
    return QWindow::event(event);
}

void myWindowOgre::keyPressEvent(QKeyEvent* event)
{
    MainWindow* win = m_ogreApp ? m_ogreApp->getMainWindow() : nullptr;
    if (!win || win->m_statoSelezione == kNessuna)
        return;
    // Keys typed over the 3D view act on what is selected in the plan.
    if (Scene* scena = win->getScene())
        QCoreApplication::sendEvent(scena, event);
}

void myWindowOgre::mousePressEvent(QMouseEvent* event)
{
    // Without a view the press ends here, and the three modifier flags keep their previous values.
    if (!m_ogreApp)
        return;
    myCameraMan* camera = m_ogreApp->cameraMan();
    if (camera && camera->held() == 1) {
        // A second button during a drag: the right one turns, any other moves.
        qCDebug(logVista3d) << "MouseButtons" << event->buttons();
        camera->setRotateMode(event->button() == Qt::RightButton);
    }
    const Qt::KeyboardModifiers modificatori = event->modifiers();
    controlPressed = modificatori.testFlag(Qt::ControlModifier);
    shiftPressed = modificatori.testFlag(Qt::ShiftModifier);
    altPressed = modificatori.testFlag(Qt::AltModifier);
    QWindow::mousePressEvent(event);
}
