/*
 * Poppler walks the page and calls in here to stroke, fill and shade; the shapes become lines,
 * polylines, splines, hatches and 2D solids in the model space. A path is first copied into
 * subpaths of device points, tested against the clipping switches, then flattened or split and
 * placed by one scale and one rotation. The finished entities pass through one method that appends
 * them and sets layer, colour and weight. Strokes, fills and gradients first write out the text
 * gathered so far, so that entities follow the page's order.
 */
#include "platform/drawingdb/pdfimportdevice.h"

#include "core/categorielog.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbface.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbspline.h"

#include <GfxState.h>


#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPuntiPerPollice = 72.0;
constexpr double kMmPerPunto = 25.4 / kPuntiPerPollice;
// Chords of a Bézier curve: one per this many points of its control polygon, within
// the bounds below.
constexpr double kPuntiPerCorda = 3.0;
// With 3 points to a chord, the lower bound governs control polygons under 12 points and the upper
// one those over 192.
constexpr int kCordeMinime = 4;
constexpr int kCordeMassime = 64;
// Two points nearer than this (in points) are one when the geometry is optimised.
constexpr double kPuntiCoincidenti = 1e-6;
constexpr int kTipoSfumaturaAssiale = 2;
constexpr int kTipoSfumaturaRadiale = 3;
// The line weights a drawing offers, in hundredths of a millimetre.
constexpr OdDb::LineWeight kSpessoriStandard[] = {
    OdDb::kLnWt000, OdDb::kLnWt005, OdDb::kLnWt009, OdDb::kLnWt013, OdDb::kLnWt015, OdDb::kLnWt018,
    OdDb::kLnWt020, OdDb::kLnWt025, OdDb::kLnWt030, OdDb::kLnWt035, OdDb::kLnWt040, OdDb::kLnWt050,
    OdDb::kLnWt053, OdDb::kLnWt060, OdDb::kLnWt070, OdDb::kLnWt080, OdDb::kLnWt090, OdDb::kLnWt100,
    OdDb::kLnWt106, OdDb::kLnWt120, OdDb::kLnWt140, OdDb::kLnWt158, OdDb::kLnWt200, OdDb::kLnWt211};

// The standard weight nearest to a pen of that many points.
OdDb::LineWeight spessoreDaPunti(double punti)
{
    // A pen of 1 point is 0.3528 mm, so 35.28 hundredths, and becomes kLnWt035. Pens wider than
    // the table end at its last weight.
    const double centesimi = punti * kMmPerPunto * 100.0;
    OdDb::LineWeight migliore = kSpessoriStandard[0];
    for (OdDb::LineWeight w : kSpessoriStandard) {
        // The strict comparison keeps the thinner weight on a tie, as the table runs upwards.
        if (std::abs(double(w) - centesimi) < std::abs(double(migliore) - centesimi))
            migliore = w;
    }
    return migliore;
}

// A position in device space: points, y upwards, before the import's scale and rotation.
struct PuntoPagina
{
    double x;
    double y;
};

// Compares each axis by itself, in page points, so the tolerance doesn't change with the drawing
// scale.
bool coincidenti(const PuntoPagina& a, const PuntoPagina& b)
{
    return std::abs(a.x - b.x) < kPuntiCoincidenti && std::abs(a.y - b.y) < kPuntiCoincidenti;
}

