// The 3D view of a test's window on a small host window of its own, as the GL tests that
// look at a few elements start and stop it.
#ifndef VISTASUOSPITE_H
#define VISTASUOSPITE_H

#include "app/mainwindow.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <QSize>
#include <QTest>

#include <memory>

namespace tavemtest {

// Shows a host of `dimensione`, makes it the window's 3D host and starts the view; false
// when the host never showed or the view did not start.
inline bool avviaVistaSuOspite(MainWindow& finestra, std::unique_ptr<myWindowOgre>& ospite, QSize dimensione)
{
    ospite = std::make_unique<myWindowOgre>();
    ospite->resize(dimensione);
    ospite->show();
    if (!QTest::qWaitForWindowExposed(ospite.get()))
        return false;
    finestra.setMainOgre3D(ospite.get());
    finestra.startOgre3D();
    return m_ogreApp && m_ogreApp->inizializzato();
}

// Stops the view and frees the window, without asking to save, before its host.
template <class Finestra>
void chiudiVistaSuOspite(std::unique_ptr<Finestra>& finestra, std::unique_ptr<myWindowOgre>& ospite)
{
    if (finestra) {
        finestra->chiudiVista3D();
        finestra->setMainOgre3D(nullptr);
        finestra->setWindowModified(false);
        finestra.reset();
    }
    ospite.reset();
}

} // namespace tavemtest

#endif // VISTASUOSPITE_H
