// A document with one floor and the 3D view without a window: the engine keeps its
// meshes in memory, so entities, bounds, materials and lights can be checked where no
// display exists. The host window is shown (offscreen), since refreshes are skipped
// while it is hidden.
#ifndef VISTA3DPROVA_H
#define VISTA3DPROVA_H

#include "tests/mesh/finestramesh.h"
#include "view3d/ogre3dwin.h"

#include <OgreMeshManager.h>
#include <QWindow>

#include <memory>
#include <string>

// An empty mesh for a builder to fill, marked loaded at once: only a loaded mesh frees
// its submeshes when it goes, as the program's meshes are once an entity shows them.
inline Ogre::MeshPtr meshManualeCaricata(const std::string& nome)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(nome, Ogre::RGN_DEFAULT);
    mesh->load();
    return mesh;
}

// The 3D view of a main window on the engine without a window, set as the program's
// one view while it lives. Declare it as a member of the test window: it goes before
// the window does, and the elements then forget their entities without the engine.
class Vista3DInMemoria
{
public:
    explicit Vista3DInMemoria(MainWindow* win)
        : m_win(win)
    {
        win->gPOG.elaborazioneInterattiva3D = true;
        host = std::make_unique<QWindow>();
        host->resize(320, 240);
        host->show();
        win->setMainOgre3D(host.get());
        vista = new Ogre3DWin(win);
        vista->initSenzaFinestra();
        m_ogreApp = vista;
    }

    ~Vista3DInMemoria()
    {
        m_win->setMainOgre3D(nullptr);
        delete vista;
    }

    Vista3DInMemoria(const Vista3DInMemoria&) = delete;
    Vista3DInMemoria& operator=(const Vista3DInMemoria&) = delete;

    MainWindow* m_win;
    std::unique_ptr<QWindow> host;
    Ogre3DWin* vista = nullptr;
};

class FinestraVista3D : public FinestraMesh
{
public:
    explicit FinestraVista3D(bool ombre = false)
    {
        gPOG.proiettaOmbre3D = ombre;
    }

private:
    Vista3DInMemoria m_vista3D{this};

public:
    Ogre3DWin* const vista = m_vista3D.vista;
    QWindow* const host = m_vista3D.host.get();
};

#endif // VISTA3DPROVA_H
