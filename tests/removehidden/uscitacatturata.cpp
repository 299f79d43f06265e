/*
 * Points the standard output descriptor at a temporary file during the call, then restores it and
 * reads the file back.
 */
#include "tests/removehidden/uscitacatturata.h"

#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace removehidden {

QString uscitaDi(const std::function<void()>& chiamata)
{
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("<no temporary file>");
    std::fflush(stdout);
    const int salvato = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    chiamata();
    // Text still buffered in stdio would otherwise come out after the restore and miss the file.
    std::fflush(stdout);
    ::dup2(salvato, STDOUT_FILENO);
    ::close(salvato);
    file.seek(0);
    return QString::fromLocal8Bit(file.readAll());
}

} // namespace removehidden
