/*
 * Gives the model library a file system that only writes, with each file held back in a QSaveFile
 * until the export's outcome is known. Open keeps one reference to the save file in a list and
 * gives another to the stream, so Close can delete the stream without committing or losing the
 * file. The caller ends with concludi, which commits or cancels the whole list; a writer destroyed
 * before that cancels it.
 */
#include "exchange/modelli3d/scritturaassimp.h"

#include <assimp/IOStream.hpp>

#include <QFileInfo>
#include <QSaveFile>

namespace {

// One file being written; the save file stays with the writer, which commits it.
class FlussoSalvataggio : public Assimp::IOStream
{
public:
    explicit FlussoSalvataggio(std::shared_ptr<QSaveFile> file) : m_file(std::move(file)) {}

    size_t Read(void*, size_t, size_t) override { return 0; }
    size_t Write(const void* pvBuffer, size_t pSize, size_t pCount) override
    {
        // A zero item size would also divide by zero below.
        if (pSize == 0 || pCount == 0)
            return 0;
        const qint64 scritti = m_file->write(static_cast<const char*>(pvBuffer), qint64(pSize * pCount));
        // The interface counts whole items, not bytes: 10 bytes written with items of 4 gives 2.
        return scritti < 0 ? 0 : size_t(scritti) / pSize;
    }
    aiReturn Seek(size_t pOffset, aiOrigin pOrigin) override
    {
        qint64 posizione = qint64(pOffset);
        if (pOrigin == aiOrigin_CUR)
            posizione += m_file->pos();
        else if (pOrigin == aiOrigin_END)
            posizione += m_file->size();
        return m_file->seek(posizione) ? aiReturn_SUCCESS : aiReturn_FAILURE;
    }
    size_t Tell() const override { return size_t(m_file->pos()); }
    size_t FileSize() const override { return size_t(m_file->size()); }
    void Flush() override { m_file->flush(); }

private:
    std::shared_ptr<QSaveFile> m_file;
};

} // namespace

ScritturaAssimp::ScritturaAssimp() = default;

ScritturaAssimp::~ScritturaAssimp()
{
    // Not concluded: nothing replaces the old files.
    for (const auto& file : std::as_const(m_file))
        file->cancelWriting();
}

bool ScritturaAssimp::Exists(const char* pFile) const
{
    return QFileInfo::exists(QString::fromUtf8(pFile));
}

Assimp::IOStream* ScritturaAssimp::Open(const char* pFile, const char* pMode)
{
    const QString percorso = QString::fromUtf8(pFile);
    if (!pMode || !QByteArray(pMode).contains('w')) {
        // The error is kept, so concludi fails even if the library carries on without this file
        // and reports success.
        m_errore = QStringLiteral("%1: sola scrittura").arg(percorso);
        return nullptr;
    }
    auto file = std::make_shared<QSaveFile>(percorso);
    if (!file->open(QIODevice::WriteOnly)) {
        m_errore = QStringLiteral("%1: %2").arg(percorso, file->errorString());
        return nullptr;
    }
    m_file.append(file);
    return new FlussoSalvataggio(file);
}

void ScritturaAssimp::Close(Assimp::IOStream* pFile)
{
    delete pFile;
}

bool ScritturaAssimp::concludi(bool riuscita, QString* errore)
{
    bool ok = riuscita && m_errore.isEmpty();
    for (const auto& file : std::as_const(m_file)) {
        if (!ok) {
            file->cancelWriting();
        } else if (!file->commit()) {
            m_errore = QStringLiteral("%1: %2").arg(file->fileName(), file->errorString());
            ok = false;
        }
    }
    // With the list empty, the destructor has nothing left to cancel.
    m_file.clear();
    // If the export failed but no file did, the text is empty: the reason must then come from the
    // library.
    if (errore)
        *errore = m_errore;
    return ok;
}
