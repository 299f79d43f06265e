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
#include <tuple>
#include <unordered_map>
#include <unordered_set>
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

// Grips are drawn live over the plan, and the camera's handles and the snap marker are
// tools: none of them is part of what the element draws. A label shown (a dimension's
// text, a selected element's measures) is drawn with its element, wherever it stands.
bool disegnatoConIlPadre(const QGraphicsItem* figlio)
{
    const int tipo = figlio->type();
    if (tipo == tipoItem(TYPE_LABEL))
        return figlio->isVisible();
    return tipo != tipoItem(TYPE_HANDLE) && tipo != tipoItem(TYPE_CAMERAHANDLE) && tipo != tipoItem(TYPE_MARKER);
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
    struct Voce {
        BoxIndice box;
        quint64 ordine;
    };
    AlberoIndice albero;
    std::unordered_map<const QGraphicsItem*, Voce> limiti;
    // Bounds that are not numbers cannot be filed in a tree; such elements are few and
    // handed to every question that asks for meeting bounds, so that none is lost.
    std::unordered_map<const QGraphicsItem*, quint64> senzaLimiti;
    // The places in the stacking order of elements added and not filed yet.
    std::unordered_map<const QGraphicsItem*, quint64> inArrivo;
    // The elements filed that keep one size on screen (ItemIgnoresTransformations): the
    // scene tells the views of their changes directly, so a view draws them live.
    std::unordered_set<QGraphicsItem*> fissi;
    // The elements filed that are neither a segment nor a text, or that hold children: the
    // only ones where bounds that follow the zoom may be.
    std::unordered_set<QGraphicsItem*> seguonoZoom;
    quint64 prossimoOrdine = 0;

    void classifica(QGraphicsItem* elemento)
    {
        if (elemento->flags() & QGraphicsItem::ItemIgnoresTransformations)
            fissi.insert(elemento);
        else
            fissi.erase(elemento);
        const int tipo = elemento->type();
        if ((tipo != tipoItem(TYPE_SEGMENTI) && tipo != tipoItem(TYPE_TEXT)) || !elemento->childItems().isEmpty())
            seguonoZoom.insert(elemento);
        else
            seguonoZoom.erase(elemento);
    }

    // The element's place: the one it holds, else the one it was given when added, else
    // above every other.
    quint64 ordineDi(const QGraphicsItem* elemento)
    {
        if (const auto t = limiti.find(elemento); t != limiti.end())
            return t->second.ordine;
        if (const auto t = senzaLimiti.find(elemento); t != senzaLimiti.end())
            return t->second;
        if (const auto t = inArrivo.find(elemento); t != inArrivo.end()) {
            const quint64 ordine = t->second;
            inArrivo.erase(t);
            return ordine;
        }
        return prossimoOrdine++;
    }
    // Leaves the tree and the maps, its place in the order handed back.
    void togli(QGraphicsItem* elemento)
    {
        if (const auto t = limiti.find(elemento); t != limiti.end()) {
            albero.remove(VoceIndice(t->second.box, elemento));
            limiti.erase(t);
        }
        senzaLimiti.erase(elemento);
        fissi.erase(elemento);
        seguonoZoom.erase(elemento);
    }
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
    const quint64 ordine = d->ordineDi(elemento);
    d->togli(elemento);
    d->classifica(elemento);
    if (!finito(limitiScena)) {
        d->senzaLimiti.emplace(elemento, ordine);
        return;
    }
    const BoxIndice box = boxDi(limitiScena);
    d->albero.insert(VoceIndice(box, elemento));
    d->limiti.emplace(elemento, Dati::Voce{box, ordine});
}

void IndiceElementiPiano::segnaArrivo(const QGraphicsItem* elemento)
{
    if (elemento && !contiene(elemento))
        d->inArrivo[elemento] = d->prossimoOrdine++;
}

