#include "core/iscrizionelimitimobili.h"

#include <mutex>
#include <unordered_set>

namespace {
// Readers may build elements away from the window's thread.
std::mutex& guardia()
{
    static std::mutex m;
    return m;
}

std::unordered_set<CTipiElementi*>& registro()
{
    static std::unordered_set<CTipiElementi*> r;
    return r;
}
}

IscrizioneLimitiMobili::IscrizioneLimitiMobili(CTipiElementi* elemento)
    : m_elemento(elemento)
{
    const std::lock_guard<std::mutex> blocco(guardia());
    registro().insert(m_elemento);
}

IscrizioneLimitiMobili::~IscrizioneLimitiMobili()
{
    const std::lock_guard<std::mutex> blocco(guardia());
    registro().erase(m_elemento);
}

std::vector<CTipiElementi*> IscrizioneLimitiMobili::iscritti()
{
    const std::lock_guard<std::mutex> blocco(guardia());
    return {registro().begin(), registro().end()};
}
