// The 3D dock as the user sees it: its picture read back from the display, where a plan
// point at a height falls in it by the camera of the last frame, and colours compared
// with the tolerance a display's read-back needs.
#ifndef DOCK3D_H
#define DOCK3D_H

#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QScreen>
#include <QWindow>

#include <cstdlib>

namespace tavemtest {

// Two colours of the screen that differ by at most `tolleranza` in each channel.
inline bool coloriVicini(QRgb a, QRgb b, int tolleranza)
{
    return std::abs(qRed(a) - qRed(b)) <= tolleranza && std::abs(qGreen(a) - qGreen(b)) <= tolleranza
           && std::abs(qBlue(a) - qBlue(b)) <= tolleranza;
}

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
