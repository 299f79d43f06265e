// What every reader harness shares: the application on the offscreen platform with
// folders of its own, a prompter that answers nothing, one main window that the readers
// fill input after input, and the bytes of an input turned into a file where a reader
// only reads files.
#ifndef AMBIENTEFUZZ_H
#define AMBIENTEFUZZ_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class MainWindow;

namespace ambienteFuzz {

// Called once, from LLVMFuzzerInitialize.
void avvia(int* argc, char*** argv);
// The window the readers read into, made at the start with an empty document and no
// settings files.
MainWindow* finestra();
// The bytes of an input.
inline QByteArray byte(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}
// Writes the input into `nome` in the harness's own folder and gives its path.
QString scriviFile(const uint8_t* data, size_t size, const QString& nome);
// The file the prompter's file chooser answers with (readers that ask for their file).
void impostaFileDaAprire(const QString& percorso);
// Frees every child of the window's floors and the style entries added since the start:
// what an import added goes before the next input, so that a run neither grows nor
// slows, and an input meets the same tables whatever came before it.
void scartaImportato();
// The materials, line types and thicknesses that reads added since the start, once the
// elements that held them are gone.
void scartaStiliAggiunti();
// Reads back the document the window started with, so that the next input replaces
// that one and not whatever the last input left open.
void riapriDocumentoIniziale();
// Lets posted events (deferred deletions above all) run, so that what a reader left
// behind goes before the next input, and puts the scene's stacking counter back.
void smaltisciEventi();

}

#endif // AMBIENTEFUZZ_H
