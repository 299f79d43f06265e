// One family of parallel lines of a diagonal-lines fill.
#ifndef CTIPOTRATTEGGIODIAGONALE_H
#define CTIPOTRATTEGGIODIAGONALE_H

#include <QColor>
#include <QObject>

#include "core/globaliunit.h"
#include "core/streamcheck.h"

class CTipoTratteggioDiagonale : public QObject
{
    Q_OBJECT

public:
    // Format number at the head of a family's record.
    static constexpr qint32 kFormatoRecord = 100;
    // Smallest stream size of a family's record, to bound counts read off a stream.
    static constexpr qint64 kByteRecord = streamcheck::kByteInt32 * 3 + streamcheck::kByteDouble * 3
                                          + streamcheck::kByteColore;

    explicit CTipoTratteggioDiagonale(QObject* parent);

    void serialize(QDataStream& out) const;
    // Reads into this family; leaves it untouched when the stream fails.
    void deserialize(QDataStream& in);

    qreal passo = 0.2;          // spacing between the lines, cm
    QColor colore = QColor(Qt::black);
    int spessore = 0;           // index into the line-thickness table
    qreal angolo = 45.0;        // degrees
    int m_listTipoLinea = 0;    // index into the line-type table
    qreal offSet = 0.0;         // shift across the lines, cm
};

#endif // CTIPOTRATTEGGIODIAGONALE_H
