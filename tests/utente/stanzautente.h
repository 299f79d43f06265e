// A room as a user draws it on the plan, shared by the paths that send a building out
// (IFC, 3D models): four walls with the wall tool, a door and a window with the opening
// tool, a slab with the polygon tool set to "Solaio"; and what a path then compares,
// the plan bounds of each element in the scene's centimetres.
#ifndef STANZAUTENTE_H
#define STANZAUTENTE_H

#include <QGraphicsItem>
#include <QList>
#include <QRectF>

#include "core/ctipielementi.h"

class CTipoAperturaRec;
class CTipoLucRec;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoSolSpezRec;

namespace tavemtest {

class ProvaUtente;

// The room's corners on the wall axes: 500 × 400 cm from the origin.
inline constexpr double kLatoStanzaX = 500;
inline constexpr double kLatoStanzaY = 400;

struct Stanza {
    QList<CTipoMurRec*> muri;
    CTipoAperturaRec* porta = nullptr;
    CTipoAperturaRec* finestra = nullptr;
    CTipoSolSpezRec* solaio = nullptr;
};

// Draws the room on the active floor through the palette, the panel and the plan's
// viewport; what was made is read back from the floor. A part the tools did not make
// stays empty (null), for the caller's checks to name.
Stanza disegnaStanza(ProvaUtente& utente);

// The room, then a segment below it and a text "Soggiorno" below that, drawn with their
// tools; the selection tool is left on and nothing selected.
Stanza disegnaStanzaSegmentoTesto(ProvaUtente& utente);

// The live elements of kind T directly under `contenitore` (a floor), in its children's
// order.
template <typename T>
QList<T*> viviDel(const QGraphicsItem* contenitore)
{
    QList<T*> trovati;
    if (!contenitore)
        return trovati;
    for (QGraphicsItem* item : contenitore->childItems())
        if (auto* e = dynamic_cast<T*>(item); e && !e->deleted())
            trovati << e;
    return trovati;
}

// What `ora` holds that `prima` did not: the elements a gesture made.
inline QList<QGraphicsItem*> nuoviTra(QList<QGraphicsItem*> ora, const QList<QGraphicsItem*>& prima)
{
    for (QGraphicsItem* vecchio : prima)
        ora.removeAll(vecchio);
    return ora;
}

// Chooses an entry of the combo box of that object name as a click on it does
// (index changed, then activated); false when there is none or the index is out of range.
bool scegliVoce(ProvaUtente& utente, const char* nomeOggetto, int indice);

// A plan's bounds in centimetres and the heights, for comparing elements with what a
// file brings back.
struct Ingombro {
    QRectF pianta;
    double zMin = 0;
    double zMax = 0;
};

Ingombro ingombroDi(const CTipoMurRec* muro);
Ingombro ingombroDi(const CTipoAperturaRec* apertura);
Ingombro ingombroDi(const CTipoSolSpezRec* solaio);
Ingombro ingombroDi(const CTipoMeshRec* mesh);
// Equal within `tolleranza` cm on every side (heights too when `conQuote`).
bool simile(const Ingombro& a, const Ingombro& b, double tolleranza, bool conQuote = true);
QString testo(const Ingombro& i);

// The live meshes on a floor, as an import leaves them.
QList<CTipoMeshRec*> meshDel(CTipoLucRec* piano);

} // namespace tavemtest

#endif // STANZAUTENTE_H
