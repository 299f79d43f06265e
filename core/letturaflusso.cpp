#include "core/letturaflusso.h"

#include "core/categorielog.h"

#include <QDebug>
#include <QIODevice>
#include <QtEndian>

#include <cmath>

namespace letturaFlusso {

namespace {
// QDataStream's length marker of a null string.
constexpr quint32 kStringaNulla = 0xffffffffu;
constexpr qint64 kByteLunghezza = sizeof(quint32);
}

Posizione posizione(const QDataStream& stream)
{
    const QIODevice* device = stream.device();
    return Posizione{device ? device->pos() : -1};
}

QDebug operator<<(QDebug debug, Posizione posizione)
{
    const QDebugStateSaver stato(debug);
    if (posizione.byte < 0)
        debug.nospace() << "at an unknown byte";
    else
        debug.nospace() << "at byte " << posizione.byte;
    return debug;
}

void segnalaDanno(QDataStream& stream, const QString& motivo)
{
    qCWarning(logCore).noquote() << motivo << posizione(stream);
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
}

bool leggiTrasformazionePiana(QDataStream& stream, QTransform& trasformazione)
{
    QTransform letta;
    stream >> letta;
    if (stream.status() != QDataStream::Ok)
        return false;
    const qreal voci[] = {letta.m11(), letta.m12(), letta.m13(), letta.m21(), letta.m22(),
                          letta.m23(), letta.m31(), letta.m32(), letta.m33()};
    for (const qreal voce : voci) {
        if (!std::isfinite(voce)) {
            segnalaDanno(stream, QStringLiteral("Record danneggiato: una trasformazione contiene un non-numero"));
            return false;
        }
    }
    if (!letta.isAffine()) {
        segnalaDanno(stream, QStringLiteral("Record danneggiato: una trasformazione in prospettiva"));
        return false;
    }
    trasformazione = letta;
    return true;
}

bool leggiStringa(QDataStream& stream, QString& testo)
{
    if (stream.status() != QDataStream::Ok)
        return false;
    QIODevice* device = stream.device();
    if (device) {
        const QByteArray prefisso = device->peek(kByteLunghezza);
        if (prefisso.size() < kByteLunghezza) {
            segnalaDanno(stream, QStringLiteral("Record troncato: manca la lunghezza di un testo"));
            return false;
        }
        const quint32 lunghezza = stream.byteOrder() == QDataStream::BigEndian
                ? qFromBigEndian<quint32>(prefisso.constData())
                : qFromLittleEndian<quint32>(prefisso.constData());
        if (lunghezza != kStringaNulla && lunghezza > device->bytesAvailable() - kByteLunghezza) {
            segnalaDanno(stream, QStringLiteral("Record danneggiato: testo di %1 byte oltre la fine dei dati")
                                         .arg(lunghezza));
            return false;
        }
    }
    QString letto;
    stream >> letto;
    if (stream.status() != QDataStream::Ok)
        return false;
    testo = letto;
    return true;
}

}
