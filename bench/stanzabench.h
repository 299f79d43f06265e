// The benchmark room: a closed room of 6 × 5 × 2.8 m with a window in one wall, a table
// and a cupboard, lit by the sun through the window and by the sky, seen from a corner so
// that the window (the sky behind it), the sunlit floor and the shaded corners are all in
// the picture. Render frame: metres, height along -y, up = (0, 1, 0).
#ifndef STANZABENCH_H
#define STANZABENCH_H

#include "bench/misuraraggi.h"
#include "platform/osp/osp.h"

#include <array>
#include <vector>

namespace stanzaBench {

using V = std::array<float, 3>;

// Triangle soup in the making: quads and boxes append to two parallel buffers, and modello turns
// the whole mesh into one renderer model with a single colour.
struct Mesh {
    std::vector<float> posizioni;
    std::vector<uint32_t> indici;
    void quad(V a, V b, V c, V d)
    {
        // Taken before the insertion below, so it is the index of this quad's first corner: the
        // second quad of a mesh starts at 12 / 3 = 4 and adds triangles 4, 5, 6 and 4, 6, 7.
        // Corners are not shared between quads.
        const uint32_t base = uint32_t(posizioni.size() / 3);
        for (const V &v : {a, b, c, d})
            posizioni.insert(posizioni.end(), v.begin(), v.end());
        indici.insert(indici.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // A box from (x0, height h0, z0) to (x1, h1, z1).
    void scatola(float x0, float h0, float z0, float x1, float h1, float z1)
    {
        // Callers give heights as positive metres above the floor; the frame has height along -y,
        // so 0.72 becomes y = -0.72. With x0 < x1, h0 < h1 and z0 < z1, the corner order below
        // turns each face's normal outward.
        const float y0 = -h0, y1 = -h1;
        quad({x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0});
        quad({x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1});
        quad({x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1});
        quad({x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0});
        quad({x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1});
        quad({x0, y0, z0}, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0});
    }
    // The caller owns the returned model and must release it. The buffers are copied into
    // renderer-owned data, so the Mesh may be destroyed afterwards.
    OSPGeometricModel modello(V kd) const
    {
        using misuraRaggi::copia;
        OSPGeometry g = ospNewGeometry("mesh");
        OSPData pos = copia(posizioni.data(), OSP_VEC3F, posizioni.size() / 3);
        OSPData idx = copia(indici.data(), OSP_VEC3UI, indici.size() / 3);
        ospSetParam(g, "vertex.position", OSP_DATA, &pos);
        ospSetParam(g, "index", OSP_DATA, &idx);
        ospCommit(g);
        OSPMaterial m = ospNewMaterial("obj");
        ospSetParam(m, "kd", OSP_VEC3F, kd.data());
        ospCommit(m);
        OSPGeometricModel mod = ospNewGeometricModel(g);
        ospSetParam(mod, "material", OSP_MATERIAL, &m);
        ospCommit(mod);
        for (OSPObject o : {OSPObject(g), OSPObject(pos), OSPObject(idx), OSPObject(m)})
            ospRelease(o);
        return mod;
    }
};

// Owns one reference to the world and one to the camera; there is no destructor, so the holder
// calls rilascia once when done.
struct Stanza {
    OSPWorld mondo = nullptr;
    OSPCamera camera = nullptr;
    void rilascia()
    {
        ospRelease(mondo);
        ospRelease(camera);
    }
};

// The picture size only sets the camera's aspect ratio, so altezza must not be zero. The caller
// releases the result through rilascia.
inline Stanza costruisci(int larghezza, int altezza)
{
    using misuraRaggi::copia;
    const float lx = 3.0f, lz = 2.5f, h = -2.8f;
    const float fx0 = -1.0f, fx1 = 1.0f, fh0 = -0.9f, fh1 = -2.3f; // the window
    Mesh muri, pavimento, mobili;
    // The corner order of the room's surfaces makes their normals point into the room.
    pavimento.quad({-lx, 0, -lz}, {lx, 0, -lz}, {lx, 0, lz}, {-lx, 0, lz});
    muri.quad({-lx, h, -lz}, {-lx, h, lz}, {lx, h, lz}, {lx, h, -lz});
    muri.quad({-lx, 0, -lz}, {-lx, h, -lz}, {lx, h, -lz}, {lx, 0, -lz});
    muri.quad({-lx, 0, -lz}, {-lx, 0, lz}, {-lx, h, lz}, {-lx, h, -lz});
    muri.quad({lx, 0, -lz}, {lx, h, -lz}, {lx, h, lz}, {lx, 0, lz});
    // The window is a gap, not a surface: four quads frame it, below, above and on both sides,
    // leaving 2 m by 1.4 m open with its sill at 0.9 m.
    muri.quad({-lx, 0, lz}, {lx, 0, lz}, {lx, fh0, lz}, {-lx, fh0, lz});
    muri.quad({-lx, fh1, lz}, {lx, fh1, lz}, {lx, h, lz}, {-lx, h, lz});
    muri.quad({-lx, fh0, lz}, {fx0, fh0, lz}, {fx0, fh1, lz}, {-lx, fh1, lz});
    muri.quad({fx1, fh0, lz}, {lx, fh0, lz}, {lx, fh1, lz}, {fx1, fh1, lz});
    // A table (top and four legs) and a cupboard against the left wall.
    mobili.scatola(-0.9f, 0.72f, -0.4f, 0.7f, 0.76f, 0.5f);
    // The legs end at 0.72 m, where the top begins, and stand inside its outline.
    for (float x : {-0.85f, 0.6f})
        for (float z : {-0.35f, 0.4f})
            mobili.scatola(x, 0.0f, z, x + 0.05f, 0.72f, z + 0.05f);
    mobili.scatola(-lx, 0.0f, -2.2f, -2.4f, 2.0f, -0.6f);

    OSPGeometricModel modelli[] = {muri.modello({0.75f, 0.75f, 0.72f}),
                                   pavimento.modello({0.45f, 0.32f, 0.2f}),
                                   mobili.modello({0.35f, 0.45f, 0.6f})};
    OSPGroup gruppo = ospNewGroup();
    // The group takes its three models as one array, which holds its own references to them.
    OSPData lista = copia(modelli, OSP_GEOMETRIC_MODEL, 3);
    ospSetParam(gruppo, "geometry", OSP_DATA, &lista);
    ospCommit(gruppo);
    OSPInstance istanza = ospNewInstance(gruppo);
    ospCommit(istanza);

    OSPLight sole = ospNewLight("distant");
    const float intensitaSole = 4.0f, intensitaCielo = 0.6f;
    // Light travels down (+y) and inward from the window wall (-z). A ray over the sill drops 0.9
    // m while moving 0.9 / 0.7 = 1.29 m inward, reaching the floor near z = 1.21.
    const V direzione{-0.3f, 0.7f, -1.0f};
    ospSetParam(sole, "intensity", OSP_FLOAT, &intensitaSole);
    ospSetParam(sole, "direction", OSP_VEC3F, direzione.data());
    ospCommit(sole);
    OSPLight cielo = ospNewLight("ambient");
    ospSetParam(cielo, "intensity", OSP_FLOAT, &intensitaCielo);
    ospCommit(cielo);
    OSPLight luci[] = {sole, cielo};

    Stanza s;
    s.mondo = ospNewWorld();
    OSPData istanze = copia(&istanza, OSP_INSTANCE, 1);
    OSPData datiLuci = copia(luci, OSP_LIGHT, 2);
    ospSetParam(s.mondo, "instance", OSP_DATA, &istanze);
    ospSetParam(s.mondo, "light", OSP_DATA, &datiLuci);
    ospCommit(s.mondo);

    s.camera = ospNewCamera("perspective");
    const V posizione{2.6f, -1.6f, -2.2f}, bersaglio{-0.8f, -1.1f, 2.5f}, su{0.0f, 1.0f, 0.0f};
    // Not normalised: (-3.4, 0.5, 4.7), from eye height 1.6 m towards a point at 1.1 m within the
    // window opening.
    const V verso{bersaglio[0] - posizione[0], bersaglio[1] - posizione[1], bersaglio[2] - posizione[2]};
    const float fovy = 60.0f, aspetto = float(larghezza) / float(altezza);
    ospSetParam(s.camera, "position", OSP_VEC3F, posizione.data());
    ospSetParam(s.camera, "direction", OSP_VEC3F, verso.data());
    ospSetParam(s.camera, "up", OSP_VEC3F, su.data());
    ospSetParam(s.camera, "fovy", OSP_FLOAT, &fovy);
    ospSetParam(s.camera, "aspect", OSP_FLOAT, &aspetto);
    ospCommit(s.camera);

    // The committed world keeps what it needs alive through its own references, so only the world
    // and camera handles leave this function.
    for (OSPObject o : {OSPObject(modelli[0]), OSPObject(modelli[1]), OSPObject(modelli[2]),
                        OSPObject(gruppo), OSPObject(lista), OSPObject(istanza), OSPObject(sole),
                        OSPObject(cielo), OSPObject(istanze), OSPObject(datiLuci)})
        ospRelease(o);
    return s;
}

} // namespace stanzaBench

#endif // STANZABENCH_H
