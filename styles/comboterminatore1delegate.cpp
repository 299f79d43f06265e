/*
 * Leaves the row's painting to the shared terminator routine and supplies only the function that
 * draws a start terminator.
 */
#include "styles/comboterminatore1delegate.h"

#include "styles/disegnoterminatori.h"
#include "styles/righedelegati.h"

comboTerminatore1Delegate::comboTerminatore1Delegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboTerminatore1Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // This function argument is what tells the delegate from comboTerminatore2Delegate; layout
    // changes in the shared routine reach both.
    righeDelegati::dipingiRigaTerminatore(*this, painter, option, index, disegnoterminatori::disegnaInizio);
}

QSize comboTerminatore1Delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
