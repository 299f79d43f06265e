// The document reader: a file that replaces the open document, is refused with the
// document left as it was, or is kept up to where it is damaged; then the window's
// starting document comes back. The read itself, without the box that tells the user
// which document is opening: shown and painted for every input, it cost more than most
// reads.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

void lettoriFuzz::documento(const uint8_t* data, size_t size)
{
    const QString percorso = ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.tvmc"));
    CTipoLucRec* ultimo = nullptr;
    QString messaggio;
    const CSerialize::EsitoLettura esito =
        CSerialize::leggiFileDocumento(percorso, ambienteFuzz::finestra(), ultimo, messaggio);
    ambienteFuzz::smaltisciEventi();
    // What a read takes away depends on what was open: every input must replace the same.
    if (esito != CSerialize::EsitoLettura::Rifiutato)
        ambienteFuzz::riapriDocumentoIniziale();
}
