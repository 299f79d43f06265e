/*
 * Keeps one process-wide set of keys already met, guarded by a single mutex, and answers whether a
 * key is new.
 */
#include "core/avvisounico.h"

#include "core/categorielog.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace avvisoUnico {

namespace {

QMutex& guardia()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString>& causeViste()
{
    static QSet<QString> viste;
    return viste;
}

bool& pieno()
{
    static bool detto = false;
    return detto;
}

}

bool primaVolta(const char* file, int riga, const QString& causa)
{
    // The call site is part of the key: cause 3 met at a.cpp:10 and at a.cpp:25 gives two keys, so
    // it is written once for each.
    const QString chiave = QLatin1String(file) + QLatin1Char(':') + QString::number(riga) + QLatin1Char(':') + causa;
    bool diPieno = false;
    {
        QMutexLocker blocco(&guardia());
        QSet<QString>& viste = causeViste();
        if (viste.contains(chiave))
            return false;
        if (viste.size() < kMassimoCause) {
            viste.insert(chiave);
            return true;
        }
        // Once 1024 keys are stored, the first new one sets the flag and writes the limit line;
        // later new ones return false in silence until dimentica() clears both.
        diPieno = !pieno();
        pieno() = true;
    }
    // Written outside the lock: a message handler may itself warn.
    if (diPieno)
        qCWarning(logCore).noquote()
            << QStringLiteral("More than %1 different warnings: further new ones are not written").arg(kMassimoCause);
    return false;
}

bool primaVolta(const char* file, int riga, qint64 causa)
{
    return primaVolta(file, riga, QString::number(causa));
}

void dimentica()
{
    QMutexLocker blocco(&guardia());
    causeViste().clear();
    pieno() = false;
}

}
