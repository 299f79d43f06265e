// Paints a colour combo's row as its colour: the row's decoration-role QColor.
#ifndef COMBODELEGATE_H
#define COMBODELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // COMBODELEGATE_H
