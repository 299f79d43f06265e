#include "scene/cachevistapianta.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/rettangolointero.h"
#include "scene/graphicsview.h"
#include "scene/indiceelementipiano.h"
#include "scene/passaggiopiani.h"
#include "scene/pitturaelemento.h"
#include "scene/scene.h"

#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {
bool g_abilitata = true;
int g_unaTesseraAFotogramma = 0;
}

CacheVistaPianta::UnaTesseraAFotogramma::UnaTesseraAFotogramma()
{
    ++g_unaTesseraAFotogramma;
}

CacheVistaPianta::UnaTesseraAFotogramma::~UnaTesseraAFotogramma()
{
    --g_unaTesseraAFotogramma;
}

CacheVistaPianta::CacheVistaPianta(GraphicsView* vista)
    : QObject(vista)
    , m_vista(vista)
{
}

void CacheVistaPianta::setAbilitata(bool abilitata)
{
    g_abilitata = abilitata;
}

bool CacheVistaPianta::abilitata()
{
    return g_abilitata && passaggioPiani::disponibile();
}

void CacheVistaPianta::seguiScena(QGraphicsScene* scena)
{
    if (scena == m_scena)
        return;
    QObject::disconnect(m_cambi);
    m_cache.svuota();
    m_viviDipinti.clear();
    m_scena = scena;
    if (scena)
        m_cambi = connect(scena, &QGraphicsScene::changed, this, &CacheVistaPianta::cambiata);
}

void CacheVistaPianta::cambiata(const QList<QRectF>& regioni)
{
    // A scene updated as a whole reports its scene rectangle, which need not hold every
    // element: every tile goes.
    if (m_scena && regioni.contains(m_scena->sceneRect())) {
        m_cache.svuota();
        return;
    }
    m_cache.invalida(regioni);
    // Qt repaints a change over the element's bounds and 2 pixels more; zoomed out past the
    // zoom the segments' bounds were made for, a pen reaches as far as the tiles' margin.
    const auto* scena = dynamic_cast<const Scene*>(m_scena.data());
    if (!scena || !scena->bandeOltreLimiti() || regioni.isEmpty())
        return;
    const QTransform vista = m_vista->viewportTransform();
    const int margine = int(std::ceil(CachePianta::kMargineTratto));
    QRect daRifare;
    for (const QRectF& r : regioni) {
        const QRect suVista = rettangoloIntero::allineato(vista.mapRect(r));
        if (!suVista.isEmpty())
            daRifare |= suVista.adjusted(-margine, -margine, margine, margine);
    }
    m_vista->viewport()->update(daRifare & m_vista->viewport()->rect());
}

std::vector<CachePianta::Piano> CacheVistaPianta::pianiMostrati() const
{
    std::vector<CachePianta::Piano> piani;
    const MainWindow* win = m_vista->m_win;
    if (!win)
        return piani;
    for (CTipoLucRec* piano : win->mainHdl)
        if (piano && piano->scene() == m_scena && !piano->parentItem() && piano->isVisible())
            piani.push_back({piano, piano->effectiveOpacity(), piano->zValue()});
    std::stable_sort(piani.begin(), piani.end(), [](const CachePianta::Piano& a, const CachePianta::Piano& b) {
        return std::make_tuple(a.z, passaggioPiani::ordineTraFratelli(a.item))
            < std::make_tuple(b.z, passaggioPiani::ordineTraFratelli(b.item));
    });
    return piani;
}

