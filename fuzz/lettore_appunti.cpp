// The clipboard record read by a paste: its styles merged and its elements built on the
// active floor, or nothing changed.
#include "app/mainwindow.h"
#include "document/cserialize.h"
#include "document/recordappunti.h"
#include "elements/ctipoaperturarec.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

void lettoriFuzz::appunti(const uint8_t* data, size_t size)
{
    recordAppunti::Lettura lettura;
    if (recordAppunti::leggi(ambienteFuzz::byte(data, size), ambienteFuzz::finestra(), lettura)) {
        for (recordAppunti::Voce& voce : lettura.voci)
            CSerialize::scartaItem(dynamic_cast<QGraphicsItem*>(voce.elemento));
    }
    ambienteFuzz::scartaImportato();
}
