// Paints a row of the diagonal-lines fill combo as a framed sample of the fill whose
// record is the row's user-role pointer; the lines' spacing is real size on the screen.
#ifndef COMBODIAGONALEDELEGATE_H
#define COMBODIAGONALEDELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboDiagonaleDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboDiagonaleDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The sample needs more room than a line of text.
    static constexpr int kAltezzaInPiu = 20;
};

#endif // COMBODIAGONALEDELEGATE_H
