#include "core/streamcheck.h"

#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QIODevice>
#include <QString>

namespace streamcheck {

bool conteggioPlausibile(QDataStream& in, qint64 count, qint64 byteMinimi, const char* cosa)
{
    if (count < 0) {
        letturaFlusso::segnalaDanno(
            in, QStringLiteral("Damaged record: negative count %1 of %2").arg(count).arg(QLatin1String(cosa)));
        return false;
    }
    // Without a device nothing can be read anyway; the read itself will fail.
    const qint64 rimasti = in.device() ? in.device()->bytesAvailable() : 0;
    if (count > 0 && count > rimasti / qMax<qint64>(1, byteMinimi)) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged record: %1 %2 announced but only %3 bytes left")
                                            .arg(count)
                                            .arg(QLatin1String(cosa))
                                            .arg(rimasti));
        return false;
    }
    return true;
}

bool leggiConteggio(QDataStream& in, qint64 byteMinimi, int& count, const char* cosa)
{
    qint32 letto = 0;
    in >> letto;
    if (in.status() != QDataStream::Ok || !conteggioPlausibile(in, letto, byteMinimi, cosa))
        return false;
    count = letto;
    return true;
}

}
