#include "view3d/mywindowogre.h"

#include "core/globaliunit.h"
#include "view3d/ogre3dwin.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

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
    return screen && qFuzzyCompare(screen->devicePixelRatio(), kRapportoRetina);
}

QScreen* myWindowOgre::schermoDelGenitore() const
{
    const QWindow* genitore = parent();
    const QWindow* riferimento = genitore ? genitore : this;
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
