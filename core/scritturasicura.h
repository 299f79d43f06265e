// Files written whole or not at all. The bytes go to a temporary file beside the target,
// which replaces it only once every byte is on the disk: a killed program, a full disk
// or a folder that refuses the file leave the old file exactly as it was. Documents,
// floor files, library objects and settings files are all written this way.
#ifndef SCRITTURASICURA_H
#define SCRITTURASICURA_H

#include <QIODevice>
#include <QString>

#include <functional>

class QFileDevice;

namespace scritturaSicura {

// Writes `percorso` with `scrittore`, which returns false when what it wrote is not
// complete. On failure the old file stays, and `motivo` (when given) gets the reason in
// the user's words; it is left empty when the device was fine and `scrittore` itself
// gave up, so the caller can say what it could not write.
bool scrivi(const QString& percorso, const std::function<bool(QIODevice&)>& scrittore,
            QString* motivo = nullptr, QIODevice::OpenMode modo = QIODevice::NotOpen);

// Why `file` could not be opened or written, in the user's words: a full disk, a folder
// or file that may not be written, else the system's own text. `codiceSistema` is the
// errno of the failed call when the caller has it.
QString motivo(const QFileDevice& file, int codiceSistema = 0);

}

#endif // SCRITTURASICURA_H
