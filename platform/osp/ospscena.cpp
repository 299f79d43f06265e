// Geometry and its containers: the "mesh" geometry, geometric models, groups, instances
// (each with its transform) and the world, whose commit builds the Embree scene (the BVH) of every mesh it holds.

#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospstati.h"

#include <string>

using namespace osp::interno;

namespace {

// Builds a traceable world from meshes through a chain of commits. A mesh copies its arrays into a
// StatoMesh, a model pairs that with a material, a group lists the pairs, an instance moves them
// by its transform, and the world hands the triangles to an Embree scene. Each commit takes its
// children's state as it stands at that moment, so objects must be committed from the bottom up,
// and a change below reaches the world only once the levels above are committed again.
struct GeometriaMesh : OspOggetto {
    GeometriaMesh() : OspOggetto(OSP_GEOMETRY, "mesh") {}
    const Firma *firme() const override
    {
        static const Firma f[] = {{"vertex.position", {OSP_DATA}},
                                  {"vertex.normal", {OSP_DATA}},
                                  {"vertex.texcoord", {OSP_DATA}},
                                  {"vertex.color", {OSP_DATA}},
                                  {"index", {OSP_DATA}},
                                  {"quadSoup", {OSP_BOOL}},
                                  {nullptr, {}}};
        return f;
    }
    void commit() override;
    std::shared_ptr<const StatoMesh> stato;
};

// Reads a per-vertex array into `uscita`; a missing array leaves it empty, one of another
// type or length is reported and left out.
template <typename T>
void leggiPerVertice(const OspOggetto &o, const char *nome, OSPDataType tipo, size_t n,
                     std::vector<T> &uscita)
{
    const Dati *d = o.dati(nome);
    if (!d)
        return;
    // The length must match exactly: a longer array is refused just as a shorter one is.
    if (d->tipoElementi != tipo || d->numero() != n) {
        segnala(OSP_INVALID_ARGUMENT, std::string("mesh: '") + nome + "' must hold one "
                                          + nomeTipo(tipo) + " per vertex: left out");
        return;
    }
    uscita.resize(n);
    for (size_t i = 0; i < n; ++i)
        uscita[i] = d->leggiElemento<T>(i);
}

void GeometriaMesh::commit()
{
    auto m = std::make_shared<StatoMesh>();
    const Dati *pos = dati("vertex.position");
    // Without positions an empty state replaces any earlier one. It is not null, so a model using
    // it does not report an uncommitted geometry, and the world skips it for having no triangles.
    if (!pos || pos->tipoElementi != OSP_VEC3F) {
        segnala(OSP_INVALID_ARGUMENT, "mesh: 'vertex.position' (an array of VEC3F) is missing");
        stato = std::move(m);
        return;
    }
    const size_t n = pos->numero();
    m->numVertici = n;
    // With 3 vertices the last one starts at float 6 and a 16-byte load reads floats 6 to 9, one
    // past the 9 coordinates.
    m->posizioni.resize(3 * n + 4); // Embree loads 16 bytes at the last vertex
    for (size_t i = 0; i < n; ++i)
        std::memcpy(&m->posizioni[3 * i], pos->elementoLineare(i), 12);
    leggiPerVertice(*this, "vertex.normal", OSP_VEC3F, n, m->normali);
    leggiPerVertice(*this, "vertex.texcoord", OSP_VEC2F, n, m->uv);
    leggiPerVertice(*this, "vertex.color", OSP_VEC4F, n, m->colori);
    if (m->colori.empty() && dati("vertex.color")) {
        // Colours given without alpha are opaque.
        std::vector<V3> rgb;
        // If this reading fails too, `rgb` stays empty and the mesh has no vertex colours.
        leggiPerVertice(*this, "vertex.color", OSP_VEC3F, n, rgb);
        for (const V3 &c : rgb)
            m->colori.push_back({c.x, c.y, c.z, 1.0f});
    }

    bool quad = false;
    leggi("quadSoup", quad);
    bool scartati = false;
    // Adds a triangle only if its three indices are in range: with 4 vertices, (1, 2, 4) is
    // dropped whole. Later triangles then move up, so a triangle's position in `indici` can differ
    // from its position in the caller's array. The flag leads to a single report however many are
    // dropped.
    auto aggiungi = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (a >= n || b >= n || c >= n) {
            scartati = true;
            return;
        }
        m->indici.insert(m->indici.end(), {a, b, c});
    };
    // An index array takes precedence over `quadSoup`. One of the wrong type leaves the mesh
    // without triangles; it does not fall back to reading the vertices in sequence.
    if (const Dati *idx = dati("index")) {
        if (idx->tipoElementi != OSP_VEC3UI)
            segnala(OSP_INVALID_ARGUMENT, "mesh: 'index' must be an array of VEC3UI");
        else {
            m->indici.reserve(3 * idx->numero());
            for (size_t i = 0; i < idx->numero(); ++i) {
                uint32_t t[3];
                std::memcpy(t, idx->elementoLineare(i), sizeof t);
                aggiungi(t[0], t[1], t[2]);
            }
        }
    } else if (quad) {
        // Each four vertices give two triangles sharing the diagonal from first to third: 0 to 3
        // become (0, 1, 2) and (0, 2, 3). An incomplete last quad is ignored, so of 10 vertices
        // the last two go unused.
        for (uint32_t i = 0; i + 3 < n; i += 4) {
            aggiungi(i, i + 1, i + 2);
            aggiungi(i, i + 2, i + 3);
        }
    } else {
        // Each three vertices form a triangle; with 7 vertices, the last belongs to none.
        for (uint32_t i = 0; i + 2 < n; i += 3)
            aggiungi(i, i + 1, i + 2);
    }
    if (scartati)
        segnala(OSP_INVALID_ARGUMENT, "mesh: triangles with an index past the last vertex left out");
    stato = std::move(m);
}

