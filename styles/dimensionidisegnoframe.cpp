/*
 * Reports presses, drags and releases to the dialog that holds the frame, as points in frame
 * units, and paints the page grid. The mouse code never touches the two rectangles: the owner is
 * called by method name and writes them back through the setters, which schedule a repaint.
 * Painting goes from back to front: grey background, white drawing, then grid lines over both.
 */
#include "styles/dimensionidisegnoframe.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {
// The owner's operation that rounds the pointer up to whole pages.
constexpr char kFirmaSegnala[] = "setRettangoloDisegno(QPointF)";
constexpr char kNomeSegnala[] = "setRettangoloDisegno";
} // namespace

// The owner is looked up once, so a later change of parents is not followed; without a parent or
// grandparent it is null and segnala does nothing.
DimensioniDisegnoFrame::DimensioniDisegnoFrame(QWidget* parent)
    : QFrame(parent)
    , m_proprietario(parent ? parent->parent() : nullptr)
{
}

// Pixel y grows downwards, so it is taken from the height: at scale 2 in a frame 200 high, pixel
// (40, 140) gives (20, 30).
QPointF DimensioniDisegnoFrame::puntoInUnita(const QPointF& pixel) const
{
    return QPointF(pixel.x() / m_scala, (rect().height() - pixel.y()) / m_scala);
}

void DimensioniDisegnoFrame::segnala(const QPointF& pixel)
{
    if (!m_proprietario)
        return;
    // The lookup finds only methods known to the meta-object, such as slots, and only with this
    // exact signature.
    if (m_proprietario->metaObject()->indexOfMethod(kFirmaSegnala) < 0) {
        qCWarning(logStili, "DimensioniDisegnoFrame: the owner %s does not take the drawing size",
                  m_proprietario->metaObject()->className());
        return;
    }
    // A direct call: the owner has finished with the point before the mouse handler goes on.
    QMetaObject::invokeMethod(m_proprietario, kNomeSegnala, Qt::DirectConnection,
                              Q_ARG(QPointF, puntoInUnita(pixel)));
}

void DimensioniDisegnoFrame::mousePressEvent(QMouseEvent* e)
{
    segnala(e->position());
    m_premuto = true;
    QWidget::mousePressEvent(e);
}

void DimensioniDisegnoFrame::mouseMoveEvent(QMouseEvent* e)
{
    if (m_premuto)
        segnala(e->position());
    QWidget::mouseMoveEvent(e);
}

void DimensioniDisegnoFrame::mouseReleaseEvent(QMouseEvent* e)
{
    segnala(e->position());
    QWidget::mouseReleaseEvent(e);
    m_premuto = false;
}

void DimensioniDisegnoFrame::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter painter(this);
    const QRectF f = QRectF(rect());
    painter.setBrush(QBrush(Qt::gray, Qt::SolidPattern));
    painter.drawRect(f);

    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.drawRect(QRectF(f.left(), f.bottom() - m_disegno.height() * m_scala, m_disegno.width() * m_scala,
                            m_disegno.height() * m_scala));

    // A page of no size has no grid to draw.
    if (m_pagina.width() <= 0 || m_pagina.height() <= 0)
        return;
    // Truncation leaves only whole pages: 210 pixels over pages of 20 units at scale 2 give 5.25,
    // so 5 lines, at 40 to 200.
    const int colonne = int(f.width() / m_pagina.width() / m_scala);
    const int righe = int(f.height() / m_pagina.height() / m_scala);
    painter.setPen(QPen(Qt::lightGray, 1));
    for (int i = 1; i <= colonne; ++i) {
        const qreal x = m_pagina.width() * i * m_scala;
        painter.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
    }
    for (int i = 1; i <= righe; ++i) {
        const qreal y = f.bottom() - m_pagina.height() * i * m_scala;
        painter.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
    }
}
