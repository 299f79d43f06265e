/*
 * Lets the Ogre engine render into a QWindow handed in from outside, and turns that window's Qt
 * events into engine input and redraws. createWindow throws unless a window has been injected,
 * createRoot has run and a render system is set, which oneTimeConfig can do. From then on
 * eventFilter is the way in: resizes reach the render window, exposes and update requests reach
 * redraw, and other events pass through convertInput to the listeners. requestFrame paces the
 * frames with a single-shot timer and the clock of the last frame, while m_drawing keeps one frame
 * from starting inside another.
 */
#include "platform/ogreqt/applicationcontextqt.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreStringConverter.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScopedValueRollback>
#include <QSurfaceFormat>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace OgreBites {

namespace {

// The plug-in list is looked for beside the executable unless another path is set; the
// configuration and the log go to the writable path of the file-system layer.
const char* const kPluginsFileName = "plugins.cfg";
const char* const kOgreConfigFileName = "ogre.cfg";
const char* const kOgreLogFileName = "ogre.log";
const char* const kShaderLibFolders[] = {"RTShaderLib/GLSL", "RTShaderLib/materials", "ShadowVolume"};

// Listeners of the one injected window share this identifier.
constexpr uint32_t kWindowId = 0;
constexpr unsigned char kSingleClick = 1;
constexpr unsigned char kDoubleClick = 2;
// The screen's refresh when it reports none (a virtual display may not).
constexpr qreal kDefaultRefreshHz = 60;
// Depth and stencil bits asked of the window's visual (stencil for the shadows).
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

// Render-system options that carry over to the render window's parameters.
const std::pair<const char*, const char*> kWindowOptions[] = {
    {"FSAA", "FSAA"}, {"VSync", "vsync"}, {"sRGB Gamma Conversion", "gamma"}};

// 0 means the engine has no counterpart for the button; convertInput then drops the event.
unsigned char convertButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return BUTTON_LEFT;
    case Qt::MiddleButton: return BUTTON_MIDDLE;
    case Qt::RightButton: return BUTTON_RIGHT;
    default: return 0;
    }
}

} // namespace

ApplicationContextQt::ApplicationContextQt(const Ogre::String& appName)
    : ApplicationContextBase(appName)
{
    m_nextFrame.setSingleShot(true);
    // The waits are a few milliseconds long, and a coarse timer's tolerance would make the frames
    // uneven.
    m_nextFrame.setTimerType(Qt::PreciseTimer);
    // The timer does not draw. It asks Qt for an update, which comes back through eventFilter as
    // an UpdateRequest and ends in redraw.
    connect(&m_nextFrame, &QTimer::timeout, this, [this] {
        if (m_window)
            m_window->requestUpdate();
    });
}

ApplicationContextQt::~ApplicationContextQt()
{
    // The base closes the shader generator before it deletes the root.
    if (mRoot)
        closeApp();
}

// Replaces the window watched so far; null only detaches it. Inject the window before its native
// window exists, or the depth and stencil request can no longer take effect.
void ApplicationContextQt::injectMainWindow(QWindow* window)
{
    // Without this the old window would go on sending its events through this object's filter.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    prepareSurface(window);
    window->installEventFilter(this);
}

void ApplicationContextQt::prepareSurface(QWindow* window)
{
    if (!window)
        return;
    // A handle means the native window exists already. Its surface type and format were settled at
    // creation, so all that is left is to warn about a missing depth buffer.
    if (window->handle()) {
        if (window->format().depthBufferSize() < kDepthBits)
            qCWarning(logPiattaforma,
                      "ApplicationContextQt: the window was made without a depth buffer; faces may be drawn over "
                      "nearer ones");
        return;
    }
    window->setSurfaceType(QSurface::OpenGLSurface);
    QSurfaceFormat format = window->requestedFormat();
    // Only ever raises the request: an unset size (-1) becomes 24, while 32 stays 32.
    format.setDepthBufferSize(std::max(format.depthBufferSize(), kDepthBits));
    format.setStencilBufferSize(std::max(format.stencilBufferSize(), kStencilBits));
    window->setFormat(format);
}

QWindow* ApplicationContextQt::getInjectedWindow() const
{
    return m_window.data();
}

