/*
 * Reads an IFC file into a header, a model and its schema, and writes them back. Reading from a
 * path ends in readData, which replaces all three only after the parser has returned; writing to a
 * path ends in write, which needs both a schema and a model. A file that cannot be opened or read
 * throws OdError, while writing returns a code and leaves the text in m_lastError.
 */
#include "platform/ifc/odifcfile.h"

#include "core/categorielog.h"
#include "platform/ifc/stepreader.h"
#include "platform/ifc/stepwriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

OdStepFile::OdStepFile(const OdIfc::IfcSchemaDef* schema)
    : m_schema(schema)
{
    if (schema) {
        m_model = OdDAI::ModelPtr(new OdDAI::Model(schema));
        m_header.fileSchema().schemaIdentifiers = OdArray<std::string>{schema->name()};
    }
}

OdStepFile::~OdStepFile() = default;

void OdStepFile::release()
{
    // The object deletes itself when the count runs out, so it must live on the heap and not be
    // touched after the last release.
    if (--m_refs <= 0)
        delete this;
}

OdDAI::ModelPtr OdStepFile::getModel(OdDAI::SdaiAccessMode mode) const
{
    Q_UNUSED(mode)
    return m_model;
}

namespace {
constexpr qint64 kMappaDa = qint64(1) << 20;
}

OdResult OdStepFile::readFile(const OdString& path)
{
    const QString percorso = QString::fromStdWString(path.str());
    QFile file(percorso);
    if (percorso.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        throw OdError(eCantOpenFile,
                      OdString(QStringLiteral("Cannot open the IFC file \"%1\": %2")
                                   .arg(percorso, percorso.isEmpty() ? QStringLiteral("no file given") : file.errorString())
                                   .toStdWString()));
    }
    // A large file is read in place, mapped; a small one is copied, which costs less than
    // a mapping's set-up and tear-down. Where mapping is refused the bytes are copied too.
    const qint64 size = file.size();
    if (size >= kMappaDa) {
        // The mapping ends when `file` is destroyed, so parsing has to finish within this call.
        if (const uchar* mapped = file.map(0, size))
            return readData(reinterpret_cast<const char*>(mapped), std::size_t(size), QFileInfo(percorso).fileName());
    }
    const QByteArray bytes = file.readAll();
    // readAll reports no failure by itself: it returns the bytes it got, which could pass for a
    // short file.
    if (file.error() != QFileDevice::NoError) {
        throw OdError(eCantOpenFile, OdString(QStringLiteral("Cannot read the IFC file \"%1\": %2")
                                                  .arg(percorso, file.errorString())
                                                  .toStdWString()));
    }
    return readData(bytes.constData(), std::size_t(bytes.size()), QFileInfo(percorso).fileName());
}

OdResult OdStepFile::readData(const char* data, std::size_t size, const QString& source)
{
    OdIfc::StepReadResult read = OdIfc::readStepData(data, size, source.isEmpty() ? QStringLiteral("(data)") : source);
    // Only a whole read replaces what the file held.
    m_header = read.header;
    m_model = read.model;
    m_schema = read.model->schema();
    return eOk;
}

OdResult OdStepFile::write(QIODevice& device)
{
    m_lastError.clear();
    if (!m_schema || m_model.isNull()) {
        m_lastError = QStringLiteral("The IFC file has no schema: there is nothing to write");
        return eInvalidInput;
    }
    if (!OdIfc::writeStepFile(device, m_header, m_schema->name(), *m_model, m_lastError))
        return eCantOpenFile;
    return eOk;
}

OdResult OdStepFile::writeFile(const OdString& path, bool unused)
{
    Q_UNUSED(unused)
    return writeFile(QString::fromStdWString(path.str()));
}

OdResult OdStepFile::writeFile(const QString& path)
{
    m_lastError.clear();
    // QSaveFile writes beside the target and replaces it only at commit, so a failed write leaves
    // the earlier file as it was.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        m_lastError = QStringLiteral("Cannot write the IFC file \"%1\": %2")
                          .arg(path, path.isEmpty() ? QStringLiteral("no file given") : file.errorString());
        return eCantOpenFile;
    }
    // The header names the file it is written to unless the program named it.
    const bool nomeDalFile = m_header.fileName().name.empty();
    if (nomeDalFile)
        m_header.fileName().name = QFileInfo(path).fileName().toStdString();
    OdResult result = write(file);
    // The name was lent for this write only; cleared again, it lets a later write to another path
    // carry that path's name.
    if (nomeDalFile)
        m_header.fileName().name.clear();
    if (result != eOk) {
        // m_lastError already holds the reason, set during write, and is left alone.
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        m_lastError = QStringLiteral("Cannot write the IFC file \"%1\": %2").arg(path, file.errorString());
        return eCantOpenFile;
    }
    return eOk;
}