struct ModelloGeometrico : OspOggetto {
    explicit ModelloGeometrico(OspOggetto *g) : OspOggetto(OSP_GEOMETRIC_MODEL, ""), geometria(g) {}
    const Firma *firme() const override
    {
        static const Firma f[] = {{"material", {OSP_MATERIAL, OSP_DATA}}, {nullptr, {}}};
        return f;
    }
    void commit() override
    {
        PrimitivoMondo p;
        p.mesh = statoMesh(geometria.get());
        // A model created without a geometry commits silently with a null mesh, which
        // Gruppo::commit then skips.
        if (!p.mesh && geometria)
            segnala(OSP_INVALID_OPERATION, "geometric model: its geometry was never committed");
        p.materiale = statoMateriale(oggetto("material", OSP_MATERIAL));
        if (!p.materiale) {
            // A list of several materials: the first one serves the whole model.
            const Dati *lista = dati("material");
            // The element type is checked before an element is read as an object handle.
            if (lista && lista->numero() > 0 && tipoOggetto(lista->tipoElementi))
                p.materiale = statoMateriale(lista->oggettoElemento(0));
        }
        // Guarantees a material after every commit; Mondo::commit dereferences it without a test.
        if (!p.materiale)
            p.materiale = materialeNeutro();
        stato = p;
    }
    Rif geometria;
    PrimitivoMondo stato;
};

using ListaPrimitivi = std::vector<PrimitivoMondo>;

// The objects of one kind in a parameter: a single one or an array of them.
template <typename F> void perOgni(const OspOggetto &o, const char *nome, OSPDataType c, F f)
{
    if (OspOggetto *solo = o.oggetto(nome, c)) {
        f(solo);
        return;
    }
    const Dati *d = o.dati(nome);
    if (!d || !tipoOggetto(d->tipoElementi))
        return;
    for (size_t i = 0; i < d->numero(); ++i) {
        OspOggetto *e = d->oggettoElemento(i);
        // Null elements and objects of another category are passed over, so that the callbacks can
        // cast what they receive without checking it again.
        if (e && e->categoria == c)
            f(e);
    }
}

