#include "core/selezioneaccantonata.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/registroitem.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSet>

#include <utility>

namespace {
int g_accantonamenti = 0;

// Two items last seen selected in one scene. While both still are, the selection holds
// at least two and need not be counted: selecting or deselecting many elements one by
// one counts the scene's selection only when one of these two leaves it, not at every
// element (each count walks the whole selection).
struct Testimoni {
    const QGraphicsScene* scena = nullptr;
    const QGraphicsItem* item[2] = {nullptr, nullptr};
};
Testimoni g_testimoni;

bool selezionatoIn(const QGraphicsItem* item, const QGraphicsScene* scena)
{
    // Only registered items are touched: a freed one is never dereferenced.
    return item && registroItem::vivo(item) && item->scene() == scena && item->isSelected();
}

bool almenoDueSelezionati(const QGraphicsScene* scena)
{
    const Testimoni& t = g_testimoni;
    return t.scena == scena && t.item[0] != t.item[1] && selezionatoIn(t.item[0], scena)
           && selezionatoIn(t.item[1], scena);
}

void nuoviTestimoni(const QGraphicsScene* scena, const QList<QGraphicsItem*>& selezionati)
{
    g_testimoni = Testimoni{};
    g_testimoni.scena = scena;
    int n = 0;
    for (auto it = selezionati.crbegin(); it != selezionati.crend() && n < 2; ++it) {
        if (registroItem::vivo(*it))
            g_testimoni.item[n++] = *it;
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
