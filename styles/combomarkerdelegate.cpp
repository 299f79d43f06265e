/*
 * Reads the row's marker number and passes it, with the function that draws markers, to the shared
 * figure routine; the selection step comes last.
 */
#include "styles/combomarkerdelegate.h"

#include "styles/disegnoterminatori.h"
#include "styles/righedelegati.h"

#include <QPainter>

comboMarkerDelegate::comboMarkerDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboMarkerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // toInt gives 0 for missing data, so such a row is drawn as marker 0, not left blank.
    const int marker = righeDelegati::datoRiga(this, index, Qt::UserRole).toInt();
    righeDelegati::disegnaFiguraCentrata(painter, option.rect, disegnoterminatori::disegnaMarker, marker);
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboMarkerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
