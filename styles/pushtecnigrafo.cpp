/*
 * Draws the button face over the style's own: first a green level line, then either a fan of rays
 * or the angle as text, pie and two arms. angoloMostrato() makes that choice from the window's
 * current index, favourites and user angle, which are read afresh at each paint. Nothing here asks
 * for a repaint when they change.
 */
#include "styles/pushtecnigrafo.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QtMath>

namespace {

constexpr int kRientroRaggi = 25;
// The fan of the free angle: rays about 45 degrees, in this order.
const qreal kRaggiVentaglio[] = {M_PI / 4, M_PI / 4 - 0.2, M_PI / 4 + 0.2, M_PI / 4 - 0.5, M_PI / 4 + 0.5};
constexpr int kPixelTesto = 11;
constexpr int kDecimaliAngolo = 2;
constexpr int kRientroTorta = 5;
constexpr int kRientroBracci = 15;

} // namespace

PushTecnigrafo::PushTecnigrafo(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::MenuButtonPopup);
}

// Leaves `angolo` untouched when it returns false, so the caller must test the result before using
// it.
bool PushTecnigrafo::angoloMostrato(int attuale, const QVector<qreal>& preferiti, qreal angoloUtente, qreal& angolo)
{
    qreal grezzo = 0;
    if (attuale == 0)
        return false;
    if (attuale == -1) {
        grezzo = angoloUtente;
    } else {
        // An index the favourites no longer hold shows as free rather than reading past them.
        if (attuale < 1 || attuale > preferiti.size())
            return false;
        // Favourites count from 1 in `attuale` and from 0 in the list: 2 reads entry 1.
        grezzo = preferiti.at(attuale - 1);
    }
    angolo = normalizzaIntervallo(grezzo, 0, kQuartoGiro);
    return true;
}

void PushTecnigrafo::paintEvent(QPaintEvent* e)
{
    // The caption is emptied before the base class paints, or the style would write it under the
    // figure.
    setText(QString());
    QToolButton::paintEvent(e);
    if (!m_mainWindow)
        return;
    QPainter painter(this);
    painter.resetTransform();
    // A one-pixel outline reaches one pixel past a rectangle's width and height, so the last
    // column and row are taken off to keep it inside the button.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QPointF c = QRectF(r).center();
    const int w = r.width();

    painter.setPen(Qt::green);
    painter.drawLine(QPointF(c.x() - w, c.y()), QPointF(c.x() + w, c.y()));

    qreal a = 0;
    if (!angoloMostrato(m_mainWindow->angoloAttuale, m_mainWindow->angoliPreferiti,
                        m_mainWindow->gPOF.angoloTecnigrafoUtente, a)) {
        painter.setPen(Qt::gray);
        painter.drawRect(r);
        const qreal l = w - kRientroRaggi;
        for (qreal theta : kRaggiVentaglio)
            painter.drawLine(c, QPointF(c.x() + qCos(theta) * l, c.y() - qSin(theta) * l));
        return;
    }

    QFont carattere = painter.font();
    carattere.setPixelSize(kPixelTesto);
    painter.setFont(carattere);
    painter.setPen(Qt::red);
    // The text takes only the lower half of the button.
    const QRect metaBassa(rect().x(), rect().center().y(), rect().width(), rect().height() / 2);
    painter.drawText(metaBassa.adjusted(1, 1, -1, -1), Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignVCenter,
                     QStringLiteral("%1°").arg(QString::number(a, 'f', kDecimaliAngolo)));

    const QRect torta = r.adjusted(kRientroTorta, kRientroTorta, -kRientroTorta, -kRientroTorta);
    painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
    painter.setPen(Qt::gray);
    // drawPie counts in sixteenths of a degree, anticlockwise from three o'clock: 30 degrees is a
    // span of 480.
    painter.drawPie(torta, 0, int(a * kSedicesimiDiGrado));
    // With r 50 wide the pie is 40 and the arms are 25 long, the same as the rays of the fan.
    const qreal l = torta.width() - kRientroBracci;
    // Screen y grows downwards, so the angles are negated to turn the same way as the pie: for 30
    // degrees one arm points up and right, the other, at 120, up and left.
    const qreal braccio1 = qDegreesToRadians(-a);
    const qreal braccio2 = qDegreesToRadians(-(a + kQuartoGiro));
    const QPointF centroTorta = QRectF(torta).center();
    painter.drawLine(centroTorta, QPointF(c.x() + qCos(braccio1) * l, c.y() + qSin(braccio1) * l));
    painter.drawLine(centroTorta, QPointF(c.x() + qCos(braccio2) * l, c.y() + qSin(braccio2) * l));
}
