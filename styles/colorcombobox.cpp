#include "styles/colorcombobox.h"

#include "core/globaliunit.h"

#include <QColor>
#include <QPainter>

ColorComboBox::ColorComboBox(QWidget* parent) : QComboBox(parent) {}

void ColorComboBox::mouseReleaseEvent(QMouseEvent* e)
{
    QComboBox::mouseReleaseEvent(e);
}

void ColorComboBox::paintEvent(QPaintEvent* e)
{
    QComboBox::paintEvent(e);
    QPainter painter(this);
    // The whole face, arrow included: the combo shows its colour, not its text. No
    // colour (or no entry) reads as an invalid QColor, which paints black.
    const QRectF faccia = QRectF(QRect(QPoint(0, 0), geometry().size())).adjusted(1, 1, -1, -1);
    const QColor colore = itemData(currentIndex(), Qt::DecorationRole).value<QColor>();
    painter.fillRect(faccia, colore);
    painter.drawRect(faccia);
}
