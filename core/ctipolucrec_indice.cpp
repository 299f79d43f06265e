// The floor's spatial index: which children it holds and when they are filed again.
#include "core/ctipolucrec.h"

#include "scene/coperturaregioni.h"
#include "scene/indiceelementipiano.h"
#include "scene/passaggiopiani.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>

#include <algorithm>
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
        if (m_scenaOsservata)
            m_scenaOsservata->removeEventFilter(this);
        m_scenaOsservata = value.value<QGraphicsScene*>();
        m_cambiSotto = true;
        if (m_scenaOsservata) {
            m_scenaOsservata->installEventFilter(this);
            m_cambiScena = connect(m_scenaOsservata, &QGraphicsScene::changed, this, &CTipoLucRec::segnaCambiatiIn);
        }
    } else if (change == ItemChildRemovedChange) {
        if (auto* figlio = value.value<QGraphicsItem*>()) {
            m_daIndicizzare.erase(figlio);
            if (!m_daConfrontare.empty())
                m_usciti.insert(figlio);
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

bool CTipoLucRec::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The scene processes its marks and sends its reports from its queued calls: the marks
    // under the floor are read before each event of the scene, which may clear them.
    if (oggetto == m_scenaOsservata && !m_cambiSotto && passaggioPiani::conCambiInSospeso(this))
        m_cambiSotto = true;
    return CTipiElementi::eventFilter(oggetto, evento);
}

void CTipoLucRec::segnaCambiatiIn(const QList<QRectF>& regioni)
{
    // A report holds every change made until now: what was marked under the floor before
    // it, or is marked still.
    const bool cambiSotto = std::exchange(m_cambiSotto, false) || passaggioPiani::conCambiInSospeso(this);
    if (!cambiSotto || m_indiceDaRifare || m_confrontaTutti || !m_indice)
        return;
    // As many areas as a share of the floor (a zoom that widens every pick band): every
    // element is compared at the next look, without asking for each.
    if (troppiDaRiindicizzare(size_t(regioni.size()), *m_indice)) {
        m_daConfrontare.clear();
        m_usciti.clear();
        m_confrontaTutti = true;
        return;
    }
    // Thousands of areas at once (a selection, a zoom that widens every pick band) are
    // asked as the few strips that hold them. What is found is only looked at again: its
    // bounds are compared at the next look, and only those that moved are filed again.
    for (const QRectF& regione : coperturaRegioni::copri(regioni)) {
        m_indice->elementiConLimitiIn(regione, m_daConfrontare);
        // Much of the floor (a helper line across the view, a zoom that widens every pick
        // band): every element is compared at the next look, without a list as large as
        // the floor.
        if (troppiDaRiindicizzare(m_daConfrontare.size(), *m_indice)) {
            m_daConfrontare.clear();
            m_usciti.clear();
            m_confrontaTutti = true;
            return;
        }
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
    if (m_indiceDaRifare) {
        m_indiceDaRifare = false;
        m_confrontaTutti = false;
        m_daIndicizzare.clear();
        m_daConfrontare.clear();
        m_usciti.clear();
        const QList<QGraphicsItem*> figli = childItems();
        std::vector<std::pair<QGraphicsItem*, QRectF>> voci;
        voci.reserve(size_t(figli.size()));
        for (QGraphicsItem* figlio : figli)
            voci.emplace_back(figlio, limitiIndicizzati(figlio));
        m_indice->svuota();
        m_indice->riempi(voci);
        return;
    }
    if (m_daIndicizzare.empty() && m_daConfrontare.empty() && !m_confrontaTutti)
        return;
    std::vector<QGraphicsItem*> daIndicizzare;
    // What the reports met (with every element filed, for a report over much of the
    // floor), each once; an element noted by name as well is looked at there.
    auto daConfrontare = std::exchange(m_daConfrontare, {});
    if (m_confrontaTutti) {
        daConfrontare = m_indice->tuttiConLimiti();
        // Those added since and not filed yet.
        for (QGraphicsItem* elemento : m_daIndicizzare)
            if (!m_indice->contiene(elemento))
                daIndicizzare.push_back(elemento);
    } else {
        daIndicizzare.assign(m_daIndicizzare.begin(), m_daIndicizzare.end());
    }
    const auto usciti = std::exchange(m_usciti, {});
    // Areas that overlap met the same elements: each once (the whole index lists each once).
    if (!m_confrontaTutti) {
        std::sort(daConfrontare.begin(), daConfrontare.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        daConfrontare.erase(std::unique(daConfrontare.begin(), daConfrontare.end(),
                                        [](const auto& a, const auto& b) { return a.first == b.first; }),
                            daConfrontare.end());
    }
    const bool conNominati = !daIndicizzare.empty();
    m_daIndicizzare.clear();
    m_confrontaTutti = false;
    // Most of what is looked at again (the neighbours of a changed element, the elements a
    // selection only repainted) kept its bounds: only those that moved are filed again.
    std::vector<std::pair<QGraphicsItem*, QRectF>> mossi;
    for (QGraphicsItem* elemento : daIndicizzare) {
        // Every child that leaves the floor is dropped from the set as it leaves, so what
        // is here is alive; one no longer under this floor is only forgotten.
        if (elemento->parentItem() != this) {
            m_indice->rimuovi(elemento);
            continue;
        }
        const QRectF limiti = limitiIndicizzati(elemento);
        if (!m_indice->filatoCon(elemento, limiti))
            mossi.emplace_back(elemento, limiti);
    }
    // Sorted, to be asked by halving: a selection names thousands, and a set of them
    // would cost an allocation each.
    std::vector<QGraphicsItem*> nominati;
    if (conNominati && !daConfrontare.empty()) {
        nominati = daIndicizzare;
        std::sort(nominati.begin(), nominati.end());
    }
    const bool conFissi = m_indice->conFissi();
    for (const auto& [elemento, filati] : daConfrontare) {
        if (usciti.count(elemento) || std::binary_search(nominati.cbegin(), nominati.cend(), elemento))
            continue;
        const QRectF limiti = limitiIndicizzati(elemento);
        const bool fisso = elemento->flags() & QGraphicsItem::ItemIgnoresTransformations;
        const bool fissoCambiato = (fisso || conFissi) && fisso != m_indice->filatoFisso(elemento);
        if (!IndiceElementiPiano::stessiLimiti(filati, limiti) || fissoCambiato)
            mossi.emplace_back(elemento, limiti);
    }
    // Many children at once (an undo bringing back thousands, a zoom that widens every
    // pick band) are packed in one pass: filed one by one they would cost several times
    // as much.
    if (troppiDaRiindicizzare(mossi.size(), *m_indice)) {
        m_indice->aggiornaTutti(mossi);
        return;
    }
    for (const auto& [elemento, limiti] : mossi)
        m_indice->inserisci(elemento, limiti);
}

