/*
 * Shows the scene and turns wheel, mouse and keys into zoom, panning, selection and grip moves.
 * The zoom is held twice, in m_scale and in the view's transform: impostaScala warns the scene and
 * stores the factor, setupMatrix puts it into the transform, and updateScala reads it back and
 * refreshes the label, the axes and the scene's measure scale. A zoom change calls them in that
 * order. Painting goes through a cache when the scene covers its own background, and through the
 * base class otherwise.
 */
#include "scene/graphicsview.h"

#include "app/mainwindow.h"
#include "app/etichettastato.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "scene/azionifinestra.h"
#include "scene/bandaselezione.h"
#include "scene/cachevistapianta.h"
#include "scene/passaggiopiani.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    // Qt no longer erases the viewport before a paint, so the painting code must cover each
    // exposed pixel. Set here for the viewport the base constructor made, because a virtual call
    // during that construction cannot reach this class; setupViewport does it for a viewport put
    // in later.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

GraphicsView::~GraphicsView()
{
    delete m_pressEvent;
}

// Null without a scene and also when the scene is of another class, so callers test the result.
Scene* GraphicsView::scena() const
{
    return dynamic_cast<Scene*>(scene());
}

// The zoom of the scene's first view. The answer is above zero, with 1 as the fallback, so a
// caller may divide by it.
qreal GraphicsView::zoomPrimaVista(const QGraphicsScene* scena)
{
    if (!scena || scena->views().isEmpty())
        return 1;
    const QGraphicsView* vista = scena->views().constFirst();
    qreal zoom = 0;
    if (auto* pianta = qobject_cast<const GraphicsView*>(vista)) {
        zoom = pianta->scala();
    } else {
        // The length of the transformed x unit gives the zoom under a rotation too: for a quarter
        // turn at zoom 2, m11 is 0 and m12 is 2, and hypot gives 2.
        const QTransform t = vista->transform();
        zoom = std::hypot(t.m11(), t.m12());
    }
    return zoom > 0 ? zoom : 1;
}

// ---- background -----------------------------------------------------------------------

bool GraphicsView::sfondoCopertoDallaScena() const
{
    // The plan's scene paints its work area and surround opaque (Scene::drawBackground);
    // a scene that makes an image shows its own brush, which may leave pixels uncovered.
    const Scene* s = scena();
    return s && s->mainWin() && s->type() != kImage;
}

void GraphicsView::setupViewport(QWidget* viewport)
{
    QGraphicsView::setupViewport(viewport);
    viewport->setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphicsView::paintEvent(QPaintEvent* event)
{
    // Without a scene the base class paints nothing.
    if (!scene()) {
        QPainter painter(viewport());
        painter.fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
        return;
    }
    if (m_win && sfondoCopertoDallaScena()) {
        // The cache is made at the first paint that needs it. It gets the base class's painting as
        // a callback, and that painting comes back to drawBackground below.
        if (!m_cachePianta)
            m_cachePianta = new CacheVistaPianta(this);
        m_cachePianta->dipingi(event, [this, event] { QGraphicsView::paintEvent(event); });
        return;
    }
    QGraphicsView::paintEvent(event);
}

bool GraphicsView::fotogrammaCompleto() const
{
    // Without a cache no tile can be outstanding, so the frame counts as complete.
    return !m_cachePianta || m_cachePianta->completa();
}

// Where the scene may leave pixels uncovered, the palette's brush goes down first, since Qt does
// not erase them. The scene's background follows, and the cache's part lies over both.
void GraphicsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (!sfondoCopertoDallaScena())
        painter->fillRect(rect, viewport()->palette().brush(viewport()->backgroundRole()));
    QGraphicsView::drawBackground(painter, rect);
    if (m_cachePianta)
        m_cachePianta->disegnaSfondo(painter, rect);
}

// ---- zoom ---------------------------------------------------------------------------