QString ApplicationContextQt::pluginsFilePath() const
{
    if (!m_pluginsFile.isEmpty())
        return m_pluginsFile;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kPluginsFileName));
}

// Throws if a root exists or the plug-in list is missing. Both checks come before anything is
// created, so a failed check leaves no half-made engine behind.
void ApplicationContextQt::createRoot()
{
    if (mRoot)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "the engine root exists already",
                    "ApplicationContextQt::createRoot");
    const QString plugins = pluginsFilePath();
    if (!QFileInfo(plugins).isFile())
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND,
                    "missing engine plug-in list '" + plugins.toStdString() + "'",
                    "ApplicationContextQt::createRoot");
    const Ogre::String registro = mFSLayer->getWritablePath(kOgreLogFileName);
    // The engine's log goes to its file alone: a root that makes its own log also copies
    // every line (hundreds at start) to the terminal.
    if (!Ogre::LogManager::getSingletonPtr()) {
        // Has to exist before the root, which otherwise makes its own manager. One that is already
        // there is used as it is.
        m_registroMotore = std::make_unique<Ogre::LogManager>();
        // The two flags make this the default log and turn off its copy to the terminal.
        m_registroMotore->createLog(registro, true, false);
    }
    mRoot = OGRE_NEW Ogre::Root(plugins.toStdString(), mFSLayer->getWritablePath(kOgreConfigFileName), registro);
    mOverlaySystem = OGRE_NEW Ogre::OverlaySystem();
}

// Shows no dialog: a render system already set is kept, else the first available one is taken.
// False means there is no root or no plug-in supplied a renderer.
bool ApplicationContextQt::oneTimeConfig()
{
    if (!mRoot)
        return false;
    if (mRoot->getRenderSystem())
        return true;
    const Ogre::RenderSystemList& renderers = mRoot->getAvailableRenderers();
    if (renderers.empty())
        return false;
    mRoot->setRenderSystem(renderers.front());
    return true;
}

NativeWindowPair ApplicationContextQt::createWindow(const Ogre::String& name, uint32_t w, uint32_t h,
                                                   Ogre::NameValuePairList miscParams)
{
    if (!m_window)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "no window to render into: inject one first",
                    "ApplicationContextQt::createWindow");
    if (!mRoot || !mRoot->getRenderSystem())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "no render system chosen",
                    "ApplicationContextQt::createWindow");

    // Further windows share the first one's GL context.
    if (!mWindows.empty())
        miscParams["currentGLContext"] = "true";
    const Ogre::ConfigOptionMap& options = mRoot->getRenderSystem()->getConfigOptions();
    // Options the render system does not know are skipped. Those it has replace any value the
    // caller passed under the same parameter name.
    for (const auto& option : kWindowOptions) {
        auto found = options.find(option.first);
        if (found != options.end())
            miscParams[option.second] = found->second.currentValue;
    }
    // Makes the engine draw into the Qt window instead of opening its own. winId() creates the
    // native window if there is none yet, so the surface format must be set before this point.
    miscParams["externalWindowHandle"] = Ogre::StringConverter::toString(size_t(m_window->winId()));

    // One zero is enough for both sizes to come from the window. Qt gives device-independent units
    // and the engine wants pixels: a width of 800 at ratio 1.25 gives 1000. The floor of 1 keeps a
    // collapsed window from asking for an empty target.
    if (w == 0 || h == 0) {
        const qreal ratio = m_window->devicePixelRatio();
        w = uint32_t(std::max(1L, std::lround(m_window->width() * ratio)));
        h = uint32_t(std::max(1L, std::lround(m_window->height() * ratio)));
    }
    // The false asks for a windowed target. The native half of the pair stays null, as the window
    // is known through m_window.
    NativeWindowPair pair = {mRoot->createRenderWindow(name, w, h, false, &miscParams), nullptr};
    mWindows.push_back(pair);
    return pair;
}

void ApplicationContextQt::locateResources()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    const Ogre::String media = TAVEM_OGRE_MEDIA_DIR;
    for (const char* folder : kShaderLibFolders)
        groups.addResourceLocation(media + "/" + folder, "FileSystem", Ogre::RGN_INTERNAL);
}

