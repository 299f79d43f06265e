// A point group of the tests: the given points (x, height, plan y a point), all of one
// colour word, every point active.
#ifndef GRUPPOPROVA_H
#define GRUPPOPROVA_H

#include "pointcloud/ovisepointcloud.h"

#include <cstring>
#include <vector>

namespace tavemtest {

inline OViSEPointcloud* gruppoDiPunti(const std::vector<float>& punti, quint32 colore)
{
    auto* g = new OViSEPointcloud(nullptr);
    const quint64 n = punti.size() / 3;
    g->allocaPunti(n);
    std::memcpy(g->getPoints(), punti.data(), punti.size() * sizeof(float));
    for (quint64 i = 0; i < n; ++i)
        g->getColours()[i] = colore;
    g->setNumPoints(n);
    return g;
}

} // namespace tavemtest

#endif // GRUPPOPROVA_H
