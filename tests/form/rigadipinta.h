// One pop-up row of a style combo painted by its delegate alone, on white, as the combo's
// list would paint it.
#ifndef RIGADIPINTA_H
#define RIGADIPINTA_H

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace tavemtest {

inline QImage rigaDipinta(QAbstractItemDelegate& delegato, QComboBox& combo, int riga, QStyle::State stato = {})
{
    QImage immagine(120, 30, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    QStyleOptionViewItem opzione;
    opzione.rect = immagine.rect();
    opzione.state = stato;
    opzione.palette = combo.palette();
    opzione.font = combo.font();
    delegato.paint(&painter, opzione, combo.model()->index(riga, 0));
    return immagine;
}

} // namespace tavemtest

#endif // RIGADIPINTA_H