void IndiceElementiPiano::aggiorna(QGraphicsItem* elemento, const QRectF& limitiScena)
{
    if (!elemento)
        return;
    const auto trovato = d->limiti.find(elemento);
    if (trovato != d->limiti.end() && finito(limitiScena) && bg::equals(trovato->second.box, boxDi(limitiScena)))
        return;
    inserisci(elemento, limitiScena);
}

void IndiceElementiPiano::aggiornaTutti(const std::vector<std::pair<QGraphicsItem*, QRectF>>& elementi)
{
    for (const auto& [elemento, limitiScena] : elementi) {
        if (!elemento)
            continue;
        // Filed and still a number: only its box changes, in place.
        if (const auto gia = d->limiti.find(elemento); gia != d->limiti.end() && finito(limitiScena)) {
            gia->second.box = boxDi(limitiScena);
            d->classifica(elemento);
            continue;
        }
        const quint64 ordine = d->ordineDi(elemento);
        d->limiti.erase(elemento);
        d->senzaLimiti.erase(elemento);
        d->classifica(elemento);
        if (finito(limitiScena))
            d->limiti.emplace(elemento, Dati::Voce{boxDi(limitiScena), ordine});
        else
            d->senzaLimiti.emplace(elemento, ordine);
    }
    std::vector<VoceIndice> voci;
    voci.reserve(d->limiti.size());
    for (const auto& [item, voce] : d->limiti)
        voci.emplace_back(voce.box, const_cast<QGraphicsItem*>(item));
    d->albero = AlberoIndice(voci.begin(), voci.end());
}

void IndiceElementiPiano::rimuovi(QGraphicsItem* elemento)
{
    d->togli(elemento);
    d->inArrivo.erase(elemento);
}

void IndiceElementiPiano::svuota()
{
    d->albero.clear();
    d->limiti.clear();
    d->senzaLimiti.clear();
    d->inArrivo.clear();
    d->fissi.clear();
    d->seguonoZoom.clear();
}