double distanza(const PuntoPagina& a, const PuntoPagina& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The curve from a through the controls b and c to d, as chords (a left out).
void appiattisciBezier(const PuntoPagina& a, const PuntoPagina& b, const PuntoPagina& c, const PuntoPagina& d,
                       std::vector<PuntoPagina>& punti)
{
    // The control polygon is never shorter than its curve, so it serves as a cheap upper estimate
    // of the length. 30 points give 10 chords; 5 points would give 2 and are raised to 4; 300
    // would give 100 and are cut to 64.
    const double poligono = distanza(a, b) + distanza(b, c) + distanza(c, d);
    const int corde = std::clamp(int(std::ceil(poligono / kPuntiPerCorda)), kCordeMinime, kCordeMassime);
    // Starts at 1 because the caller already has a in its list. At the last step s is 0, so the
    // final point is d itself and the next piece joins without a gap.
    for (int i = 1; i <= corde; ++i) {
        const double t = double(i) / corde;
        const double s = 1.0 - t;
        const double k0 = s * s * s, k1 = 3 * s * s * t, k2 = 3 * s * t * t, k3 = t * t * t;
        punti.push_back({k0 * a.x + k1 * b.x + k2 * c.x + k3 * d.x, k0 * a.y + k1 * b.y + k2 * c.y + k3 * d.y});
    }
}

// A subpath of the page in device points, with the flags of its curve controls.
struct SottoPercorso
{
    std::vector<PuntoPagina> punti;
    // Runs parallel to `punti`, one flag per point. A curve leaving point i-1 has its controls at
    // i and i+1, both flagged, and its end at i+2, not flagged.
    std::vector<bool> controllo;
    bool chiuso = false;

    // The controls count as corners too. A Bézier curve stays inside the hull of its four points,
    // so the box surely holds the curve, though it may be larger than it.
    QRectF area() const
    {
        if (punti.empty())
            return QRectF();
        double x0 = punti[0].x, x1 = x0, y0 = punti[0].y, y1 = y0;
        for (const PuntoPagina& p : punti) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    }

    // The outline with every curve as chords; coincident neighbours dropped when asked.
    std::vector<PuntoPagina> spezzata(bool ottimizza) const
    {
        std::vector<PuntoPagina> esito;
        if (punti.empty())
            return esito;
        esito.push_back(punti[0]);
        const size_t n = punti.size();
        for (size_t i = 1; i < n; ++i) {
            // The second test keeps the reads at i+1 and i+2 inside the vector; a flagged point
            // without two followers is taken as a plain corner.
            if (controllo[i] && i + 2 < n) {
                appiattisciBezier(punti[i - 1], punti[i], punti[i + 1], punti[i + 2], esito);
                // Together with the loop's own step this lands behind the curve's end, which then
                // serves as the start of the next piece: a curve over points 0 to 3 is met at i =
                // 1 and the walk resumes at 4.
                i += 2;
            } else {
                esito.push_back(punti[i]);
            }
        }
        if (ottimizza) {
            esito.erase(std::unique(esito.begin(), esito.end(), coincidenti), esito.end());
            // A closed outline is cyclic, so its last point is also a neighbour of the first. The
            // size test leaves one point when the whole outline has shrunk to a single place.
            if (chiuso && esito.size() > 1 && coincidenti(esito.front(), esito.back()))
                esito.pop_back();
        }
        return esito;
    }
};

std::vector<SottoPercorso> sottoPercorsi(const GfxState* state)
{
    std::vector<SottoPercorso> esito;
    const GfxPath* percorso = state->getPath();
    if (!percorso)
        return esito;
    esito.reserve(size_t(percorso->getNumSubpaths()));
    for (int s = 0; s < percorso->getNumSubpaths(); ++s) {
        const GfxSubpath* sotto = percorso->getSubpath(s);
        SottoPercorso sp;
        sp.chiuso = sotto->isClosed();
        sp.punti.reserve(size_t(sotto->getNumPoints()));
        for (int i = 0; i < sotto->getNumPoints(); ++i) {
            PuntoPagina p;
            // The current matrix is applied here, once; from now on the points are in device space
            // and must not be transformed by the state again.
            state->transform(sotto->getX(i), sotto->getY(i), &p.x, &p.y);
            sp.punti.push_back(p);
            sp.controllo.push_back(sotto->getCurve(i));
        }
        esito.push_back(std::move(sp));
    }
    return esito;
}

GfxRGB coloreTratto(GfxState* state)
{
    GfxRGB rgb{};
    state->getStrokeRGB(&rgb);
    return rgb;
}

GfxRGB coloreRiempimento(GfxState* state)
{
    GfxRGB rgb{};
    state->getFillRGB(&rgb);
    return rgb;
}

} // namespace

