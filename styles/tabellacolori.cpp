/*
 * Loads and stores a colour table as a count followed by pairs of name and colour. Reading fills
 * local vectors and hands them over only at the end, so a failed read leaves the caller's table as
 * it was. Writing must keep the same order, name before colour.
 */
#include "styles/tabellacolori.h"

#include "core/globaliunit.h"
#include "core/letturacolore.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"

#include <QDataStream>

namespace tabellaColori {

namespace {
// Smallest entry: a null name and the colour.
constexpr qint64 kByteMinimiVoce = streamcheck::kByteString + streamcheck::kByteColore;
}

bool leggi(QDataStream& in, QVector<QColor>& colori, QVector<QString>& nomi)
{
    int conteggio = 0;
    // Comes before the reserve calls, so that a damaged count is refused before memory is asked
    // for.
    if (!streamcheck::leggiConteggio(in, kByteMinimiVoce, conteggio, "colours"))
        return false;
    if (conteggio < 1) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Damaged colour table: no entries"));
        return false;
    }
    QVector<QColor> coloriLetti;
    QVector<QString> nomiLetti;
    coloriLetti.reserve(conteggio);
    nomiLetti.reserve(conteggio);
    for (int i = 0; i < conteggio; ++i) {
        QString nome;
        QColor colore;
        if (!letturaFlusso::leggiStringa(in, nome))
            return false;
        // A kind byte Qt does not know is damage, not a colour.
        if (!letturaColore::leggi(in, colore))
            return false;
        nomiLetti.append(nome);
        coloriLetti.append(colore);
    }
    colori = coloriLetti;
    nomi = nomiLetti;
    return true;
}

void scrivi(QDataStream& out, const QVector<QColor>& colori, const QVector<QString>& nomi)
{
    // The shorter vector decides: 5 colours with 3 names write a count of 3 and three pairs.
    const int conteggio = int(qMin(colori.size(), nomi.size()));
    out << qint32(conteggio);
    for (int i = 0; i < conteggio; ++i)
        out << nomi.at(i) << colori.at(i);
}

}
