// Writes the starting inputs of the harnesses into the folder given: a document with an
// element of every kind on several floors, one of its floors as a floor file, an object group
// as a library object, a floor's elements as a clipboard record, an image element's record, and
// the settings files a fresh window writes (each behind the byte that picks it).
#include "fuzz/ambientefuzz.h"
#include "tests/files/finestradocumento.h"
#include "app/fileimpostazioni.h"
#include "document/recordappunti.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool scrivi(const QString& percorso, const QByteArray& dati)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(dati) == dati.size();
}

QByteArray leggiTutto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_semi <folder>\n");
        return 2;
    }
    const QDir radice(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    for (const char* cartella : {"documento", "piano", "oggetto", "appunti", "immagine", "impostazioni"})
        radice.mkpath(QString::fromLatin1(cartella));
    ambienteFuzz::avvia(&argc, &argv);
    tavemtest::FinestraDocumento win;
    win.riempiDocumentoCompleto();
    bool ok = CSerialize::saveGraphics(radice.filePath(QStringLiteral("documento/completo.tvmc")), &win);
    ok = ok && CSerialize::saveLayer(radice.filePath(QStringLiteral("piano/primo.tvml")), 2, &win);

    QList<CTipiElementi*> elementi;
    QList<QGraphicsItem*> principali;
    CTipoPixmapRec* immagine = nullptr;
    CTipoObjRec* gruppo = nullptr;
    for (CTipoLucRec* piano : std::as_const(win.mainHdl)) {
        for (QGraphicsItem* figlio : piano->childItems()) {
            if (!gruppo)
                gruppo = dynamic_cast<CTipoObjRec*>(figlio);
            if (!immagine)
                immagine = dynamic_cast<CTipoPixmapRec*>(figlio);
            auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
            if (elemento && piano == win.mainHdl.at(2)) {
                elementi << elemento;
                principali << figlio;
            }
        }
    }
    const auto segnala = [&ok](bool riuscito, const char* cosa) {
        if (!riuscito)
            std::fprintf(stderr, "%s not written\n", cosa);
        ok = ok && riuscito;
    };
    segnala(gruppo && CSerialize::saveLibraryObject(radice.filePath(QStringLiteral("oggetto/gruppo.tvmo")), gruppo, &win),
            "library object");
    segnala(scrivi(radice.filePath(QStringLiteral("appunti/piano.rec")), recordAppunti::scrivi(&win, elementi, principali)),
            "clipboard record");
    segnala(immagine, "image record");
    if (immagine) {
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        immagine->serialize(out);
        ok = ok && scrivi(radice.filePath(QStringLiteral("immagine/immagine.rec")), record);
    }

    // The settings files, written by the window's own savers into its user folder.
    win.salvaParametriSoleDefault();
    win.salvaParametriDefaultVR();
    win.salvaStratiDefault();
    win.salvaStratigrafieDefault();
    win.listaFileRecenti = {QStringLiteral("/disegni/casa.tvmc"), QStringLiteral("/disegni/garage.tvmc")};
    win.salvaFileRecenti();
    const struct { int indice; const char* nome; bool inLingua; } impostazioni[] = {
        {2, RECENT_SAVE, false}, {3, STRATI_SAVE, true}, {4, STRATIGRAFIE_SAVE, true},
        {7, SUNLIGHT_SAVE, false}, {9, VECTORIAL_SAVE, false},
    };
    for (const auto& voce : impostazioni) {
        const QString nome = QString::fromLatin1(voce.nome);
        const QByteArray contenuto = leggiTutto(
            fileImpostazioni::percorsoUtente(voce.inLingua ? win.LINGUAGGIO_SAVE + nome : nome));
        if (contenuto.isEmpty()) {
            std::fprintf(stderr, "settings file %s not written\n", voce.nome);
            continue;
        }
        ok = ok && scrivi(radice.filePath(QStringLiteral("impostazioni/") + nome), char(voce.indice) + contenuto);
    }
    if (!ok) {
        std::fprintf(stderr, "some starting inputs could not be written\n");
        return 1;
    }
    return 0;
}
