// The document reader: a file that replaces the open document, is refused with the
// document left as it was, or is kept up to where it is damaged.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

void lettoriFuzz::documento(const uint8_t* data, size_t size)
{
    const QString percorso = ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.tvmc"));
    CTipoLucRec* ultimo = nullptr;
    CSerialize::leggiDocumento(percorso, ambienteFuzz::finestra()->getScene(), ultimo);
    ambienteFuzz::smaltisciEventi();
}
