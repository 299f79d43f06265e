// The reading of an XYZ text file of survey points: each line split at the format's
// separator, its first fields read by their meaning.
#ifndef IMPORTAXYZ_H
#define IMPORTAXYZ_H

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

struct tFormatoXYZ;
class QTextStream;

namespace importaXYZ {

// A point of the file in centimetres: its place on the plan and its elevation.
struct PuntoXYZ {
    QPointF pianta;
    qreal quota = 0;
};

// The point of one line, the coordinates multiplied by `fattore` (centimetres in one
// unit of the file). Nothing for a line of fewer than two fields, or one whose X, Y or Z
// field is not a number; an empty field reads 0, a coordinate no field gives is 0, and
// fields past the fifth are not read.
std::optional<PuntoXYZ> leggiRiga(const QString& riga, const tFormatoXYZ& formato, qreal fattore);

// The points of every line of `testo`, in file order.
QList<PuntoXYZ> leggi(QTextStream& testo, const tFormatoXYZ& formato, qreal fattore);

} // namespace importaXYZ

#endif // IMPORTAXYZ_H
