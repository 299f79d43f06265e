/*
 * Fills engine lists by hand, with no engine run. Each function writes the element count to
 * `numero` and returns an allocated block, or null with a count of 0 for an empty input.
 */
#include "tests/removehidden/listevr.h"

#include "tests/removehidden/facceprova.h"

#include <cstdlib>

namespace removehidden {

PoligonoVR* listaFacceVR(const QList<QPolygonF>& facce, int32_t& numero)
{
    numero = int32_t(facce.size());
    if (facce.isEmpty())
        return nullptr;
    auto* lista = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * facce.size()));
    for (int i = 0; i < facce.size(); ++i) {
        Contorno3 contorno;
        for (const QPointF& p : facce[i])
            contorno.append({p.x(), p.y(), 0});
        FacciaProva faccia({contorno});
        // A record copy moves the ownership of its arrays.
        lista[i] = faccia.f;
        // Without this reset the destructor of `faccia` would free, at the end of each pass, the
        // arrays that lista[i] now points to.
        initPoligonoVR(faccia.f);
    }
    return lista;
}

SegmentoVR* listaSegmentiVR(const QList<QLineF>& linee, int32_t& numero)
{
    numero = int32_t(linee.size());
    if (linee.isEmpty())
        return nullptr;
    // The zeroed block leaves every field not set below at 0.
    auto* lista = static_cast<SegmentoVR*>(std::calloc(size_t(linee.size()), sizeof(SegmentoVR)));
    for (int i = 0; i < linee.size(); ++i) {
        lista[i].x1 = linee[i].x1();
        lista[i].y1 = linee[i].y1();
        lista[i].x2 = linee[i].x2();
        lista[i].y2 = linee[i].y2();
    }
    return lista;
}

QPointF memorizzato(const QPointF& inScena)
{
    return -inScena;
}

} // namespace removehidden
