// The stepper of a manual camera drag. While a button is held in the manual style the
// camera must keep moving even when the mouse stands still: after each frame of
// "myCam" the stepper asks the camera man for one step, as soon as 0.1 s has passed
// since the last; a step that moved the camera asks for the next frame, and so on
// until the release.
//
// It owns no thread, whatever its name says: the camera node may only change on the
// GUI thread and between frames, so steps and frames alternate through the event loop
// and no lock is needed. The 3D view owns one for its whole life.
#ifndef MYCAMERATHREAD_H
#define MYCAMERATHREAD_H

#include "core/globaliunit.h"

#include <QObject>
#include <QTimer>

class MyCameraThread : public QObject
{
    Q_OBJECT

public:
    explicit MyCameraThread(QObject* parent = nullptr);

    // A drag began: steps follow frames until requestInterruption(). A drag that
    // starts while the previous one is ending takes over.
    void start();
    // The drag ended: no step follows.
    void requestInterruption();
    bool isRunning() const { return m_running; }

    // A frame of "myCam" has been drawn (the camera's listener calls it).
    void segnalaFotogramma();
    // Whether a frame has been drawn since the last step.
    bool frameRendered() const { return m_frameRendered; }

private:
    // The next step, when the pause since the last one is over.
    void pianificaPasso();
    void passo();

    QTimer m_attesa;
    bool m_running = false;
    bool m_frameRendered = false;
};

#endif // MYCAMERATHREAD_H
