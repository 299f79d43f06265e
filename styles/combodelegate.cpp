/*
 * Floods the whole row with its colour, without margin or text, and runs the selection step
 * afterwards because a later fill would cover it.
 */
#include "styles/combodelegate.h"

#include "styles/righedelegati.h"

#include <QColor>
#include <QPainter>

comboDelegate::comboDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Data that is no colour becomes an invalid QColor, which fills black.
    painter->fillRect(option.rect, righeDelegati::datoRiga(this, index, Qt::DecorationRole).value<QColor>());
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
