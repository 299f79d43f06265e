/*
 * Default file operations, built on Qt except where replacing a file in one step or asking whether
 * it is running needs the system's own behaviour. Failures come back as false, not as exceptions,
 * with the reason passed on where the method takes `errore`.
 */
#include "operazionifile.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace updater {

OperazioniFile::~OperazioniFile() = default;

bool OperazioniFile::rinomina(const QString& da, const QString& a, QString* errore)
{
    QFile file(da);
    // QFile::rename does not overwrite: an existing `a` makes it fail. When a plain rename is
    // impossible, Qt falls back to copying and removing.
    if (file.rename(a))
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}

bool OperazioniFile::sostituisci(const QString& da, const QString& a, QString* errore)
{
    // rename(2), and MoveFileEx with MOVEFILE_REPLACE_EXISTING on Windows, both replace
    // the destination in place.
    std::error_code codice;
    // The error_code overload reports a failed rename without throwing. There is no copying
    // fallback here, so on Unix both paths must lie on the same file system.
    std::filesystem::rename(std::filesystem::path(da.toStdU16String()), std::filesystem::path(a.toStdU16String()), codice);
    if (!codice)
        return true;
    if (errore)
        *errore = QString::fromLocal8Bit(codice.message().c_str());
    return false;
}

bool OperazioniFile::inUso(const QString& percorso)
{
#ifdef Q_OS_UNIX
    // The kernel refuses to open a running executable for writing.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    // Other failures, such as a missing file or denied access, do not count as in use.
    return errno == ETXTBSY;
#else
    QFile file(percorso);
    // ExistingOnly keeps the question from creating the file. A failed open counts as in use only
    // if the file exists.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return file.exists();
    return false;
#endif
}

bool OperazioniFile::rimuovi(const QString& percorso, QString* errore)
{
    QFile file(percorso);
    if (file.remove())
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}

bool OperazioniFile::copia(const QString& da, const QString& a, QString* errore)
{
    QFile file(da);
    if (file.copy(a))
        return true;
    if (errore)
        *errore = file.errorString();
    return false;
}

bool OperazioniFile::creaCartella(const QString& percorso)
{
    // Makes one level only, and answers false when the folder already exists.
    return QDir().mkdir(percorso);
}

bool OperazioniFile::rimuoviCartella(const QString& percorso)
{
    // Removes only an empty folder, so files still inside are never lost.
    return QDir().rmdir(percorso);
}

bool OperazioniFile::scriviProva(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) {
        qDebug() << "error create file" << file.errorString();
        return false;
    }
    const bool scritto = file.write("something\n") > 0;
    // The short line may sit in the buffer until close writes it out, so the error is checked
    // afterwards.
    file.close();
    return scritto && file.error() == QFileDevice::NoError;
}

}
