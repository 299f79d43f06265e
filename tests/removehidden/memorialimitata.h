// Calls made with no new address space allowed: what they allocate beyond the memory the
// process already holds fails, so the engine's way out of exhausted memory is tested
// without exhausting it.
#ifndef MEMORIALIMITATA_H
#define MEMORIALIMITATA_H

#include <QtGlobal>

#include <cstddef>
#include <sys/resource.h>

namespace poligoniprova {

// Under a memory checker every allocation and the stack go through its own mappings:
// the limit would stop the checker, not the call.
inline bool sanitizzato()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return qEnvironmentVariable("LD_PRELOAD").contains(QLatin1String("vgpreload"));
}

// Touches stack pages now, so that no call under the address-space limit has to grow it.
inline void preparaStack()
{
    volatile char riserva[256 * 1024];
    for (std::size_t i = 0; i < sizeof riserva; i += 4096)
        riserva[i] = 1;
}

// Runs the call under the limit and lifts it afterwards; false when the limit could not
// be read (the call is then not made).
template <class F>
bool senzaNuovaMemoria(F&& chiamata)
{
    rlimit vecchio{};
    if (getrlimit(RLIMIT_AS, &vecchio) != 0)
        return false;
    rlimit stretto = vecchio;
    stretto.rlim_cur = 1; // no new address space at all
    preparaStack();
    setrlimit(RLIMIT_AS, &stretto);
    chiamata();
    setrlimit(RLIMIT_AS, &vecchio);
    return true;
}

} // namespace poligoniprova

#endif // MEMORIALIMITATA_H
