#include "exchange/modelli3d/controllomodello3d.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A PLY header is a few lines; one longer than this is not a header.
constexpr qint64 kMassimoIntestazionePly = 4 * 1024 * 1024;

bool spazio(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The library reads a PLY header line by line until a line that starts with the word
// "end_header"; without one it never stops.
bool intestazionePlyChiusa(const QByteArray& testa)
{
    const QByteArray parola("end_header");
    for (qsizetype i = testa.indexOf(parola); i >= 0; i = testa.indexOf(parola, i + 1)) {
        const qsizetype dopo = i + parola.size();
        const bool inizioRiga = i > 0 && testa.at(i - 1) == '\n';
        if (inizioRiga && (dopo == testa.size() || spazio(testa.at(dopo))))
            return true;
    }
    return false;
}

} // namespace

QString difettoModello3D(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString(); // the library says why it cannot read it
    const QByteArray testa = f.read(kMassimoIntestazionePly);
    // The library hands a file to its PLY reader by its suffix, or when no reader of its
    // suffix takes it and "ply" turns up among its first bytes; that reader then goes on
    // only if the first three letters are "ply" in any case, whatever follows them.
    const bool ply = QFileInfo(file).suffix().compare(QLatin1String("ply"), Qt::CaseInsensitive) == 0
                     || testa.left(3).toLower() == "ply";
    if (ply && !intestazionePlyChiusa(testa))
        return QCoreApplication::translate("import3dmodel",
                                           "Il file PLY è danneggiato: la sua intestazione non finisce con la riga "
                                           "\"end_header\".");
    return QString();
}
