// What the editing operations that move walls in place share: the walls are recorded as
// they are, moved, released by the walls that met them at their old place, and joined
// with the walls they meet at the new one, inside the caller's macro.
#ifndef SPOSTAMURI_H
#define SPOSTAMURI_H

#include <QList>

#include <functional>

class CTipoMurRec;
class MainWindow;

void spostaMuriERiunisci(MainWindow* win, const QList<CTipoMurRec*>& muri,
                         const std::function<void(CTipoMurRec*)>& sposta);

#endif // SPOSTAMURI_H