struct Gruppo : OspOggetto {
    Gruppo() : OspOggetto(OSP_GROUP, "") {}
    const Firma *firme() const override
    {
        static const Firma f[] = {{"geometry", {OSP_GEOMETRIC_MODEL, OSP_DATA}}, {nullptr, {}}};
        return f;
    }
    void commit() override
    {
        auto lista = std::make_shared<ListaPrimitivi>();
        perOgni(*this, "geometry", OSP_GEOMETRIC_MODEL, [&](OspOggetto *m) {
            // Models without a mesh, including those never committed, are left out here, because
            // Istanza::commit and Mondo::commit dereference `mesh` unchecked. The copy shares the
            // mesh and material and duplicates no vertices.
            const PrimitivoMondo &p = static_cast<ModelloGeometrico *>(m)->stato;
            if (p.mesh)
                lista->push_back(p);
        });
        stato = std::move(lista);
    }
    std::shared_ptr<const ListaPrimitivi> stato;
};

// An affine transform as the caller gives it: the columns of the linear part, then the
// translation.
struct Affine {
    V3 vx{1.0f, 0.0f, 0.0f}, vy{0.0f, 1.0f, 0.0f}, vz{0.0f, 0.0f, 1.0f}, p{0.0f};
    bool identita() const
    {
        // The comparison is bitwise, so a transform holding -0.0 does not count as the identity.
        // It merely takes the slower path that copies the meshes.
        const Affine i;
        return std::memcmp(this, &i, sizeof i) == 0;
    }
    V3 punto(V3 v) const { return vx * v.x + vy * v.y + vz * v.z + p; }
};
// Twelve floats with no padding: Istanza::commit copies the caller's bytes straight into this
// struct, and identita compares its raw bytes.
static_assert(sizeof(Affine) == 48, "the layout of an AFFINE3F value");

// A mesh moved by a transform. The normals go through the inverse transpose of the linear
// part (the cofactors, as only their direction counts); a mirroring transform reverses
// the triangles' winding, so the face normal Embree derives keeps pointing to the side the
// shading normals do.
std::shared_ptr<const StatoMesh> meshTrasformata(const StatoMesh &m, const Affine &a)
{
    // Copies the whole mesh, since the group and other instances may share the original. Texture
    // coordinates, colours and the spare floats after the last vertex come along unchanged.
    auto t = std::make_shared<StatoMesh>(m);
    for (size_t i = 0; i < m.numVertici; ++i) {
        const V3 q = a.punto(m.vertice(uint32_t(i)));
        t->posizioni[3 * i] = q.x, t->posizioni[3 * i + 1] = q.y, t->posizioni[3 * i + 2] = q.z;
    }
    // For a stretch by 2 along x, c0 = (1, 0, 0), c1 = (0, 2, 0) and c2 = (0, 0, 2), so the normal
    // (1, 1, 0) becomes (1, 2, 0) before normalising: it leans away from the stretched axis, as
    // the surface does. No division by the determinant is needed.
    const V3 c0 = cross(a.vy, a.vz), c1 = cross(a.vz, a.vx), c2 = cross(a.vx, a.vy);
    for (V3 &n : t->normali)
        n = normalizza(c0 * n.x + c1 * n.y + c2 * n.z);
    if (dot(a.vx, c0) < 0.0f)
        for (size_t i = 0; i + 2 < t->indici.size(); i += 3)
            std::swap(t->indici[i + 1], t->indici[i + 2]);
    return t;
}

struct Istanza : OspOggetto {
    explicit Istanza(OspOggetto *g) : OspOggetto(OSP_INSTANCE, ""), gruppo(g) {}
    const Firma *firme() const override
    {
        static const Firma f[] = {{"transform", {OSP_AFFINE3F}}, {nullptr, {}}};
        return f;
    }
    // The group's primitives where the transform puts them: the group's own meshes when
    // there is none, so the one untransformed instance of a render costs no copy.
    void commit() override
    {
        std::shared_ptr<const ListaPrimitivi> lista =
            gruppo ? static_cast<Gruppo *>(gruppo.get())->stato : nullptr;
        Affine a;
        if (const void *v = valore("transform", OSP_AFFINE3F))
            std::memcpy(&a, v, sizeof a);
        // With no group, or one not yet committed, the state becomes null and the world skips this
        // instance.
        if (!lista || a.identita()) {
            stato = std::move(lista);
            return;
        }
        // Only the list is copied, and the mesh pointers in it are then replaced; materials stay
        // shared with the group.
        auto mosse = std::make_shared<ListaPrimitivi>(*lista);
        for (PrimitivoMondo &p : *mosse)
            p.mesh = meshTrasformata(*p.mesh, a);
        stato = std::move(mosse);
    }
    Rif gruppo;
    std::shared_ptr<const ListaPrimitivi> stato;
};

