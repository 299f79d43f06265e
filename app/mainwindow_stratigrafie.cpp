// The material layers and the stratigraphies (layer build-ups): their block in documents
// and their settings files.
#include "app/mainwindow.h"

#include "app/fileimpostazioni.h"
#include "core/categorielog.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "core/letturaflusso.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"

#include <QDataStream>
#include <QtDebug>

#include <utility>

namespace {

// Smallest record of a stratigraphy: name, layer count, the smallest brush (style and
// colour) and the three list counts.
constexpr qint64 kByteMinimiStratigrafia = streamcheck::kByteString + streamcheck::kByteInt32 + 1
                                           + streamcheck::kByteColore + 3 * streamcheck::kByteInt32;

// Reads a count, then that many records made by `crea` and read by their deserialize,
// into `letti`; false, with the stream marked and nothing kept, on damage.
template <typename T, typename Crea>
bool leggiRecord(QDataStream& in, qint64 byteMinimi, const char* cosa, Crea crea, QVector<T*>& letti)
{
    int quanti = 0;
    if (!streamcheck::leggiConteggio(in, byteMinimi, quanti, cosa))
        return false;
    QVector<T*> nuovi;
    for (int i = 0; i < quanti; ++i) {
        T* record = crea();
        nuovi.append(record);
        record->deserialize(in);
        if (in.status() != QDataStream::Ok) {
            qDeleteAll(nuovi);
            return false;
        }
    }
    letti = nuovi;
    return true;
}

}

void MainWindow::saveStratigrafie(QDataStream& out)
{
    out << qint32(stratigrafia.size());
    for (CTipoStratigrafia* voce : std::as_const(stratigrafia)) {
        if (voce) {
            voce->serialize(out);
        } else {
            CTipoStratigrafia vuota(this, nullptr);
            vuota.serialize(out);
        }
    }
}

void MainWindow::loadStratigrafie(QDataStream& in)
{
    QVector<CTipoStratigrafia*> lette;
    if (!leggiRecord(in, kByteMinimiStratigrafia, "stratigraphies", [this] { return new CTipoStratigrafia(this, this); },
                     lette)) {
        qCWarning(logApp) << "loadStratigrafie: damaged stratigraphy table" << letturaFlusso::posizione(in)
                          << "- the present one stays";
        return;
    }
    // The records dropped from the table stay with the window: walls may still show them.
    stratigrafia = lette;
}

bool MainWindow::leggiStratiDefault()
{
    const QString percorso = fileImpostazioni::percorsoLingua(LINGUAGGIO_SAVE, QStringLiteral(STRATI_SAVE));
    QVector<CtipoStrato*> letti;
    const auto esito = fileImpostazioni::leggi(percorso, [&](QDataStream& in) {
        return leggiRecord(in, CtipoStrato::kByteMinimi, "material layers", [this] { return new CtipoStrato(this, this); },
                           letti);
    });
    if (esito != fileImpostazioni::Esito::Letto)
        return false;
    strato = letti;
    aggiornaMenuStratigrafie();
    return true;
}

bool MainWindow::leggiStratigrafieDefault()
{
    const QString percorso = fileImpostazioni::percorsoLingua(LINGUAGGIO_SAVE, QStringLiteral(STRATIGRAFIE_SAVE));
    qCDebug(logApp) << percorso;
    QVector<CTipoStratigrafia*> lette;
    const auto esito = fileImpostazioni::leggi(percorso, [&](QDataStream& in) {
        return leggiRecord(in, kByteMinimiStratigrafia, "stratigraphies",
                           [this] { return new CTipoStratigrafia(this, this); }, lette);
    });
    if (esito != fileImpostazioni::Esito::Letto) {
        utility::alertMessage(tr("Nessuna stratigrafia caricata!"));
        return false;
    }
    stratigrafia = lette;
    aggiornaMenuStratigrafie();
    return true;
}
