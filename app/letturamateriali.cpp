/*
 * Reads materials from a stream and chooses which default table to load. Both readers build a
 * local vector and append it to letti only after the last record has read, so a failure frees the
 * partial work and leaves the caller's vector unchanged. tabellaDefault picks one path, runs
 * leggiTabella on it and, for an older file that was read, adds the advanced list through
 * leggiLista.
 */
#include "app/letturamateriali.h"

#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipomateriale.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"

#include <QDataStream>
#include <QFileInfo>

namespace letturaMateriali {

namespace {

// Smallest stored material: series, three colours, name, two coefficients, texture flag.
constexpr qint64 kByteMinimiMateriale = streamcheck::kByteInt32 + 3 * streamcheck::kByteColore
                                        + streamcheck::kByteString + 2 * streamcheck::kByteDouble
                                        + streamcheck::kByteBool;

}

bool leggiTabella(QDataStream& in, MainWindow* win, QVector<CTipoMateriale*>& letti)
{
    qint32 conteggio = 0;
    in >> conteggio;
    // A stored count of 5 means four materials, since entry 0 is counted but not read. Widening to
    // 64 bits before subtracting keeps the smallest 32-bit value from overflowing, and qMax turns
    // counts of 0 or less into none.
    const qint64 materiali = qMax<qint64>(0, qint64(conteggio) - 1);
    if (in.status() != QDataStream::Ok || !streamcheck::conteggioPlausibile(in, materiali, kByteMinimiMateriale, "materials"))
        return false;
    QVector<CTipoMateriale*> nuovi;
    for (qint64 i = 0; i < materiali; ++i) {
        // A fresh material each time: what a record leaves out keeps its default.
        CTipoMateriale appoggio(win);
        in >> appoggio;
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(nuovi);
            return false;
        }
        // The heap copy is made only after the record has read, so the failure branch has just the
        // earlier materials to free.
        nuovi.append(new CTipoMateriale(&appoggio, win));
    }
    letti += nuovi;
    return true;
}

bool leggiLista(QDataStream& in, MainWindow* win, QVector<CTipoMateriale*>& letti)
{
    int conteggio = 0;
    if (!streamcheck::leggiConteggio(in, kByteMinimiMateriale, conteggio, "material list"))
        return false;
    QVector<CTipoMateriale*> nuovi;
    for (int i = 0; i < conteggio; ++i) {
        auto* materiale = new CTipoMateriale(win);
        // Appended before it is read, so that qDeleteAll also frees the material whose own reading
        // fails.
        nuovi.append(materiale);
        materiale->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(nuovi);
            return false;
        }
    }
    letti += nuovi;
    return true;
}

QVector<CTipoMateriale*> tabellaDefault(MainWindow* win)
{
    const QString utente = fileImpostazioni::cartellaUtente() + QLatin1Char('/');
    struct Candidato {
        QString percorso;
        bool vecchioFormato;
    };
    // The order is the priority: the first path that is an existing file wins. The flag marks the
    // older tables, which are completed with the advanced materials further down.
    const Candidato candidati[] = {
        {utente + win->LINGUAGGIO_SAVE + QStringLiteral(MATERIALS_SAVE), false},
        {utente + win->LINGUAGGIO_SAVE + QStringLiteral(OLD_MATERIALS_SAVE), true},
        {utente + QStringLiteral(OLD_MATERIALS_SAVE), true},
    };
    // The program's own table is the starting choice and stands when none of the candidates
    // exists.
    Candidato scelto{cartellaProgramma::file(win->LINGUAGGIO_SAVE + QStringLiteral(MATERIALS_SAVE)), false};
    for (const Candidato& candidato : candidati) {
        if (QFileInfo(candidato.percorso).isFile()) {
            scelto = candidato;
            break;
        }
    }

    QVector<CTipoMateriale*> letti;
    const auto esito = fileImpostazioni::leggi(
        scelto.percorso, [&](QDataStream& in) { return leggiTabella(in, win, letti); });
    if (esito == fileImpostazioni::Esito::Letto && scelto.vecchioFormato) {
        // Old material files came with the advanced materials beside the program.
        const QString avanzati = cartellaProgramma::file(win->LINGUAGGIO_SAVE + QStringLiteral(ADVANCED_MATERIALS));
        // The outcome is not needed: when leggiLista fails it adds nothing, and the table already
        // read stands alone.
        fileImpostazioni::leggi(
            avanzati, [&](QDataStream& in) { return leggiLista(in, win, letti); }, false);
    }
    // A table without a material would leave nothing to draw with: the neutral one stands in.
    if (letti.isEmpty())
        letti.append(utility::materialeNeutro(win));
    return letti;
}

}