// The database is held as a plain pointer and must outlive the device, while the model space stays
// open for writing as long as the device lives. With `scala` at 1 a point is 1/72 of a unit; at
// 25.4 the drawing comes out in millimetres.
PdfImportDevice::PdfImportDevice(OdDbDatabase* db, const OpzioniImportazionePdf& opzioni, const QRectF& paginaPunti)
    : m_db(db)
    , m_spazioModello(db->getModelSpaceId().safeOpenObject(OdDb::kForWrite))
    , m_layer(db->getLayerZeroId())
    , m_opzioni(opzioni)
    , m_pagina(paginaPunti)
    , m_fattore(opzioni.scala / kPuntiPerPollice)
    , m_coseno(std::cos(opzioni.rotazione))
    , m_seno(std::sin(opzioni.rotazione))
{
}

// Scales, then turns counterclockwise about the page's origin. At scale 1 and a quarter turn, (72,
// 0) becomes (1, 0) and then (0, 1).
OdGePoint3d PdfImportDevice::inDisegno(double x, double y) const
{
    const double sx = x * m_fattore;
    const double sy = y * m_fattore;
    return OdGePoint3d(sx * m_coseno - sy * m_seno, sx * m_seno + sy * m_coseno, 0.0);
}

OdGePoint3d PdfImportDevice::utenteInDisegno(const GfxState* state, double x, double y) const
{
    double dx = 0, dy = 0;
    state->transform(x, y, &dx, &dy);
    return inDisegno(dx, dy);
}

// Decides by boxes alone and keeps or drops a shape whole: one that crosses the border is not
// trimmed. The clip switch comes as an argument because pictures have one of their own.
bool PdfImportDevice::visibile(const GfxState* state, const QRectF& area, bool clipAttivo) const
{
    // A horizontal or vertical line has an empty area but still a place.
    const QRectF luogo = area.adjusted(-kPuntiCoincidenti, -kPuntiCoincidenti, kPuntiCoincidenti, kPuntiCoincidenti);
    if (clipAttivo) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        state->getClipBBox(&x0, &y0, &x1, &y1);
        if (!luogo.intersects(QRectF(QPointF(x0, y0), QPointF(x1, y1))))
            return false;
    }
    return !m_opzioni.clipBordoPagina || luogo.intersects(m_pagina);
}

// A negative `spessorePunti` means the entity has no pen and leaves its line weight untouched;
// zero is a real pen and gets the thinnest weight. The count kept here is what `entitaCreate`
// answers.
void PdfImportDevice::aggiungi(OdDbEntity* entita, const GfxRGB& colore, double spessorePunti)
{
    m_spazioModello->appendOdDbEntity(entita);
    entita->setLayer(m_layer);
    const uint8_t r = colToByte(colore.r), g = colToByte(colore.g), b = colToByte(colore.b);
    if (m_opzioni.coloriRgb) {
        OdCmColor rgb;
        rgb.setRGB(r, g, b);
        entita->setColor(rgb);
    } else {
        // Without RGB colours the entity gets an index of the drawing's colour table instead of
        // its exact colour.
        entita->setColorIndex(OdCmEntityColor::lookUpACI(r, g, b));
    }
    if (m_opzioni.spessori && spessorePunti >= 0)
        entita->setLineWeight(spessoreDaPunti(spessorePunti));
    ++m_entitaCreate;
}

