// A plan view in selection mode with the overlay floor and the program's camera on it,
// the 3D view on the engine without a window, and the clock under the test's hand: the
// camera's grips and lines are dragged with the mouse on the plan's viewport.
#ifndef FINESTRACAMERA_H
#define FINESTRACAMERA_H

#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "tests/scene/disegnoprova.h"
#include "tests/view3d/vista3dprova.h"
#include "view3d/cameraitem.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <QDateTime>
#include <QTest>

class FinestraCamera : public FinestraDisegno
{
public:
    // Half the natural size, centred between the camera's ends: both show.
    static constexpr qreal kZoom = 0.5;

    FinestraCamera()
    {
        orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); });
        gPOX.SFancheSol = true;
        // Stencil shadows need a render system, which the engine in memory lacks.
        gPOG.proiettaOmbre3D = false;
        pnAtt = int(mainHdl.indexOf(piano));
        // The window's own start makes them, unless it was a bare one.
        if (!overlayLayer) {
            overlayLayer = new CTipoLucRec;
            overlayLayer->setMyDocument(this);
            scena()->addItem(overlayLayer);
        }
        if (!camera())
            createCamera();
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kSelectObject);
        vista->scale(kZoom, kZoom);
        vista->centerOn(-300, 300);
    }
    ~FinestraCamera() override { orologio::ripristina(); }

    QWidget* viewport() const { return vista->viewport(); }
    QPoint schermo(QPointF p) const { return vista->mapFromScene(p); }
    Ogre::Camera* myCam() const { return vista3d->sceneManager()->getCamera("myCam"); }

    // Press, wait past the selection's guard, move in steps, release: one user drag.
    void trascinaMouse(QPointF da, QPointF a, int passi = 5)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, schermo(da));
        ms += kPassoMs;
        for (int i = 1; i <= passi; ++i)
            QTest::mouseMove(viewport(), schermo(da + (a - da) * i / passi));
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, schermo(a));
        ms += kPassoMs;
    }
    void clic(QPointF p)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, Qt::NoModifier, schermo(p));
        ms += kPassoMs;
    }

    static constexpr qint64 kPassoMs = 1000;
    qint64 ms = 1'000'000'000;

private:
    Vista3DInMemoria m_vista3D{this};

public:
    Ogre3DWin* const vista3d = m_vista3D.vista;
};

#endif // FINESTRACAMERA_H
