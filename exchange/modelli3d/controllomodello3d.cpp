#include "exchange/modelli3d/controllomodello3d.h"

#include "exchange/modelli3d/intestazioneoff.h"
#include "exchange/modelli3d/intestazioneply.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A header is a few lines; one longer than this is not a header.
constexpr qint64 kMassimaIntestazione = 4 * 1024 * 1024;

} // namespace

QString difettoModello3D(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString(); // the library says why it cannot read it
    const QByteArray testa = f.read(kMassimaIntestazione);
    // Whatever its name, the library hands a file to its PLY reader when no reader of its
    // suffix takes it and "ply" turns up among its first bytes; that reader goes on only
    // when the first line starts with those three letters, in any case.
    if (sembraPly(testa))
        return difettoIntestazionePly(testa, f.size());
    if (sembraOff(QFileInfo(file).suffix(), testa))
        return difettoIntestazioneOff(testa, f.size());
    return QString();
}
