// The clock and the keyboard, held by a test through their replaceable points for as
// long as the object lives.
#ifndef CUCITURE_H
#define CUCITURE_H

#include "core/orologio.h"
#include "core/tastiera.h"

#include <QDateTime>

// Past the time a selection move waits before it drags.
constexpr qint64 kDopoGuardiaMs = 500;

// The clock stands still until a test moves it.
struct OrologioFermo {
    static constexpr qint64 kInizioMs = 1'000'000;
    OrologioFermo()
    {
        orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); });
    }
    ~OrologioFermo() { orologio::ripristina(); }
    qint64 ms = kInizioMs;
};

struct TastiTenuti {
    explicit TastiTenuti(Qt::KeyboardModifiers tasti)
    {
        tastiera::imposta([tasti] { return tasti; });
    }
    ~TastiTenuti() { tastiera::ripristina(); }
};

#endif // CUCITURE_H
