/*
 * Stores the window's favourite colours as a count followed by colour and name pairs, and reads
 * them back into temporary lists that replace the caller's only once every pair has arrived.
 */
#include "document/palettedocumento.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"

namespace paletteDocumento {

namespace {
constexpr qint64 kByteMinimiColore = streamcheck::kByteColore + streamcheck::kByteString;
}

void scrivi(QDataStream& out, const MainWindow* win)
{
    out << qint32(win->coloriPreferiti.size());
    // value(i) gives an empty name when the names run short, so every colour still has its pair.
    for (int i = 0; i < win->coloriPreferiti.size(); ++i)
        out << win->coloriPreferiti.at(i) << win->nomiColoriPreferiti.value(i);
}

bool leggi(QDataStream& in, QVector<QColor>& colori, QVector<QString>& nomi)
{
    int n = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiColore, n, "palette colours"))
        return false;
    QVector<QColor> letti(n);
    QVector<QString> nomiLetti(n);
    for (int i = 0; i < n; ++i) {
        in >> letti[i];
        if (in.status() != QDataStream::Ok || !letturaFlusso::leggiStringa(in, nomiLetti[i]))
            return false;
    }
    colori = letti;
    nomi = nomiLetti;
    return true;
}

}