void IndiceElementiPiano::riempi(const std::vector<std::pair<QGraphicsItem*, QRectF>>& elementi)
{
    std::vector<VoceIndice> voci;
    voci.reserve(elementi.size() + d->limiti.size());
    for (const auto& [item, voce] : d->limiti)
        voci.emplace_back(voce.box, const_cast<QGraphicsItem*>(item));
    for (const auto& [elemento, limitiScena] : elementi) {
        if (!elemento || d->limiti.count(elemento) || d->senzaLimiti.count(elemento))
            continue;
        // Given in the floor's stacking order, they take their places in it afresh.
        d->inArrivo.erase(elemento);
        const quint64 ordine = d->ordineDi(elemento);
        d->classifica(elemento);
        if (!finito(limitiScena)) {
            d->senzaLimiti.emplace(elemento, ordine);
            continue;
        }
        const BoxIndice box = boxDi(limitiScena);
        if (d->limiti.emplace(elemento, Dati::Voce{box, ordine}).second)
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
        trovati.push_back(const_cast<QGraphicsItem*>(voce.first));
    return trovati;
}

void IndiceElementiPiano::elementiConLimitiIn(const QRectF& rettangoloScena,
                                              std::vector<std::pair<QGraphicsItem*, QRectF>>& trovati) const
{
    if (finito(rettangoloScena)) {
        d->albero.query(bgi::intersects(boxDi(rettangoloScena)),
                        boost::make_function_output_iterator([&trovati](const VoceIndice& v) {
                            trovati.emplace_back(v.second, rettangoloDi(v.first));
                        }));
    }
    for (const auto& voce : d->senzaLimiti)
        trovati.emplace_back(const_cast<QGraphicsItem*>(voce.first), QRectF());
}

bool IndiceElementiPiano::stessiLimiti(const QRectF& filati, const QRectF& limitiScena)
{
    return !filati.isNull() && finito(limitiScena) && bg::equals(boxDi(filati), boxDi(limitiScena));
}

std::vector<QGraphicsItem*> IndiceElementiPiano::elementiInOrdine(const QRectF& rettangoloScena) const
{
    struct Chiave {
        bool davanti;
        qreal z;
        quint64 ordine;
        QGraphicsItem* elemento;
        bool operator<(const Chiave& o) const
        {
            return std::tie(davanti, z, ordine) < std::tie(o.davanti, o.z, o.ordine);
        }
    };
    const std::vector<QGraphicsItem*> trovati = elementiIn(rettangoloScena);
    std::vector<Chiave> chiavi;
    chiavi.reserve(trovati.size());
    for (QGraphicsItem* e : trovati) {
        const auto t = d->limiti.find(e);
        const quint64 ordine = t != d->limiti.end() ? t->second.ordine : d->senzaLimiti.at(e);
        chiavi.push_back({!(e->flags() & QGraphicsItem::ItemStacksBehindParent), e->zValue(), ordine, e});
    }
    std::sort(chiavi.begin(), chiavi.end());
    std::vector<QGraphicsItem*> ordinati;
    ordinati.reserve(chiavi.size());
    for (const Chiave& c : chiavi)
        ordinati.push_back(c.elemento);
    return ordinati;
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

std::vector<QGraphicsItem*> IndiceElementiPiano::fissiSulloSchermo() const
{
    std::vector<QGraphicsItem*> fissi;
    for (QGraphicsItem* elemento : d->fissi)
        if (elemento->flags() & QGraphicsItem::ItemIgnoresTransformations)
            fissi.push_back(elemento);
    return fissi;
}

std::vector<QGraphicsItem*> IndiceElementiPiano::conLimitiDalloZoom() const
{
    return std::vector<QGraphicsItem*>(d->seguonoZoom.cbegin(), d->seguonoZoom.cend());
}

std::size_t IndiceElementiPiano::quanti() const
{
    return d->limiti.size() + d->senzaLimiti.size();
}

QRectF IndiceElementiPiano::limiti(const QGraphicsItem* elemento) const
{
    const auto trovato = d->limiti.find(elemento);
    return trovato == d->limiti.end() ? QRectF() : rettangoloDi(trovato->second.box);
}

bool IndiceElementiPiano::contiene(const QGraphicsItem* elemento) const
{
    return d->limiti.count(elemento) || d->senzaLimiti.count(elemento);
}

bool IndiceElementiPiano::filatoCon(const QGraphicsItem* elemento, const QRectF& limitiScena) const
{
    const auto trovato = d->limiti.find(elemento);
    if (trovato == d->limiti.end() || !finito(limitiScena) || !bg::equals(trovato->second.box, boxDi(limitiScena)))
        return false;
    const bool fisso = elemento->flags() & QGraphicsItem::ItemIgnoresTransformations;
    return fisso == filatoFisso(elemento);
}

bool IndiceElementiPiano::filatoFisso(const QGraphicsItem* elemento) const
{
    return d->fissi.count(const_cast<QGraphicsItem*>(elemento));
}

bool IndiceElementiPiano::conFissi() const
{
    return !d->fissi.empty();
}

std::vector<QGraphicsItem*> IndiceElementiPiano::tutti() const
{
    std::vector<QGraphicsItem*> elenco;
    elenco.reserve(quanti());
    for (const auto& voce : d->albero)
        elenco.push_back(voce.second);
    for (const auto& voce : d->senzaLimiti)
        elenco.push_back(const_cast<QGraphicsItem*>(voce.first));
    return elenco;
}

std::vector<std::pair<QGraphicsItem*, QRectF>> IndiceElementiPiano::tuttiConLimiti() const
{
    std::vector<std::pair<QGraphicsItem*, QRectF>> elenco;
    elenco.reserve(quanti());
    for (const auto& voce : d->albero)
        elenco.emplace_back(voce.second, rettangoloDi(voce.first));
    for (const auto& voce : d->senzaLimiti)
        elenco.emplace_back(const_cast<QGraphicsItem*>(voce.first), QRectF());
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
