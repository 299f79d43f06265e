#include "core/selezioneaccantonata.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/registroitem.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QSet>

#include <utility>

namespace {
int g_accantonamenti = 0;

// An item last seen selected, held so that a freed one is never dereferenced: an element
// through its QObject guard, any other item through the registry of live items.
struct Testimone {
    const QGraphicsItem* item = nullptr;
    QPointer<CTipiElementi> elemento;

    bool vivo() const { return item && (elemento ? true : registroItem::vivo(item)); }
};

// Two items last seen selected in one scene. While both still are, the selection holds
// at least two and need not be counted: selecting or deselecting many elements one by
// one counts the scene's selection only when one of these two leaves it, not at every
// element (each count walks the whole selection).
struct Testimoni {
    const QGraphicsScene* scena = nullptr;
    Testimone testimone[2];
};
Testimoni g_testimoni;

bool selezionatoIn(const Testimone& t, const QGraphicsScene* scena)
{
    return t.vivo() && t.item->scene() == scena && t.item->isSelected();
}

bool almenoDueSelezionati(const QGraphicsScene* scena)
{
    const Testimoni& t = g_testimoni;
    return t.scena == scena && t.testimone[0].item != t.testimone[1].item && selezionatoIn(t.testimone[0], scena)
           && selezionatoIn(t.testimone[1], scena);
}

void nuoviTestimoni(const QGraphicsScene* scena, const QList<QGraphicsItem*>& selezionati)
{
    g_testimoni = Testimoni{};
    g_testimoni.scena = scena;
    int n = 0;
    for (auto it = selezionati.crbegin(); it != selezionati.crend() && n < 2; ++it) {
        // The items of a selection just counted are alive: either guard will do. Walls
        // and most other elements are not in the registry.
        auto* elemento = dynamic_cast<CTipiElementi*>(*it);
        if (elemento || registroItem::vivo(*it))
            g_testimoni.testimone[n++] = Testimone{*it, elemento};
    }
}
} // namespace

bool SelezioneOrdinataAccantonata::inCorso() { return g_accantonamenti > 0; }

bool unicoSelezionatoDopo(const QGraphicsItem* item, bool selezionato)
{
    if (!item || !item->scene() || (!selezionato && SelezioneOrdinataAccantonata::inCorso()))
        return false;
    const QGraphicsScene* scena = item->scene();
    if (almenoDueSelezionati(scena))
        return false;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    nuoviTestimoni(scena, selezionati);
    return selezionati.size() == 1;
}

SelezioneOrdinataAccantonata::SelezioneOrdinataAccantonata(MainWindow* win)
    : m_win(win)
{
    if (!m_win)
        return;
    ++g_accantonamenti;
    m_salvata = std::exchange(m_win->m_list_currentSelection, {});
    m_stato = m_win->m_statoSelezione;
}

SelezioneOrdinataAccantonata::~SelezioneOrdinataAccantonata()
{
    if (!m_win)
        return;
    --g_accantonamenti;
    const QList<CTipiElementi*> aggiunti = std::exchange(m_win->m_list_currentSelection, {});
    QList<CTipiElementi*> elenco;
    elenco.reserve(m_salvata.size() + aggiunti.size());
    auto selezionato = [](CTipiElementi* e) {
        const QGraphicsItem* item = e ? e->graphicsItem() : nullptr;
        return item && item->isSelected();
    };
    for (CTipiElementi* e : std::as_const(m_salvata)) {
        if (selezionato(e))
            elenco.append(e);
    }
    if (!aggiunti.isEmpty()) {
        const QSet<CTipiElementi*> gia(m_salvata.cbegin(), m_salvata.cend());
        for (CTipiElementi* e : aggiunti) {
            if (selezionato(e) && !gia.contains(e))
                elenco.append(e);
        }
    }
    const bool invariata = elenco == m_salvata;
    m_win->m_list_currentSelection = elenco;
    m_win->m_statoSelezione = elenco.isEmpty() ? kNessuna : (invariata ? m_stato : kMista);
}
