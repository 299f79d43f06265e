#include "core/letturaflusso.h"

#include <QIODevice>
#include <QtEndian>
#include <QtDebug>

namespace letturaFlusso {

namespace {
// QDataStream's length marker of a null string.
constexpr quint32 kStringaNulla = 0xffffffffu;
constexpr qint64 kByteLunghezza = sizeof(quint32);
}

void segnalaDanno(QDataStream& stream, const QString& motivo)
{
    qWarning().noquote() << motivo;
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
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
