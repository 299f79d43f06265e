// Allocation failures on demand: with no new address space allowed, a block that must
// grow into new pages cannot, while what is already mapped keeps working.
#ifndef MEMORIAPROVA_H
#define MEMORIAPROVA_H

#include <QtGlobal>

#include <cstddef>
#include <sys/resource.h>

namespace poligoniprova {

// Under a memory checker every allocation and the stack go through its own mappings:
// the limit tells nothing there.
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

// Touches the stack the call under the limit will use, so that it is mapped already.
inline void preparaStack()
{
    volatile char riserva[256 * 1024];
    for (std::size_t i = 0; i < sizeof riserva; i += 4096)
        riserva[i] = 1;
}

// Runs `chiamata` with no new address space at all.
template <class F>
void senzaNuovaMemoria(F&& chiamata)
{
    rlimit vecchio{};
    getrlimit(RLIMIT_AS, &vecchio);
    rlimit stretto = vecchio;
    stretto.rlim_cur = 1;
    preparaStack();
    setrlimit(RLIMIT_AS, &stretto);
    chiamata();
    setrlimit(RLIMIT_AS, &vecchio);
}

} // namespace poligoniprova

#endif // MEMORIAPROVA_H
