// The floor's spatial index: which children it holds and when they are filed again.
#include "core/ctipolucrec.h"

#include "scene/indiceelementipiano.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>

#include <utility>
#include <vector>

namespace {
// Below this many changed children the index is mended entry by entry.
constexpr size_t kRiindicizzatiUnoAUno = 4096;

// Past this many entries to file again, packing the whole floor once costs less.
bool troppiDaRiindicizzare(size_t daRiindicizzare, const IndiceElementiPiano& indice)
{
    return daRiindicizzare > kRiindicizzatiUnoAUno && daRiindicizzare > indice.quanti() / 4;
}
}

QVariant CTipoLucRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemChildAddedChange) {
        // The child may still be inside its constructor (an item made with the floor as
        // parent): its bounds are asked at the next look, not now.
        if (auto* figlio = value.value<QGraphicsItem*>()) {
            // With the whole floor to be packed at the next look (no index yet, as while
            // a floor is read) each child is found then: noting it one by one would only
            // grow a set as large as the floor.
            if (m_indice && !m_indiceDaRifare) {
                m_daIndicizzare.insert(figlio);
                if (troppiDaRiindicizzare(m_daIndicizzare.size(), *m_indice)) {
                    m_daIndicizzare.clear();
                    m_indiceDaRifare = true;
                }
            }
            // Its place among its siblings is taken now, in the order the scene adds them.
            if (m_indice)
                m_indice->segnaArrivo(figlio);
        }
    } else if (change == ItemSceneHasChanged) {
        QObject::disconnect(m_cambiScena);
        if (auto* nuova = value.value<QGraphicsScene*>())
            m_cambiScena = connect(nuova, &QGraphicsScene::changed, this, &CTipoLucRec::segnaCambiatiIn);
    } else if (change == ItemChildRemovedChange) {
        if (auto* figlio = value.value<QGraphicsItem*>()) {
            m_daIndicizzare.erase(figlio);
            if (m_indice)
                m_indice->rimuovi(figlio);
        }
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoLucRec::segnaDaRiindicizzare(QGraphicsItem* elemento)
{
    if (elemento && elemento->parentItem() == this)
        m_daIndicizzare.insert(elemento);
}

void CTipoLucRec::segnaCambiatiIn(const QList<QRectF>& regioni)
{
    if (m_indiceDaRifare || !m_indice)
        return;
    // A change of many elements at once (a zoom that widens every pick band, a whole
    // floor moved) reports as many areas: the index is then rebuilt rather than asked
    // once for each.
    if (size_t(regioni.size()) > kRiindicizzatiUnoAUno) {
        m_indiceDaRifare = true;
        return;
    }
    for (const QRectF& regione : regioni) {
        const std::vector<QGraphicsItem*> toccati = m_indice->elementiIn(regione);
        // An area over much of the floor (a helper line across the view, redrawn at each
        // mouse move) would be filed again entry by entry at every report; the next look
        // packs the floor once instead, as it would for that many entries.
        if (troppiDaRiindicizzare(m_daIndicizzare.size() + toccati.size(), *m_indice)) {
            m_daIndicizzare.clear();
            m_indiceDaRifare = true;
            return;
        }
        m_daIndicizzare.insert(toccati.begin(), toccati.end());
    }
}

IndiceElementiPiano& CTipoLucRec::indiceElementi()
{
    // Changes not yet reported by the scene (its reports go out from the event loop) are
    // asked for now, so that an answer never lags behind an edit just made.
    if (QGraphicsScene* s = scene())
        QCoreApplication::sendPostedEvents(s, QEvent::MetaCall);
    return indiceElementiSenzaConsegne();
}

IndiceElementiPiano& CTipoLucRec::indiceElementiSenzaConsegne()
{
    sincronizzaIndice();
    return *m_indice;
}

void CTipoLucRec::sincronizzaIndice()
{
    if (!m_indice) {
        m_indice = std::make_unique<IndiceElementiPiano>();
        m_indiceDaRifare = true;
    }
    // Many children at once (a floor read, an undo bringing back thousands) are packed in
    // one pass: filed one by one they would cost several times as much.
    if (troppiDaRiindicizzare(m_daIndicizzare.size(), *m_indice))
        m_indiceDaRifare = true;
    if (m_indiceDaRifare) {
        m_indiceDaRifare = false;
        m_daIndicizzare.clear();
        const QList<QGraphicsItem*> figli = childItems();
        std::vector<std::pair<QGraphicsItem*, QRectF>> voci;
        voci.reserve(size_t(figli.size()));
        for (QGraphicsItem* figlio : figli)
            voci.emplace_back(figlio, limitiIndicizzati(figlio));
        m_indice->svuota();
        m_indice->riempi(voci);
        return;
    }
    if (m_daIndicizzare.empty())
        return;
    const auto daIndicizzare = std::move(m_daIndicizzare);
    m_daIndicizzare.clear();
    for (QGraphicsItem* elemento : daIndicizzare) {
        // Every child that leaves the floor is dropped from the set as it leaves, so what
        // is here is alive; one no longer under this floor is only forgotten.
        if (elemento->parentItem() == this)
            m_indice->aggiorna(elemento, limitiIndicizzati(elemento));
        else
            m_indice->rimuovi(elemento);
    }
}
