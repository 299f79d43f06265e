#include "scene/limitifinestra.h"

#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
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

// The answer is the item's class's: a window meets many items of few classes, and a cast
// that fails climbs the whole hierarchy of the item.
Limiti limitiDellaClasse(const QGraphicsItem* item)
{
    static std::unordered_map<const std::type_info*, Limiti> risposte;
    const std::type_info* classe = &typeid(*item);
    const auto nota = risposte.find(classe);
    if (nota != risposte.end())
        return nota->second;
    // A class made from another is asked first: its own bounds are the ones it keeps (a
    // dimension is a polygon with its labels, a camera a segment with bounds of its own).
    Limiti limiti = nullptr;
    if (!dynamic_cast<const cameraItem*>(item)) {
        provaClasse<CTipoQuoteRec>(item, limiti) || provaClasse<CTipoSegRec>(item, limiti)
            || provaClasse<CTipoMurRec>(item, limiti) || provaClasse<CTipoSolSpezRec>(item, limiti)
            || provaClasse<CTipoEllisseRec>(item, limiti) || provaClasse<CTipoMeshRec>(item, limiti);
    }
    risposte.emplace(classe, limiti);
    return limiti;
}

} // namespace

QRectF limitiFinestra(const QGraphicsItem* item)
{
    const Limiti limiti = limitiDellaClasse(item);
    return limiti ? limiti(item) : item->boundingRect();
}
