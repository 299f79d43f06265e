#pragma once
// The frame buffer: per-pixel sums of the samples of every frame since the last reset,
// the even frames' sums apart for the error estimate, what the noise filter is guided by,
// and the picture made from them after each frame by the image operations. Frames are
// rendered, and their error estimated, in square tiles: with a variance threshold a tile
// whose estimate fell below it takes no more samples.

#include "platform/osp/ospriduzionerumore.h"
#include "platform/osp/ospstati.h"

#include <mutex>
#include <vector>

namespace osp::interno {

constexpr int kLatoTile = 16;

struct FrameBuffer : OspOggetto {
    FrameBuffer(int larghezza, int altezza, OSPFrameBufferFormat formato, uint32_t canali);
    const Firma *firme() const override;
    void commit() override;

    void azzera();
    // Sample sums of one pixel (frame `frame` counts as even or odd).
    void aggiungi(size_t pixel, int frame, V3 colore, float alpha, V3 normale, V3 albedo,
                  float profondita, float peso)
    {
        float *s = &somma[4 * pixel];
        s[0] += colore.x, s[1] += colore.y, s[2] += colore.z, s[3] += alpha;
        pesi[pixel] += peso;
        if ((frame & 1) == 0) {
            float *p = &sommaPari[4 * pixel];
            p[0] += colore.x, p[1] += colore.y, p[2] += colore.z, p[3] += alpha;
            pesiPari[pixel] += peso;
        }
        float *n = &sommaNormale[3 * pixel];
        n[0] += normale.x, n[1] += normale.y, n[2] += normale.z;
        float *a = &sommaAlbedo[3 * pixel];
        a[0] += albedo.x, a[1] += albedo.y, a[2] += albedo.z;
        profonditaUltima[pixel] = profondita;
        const float l = luminanza(illuminazione(colore, albedo));
        sommaLuce[pixel] += l;
        sommaQuadLuce[pixel] += l * l;
        if (std::isfinite(profondita)) {
            sommaProfondita[pixel] += profondita;
            colpi[pixel] += 1.0f;
        }
    }
    // The first hits of the rays traced for the noise filter alone, apart from the
    // samples': stratified over the pixel, they find a pixel's share of each surface
    // (its edges) sooner than the samples do. Made by preparaGuide before a frame that
    // traces them.
    void preparaGuide();
    bool conGuide() const { return !guidaCampioni.empty(); }
    void aggiungiGuida(size_t pixel, V3 normale, V3 albedo, float profondita)
    {
        float *n = &guidaNormale[3 * pixel];
        n[0] += normale.x, n[1] += normale.y, n[2] += normale.z;
        float *a = &guidaAlbedo[3 * pixel];
        a[0] += albedo.x, a[1] += albedo.y, a[2] += albedo.z;
        guidaCampioni[pixel] += 1.0f;
        if (std::isfinite(profondita)) {
            guidaProfondita[pixel] += profondita;
            guidaColpi[pixel] += 1.0f;
        }
    }
    // After a frame: the picture through the image operations, and the error estimate.
    void concludi();

    int tileOrizzontali() const { return (larghezza + kLatoTile - 1) / kLatoTile; }
    int tileVerticali() const { return (altezza + kLatoTile - 1) / kLatoTile; }
    // Whether the tile still takes samples under the threshold (0: every tile does).
    bool tileDaCampionare(int tile, float soglia) const;

    const int larghezza, altezza;
    const OSPFrameBufferFormat formato;
    const uint32_t canali;
    std::mutex mutex; // a frame at a time; the picture while it is remade
    int frameAccumulati = 0;
    float varianza;
    // Per tile, row by row: the error estimate of its worst block (infinite until two
    // frames have been accumulated) and the fewest samples a pixel of it holds.
    std::vector<float> erroreTile, campioniTile;

    std::vector<float> somma, pesi, sommaPari, pesiPari, sommaNormale, sommaAlbedo,
        profonditaUltima;
    // For the noise filter: the sums of the luminance of the samples' illumination and of
    // its square, and the distance of the first hit summed over the samples that hit,
    // with their count.
    std::vector<float> sommaLuce, sommaQuadLuce, sommaProfondita, colpi;
    std::vector<float> guidaNormale, guidaAlbedo, guidaProfondita, guidaColpi, guidaCampioni;
    // What ospMapFrameBuffer hands out.
    std::vector<float> colore, normale, albedo;
    std::vector<unsigned char> colore8;
    std::vector<std::shared_ptr<const StatoOperazione>> operazioni;
};

// The tone mapper, applied in place to RGBA pixels: it maps colour only.
void tonemapper(const StatoOperazione &, std::vector<float> &rgba);

} // namespace osp::interno
