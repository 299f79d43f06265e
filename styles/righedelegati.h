// What the item delegates of the style combos share: the combo a delegate paints for
// (its parent, where the rows' records are read), the colour of their line samples, the
// screen's real resolution, and the selection highlight drawn over a finished row.
#ifndef RIGHEDELEGATI_H
#define RIGHEDELEGATI_H

#include "core/globaliunit.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QVariant>
#include <QVector>

class QModelIndex;
class QObject;
class QPainter;
class QStyledItemDelegate;
class QRect;
class QStyleOptionViewItem;

namespace righeDelegati {

// The combo box a delegate was made for, or null when its parent is something else.
QComboBox* comboDi(const QObject* delegato);

// The data of row `index.row()` under `ruolo` in the delegate's combo (the model being
// painted when the delegate's parent is not a combo).
QVariant datoRiga(const QObject* delegato, const QModelIndex& index, int ruolo);

// Black samples on a light theme, light grey on a dark one.
QColor coloreCampione();

// Dots per centimetre of the primary screen's physical resolution (0 without a screen).
qreal dpcmSchermo();
// Makes `dpi` stand for the screen's physical dots per inch in dpcmSchermo(), so that
// samples can be measured on any display; 0 gives the screen's own back.
void impostaDpiSchermo(qreal dpi);

// A dash pattern in centimetres as pen dashes at `pixelPerCm`. A pattern of odd length is
// not a pen's: going through it twice draws the same line with an even count.
QVector<qreal> trattiniInPixel(const QVector<qreal>& trattiniCm, qreal pixelPerCm);

// The style's own painting of a selected row (highlight, icon, text), over the picture.
void selezioneSopra(const QStyledItemDelegate& delegato, QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index);

// Draws a line-end picture (one of the disegnoterminatori functions) about the centre of
// `riga` with a one-pixel pen of the sample colour; the painter is left as it was.
void disegnaFiguraCentrata(QPainter* painter, const QRect& riga, void (*figura)(QPainter&, int, qreal), int marker);

// A terminator picker's row: row 0 as the style paints its text, row r as the marker kept
// under the user role of row r - 1 of the delegate's combo, drawn by `figura`.
void dipingiRigaTerminatore(const QStyledItemDelegate& delegato, QPainter* painter,
                            const QStyleOptionViewItem& option, const QModelIndex& index,
                            void (*figura)(QPainter&, int, qreal));

// Puts a new delegate of kind D, owned by `padrone`, on every combo, and frees the ones of
// the same kind it replaces: a refill leaves one delegate per set of combos, never a pile
// of stale ones.
template <typename D>
void sostituisciDelegato(QWidget* padrone, const QList<QComboBox*>& combi)
{
    if (!padrone || combi.isEmpty())
        return;
    auto* nuovo = new D(padrone);
    QList<D*> vecchi;
    for (QComboBox* combo : combi) {
        if (auto* vecchio = qobject_cast<D*>(combo->itemDelegate()); vecchio && !vecchi.contains(vecchio))
            vecchi << vecchio;
        combo->setItemDelegate(nuovo);
    }
    qDeleteAll(vecchi);
}

} // namespace righeDelegati

#endif // RIGHEDELEGATI_H
