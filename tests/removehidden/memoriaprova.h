// Whether the tests run under a memory checker, which serves the allocations and the
// stack itself: tests that starve the allocator on purpose skip there.
#ifndef MEMORIAPROVA_H
#define MEMORIAPROVA_H

#include <QString>
#include <QtGlobal>

namespace removehidden {

inline bool sottoVerificaMemoria()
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

} // namespace removehidden

#endif // MEMORIAPROVA_H
