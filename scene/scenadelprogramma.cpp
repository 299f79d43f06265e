/*
 * Each thread remembers its last cast, and a shared counter makes all those records stale at once.
 */
#include "scene/scenadelprogramma.h"

#include "scene/scene.h"

#include <QGraphicsItem>

#include <atomic>
#include <cstdint>

namespace scenaDelProgramma {

namespace {
// Starts at 1 so that a fresh record, at 0, never matches.
std::atomic<std::uint64_t> g_generazione{1};

struct Ricordo {
    std::uint64_t generazione = 0;
    const QGraphicsScene* scena = nullptr;
    Scene* risposta = nullptr;
};
thread_local Ricordo t_ricordo;
} // namespace

Scene* di(QGraphicsScene* scena)
{
    if (!scena)
        return nullptr;
    const std::uint64_t generazione = g_generazione.load(std::memory_order_acquire);
    Ricordo& r = t_ricordo;
    if (r.generazione != generazione || r.scena != scena) {
        // A null result is remembered too, so foreign scenes are not cast again.
        r.risposta = dynamic_cast<Scene*>(scena);
        r.scena = scena;
        r.generazione = generazione;
    }
    return r.risposta;
}

Scene* di(const QGraphicsItem* item)
{
    return item ? di(item->scene()) : nullptr;
}

void dimentica()
{
    // Other threads' records cannot be cleared from here, only outdated.
    g_generazione.fetch_add(1, std::memory_order_acq_rel);
}

} // namespace scenaDelProgramma
