// The toolbox's file and folder services, the side-bar list of the file dialogs and
// the reader of the user's key file.
#include "core/utilitytavem.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QtDebug>

namespace {
// The side bar begins with home, documents, desktop, downloads, pictures and the
// program's examples, textures and libraries; the folders used last follow them.
constexpr int kVociFisseBarraLaterale = 8;
constexpr int kMaxVociBarraLaterale = 13;
}

bool utility::fileExists(QString path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool utility::directoryExists(QString path)
{
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

QString utility::cartellaDocumenti()
{
    const QString documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    if (!documenti.isEmpty() && directoryExists(documenti))
        return documenti;
    return QDir::homePath();
}

bool utility::createDirectory(const QString& path)
{
    QDir cartella(path);
    if (cartella.exists()) {
        qCDebug(logCore) << "Directory already exists:" << path;
        return true;
    }
    if (cartella.mkpath(QStringLiteral("."))) {
        qCDebug(logCore) << "Directory created successfully:" << path;
        return true;
    }
    qCWarning(logCore) << "Failed to create directory:" << path;
    return false;
}

QString utility::createNewFilePath(const QString& path, const QString& newFileName)
{
    return QFileInfo(path).absoluteDir().filePath(newFileName);
}

bool utility::removeAllFilesInDirectory(const QString& path)
{
    const QDir cartella(path);
    if (!cartella.exists()) {
        qCDebug(logCore) << "Directory does not exist:" << path;
        return false;
    }
    bool tuttiRimossi = true;
    const QFileInfoList file = cartella.entryInfoList(QDir::Files);
    for (const QFileInfo& info : file) {
        if (!QFile::remove(info.absoluteFilePath())) {
            qCWarning(logCore) << "Failed to remove file:" << info.absoluteFilePath();
            tuttiRimossi = false;
        }
    }
    if (tuttiRimossi)
        qCDebug(logCore) << "All files removed successfully from directory:" << path;
    else
        qCWarning(logCore) << "Some files could not be removed from directory:" << path;
    return tuttiRimossi;
}

void utility::addPreferredUrl(QList<QUrl>& urls, QString path)
{
    const QUrl cartella = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    if (urls.contains(cartella))
        return;
    // A list without all its fixed entries takes the folder at its end.
    urls.insert(qMin(kVociFisseBarraLaterale, int(urls.size())), cartella);
    if (urls.size() > kMaxVociBarraLaterale)
        urls.removeLast();
}

QString utility::leggiAPIKey()
{
    // Only the user's own folder: a key file shipped beside the program would be a
    // key built into it.
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (cartella.isEmpty())
        return QString();
    QFile file(cartella + QLatin1Char('/') + QStringLiteral(MODULOK_SAVE));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    QString chiave;
    // The key itself never reaches a log: only the file is named.
    if (!letturaFlusso::leggiStringa(in, chiave)) {
        qCWarning(logCore).noquote() << QStringLiteral("File della chiave illeggibile: %1").arg(file.fileName());
        return QString();
    }
    return chiave;
}
