/*
 * Leaves the row's painting to the shared terminator routine and supplies only the function that
 * draws an end terminator.
 */
#include "styles/comboterminatore2delegate.h"

#include "styles/disegnoterminatori.h"
#include "styles/righedelegati.h"

comboTerminatore2Delegate::comboTerminatore2Delegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboTerminatore2Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // The delegate itself goes along as the first argument, since the routine is a free function
    // outside the class.
    righeDelegati::dipingiRigaTerminatore(*this, painter, option, index, disegnoterminatori::disegnaFine);
}

QSize comboTerminatore2Delegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
