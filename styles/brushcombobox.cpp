/*
 * Lets the style draw the combo's face, then fills an inset rectangle over it with the current
 * row's brush.
 */
#include "styles/brushcombobox.h"

#include "styles/svuotatestirighe.h"

#include <QBrush>
#include <QPainter>

brushComboBox::brushComboBox(QWidget* parent) : QComboBox(parent) {}

void brushComboBox::paintEvent(QPaintEvent* e)
{
    svuotaTestiRighe(this);
    QComboBox::paintEvent(e);
    QPainter painter(this);
    const QRectF campione = QRectF(rect()).adjusted(kMargineSinistro, kMargineSopra, -kMargineDestro, -kMargineSotto);
    // With no current row the brush is a default one, Qt::NoBrush, which paints nothing.
    painter.fillRect(campione, itemData(currentIndex(), Qt::DecorationRole).value<QBrush>());
}