void PdfImportDevice::stroke(GfxState* state)
{
    scriviTesto();
    if (!m_opzioni.vettori)
        return;
    const GfxRGB colore = coloreTratto(state);
    // The width is already scaled by the page's matrix, so it is in device points, as
    // `spessoreDaPunti` expects.
    const double spessore = state->getTransformedLineWidth();
    for (const SottoPercorso& sp : sottoPercorsi(state)) {
        if (sp.punti.size() < 2 || !visibile(state, sp.area(), m_opzioni.clipping))
            continue;
        if (m_opzioni.unisciSegmenti) {
            std::vector<PuntoPagina> punti = sp.spezzata(m_opzioni.ottimizzazione);
            // A path whose points all coincide shrinks to one point when optimised and leaves
            // nothing to draw.
            if (punti.size() < 2)
                continue;
            // One straight piece is a line: the lightest element the plan has for it.
            if (punti.size() == 2 && !sp.chiuso) {
                OdDbLinePtr linea = OdDbLine::createObject();
                linea->setStartPoint(inDisegno(punti[0].x, punti[0].y));
                linea->setEndPoint(inDisegno(punti[1].x, punti[1].y));
                aggiungi(linea.get(), colore, spessore);
                continue;
            }
            // A closed path repeats its start as its last point; the closed polyline
            // draws that side itself.
            if (sp.chiuso && punti.size() > 2 && coincidenti(punti.front(), punti.back()))
                punti.pop_back();
            OdDbPolylinePtr polilinea = OdDbPolyline::createObject();
            for (const PuntoPagina& p : punti) {
                const OdGePoint3d q = inDisegno(p.x, p.y);
                polilinea->addVertexAt(unsigned(polilinea->numVerts()), OdGePoint2d(q.x, q.y));
            }
            // A closed square arrives as five points and is stored as four vertices plus this
            // flag.
            polilinea->setClosed(sp.chiuso);
            aggiungi(polilinea.get(), colore, spessore);
            continue;
        }
        // Piece by piece: lines, and each Bézier curve as the cubic spline it is.
        const size_t n = sp.punti.size();
        // `chiuso` isn't consulted here: the closing side is drawn because the path repeats its
        // start as its last point.
        for (size_t i = 1; i < n; ++i) {
            const PuntoPagina& a = sp.punti[i - 1];
            if (sp.controllo[i] && i + 2 < n) {
                OdGePoint3dArray controlli;
                for (size_t k = i - 1; k <= i + 2; ++k)
                    controlli.append(inDisegno(sp.punti[k].x, sp.punti[k].y));
                // Four controls of degree 3 need 4 + 3 + 1 = 8 knots. Repeating each end knot four
                // times pins the spline to its first and last control, which makes it exactly the
                // Bézier curve; the empty weights leave it non-rational.
                const OdGeDoubleArray nodi{0, 0, 0, 0, 1, 1, 1, 1};
                OdDbSplinePtr spline = OdDbSpline::createObject();
                spline->setNurbsData(3, false, false, false, controlli, nodi, OdGeDoubleArray());
                aggiungi(spline.get(), colore, spessore);
                i += 2;
                continue;
            }
            const PuntoPagina& b = sp.punti[i];
            if (m_opzioni.ottimizzazione && coincidenti(a, b))
                continue;
            OdDbLinePtr linea = OdDbLine::createObject();
            linea->setStartPoint(inDisegno(a.x, a.y));
            linea->setEndPoint(inDisegno(b.x, b.y));
            aggiungi(linea.get(), colore, spessore);
        }
    }
}

void PdfImportDevice::fill(GfxState* state)
{
    riempi(state);
}

void PdfImportDevice::eoFill(GfxState* state)
{
    // Both fill rules share one path; `riempi` isn't told which one the page asked for.
    riempi(state);
}

