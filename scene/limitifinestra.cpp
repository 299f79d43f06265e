#include "scene/limitifinestra.h"

#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/rispostaperclasse.h"
#include "view3d/cameraitem.h"

#include <typeinfo>
#include <unordered_map>

namespace {

using Limiti = QRectF (*)(const QGraphicsItem*);

template <typename Classe>
QRectF contornoDi(const QGraphicsItem* item)
{
    return static_cast<const Classe*>(item)->limitiContorno();
}

template <typename Classe>
bool provaClasse(const QGraphicsItem* item, Limiti& limiti)
{
    if (!dynamic_cast<const Classe*>(item))
        return false;
    limiti = &contornoDi<Classe>;
    return true;
}

Limiti limitiDellaClasse(const QGraphicsItem* item)
{
    static std::unordered_map<const std::type_info*, Limiti> risposte;
    return rispostaPerClasse(risposte, item, [](const QGraphicsItem* primo) {
        // A class made from another is asked first: its own bounds are the ones it keeps (a
        // dimension is a polygon with its labels, a camera a segment with bounds of its own).
        Limiti limiti = nullptr;
        if (!dynamic_cast<const cameraItem*>(primo)) {
            provaClasse<CTipoQuoteRec>(primo, limiti) || provaClasse<CTipoSegRec>(primo, limiti)
                || provaClasse<CTipoMurRec>(primo, limiti) || provaClasse<CTipoSolSpezRec>(primo, limiti)
                || provaClasse<CTipoEllisseRec>(primo, limiti) || provaClasse<CTipoMeshRec>(primo, limiti);
        }
        return limiti;
    });
}

} // namespace

QRectF limitiFinestra(const QGraphicsItem* item)
{
    const Limiti limiti = limitiDellaClasse(item);
    return limiti ? limiti(item) : item->boundingRect();
}
