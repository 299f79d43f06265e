// Paints a row of the end-terminator combo: row 0 as its text ("no terminator"), row r as
// the marker stored under the user role of row r - 1, the line arriving from the left.
#ifndef COMBOTERMINATORE2DELEGATE_H
#define COMBOTERMINATORE2DELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboTerminatore2Delegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboTerminatore2Delegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // COMBOTERMINATORE2DELEGATE_H
