#include "view3d/mycameraman.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/orologio.h"
#include "scene/graphicsview.h"
#include "view3d/mycamerathread.h"
#include "view3d/ogre3dwin.h"

#include <OgreSceneNode.h>

#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

// A drag step waits this long after the previous one.
constexpr qint64 kIntervalloPassoMs = 100;
// A drag turns 0.05 degree per pixel of offset, against the cursor's direction.
constexpr Ogre::Real kRadiantiPerPixel = -0.0008726646f;
// A drag moves the plan view's scale denominator over this per pixel of offset.
constexpr qreal kDivisoreVelocita = 100;
// A key moves half the plan view's scale denominator; turns are of 10 degrees.
constexpr qreal kFattorePassoTasto = 0.5;
const Ogre::Radian kGiroTasto(0.17453292f);
// A wheel notch shifts a fifth of the plan view's scale denominator.
constexpr qreal kDivisoreRotella = 5;

// Key codes as the view's input layer delivers them.
constexpr int kTastoShiftNavigazione = Qt::Key_Shift;
constexpr int kTastoSinistra = Qt::Key_Left;
constexpr int kTastoSu = Qt::Key_Up;
constexpr int kTastoDestra = Qt::Key_Right;
constexpr int kTastoGiu = Qt::Key_Down;
constexpr int kTastoA = 'a';
constexpr int kTastoS = 's';
constexpr int kTastoW = 'w';
constexpr int kTastoZ = 'z';

// Sideways in the horizontal plane, to the right of where `avanti` looks.
Ogre::Vector3 lateraleDestro(const Ogre::Vector3& avanti)
{
    return Ogre::Vector3(-avanti.z, 0, avanti.x);
}

} // namespace

myCameraMan::myCameraMan(Ogre::SceneNode* cameraNode)
    : OgreBites::CameraMan(cameraNode)
    , m_lastStep(orologio::millisecondiMonotoni())
{
}

void myCameraMan::setStyle(OgreBites::CameraStyle style)
{
    // A drag left behind would keep stepping with stale offsets once the style came back.
    if (style != OgreBites::CS_MANUAL)
        chiudiTrascinamento();
    OgreBites::CameraMan::setStyle(style);
}

bool myCameraMan::trascinamentoManuale() const
{
    return mStyle == OgreBites::CS_MANUAL && m_held == 1;
}

qint64 myCameraMan::attesaProssimoPasso() const
{
    return std::max<qint64>(0, m_lastStep + kIntervalloPassoMs + 1 - orologio::millisecondiMonotoni());
}

Ogre::Vector3 myCameraMan::avanti() const
{
    return (mCamera->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z).normalisedCopy();
}

qreal myCameraMan::scalaVideo() const
{
    if (!m_mainWindow || !m_mainWindow->m_view)
        return 1;
    return m_mainWindow->m_view->scalaVideo();
}

bool myCameraMan::selezioneInPianta() const
{
    return m_mainWindow && m_mainWindow->m_statoSelezione != kNessuna;
}

void myCameraMan::cameraSpostata() const
{
    if (m_ogreApp)
        m_ogreApp->requestFrame();
}

void myCameraMan::passoCompleto() const
{
    if (m_ogreApp)
        emit m_ogreApp->passoManualeEseguito();
}

void myCameraMan::chiudiTrascinamento()
{
    m_held = 0;
    m_rotateMode = false;
    m_dragging = false;
    if (m_ogreApp && m_ogreApp->cameraMan() == this)
        m_ogreApp->cameraThread()->requestInterruption();
}

bool myCameraMan::moveCamera()
{
    if (!trascinamentoManuale())
        return false;
    const qint64 adesso = orologio::millisecondiMonotoni();
    m_lastPoll = adesso;
    if (adesso - m_lastStep <= kIntervalloPassoMs)
        return false;
    m_lastStep = adesso;
    // With the cursor back where it went down nothing moves.
    if (m_offsetX == 0 && m_offsetY == 0)
        return false;

    const bool orizzontale = std::abs(m_offsetX) > std::abs(m_offsetY);
    if (m_rotateMode) {
        if (orizzontale)
            mCamera->yaw(Ogre::Radian(Ogre::Real(m_offsetX) * kRadiantiPerPixel), Ogre::Node::TS_LOCAL);
        else
            mCamera->pitch(Ogre::Radian(Ogre::Real(m_offsetY) * kRadiantiPerPixel), Ogre::Node::TS_LOCAL);
    } else {
        const Ogre::Real velocita = Ogre::Real(scalaVideo() / kDivisoreVelocita);
        const Ogre::Vector3 direzione = avanti();
        if (orizzontale)
            mCamera->translate(lateraleDestro(direzione).normalisedCopy() * velocita * Ogre::Real(m_offsetX),
                               Ogre::Node::TS_PARENT);
        else
            mCamera->translate(-direzione * velocita * Ogre::Real(m_offsetY), Ogre::Node::TS_PARENT);
    }
    cameraSpostata();
    return true;
}

