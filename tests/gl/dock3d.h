// The 3D dock as the user sees it: its picture read back from the display, and where a
// plan point at a height falls in it by the camera of the last frame.
#ifndef DOCK3D_H
#define DOCK3D_H

#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QScreen>
#include <QWindow>

namespace tavemtest {

inline QImage immagineDock(const QWindow* host)
{
    const QPoint origine = host->mapToGlobal(QPoint(0, 0));
    return host->screen()->grabWindow(0, origine.x(), origine.y(), host->width(), host->height()).toImage();
}

inline QPoint proiettaNelDock(const QWindow* host, QPointF pianta, double quota)
{
    Ogre::Camera* cam = m_ogreApp->sceneManager()->getCamera("myCam");
    const Ogre::Vector3 p = cam->getProjectionMatrix()
                            * (cam->getViewMatrix()
                               * Ogre::Vector3(Ogre::Real(pianta.x()), Ogre::Real(quota), Ogre::Real(pianta.y())));
    return QPoint(int((p.x + 1) / 2 * host->width()), int((1 - p.y) / 2 * host->height()));
}

}

#endif // DOCK3D_H
