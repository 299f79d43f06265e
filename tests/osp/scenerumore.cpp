/*
 * Builds the scenes on which render noise is measured, renders them with the path tracer and
 * compares two pictures. costruisciScenaRumore fills a ScenaProva with a world and a camera, and
 * must come before renderizzaCampioni, which sets up renderer and frame buffer through
 * preparaRender and then accumulates frames. psnr scores the resulting pixels against a reference.
 * The handles left in the scene are released by its rilascia.
 */
#include "tests/osp/scenerumore.h"

#include <algorithm>
#include <cmath>

namespace ospprova {

namespace {

// An "obj" model of the mesh, of colour kd, with a checkered texture when asked.
OSPGeometricModel modello(const MeshProva &m, Vec3 kd, bool scacchi = false)
{
    OSPGeometry g = m.geometria();
    OSPMaterial mat = ospNewMaterial("obj");
    ospSetParam(mat, "kd", OSP_VEC3F, kd.data());
    if (scacchi) {
        constexpr int kLato = 8;
        std::vector<unsigned char> texel;
        for (int y = 0; y < kLato; ++y)
            for (int x = 0; x < kLato; ++x) {
                const bool chiaro = ((x + y) & 1) == 0;
                // Light squares become (230, 220, 220) and dark ones (40, 70, 40). On the 4.2 m
                // floor of stanza, eight squares a side make each about 0.53 m wide.
                const unsigned char c1 = chiaro ? 230 : 40, c2 = chiaro ? 220 : 70;
                texel.insert(texel.end(), {c1, c2, chiaro ? c2 : c1, 255});
            }
        OSPData dati = copia(texel.data(), OSP_VEC4UC, kLato, kLato);
        OSPTexture t = ospNewTexture("texture2d");
        ospSetParam(t, "data", OSP_DATA, &dati);
        // Nearest filtering keeps the edges of the squares sharp, detail that a denoiser could
        // blur.
        const uint32_t formato = OSP_TEXTURE_SRGBA, filtro = OSP_TEXTURE_FILTER_NEAREST;
        ospSetParam(t, "format", OSP_UINT, &formato);
        ospSetParam(t, "filter", OSP_UINT, &filtro);
        ospCommit(t);
        ospSetParam(mat, "map_kd", OSP_TEXTURE, &t);
        ospRelease(t);
        ospRelease(dati);
    }
    ospCommit(mat);
    OSPGeometricModel mod = ospNewGeometricModel(g);
    ospSetParam(mod, "material", OSP_MATERIAL, &mat);
    ospCommit(mod);
    ospRelease(mat);
    ospRelease(g);
    return mod;
}

// A room of 4 × 4 m, 2.7 m high, with a window of 1.2 × 1.1 m in its +x wall and a low
// box inside. Plain, the sun falls through the window onto the floor; textured, the
// floor is checkered, the sun stays out and a lamp in the ceiling lights the room.
void stanza(ScenaProva &scena, bool texture)
{
    // Half side, height and wall thickness. Height runs along -y, so the ceiling's underside is at
    // y = -H and the floor at 0.
    constexpr float L = 2.0f, H = 2.7f, S = 0.1f;
    MeshProva muri, pavimento, mobile;
    muri.scatola({-L - S, -H - S, -L - S}, {L + S, -H, L + S});   // ceiling
    muri.scatola({-L - S, -H, -L - S}, {-L, 0.0f, L + S});        // -x wall
    muri.scatola({-L, -H, -L - S}, {L, 0.0f, -L});                // -z wall
    muri.scatola({-L, -H, L}, {L, 0.0f, L + S});                  // +z wall
    // The +x wall around the window (z from -0.6 to 0.6, height 0.9 to 2.0).
    muri.scatola({L, -H, -L}, {L + S, 0.0f, -0.6f});
    muri.scatola({L, -H, 0.6f}, {L + S, 0.0f, L});
    // The piece above the opening ends at height 2.0 and the next one rises to 0.9, which leaves
    // the 1.1 m of the window between them.
    muri.scatola({L, -H, -0.6f}, {L + S, -2.0f, 0.6f});
    muri.scatola({L, -0.9f, -0.6f}, {L + S, 0.0f, 0.6f});
    pavimento.pavimento(0.0f, L + S);
    mobile.scatola({-0.2f, -0.75f, 0.3f}, {0.8f, 0.0f, 1.1f});
    std::vector<OSPGeometricModel> modelli = {
        modello(muri, {0.8f, 0.8f, 0.8f}),
        modello(pavimento, texture ? Vec3{1.0f, 1.0f, 1.0f} : Vec3{0.5f, 0.45f, 0.4f}, texture),
        modello(mobile, {0.7f, 0.3f, 0.2f})};
    // Camera and light fields must be set before costruisci, which reads them to make the camera
    // and the sun.
    scena.posizioneCamera = {-1.7f, -1.6f, -1.7f};
    scena.bersaglio = texture ? Vec3{0.6f, 0.0f, 0.6f} : Vec3{1.5f, -1.0f, 0.2f};
    scena.fovy = 60.0f;
    // Into the room through the window, down onto the floor; or away from the window.
    scena.direzioneLuce = texture ? Vec3{1.0f, 0.8f, 0.2f} : Vec3{-1.0f, 0.8f, -0.2f};
    OSPLight lampada = nullptr;
    if (texture) {
        lampada = ospNewLight("quad");
        // The lamp is a 0.8 m square centred 1 cm below the ceiling, clear of its surface. Edge1 ×
        // edge2 points to +y, so it shines down into the room.
        const Vec3 angolo{-0.4f, -H + 0.01f, -0.4f}, lato1{0.0f, 0.0f, 0.8f}, lato2{0.8f, 0.0f, 0.0f};
        ospSetParam(lampada, "position", OSP_VEC3F, angolo.data());
        ospSetParam(lampada, "edge1", OSP_VEC3F, lato1.data());
        ospSetParam(lampada, "edge2", OSP_VEC3F, lato2.data());
        const float intensita = 8.0f;
        ospSetParam(lampada, "intensity", OSP_FLOAT, &intensita);
        ospCommit(lampada);
        scena.altreLuci = {lampada};
    }
    scena.costruisci(modelli);
    if (lampada)
        ospRelease(lampada);
    // The lamp's reference has just been given up and the world keeps its own, so the list must
    // not carry the handle into a later costruisci.
    scena.altreLuci.clear();
    for (OSPGeometricModel m : modelli)
        ospRelease(m);
}

} // namespace

const char *nomeScena(ScenaRumore s)
{
    switch (s) {
    case ScenaRumore::Stanza: return "room";
    case ScenaRumore::Esterno: return "exterior with sun";
    case ScenaRumore::InternoConTexture: return "textured interior";
    }
    return "";
}

void costruisciScenaRumore(ScenaProva &scena, ScenaRumore s)
{
    switch (s) {
    case ScenaRumore::Stanza: stanza(scena, false); break;
    // The box scene uses the camera and light fields as they stand, whereas both rooms overwrite
    // them.
    case ScenaRumore::Esterno: scena.costruisciScatola(); break;
    case ScenaRumore::InternoConTexture: stanza(scena, true); break;
    }
}

void preparaRender(ScenaProva &scena, int perFrame, bool riduciRumore)
{
    scena.nuovoRenderer("pathtracer", perFrame);
    ospSetParam(scena.renderer, "denoising", OSP_BOOL, &riduciRumore);
    // nuovoRenderer has already committed once; a parameter set afterwards takes effect only with
    // another commit.
    ospCommit(scena.renderer);
    scena.nuovoFrameBuffer();
    // The new frame buffer starts without operations, so the list is attached on every call. Tone
    // mapping is always in it, which keeps pictures with and without denoising comparable.
    std::vector<OSPImageOperation> operazioni = {ospNewImageOperation("tonemapper")};
    if (riduciRumore)
        operazioni.push_back(ospNewImageOperation("denoiser"));
    for (OSPImageOperation o : operazioni)
        ospCommit(o);
    OSPData lista = copia(operazioni.data(), OSP_IMAGE_OPERATION, operazioni.size());
    ospSetParam(scena.fb, "imageOperation", OSP_DATA, &lista);
    ospCommit(scena.fb);
    ospRelease(lista);
    for (OSPImageOperation o : operazioni)
        ospRelease(o);
}

// The world and camera must exist already. Samples are split into frames of at most 64 per pixel:
// 256 become four accumulated frames, 10 a single frame of 10.
std::vector<float> renderizzaCampioni(ScenaProva &scena, int campioni, bool riduciRumore)
{
    const int perFrame = std::min(campioni, 64);
    preparaRender(scena, perFrame, riduciRumore);
    for (int fatti = 0; fatti < campioni; fatti += perFrame)
        scena.frame();
    return scena.colore();
}

// Compares red, green and blue and skips alpha, with 1.0 as the peak value. A difference of 0.1 in
// every channel gives a mean square error of 0.01, hence 20 dB.
double psnr(const std::vector<float> &a, const std::vector<float> &riferimento)
{
    double somma = 0.0;
    size_t n = 0;
    for (size_t i = 0; i + 3 < std::min(a.size(), riferimento.size()); i += 4)
        for (int k = 0; k < 3; ++k, ++n) {
            const double d = double(a[i + k]) - double(riferimento[i + k]);
            somma += d * d;
        }
    const double mse = n ? somma / double(n) : 0.0;
    // Equal pictures would divide by zero, so they get the fixed value 200.
    return mse > 0.0 ? 10.0 * std::log10(1.0 / mse) : 200.0;
}

} // namespace ospprova
