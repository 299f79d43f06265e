#include "core/selezioneaccantonata.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSet>

#include <utility>

namespace {
int g_accantonamenti = 0;
}

bool SelezioneOrdinataAccantonata::inCorso() { return g_accantonamenti > 0; }

bool unicoSelezionatoDopo(const QGraphicsItem* item, bool selezionato)
{
    if (!item || !item->scene() || (!selezionato && SelezioneOrdinataAccantonata::inCorso()))
        return false;
    return item->scene()->selectedItems().size() == 1;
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
