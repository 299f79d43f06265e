/*
 * Draws a row as a framed sample of diagonal lines, clipped to no text or index, and then runs the
 * shared selection step, which a row without a record gets too.
 */
#include "styles/combodiagonaledelegate.h"

#include "app/mainwindow.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/famigliediagonali.h"
#include "styles/righedelegati.h"

#include <QPainter>
#include <QPen>

comboDiagonaleDelegate::comboDiagonaleDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboDiagonaleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The cast from void* is unchecked: the row has to store a CTipoDiagonaleFill pointer and no
    // other type.
    auto* fill = static_cast<CTipoDiagonaleFill*>(righeDelegati::datoRiga(this, index, Qt::UserRole).value<void*>());
    if (fill) {
        painter->save();
        // The window is found through the fill's parent; if that is no MainWindow, win is null and
        // the resolution passed below is 0.
        auto* win = qobject_cast<MainWindow*>(fill->parent());
        const QRect campione = option.rect.adjusted(1, 1, -1, -1);
        painter->drawRect(campione);
        // Width 0 makes a cosmetic pen, one pixel wide under any painter scale. The frame above
        // still uses the pen the painter came with.
        painter->setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        // Spacing at the screen's real size, dashes at the window's resolution.
        famiglieDiagonali::disegna(*painter, famiglieDiagonali::angoli(campione), *fill, win,
                                   {righeDelegati::dpcmSchermo(), win ? win->pixelCm() : 0,
                                    famiglieDiagonali::Larghezza::Indice});
        painter->restore();
    }
    righeDelegati::selezioneSopra(*this, painter, option, index);
}

QSize comboDiagonaleDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize dimensione = QStyledItemDelegate::sizeHint(option, index);
    dimensione.rheight() += kAltezzaInPiu;
    return dimensione;
}
