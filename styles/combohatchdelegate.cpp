/*
 * Draws a row as a framed hatch sample: the record gives the pattern, its parent the window, and
 * the cell less one pixel a side the polygon to fill. The selection step follows outside the null
 * check, so a row without a record still shows it.
 */
#include "styles/combohatchdelegate.h"

#include "app/mainwindow.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/fillpainter.h"
#include "styles/righedelegati.h"

#include <QPainter>
#include <QPolygonF>

comboHatchDelegate::comboHatchDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboHatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* fill = static_cast<CTipoHatchRecFill*>(righeDelegati::datoRiga(this, index, Qt::UserRole).value<void*>());
    if (fill) {
        painter->save();
        const QRect campione = option.rect.adjusted(1, 1, -1, -1);
        painter->drawRect(campione);
        // QRect's right and bottom are its last pixels: a 100 x 40 cell at (0, 0) gives corners
        // from (1, 1) to (98, 38), listed in order round the edge.
        const QPolygonF poligono({campione.topLeft(), campione.topRight(), campione.bottomRight(),
                                  campione.bottomLeft()});
        TracciaCampDiagPolyScalabile(painter, poligono, fill, qobject_cast<MainWindow*>(fill->parent()));
        painter->restore();
    }
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboHatchDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize dimensione = QStyledItemDelegate::sizeHint(option, index);
    dimensione.rheight() += kAltezzaInPiu;
    return dimensione;
}
