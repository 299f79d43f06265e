#include "scene/indiceelementipiano.h"

#include "core/ctipolucrec.h"
#include "core/globaliunit.h"

#include <QGraphicsItem>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using PuntoIndice = bg::model::point<double, 2, bg::cs::cartesian>;
using BoxIndice = bg::model::box<PuntoIndice>;
using VoceIndice = std::pair<BoxIndice, QGraphicsItem*>;
// Sixteen entries a node: the tree is rebuilt rarely and asked often, and quadratic
// splits keep inserts cheap enough for an undo that brings back many elements at once.
using AlberoIndice = bgi::rtree<VoceIndice, bgi::quadratic<16>>;

bool finito(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right())
        && std::isfinite(r.bottom());
}

BoxIndice boxDi(const QRectF& r)
{
    const QRectF n = r.normalized();
    return BoxIndice(PuntoIndice(n.left(), n.top()), PuntoIndice(n.right(), n.bottom()));
}

QRectF rettangoloDi(const BoxIndice& b)
{
    return QRectF(QPointF(b.min_corner().get<0>(), b.min_corner().get<1>()),
                  QPointF(b.max_corner().get<0>(), b.max_corner().get<1>()));
}

// Grips and measure labels are drawn live over the plan, and the camera's handles and the
// snap marker are tools: none of them is part of what the element draws.
bool disegnatoConIlPadre(const QGraphicsItem* figlio)
{
    const int tipo = figlio->type();
    return tipo != tipoItem(TYPE_HANDLE) && tipo != tipoItem(TYPE_LABEL) && tipo != tipoItem(TYPE_CAMERAHANDLE)
        && tipo != tipoItem(TYPE_MARKER);
}

// The union of the two, a rectangle of no size counting as the point where it stands
// (QRectF's own union passes over it): a group with no bounds of its own is still met
// where it stands.
QRectF unione(const QRectF& a, const QRectF& b)
{
    const QRectF na = a.normalized();
    const QRectF nb = b.normalized();
    return QRectF(QPointF(std::min(na.left(), nb.left()), std::min(na.top(), nb.top())),
                  QPointF(std::max(na.right(), nb.right()), std::max(na.bottom(), nb.bottom())));
}

void unisciFigli(const QGraphicsItem* item, QRectF& limiti)
{
    const QList<QGraphicsItem*> figli = item->childItems();
    for (const QGraphicsItem* figlio : figli) {
        if (!disegnatoConIlPadre(figlio))
            continue;
        limiti = unione(limiti, figlio->sceneBoundingRect());
        unisciFigli(figlio, limiti);
    }
}

} // namespace

struct IndiceElementiPiano::Dati {
    AlberoIndice albero;
    std::unordered_map<const QGraphicsItem*, BoxIndice> limiti;
    // Bounds that are not numbers cannot be filed in a tree; such elements are few and
    // handed to every question that asks for meeting bounds, so that none is lost.
    std::unordered_map<const QGraphicsItem*, QGraphicsItem*> senzaLimiti;
};

IndiceElementiPiano::IndiceElementiPiano()
    : d(std::make_unique<Dati>())
{
}

IndiceElementiPiano::~IndiceElementiPiano() = default;

void IndiceElementiPiano::inserisci(QGraphicsItem* elemento, const QRectF& limitiScena)
{
    if (!elemento)
        return;
    rimuovi(elemento);
    if (!finito(limitiScena)) {
        d->senzaLimiti.emplace(elemento, elemento);
        return;
    }
    const BoxIndice box = boxDi(limitiScena);
    d->albero.insert(VoceIndice(box, elemento));
    d->limiti.emplace(elemento, box);
}

void IndiceElementiPiano::aggiorna(QGraphicsItem* elemento, const QRectF& limitiScena)
{
    if (!elemento)
        return;
    const auto trovato = d->limiti.find(elemento);
    if (trovato != d->limiti.end() && finito(limitiScena) && bg::equals(trovato->second, boxDi(limitiScena)))
        return;
    inserisci(elemento, limitiScena);
}