// Shadow rays through a surface that lets light on: its transmission multiplies the
// ray's, which goes on unless almost nothing is left.
void filtroOmbra(const RTCFilterFunctionNArguments *a)
{
    // Only single-ray queries are filtered. For wider packets the hit stays valid, so the surface
    // blocks the light as an opaque one would.
    if (a->N != 1 || a->valid[0] == 0)
        return;
    // The cast is unchecked: a shadow query on such a scene must pass the context of a
    // ContestoOmbra.
    auto *c = reinterpret_cast<ContestoOmbra *>(a->context);
    c->trasmissione *= static_cast<const StatoMateriale *>(a->geometryUserPtr)->trasmissioneOmbra;
    // Clearing `valid` rejects the hit and lets the ray go on; leaving it set ends the ray as
    // blocked. With a transmission of 0.5 per surface, nine leave about 0.00195 and the ray
    // continues, while the tenth leaves about 0.00098 and stops it.
    if (massimo(c->trasmissione) > 1e-3f)
        a->valid[0] = 0;
}

struct Mondo : OspOggetto {
    Mondo() : OspOggetto(OSP_WORLD, "") {}
    const Firma *firme() const override
    {
        static const Firma f[] = {{"instance", {OSP_INSTANCE, OSP_DATA}},
                                  {"light", {OSP_LIGHT, OSP_DATA}},
                                  {"robustMode", {OSP_BOOL}},
                                  {nullptr, {}}};
        return f;
    }
    void commit() override;
    std::shared_ptr<const StatoMondo> stato;
};

void Mondo::commit()
{
    auto s = std::make_shared<StatoMondo>();
    perOgni(*this, "light", OSP_LIGHT, [&](OspOggetto *l) {
        const StatoLuce *luce = statoLuce(l);
        if (!luce)
            return;
        // Ambient lights are summed into one emission, and the flag records that there was at
        // least one even if the sum is black. Other lights are copied by value, so later changes
        // to them need a new commit of the world.
        if (luce->tipo == TipoLuce::Ambiente) {
            s->ambiente += luce->emissione;
            s->conAmbiente = true;
        } else
            s->luci.push_back(*luce);
    });

    RTCDevice rtc = rtcCorrente();
    // The state is still published, with its lights but without a scene.
    if (!rtc) {
        segnala(OSP_INVALID_OPERATION, "world: no device (call ospInit first)");
        stato = std::move(s);
        return;
    }
    bool robusto = false;
    leggi("robustMode", robusto);
    RTCScene scena = rtcNewScene(rtc);
    rtcSetSceneFlags(scena, robusto ? RTC_SCENE_FLAG_ROBUST : RTC_SCENE_FLAG_NONE);
    rtcSetSceneBuildQuality(scena, RTC_BUILD_QUALITY_MEDIUM);
    perOgni(*this, "instance", OSP_INSTANCE, [&](OspOggetto *i) {
        const auto &lista = static_cast<Istanza *>(i)->stato;
        if (!lista)
            return;
        for (const PrimitivoMondo &p : *lista) {
            // An empty mesh is never attached and so takes no geometry id.
            if (p.mesh->indici.empty())
                continue;
            RTCGeometry g = rtcNewGeometry(rtc, RTC_GEOMETRY_TYPE_TRIANGLE);
            // Embree keeps pointers into these vectors instead of copying them. They must neither
            // be resized nor freed while the scene lives; the entry stored in `s->geometrie` below
            // holds the mesh for that long.
            rtcSetSharedGeometryBuffer(g, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                       p.mesh->posizioni.data(), 0, 3 * sizeof(float),
                                       p.mesh->numVertici);
            rtcSetSharedGeometryBuffer(g, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                       p.mesh->indici.data(), 0, 3 * sizeof(uint32_t),
                                       p.mesh->indici.size() / 3);
            // The filter is installed only where the material lets light through, sparing opaque
            // meshes a callback per hit. The user data is a raw pointer, kept valid by the same
            // entry in `s->geometrie`.
            if (!nullo(p.materiale->trasmissioneOmbra)) {
                rtcSetGeometryUserData(g, const_cast<StatoMateriale *>(p.materiale.get()));
                rtcSetGeometryOccludedFilterFunction(g, filtroOmbra);
                s->ombreTrasparenti = true;
            }
            rtcCommitGeometry(g);
            const unsigned id = rtcAttachGeometry(scena, g);
            // The scene holds its own reference once the geometry is attached, so the local one
            // can go.
            rtcReleaseGeometry(g);
            // The list is indexed by Embree's geometry id, so the id reported with a hit leads
            // straight to its mesh and material.
            if (s->geometrie.size() <= id)
                s->geometrie.resize(id + 1);
            s->geometrie[id] = p;
        }
    });
    // Builds the BVH, so it must come after every geometry has been committed and attached.
    rtcCommitScene(scena);
    // From here the state owns the scene, and its destructor releases it.
    s->scena = scena;
    stato = std::move(s);
}

} // namespace

