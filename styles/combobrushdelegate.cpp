/*
 * Draws a row as a brush swatch one pixel inside its cell, then runs the shared selection step
 * last, so that the swatch cannot cover it.
 */
#include "styles/combobrushdelegate.h"

#include "styles/righedelegati.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

comboBrushDelegate::comboBrushDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboBrushDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect campione = option.rect.adjusted(1, 1, -1, -1);
    painter->save();
    painter->setPen(QPen(QBrush(Qt::gray), 1));
    painter->drawRect(campione);
    // Data that does not convert to a brush gives a default QBrush, which fills nothing and leaves
    // the grey outline alone.
    painter->fillRect(campione, righeDelegati::datoRiga(this, index, Qt::DecorationRole).value<QBrush>());
    painter->restore();
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboBrushDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
