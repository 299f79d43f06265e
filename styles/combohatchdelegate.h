// Paints a row of the hatch-pattern fill combo as a framed sample of the pattern whose
// record is the row's user-role pointer.
#ifndef COMBOHATCHDELEGATE_H
#define COMBOHATCHDELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboHatchDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboHatchDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static constexpr int kAltezzaInPiu = 20;
};

#endif // COMBOHATCHDELEGATE_H