void GraphicsView::impostaScala(qreal scala)
{
    // An exact comparison: the same factor again must not make the scene prepare for a change. The
    // scene is told before m_scale is assigned, so while it prepares, the view still reports the
    // old zoom. The transform is not touched here.
    if (scala == m_scale)
        return;
    if (Scene* s = scena())
        s->preparaCambioZoom(scala);
    m_scale = scala;
}

void GraphicsView::setupMatrix()
{
    // Built from the identity rather than multiplied into the current transform, so repeated calls
    // do not add up.
    QTransform matrice;
    matrice.scale(m_scale, m_scale);
    setTransform(matrice);
}

void GraphicsView::updateScala()
{
    // The transform is the authority here: a zoom set on it directly reaches m_scale too. m11 is
    // the zoom only while the view is not rotated.
    impostaScala(transform().m11());
    // With 40 pixels to the centimetre and a zoom of 0.5 the label reads 1:80.
    if (m_win && m_win->scalaLabel)
        EtichettaStato::scrivi(m_win->scalaLabel, tr("Scala 1:%1").arg(m_win->pixelCm() * (1 / m_scale)));
    aggiornaAssi();
    if (Scene* s = scena())
        s->setMeasureScale(float(m_scale));
}

qreal GraphicsView::scalaVideo()
{
    // Without a main window the screen is taken at one pixel per centimetre.
    const qreal pixelCm = m_win ? m_win->pixelCm() : 1;
    return pixelCm * (1 / transform().m11());
}

void GraphicsView::aggiornaAssi()
{
    Scene* s = scena();
    if (!s)
        return;
    // Only the differences of the two corners are used, so the axes depend on the size shown and
    // not on the scroll position: 800 pixels at zoom 2 are 400 scene units.
    const QPointF p1 = mapToScene(QPoint(0, 0));
    const QPointF p2 = mapToScene(QPoint(width(), height()));
    s->setAxesXY(p2.x() - p1.x(), p2.y() - p1.y());
}

QRectF GraphicsView::areaVisibile() const
{
    return mapToScene(viewport()->rect()).boundingRect();
}

