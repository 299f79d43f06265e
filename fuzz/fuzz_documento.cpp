// The document reader: a file that replaces the open document, is refused with the
// document left as it was, or is kept up to where it is damaged.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "fuzz/ambientefuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ambienteFuzz::avvia(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString percorso = ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.tvmc"));
    CTipoLucRec* ultimo = nullptr;
    CSerialize::leggiDocumento(percorso, ambienteFuzz::finestra()->getScene(), ultimo);
    ambienteFuzz::smaltisciEventi();
    return 0;
}