bool myCameraMan::keyPressed(const OgreBites::KeyboardEvent& evt)
{
    if (!m_ogreApp)
        return false;
    const int tasto = int(evt.keysym.sym);
    qCDebug(logVista3d) << "Tasto camera:" << tasto;
    if (mStyle != OgreBites::CS_MANUAL || selezioneInPianta())
        return OgreBites::CameraMan::keyPressed(evt);

    // Shift as the window system reports it with this very key: a Shift released while
    // another window had the focus must not keep turning the arrows into turns.
    m_shiftHeld = tasto == kTastoShiftNavigazione || (evt.keysym.mod & OgreBites::KMOD_SHIFT);
    if (tasto == kTastoShiftNavigazione)
        return true;

    const Ogre::Vector3 direzione = avanti();
    Ogre::Vector3 spostamento = Ogre::Vector3::ZERO;
    switch (tasto) {
    case kTastoSu:
        if (m_shiftHeld)
            mCamera->pitch(kGiroTasto, Ogre::Node::TS_LOCAL);
        else
            spostamento = direzione;
        break;
    case kTastoGiu:
        if (m_shiftHeld)
            mCamera->pitch(-kGiroTasto, Ogre::Node::TS_LOCAL);
        else
            spostamento = -direzione;
        break;
    case kTastoSinistra:
        if (m_shiftHeld)
            mCamera->yaw(kGiroTasto, Ogre::Node::TS_LOCAL);
        else
            spostamento = -lateraleDestro(direzione);
        break;
    case kTastoDestra:
        if (m_shiftHeld)
            mCamera->yaw(-kGiroTasto, Ogre::Node::TS_LOCAL);
        else
            spostamento = lateraleDestro(direzione);
        break;
    case kTastoA:
        mCamera->yaw(kGiroTasto, Ogre::Node::TS_LOCAL);
        break;
    case kTastoS:
        mCamera->yaw(-kGiroTasto, Ogre::Node::TS_LOCAL);
        break;
    case kTastoW:
        mCamera->pitch(kGiroTasto, Ogre::Node::TS_LOCAL);
        break;
    case kTastoZ:
        mCamera->pitch(-kGiroTasto, Ogre::Node::TS_LOCAL);
        break;
    default:
        // Any other key leaves the camera, and so the plan's camera, as they are.
        return true;
    }
    spostamento.normalise();
    mCamera->translate(spostamento * Ogre::Real(scalaVideo() * kFattorePassoTasto), Ogre::Node::TS_PARENT);
    cameraSpostata();
    passoCompleto();
    return true;
}

bool myCameraMan::keyReleased(const OgreBites::KeyboardEvent& evt)
{
    if (int(evt.keysym.sym) == kTastoShiftNavigazione)
        m_shiftHeld = false;
    return OgreBites::CameraMan::keyReleased(evt);
}

bool myCameraMan::mouseMoved(const OgreBites::MouseMotionEvent& evt)
{
    if (trascinamentoManuale()) {
        m_currentPos = QPoint(evt.x, evt.y);
        m_offsetX = m_currentPos.x() - m_pressPos.x();
        m_offsetY = m_currentPos.y() - m_pressPos.y();
        moveCamera();
    }
    return OgreBites::CameraMan::mouseMoved(evt);
}

bool myCameraMan::mousePressed(const OgreBites::MouseButtonEvent& evt)
{
    if (!m_ogreApp)
        return false;
    if (mStyle == OgreBites::CS_MANUAL) {
        m_held = 1;
        m_rotateMode = evt.button == OgreBites::BUTTON_RIGHT;
        m_pressPos = QPoint(evt.x, evt.y);
        m_currentPos = m_pressPos;
        m_offsetX = 0;
        m_offsetY = 0;
        m_lastStep = orologio::millisecondiMonotoni();
        m_dragging = true;
        // Frames and steps follow each other from the event loop until the release.
        if (m_ogreApp->cameraMan() == this)
            m_ogreApp->cameraThread()->start();
    }
    return OgreBites::CameraMan::mousePressed(evt);
}

bool myCameraMan::mouseReleased(const OgreBites::MouseButtonEvent& evt)
{
    // Whatever the style now, no drag outlives its button.
    chiudiTrascinamento();
    return OgreBites::CameraMan::mouseReleased(evt);
}

bool myCameraMan::mouseWheelRolled(const OgreBites::MouseWheelEvent& evt)
{
    if (mStyle == OgreBites::CS_MANUAL && evt.y != 0) {
        const Ogre::Real passo = Ogre::Real(evt.y * scalaVideo() / kDivisoreRotella);
        const Ogre::Vector3 direzione = avanti();
        mCamera->translate(Ogre::Vector3(0, direzione.z, -direzione.y) * passo, Ogre::Node::TS_PARENT);
        cameraSpostata();
        passoCompleto();
    }
    return OgreBites::CameraMan::mouseWheelRolled(evt);
}
