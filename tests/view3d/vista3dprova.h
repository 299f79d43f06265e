// A document with one floor and the 3D view without a window: the engine keeps its
// meshes in memory, so entities, bounds, materials and lights can be checked where no
// display exists. The host window is shown (offscreen), since refreshes are skipped
// while it is hidden.
#ifndef VISTA3DPROVA_H
#define VISTA3DPROVA_H

#include "tests/mesh/finestramesh.h"
#include "view3d/ogre3dwin.h"

#include <QWindow>

#include <memory>

class FinestraVista3D : public FinestraMesh
{
public:
    explicit FinestraVista3D(bool ombre = false)
    {
        gPOG.elaborazioneInterattiva3D = true;
        gPOG.proiettaOmbre3D = ombre;
        host = std::make_unique<QWindow>();
        host->resize(320, 240);
        host->show();
        setMainOgre3D(host.get());
        vista = new Ogre3DWin(this);
        vista->initSenzaFinestra();
        m_ogreApp = vista;
    }

    ~FinestraVista3D() override
    {
        // The elements forget their entities without touching the engine once the
        // host is gone; then the engine goes.
        setMainOgre3D(nullptr);
        delete vista;
        vista = nullptr;
    }

    Ogre3DWin* vista = nullptr;
    std::unique_ptr<QWindow> host;
};

#endif // VISTA3DPROVA_H
