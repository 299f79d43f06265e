/*
 * Stores a named dash pattern in a stream, restores it and compares two of them. The stream
 * operators only forward to serialize() and deserialize(), so both routes share one record format.
 * The operators return the stream, so a caller learns of a damaged record from its status.
 */
#include "styles/ctipolinea.h"

#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"

#include <QDataStream>

CTipoLinea::CTipoLinea(QObject* parent)
    : QObject(parent)
{
}

void CTipoLinea::serialize(QDataStream& s) const
{
    s << mnome << qint32(mDashPattern.size());
    for (const qreal trattino : mDashPattern)
        s << double(trattino);
}

void CTipoLinea::deserialize(QDataStream& s)
{
    QString nome;
    int count = 0;
    if (!letturaFlusso::leggiStringa(s, nome)
        || !streamcheck::leggiConteggio(s, streamcheck::kByteDouble, count, "line-type dashes"))
        return;
    QVector<qreal> trattini(count);
    // No check is needed inside the loop: once QDataStream runs out of data it keeps its error
    // status and yields zeros, so the single test afterwards catches a cut at any dash.
    for (qreal& trattino : trattini) {
        double valore = 0;
        s >> valore;
        trattino = valore;
    }
    if (s.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(s, QStringLiteral("Damaged line type: its dash lengths are cut short"));
        return;
    }
    mnome = nome;
    mDashPattern = trattini;
}

bool operator==(const CTipoLinea& item1, const CTipoLinea& item2)
{
    if (item1.mnome != item2.mnome || item1.mDashPattern.size() != item2.mDashPattern.size())
        return false;
    // Value by value, not QVector's ==, which takes shared data as equal and so would
    // let a NaN equal itself.
    for (qsizetype i = 0; i < item1.mDashPattern.size(); ++i) {
        if (!(item1.mDashPattern.at(i) == item2.mDashPattern.at(i)))
            return false;
    }
    return true;
}

QDataStream& operator<<(QDataStream& s, const CTipoLinea& item)
{
    item.serialize(s);
    return s;
}

QDataStream& operator>>(QDataStream& s, CTipoLinea& item)
{
    item.deserialize(s);
    return s;
}
