// Paints a row of the dimension-marker combo as its marker (the row's user-role
// MarkerType) on a cross.
#ifndef COMBOMARKERDELEGATE_H
#define COMBOMARKERDELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboMarkerDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboMarkerDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // COMBOMARKERDELEGATE_H
