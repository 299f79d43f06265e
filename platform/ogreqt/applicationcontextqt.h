// The 3D engine's application context on a Qt window: the engine renders into the
// injected QWindow, and the window's key, mouse and wheel events reach the
// context's input listeners as the engine's own input events. Resizing the window
// resizes the render window; exposing it redraws it.
//
// Key codes are the window system's (Qt) key codes, except that letters arrive as
// their lower-case characters ('a' is 97): Shift is 0x01000020, Left 0x01000012.
#ifndef APPLICATIONCONTEXTQT_H
#define APPLICATIONCONTEXTQT_H

#include "core/globaliunit.h"

#include <OgreApplicationContextBase.h>
#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QWindow;

namespace OgreBites {

class ApplicationContextQt : public QObject, public ApplicationContextBase
{
    Q_OBJECT

public:
    explicit ApplicationContextQt(const Ogre::String& appName = "Ogre3D");
    ~ApplicationContextQt() override;

    // Makes `window` the surface of the render window createWindow makes, and the
    // source of the context's input events. Not owned; call before setup.
    void injectMainWindow(QWindow* window);
    // Makes a window not yet shown an OpenGL surface whose visual has depth and stencil
    // buffers: the engine's context takes the buffers of the window's visual, and
    // without depth every face is drawn over the ones before it, near or far. A window
    // that exists already keeps its visual (a warning says so when it lacks depth).
    static void prepareSurface(QWindow* window);
    QWindow* getInjectedWindow() const;

    // The engine's plug-in list: "plugins.cfg" in the executable's folder unless set.
    QString pluginsFilePath() const;
    void setPluginsFilePath(const QString& path) { m_pluginsFile = path; }

    // Creates the engine root from the plug-in list. Throws Ogre::FileNotFoundException
    // when the list is missing: no engine exists then.
    void createRoot() override;
    // Takes the first available render system unless one was chosen; false when none
    // is available. No configuration dialog.
    bool oneTimeConfig() override;
    // The render window on the injected window, sized in device pixels unless w and h
    // are given. Throws Ogre::InvalidStateException without an injected window.
    NativeWindowPair createWindow(const Ogre::String& name, uint32_t w = 0, uint32_t h = 0,
                                  Ogre::NameValuePairList miscParams = Ogre::NameValuePairList()) override;
    // The shader generator's library and the shadow-volume programs.
    void locateResources() override;
    // Delivers pending window-system events, so a render loop stays responsive.
    void pollEvents() override;

    using ApplicationContextBase::addInputListener;
    using ApplicationContextBase::removeInputListener;
    void addInputListener(NativeWindowType* win, InputListener* lis) override;
    void removeInputListener(NativeWindowType* win, InputListener* lis) override;

    static Keycode convertKey(int qtKey);
    static unsigned short convertModifiers(Qt::KeyboardModifiers modifiers);

    // Asks the window system for a redraw of the injected window: requests made before
    // it comes are served by one frame, and frames come no faster than the window's
    // screen shows them.
    void requestFrame();

protected:
    // Runs before each frame the window system asks for, while nothing else draws:
    // the place to bring the scene up to date for that frame.
    virtual void prepareFrame() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void _destroyWindow(const NativeWindowPair& win) override;

private:
    // The engine's event for a Qt input event; false for any other event.
    bool convertInput(QEvent* event, Event& out);
    void resizeRenderWindow();
    void redraw();

    // The engine's log, when the context made it: it outlives the root, whose last
    // lines go to it.
    std::unique_ptr<Ogre::LogManager> m_registroMotore;
    QPointer<QWindow> m_window;
    QString m_pluginsFile;
    QPointF m_lastMousePos;
    int m_wheelRemainder = 0;
    bool m_drawing = false;  // a frame is being drawn
    QElapsedTimer m_lastFrame;  // since the last frame drawn
    QTimer m_nextFrame;         // a frame asked for sooner than a refresh after the last
};

} // namespace OgreBites

#endif // APPLICATIONCONTEXTQT_H
