// Paints a row of a line-thickness combo as its index and a line of that thickness. The
// record (a CSpessoreLinee*) is read under the user role of the combo the delegate was made
// for, so one delegate serves every combo listing the same table.
#ifndef COMBOSPESSOREDELEGATE_H
#define COMBOSPESSOREDELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboSpessoreDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboSpessoreDelegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The index is written first; the line starts after it, further on from 10.
    static constexpr int kRientroIndice = 3;
    static constexpr int kInizioUnaCifra = 15;
    static constexpr int kInizioDueCifre = 24;
    static constexpr int kUltimoIndiceUnaCifra = 9;
};

#endif // COMBOSPESSOREDELEGATE_H
