/*
 * Fills one window with sample content and saves parts of it under a root folder, one subfolder
 * per reader. A single pass over the floors picks out what the object, clipboard and image inputs
 * need. Settings take a detour: the window saves them to its user folder, and they are read back
 * from there and copied with a selector byte in front. One flag carries the outcome from the first
 * save to the last.
 */
#include "fuzz/semifuzz.h"
#include "fuzz/ambientefuzz.h"
#include "tests/files/finestradocumento.h"
#include "app/fileimpostazioni.h"
#include "document/recordappunti.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Creates the parent folder as needed; a short write counts as failure, while empty data succeeds
// and leaves an empty file.
bool scrivi(const QString& percorso, const QByteArray& dati)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(dati) == dati.size();
}

// A file that cannot be opened and an empty one look the same to the caller: both give an empty
// array.
QByteArray leggiTutto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An OBJ square with a texture coordinate per corner, an ASCII STL triangle and an
// ASCII PLY triangle; the first byte names the suffix (see lettore_modello3d.cpp).
const struct
{
    const char* nome;
    // The two bytes lettoriFuzz::modello3d strips off: {1, 2} gives suffix 1 % 8 = "stl", scale
    // index (1 >> 3) & 3 = 0, so 1, and vertical axis 2 % 3 = 2, with both option bits clear.
    char scelta[2];
    const char* testo;
} kModelli[] = {
    {"quadrato.obj", {0, 1},
     "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nf 1/1 2/2 3/3 4/4\n"},
    {"triangolo.stl", {1, 2},
     "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\n"
     "endfacet\nendsolid t\n"},
    {"triangolo.ply", {2, 0},
     "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
     "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n"},
};

} // namespace

bool ambienteFuzz::scriviSemi(const QDir& radice)
{
    for (const char* cartella : {"documento", "piano", "oggetto", "appunti", "immagine", "impostazioni", "modello3d"})
        radice.mkpath(QString::fromLatin1(cartella));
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
            // The first match on any floor is kept, whereas the clipboard lists below take only
            // the floor at index 2, so the sample needs at least three floors.
            if (!gruppo)
                gruppo = dynamic_cast<CTipoObjRec*>(figlio);
            if (!immagine)
                immagine = dynamic_cast<CTipoPixmapRec*>(figlio);
            auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
            if (elemento && piano == win.mainHdl.at(2)) {
                // The two lists stay parallel: the same object under its two base types.
                elementi << elemento;
                principali << figlio;
            }
        }
    }
    // The argument is evaluated before the call, so these saves are tried even after an earlier
    // failure, unlike those chained behind ok.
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
        // Must match the version lettoriFuzz::immagine sets before deserializing.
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
    // indice is the position in kFile of lettore_impostazioni.cpp: 7 % 12 picks SUNLIGHT_SAVE.
    // Reordering that table means renumbering here.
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
    // Small models behind the two bytes that pick their format and options.
    for (const auto& modello : kModelli)
        ok = ok && scrivi(radice.filePath(QStringLiteral("modello3d/") + QLatin1String(modello.nome)),
                          QByteArray(modello.scelta, 2) + QByteArray(modello.testo));
    return ok;
}
