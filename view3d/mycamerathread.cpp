#include "view3d/mycamerathread.h"

#include "view3d/mycameraman.h"
#include "view3d/ogre3dwin.h"

#include <OgreRenderWindow.h>

#include <QWindow>

namespace {

// While a step waits for its frame, the stepper looks again after this long, in case
// the frame never comes (the window was hidden meanwhile).
constexpr int kGuardiaFotogrammaMs = 500;

// The camera man that a drag steps: the view's current one, while its drag lasts.
myCameraMan* cameraInTrascinamento()
{
    myCameraMan* camera = m_ogreApp ? m_ogreApp->cameraMan() : nullptr;
    return camera && camera->trascinamentoManuale() ? camera : nullptr;
}

// Whether a frame can follow a step: without a drawn window none ever comes, and the
// drag goes on at the pace of the pause alone.
bool fotogrammiInArrivo()
{
    const QWindow* host = m_ogreApp ? m_ogreApp->getInjectedWindow() : nullptr;
    return m_ogreApp && m_ogreApp->getRenderWindow() && host && host->isExposed();
}

} // namespace

MyCameraThread::MyCameraThread(QObject* parent)
    : QObject(parent)
{
    m_attesa.setSingleShot(true);
    // A coarse timer may fire before the pause is over, and the step would wait again.
    m_attesa.setTimerType(Qt::PreciseTimer);
    connect(&m_attesa, &QTimer::timeout, this, &MyCameraThread::passo);
}

void MyCameraThread::start()
{
    m_running = true;
    // The picture on screen is the camera as it stands: the first step may come as
    // soon as the pause allows.
    m_frameRendered = true;
    pianificaPasso();
}

void MyCameraThread::requestInterruption()
{
    m_running = false;
    m_attesa.stop();
}

void MyCameraThread::segnalaFotogramma()
{
    m_frameRendered = true;
    if (m_running)
        pianificaPasso();
}

void MyCameraThread::pianificaPasso()
{
    const myCameraMan* camera = cameraInTrascinamento();
    if (!camera) {
        requestInterruption();
        return;
    }
    m_attesa.start(int(camera->attesaProssimoPasso()));
}

void MyCameraThread::passo()
{
    myCameraMan* camera = cameraInTrascinamento();
    if (!m_running || !camera) {
        requestInterruption();
        return;
    }
    // One step per frame drawn: the frame of the last step asks for the next one.
    if (!m_frameRendered && fotogrammiInArrivo()) {
        m_attesa.start(kGuardiaFotogrammaMs);
        return;
    }
    m_frameRendered = true;
    if (camera->moveCamera() && fotogrammiInArrivo()) {
        m_frameRendered = false;
        m_attesa.start(kGuardiaFotogrammaMs);
        return;
    }
    pianificaPasso();
}
