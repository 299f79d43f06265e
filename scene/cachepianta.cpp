#include "scene/cachepianta.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/orologio.h"
#include "scene/coperturaregioni.h"
#include "scene/filopittura.h"
#include "scene/indiceelementipiano.h"
#include "scene/passaggiopiani.h"
#include "scene/pitturaelemento.h"

#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QHash>
#include <QPainter>
#include <QRegion>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// A view's fraction of a pixel of translation is kept to this step: pans by whole pixels
// keep their tiles, and arithmetic noise does not make a new zoom.
constexpr qreal kPassoFrazione = 1.0 / 256;
// Tiles kept: this many viewports' worth, and never fewer than the floor below.
constexpr int kVisteNelBudget = 3;
constexpr int kTessereMinime = 48;
// A tile is painted this much wider on every side and shown without the border: a line
// clipped at a tile's edge rounds its first pixels apart from the same line unclipped, so
// the edge where that happens is never shown.
constexpr int kBordo = 4;
// Runs of marked cells a tile is mended by at the most; past them it is painted whole.
constexpr std::size_t kPezziMassimi = 8;

// Edges included, and a rectangle of no size counts where it stands.
bool siToccano(const QRectF& a, const QRectF& b)
{
    const QRectF na = a.normalized();
    const QRectF nb = b.normalized();
    return na.left() <= nb.right() && nb.left() <= na.right() && na.top() <= nb.bottom() && nb.top() <= na.bottom();
}

// Inside an element, only a selected part is left to the live drawing: the floor's index
// lists only the floor's own elements kept at one size on screen.
bool saltaNellaTessera(const QGraphicsItem* item)
{
    return item->isSelected();
}

// An element that fits within this much of a device pixel each way shows as no more than a
// dot at that zoom: it is drawn as one, at the cost of a pixel.
constexpr qreal kLatoSottoPixel = 1;

// Where a sub-pixel element shows, in device pixels of the tile, and in what: its own
// colour with its opacity.
struct Punto {
    QPoint pixel;
    QRgb colore = 0;
    bool valido = false;
};

// The kinds whose geometric box holds all they draw (an arc's box, say, holds only its
// ends): the size of one of them without children drawn with it is that box, since the
// bounds it is filed under hold the pick band, some screen pixels wide at any zoom.
bool misuratoDallaGeometria(const QGraphicsItem* elemento)
{
    return (eDiTipo(elemento, TYPE_SEGMENTI) || eDiTipo(elemento, TYPE_TEXT)) && elemento->childItems().isEmpty();
}

// Invalid when the element is drawn in full: it is not sub-pixel, or not an element of the
// drawing (no colour of its own to show).
Punto puntoSottoPixel(QGraphicsItem* elemento, const QRectF& limitiScena, const QTransform& vistaTessera,
                      qreal rapportoPixel)
{
    auto* disegnato = dynamic_cast<CTipiElementi*>(elemento);
    if (!disegnato)
        return {};
    const QRectF geometria = misuratoDallaGeometria(elemento) ? disegnato->getBox() : QRectF();
    const QRectF suTessera = vistaTessera.mapRect(geometria.isNull() ? limitiScena : geometria);
    if (suTessera.width() * rapportoPixel >= kLatoSottoPixel || suTessera.height() * rapportoPixel >= kLatoSottoPixel)
        return {};
    QColor colore = disegnato->getColorItem();
    colore.setAlphaF(float(colore.alphaF() * elemento->effectiveOpacity()));
    const QPointF centro = suTessera.center() * rapportoPixel;
    return {QPoint(int(std::floor(centro.x())), int(std::floor(centro.y()))), colore.rgba(), true};
}

// A tile's image with its border, transparent.
QImage immagineTessera(qreal rapportoPixel)
{
    const int lato = int(std::ceil((CachePianta::kLato + 2 * kBordo) * rapportoPixel));
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(rapportoPixel);
    immagine.fill(Qt::transparent);
    return immagine;
}

// The painter set as for every tile: `angolo` is the view's device pixel at the image's top
// left corner.
void preparaPittore(QPainter& pittore, QPainter::RenderHints suggerimenti, QPoint angolo)
{
    pittore.setRenderHints(suggerimenti);
    // Hatches and textures line up with the view's pixels, as when painted onto it.
    pittore.setBrushOrigin(-QPointF(angolo));
}

