/*
 * The kind of snap is tested first: axes and edges return the line passed in, even with no clicked
 * item. Otherwise the item's type picks a segment or a polygon side, both given in scene
 * coordinates, and anything else yields nullopt.
 */
#include "scene/riferimentotrim.h"

#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"

namespace {

bool suUnaLinea(TipoSelezione tipo)
{
    return tipo == kAsse || tipo == kAsseTrac || tipo == kFrontEdge || tipo == kBackEdge;
}

// The side of `poligono` that starts at its vertex `indice`, in scene coordinates.
std::optional<QLineF> latoScena(const CTipoSolSpezRec* poligono, int indice)
{
    const QPolygonF vertici = poligono->polygon();
    if (indice < 0 || indice >= vertici.size())
        return std::nullopt;
    // The last vertex closes on the first: with 4 vertices, index 3 gives the side from 3 to 0.
    const int successivo = indice + 1 < vertici.size() ? indice + 1 : 0;
    return QLineF(poligono->mapToScene(vertici.at(indice)), poligono->mapToScene(vertici.at(successivo)));
}

} // namespace

std::optional<QLineF> riferimentoTrim(TipoSelezione tipoSel, QLineF lineaAgganciata, const QGraphicsItem* cliccato)
{
    if (suUnaLinea(tipoSel))
        return lineaAgganciata;
    if (!cliccato)
        return std::nullopt;
    if (cliccato->type() == tipoItem(TYPE_SEGMENTI)) {
        if (const auto* seg = dynamic_cast<const CTipoSegRec*>(cliccato))
            return seg->getLineaScene();
    } else if (cliccato->type() == tipoItem(TYPE_POLYGON)) {
        // An out-of-range foundIndex gives no line, since latoScena checks it.
        if (const auto* poligono = dynamic_cast<const CTipoSolSpezRec*>(cliccato))
            return latoScena(poligono, poligono->foundIndex);
    }
    return std::nullopt;
}