// Every subpath of the area is a loop of one solid hatch; the walker lays islands
// over the outer loop by their order.
void PdfImportDevice::riempi(GfxState* state)
{
    scriviTesto();
    if (!m_opzioni.riempimenti)
        return;
    const GfxRGB colore = coloreRiempimento(state);
    OdDbHatchPtr hatch;
    for (const SottoPercorso& sp : sottoPercorsi(state)) {
        if (!visibile(state, sp.area(), m_opzioni.clipping))
            continue;
        // Coincident corners are dropped whatever the optimisation switch says, so the corner
        // counts tested below are of distinct neighbours.
        std::vector<PuntoPagina> punti = sp.spezzata(true);
        if (punti.size() > 2 && coincidenti(punti.front(), punti.back()))
            punti.pop_back();
        if (punti.size() < 3)
            continue;
        // With hatches switched off only triangles and quadrilaterals can be 2D solids; an outline
        // with more corners still becomes a hatch loop.
        if (!m_opzioni.riempimentiInHatch && punti.size() <= 4) {
            // A 2D solid lists its corners crosswise: first, second, then the fourth
            // before the third.
            OdDbSolidPtr solido = OdDbSolid::createObject();
            static constexpr uint16_t kOrdine[4] = {0, 1, 3, 2};
            for (uint16_t k = 0; k < 4; ++k) {
                // A triangle has no fourth point, so k = 3 takes its third again and the solid's
                // last two corners fall together.
                const PuntoPagina& p = punti[std::min<size_t>(k, punti.size() - 1)];
                solido->setPointAt(kOrdine[k], inDisegno(p.x, p.y));
            }
            aggiungi(solido.get(), colore, -1);
            continue;
        }
        OdGePoint2dArray vertici;
        for (const PuntoPagina& p : punti) {
            const OdGePoint3d q = inDisegno(p.x, p.y);
            vertici.append(OdGePoint2d(q.x, q.y));
        }
        // Made at the first loop that needs it, so a fill whose subpaths were all skipped or
        // became solids adds no empty hatch.
        if (!hatch) {
            hatch = OdDbHatch::createObject();
            hatch->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
            hatch->setSolidFill(true);
        }
        hatch->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, vertici, OdGeDoubleArray());
    }
    if (hatch)
        aggiungi(hatch.get(), colore, -1);
}

// A yes makes Poppler offer the gradient to the two shaded fill methods below.
bool PdfImportDevice::useShadedFills(int type)
{
    return type == kTipoSfumaturaAssiale || type == kTipoSfumaturaRadiale;
}

namespace {

// A gradient becomes one solid area over the region it paints, in its middle colour.
GfxRGB coloreMedio(GfxUnivariateShading* sfumatura)
{
    GfxColor colore{};
    GfxRGB rgb{};
    // The colour is taken at the middle of the gradient's parameter range: at 0.5 for a domain
    // from 0 to 1.
    sfumatura->getColor((sfumatura->getDomain0() + sfumatura->getDomain1()) / 2, &colore);
    sfumatura->getColorSpace()->getRGB(&colore, &rgb);
    return rgb;
}

} // namespace

void PdfImportDevice::areaSfumata(GfxState* state, GfxUnivariateShading* sfumatura)
{
    scriviTesto();
    if (!m_opzioni.sfumature)
        return;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // A gradient comes without a path: what it paints is bounded by the clip region, whose box
    // becomes the outline. Unlike a path, it is cut at the page border when that switch is on.
    state->getClipBBox(&x0, &y0, &x1, &y1);
    QRectF area(QPointF(x0, y0), QPointF(x1, y1));
    if (m_opzioni.clipBordoPagina)
        area = area.intersected(m_pagina);
    if (area.isEmpty())
        return;
    OdGePoint2dArray vertici;
    // The corners go round the rectangle in order; any other sequence would make the loop cross
    // itself.
    for (const QPointF& p : {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()}) {
        const OdGePoint3d q = inDisegno(p.x(), p.y());
        vertici.append(OdGePoint2d(q.x, q.y));
    }
    OdDbHatchPtr hatch = OdDbHatch::createObject();
    hatch->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
    hatch->setSolidFill(true);
    hatch->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, vertici, OdGeDoubleArray());
    aggiungi(hatch.get(), coloreMedio(sfumatura), -1);
}

bool PdfImportDevice::axialShadedFill(GfxState* state, GfxAxialShading* shading, double, double)
{
    areaSfumata(state, shading);
    // True tells Poppler that the gradient is dealt with, even when the switch left it out. With
    // false it would paint the gradient itself as many small fills, which would arrive as hatches.
    return true;
}

bool PdfImportDevice::radialShadedFill(GfxState* state, GfxRadialShading* shading, double, double)
{
    areaSfumata(state, shading);
    return true;
}
