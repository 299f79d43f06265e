// The thread pool: a job is a range of indices the threads take one at a time from a
// shared counter, so a slow tile never holds the others back.

#include "platform/osp/osppool.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace osp::interno {

// Spreads a range of indices over a fixed set of threads and waits until all are done. perOgni
// publishes a job under the mutex, raises the generation and wakes the threads, then works on the
// job itself as worker 0. Each thread draws indices from prossimo and counts finished ones in
// fatti; the one that completes the last index signals the caller. The job is shared, because a
// thread waking late may still touch its counters after perOgni has returned.
struct LavoroPool {
    const std::function<void(int, int)> *f = nullptr;
    int n = 0;
    std::atomic<int> prossimo{0};
    std::atomic<int> fatti{0};
};

struct PoolLavoro::Dati {
    std::mutex serializza; // one job at a time
    std::mutex m;
    std::condition_variable nuovo, finito;
    std::shared_ptr<LavoroPool> lavoro;
    unsigned generazione = 0;
    bool fine = false;
    std::vector<std::thread> thread;

    // Takes indices until none is left; true when this call finished the last one.
    static bool esegui(LavoroPool &l, int lavoratore)
    {
        bool ultimo = false;
        for (;;) {
            // A late thread draws n or more and stops before touching f, which lives only as long
            // as the perOgni call.
            const int i = l.prossimo.fetch_add(1, std::memory_order_relaxed);
            if (i >= l.n)
                break;
            (*l.f)(i, lavoratore);
            if (l.fatti.fetch_add(1, std::memory_order_acq_rel) + 1 == l.n)
                ultimo = true;
        }
        return ultimo;
    }

    void ciclo(int lavoratore)
    {
        unsigned vista = 0;
        for (;;) {
            std::shared_ptr<LavoroPool> l;
            {
                std::unique_lock<std::mutex> lk(m);
                // Comparing generations catches a job posted while this thread was still busy,
                // whose signal it did not hear.
                nuovo.wait(lk, [&] { return fine || generazione != vista; });
                if (fine)
                    return;
                vista = generazione;
                l = lavoro;
            }
            if (l && esegui(*l, lavoratore)) {
                // Taking the mutex keeps the signal from falling between the caller's check of
                // fatti and its wait.
                std::lock_guard<std::mutex> lk(m);
                finito.notify_all();
            }
        }
    }
};

PoolLavoro::PoolLavoro() : m_d(new Dati)
{
    const unsigned core = std::max(1u, std::thread::hardware_concurrency());
    // The caller is worker 0, so numbering starts at 1; with one core no thread is started.
    for (unsigned i = 1; i < core; ++i)
        m_d->thread.emplace_back([this, i] { m_d->ciclo(int(i)); });
}

PoolLavoro::~PoolLavoro()
{
    {
        std::lock_guard<std::mutex> lk(m_d->m);
        m_d->fine = true;
    }
    m_d->nuovo.notify_all();
    for (std::thread &t : m_d->thread)
        t.join();
    delete m_d;
}

PoolLavoro &PoolLavoro::globale()
{
    static PoolLavoro pool;
    return pool;
}

int PoolLavoro::numeroLavoratori() const { return int(m_d->thread.size()) + 1; }

void PoolLavoro::perOgni(int n, const std::function<void(int, int)> &f)
{
    if (n <= 0)
        return;
    // Held until the job ends, so f must not call perOgni itself.
    std::lock_guard<std::mutex> uno(m_d->serializza);
    auto l = std::make_shared<LavoroPool>();
    l->f = &f;
    l->n = n;
    {
        std::lock_guard<std::mutex> lk(m_d->m);
        m_d->lavoro = l;
        ++m_d->generazione;
    }
    m_d->nuovo.notify_all();
    Dati::esegui(*l, 0);
    std::unique_lock<std::mutex> lk(m_d->m);
    m_d->finito.wait(lk, [&] { return l->fatti.load(std::memory_order_acquire) == n; });
    m_d->lavoro.reset();
}

} // namespace osp::interno
