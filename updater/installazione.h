// Moving the unpacked entries into the program folder, all or nothing: every
// destination is checked before the first move, and a move that fails takes back the
// ones made before it.
#ifndef INSTALLAZIONE_H
#define INSTALLAZIONE_H

#include "archivioaggiornamento.h"

#include <QList>
#include <QString>

namespace updater {

class OperazioniFile;

// Moves each entry of `elenco` from `sorgente` to `programma` (folders made when
// missing, names through nomeInstallato, ".bin" entries made executable), in byte order
// of the names. False with the reason in `errore`, the program folder then as it was.
bool installaEntrate(const QString& sorgente, const QString& programma, QList<Entrata> elenco,
                     OperazioniFile& operazioni, QString* errore);

}

#endif // INSTALLAZIONE_H
