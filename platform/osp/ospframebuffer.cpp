// The frame buffer: accumulation, the picture after the image operations, the error
// estimate, mapping.

#include "platform/osp/ospframebuffer.h"
#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospispezione.h"
#include "platform/osp/osppool.h"

#include <new>
#include <string>

using namespace osp::interno;

namespace {

float versoSrgb(float c)
{
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

unsigned char byte(float c) { return (unsigned char)(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool frameBufferValido(OSPFrameBuffer fb, const char *chiamata)
{
    if (fb && fb->categoria == OSP_FRAME_BUFFER)
        return true;
    segnala(OSP_INVALID_ARGUMENT, std::string(chiamata) + ": not a frame buffer");
    return false;
}

} // namespace

namespace osp::interno {

FrameBuffer::FrameBuffer(int l, int a, OSPFrameBufferFormat f, uint32_t c)
    : OspOggetto(OSP_FRAME_BUFFER, ""), larghezza(l), altezza(a), formato(f), canali(c)
{
    const size_t n = size_t(l) * size_t(a);
    somma.resize(4 * n);
    pesi.resize(n);
    sommaPari.resize(4 * n);
    pesiPari.resize(n);
    sommaNormale.resize(3 * n);
    sommaAlbedo.resize(3 * n);
    sommaLuce.resize(n);
    sommaQuadLuce.resize(n);
    sommaProfondita.resize(n);
    colpi.resize(n);
    profonditaUltima.assign(n, std::numeric_limits<float>::infinity());
    colore.resize(4 * n);
    normale.resize(3 * n);
    albedo.resize(3 * n);
    if (f != OSP_FB_RGBA32F)
        colore8.resize(4 * n);
    erroreTile.resize(size_t(tileOrizzontali()) * size_t(tileVerticali()));
    campioniTile.resize(erroreTile.size());
    azzera();
}

const Firma *FrameBuffer::firme() const
{
    static const Firma f[] = {{"imageOperation", {OSP_IMAGE_OPERATION, OSP_DATA}}, {nullptr, {}}};
    return f;
}

void FrameBuffer::commit()
{
    std::vector<std::shared_ptr<const StatoOperazione>> lista;
    auto aggiungiOp = [&](OspOggetto *o) {
        if (auto s = statoOperazione(o))
            lista.push_back(std::move(s));
    };
    if (OspOggetto *sola = oggetto("imageOperation", OSP_IMAGE_OPERATION))
        aggiungiOp(sola);
    else if (const Dati *d = dati("imageOperation")) {
        if (tipoOggetto(d->tipoElementi))
            for (size_t i = 0; i < d->numero(); ++i)
                if (OspOggetto *o = d->oggettoElemento(i); o && o->categoria == OSP_IMAGE_OPERATION)
                    aggiungiOp(o);
    }
    std::lock_guard<std::mutex> l(mutex);
    operazioni = std::move(lista);
}

void FrameBuffer::preparaGuide()
{
    if (conGuide())
        return;
    const size_t n = size_t(larghezza) * size_t(altezza);
    guidaNormale.assign(3 * n, 0.0f);
    guidaAlbedo.assign(3 * n, 0.0f);
    guidaProfondita.assign(n, 0.0f);
    guidaColpi.assign(n, 0.0f);
    guidaCampioni.assign(n, 0.0f);
}

void FrameBuffer::azzera()
{
    for (auto *v : {&guidaNormale, &guidaAlbedo, &guidaProfondita, &guidaColpi, &guidaCampioni})
        std::fill(v->begin(), v->end(), 0.0f);
    for (auto *v : {&somma, &pesi, &sommaPari, &pesiPari, &sommaNormale, &sommaAlbedo, &colore,
                    &normale, &albedo, &sommaLuce, &sommaQuadLuce, &sommaProfondita, &colpi})
        std::fill(v->begin(), v->end(), 0.0f);
    std::fill(colore8.begin(), colore8.end(), 0);
    std::fill(profonditaUltima.begin(), profonditaUltima.end(),
              std::numeric_limits<float>::infinity());
    frameAccumulati = 0;
    varianza = std::numeric_limits<float>::infinity();
    std::fill(erroreTile.begin(), erroreTile.end(), std::numeric_limits<float>::infinity());
    std::fill(campioniTile.begin(), campioniTile.end(), 0.0f);
}

bool FrameBuffer::tileDaCampionare(int tile, float soglia) const
{
    // A tile's estimate rests on few samples at first: one even and one odd sample a
    // pixel can both miss the light a dark corner gets, and read as converged.
    constexpr float kCampioniMinimi = 4.0f;
    if (!(soglia > 0.0f) || !(canali & OSP_FB_VARIANCE))
        return true;
    const size_t t = size_t(tile);
    return campioniTile[t] < kCampioniMinimi || !(erroreTile[t] < soglia);
}

void FrameBuffer::concludi()
{
    const size_t n = size_t(larghezza) * size_t(altezza);
    // The accumulated means, and per pixel the estimate of the remaining error: half the
    // difference between the mean of the even frames and that of the odd ones, relative
    // to the brightness (√ of it, as noise grows with the signal). The frame's is the mean
    // over the pixels; a tile's is that of its worst block of 4 × 4 pixels, so that a few
    // noisy pixels (an edge, a small highlight) keep it sampling among many that have
    // converged, while one pixel's estimate, itself noisy, does not. Worked out a band of
    // tiles at a time, so each tile has one writer.
    constexpr int kLatoBlocco = 4;
    const int tx = tileOrizzontali(), ty = tileVerticali();
    const bool stima = frameAccumulati >= 2;
    std::vector<double> erroreBanda(size_t(ty), 0.0);
    PoolLavoro::globale().perOgni(ty, [&](int banda, int) {
        std::vector<double> errore(size_t(tx), 0.0);
        std::vector<float> peggiore(size_t(tx), 0.0f);
        const int bx = (larghezza + kLatoBlocco - 1) / kLatoBlocco;
        std::vector<double> blocco(size_t(bx), 0.0);
        std::vector<float> minimo(size_t(tx), std::numeric_limits<float>::infinity());
        const int y1 = std::min(altezza, (banda + 1) * kLatoTile);
        for (int y = banda * kLatoTile; y < y1; ++y)
            for (int x = 0; x < larghezza; ++x) {
                const size_t i = size_t(y) * size_t(larghezza) + size_t(x);
                const size_t t = size_t(x / kLatoTile);
                const float w = pesi[i];
                minimo[t] = std::min(minimo[t], w);
                const float inv = w > 0.0f ? 1.0f / w : 0.0f;
                for (int k = 0; k < 4; ++k)
                    colore[4 * i + k] = somma[4 * i + k] * inv;
                for (int k = 0; k < 3; ++k) {
                    normale[3 * i + k] = sommaNormale[3 * i + k] * inv;
                    albedo[3 * i + k] = sommaAlbedo[3 * i + k] * inv;
                }
                const float wp = pesiPari[i], wd = w - wp;
                if (stima && wp > 0.0f && wd > 0.0f) {
                    float diff = 0.0f, luce = 0.0f;
                    for (int k = 0; k < 3; ++k) {
                        const float pari = sommaPari[4 * i + k] / wp;
                        const float dispari = (somma[4 * i + k] - sommaPari[4 * i + k]) / wd;
                        diff += std::fabs(pari - dispari);
                        luce += colore[4 * i + k];
                    }
                    const float e = 0.5f * diff / std::sqrt(std::max(luce, 1e-3f));
                    errore[t] += e;
                    blocco[size_t(x / kLatoBlocco)] += e;
                }
                if (x + 1 < larghezza || ((y + 1) % kLatoBlocco != 0 && y + 1 < y1))
                    continue;
                // A row of blocks complete: each one's mean into its tile's worst.
                const int righe = (y % kLatoBlocco) + 1;
                for (int b = 0; b < bx; ++b) {
                    const int colonne = std::min(larghezza, (b + 1) * kLatoBlocco) - b * kLatoBlocco;
                    float &p = peggiore[size_t(b * kLatoBlocco / kLatoTile)];
                    p = std::max(p, float(blocco[size_t(b)] / (righe * colonne)));
                    blocco[size_t(b)] = 0.0;
                }
            }
        double totale = 0.0;
        for (int t = 0; t < tx; ++t) {
            const size_t indice = size_t(banda) * size_t(tx) + size_t(t);
            campioniTile[indice] = minimo[size_t(t)];
            if (stima)
                erroreTile[indice] = peggiore[size_t(t)];
            totale += errore[size_t(t)];
        }
        erroreBanda[size_t(banda)] = totale;
    });
    if (stima) {
        double totale = 0.0;
        for (double e : erroreBanda)
            totale += e;
        varianza = float(totale / double(n));
    }

    // The noise filter works on the accumulated light, ahead of the tone mapper wherever
    // it stands in the list: only linear colour adds up as the samples did, so that the
    // albedo (and with it a pixel's partial cover of an edge) divides out of it.
    const bool filtro = std::any_of(operazioni.begin(), operazioni.end(), [](const auto &op) {
        return op->tipo == TipoOperazione::Denoiser;
    });
    if (filtro) {
        // The guides from the filter's own rays where they were traced, else from the samples.
        const bool guide = conGuide();
        std::vector<float> profondita(n), varianzaLuce(n), normaleGuida, albedoGuida;
        if (guide) {
            normaleGuida.resize(3 * n);
            albedoGuida.resize(3 * n);
        }
        PoolLavoro::globale().perOgni(altezza, [&](int y, int) {
            for (size_t i = size_t(y) * size_t(larghezza), fine = i + size_t(larghezza); i < fine;
                 ++i) {
                const float *zs = guide ? &guidaProfondita[i] : &sommaProfondita[i];
                const float *cs = guide ? &guidaColpi[i] : &colpi[i];
                profondita[i] = *cs > 0.0f ? *zs / *cs : std::numeric_limits<float>::infinity();
                if (guide) {
                    const float inv = guidaCampioni[i] > 0.0f ? 1.0f / guidaCampioni[i] : 0.0f;
                    for (int k = 0; k < 3; ++k) {
                        normaleGuida[3 * i + k] = guidaNormale[3 * i + k] * inv;
                        albedoGuida[3 * i + k] = guidaAlbedo[3 * i + k] * inv;
                    }
                }
                // The samples' spread (unbiased), over their number.
                const float w = pesi[i], l = w > 0.0f ? sommaLuce[i] / w : 0.0f;
                varianzaLuce[i] =
                    w > 1.0f ? std::max(0.0f, sommaQuadLuce[i] / w - l * l) / (w - 1.0f) : 0.0f;
            }
        });
        GuideRumore g;
        g.larghezza = larghezza;
        g.altezza = altezza;
        g.normale = guide ? normaleGuida.data() : normale.data();
        g.albedo = albedo.data();
        g.albedoFine = guide ? albedoGuida.data() : albedo.data();
        g.profondita = profondita.data();
        g.campioni = pesi.data();
        g.varianza = varianzaLuce.data();
        riduciRumore(colore, g);
    }
    for (const auto &op : operazioni)
        if (op->tipo == TipoOperazione::Tonemapper)
            tonemapper(*op, colore);
    if (formato == OSP_FB_RGBA8 || formato == OSP_FB_SRGBA) {
        const bool srgb = formato == OSP_FB_SRGBA;
        for (size_t i = 0; i < n; ++i)
            for (int k = 0; k < 4; ++k) {
                const float c = colore[4 * i + k];
                colore8[4 * i + k] = byte(srgb && k < 3 ? versoSrgb(c) : c);
            }
    }
}

} // namespace osp::interno

extern "C" {

OSPFrameBuffer ospNewFrameBuffer(int larghezza, int altezza, OSPFrameBufferFormat formato,
                                 uint32_t canali)
{
    if (!dispositivoPronto("ospNewFrameBuffer"))
        return nullptr;
    if (larghezza < 1 || altezza < 1) {
        segnala(OSP_INVALID_ARGUMENT, "ospNewFrameBuffer: size " + std::to_string(larghezza)
                                          + " x " + std::to_string(altezza)
                                          + " is below 1 x 1");
        return nullptr;
    }
    // About 125 bytes a pixel (160 with the noise filter's guides): 16384 x 16384 at most.
    if (double(larghezza) * double(altezza) > double(1 << 28)) {
        segnala(OSP_OUT_OF_MEMORY, "ospNewFrameBuffer: too large");
        return nullptr;
    }
    if (formato != OSP_FB_RGBA8 && formato != OSP_FB_SRGBA && formato != OSP_FB_RGBA32F) {
        segnala(OSP_INVALID_ARGUMENT, "ospNewFrameBuffer: unknown format");
        return nullptr;
    }
    try {
        return new FrameBuffer(larghezza, altezza, formato, canali);
    } catch (const std::bad_alloc &) {
        segnala(OSP_OUT_OF_MEMORY, "ospNewFrameBuffer: out of memory");
        return nullptr;
    }
}

void ospResetAccumulation(OSPFrameBuffer fb)
{
    if (!frameBufferValido(fb, "ospResetAccumulation"))
        return;
    auto *f = static_cast<FrameBuffer *>(fb);
    std::lock_guard<std::mutex> l(f->mutex);
    f->azzera();
}

const void *ospMapFrameBuffer(OSPFrameBuffer fb, OSPFrameBufferChannel canale)
{
    if (!frameBufferValido(fb, "ospMapFrameBuffer"))
        return nullptr;
    auto *f = static_cast<FrameBuffer *>(fb);
    if (!(f->canali & canale) && canale != OSP_FB_COLOR)
        return nullptr;
    switch (canale) {
    case OSP_FB_COLOR:
        if (!(f->canali & OSP_FB_COLOR))
            return nullptr;
        return f->formato == OSP_FB_RGBA32F ? static_cast<const void *>(f->colore.data())
                                            : f->colore8.data();
    case OSP_FB_DEPTH: return f->profonditaUltima.data();
    case OSP_FB_NORMAL: return f->normale.data();
    case OSP_FB_ALBEDO: return f->albedo.data();
    default: return nullptr; // accumulation and variance are not pictures
    }
}

void ospUnmapFrameBuffer(const void *, OSPFrameBuffer fb)
{
    frameBufferValido(fb, "ospUnmapFrameBuffer");
}

float ospGetVariance(OSPFrameBuffer fb)
{
    if (!frameBufferValido(fb, "ospGetVariance"))
        return std::numeric_limits<float>::infinity();
    auto *f = static_cast<FrameBuffer *>(fb);
    std::lock_guard<std::mutex> l(f->mutex);
    return f->varianza;
}

} // extern "C"

const float *osp::campioniPixel(OSPFrameBuffer fb)
{
    if (!fb || fb->categoria != OSP_FRAME_BUFFER)
        return nullptr;
    return static_cast<FrameBuffer *>(fb)->pesi.data();
}
