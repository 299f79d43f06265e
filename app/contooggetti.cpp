/*
 * Counts a parent's object children, either by walking them at each call or, while a pass is open,
 * from a shared table filled on first use.
 */
#include "app/contooggetti.h"

#include "core/globaliunit.h"

#include <QGraphicsItem>
#include <QHash>

namespace contoOggetti {
namespace {

// The kept counts; null while no pass keeps them. The GUI thread only.
QHash<const QGraphicsItem*, int>* g_conti = nullptr;
// Passes may nest: the outermost one creates the table and deletes it.
int g_passiAperti = 0;

int contaFigliOggetto(const QGraphicsItem* genitore)
{
    int n = 0;
    for (const QGraphicsItem* figlio : genitore->childItems())
        n += eDiTipo(figlio, TYPE_OGGETTI) ? 1 : 0;
    return n;
}

} // namespace

int conIlNuovo(const QGraphicsItem* genitore)
{
    if (!g_conti)
        return contaFigliOggetto(genitore);
    auto trovato = g_conti->find(genitore);
    // The new object is already a child, so a first count of 3 includes it; the next call returns
    // 4 without walking.
    if (trovato == g_conti->end())
        return *g_conti->insert(genitore, contaFigliOggetto(genitore));
    return ++*trovato;
}

ContiMantenuti::ContiMantenuti()
{
    if (g_passiAperti++ == 0)
        g_conti = new QHash<const QGraphicsItem*, int>;
}

ContiMantenuti::~ContiMantenuti()
{
    if (--g_passiAperti == 0) {
        delete g_conti;
        g_conti = nullptr;
    }
}

} // namespace contoOggetti
