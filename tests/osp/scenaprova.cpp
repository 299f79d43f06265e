/*
 * Starts the OSPRay device, turns box and floor meshes into a lit world and reads the rendered
 * pixels back for measuring. avvia must run before any other call here, and ferma after the last
 * handle is released. costruisci or costruisciScatola makes the camera and the world,
 * nuovoRenderer and nuovoFrameBuffer the other two handles, and frame needs all four. proietta
 * then tells where a point falls in the picture and mediaRegione averages what colore copied
 * around it. Handles are reference counted: local ones are released once a parent holds them, the
 * scene's own four by rilascia.
 */
#include "tests/osp/scenaprova.h"

#include <cmath>

namespace ospprova {

namespace {

// The device calls this with the address avvia registered. Text and code are appended together, so
// the same index in both lists means the same error.
void raccogli(void *dati, OSPError codice, const char *messaggio)
{
    auto *e = static_cast<Errori *>(dati);
    e->messaggi << QString::fromUtf8(messaggio);
    e->codici.push_back(codice);
}

void imposta(OSPObject o, const char *nome, Vec3 v) { ospSetParam(o, nome, OSP_VEC3F, v.data()); }

Vec3 meno(Vec3 a, Vec3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
float dot3(Vec3 a, Vec3 b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec3 cross3(Vec3 a, Vec3 b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The vector must not be zero, since its length is the divisor.
Vec3 norm3(Vec3 a)
{
    const float l = std::sqrt(dot3(a, a));
    return {a[0] / l, a[1] / l, a[2] / l};
}

} // namespace

bool avvia(Errori &errori)
{
    int argc = 2;
    // The denoiser module has to be loaded at start for the "denoiser" image operation that
    // preparaRender creates.
    const char *argv[] = {"tavemcad", "--osp:load-modules=denoiser"};
    if (ospInit(&argc, argv) != OSP_NO_ERROR)
        return false;
    OSPDevice d = ospGetCurrentDevice();
    // The device keeps the address of errori, so that object must outlive the device, up to ferma.
    ospDeviceSetErrorCallback(d, raccogli, &errori);
    ospDeviceRelease(d);
    return true;
}

void ferma() { ospShutdown(); }

// The shared array only points at the caller's memory; copying it into a second array gives OSPRay
// its own storage, so callers may pass vectors that die soon after. The caller owns the returned
// reference. n2 above 1 makes a two-dimensional array, as for texels.
OSPData copia(const void *dati, OSPDataType tipo, uint64_t n, uint64_t n2)
{
    OSPData condivisi = ospNewSharedData(dati, tipo, n, 0, n2);
    OSPData propri = ospNewData(tipo, n, n2);
    ospCopyData(condivisi, propri);
    ospRelease(condivisi);
    return propri;
}

void MeshProva::scatola(Vec3 a, Vec3 b)
{
    // Six faces, four corners each, counter-clockwise seen from outside.
    const float x0 = a[0], y0 = a[1], z0 = a[2], x1 = b[0], y1 = b[1], z1 = b[2];
    const float facce[6][4][3] = {
        {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, // +x
        {{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}}, // -x
        {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}, // -z
        {{x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}}, // +z
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, // y0
        {{x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}}, // y1
    };
    for (const auto &f : facce) {
        // Indices start after the vertices already stored, so several boxes and floors can share
        // one mesh: the second box begins at vertex 24.
        const uint32_t base = uint32_t(posizioni.size() / 3);
        for (const auto &v : f) {
            posizioni.insert(posizioni.end(), {v[0], v[1], v[2]});
            // All corners have the same texture coordinate, so a texture would give a box one flat
            // colour.
            uv.insert(uv.end(), {0.5f, 0.5f});
        }
        indici.insert(indici.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void MeshProva::pavimento(float y, float l)
{
    const uint32_t base = uint32_t(posizioni.size() / 3);
    // With height along -y, this corner order turns the face's normal to -y, that is upwards.
    posizioni.insert(posizioni.end(), {-l, y, -l, l, y, -l, l, y, l, -l, y, l});
    uv.insert(uv.end(), {0, 0, 1, 0, 1, 1, 0, 1});
    indici.insert(indici.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The arrays are copied, so the mesh can be changed or destroyed afterwards. The caller releases
// the geometry.
OSPGeometry MeshProva::geometria() const
{
    OSPGeometry g = ospNewGeometry("mesh");
    OSPData pos = copia(posizioni.data(), OSP_VEC3F, posizioni.size() / 3);
    OSPData idx = copia(indici.data(), OSP_VEC3UI, indici.size() / 3);
    OSPData tex = copia(uv.data(), OSP_VEC2F, uv.size() / 2);
    ospSetParam(g, "vertex.position", OSP_DATA, &pos);
    ospSetParam(g, "index", OSP_DATA, &idx);
    ospSetParam(g, "vertex.texcoord", OSP_DATA, &tex);
    ospRelease(pos);
    ospRelease(idx);
    ospRelease(tex);
    ospCommit(g);
    return g;
}

void ScenaProva::nuovaCamera()
{
    if (camera)
        ospRelease(camera);
    camera = ospNewCamera("perspective");
    imposta(camera, "position", posizioneCamera);
    imposta(camera, "direction", meno(bersaglio, posizioneCamera));
    imposta(camera, "up", {0.0f, 1.0f, 0.0f});
    ospSetParam(camera, "fovy", OSP_FLOAT, &fovy);
    // 160 by 120 gives 1.333. After a change of size both the camera and the frame buffer must be
    // made again, or the picture is stretched.
    const float aspetto = float(larghezza) / float(altezza);
    ospSetParam(camera, "aspect", OSP_FLOAT, &aspetto);
    ospCommit(camera);
}

void ScenaProva::costruisci(const std::vector<OSPGeometricModel> &modelli,
                            const std::vector<std::array<float, 12>> &trasformazioni)
{
    nuovaCamera();
    OSPGroup gruppo = ospNewGroup();
    OSPData lista = copia(modelli.data(), OSP_GEOMETRIC_MODEL, modelli.size());
    ospSetParam(gruppo, "geometry", OSP_DATA, &lista);
    ospRelease(lista);
    ospCommit(gruppo);
    std::vector<OSPInstance> istanze;
    // Without transforms the loop still runs once and leaves that instance untransformed; with
    // three transforms it makes three instances of the same group.
    for (size_t i = 0; i < std::max<size_t>(trasformazioni.size(), 1); ++i) {
        OSPInstance istanza = ospNewInstance(gruppo);
        if (i < trasformazioni.size())
            ospSetParam(istanza, "transform", OSP_AFFINE3F, trasformazioni[i].data());
        ospCommit(istanza);
        istanze.push_back(istanza);
    }
    ospRelease(gruppo);

    OSPLight sole = ospNewLight("distant");
    imposta(sole, "direction", direzioneLuce);
    const float intensita = 3.0f;
    ospSetParam(sole, "intensity", OSP_FLOAT, &intensita);
    ospCommit(sole);
    OSPLight ambiente = ospNewLight("ambient");
    ospSetParam(ambiente, "intensity", OSP_FLOAT, &intensitaAmbiente);
    ospCommit(ambiente);
    std::vector<OSPLight> luci = {sole};
    // The ambient light object exists even at intensity 0, but then stays out of the world; its
    // reference is released below in both cases.
    if (intensitaAmbiente > 0.0f)
        luci.push_back(ambiente);
    luci.insert(luci.end(), altreLuci.begin(), altreLuci.end());

    mondo = ospNewWorld();
    OSPData datiIstanze = copia(istanze.data(), OSP_INSTANCE, istanze.size());
    OSPData datiLuci = copia(luci.data(), OSP_LIGHT, luci.size());
    ospSetParam(mondo, "instance", OSP_DATA, &datiIstanze);
    ospSetParam(mondo, "light", OSP_DATA, &datiLuci);
    const bool robusto = true;
    ospSetParam(mondo, "robustMode", OSP_BOOL, &robusto);
    ospCommit(mondo);
    // The world now holds what it needs, so the local references go. altreLuci is left alone
    // because those references belong to the caller.
    for (OSPObject o : {OSPObject(datiIstanze), OSPObject(datiLuci), OSPObject(sole),
                        OSPObject(ambiente)})
        ospRelease(o);
    for (OSPInstance istanza : istanze)
        ospRelease(istanza);
}

void ScenaProva::costruisciScatola()
{
    MeshProva m;
    // The box is a one metre cube whose bottom, at y = 0, touches the floor; its top is at y = -1.
    m.scatola({-0.5f, -1.0f, -0.5f}, {0.5f, 0.0f, 0.5f});
    m.pavimento(0.0f, 5.0f);
    OSPGeometry g = m.geometria();
    OSPGeometricModel modello = ospNewGeometricModel(g);
    OSPMaterial mat = ospNewMaterial("obj");
    imposta(mat, "kd", {0.8f, 0.8f, 0.8f});
    ospCommit(mat);
    ospSetParam(modello, "material", OSP_MATERIAL, &mat);
    ospCommit(modello);
    costruisci({modello});
    ospRelease(mat);
    ospRelease(modello);
    ospRelease(g);
}

void ScenaProva::nuovoRenderer(const char *tipo, int pixelSamples)
{
    if (renderer)
        ospRelease(renderer);
    renderer = ospNewRenderer(tipo);
    ospSetParam(renderer, "pixelSamples", OSP_INT, &pixelSamples);
    ospCommit(renderer);
}

void ScenaProva::nuovoFrameBuffer(OSPFrameBufferFormat formato)
{
    if (fb)
        ospRelease(fb);
    // Accumulation lets successive calls of frame refine one picture instead of replacing it.
    fb = ospNewFrameBuffer(larghezza, altezza, formato, OSP_FB_COLOR | OSP_FB_ACCUM | OSP_FB_VARIANCE);
    ospResetAccumulation(fb);
}

void ScenaProva::frame()
{
    OSPFuture f = ospRenderFrame(fb, renderer, camera, mondo);
    // Blocks until the frame is complete, so colore can read the buffer right after frame returns.
    ospWait(f, OSP_FRAME_FINISHED);
    ospRelease(f);
}

std::vector<float> ScenaProva::colore() const
{
    const auto *p = static_cast<const float *>(ospMapFrameBuffer(fb, OSP_FB_COLOR));
    // The pixels are copied before unmapping, because the mapped pointer is not valid after it. At
    // 160 by 120 that is 76800 floats.
    std::vector<float> v(p, p + size_t(4 * larghezza * altezza));
    ospUnmapFrameBuffer(p, fb);
    return v;
}

void ScenaProva::rilascia()
{
    for (OSPObject *o : {&camera, &mondo, &renderer, &fb}) {
        if (*o)
            ospRelease(*o);
        *o = nullptr;
    }
}

// Repeats the camera's projection from the fields, not from the OSPRay object, so the fields must
// still be those the camera was made with. The point must lie in front of the camera, and the view
// must not be vertical, or the cross product with up vanishes. The target itself has no offset
// sideways or in height and falls at the centre, (80, 60) for 160 by 120.
std::array<float, 2> ScenaProva::proietta(Vec3 p) const
{
    // Row 0 looks along -up: with up = (0, 1, 0) and the height along -y, the top.
    const Vec3 dir = norm3(meno(bersaglio, posizioneCamera));
    const Vec3 du = norm3(cross3(dir, {0.0f, 1.0f, 0.0f}));
    const Vec3 dv = cross3(du, dir);
    const Vec3 v = meno(p, posizioneCamera);
    const float z = dot3(v, dir);
    // Height of the picture plane at distance 1: for 50 degrees, 2 * tan(25°), about 0.933.
    // Dividing by z brings the point onto that plane.
    const float h = 2.0f * std::tan(0.5f * fovy * 3.14159265f / 180.0f);
    const float w = h * float(larghezza) / float(altezza);
    return {(dot3(v, du) / z / w + 0.5f) * float(larghezza),
            (dot3(v, dv) / z / h + 0.5f) * float(altezza)};
}

// Averages a square of 2 * raggio + 1 pixels a side, so raggio 2 reads 25 pixels. The square must
// lie wholly inside the picture, as coordinates are not clipped. A negative canale takes the mean
// of red, green and blue, otherwise that one channel is read.
float mediaRegione(const std::vector<float> &rgba, int larghezza, int cx, int cy, int raggio,
                   int canale)
{
    double somma = 0;
    int n = 0;
    for (int y = cy - raggio; y <= cy + raggio; ++y)
        for (int x = cx - raggio; x <= cx + raggio; ++x) {
            const float *p = &rgba[4 * (size_t(y) * size_t(larghezza) + size_t(x))];
            somma += canale < 0 ? (p[0] + p[1] + p[2]) / 3.0 : p[canale];
            ++n;
        }
    return float(somma / n);
}

} // namespace ospprova
