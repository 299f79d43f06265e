/*
 * Reads DXF drawings into databases and looks up files by name. readFile() checks that the path is
 * a file, peeks at its first bytes to refuse known foreign formats, then loads it whole, turns
 * binary DXF into text and hands that to the parser with a progress meter. Failures before parsing
 * are raised as OdError, whereas findFile() reports a miss with an empty string.
 */
#include "platform/drawingdb/oddbhostappservices.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/dxfbinario.h"
#include "platform/drawingdb/dxflettore.h"
#include "platform/drawingdb/oddbhostappprogressmeter.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace {

[[noreturn]] void formatoNonSupportato(const char* format)
{
    throw OdError(eUnsupportedFileFormat,
                  OdString(QStringLiteral("Unsupported file format: %1 (only DXF drawings, ASCII or binary, can be read)")
                               .arg(QString::fromLatin1(format))
                               .toStdWString()));
}

// The formats that are recognised to be refused: by their first bytes, else by the
// name's extension. Null for a file that may be a DXF.
const char* formatoRifiutato(const QByteArray& head, const QString& suffix)
{
    // An ASCII DXF opens with a group code: a section or a comment, a binary one with its
    // sentinel, whatever the name says.
    const QByteArray first = head.left(head.indexOf('\n')).trimmed();
    // Tested before the suffix, so a DXF named .dwg is still read. Trimming lets a padded "  0"
    // with a carriage return match.
    if (first == "0" || first == "999" || dxfBinario(head))
        return nullptr;
    if (head.startsWith("AutoCAD DXB"))
        return "DXB";
    if (head.startsWith("(DWF V") || head.startsWith("(W2D V"))
        return "DWF";
    // "AC1015" passes: six bytes, a digit from 1 to 9 after the letters, and 1015 above zero. The
    // size test comes first to guard the reads at 2 to 5.
    if (head.size() >= 6 && head.startsWith("AC") && head.at(2) >= '1' && head.at(2) <= '9'
        && QByteArray(head.constData() + 2, 4).toInt() > 0)
        return "DWG";
    // Zip archives in general begin with PK, so the suffix has to confirm it.
    if (head.startsWith("PK") && (suffix == QLatin1String("dwf") || suffix == QLatin1String("dwfx")))
        return "DWF";
    // The contents settled nothing; from here the name decides.
    if (suffix == QLatin1String("dwg"))
        return "DWG";
    if (suffix == QLatin1String("dwf") || suffix == QLatin1String("dwfx"))
        return "DWF";
    if (suffix == QLatin1String("dxb"))
        return "DXB";
    return nullptr;
}

} // namespace

OdDbDatabasePtr OdDbHostAppServices::readFile(const OdString& fileName, bool allowCPConversion, bool partialLoad,
                                              Oda::FileShareMode shareMode, const OdPassword& password)
{
    Q_UNUSED(allowCPConversion)
    Q_UNUSED(partialLoad)
    Q_UNUSED(shareMode)
    Q_UNUSED(password)
    const QString path = QString::fromStdWString(fileName.c_str());
    QFile file(path);
    // A directory is also reported as not found.
    if (!QFileInfo(path).isFile())
        throw OdError(eFileNotFound, OdString(QStringLiteral("File not found: %1").arg(path).toStdWString()));
    if (!file.open(QIODevice::ReadOnly))
        throw OdError(eCantOpenFile, OdString(QStringLiteral("Can't open file: %1").arg(path).toStdWString()));
    // peek() leaves the read position at 0, so readAll() below still gets the file from its start.
    const QByteArray head = file.peek(32);
    if (const char* refused = formatoRifiutato(head, QFileInfo(path).suffix().toLower()))
        formatoNonSupportato(refused);
    QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own, so a broken read has to be looked up in error().
    if (file.error() != QFileDevice::NoError)
        throw OdError(eCantOpenFile, OdString(QStringLiteral("Can't read file: %1").arg(path).toStdWString()));
    if (dxfBinario(bytes))
        bytes = dxfBinarioInTesto(bytes);
    // Requested after the checks that can throw, so the try block can cover its use; both ways out
    // release it.
    OdDbHostAppProgressMeter* meter = newProgressMeter();
    try {
        OdDbDatabasePtr db = leggiDatabaseDxf(bytes, fileName, meter);
        releaseProgressMeter(meter);
        return db;
    } catch (...) {
        releaseProgressMeter(meter);
        throw;
    }
}

OdDbDatabasePtr OdDbHostAppServices::createDatabase(bool defaultObjects, OdDb::MeasurementValue measurement) const
{
    return OdDbDatabase::createObject(defaultObjects, measurement);
}

OdString OdDbHostAppServices::findFile(const OdString& fileName, OdDbDatabase* database, FindFileHint hint)
{
    Q_UNUSED(hint)
    const QString name = QString::fromStdWString(fileName.c_str());
    if (name.isEmpty())
        return OdString();
    if (QFileInfo(name).isFile())
        return OdString(QFileInfo(name).absoluteFilePath().toStdWString());
    if (database) {
        // Keeps just the last part of the name: "refs/a.png" for a drawing in /work is tried as
        // /work/a.png.
        const QString beside = QFileInfo(QString::fromStdWString(database->getFilename().c_str())).absolutePath()
                               + QLatin1Char('/') + QFileInfo(name).fileName();
        if (QFileInfo(beside).isFile())
            return OdString(beside.toStdWString());
    }
    return OdString();
}
