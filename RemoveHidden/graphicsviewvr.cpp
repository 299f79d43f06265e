#include "RemoveHidden/graphicsviewvr.h"

#include "RemoveHidden/vectorscene.h"
#include "app/mainwindow.h"
#include "core/xgeometriaunit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr QSize kDimensioneEtichettaDistanza(100, 18);
// The label stands this many pixels above the cursor, centred on it.
constexpr int kAltezzaEtichettaDistanza = 30;
constexpr int kDecimaliCampoDistanza = 8;
// Four wheel steps double or halve the scale.
const double kPassoZoomVR = std::pow(2.0, 0.25);

} // namespace

GraphicsViewVR::GraphicsViewVR(QWidget* parent)
    : QGraphicsView(parent)
    , m_distanza(new QLabel)
{
    m_distanza->setFixedSize(kDimensioneEtichettaDistanza);
    m_distanza->setAlignment(Qt::AlignCenter);
    m_distanza->setStyleSheet(QStringLiteral("background-color: lightyellow; color: black; border: 1px solid black;"));
    auto* disposizione = new QHBoxLayout;
    disposizione->addWidget(m_distanza);
    viewport()->setLayout(disposizione);
    m_distanza->hide();
    setFocus(Qt::OtherFocusReason);
}

GraphicsViewVR::~GraphicsViewVR() = default;

bool GraphicsViewVR::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        m_distanza->show();
    else if (event->type() == QEvent::Leave)
        m_distanza->hide();
    return QGraphicsView::event(event);
}

void GraphicsViewVR::mouseMoveEvent(QMouseEvent* event)
{
    // Measured before the scene moves its cursor: the distance to where the cursor was.
    if (auto* scena = qobject_cast<VectorScene*>(scene())) {
        const qreal d = DistanzaPtPtDbl(scena->puntoAncora(), scena->puntoCursore());
        if (MainWindow* win = scena->mainWindow()) {
            const MyFormatter& f = win->FormatCoordinate();
            m_distanza->setText(tr("Dist.: %1").arg(f.formatReal(d, kDecimaliCampoDistanza, f.numeroDecimali())));
        }
    }
    const QPoint cursore = event->position().toPoint();
    m_distanza->move(cursore.x() - m_distanza->width() / 2, cursore.y() - kAltezzaEtichettaDistanza);
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsViewVR::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        // The middle button drags the view by hand: a left press starts the hand drag.
        m_pressioneInSospeso = std::make_unique<QMouseEvent>(
            QEvent::MouseButtonPress, event->position(), event->globalPosition(), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        setDragMode(QGraphicsView::ScrollHandDrag);
        QGraphicsView::mousePressEvent(m_pressioneInSospeso.get());
    } else {
        m_distanza->setText(tr("Dist.: 0"));
        m_distanza->repaint();
    }
    QGraphicsView::mousePressEvent(event);
}

void GraphicsViewVR::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        m_pressioneInSospeso.reset();
        setDragMode(QGraphicsView::NoDrag);
    }
    QGraphicsView::mouseReleaseEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void GraphicsViewVR::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A horizontal wheel has no vertical step and zooms out.
    const qreal fattore = event->angleDelta().y() > 0 ? kPassoZoomVR : 1 / kPassoZoomVR;
    const qreal scala = transform().m11() * fattore;
    const QPointF cursore = event->position();
    const QPointF sottoCursore = mapToScene(cursore.toPoint());
    // A fresh transform: a rotation or an unequal scale does not survive the zoom.
    setTransform(QTransform::fromScale(scala, scala));
    // Centre on the point, then shift the centre by the cursor's offset from the middle
    // of the viewport, so that the point comes back under the cursor.
    centerOn(sottoCursore);
    const QPoint centrato = mapFromScene(sottoCursore);
    const QPointF scarto(centrato.x() - (cursore.x() - viewport()->width() * 0.5),
                         centrato.y() - (cursore.y() - viewport()->height() * 0.5));
    centerOn(mapToScene(scarto.toPoint()));
    event->accept();
}
