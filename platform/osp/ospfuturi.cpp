// Frames and futures: ospRenderFrame queues the frame and returns; one frame thread runs
// the queue in order, each frame in tiles on the thread pool (those the variance
// threshold has not stopped), then the image operations.

#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospframebuffer.h"
#include "platform/osp/ospintegratore.h"
#include "platform/osp/osppool.h"

#include <chrono>
#include <deque>
#include <new>
#include <thread>

using namespace osp::interno;

namespace {

using Orologio = std::chrono::steady_clock;

// Guide rays per sample: first hits only, cheap beside a path, and at 16 samples enough
// to put one in each of the 64 strata, so a pixel's share of an edge is known well
// before its colour converges.
constexpr int kRaggiGuida = 4;

// A point of the pixel for the k-th guide ray: a stratum of an 8 × 8 grid, jittered
// inside it, in an order whose first 4 rays cover the pixel's 2 × 2 quarters, the first
// 16 its 4 × 4 cells, the first 64 every stratum (the index's bits reversed, read as the
// interleaved bits of the column and the row).
std::pair<float, float> stratoGuida(uint32_t k, Casuale &rnd)
{
    constexpr int kLato = 8, kBit = 6;
    const uint32_t s = k % uint32_t(kLato * kLato);
    uint32_t r = 0;
    for (int b = 0; b < kBit; ++b)
        r |= ((s >> b) & 1u) << (kBit - 1 - b);
    uint32_t colonna = 0, riga = 0;
    for (int b = 0; b < kBit / 2; ++b) {
        colonna |= ((r >> (2 * b)) & 1u) << b;
        riga |= ((r >> (2 * b + 1)) & 1u) << b;
    }
    const float u = rnd(), v = rnd();
    return {(float(colonna) + u) / kLato, (float(riga) + v) / kLato};
}

struct Futuro : OspOggetto {
    Futuro() : OspOggetto(OSP_FUTURE, "") {}
    std::mutex mutex;
    std::condition_variable cv;
    bool finito = false;
    std::atomic<bool> annullato{false};
    std::atomic<int> tileFatte{0};
    int tileTotali = 1;
    Orologio::time_point inizio = Orologio::now(), fine;
};

struct LavoroFrame {
    Rif futuro, frameBuffer, renderer, camera, mondo;
    std::shared_ptr<const StatoRenderer> statoR;
    std::shared_ptr<const StatoCamera> statoC;
    std::shared_ptr<const StatoMondo> statoM;
};

void eseguiFrame(LavoroFrame &l)
{
    auto *fut = static_cast<Futuro *>(l.futuro.get());
    auto *fb = static_cast<FrameBuffer *>(l.frameBuffer.get());
    {
        std::lock_guard<std::mutex> lk(fut->mutex);
        fut->inizio = Orologio::now();
    }
    if (l.statoC && l.statoM) {
        std::lock_guard<std::mutex> lk(fb->mutex);
        const Integratore integratore(*l.statoR, *l.statoM, *l.statoC);
        const int W = fb->larghezza, H = fb->altezza;
        const int tx = fb->tileOrizzontali(), ty = fb->tileVerticali();
        const int frame = fb->frameAccumulati;
        const int spp = l.statoR->pixelSamples;
        const float soglia = l.statoR->varianceThreshold;
        // The noise filter's guides from rays of their own, a few per sample, in strata of
        // the pixel the samples' index walks through.
        const bool guide = l.statoR->denoising && l.statoR->tipo == TipoRenderer::PathTracer;
        if (guide)
            fb->preparaGuide();
        PoolLavoro::globale().perOgni(tx * ty, [&](int tile, int) {
            if (fut->annullato.load(std::memory_order_relaxed))
                return;
            if (!fb->tileDaCampionare(tile, soglia)) {
                fut->tileFatte.fetch_add(1, std::memory_order_relaxed);
                return;
            }
            uint64_t raggi = 0;
            const int x0 = (tile % tx) * kLatoTile, y0 = (tile / tx) * kLatoTile;
            for (int y = y0; y < std::min(y0 + kLatoTile, H); ++y)
                for (int x = x0; x < std::min(x0 + kLatoTile, W); ++x) {
                    const size_t pixel = size_t(y) * size_t(W) + size_t(x);
                    for (int s = 0; s < spp; ++s) {
                        Casuale rnd(uint32_t(pixel), uint32_t(frame * spp + s));
                        const float sx = (float(x) + rnd()) / float(W);
                        const float sy = (float(y) + rnd()) / float(H);
                        const Campione c = integratore.campiona(sx, sy, rnd, raggi);
                        // A sample gone wrong (NaN, infinity) is dropped, not spread.
                        if (!std::isfinite(c.colore.x + c.colore.y + c.colore.z))
                            continue;
                        fb->aggiungi(pixel, frame, c.colore, c.alpha, c.normale, c.albedo,
                                     c.profondita, 1.0f);
                        for (int k = 0; guide && k < kRaggiGuida; ++k) {
                            const auto [gx, gy] =
                                stratoGuida(uint32_t((frame * spp + s) * kRaggiGuida + k), rnd);
                            const Campione g = integratore.primoColpo(
                                (float(x) + gx) / float(W), (float(y) + gy) / float(H), rnd, raggi);
                            fb->aggiungiGuida(pixel, g.normale, g.albedo, g.profondita);
                        }
                    }
                }
            aggiungiRaggi(raggi);
            fut->tileFatte.fetch_add(1, std::memory_order_relaxed);
        });
        fb->frameAccumulati++;
        try {
            fb->concludi();
        } catch (const std::bad_alloc &) {
            segnala(OSP_OUT_OF_MEMORY, "frame: out of memory for the image operations");
        }
    }
    std::lock_guard<std::mutex> lk(fut->mutex);
    fut->fine = Orologio::now();
    fut->finito = true;
    fut->cv.notify_all();
}

// The frame thread and its queue.
class CodaFrame
{
public:
    static CodaFrame &globale()
    {
        static CodaFrame coda;
        return coda;
    }
    void accoda(std::unique_ptr<LavoroFrame> l)
    {
        std::lock_guard<std::mutex> lk(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { ciclo(); });
        m_coda.push_back(std::move(l));
        m_cv.notify_one();
    }
    ~CodaFrame()
    {
        {
            std::lock_guard<std::mutex> lk(m_mutex);
            m_fine = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void ciclo()
    {
        for (;;) {
            std::unique_ptr<LavoroFrame> l;
            {
                std::unique_lock<std::mutex> lk(m_mutex);
                m_cv.wait(lk, [&] { return m_fine || !m_coda.empty(); });
                if (m_coda.empty())
                    return;
                l = std::move(m_coda.front());
                m_coda.pop_front();
            }
            eseguiFrame(*l);
            l.reset(); // the frame's references go before it counts as finished
            frameFinito();
        }
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::unique_ptr<LavoroFrame>> m_coda;
    std::thread m_thread;
    bool m_fine = false;
};

Futuro *futuroValido(OSPFuture f, const char *chiamata)
{
    if (f && f->categoria == OSP_FUTURE)
        return static_cast<Futuro *>(f);
    segnala(OSP_INVALID_ARGUMENT, std::string(chiamata) + ": not a future");
    return nullptr;
}

} // namespace

extern "C" {

OSPFuture ospRenderFrame(OSPFrameBuffer fb, OSPRenderer r, OSPCamera c, OSPWorld w)
{
    if (!dispositivoPronto("ospRenderFrame"))
        return nullptr;
    if (!fb || fb->categoria != OSP_FRAME_BUFFER || !r || r->categoria != OSP_RENDERER || !c
        || c->categoria != OSP_CAMERA || !w || w->categoria != OSP_WORLD) {
        segnala(OSP_INVALID_ARGUMENT,
                "ospRenderFrame: a frame buffer, a renderer, a camera and a world are needed");
        return nullptr;
    }
    auto l = std::make_unique<LavoroFrame>();
    l->statoR = statoRenderer(r);
    l->statoC = statoCamera(c);
    l->statoM = statoMondo(w);
    if (!l->statoR)
        l->statoR = std::make_shared<StatoRenderer>();
    if (!l->statoC)
        segnala(OSP_INVALID_OPERATION, "ospRenderFrame: the camera was never committed");
    if (!l->statoM)
        segnala(OSP_INVALID_OPERATION, "ospRenderFrame: the world was never committed");
    auto *fut = new Futuro;
    const auto *f = static_cast<FrameBuffer *>(fb);
    fut->tileTotali = std::max(1, f->tileOrizzontali() * f->tileVerticali());
    l->futuro = Rif(fut);
    l->frameBuffer = Rif(fb);
    l->renderer = Rif(r);
    l->camera = Rif(c);
    l->mondo = Rif(w);
    frameIniziato();
    CodaFrame::globale().accoda(std::move(l));
    return fut;
}

int ospIsReady(OSPFuture f, OSPSyncEvent evento)
{
    Futuro *fut = futuroValido(f, "ospIsReady");
    if (!fut)
        return 1;
    if (evento == OSP_NONE_FINISHED || evento == OSP_WORLD_COMMITTED)
        return 1;
    std::lock_guard<std::mutex> lk(fut->mutex);
    return fut->finito ? 1 : 0;
}

void ospWait(OSPFuture f, OSPSyncEvent evento)
{
    Futuro *fut = futuroValido(f, "ospWait");
    if (!fut || evento == OSP_NONE_FINISHED || evento == OSP_WORLD_COMMITTED)
        return;
    std::unique_lock<std::mutex> lk(fut->mutex);
    fut->cv.wait(lk, [&] { return fut->finito; });
}

void ospCancel(OSPFuture f)
{
    if (Futuro *fut = futuroValido(f, "ospCancel"))
        fut->annullato = true;
}

float ospGetProgress(OSPFuture f)
{
    Futuro *fut = futuroValido(f, "ospGetProgress");
    if (!fut)
        return 0.0f;
    std::lock_guard<std::mutex> lk(fut->mutex);
    if (fut->finito)
        return 1.0f;
    return std::min(0.99f, float(fut->tileFatte.load()) / float(fut->tileTotali));
}

float ospGetTaskDuration(OSPFuture f)
{
    Futuro *fut = futuroValido(f, "ospGetTaskDuration");
    if (!fut)
        return 0.0f;
    std::lock_guard<std::mutex> lk(fut->mutex);
    const auto fine = fut->finito ? fut->fine : Orologio::now();
    return std::chrono::duration<float>(fine - fut->inizio).count();
}

} // extern "C"