// Fits the area into the viewport less a margin on each side and centres it. An area with no
// extent at all, such as a single point, keeps the zoom and is only centred.
void GraphicsView::inquadra(const QRectF& area)
{
    const QRectF rettangolo = area.normalized();
    const qreal libero = 1 - 2 * kMargineInquadratura;
    const qreal larghezza = viewport()->width() * libero;
    const qreal altezza = viewport()->height() * libero;
    qreal scala = 0;
    // The smaller ratio wins so that both sides fit: for 800 by 600 free pixels and an area of 400
    // by 200 the ratios are 2 and 3, and the zoom is 2. A flat area is fitted by its one side,
    // which avoids a division by zero.
    if (rettangolo.width() > 0 && rettangolo.height() > 0)
        scala = qMin(larghezza / rettangolo.width(), altezza / rettangolo.height());
    else if (rettangolo.width() > 0)
        scala = larghezza / rettangolo.width();
    else if (rettangolo.height() > 0)
        scala = altezza / rettangolo.height();
    // A tiny extent can make the ratio overflow to infinity, which must not get into the
    // transform.
    if (scala > 0 && std::isfinite(scala)) {
        impostaScala(scala);
        setupMatrix();
        updateScala();
    }
    centerOn(rettangolo.center());
}

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    // No zoom or scroll while a button is held, as it would move the scene under a drag in
    // progress.
    if (mousePremuto)
        return;
    Scene* s = scena();
    if (s) {
        const auto selezionati = s->selectedItems();
        if (selezionati.size() == 1 && eDiTipo(selezionati.constFirst(), TYPE_CAMERA)) {
            // The wheel raises and lowers a selected camera, never zooms: a notch of 120
            // is 120 cm.
            auto* camera = static_cast<cameraItem*>(selezionati.constFirst());
            const qreal passo = event->angleDelta().y();
            // Both heights take the same step, so their difference stays as it was.
            camera->setAltezzaOsservato(camera->altezzaOsservato() + passo);
            camera->setAltezzaCamera(camera->altezzaCamera() + passo);
            if (MainWindow* win = camera->myDocument()) {
                cameraItem::fillUserFields(win);
                if (m_ogreApp && m_ogreApp->getMainWindow() == win)
                    m_ogreApp->setCameraUpdate(camera);
            }
            event->accept();
            return;
        }
    }
    // Brings m_scale in line with the transform before the factor below is applied to it.
    impostaScala(transform().m11());
    const Qt::KeyboardModifiers modificatori = event->modifiers();
    if (modificatori & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        // d keeps the sign of the turn, so going backward the divisor 1 - d is above one. With d =
        // 0.25 a zoom of 1 becomes 1.25; with d = -0.25, 1.25 / 1.25 gives 1 again.
        const qreal d = delta / kDivisoreZoom;
        // Forward multiplies and backward divides by the same factor, so a notch back
        // undoes a notch forward.
        impostaScala(delta > 0 ? m_scale * (1 + d) : m_scale / (1 - d));
        // The new zoom repaints the whole view: the scrolls that put the point back under
        // the pointer would each first move the window's pixels, a copy of the whole view
        // apiece, for pixels painted over at once.
        const ViewportUpdateMode modo = viewportUpdateMode();
        setViewportUpdateMode(FullViewportUpdate);
        // Puts the update mode back at the end of this branch, after both centerOn calls.
        const auto ripristina = qScopeGuard([this, modo] { setViewportUpdateMode(modo); });
        // Keep the scene point under the pointer where it is.
        const QPointF t = event->position();
        // Must be taken before setupMatrix, while the transform is still the one the user is
        // pointing at.
        const QPointF sottoPuntatore = mapToScene(t.toPoint());
        setupMatrix();
        updateScala();
        centerOn(sottoPuntatore);
        const QPointF centro(viewport()->width() / 2.0, viewport()->height() / 2.0);
        // The point now lies near the middle and must go back under the pointer. In a view of 800
        // by 600 with the pointer at (500, 300), it maps to (400, 300) and c is (300, 300);
        // centring there moves the picture 100 pixels right, to the pointer.
        const QPointF c = QPointF(mapFromScene(sottoPuntatore)) - (t - centro);
        centerOn(mapToScene(c.toPoint()));
        event->accept();
    } else if (modificatori & Qt::ShiftModifier) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + event->angleDelta().x());
    } else {
        // Calls past QGraphicsView, whose handler would offer the wheel to the scene's items
        // first; here it only scrolls.
        QAbstractScrollArea::wheelEvent(event);
    }
}

// ---- mouse --------------------------------------------------------------------------

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    // Set for any button, and read by wheelEvent until the release.
    mousePremuto = true;
    if (event->button() == Qt::RightButton) {
        // The menu comes from contextMenuEvent; the scene never sees a right press.
        setDragMode(QGraphicsView::ScrollHandDrag);
        setDragMode(QGraphicsView::NoDrag);
        return;
    }
    if (event->button() == Qt::MiddleButton) {
        // The hand drag starts as if the left button had been pressed.
        delete m_pressEvent;
        // The base class starts a hand drag for the left button only, hence the substitute event.
        // The view owns it and frees it at the release, at the next middle press or on
        // destruction.
        m_pressEvent = new QMouseEvent(QEvent::GraphicsSceneMousePress, event->position(), event->globalPosition(),
                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
                                       QPointingDevice::primaryPointingDevice());
        // Raised before the base class gets the press, because that may pass it on to the scene.
        if (Scene* s = scena())
            s->m_MiddleButtonPressed = true;
        setDragMode(QGraphicsView::ScrollHandDrag);
        QGraphicsView::mousePressEvent(m_pressEvent);
        return;
    }
    // Shift-click adds to the selection as Control-click does.
    if (event->modifiers() & Qt::ShiftModifier)
        event->setModifiers(Qt::ControlModifier);
    QGraphicsView::mousePressEvent(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    bandaSelezione::muovi(*this, event, [this, event] { QGraphicsView::mouseMoveEvent(event); });
}

