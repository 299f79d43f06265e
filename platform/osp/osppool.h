#pragma once
// The thread pool the frames run on: one thread per core, the caller included.

#include <functional>

namespace osp::interno {

class PoolLavoro
{
public:
    static PoolLavoro &globale();
    // Threads that take part in perOgni, the caller included.
    int numeroLavoratori() const;
    // Runs f(i, lavoratore) for i in [0, n) on all threads and returns when every index is
    // done. `lavoratore` is in [0, numeroLavoratori()) and distinct among the calls that run
    // at the same time. Calls from two threads run one after the other.
    void perOgni(int n, const std::function<void(int indice, int lavoratore)> &f);

    ~PoolLavoro();

private:
    PoolLavoro();
    struct Dati;
    Dati *m_d;
};

} // namespace osp::interno
