// The 3D-model import with its options: the first byte picks the format the file is
// named with (the library chooses its reader by the suffix first) and the scale, the
// second the other options the dialog would give; the meshes read and their materials
// go before the next input.
#include "exchange/modelli3d/import3dmodel.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

#include <QString>

namespace {

const char* const kSuffissi[] = {"obj", "stl", "ply", "off", "dae", "gltf", "3ds", "fbx"};
constexpr size_t kQuantiSuffissi = sizeof(kSuffissi) / sizeof(kSuffissi[0]);
const qreal kScale[] = {1, 0.1, 100, 2.54};

}

void lettoriFuzz::modello3d(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    OpzioniImportModello3D opzioni;
    opzioni.scala = kScale[(data[0] >> 3) & 3];
    opzioni.asseVerticale = data[1] % 3;
    opzioni.ottimizza = (data[1] & 0x40) != 0;
    opzioni.smussa = (data[1] & 0x80) != 0;
    const QString nome = QStringLiteral("fuzz.") + QLatin1String(kSuffissi[data[0] % kQuantiSuffissi]);
    importaModello3D(ambienteFuzz::finestra(), ambienteFuzz::scriviFile(data + 2, size - 2, nome), opzioni);
    ambienteFuzz::scartaImportato();
}
