#include "exchange/modelli3d/controllomodello3d.h"

#include "exchange/modelli3d/corpoply.h"
#include "exchange/modelli3d/intestazioneoff.h"
#include "exchange/modelli3d/intestazioneply.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A header is a few lines; one longer than this is not a header.
constexpr qint64 kMassimaIntestazione = 4 * 1024 * 1024;

// The header, then the lists in the data, which the check reads in place.
QString difettoPly(QFile& f, const QByteArray& testa)
{
    IntestazionePly intestazione;
    const QString difetto = difettoIntestazionePly(testa, f.size(), &intestazione);
    if (!difetto.isEmpty())
        return difetto;
    uchar* mappa = f.map(0, f.size());
    if (!mappa) {
        f.seek(0);
        return difettoDatiPly(intestazione, f.readAll());
    }
    const QString difettoDati =
        difettoDatiPly(intestazione, QByteArray::fromRawData(reinterpret_cast<const char*>(mappa), f.size()));
    f.unmap(mappa);
    return difettoDati;
}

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
        return difettoPly(f, testa);
    if (sembraOff(QFileInfo(file).suffix(), testa))
        return difettoIntestazioneOff(testa, f.size());
    return QString();
}
