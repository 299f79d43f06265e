// The material layers and the stratigraphies (layer build-ups): their block in documents
// and their settings files.
#include "app/mainwindow.h"

#include "core/cartellaprogramma.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "core/streamcheck.h"
#include "core/utilitytavem.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <utility>

namespace {

// Smallest record of a stratigraphy: name, layer count, the smallest brush (style and
// colour) and the three list counts.
constexpr qint64 kByteMinimiStratigrafia = streamcheck::kByteString + streamcheck::kByteInt32 + 1
                                           + streamcheck::kByteColore + 3 * streamcheck::kByteInt32;

// The language's settings file, else the plain one, else the program's own.
QString percorsoImpostazioniLingua(const QString& lingua, const QString& nome)
{
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    const QString tradotto = cartella + lingua + nome;
    if (utility::fileExists(tradotto))
        return tradotto;
    const QString semplice = cartella + nome;
    if (utility::fileExists(semplice))
        return semplice;
    return cartellaProgramma::file(lingua + nome);
}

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
        qWarning() << "loadStratigrafie: damaged stratigraphy table; the present one stays";
        return;
    }
    // The records dropped from the table stay with the window: walls may still show them.
    stratigrafia = lette;
}

bool MainWindow::leggiStratiDefault()
{
    QFile file(percorsoImpostazioniLingua(LINGUAGGIO_SAVE, QStringLiteral(STRATI_SAVE)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    QVector<CtipoStrato*> letti;
    if (!leggiRecord(in, CtipoStrato::kByteMinimi, "material layers", [this] { return new CtipoStrato(this, this); },
                     letti)) {
        qWarning().noquote() << QStringLiteral("Layer file %1 is damaged: the present layers stay").arg(file.fileName());
        return false;
    }
    strato = letti;
    return true;
}

bool MainWindow::leggiStratigrafieDefault()
{
    const QString percorso = percorsoImpostazioniLingua(LINGUAGGIO_SAVE, QStringLiteral(STRATIGRAFIE_SAVE));
    qDebug() << percorso;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        utility::alertMessage(tr("Nessuna stratigrafia caricata!"));
        return false;
    }
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    QVector<CTipoStratigrafia*> lette;
    if (!leggiRecord(in, kByteMinimiStratigrafia, "stratigraphies", [this] { return new CTipoStratigrafia(this, this); },
                     lette)) {
        qWarning().noquote() << QStringLiteral("Stratigraphy file %1 is damaged: the present ones stay").arg(percorso);
        return false;
    }
    stratigrafia = lette;
    return true;
}
