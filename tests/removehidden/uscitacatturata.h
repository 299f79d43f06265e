// The engine prints its diagnostics on the standard output stream; this captures what
// a call prints there.
#ifndef USCITACATTURATA_H
#define USCITACATTURATA_H

#include <QString>

#include <functional>

namespace removehidden {
QString uscitaDi(const std::function<void()>& chiamata);
}

#endif // USCITACATTURATA_H