// Qt delivers the window's input through eventFilter; what is pending is delivered here.
// The frame that polls draws the window anyway, so an expose met meanwhile redraws nothing.
void ApplicationContextQt::pollEvents()
{
    // The rollback puts back the previous value rather than false, so polling from inside a frame
    // leaves the flag set for the rest of that frame.
    const QScopedValueRollback<bool> inFrame(m_drawing, true);
    QCoreApplication::processEvents();
}

void ApplicationContextQt::addInputListener(NativeWindowType* win, InputListener* lis)
{
    // The window argument plays no part: listeners are all filed under kWindowId, the identifier
    // eventFilter fires with. Removal must use the same pair.
    Q_UNUSED(win)
    mInputListeners.insert(std::make_pair(kWindowId, lis));
}

void ApplicationContextQt::removeInputListener(NativeWindowType* win, InputListener* lis)
{
    Q_UNUSED(win)
    mInputListeners.erase(std::make_pair(kWindowId, lis));
}

// Only the engine's render target is destroyed; the QWindow was handed in and is left alone.
void ApplicationContextQt::_destroyWindow(const NativeWindowPair& win)
{
    if (mRoot && win.render)
        mRoot->destroyRenderTarget(win.render);
}

Keycode ApplicationContextQt::convertKey(int qtKey)
{
    // Qt reports letters by their upper-case code whether or not Shift is down, and the engine
    // expects lower case: Key_C (67) becomes 'c' (99). Other codes keep Qt's number.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return Keycode('a' + (qtKey - Qt::Key_A));
    return Keycode(qtKey);
}

unsigned short ApplicationContextQt::convertModifiers(Qt::KeyboardModifiers modifiers)
{
    unsigned short mod = 0;
    if (modifiers & Qt::ShiftModifier)
        mod |= KMOD_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mod |= KMOD_CTRL;
    // These tests are independent, so combined modifiers add up: Shift with Alt gives KMOD_SHIFT |
    // KMOD_ALT.
    if (modifiers & Qt::AltModifier)
        mod |= KMOD_ALT;
    if (modifiers & Qt::MetaModifier)
        mod |= KMOD_GUI;
    if (modifiers & Qt::KeypadModifier)
        mod |= KMOD_NUM;
    return mod;
}

// Returns true only when `out` holds an event to send. It also updates the last mouse position and
// the wheel remainder, so each Qt event must pass through here just once.
bool ApplicationContextQt::convertInput(QEvent* event, Event& out)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        out.key.type = event->type() == QEvent::KeyPress ? KEYDOWN : KEYUP;
        out.key.keysym.sym = convertKey(key->key());
        out.key.keysym.mod = convertModifiers(key->modifiers());
        out.key.repeat = key->isAutoRepeat() ? 1 : 0;
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF pos = mouse->position();
        out.motion.type = MOUSEMOTION;
        out.motion.x = int(pos.x());
        out.motion.y = int(pos.y());
        // Measured from the last move or accepted button event, whichever came later.
        out.motion.xrel = int(pos.x() - m_lastMousePos.x());
        out.motion.yrel = int(pos.y() - m_lastMousePos.y());
        out.motion.windowID = int(kWindowId);
        m_lastMousePos = pos;
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const unsigned char button = convertButton(mouse->button());
        // Leaves before the last position is stored, so an unsupported button does not disturb the
        // relative motion.
        if (!button)
            return false;
        out.button.type = event->type() == QEvent::MouseButtonRelease ? MOUSEBUTTONUP : MOUSEBUTTONDOWN;
        out.button.x = int(mouse->position().x());
        out.button.y = int(mouse->position().y());
        out.button.button = button;
        // A double click has no event type of its own here: it goes out as a button-down whose
        // click count is 2.
        out.button.clicks = event->type() == QEvent::MouseButtonDblClick ? kDoubleClick : kSingleClick;
        m_lastMousePos = mouse->position();
        return true;
    }
    case QEvent::Wheel: {
        // Whole notches, as the engine counts them; a fine-grained device's partial
        // deltas add up until they make one.
        m_wheelRemainder += static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A notch is 120 units. Division truncates towards zero, so both directions work alike:
        // two deltas of 80 make 160, giving one notch with 40 kept, and -160 gives -1 with -40
        // kept.
        const int notches = m_wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
        // Nothing is sent, but the delta stays in the remainder and counts towards a later notch.
        if (notches == 0)
            return false;
        m_wheelRemainder -= notches * QWheelEvent::DefaultDeltasPerStep;
        out.wheel.type = MOUSEWHEEL;
        out.wheel.y = notches;
        return true;
    }
    default:
        return false;
    }
}

