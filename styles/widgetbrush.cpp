/*
 * Draws a rectangle of the widget's size with the fill's brush, read again from the record at each
 * repaint.
 */
#include "styles/widgetbrush.h"

#include "styles/ctipofill.h"

#include <QPainter>
#include <QPen>

WidgetBrush::WidgetBrush(QWidget* parent) : QWidget(parent) {}

void WidgetBrush::paintEvent(QPaintEvent*)
{
    if (!mfill)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(mfill->fillBrush());
    painter.drawRect(0, 0, width(), height());
}
