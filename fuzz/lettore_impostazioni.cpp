// The settings files read at start-up and by their dialogs. The first byte of an input
// picks the file, the rest is its content, written where the window looks for it; the
// window's reader then reads it as at start-up. A damaged file must be set aside with
// the window's tables as they were.
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct FileImpostazioni
{
    const char* nome;
    // Read from the language folder (materials, colours, fills, layers, build-ups).
    bool inLingua;
    void (*leggi)(MainWindow*);
};

const FileImpostazioni kFile[] = {
    {DEFAULT_SAVE, false, [](MainWindow* w) { w->leggiDefault(); }},
    {SPESSORI_SAVE, false, [](MainWindow* w) { w->initSpessoriLinee(); }},
    {RECENT_SAVE, false, [](MainWindow* w) { w->leggiFileRecenti(); }},
    {STRATI_SAVE, true, [](MainWindow* w) { w->leggiStratiDefault(); }},
    {STRATIGRAFIE_SAVE, true, [](MainWindow* w) { w->leggiStratigrafieDefault(); }},
    {COLOR_SAVE, true, [](MainWindow* w) { w->creaColoriPreferiti(); }},
    {UNIT_SAVE, false, [](MainWindow* w) { w->leggiParametriUnitaMisuraDefault(); }},
    {SUNLIGHT_SAVE, false, [](MainWindow* w) { w->leggiParametriSoleDefault(); }},
    {CAMERA_SAVE, false, [](MainWindow* w) { w->leggiParametriCameraDefault(); }},
    {VECTORIAL_SAVE, false, [](MainWindow* w) { w->leggiParametriDefaultVR(); }},
    {FILLS_SAVE, true, [](MainWindow* w) { w->leggiRiempimentiDefault(); }},
    {MATERIALS_SAVE, true, [](MainWindow* w) { w->materialiDefault(); }},
};
constexpr size_t kQuantiFile = sizeof(kFile) / sizeof(kFile[0]);

} // namespace

void lettoriFuzz::impostazioni(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    MainWindow* win = ambienteFuzz::finestra();
    const FileImpostazioni& scelto = kFile[data[0] % kQuantiFile];
    const QString nome = QString::fromLatin1(scelto.nome);
    const QString percorso = fileImpostazioni::percorsoUtente(scelto.inLingua ? win->LINGUAGGIO_SAVE + nome : nome);
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) != qint64(size - 1))
        abort();
    file.close();
    scelto.leggi(win);
    // Read again without the file, the table is the start's again: the next input, whichever
    // file it picks, finds the window as the first one did.
    QFile::remove(percorso);
    scelto.leggi(win);
    // A file set aside goes, so that the folder does not fill up.
    for (const QString& accantonato :
         QDir(QFileInfo(percorso).absolutePath()).entryList({QStringLiteral("*.damaged*")}, QDir::Files))
        QFile::remove(QFileInfo(percorso).absolutePath() + QLatin1Char('/') + accantonato);
    ambienteFuzz::smaltisciEventi();
}