void GraphicsView::rilasciaTrascinamento()
{
    // Passing through NoDrag ends a hand drag or a rubber band. Selecting by rubber band comes
    // back only outside drawing mode; without a main window the view counts as drawing.
    setDragMode(QGraphicsView::NoDrag);
    const bool disegno = !m_win || m_win->modoDisegno;
    if (!disegno)
        setDragMode(QGraphicsView::RubberBandDrag);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    mousePremuto = false;
    if (Scene* s = scena())
        s->m_MiddleButtonPressed = false;
    if (event->button() == Qt::MiddleButton) {
        // The pointer is cleared along with the event, because the next press and the destructor
        // delete it again.
        delete m_pressEvent;
        m_pressEvent = nullptr;
        rilasciaTrascinamento();
        return;
    }
    rilasciaTrascinamento();
    rilascioConCursore(event);
}

// ---- keys ---------------------------------------------------------------------------

bool GraphicsView::tastoGrip(QKeyEvent* event)
{
    Scene* s = scena();
    if (!s)
        return false;
    const auto selezionati = s->selectedItems();
    if (selezionati.size() != 1 || !eDiTipo(selezionati.constFirst(), TYPE_HANDLE))
        return false;
    auto* grip = dynamic_cast<RectHandle*>(selezionati.constFirst());
    if (!grip)
        return false;
    const qreal passo = s->calculatePasso(event);
    switch (event->key()) {
    case Qt::Key_N:
    case Qt::Key_P: {
        QGraphicsItem* padre = grip->parentItem();
        if (!padre)
            return false;
        auto* elemento = dynamic_cast<CTipiElementi*>(padre);
        const int n = elemento ? elemento->totalHandles() : 0;
        if (n <= 0)
            return true;
        const int i = grip->index();
        // Both directions wrap around: with four grips, N on 3 goes to 0 and P on 0 goes to 3.
        // Adding n first keeps the remainder from being negative.
        const int prossimo = event->key() == Qt::Key_N ? (i + 1) % n : (i - 1 + n) % n;
        RectHandle* attuale = elemento->getIndexHandle(i);
        RectHandle* successivo = elemento->getIndexHandle(prossimo);
        if (!attuale || !successivo)
            return true;
        // The points are recorded before the selection changes. The old grip is then deselected,
        // so that exactly one stays selected and the next key finds it.
        s->setPreviousPoint(attuale->scenePos());
        s->setOrigPoint(successivo->scenePos());
        attuale->setSelected(false);
        successivo->setSelected(true);
        return true;
    }
    // Scene y grows downward: Up moves the grip up on the screen.
    case Qt::Key_Up:
        grip->moveBy(0, -passo);
        return true;
    case Qt::Key_Down:
        grip->moveBy(0, passo);
        return true;
    case Qt::Key_Left:
        grip->moveBy(-passo, 0);
        return true;
    case Qt::Key_Right:
        grip->moveBy(passo, 0);
        return true;
    default:
        return false;
    }
}

void GraphicsView::keyPressEvent(QKeyEvent* event)
{
    if (!tastoGrip(event))
        QGraphicsView::keyPressEvent(event);
}

// ---- resize, scroll and menu ----------------------------------------------------------

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    // The base keeps the scroll ranges and the centre in step with the new size.
    QGraphicsView::resizeEvent(event);
    // After the base class, whose new scroll ranges decide what the corners map to.
    aggiornaAssi();
    verticalScrollBar()->setCursor(Qt::ArrowCursor);
    horizontalScrollBar()->setCursor(Qt::ArrowCursor);
}

// Moves one step for each call, so continuous scrolling needs repeated calls. The scroll bars stop
// at their own ends.
void GraphicsView::upDateScroll()
{
    Scene* s = scena();
    if (!s)
        return;
    switch (s->isScrolling()) {
    case Scene::leftScroll:
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - kPassoScroll);
        break;
    case Scene::upScroll:
        verticalScrollBar()->setValue(verticalScrollBar()->value() - kPassoScroll);
        break;
    case Scene::rightScroll:
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + kPassoScroll);
        break;
    case Scene::bottomScroll:
        verticalScrollBar()->setValue(verticalScrollBar()->value() + kPassoScroll);
        break;
    case Scene::noScroll:
        break;
    }
}

