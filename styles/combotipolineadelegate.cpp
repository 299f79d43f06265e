/*
 * Writes the row number and draws beside it a one-pixel line with the record's dashes, converted
 * to pixels for the current screen. A row without a record gets the selection step alone.
 */
#include "styles/combotipolineadelegate.h"

#include "styles/ctipolinea.h"
#include "styles/righedelegati.h"

#include <QPainter>
#include <QPen>

comboTipoLineaDelegate::comboTipoLineaDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboTipoLineaDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    const int riga = index.row();
    if (auto* tipo = static_cast<CTipoLinea*>(righeDelegati::datoRiga(this, index, Qt::UserRole).value<void*>())) {
        painter->save();
        // Qt counts dash lengths in pen widths, so at width 1 a unit is one pixel and the
        // converted values fit as they are; a wider pen would stretch them.
        QPen penna(righeDelegati::coloreCampione(), 1);
        // The pattern pointer is used unchecked and must not be null. An empty pattern is allowed
        // and leaves the line solid.
        const QVector<qreal>& trattini = *tipo->dashPattern();
        // The screen may change between two paints: the real size is taken each time.
        if (!trattini.isEmpty())
            penna.setDashPattern(righeDelegati::trattiniInPixel(trattini, righeDelegati::dpcmSchermo()));
        painter->setPen(penna);
        const QRect& r = option.rect;
        painter->drawText(r.adjusted(kRientroIndice, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("%1").arg(riga));
        const int y = r.top() + r.height() / 2;
        // Row 9 starts its line at 15, row 10 at 20; both end 10 pixels short of the right edge.
        const int inizio = riga > kUltimoIndiceUnaCifra ? kInizioDueCifre : kInizioUnaCifra;
        painter->drawLine(r.left() + inizio, y, r.right() - kRientroFine, y);
        painter->restore();
    }
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboTipoLineaDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