using ElementoTrovato = std::pair<QGraphicsItem*, QRectF>;

// In the order the scene paints a floor's elements: stacked behind the floor first, then by
// z, then by their place among siblings, as Qt sorts siblings. The keys are read from the
// items themselves, which the paint reads next anyway, and the bounds come with the index's
// answer: two lookups an element in the index's tables, each a cache miss or two on a large
// floor, were a good part of a tile's time.
void ordinaComeLaScena(std::vector<ElementoTrovato>& trovati)
{
    std::vector<std::pair<passaggioPiani::PostoTraFratelli, std::size_t>> chiavi;
    chiavi.reserve(trovati.size());
    for (std::size_t i = 0; i < trovati.size(); ++i)
        chiavi.emplace_back(passaggioPiani::postoTraFratelli(trovati[i].first), i);
    std::sort(chiavi.begin(), chiavi.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ElementoTrovato> ordinati;
    ordinati.reserve(trovati.size());
    for (const auto& c : chiavi)
        ordinati.push_back(trovati[c.second]);
    trovati.swap(ordinati);
}

// Device pixels added to how far a segment's stroke reaches, for its antialiased edge.
constexpr qreal kMargineAntialias = 4;

// A transform that keeps angles (turns, mirrors, even scales): a pen keeps its width in
// every direction under it.
bool similitudine(const QTransform& t)
{
    if (!t.isAffine())
        return false;
    const qreal a = t.m11() * t.m11() + t.m12() * t.m12();
    const qreal b = t.m21() * t.m21() + t.m22() * t.m22();
    const qreal incrocio = t.m11() * t.m21() + t.m12() * t.m22();
    const qreal tolleranza = 1e-9 * std::max(a, b);
    return a > 0 && std::abs(a - b) <= tolleranza && std::abs(incrocio) <= tolleranza;
}

qreal distanzaDalRettangolo(QPointF p, const QRectF& r)
{
    const qreal dx = std::max({r.left() - p.x(), qreal(0), p.x() - r.right()});
    const qreal dy = std::max({r.top() - p.y(), qreal(0), p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

qreal distanzaDalSegmento(QPointF p, const QLineF& l)
{
    const QPointF d = l.p2() - l.p1();
    const qreal lunghezza2 = QPointF::dotProduct(d, d);
    const qreal t = lunghezza2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), d) / lunghezza2, qreal(0), qreal(1)) : 0;
    const QPointF vicino = l.p1() + t * d;
    return std::hypot(p.x() - vicino.x(), p.y() - vicino.y());
}

// How far the line keeps from the rectangle: 0 when it meets it.
qreal distanzaLineaRettangolo(const QLineF& l, const QRectF& r)
{
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return 0;
    const QLineF lati[] = {{r.topLeft(), r.topRight()},
                           {r.topRight(), r.bottomRight()},
                           {r.bottomRight(), r.bottomLeft()},
                           {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& lato : lati)
        if (l.intersects(lato) == QLineF::BoundedIntersection)
            return 0;
    qreal minima = std::min(distanzaDalRettangolo(l.p1(), r), distanzaDalRettangolo(l.p2(), r));
    for (const QLineF& lato : lati)
        minima = std::min(minima, distanzaDalSegmento(lato.p1(), l));
    return minima;
}

// Whether a segment's stroke keeps off `areaScena` altogether, so that painting it there
// would set no pixel: the index finds elements by their bounds, and a slanting segment's
// bounds cover many tiles its line never crosses. The stroke reaches past the line at most
// √2 times the widest margin of its bounds over the line's own box (a square cap's
// corner); zoomed out past the zoom its bounds hold the pen for, the pen keeps its width on
// screen, which the area's own margin holds; a few device pixels more are added for the
// antialiasing.
bool segmentoLontano(const QGraphicsItem* elemento, const QRectF& limiti, const QRectF& areaScena,
                     const QTransform& vistaTessera)
{
    if (!eDiTipo(elemento, TYPE_SEGMENTI) || !elemento->childItems().isEmpty() || !similitudine(vistaTessera))
        return false;
    const QTransform scena = elemento->sceneTransform();
    if (!similitudine(scena))
        return false;
    const QLineF linea = scena.map(static_cast<const QGraphicsLineItem*>(elemento)->line());
    const QRectF scatola = QRectF(linea.p1(), linea.p2()).normalized();
    // Bounds filed before the line last changed, or not numbers, may not hold it: then it is drawn.
    const auto [minimo, massimo] = std::minmax({scatola.left() - limiti.left(), limiti.right() - scatola.right(),
                                                scatola.top() - limiti.top(), limiti.bottom() - scatola.bottom()});
    const qreal margine = massimo;
    const qreal pixelPerUnita = std::sqrt(std::abs(vistaTessera.determinant()));
    if (!(minimo >= 0) || !std::isfinite(margine) || !(pixelPerUnita > 0) || !std::isfinite(pixelPerUnita))
        return false;
    const qreal portata = 1.5 * margine + kMargineAntialias / pixelPerUnita;
    return distanzaLineaRettangolo(linea, areaScena) > portata;
}

// The floors' elements whose filed bounds meet `areaScena`, floor by floor, each floor's in
// the scene's stacking order.
using ElementiPerPiano = std::vector<std::vector<ElementoTrovato>>;
ElementiPerPiano elementiNellArea(const QRectF& areaScena, const std::vector<CachePianta::Piano>& piani)
{
    ElementiPerPiano perPiano;
    perPiano.reserve(piani.size());
    for (const CachePianta::Piano& piano : piani) {
        auto* pianoDelDocumento = eDiTipo(piano.item, TYPE_PIANI) ? static_cast<CTipoLucRec*>(piano.item) : nullptr;
        if (!pianoDelDocumento)
            continue;
        std::vector<ElementoTrovato>& trovati = perPiano.emplace_back();
        pianoDelDocumento->indiceElementiSenzaConsegne().elementiConLimitiIn(areaScena, trovati);
        ordinaComeLaScena(trovati);
    }
    return perPiano;
}

// Whether everything of these a tile paints can be painted on another thread.
bool dipingibiliAltrove(const ElementiPerPiano& perPiano)
{
    for (const std::vector<ElementoTrovato>& trovati : perPiano)
        for (const auto& [elemento, limiti] : trovati)
            if (!CachePianta::dalVivo(elemento) && !filoPittura::dipingibileAltrove(elemento, saltaNellaTessera))
                return false;
    return true;
}

// Paints the elements found with `pittore` (on a tile's image, `vistaTessera` mapping the
// scene onto it). With `fermaAiPunti`, stops and answers false at the first element drawn
// as a dot.
bool dipingiTrovati(QPainter& pittore, const QTransform& vistaTessera, const QRectF& areaScena,
                    const ElementiPerPiano& perPiano, QWidget* widget, qreal rapportoPixel, bool fermaAiPunti)
{
    // The dots of sub-pixel elements by pixel, each with its colour and the count of the
    // elements drawn in full before it.
    using Impronta = std::pair<QRgb, int>;
    QHash<QPoint, Impronta> punti;
    int pieni = 0;
    for (const std::vector<ElementoTrovato>& trovati : perPiano) {
        for (const auto& [elemento, limiti] : trovati) {
            if (CachePianta::dalVivo(elemento))
                continue;
            const Punto punto = elemento->isVisible() ? puntoSottoPixel(elemento, limiti, vistaTessera, rapportoPixel)
                                                      : Punto{};
            if (!punto.valido) {
                // Counted as drawn either way, so that the dots after it come out the same.
                if (!segmentoLontano(elemento, limiti, areaScena, vistaTessera))
                    pitturaElemento::dipingi(&pittore, elemento, vistaTessera, widget, saltaNellaTessera);
                ++pieni;
                continue;
            }
            if (fermaAiPunti)
                return false;
            // A dot already there in the same colour, with no element drawn in full since
            // (it could have covered it), is the same pixel again.
            const Impronta impronta{punto.colore, pieni};
            if (const auto gia = punti.constFind(punto.pixel); gia != punti.cend() && *gia == impronta)
                continue;
            punti.insert(punto.pixel, impronta);
            pittore.save();
            pittore.resetTransform();
            pittore.setOpacity(1);
            pittore.fillRect(QRectF(QPointF(punto.pixel) / rapportoPixel, QSizeF(1, 1) / rapportoPixel),
                             QColor::fromRgba(punto.colore));
            pittore.restore();
        }
    }
    return true;
}

// Paints the floors' elements whose filed bounds meet `areaScena` with `pittore`, as
// `dipingiTrovati` does: the indexes are asked on this thread, and the painting is done on
// a thread of the pool when everything found can be painted there.
bool dipingiElementi(QPainter& pittore, const QTransform& vistaTessera, const QRectF& areaScena,
                     const std::vector<CachePianta::Piano>& piani, QWidget* widget, qreal rapportoPixel,
                     bool fermaAiPunti)
{
    const ElementiPerPiano perPiano = elementiNellArea(areaScena, piani);
    bool riuscita = true;
    filoPittura::esegui(dipingibiliAltrove(perPiano), [&] {
        riuscita = dipingiTrovati(pittore, vistaTessera, areaScena, perPiano, widget, rapportoPixel, fermaAiPunti);
    });
    return riuscita;
}

// The rectangle of the image's pixels that are not wholly transparent; empty when all are.
// A tile over the drawing's edge, or off it, is mostly or wholly clear: composing only what
// was painted spares the view a blend of every pixel it covers.
QRect estensioneDipinta(const QImage& immagine)
{
    const int larghezza = immagine.width();
    const int altezza = immagine.height();
    int x0 = larghezza, x1 = -1, y0 = altezza, y1 = -1;
    for (int y = 0; y < altezza; ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        const auto* fine = riga + larghezza;
        const auto* primo = std::find_if(riga, fine, [](QRgb p) { return p != 0; });
        if (primo == fine)
            continue;
        const auto* ultimo = fine - 1;
        while (!*ultimo)
            --ultimo;
        x0 = std::min(x0, int(primo - riga));
        x1 = std::max(x1, int(ultimo - riga));
        y0 = std::min(y0, y);
        y1 = y;
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

int aGriglia(int coordinata, int spostamento)
{
    return int(std::floor(qreal(coordinata - spostamento) / CachePianta::kLato));
}

} // namespace

bool CachePianta::dalVivo(const QGraphicsItem* item)
{
    // An element kept at one size on screen has its changes sent by the scene to the
    // views directly, never in a report of areas: it could not keep a tile true.
    return item->isSelected() || (item->flags() & QGraphicsItem::ItemIgnoresTransformations);
}

void CachePianta::svuota()
{
    m_tessere.clear();
    m_zoomNoto = false;
}

void CachePianta::invalida(const QList<QRectF>& regioniScena)
{
    invalidaNatePrima(regioniScena, std::numeric_limits<std::uint64_t>::max());
}

void CachePianta::invalidaNatePrima(const QList<QRectF>& regioniScena, std::uint64_t nateDopo)
{
    if (m_tessere.empty() || regioniScena.isEmpty())
        return;
    // Reports delivered while tiles are made (by whatever an element's paint sets going)
    // are of changes made before this frame: applied once its tiles are made, they leave
    // the tiles being walked in place.
    if (m_preparando) {
        m_rinviate.append(regioniScena);
        return;
    }
    // Thousands of areas (a selection of thousands of elements) are tested as the strips
    // that hold them; a tile of this zoom has the cells they meet painted again, one of
    // another zoom only stands in for a frame and goes.
    const std::vector<QRectF> regioni = coperturaRegioni::copri(regioniScena);
    for (auto it = m_tessere.begin(); it != m_tessere.end();) {
        Tessera& tessera = it->second;
        bool via = false;
        if (tessera.nata < nateDopo) {
            const bool diQuesto = m_zoomNoto && it->first.zoom == m_zoomCorrente;
            for (const QRectF& r : regioni) {
                if (!siToccano(r, tessera.areaScena))
                    continue;
                via = !diQuesto || !segnaCelle(tessera, r);
                if (via)
                    break;
            }
            // Most of the tile marked: painted whole again, at the cost of the marked part.
            via = via || tessera.sporche.count() * 2 > tessera.sporche.size();
        }
        it = via ? m_tessere.erase(it) : std::next(it);
    }
}

bool CachePianta::prepara(const QRect& areaVista, const QTransform& vista, const std::vector<Piano>& piani,
                          QWidget* widget, QPainter::RenderHints suggerimenti, qreal rapportoPixel, qint64 msMassimi,
                          qint64 msSottoAnteprima)
{
    const qint64 inizio = orologio::millisecondiMonotoni();
    if (piani != m_piani) {
        svuota();
        m_piani = piani;
    }
    const qreal ix = std::floor(vista.dx());
    const qreal iy = std::floor(vista.dy());
    const Chiave chiave{vista.m11(),
                        vista.m12(),
                        vista.m21(),
                        vista.m22(),
                        std::round((vista.dx() - ix) / kPassoFrazione) * kPassoFrazione,
                        std::round((vista.dy() - iy) / kPassoFrazione) * kPassoFrazione,
                        int(suggerimenti),
                        rapportoPixel};
    m_zoomCorrente = chiave;
    m_zoomNoto = true;
    m_vistaAttuale = vista;
    m_spostamento = QPoint(int(ix), int(iy));
    if (areaVista.isEmpty())
        return true;
    const int c0 = aGriglia(areaVista.left(), m_spostamento.x());
    const int c1 = aGriglia(areaVista.right(), m_spostamento.x());
    const int r0 = aGriglia(areaVista.top(), m_spostamento.y());
    const int r1 = aGriglia(areaVista.bottom(), m_spostamento.y());
    ++m_orologio;
    const QScopedValueRollback<bool> preparando(m_preparando, true);
    const QTransform inversa = vista.inverted();
    // The tiles of other zooms, where this view shows them: they stand in, scaled, for
    // tiles not made yet.
    std::vector<QRectF> anteprime;
    for (const auto& [posto, tessera] : m_tessere)
        if (!(posto.zoom == chiave) && tessera.sporche.none())
            anteprime.push_back(
                (tessera.vista.inverted() * vista).mapRect(QRectF(tessera.origine, QSizeF(kLato, kLato))));
    bool fatta = false;
    bool completa = true;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const Posto posto{m_zoomCorrente, c, r};
            auto it = m_tessere.find(posto);
            if (it == m_tessere.end()) {
                // Past the frame's share of time the rest waits for the next frame (a share
                // in elements would be a few tiles at one zoom and the whole view at another);
                // one tile with nothing to stand in for it is always made, so every frame
                // moves on. Where an older zoom's tiles stand in, the share is the caller's
                // own (none for the frame of a zoom step: it answers at once and sharpens
                // over the frames that follow).
                const QRectF qui(QPointF(c * kLato + m_spostamento.x(), r * kLato + m_spostamento.y()),
                                 QSizeF(kLato, kLato));
                const bool coperta = std::any_of(anteprime.cbegin(), anteprime.cend(),
                                                 [&](const QRectF& a) { return a.intersects(qui); });
                const qint64 passati = orologio::millisecondiMonotoni() - inizio;
                if (coperta ? passati >= msSottoAnteprima : fatta && passati >= msMassimi) {
                    completa = false;
                    continue;
                }
                Tessera nuova;
                nuova.vista = vista;
                nuova.origine = qui.topLeft().toPoint();
                nuova.areaScena =
                    inversa.mapRect(qui.adjusted(-kMargineTratto, -kMargineTratto, kMargineTratto, kMargineTratto));
                nuova.nata = m_orologio;
                riempi(nuova, piani, widget, suggerimenti, rapportoPixel);
                fatta = true;
                it = m_tessere.emplace(posto, std::move(nuova)).first;
            } else if (it->second.sporche.any()) {
                // Its marked cells are painted again within the frame's share, else it
                // waits, not shown, for the next frame.
                if (fatta && orologio::millisecondiMonotoni() - inizio >= msMassimi) {
                    completa = false;
                    continue;
                }
                if (!rammenda(it->second, piani, widget, suggerimenti, rapportoPixel))
                    riempi(it->second, piani, widget, suggerimenti, rapportoPixel);
                fatta = true;
            }
            it->second.uso = m_orologio;
        }
    // Counted in viewports of the whole view: a strip a scroll exposed would count too few,
    // and drop the tiles shown around it.
    rispettaBudget(widget ? widget->rect() : areaVista);
    m_preparando = false;
    // The tiles made in this frame already show what those reports were of.
    const QList<QRectF> rinviate = std::exchange(m_rinviate, {});
    invalidaNatePrima(rinviate, m_orologio);
    if (!completa || rinviate.isEmpty())
        return completa;
    // Tiles of this area made before may have gone: the next frame makes them.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (const auto it = m_tessere.find(Posto{chiave, c, r}); it == m_tessere.end() || it->second.sporche.any())
                return false;
    return true;
}

std::vector<QRectF> CachePianta::daCompletare(const QRect& areaVista) const
{
    std::vector<QRectF> aree;
    if (!m_zoomNoto || areaVista.isEmpty())
        return aree;
    const QTransform inversa = m_vistaAttuale.inverted();
    for (int r = aGriglia(areaVista.top(), m_spostamento.y()); r <= aGriglia(areaVista.bottom(), m_spostamento.y()); ++r)
        for (int c = aGriglia(areaVista.left(), m_spostamento.x()); c <= aGriglia(areaVista.right(), m_spostamento.x());
             ++c) {
            const auto it = m_tessere.find(Posto{m_zoomCorrente, c, r});
            if (it != m_tessere.end() && it->second.sporche.none())
                continue;
            const QRectF qui(QPointF(c * kLato + m_spostamento.x(), r * kLato + m_spostamento.y()), QSizeF(kLato, kLato));
            aree.push_back(inversa.mapRect(qui));
        }
    return aree;
}

void CachePianta::riempi(Tessera& tessera, const std::vector<Piano>& piani, QWidget* widget,
                         QPainter::RenderHints suggerimenti, qreal rapportoPixel) const
{
    tessera.sporche.reset();
    tessera.immagine = immagineTessera(rapportoPixel);
    const QPoint angolo = tessera.origine - QPoint(kBordo, kBordo);
    QPainter pittore(&tessera.immagine);
    preparaPittore(pittore, suggerimenti, angolo);
    dipingiElementi(pittore, tessera.vista * QTransform::fromTranslate(-angolo.x(), -angolo.y()), tessera.areaScena,
                    piani, widget, rapportoPixel, false);
    pittore.end();
    tessera.dipinto = estensioneDipinta(tessera.immagine);
}

bool CachePianta::rammenda(Tessera& tessera, const std::vector<Piano>& piani, QWidget* widget,
                           QPainter::RenderHints suggerimenti, qreal rapportoPixel) const
{
    // A pixel ratio that is not whole puts a cell's edge inside a device pixel: the pixels
    // copied would not be the ones a whole tile paints.
    const int rapporto = int(rapportoPixel);
    if (rapporto != rapportoPixel || rapporto < 1 || tessera.immagine.devicePixelRatio() != rapportoPixel)
        return false;
    // Each run of cells is painted on an image laid out as the tile's, with every element
    // its area meets drawn whole as the tile draws it: a line clipped to a smaller image
    // would start its dashes elsewhere. Its pixels are then copied over the tile's.
    QImage tela = immagineTessera(rapportoPixel);
    const QPoint angolo = tessera.origine - QPoint(kBordo, kBordo);
    const QTransform vistaTessera = tessera.vista * QTransform::fromTranslate(-angolo.x(), -angolo.y());
    const QTransform inversa = tessera.vista.inverted();
    QImage rammendata = tessera.immagine;
    const auto segnata = [&tessera](int riga, int colonna) {
        return tessera.sporche.test(std::size_t(riga * kCelleLato + colonna));
    };
    const std::vector<QRect> pezzi = coperturaRegioni::rettangoliDiCelle(kCelleLato, segnata);
    // Each run asks the indexes and paints what it meets on its own: past a few, painting
    // the tile once costs less.
    if (pezzi.size() > kPezziMassimi)
        return false;
    for (const QRect& celle : pezzi) {
        const QRect dove(celle.topLeft() * kLatoCella, celle.size() * kLatoCella);
        const QRectF areaScena = inversa.mapRect(QRectF(dove.translated(tessera.origine))
                                                     .adjusted(-kMargineTratto, -kMargineTratto,
                                                               kMargineTratto, kMargineTratto));
        const QRect nellImmagine = dove.translated(kBordo, kBordo);
        {
            QPainter pittore(&tela);
            pittore.setCompositionMode(QPainter::CompositionMode_Source);
            pittore.fillRect(nellImmagine, Qt::transparent);
            pittore.setCompositionMode(QPainter::CompositionMode_SourceOver);
            preparaPittore(pittore, suggerimenti, angolo);
            if (!dipingiElementi(pittore, vistaTessera, areaScena, piani, widget, rapportoPixel, true))
                return false;
        }
        const int byte = dove.width() * rapporto * int(sizeof(QRgb));
        const int x = nellImmagine.left() * rapporto * int(sizeof(QRgb));
        for (int y = nellImmagine.top() * rapporto; y < (nellImmagine.bottom() + 1) * rapporto; ++y)
            std::memcpy(rammendata.scanLine(y) + x, tela.constScanLine(y) + x, size_t(byte));
    }
    tessera.immagine = rammendata;
    tessera.dipinto = estensioneDipinta(rammendata);
    tessera.sporche.reset();
    return true;
}

bool CachePianta::segnaCelle(Tessera& tessera, const QRectF& regioneScena)
{
    if (!coperturaRegioni::finito(regioneScena))
        return false;
    // What the scene repaints of an area: its pixels and the margin a pen may reach past them.
    const QRectF suTessera = tessera.vista.mapRect(regioneScena.normalized())
                                 .translated(-QPointF(tessera.origine))
                                 .adjusted(-kMargineTratto, -kMargineTratto, kMargineTratto, kMargineTratto);
    if (!coperturaRegioni::finito(suTessera))
        return false;
    if (suTessera.right() < 0 || suTessera.bottom() < 0 || suTessera.left() > kLato || suTessera.top() > kLato)
        return true;
    auto cella = [](qreal coordinata) { return std::clamp(int(std::floor(coordinata / kLatoCella)), 0, kCelleLato - 1); };
    const int c0 = cella(suTessera.left()), c1 = cella(suTessera.right());
    const int r0 = cella(suTessera.top()), r1 = cella(suTessera.bottom());
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            tessera.sporche.set(std::size_t(r * kCelleLato + c));
    return true;
}

void CachePianta::rispettaBudget(const QRect& vistaIntera)
{
    const int colonne = vistaIntera.width() / kLato + 2;
    const int righe = vistaIntera.height() / kLato + 2;
    const std::size_t budget = std::size_t(std::max(kTessereMinime, kVisteNelBudget * colonne * righe));
    if (m_tessere.size() <= budget)
        return;
    std::vector<std::pair<std::uint64_t, Posto>> perUso;
    perUso.reserve(m_tessere.size());
    for (const auto& [posto, tessera] : m_tessere)
        perUso.emplace_back(tessera.uso, posto);
    std::sort(perUso.begin(), perUso.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < perUso.size() && m_tessere.size() > budget; ++i)
        if (perUso[i].first != m_orologio)
            m_tessere.erase(perUso[i].second);
}

void CachePianta::disegna(QPainter* painter, const QRect& areaVista) const
{
    if (!m_zoomNoto || areaVista.isEmpty())
        return;
    const int c0 = aGriglia(areaVista.left(), m_spostamento.x());
    const int c1 = aGriglia(areaVista.right(), m_spostamento.x());
    const int r0 = aGriglia(areaVista.top(), m_spostamento.y());
    const int r1 = aGriglia(areaVista.bottom(), m_spostamento.y());
    QRegion mancanti;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const auto it = m_tessere.find(Posto{m_zoomCorrente, c, r});
            const QPoint origine(c * kLato + m_spostamento.x(), r * kLato + m_spostamento.y());
            if (it == m_tessere.end() || it->second.sporche.any()) {
                mancanti += QRect(origine, QSize(kLato, kLato));
                continue;
            }
            const QImage& immagine = it->second.immagine;
            const qreal rapporto = immagine.devicePixelRatio();
            if (it->second.dipinto.isEmpty())
                continue;
            // At one image pixel a device pixel, only the painted part: the same pixels,
            // copied one to one. At other ratios part of an image would be resampled apart
            // from the whole.
            if (rapporto == 1) {
                const QRect mostrato(QPoint(kBordo, kBordo), QSize(kLato, kLato));
                const QRect pieno = mostrato & it->second.dipinto;
                if (!pieno.isEmpty())
                    painter->drawImage(origine + pieno.topLeft() - mostrato.topLeft(), immagine, pieno);
                continue;
            }
            painter->drawImage(QRectF(origine, QSizeF(kLato, kLato)), immagine,
                               QRectF(kBordo * rapporto, kBordo * rapporto, kLato * rapporto, kLato * rapporto));
        }
    if (mancanti.isEmpty())
        return;
    // Where this zoom has no tile yet, the tiles of other zooms stand in, scaled, until
    // the next frames make it: a zoom step shows the drawing at once.
    // The newest first (the zoom nearest this one), each pixel from one tile only, copied
    // scaled rectangle by rectangle: stacking every older zoom's tiles over the same pixels,
    // or clipping a scaled copy to a region, costs a copy of the view each.
    QRegion daCoprire = mancanti & QRegion(areaVista);
    const QRect limiti = daCoprire.boundingRect();
    std::vector<std::pair<const Tessera*, QTransform>> anteprime;
    for (const auto& [posto, tessera] : m_tessere) {
        if (posto.zoom == m_zoomCorrente || tessera.sporche.any())
            continue;
        const QTransform daQuella = tessera.vista.inverted() * m_vistaAttuale;
        if (daQuella.mapRect(QRectF(tessera.origine, QSizeF(kLato, kLato))).intersects(limiti))
            anteprime.emplace_back(&tessera, daQuella);
    }
    std::sort(anteprime.begin(), anteprime.end(),
              [](const auto& a, const auto& b) { return a.first->nata > b.first->nata; });
    painter->save();
    // Nearest pixels: a stand-in for a frame or two, drawn at the cost of a copy.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QTransform base = painter->worldTransform();
    std::vector<std::pair<const Tessera*, QTransform>> girate;
    for (const auto& [tessera, daQuella] : anteprime) {
        if (daCoprire.isEmpty())
            break;
        // A tile of a view turned or mirrored otherwise is drawn whole under what is left, after.
        if (daQuella.type() > QTransform::TxScale || daQuella.m11() <= 0 || daQuella.m22() <= 0) {
            girate.emplace_back(tessera, daQuella);
            continue;
        }
        const QRectF mostrata = daQuella.mapRect(QRectF(tessera->origine, QSizeF(kLato, kLato)));
        const QRegion qui = daCoprire & mostrata.toAlignedRect();
        if (qui.isEmpty())
            continue;
        // Its pixels beyond the shown square (the border) fill the rounding at the edges.
        const qreal rapporto = tessera->immagine.devicePixelRatio();
        const qreal sx = kLato * rapporto / mostrata.width();
        const qreal sy = kLato * rapporto / mostrata.height();
        // What it shows counts as covered, painted or clear; only the painted part is copied.
        daCoprire -= qui;
        const QRect& dipinto = tessera->dipinto;
        if (dipinto.isEmpty())
            continue;
        const QRect dipintoSullaVista =
            QRectF(mostrata.left() + (dipinto.left() - kBordo * rapporto) / sx,
                   mostrata.top() + (dipinto.top() - kBordo * rapporto) / sy, dipinto.width() / sx,
                   dipinto.height() / sy)
                .toAlignedRect();
        for (const QRect& tutto : qui) {
            const QRect r = tutto & dipintoSullaVista;
            if (r.isEmpty())
                continue;
            painter->drawImage(QRectF(r), tessera->immagine,
                               QRectF(kBordo * rapporto + (r.left() - mostrata.left()) * sx,
                                      kBordo * rapporto + (r.top() - mostrata.top()) * sy, r.width() * sx,
                                      r.height() * sy));
        }
    }
    if (!girate.empty() && !daCoprire.isEmpty()) {
        painter->setClipRegion(daCoprire);
        // The oldest first, the nearest zoom on top.
        for (auto it = girate.rbegin(); it != girate.rend(); ++it) {
            painter->setWorldTransform(it->second * base);
            painter->drawImage(QPointF(it->first->origine - QPoint(kBordo, kBordo)), it->first->immagine);
        }
    }
    painter->restore();
}

