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
    // The HTML it writes and the document it builds. Semplice: the simple plain form
    // (labels, imports). Documento: what a text document in its font writes for a plain
    // line, and a plain document. Letta: a record's HTML of that form, for a font whose
    // document writes it back as it read it; the document is built from it, as the
    // reader would have built it, and a new font or text needs that document first.
    enum class Forma : unsigned char { Semplice, Documento, Letta };
    Forma forma = Forma::Semplice;
    // Made by the element factory, its record not read yet.
    bool inAttesaDiRecord = false;
    // Measured on demand and kept until text, font or margin change.
    mutable QRectF misura;
    mutable bool misurato = false;
};

#endif // STATOTESTOLEGGERO_H
