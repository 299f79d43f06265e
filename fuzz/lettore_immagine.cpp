// The image element's record (its geometry, its settings and the picture itself) as a
// document or a paste reads it: a damaged record must stop the stream, never crash or
// allocate what its bytes cannot hold.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipopixmaprec.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

#include <QDataStream>

#include <memory>

void lettoriFuzz::immagine(const uint8_t* data, size_t size)
{
    MainWindow* win = ambienteFuzz::finestra();
    const QByteArray dati = ambienteFuzz::byte(data, size);
    QDataStream in(dati);
    in.setVersion(_DataStream_);
    auto immagine = std::make_unique<CTipoPixmapRec>(nullptr);
    immagine->setMyDocument(win);
    immagine->deserialize(in);
    immagine.reset();
    ambienteFuzz::smaltisciEventi();
}
