// Hatch pattern files (".pat", the published hatch-pattern text form) read into the
// lines of a hatch fill: only the first pattern of a file, numbers as centimetres.
#ifndef LETTURAPAT_H
#define LETTURAPAT_H

#include "styles/ctipohatchrecfill.h"

#include <QString>
#include <QVector>

namespace letturaPat {

struct Pattern {
    bool trovato = false;  // false when the text has no header line
    QString nome;          // the header's name, without its description
    QVector<CTipoHatchRecFill::tipoDiagScalFill> linee;
};

// Reads the first pattern of a file's text. A line starting with ";" is a comment; a
// field that is missing or no number reads as 0; a dash pair counts when its drawn
// length is there, and a missing gap is 0.
Pattern leggi(const QString& testo);

}

#endif // LETTURAPAT_H