// Observes without consuming: the base's filter returns false, so the window still handles its
// events itself.
bool ApplicationContextQt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        resizeRenderWindow();
        break;
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        redraw();
        break;
    default: {
        // Zeroed first, because convertInput fills only the fields that belong to the event's
        // type.
        Event converted = {};
        if (convertInput(event, converted))
            _fireInputEvent(converted, kWindowId);
        break;
    }
    }
    return QObject::eventFilter(watched, event);
}

void ApplicationContextQt::resizeRenderWindow()
{
    Ogre::RenderWindow* renderWindow = getRenderWindow();
    if (!renderWindow || !m_window)
        return;
    // The same rounding and floor as in createWindow. If the two differed, the comparison below
    // could see a change where the window kept its size.
    const qreal ratio = m_window->devicePixelRatio();
    const auto width = unsigned(std::max(1L, std::lround(m_window->width() * ratio)));
    const auto height = unsigned(std::max(1L, std::lround(m_window->height() * ratio)));
    // Qt may report a resize that leaves the pixel size as it was; nothing is resized or announced
    // then.
    if (width == renderWindow->getWidth() && height == renderWindow->getHeight())
        return;
    renderWindow->resize(width, height);
    renderWindow->windowMovedOrResized();
    // Comes last, so whoever is told finds the render window already at its new size.
    windowResized(renderWindow);
}

// A change drawn at once when the last frame is a refresh old; else the frame waits for
// the refresh, and every change until then is drawn by it. A drag or a run of edits would
// otherwise draw a frame each, more than the screen shows, each taking its time from the
// edits.
void ApplicationContextQt::requestFrame()
{
    // A running timer means a frame is already due, and it will show this change too.
    if (!m_window || m_nextFrame.isActive())
        return;
    const QScreen* screen = m_window->screen();
    // The lower bound of 1 rules out a division by zero and keeps the period within 1000 ms, which
    // the next line relies on.
    const qreal hz = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : kDefaultRefreshHz;
    // At 60 Hz the period rounds to 17 ms: a last frame 5 ms old leaves 12 to wait, one 30 ms old
    // gives -13 and is drawn at once. Before the first frame 1000 ms count as elapsed, so the
    // result is never above zero.
    const qint64 wait = std::llround(1000 / hz) - (m_lastFrame.isValid() ? m_lastFrame.elapsed() : 1000);
    // Qt merges repeated update requests into one event, so asking several times before it arrives
    // still gives one frame.
    if (wait <= 0)
        m_window->requestUpdate();
    else
        m_nextFrame.start(int(wait));
}

// An exposed window is drawn again; a redraw asked for while a frame is under way is
// dropped.
void ApplicationContextQt::redraw()
{
    Ogre::RenderWindow* renderWindow = getRenderWindow();
    // A hidden window is skipped without rescheduling; the expose that comes when it is shown
    // again draws it.
    if (!renderWindow || !m_window || !m_window->isExposed() || m_drawing)
        return;
    const QScopedValueRollback<bool> drawing(m_drawing, true);
    // This frame draws whatever a waiting request asked for (an expose may come first).
    m_nextFrame.stop();
    // Started before the drawing, so the pace runs from one frame's start to the next and the
    // drawing time is part of the period.
    m_lastFrame.start();
    // An engine exception must not escape into Qt's event delivery. It is logged, the guard clears
    // m_drawing, and the next request tries again.
    try {
        prepareFrame();
        // True also swaps the buffers, which puts the finished frame on screen.
        renderWindow->update(true);
    } catch (const Ogre::Exception& error) {
        qCWarning(logPiattaforma, "ApplicationContextQt: redraw failed: %s", error.getFullDescription().c_str());
    }
}

} // namespace OgreBites
