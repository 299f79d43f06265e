// Paints a row of the start-terminator combo: row 0 as its text ("no terminator"), row r
// as the marker stored under the user role of row r - 1, the line leaving it to the right.
#ifndef COMBOTERMINATORE1DELEGATE_H
#define COMBOTERMINATORE1DELEGATE_H

#include "core/globaliunit.h"

#include <QStyledItemDelegate>

class comboTerminatore1Delegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit comboTerminatore1Delegate(QWidget* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

#endif // COMBOTERMINATORE1DELEGATE_H
