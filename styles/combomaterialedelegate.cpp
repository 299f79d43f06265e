/*
 * Paints a material row in layers: swatch or crossed box, selection frame, then the name on top.
 * Unlike the other row delegates here it draws the selection itself, as a thick blue frame.
 */
#include "styles/combomaterialedelegate.h"

#include "styles/campionestile.h"
#include "styles/etichettacontrastata.h"
#include "styles/materialicombobox.h"
#include "styles/righedelegati.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

comboMaterialeDelegate::comboMaterialeDelegate(QWidget* parent) : QStyledItemDelegate(parent) {}

void comboMaterialeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // The delegate works only as the child of a MaterialiComboBox; under any other parent the row
    // gets no swatch, frame or name.
    if (!qobject_cast<MaterialiComboBox*>(parent()))
        return;
    const QRectF campione = QRectF(option.rect).adjusted(kMargineCampione, kMargineCampione, -kMargineCampione,
                                                          -kMargineCampione);
    const QVariant decorazione = righeDelegati::datoRiga(this, index, Qt::DecorationRole);
    // The label's background colour: white for the crossed box, replaced by the brush's colour
    // when there is one.
    QColor sfondo = Qt::white;
    painter->save();
    // The test is on the variant, not the brush: a stored brush without a pattern takes the other
    // branch and gets no cross.
    if (!decorazione.isValid()) {
        // No material: a crossed empty box.
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::lightGray);
        painter->drawRect(campione);
        painter->drawLine(campione.topLeft(), campione.bottomRight());
        painter->drawLine(campione.bottomLeft(), campione.topRight());
    } else {
        const QBrush pennello = decorazione.value<QBrush>();
        painter->fillRect(campione, pennello);
        sfondo = pennello.color();
    }
    if (option.state & QStyle::State_Selected) {
        // The pen straddles the swatch's edge: 4 pixels wide on a margin of 2, it reaches out
        // exactly to the row's edge and 2 pixels into the swatch.
        painter->setPen(QPen(QColor(0, 0, 255, 255), kSpessoreSelezione));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(campione);
    }
    etichettacontrastata::disegna(*painter, campione, index.data(Qt::DisplayRole).toString(), sfondo);
    painter->restore();
}

QSize comboMaterialeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize dimensione = QStyledItemDelegate::sizeHint(option, index);
    dimensione.rheight() += kAltezzaInPiu;
    return dimensione;
}
