/*
 * Notes the openings of a wall on construction, then works in two steps around the wall's own
 * layout pass. The first step swaps distances and the second puts back exact positions and labels.
 * Both walk records guarded against items that are gone, and the second reads the list the first
 * one filled.
 */
#include "commands/postiaperture.h"

#include "commands/posaesatta.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"

#include <QGraphicsItem>

#include <algorithm>
#include <utility>

PostiAperture::PostiAperture(const CTipoMurRec& muro, const QSet<const QGraphicsItem*>& escluse)
{
    // The dynamic_cast here is what lets the later methods use static_cast on the same items.
    for (QGraphicsItem* figlio : muro.childItems())
        if (figlio->type() == tipoItem(TYPE_OPENING) && !escluse.contains(figlio)
            && dynamic_cast<CTipoAperturaRec*>(figlio))
            m_posti.push_back(registra(figlio));
}

PostiAperture::Posto PostiAperture::registra(QGraphicsItem* item)
{
    auto* apertura = static_cast<CTipoAperturaRec*>(item);
    const QList<QGraphicsItem*> figli = item->childItems();
    const bool misure = std::any_of(figli.cbegin(), figli.cend(),
                                    [](const QGraphicsItem* f) { return f->type() == tipoItem(TYPE_LABEL); });
    const std::optional<QFont> carattere = misure ? std::optional<QFont>(apertura->getFont()) : std::nullopt;
    return Posto{ItemGuardato(item), apertura->dist_abs_extr_1(), item->pos(), carattere};
}

void PostiAperture::scambia()
{
    m_daRimettere.clear();
    for (Posto& posto : m_posti) {
        QGraphicsItem* item = posto.apertura.get();
        if (!item)
            continue;
        // Read before the distance is overwritten. With 1.0 recorded and the opening at 1.5, the
        // opening gets 1.0, m_daRimettere keeps the 1.0 record and m_posti now holds 1.5 for the
        // opposite step.
        Posto ora = registra(item);
        static_cast<CTipoAperturaRec*>(item)->setDist_abs_extr_1(posto.distanza);
        m_daRimettere.push_back(std::exchange(posto, std::move(ora)));
    }
}

void PostiAperture::rimetti() const
{
    for (const Posto& posto : m_daRimettere) {
        QGraphicsItem* item = posto.apertura.get();
        if (!item)
            continue;
        auto* apertura = static_cast<CTipoAperturaRec*>(item);
        posizionaAlBit(item, posto.posizione);
        if (posto.carattere)
            apertura->upodateAllLabels(*posto.carattere);
        apertura->updateHandles();
    }
}
