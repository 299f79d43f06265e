// The camera man of the 3D view. In the orbit style it is the engine's own orbit about
// the point of view. In the manual style it drives "myCam" itself: while a mouse button
// is held the camera keeps moving (turning, with the right button) at a speed set by
// how far the cursor went from where the button went down, one step at most every
// 0.1 s; arrow keys and a few letters move and turn it in fixed steps; the wheel
// shifts it.
//
// Everything runs on the GUI thread: a step changes the camera node between frames,
// never while one is drawn. During a drag the view's stepper (MyCameraThread) asks
// for the steps after each frame.
#ifndef MYCAMERAMAN_H
#define MYCAMERAMAN_H

#include "core/globaliunit.h"

#include <OgreCameraMan.h>

#include <QPoint>

class MainWindow;

class myCameraMan : public OgreBites::CameraMan
{
public:
    explicit myCameraMan(Ogre::SceneNode* cameraNode);
    void setMainWindow(MainWindow* win) { m_mainWindow = win; }
    MainWindow* mainWindow() const { return m_mainWindow; }

    // Leaving the manual style ends a drag under way.
    void setStyle(OgreBites::CameraStyle style) override;

    bool keyPressed(const OgreBites::KeyboardEvent& evt) override;
    bool keyReleased(const OgreBites::KeyboardEvent& evt) override;
    bool mouseMoved(const OgreBites::MouseMotionEvent& evt) override;
    bool mousePressed(const OgreBites::MouseButtonEvent& evt) override;
    bool mouseReleased(const OgreBites::MouseButtonEvent& evt) override;
    bool mouseWheelRolled(const OgreBites::MouseWheelEvent& evt) override;

    // One step attempt of a manual drag: nothing unless a button is held in the manual
    // style and more than 0.1 s passed since the last step. True when the camera node
    // moved or turned.
    bool moveCamera();

    // A manual drag is under way (a button is held in the manual style).
    bool trascinamentoManuale() const;
    // Milliseconds until a step may come (0 when it may come now).
    qint64 attesaProssimoPasso() const;

    // The drag's state, as the handlers leave it.
    int held() const { return m_held; }
    bool rotateMode() const { return m_rotateMode; }
    void setRotateMode(bool rotate) { m_rotateMode = rotate; }
    bool dragging() const { return m_dragging; }
    bool shiftHeld() const { return m_shiftHeld; }
    qint64 lastStep() const { return m_lastStep; }
    qint64 lastPoll() const { return m_lastPoll; }

private:
    // Where the camera looks: the node's orientation applied to -Z, normalised.
    Ogre::Vector3 avanti() const;
    // The plan view's scale denominator (1 without a plan view).
    qreal scalaVideo() const;
    // The plan has a selection: keys belong to it.
    bool selezioneInPianta() const;
    // The camera moved under the user's hand: a frame shows it.
    void cameraSpostata() const;
    // A key or wheel step is complete: the plan's camera follows.
    void passoCompleto() const;
    // Back to no drag.
    void chiudiTrascinamento();

    // Milliseconds of the steady clock (injectable through orologio).
    qint64 m_lastStep = 0;
    qint64 m_lastPoll = 0;
    QPoint m_pressPos;
    QPoint m_currentPos;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    int m_held = 0;
    bool m_shiftHeld = false;
    MainWindow* m_mainWindow = nullptr;
    bool m_rotateMode = false;
    bool m_dragging = false;
};

#endif // MYCAMERAMAN_H