namespace osp::interno {

StatoMondo::~StatoMondo()
{
    // The scene is null when the world was committed without a device. This body runs before the
    // members are destroyed, so the state drops its scene before the meshes whose buffers that
    // scene reads.
    if (scena)
        rtcReleaseScene(scena);
}

// Sharing the pointer lets a holder go on using its scene while a new commit replaces the world's
// state.
std::shared_ptr<const StatoMondo> statoMondo(OspOggetto *o)
{
    return o && o->categoria == OSP_WORLD ? static_cast<Mondo *>(o)->stato : nullptr;
}

std::shared_ptr<const StatoMesh> statoMesh(OspOggetto *o)
{
    return o && o->categoria == OSP_GEOMETRY ? static_cast<GeometriaMesh *>(o)->stato : nullptr;
}

} // namespace osp::interno

extern "C" {

OSPGeometry ospNewGeometry(const char *tipo)
{
    if (!dispositivoPronto("ospNewGeometry"))
        return nullptr;
    if (!tipo || std::strcmp(tipo, "mesh") != 0) {
        segnala(OSP_INVALID_ARGUMENT,
                std::string("ospNewGeometry: unknown type '") + (tipo ? tipo : "") + "'");
        return nullptr;
    }
    return new GeometriaMesh;
}

OSPGeometricModel ospNewGeometricModel(OSPGeometry g)
{
    if (!dispositivoPronto("ospNewGeometricModel"))
        return nullptr;
    // A null geometry is accepted, and the resulting model is simply never listed by a group.
    if (g && g->categoria != OSP_GEOMETRY) {
        segnala(OSP_INVALID_ARGUMENT, "ospNewGeometricModel: not a geometry");
        return nullptr;
    }
    return new ModelloGeometrico(g);
}

OSPGroup ospNewGroup()
{
    if (!dispositivoPronto("ospNewGroup"))
        return nullptr;
    return new Gruppo;
}

OSPInstance ospNewInstance(OSPGroup g)
{
    if (!dispositivoPronto("ospNewInstance"))
        return nullptr;
    // Istanza::commit casts its group without checking, so a handle of another category has to be
    // refused here.
    if (g && g->categoria != OSP_GROUP) {
        segnala(OSP_INVALID_ARGUMENT, "ospNewInstance: not a group");
        return nullptr;
    }
    return new Istanza(g);
}

OSPWorld ospNewWorld()
{
    if (!dispositivoPronto("ospNewWorld"))
        return nullptr;
    return new Mondo;
}

} // extern "C"