void IndiceElementiPiano::rimuovi(QGraphicsItem* elemento)
{
    const auto trovato = d->limiti.find(elemento);
    if (trovato != d->limiti.end()) {
        d->albero.remove(VoceIndice(trovato->second, elemento));
        d->limiti.erase(trovato);
        return;
    }
    d->senzaLimiti.erase(elemento);
}

void IndiceElementiPiano::svuota()
{
    d->albero.clear();
    d->limiti.clear();
    d->senzaLimiti.clear();
}

void IndiceElementiPiano::riempi(const std::vector<std::pair<QGraphicsItem*, QRectF>>& elementi)
{
    std::vector<VoceIndice> voci;
    voci.reserve(elementi.size() + d->limiti.size());
    for (const auto& [item, box] : d->limiti)
        voci.emplace_back(box, const_cast<QGraphicsItem*>(item));
    for (const auto& [elemento, limitiScena] : elementi) {
        if (!elemento || d->limiti.count(elemento) || d->senzaLimiti.count(elemento))
            continue;
        if (!finito(limitiScena)) {
            d->senzaLimiti.emplace(elemento, elemento);
            continue;
        }
        const BoxIndice box = boxDi(limitiScena);
        if (d->limiti.emplace(elemento, box).second)
            voci.emplace_back(box, elemento);
    }
    // The packing constructor sorts the entries into a balanced tree in one pass.
    d->albero = AlberoIndice(voci.begin(), voci.end());
}

std::vector<QGraphicsItem*> IndiceElementiPiano::elementiIn(const QRectF& rettangoloScena) const
{
    std::vector<QGraphicsItem*> trovati;
    if (finito(rettangoloScena)) {
        d->albero.query(bgi::intersects(boxDi(rettangoloScena)),
                        boost::make_function_output_iterator([&trovati](const VoceIndice& v) {
                            trovati.push_back(v.second);
                        }));
    }
    for (const auto& voce : d->senzaLimiti)
        trovati.push_back(voce.second);
    return trovati;
}

std::vector<QGraphicsItem*> IndiceElementiPiano::elementiContenutiIn(const QRectF& rettangoloScena) const
{
    std::vector<QGraphicsItem*> trovati;
    if (!finito(rettangoloScena))
        return trovati;
    d->albero.query(bgi::covered_by(boxDi(rettangoloScena)),
                    boost::make_function_output_iterator([&trovati](const VoceIndice& v) {
                        trovati.push_back(v.second);
                    }));
    return trovati;
}

std::size_t IndiceElementiPiano::quanti() const
{
    return d->limiti.size() + d->senzaLimiti.size();
}

QRectF IndiceElementiPiano::limiti(const QGraphicsItem* elemento) const
{
    const auto trovato = d->limiti.find(elemento);
    return trovato == d->limiti.end() ? QRectF() : rettangoloDi(trovato->second);
}

bool IndiceElementiPiano::contiene(const QGraphicsItem* elemento) const
{
    return d->limiti.count(elemento) || d->senzaLimiti.count(elemento);
}

std::vector<QGraphicsItem*> IndiceElementiPiano::tutti() const
{
    std::vector<QGraphicsItem*> elenco;
    elenco.reserve(quanti());
    for (const auto& voce : d->albero)
        elenco.push_back(voce.second);
    for (const auto& voce : d->senzaLimiti)
        elenco.push_back(voce.second);
    return elenco;
}

IndiceElementiPiano* indiceDelPiano(QGraphicsItem* piano)
{
    if (!eDiTipo(piano, TYPE_PIANI))
        return nullptr;
    return &static_cast<CTipoLucRec*>(piano)->indiceElementi();
}

QRectF limitiIndicizzati(const QGraphicsItem* elemento)
{
    QRectF limiti = elemento->sceneBoundingRect();
    unisciFigli(elemento, limiti);
    return limiti;
}
