#include "exchange/dxfimport/conversioneriempimenti.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbhatch.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/hatchequal.h"

#include <QPolygonF>

#include <memory>

namespace {

// ACI 7 is white on a dark screen and black on paper: the area stays white, the
// outline (like every white pen) is drawn black.
constexpr int kIndiceColoreBianco = 7;

struct RiempimentoTratteggio
{
    typefill tipo = undefined;
    int indice = 0;
};

// The fill every loop of the hatch takes: the first bitmap fill for a solid hatch, the
// pattern's fill for a pattern hatch, none for a gradient or an empty bitmap table.
RiempimentoTratteggio riempimentoDiTratteggio(const OdDbHatch* hatch, MainWindow* window)
{
    if (!window || hatch->isGradient())
        return {};
    if (hatch->isSolidFill()) {
        if (window->bitmapFill.isEmpty()) {
            qCWarning(logScambio) << "Solid hatch imported without fill: the bitmap fill table is empty";
            return {};
        }
        return {bitmap, 0};
    }
    CTipoHatchRecFill* fill = findOrAddHatchFill(hatch, window);
    return {autocad, int(window->hatchFill.indexOf(fill))};
}

// The loop's corners in the plan: a polyline loop's vertices (bulges give chords), or
// the start of the first edge and the end of every edge (curved edges give chords).
// Points are in the hatch's plane, which is mapped to the world first.
QPolygonF puntiAnelloTratteggio(const OdDbHatch* hatch, int indice)
{
    QPolygonF punti;
    auto aggiungi = [&](const OdGePoint2d& p) {
        punti.append(puntoScena(puntoDalPiano(OdGePoint3d(p.x, p.y, hatch->elevation()), hatch->normal())));
    };
    if (hatch->loopTypeAt(indice) & OdDbHatch::kPolyline) {
        OdGePoint2dArray vertici;
        OdGeDoubleArray bulge;
        hatch->getLoopAt(indice, vertici, bulge);
        for (const OdGePoint2d& v : vertici)
            aggiungi(v);
        return punti;
    }
    EdgeArray lati;
    hatch->getLoopAt(indice, lati);
    OdGePoint2d p;
    if (!lati.isEmpty() && lati.front()->hasStartPoint(p))
        aggiungi(p);
    for (const OdGeCurve2d* lato : lati) {
        if (lato->hasEndPoint(p))
            aggiungi(p);
    }
    return punti;
}

} // namespace

void OdDbHatch_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbHatchPtr hatch(entity);
    if (!g_importaRiempimenti)
        return;
    MainWindow* window = finestraImportazione(target);
    const RiempimentoTratteggio riempimento = riempimentoDiTratteggio(hatch.get(), window);
    const bool areaBianca = hatch->colorIndex() == kIndiceColoreBianco;

    // Every loop, outer boundary and island alike, is a polygon of its own: the islands
    // lie on top of the outer polygon by creation order.
    for (int i = 0; i < hatch->numLoops(); ++i) {
        const QPolygonF punti = puntiAnelloTratteggio(hatch.get(), i);
        if (punti.isEmpty()) {
            // One damaged loop must not cost the whole drawing.
            qCWarning(logScambio) << "Hatch" << toQString(hatch->handle().ascii()) << "loop" << i
                                  << "has no edges; left out";
            continue;
        }
        auto* poligono = new CTipoSolSpezRec(punti, genitoreImportazione(target));
        poligono->setMyDocument(window);
        poligono->createSelectionPolygon();
        poligono->setIndexFill(riempimento.indice, riempimento.tipo);
        poligono->aggiornaPos();
        completaElementoImportato(poligono, hatch.get(), target);
        const QColor colorePenna = poligono->pen().color();
        poligono->setColoreArea(areaBianca ? QColor(Qt::white) : colorePenna);
    }
}

CTipoHatchRecFill* findOrAddHatchFill(const OdDbHatch* hatch, MainWindow* window)
{
    if (!window)
        return nullptr;
    const auto provvisorio = std::make_unique<CTipoHatchRecFill>(nullptr);
    hatchPatternToFill(provvisorio.get(), hatch);
    for (CTipoHatchRecFill* fill : std::as_const(window->hatchFill)) {
        if (isHatchEqual(provvisorio.get(), fill))
            return fill;
    }
    auto* nuovo = new CTipoHatchRecFill(window);
    nuovo->setNomeFill(toQString(hatch->patternName()));
    hatchPatternToFill(nuovo, hatch);
    window->hatchFill.append(nuovo);
    return nuovo;
}

void hatchPatternToFill(CTipoHatchRecFill* fill, const OdDbHatch* hatch)
{
    // The pattern keeps the drawing's sense (y up, angles counter-clockwise), as the fill
    // tables hold every pattern; the painter turns it round.
    fill->angle = hatch->patternAngle() * kGradiPerRadiante;
    fill->scale = hatch->patternScale();
    fill->originPointX = hatch->originPoint().x * g_coefUM;
    fill->originPointY = hatch->originPoint().y * g_coefUM;
    fill->numTotLine = hatch->numPatternDefinitions();
    fill->arrDash.resize(fill->numTotLine);
    const OdHatchPattern& linee = hatch->getPattern();
    for (int b = 0; b < fill->numTotLine; ++b) {
        const OdHatchPatternLine& sorgente = linee[size_t(b)];
        CTipoHatchRecFill::tipoDiagScalFill& linea = fill->arrDash[b];
        linea.angle = sorgente.m_dLineAngle * kGradiPerRadiante;
        linea.baseX = sorgente.m_basePoint.x * g_coefUM;
        linea.baseY = sorgente.m_basePoint.y * g_coefUM;
        linea.offsetX = sorgente.m_patternOffset.x * g_coefUM;
        linea.offsetY = sorgente.m_patternOffset.y * g_coefUM;
        linea.color = QColor(Qt::black);
        linea.weight = 0;
        // The fill holds six dash values; the painter bounds the pairs to what it holds.
        linea.nDash = qint16(sorgente.m_dashes.length() / 2);
        for (int d = 0; d < CTipoHatchRecFill::kNumDash; ++d)
            linea.dash[d] = d < sorgente.m_dashes.length() ? sorgente.m_dashes[size_t(d)] * g_coefUM : 0.0;
    }
}
