// A named line thickness: its width in pixels at the reference resolution and its
// real width in millimetres, which printing and the element pens use.
#ifndef CSPESSORELINEE_H
#define CSPESSORELINEE_H

#include <QObject>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"
#include "core/streamcheck.h"

class QDataStream;

class CSpessoreLinee : public QObject
{
    Q_OBJECT
public:
    // Pixels per centimetre at which spessorePixel() is given.
    static constexpr int kPixelCmRiferimento = 28;
    // Real widths below this many millimetres are read as 0.
    static constexpr qreal kSpessoreMinimoMm = 0.05;
    // Smallest stream size of a record (empty name), to bound counts read off a stream.
    static constexpr qint64 kByteRecord = streamcheck::kByteString + streamcheck::kByteInt32
                                          + streamcheck::kByteDouble;

    explicit CSpessoreLinee(QObject* parent = nullptr) : QObject(parent) {}

    QString nome() const { return mnome; }
    void setNome(const QString& nome) { mnome = nome; }
    int spessorePixel() const { return mspessorepixel; }
    void setSpesorePixel(int pixel) { mspessorepixel = pixel; }
    qreal HPGL2Spess() const { return mspessorereale; }
    void setHPGL2Spess(qreal millimetri) { mspessorereale = millimetri; }

    // The record: name, int32 pixel width, double width in millimetres.
    void serialize(QDataStream& out) const;
    // Reads into this thickness; a damaged record leaves it untouched and marks the stream.
    void deserialize(QDataStream& in);

    // The table: an int32 count, then the records in order. A null entry is written as
    // an empty record so the count and the indices after it stay right.
    static void scriviTabella(QDataStream& out, const QVector<CSpessoreLinee*>& tabella);
    // Reads a table written by scriviTabella into new records owned by `parent`; the
    // result replaces `tabella` only when the whole table was read (the records it held
    // are not destroyed: their owner keeps them). False, with the stream marked, otherwise.
    static bool leggiTabella(QDataStream& in, QObject* parent, QVector<CSpessoreLinee*>& tabella);

private:
    QString mnome;
    int mspessorepixel = 0;
    qreal mspessorereale = 0;
};

#endif // CSPESSORELINEE_H
