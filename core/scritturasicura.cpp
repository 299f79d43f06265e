#include "core/scritturasicura.h"

#include "core/categorielog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

// The system errors a user can act on; the others are told in the system's own words.
constexpr std::array kErroriNoti = {ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM};

// Qt's text for a device that holds no error string.
const char* const kErroreIgnoto = "Unknown error";

// The error behind a device's text, when the text is the system's for one of them.
bool noto(int codice)
{
    return std::find(kErroriNoti.begin(), kErroriNoti.end(), codice) != kErroriNoti.end();
}

int codiceDelTesto(const QString& testo)
{
    for (int codice : kErroriNoti) {
        if (testo == qt_error_string(codice))
            return codice;
    }
    return 0;
}

}

QString scritturaSicura::motivo(const QFileDevice& file, int codiceSistema)
{
    const QString testo = file.errorString();
    // The writer's own code may have left an unrelated errno behind: only a known one counts.
    const int codice = noto(codiceSistema) ? codiceSistema : codiceDelTesto(testo);
    const QFileInfo destinazione(file.fileName());
    const QString cartella = QDir::toNativeSeparators(destinazione.absolutePath());
    switch (codice) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("scritturaSicura", "il disco è pieno, libera spazio o salva su un altro disco");
    case EFBIG:
        return QCoreApplication::translate("scritturaSicura", "il file supera la dimensione che questo disco consente");
    case EROFS:
        return QCoreApplication::translate("scritturaSicura", "il disco della cartella %1 è di sola lettura").arg(cartella);
    case EACCES:
    case EPERM:
        if (destinazione.exists() && !destinazione.isWritable())
            return QCoreApplication::translate("scritturaSicura", "il file è protetto dalla scrittura");
        return QCoreApplication::translate("scritturaSicura", "non hai il permesso di scrivere nella cartella %1").arg(cartella);
    default:
        break;
    }
    if (!QFileInfo(destinazione.absolutePath()).isDir())
        return QCoreApplication::translate("scritturaSicura", "la cartella %1 non esiste").arg(cartella);
    if (destinazione.exists() && !destinazione.isWritable())
        return QCoreApplication::translate("scritturaSicura", "il file è protetto dalla scrittura");
    // A buffered write that failed may leave the device without the system's text.
    if (testo.isEmpty() || testo == QCoreApplication::translate("QIODevice", kErroreIgnoto))
        return QCoreApplication::translate("scritturaSicura", "il sistema non ha accettato la scrittura sul disco");
    return testo;
}

bool scritturaSicura::scrivi(const QString& percorso, const std::function<bool(QIODevice&)>& scrittore,
                             QString* motivoFallimento, QIODevice::OpenMode modo)
{
    QSaveFile file(percorso);
    const auto fallito = [&](const QString& perche) {
        qCWarning(logCore).noquote() << QStringLiteral("%1 not written: %2").arg(percorso, perche);
        if (motivoFallimento)
            *motivoFallimento = perche;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | modo))
        return fallito(motivo(file));
    // The device's buffer drops the system's error on a failed write: it is taken from
    // errno at once, before another call can change it.
    errno = 0;
    const bool completo = scrittore(file);
    int codice = errno;
    // A device error is the reason even when the writer noticed it first.
    if (file.error() != QFileDevice::NoError) {
        const QString perche = motivo(file, codice);
        file.cancelWriting();
        return fallito(perche);
    }
    if (!completo) {
        file.cancelWriting();
        if (motivoFallimento)
            motivoFallimento->clear();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        codice = errno;
        return fallito(motivo(file, codice));
    }
    return true;
}
