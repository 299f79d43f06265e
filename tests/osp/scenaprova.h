// A small scene for the renderer tests: a box standing on a floor under a directional
// and an ambient light, in the caller's frame (metres, height along -y, up = (0, 1, 0)),
// and the helpers that make, render and read it.
#ifndef SCENAPROVA_H
#define SCENAPROVA_H

#include "platform/osp/osp.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace ospprova {

// Errors reported by the device since the last call of `svuota`.
struct Errori {
    QStringList messaggi;
    std::vector<OSPError> codici;
    void svuota()
    {
        messaggi.clear();
        codici.clear();
    }
};
// Makes the device current with the callback filling `errori`.
bool avvia(Errori &errori);
void ferma();

using Vec3 = std::array<float, 3>;

// One copied data array of `n` items of `tipo` at `dati`.
OSPData copia(const void *dati, OSPDataType tipo, uint64_t n, uint64_t n2 = 1);

struct MeshProva {
    std::vector<float> posizioni; // x, y, z
    std::vector<uint32_t> indici;
    std::vector<float> uv;
    // A box of corners (x0, y0, z0) - (x1, y1, z1), and an upward-facing quad at height y.
    void scatola(Vec3 a, Vec3 b);
    void pavimento(float y, float mezzoLato);
    OSPGeometry geometria() const;
};

struct ScenaProva {
    int larghezza = 160, altezza = 120;
    Vec3 posizioneCamera{3.0f, -2.5f, -4.0f};
    Vec3 bersaglio{0.0f, -0.5f, 0.0f};
    float fovy = 50.0f;
    // The directional light's travel: down and towards -x, so it lights the box's +x face
    // and the floor, and not its -z face, which the camera sees beside the +x one.
    Vec3 direzioneLuce{-1.0f, 1.0f, -0.5f};
    // The ambient light's intensity: none is made at 0.
    float intensitaAmbiente = 0.3f;

    // Lights costruisci adds to those two (the caller keeps and releases its references).
    std::vector<OSPLight> altreLuci;

    OSPCamera camera = nullptr;
    OSPWorld mondo = nullptr;
    OSPRenderer renderer = nullptr;
    OSPFrameBuffer fb = nullptr;

    // The perspective camera from posizioneCamera to bersaglio.
    void nuovaCamera();
    // The camera, and the world: the models given in one group, the distant light and the
    // ambient one. The group is one instance without a transform, or one instance for each
    // transform given (AFFINE3F: the linear part's columns, then the translation).
    void costruisci(const std::vector<OSPGeometricModel> &modelli,
                    const std::vector<std::array<float, 12>> &trasformazioni = {});
    // The standard box on its floor, both with an "obj" material of kd 0.8.
    void costruisciScatola();
    void nuovoRenderer(const char *tipo, int pixelSamples = 1);
    void nuovoFrameBuffer(OSPFrameBufferFormat formato = OSP_FB_RGBA32F);
    void frame();
    // RGBA of the colour channel (RGBA32F frame buffer).
    std::vector<float> colore() const;
    void rilascia();

    // Where a point of the scene falls on the picture (column, row).
    std::array<float, 2> proietta(Vec3 p) const;
};

float mediaRegione(const std::vector<float> &rgba, int larghezza, int cx, int cy, int raggio,
                   int canale = -1);

} // namespace ospprova

#endif // SCENAPROVA_H
