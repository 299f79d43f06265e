// The time-stamped copy of a document made before every save.
#include "core/utilitytavem.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/orologio.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QtDebug>

namespace {
const QString kSuffissoCartellaPrincipale = QStringLiteral("_Backup");
const QString kFormatoDataOra = QStringLiteral("yyyyMMddhhmmss");
// A computer clock at or before this date is wrong: old copies are kept rather than
// judged by it.
constexpr int kAnnoMinimoAffidabile = 2021;
constexpr int kMeseMinimoAffidabile = 3;

QDateTime dataMinimaAffidabile()
{
    return QDateTime(QDate(kAnnoMinimoAffidabile, kMeseMinimoAffidabile, 1), QTime(0, 0, 0));
}

// The oldest copy may go only when it is a plain file right inside the document's own
// backup folder, itself a real folder: a link could send the deletion elsewhere.
bool eliminabile(const QFileInfo& copia, const QString& cartellaDocumento)
{
    const QFileInfo cartella(cartellaDocumento);
    if (cartella.isSymLink() || copia.isSymLink() || !copia.isFile())
        return false;
    const QString cartellaReale = cartella.canonicalFilePath();
    return !cartellaReale.isEmpty()
            && QFileInfo(copia.canonicalFilePath()).absolutePath() == cartellaReale;
}

// A save adds one copy; beyond the limit it drops the oldest copy and, while the
// count is still above the limit (the limit was lowered), one more. So a lowered limit
// is reached over several saves, one copy fewer each time, and never by clearing a
// folder of copies in one go.
constexpr int kCopieEliminateAlMassimo = 2;

void eliminaCopiePiuVecchie(const QString& cartellaDocumento, const QString& estensione,
                            short maxBackup)
{
    const QDir cartella(cartellaDocumento);
    QFileInfoList copie = cartella.entryInfoList(
            {QStringLiteral("*.") + estensione}, QDir::Files, QDir::Time);
    if (copie.size() <= maxBackup)
        return;
    if (orologio::adesso() <= dataMinimaAffidabile()) {
        utility::alertMessage(QObject::tr("Problemi sulla Data del computer! Non è possibile cancellare i vecchi backup"));
        return;
    }
    for (int eliminate = 0; eliminate < kCopieEliminateAlMassimo && copie.size() > maxBackup; ++eliminate) {
        const QFileInfo piuVecchia = copie.takeLast();
        if (!eliminabile(piuVecchia, cartellaDocumento)) {
            qCWarning(logCore).noquote()
                << QStringLiteral("Backup non eliminato, fuori dalla sua cartella: %1").arg(piuVecchia.absoluteFilePath());
            return;
        }
        if (!QFile::remove(piuVecchia.absoluteFilePath())) {
            utility::alertMessage(QObject::tr("Impossibile eliminare il file di backUp:%1")
                                          .arg(piuVecchia.absoluteFilePath()));
            return;
        }
    }
}
}

bool utility::createBackupFile(const QString backupFolder, const QString pathfile, short maxBackup)
{
    // A limit of 0 (or a meaningless negative one) turns backups off; a document never
    // saved has nothing to copy.
    if (maxBackup <= 0 || !QFileInfo(pathfile).isFile())
        return false;

    const QString cartellaPrincipale = backupFolder + QLatin1Char('/')
            + QCoreApplication::applicationName() + kSuffissoCartellaPrincipale;
    if (!QFileInfo(cartellaPrincipale).isDir() && !QDir().mkdir(cartellaPrincipale)) {
        alertMessage(QObject::tr("Non posso creare la cartella di Back-Up in:%1").arg(cartellaPrincipale));
        return false;
    }

    const QFileInfo documento(pathfile);
    const QString nomeBase = documento.completeBaseName();
    const QString estensione = documento.suffix();
    const QString cartellaDocumento = cartellaPrincipale + QLatin1Char('/')
            + QStringLiteral(BACK_SUF) + nomeBase;
    if (!QFileInfo(cartellaDocumento).isDir() && !QDir().mkdir(cartellaDocumento))
        alertMessage(QObject::tr("Non posso creare la cartella di Back-Up:%1").arg(cartellaDocumento));

    const QString dataOra = orologio::adesso().toString(kFormatoDataOra);
    QString copia;
    for (int contatore = 0;; ++contatore) {
        copia = cartellaDocumento + QLatin1Char('/') + nomeBase
                + QStringLiteral("_%1_%2.%3").arg(dataOra, QString::number(contatore), estensione);
        if (!QFileInfo::exists(copia))
            break;
    }

    if (!QFile::copy(pathfile, copia)) {
        alertMessage(QObject::tr("Impossibile copiare il file:%1 in %2").arg(pathfile, copia));
        // No new copy: keep every old one, and say that nothing was saved.
        return false;
    }

    eliminaCopiePiuVecchie(cartellaDocumento, estensione, maxBackup);
    return true;
}
