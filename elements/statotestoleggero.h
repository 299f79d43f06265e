// What a light text holds in place of a text document (see ctipotxtrec_leggero.cpp).
#ifndef STATOTESTOLEGGERO_H
#define STATOTESTOLEGGERO_H

#include "elements/ctipotxtrec.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>

struct CTipoTxtRec::StatoLeggero {
    QString testo;
    QFont font;
    QColor colore = QPalette().color(QPalette::Text);
    qreal margine = 0;
    // Measured on demand and kept until text, font or margin change.
    mutable QRectF misura;
    mutable bool misurato = false;
};

#endif // STATOTESTOLEGGERO_H
