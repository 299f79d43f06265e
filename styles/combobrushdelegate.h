// Paints a row of a brush-fill list as a grey-framed swatch of the row's decoration-role
// QBrush.
#ifndef COMBOBRUSHDELEGATE_H
#define COMBOBRUSHDELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboBrushDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboBrushDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // COMBOBRUSHDELEGATE_H