void CacheVistaPianta::dipingi(QPaintEvent* evento, const std::function<void()>& pitturaBase)
{
    if (!abilitata()) {
        pitturaBase();
        return;
    }
    seguiScena(m_vista->scene());
    // A frame painted at once after an edit (a grab, or the frame the event loop paints
    // before the scene's second queued call) comes before the scene's reports of what the
    // edit touched: they are delivered first where that is safe, else Qt paints it whole
    // and the reports drop the tiles after.
    if (passaggioPiani::cambiInAttesa(m_scena) && !passaggioPiani::consegnaCambiInAttesa(m_scena)) {
        pitturaBase();
        return;
    }
    const std::vector<CachePianta::Piano> piani = pianiMostrati();
    QWidget* viewport = m_vista->viewport();
    const QRect area = evento->rect() & viewport->rect();
    m_areaFotogramma = evento->region() & viewport->rect();
    // A picture taken of the view is made whole at once; a frame on screen shares the work
    // with the frames that follow.
    const bool intera = passaggioPiani::dipintoAltrove(viewport);
    const qint64 ms = intera                           ? std::numeric_limits<qint64>::max()
                      : g_unaTesseraAFotogramma > 0 ? 0
                                                    : kMsPerFotogramma;
    const qint64 sottoAnteprima = intera ? ms : m_perAffinare ? kMsPerAffinare : 0;
    const bool completa = m_cache.prepara(area, m_vista->viewportTransform(), piani, viewport, m_vista->renderHints(),
                                          viewport->devicePixelRatioF(), ms, sottoAnteprima);
    m_perAffinare = false;
    m_pianiSaltati.clear();
    for (const CachePianta::Piano& piano : piani)
        m_pianiSaltati.push_back(piano.item);
    {
        const QScopedValueRollback<bool> dipingendo(m_dipingendo, true);
        const passaggioPiani::PianiSaltati salto(m_pianiSaltati);
        const auto chiudi = qScopeGuard([this] { m_primoLivello.reset(); });
        pitturaBase();
    }
    m_completa = completa;
    if (completa)
        return;
    // The frame that follows paints only what this one left: the rest of the view is on
    // screen already, and composing it again costs as much as a pan's whole frame.
    const std::vector<QRectF> rimasti = m_cache.daCompletare(area);
    m_daCompletare.insert(m_daCompletare.end(), rimasti.cbegin(), rimasti.cend());
    if (m_seguitoInAttesa)
        return;
    m_seguitoInAttesa = true;
    QTimer::singleShot(0, this, [this] {
        m_seguitoInAttesa = false;
        m_perAffinare = true;
        const QTransform vista = m_vista->viewportTransform();
        QRegion daDipingere;
        for (const QRectF& r : std::exchange(m_daCompletare, {}))
            daDipingere += vista.mapRect(r).toAlignedRect();
        m_vista->viewport()->update(daDipingere & m_vista->viewport()->rect());
    });
}

void CacheVistaPianta::disegnaSfondo(QPainter* painter, const QRectF& areaScena)
{
    if (!m_dipingendo)
        return;
    const QTransform vista = painter->worldTransform();
    const QRect areaVista = rettangoloIntero::allineato(vista.mapRect(areaScena)) & m_vista->viewport()->rect();
    painter->save();
    painter->resetTransform();
    m_cache.disegna(painter, areaVista);
    painter->restore();
    disegnaVivi(painter, areaVista);
    // Qt's walk of the items comes next, with the floors passed over.
    m_primoLivello.emplace(m_scena.data());
}

namespace {

// Whether the item or one under it keeps one size on screen: its bounds in scene units
// then say nothing of where it shows.
bool conFissiSulloSchermo(const QGraphicsItem* item)
{
    if (item->flags() & QGraphicsItem::ItemIgnoresTransformations)
        return true;
    const QList<QGraphicsItem*> figli = item->childItems();
    return std::any_of(figli.cbegin(), figli.cend(), conFissiSulloSchermo);
}

// The view's pixels the item may paint with its children, as the scene's own walk culls:
// its bounds and those of its children, and the margin of a pen.
QRect suVista(const QGraphicsItem* item, const QTransform& vista)
{
    QRectF limiti = item->boundingRect();
    if (!item->childItems().isEmpty())
        limiti |= item->childrenBoundingRect();
    const int margine = int(std::ceil(CachePianta::kMargineTratto));
    return rettangoloIntero::allineato(item->deviceTransform(vista).mapRect(limiti))
        .adjusted(-margine, -margine, margine, margine);
}

// Whether anything the item paints with its children can show in `areaVista`, with the
// pixels it may paint (`dove`).
bool nellArea(const QGraphicsItem* item, const QRect& dove, const QRect& areaVista)
{
    // Bounds first: a selection of thousands under the window being dragged meets the area
    // repainted, and its grips and labels are then not walked for one kept at one size.
    return dove.intersects(areaVista) || conFissiSulloSchermo(item);
}

} // namespace

