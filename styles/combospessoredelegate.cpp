/*
 * Writes the row number at the left and draws a sample line from there to the right edge, in the
 * thickness the row's record gives. Without a record only the selection step runs.
 */
#include "styles/combospessoredelegate.h"

#include "styles/cspessorelinee.h"
#include "styles/righedelegati.h"

#include <QPainter>
#include <QPen>

comboSpessoreDelegate::comboSpessoreDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboSpessoreDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const int riga = index.row();
    if (auto* spessore = righeDelegati::datoRiga(this, index, Qt::UserRole).value<CSpessoreLinee*>()) {
        painter->save();
        // A square cap adds half the pen's width at both ends: a 6 pixel line starting at 15 shows
        // from 12, closer to the number.
        painter->setPen(QPen(QBrush(righeDelegati::coloreCampione()), spessore->spessorePixel(), Qt::SolidLine,
                             Qt::SquareCap, Qt::BevelJoin));
        const QRect& r = option.rect;
        painter->drawText(r.adjusted(kRientroIndice, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("%1").arg(riga));
        const int y = r.top() + r.height() / 2;
        // Row 9 starts its line at 15, row 10 at 24, to clear the second digit.
        const int inizio = riga > kUltimoIndiceUnaCifra ? kInizioDueCifre : kInizioUnaCifra;
        painter->drawLine(r.left() + inizio, y, r.right(), y);
        painter->restore();
    }
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboSpessoreDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}