// Gathers the menu for the current selection state. A null entry stands for a separator, and an
// action the window does not have is left out. Without a window the state is that of an empty
// selection.
QList<QAction*> GraphicsView::azioniMenuContestuale() const
{
    QList<QAction*> azioni;
    auto aggiungi = [&](const char* nome) {
        if (QAction* a = azioniFinestra::azione(m_win, QString::fromLatin1(nome)))
            azioni.append(a);
    };
    auto separatore = [&] { azioni.append(nullptr); };
    const TipoSelezioneMultipla stato = m_win ? m_win->m_statoSelezione : kNessuna;
    const bool selezione = stato != kNessuna;

    for (const char* nome : {"actionAnnulla", "actionRipristina", "actionCopia", "actionIncolla"})
        aggiungi(nome);
    if (selezione)
        aggiungi("actionCancella");
    separatore();
    aggiungi(selezione ? "actionRaggruppa_in_oggetto" : "actionCentra_qui");
    if (stato == kOggetto || stato == kDXFDWG)
        aggiungi("actionSepara_oggetto");
    separatore();
    if (selezione) {
        // Copying properties needs a selection of one kind; pasting them is offered for a mixed
        // one too.
        if (stato != kMista)
            aggiungi("actionCopia_propriet");
        aggiungi("actionIncolla_propriet");
        separatore();
    }
    for (const char* nome : {"actionTrasla", "actionRuota", "actionInverti", "actionDeforma", "actionEsapndi_Riduci"})
        aggiungi(nome);
    if (stato == kSegmento || stato == kMuro)
        aggiungi("actionAcquisisci_angolo");
    separatore();
    switch (stato) {
    case kSolspez:
    case kMuro: {
        // The two wall adjustments need at least one wall and one polygon that is not flat: three
        // walls alone do not bring them up.
        int falde = 0;
        int muri = 0;
        const Scene* s = scena();
        const auto selezionati = s ? s->selectedItems() : QList<QGraphicsItem*>();
        for (QGraphicsItem* item : selezionati) {
            if (eDiTipo(item, TYPE_WALL)) {
                ++muri;
            } else if (eDiTipo(item, TYPE_POLYGON)) {
                auto* poligono = dynamic_cast<CTipiElementi*>(item);
                if (poligono && poligono->tipo3D() != dueDim)
                    ++falde;
            }
        }
        if (falde > 0 && muri > 0) {
            aggiungi("actionAdegua_muri_sotto_falda");
            aggiungi("actionAdegua_muri_sopra_falda");
        }
        break;
    }
    case kOvale:
    case kArcoPath:
        aggiungi("actionTrasforma_in_poligono");
        break;
    case kDimension:
        aggiungi("actionConverti_quote_in_testo");
        break;
    case kMesh:
        aggiungi("actionConverti_mesh_in_trymesh");
        break;
    case kApertura:
        aggiungi("actionConverti_Attributi_aperture_in_testi");
        break;
    default:
        break;
    }
    return azioni;
}

void GraphicsView::contextMenuEvent(QContextMenuEvent* event)
{
    const QList<QAction*> azioni = azioniMenuContestuale();
    QMenu menu(this);
    // Groups that turned out empty leave separators side by side or at the end; QMenu by default
    // does not show these.
    for (QAction* a : azioni) {
        if (a)
            menu.addAction(a);
        else
            menu.addSeparator();
    }
    // Until the window has its actions there is nothing to offer.
    if (menu.actions().size() == azioni.count(nullptr))
        return;
    // Reached only with at least one real action: without a window the list is three separators,
    // and the count above matches. The menu does not own the added actions, so they outlive it.
    menu.exec(event->globalPos());
}