void CacheVistaPianta::disegnaVivi(QPainter* painter, const QRect& areaVista)
{
    if (!m_scena)
        return;
    // Bottom floor first, then as the scene stacks siblings.
    std::vector<std::tuple<std::size_t, qreal, int, QGraphicsItem*>> vivi;
    for (QGraphicsItem* item : passaggioPiani::selezionati(m_scena.data())) {
        bool conAntenatoVivo = false;
        // Drawn with an ancestor drawn live: a selected one, or a floor's element kept at
        // one size on screen.
        for (QGraphicsItem* su = item->parentItem(); su && !conAntenatoVivo; su = su->parentItem())
            conAntenatoVivo = su->isSelected()
                || (su->parentItem() && !su->parentItem()->parentItem() && CachePianta::dalVivo(su));
        if (conAntenatoVivo)
            continue;
        const auto piano = std::find(m_pianiSaltati.begin(), m_pianiSaltati.end(), item->topLevelItem());
        if (piano == m_pianiSaltati.end() || *piano == item)
            continue;
        vivi.emplace_back(std::size_t(piano - m_pianiSaltati.begin()), item->zValue(),
                          passaggioPiani::ordineTraFratelli(item), item);
    }
    // The elements kept at one size on screen, which the tiles leave out (the selected
    // ones are in the list already).
    for (std::size_t i = 0; i < m_pianiSaltati.size(); ++i) {
        QGraphicsItem* piano = m_pianiSaltati[i];
        if (!eDiTipo(piano, TYPE_PIANI))
            continue;
        for (QGraphicsItem* item : static_cast<CTipoLucRec*>(piano)->indiceElementiSenzaConsegne().fissiSulloSchermo())
            if (!item->isSelected())
                vivi.emplace_back(i, item->zValue(), passaggioPiani::ordineTraFratelli(item), item);
    }
    std::sort(vivi.begin(), vivi.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(std::get<0>(a), std::get<1>(a), std::get<2>(a))
            < std::make_tuple(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    const QTransform vista = painter->worldTransform();
    QWidget* viewport = m_vista->viewport();
    const bool sulloSchermo = !passaggioPiani::dipintoAltrove(viewport);
    QHash<const QGraphicsItem*, QRect> dipinti;
    if (sulloSchermo)
        dipinti.reserve(qsizetype(vivi.size()));
    // Only what meets the area repainted: a selection of thousands seen zoomed in, or a
    // frame that repaints the window's edge alone, paints what shows.
    for (const auto& vivo : vivi) {
        QGraphicsItem* item = std::get<3>(vivo);
        const QRect dove = suVista(item, vista);
        if (sulloSchermo)
            dipinti.insert(item, dove);
        if (nellArea(item, dove, areaVista))
            pitturaElemento::dipingi(painter, item, vista, viewport);
    }
    if (sulloSchermo)
        ridipingiDoveErano(std::move(dipinti));
}

void CacheVistaPianta::ridipingiDoveErano(QHash<const QGraphicsItem*, QRect> dipinti)
{
    // The scene reports where a change takes an item, and where it was only over the bounds
    // of the item changed: what a live element holds past them (a wall's grip and the
    // number under it, a group's corner grips) is carried along with nothing reported
    // where it stood. Where the last frame painted a live element that has moved, shrunk
    // or gone, the pixels this frame did not paint over are painted by the next one.
    std::vector<QRect> daRifare;
    for (auto prima = m_viviDipinti.cbegin(); prima != m_viviDipinti.cend(); ++prima) {
        const auto ora = dipinti.constFind(prima.key());
        if (ora != dipinti.cend() && *ora == *prima)
            continue;
        daRifare.push_back(*prima);
        if (ora != dipinti.cend())
            daRifare.push_back(*ora);
    }
    m_viviDipinti = std::move(dipinti);
    if (daRifare.empty())
        return;
    // Thousands at once (a window drawn back over a selection) are one rectangle: a region
    // grows by each at a cost that grows with it.
    constexpr std::size_t kUnoAUno = 64;
    QRegion regione;
    if (daRifare.size() <= kUnoAUno) {
        for (const QRect& r : daRifare)
            regione += r;
    } else {
        QRect tutti;
        for (const QRect& r : daRifare)
            tutti |= r;
        regione = tutti;
    }
    regione -= m_areaFotogramma;
    if (!regione.isEmpty())
        m_vista->viewport()->update(regione & m_vista->viewport()->rect());
}

