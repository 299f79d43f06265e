// The driver of the old-format reader: the order of the file's sections and what the
// open document becomes from each.
#include "document/binaryinterpretsfile.h"

#include "exchange/dialogs/dialogaperturadocumento.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {

// Stacking level k sits at Z 10 k.
constexpr double kPassoLivello = 10;

} // namespace

BinaryInterpretsFile::BinaryInterpretsFile(MainWindow* win, QIODevice* device)
    : m_win(win)
    , m_device(device)
{
    for (int k = 0; k < kLivelli; ++k)
        m_livelli[k] = kPassoLivello * (k + 1);
    if (m_device) {
        m_dimensione = m_device->size();
        m_device->seek(0);
    }
}

BinaryInterpretsFile::~BinaryInterpretsFile()
{
    delete m_progress;
}

double BinaryInterpretsFile::stackingLevel(int k) const
{
    return m_livelli[qBound(1, k, kLivelli) - 1];
}

void BinaryInterpretsFile::setProgressText(const QString& testo)
{
    if (m_progress)
        m_progress->setLabel(testo);
    Q_EMIT progressText(testo);
    // The window repaints; what the user types waits, so nothing changes under the reader.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
