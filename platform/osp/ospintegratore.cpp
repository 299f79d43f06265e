// The light transport. The path tracer follows each camera ray through up to
// maxPathLength surfaces: at a diffuse or specular ("obj") surface it samples the lights
// directly (next-event estimation, one shadow ray each) and the ambient light by a
// cosine-distributed shadow ray, then continues in a direction drawn from the material;
// metals, glass and thin glass continue by their reflection or refraction and see the
// lights and the ambient only through the rays they send on. Light reaching a surface
// by both routes is counted once: a ray after a surface that sampled the lights directly
// ignores the ambient and the visible lights it meets. A path ends after maxPathLength
// surfaces, or at its maxScatteringEvents-th diffuse or glossy one (an "obj" surface, a
// rough metal), which still gathers the light that reaches it; mirrors and glass do not
// count towards that limit.

#include "platform/osp/ospintegratore.h"

#include <embree3/rtcore.h>

namespace osp::interno {

struct Integratore::Superficie {
    float t = 0;
    V3 p, ng, n; // facing the incoming ray
    V2 uv;
    V4 colore{1, 1, 1, 1};
    bool retro = false; // the ray met the back of the triangle
    const StatoMateriale *materiale = nullptr;
    float eps = 1e-4f;
    V3 sopra() const { return p + ng * eps; }
    V3 sotto() const { return p - ng * eps; }
};

// How a surface reflects light from wi towards wo (both leaving the surface, unit): a
// Lambert and Phong pair for "obj", a GGX microfacet lobe with the conductor's Fresnel
// term for "metal".
struct Integratore::Riflessione {
    bool metallo = false;
    V3 kd{0.0f}, ks{0.0f};
    float ns = 1.0f;
    V3 eta, k, tinta{1.0f};
    float alpha = 0.0f; // GGX roughness (roughness squared)
    V3 valuta(V3 n, V3 wo, V3 wi) const;
};

namespace {

V3 emisferoCoseno(V3 n, Casuale &rnd)
{
    const float u1 = rnd(), u2 = rnd();
    const float r = std::sqrt(u1), fi = 2.0f * kPi * u2;
    const float z = std::sqrt(std::max(0.0f, 1.0f - u1));
    return Base(n).inMondo({r * std::cos(fi), r * std::sin(fi), z});
}

// A direction in the cone of half-angle acos(cosMax) around `asse`, uniformly.
V3 cono(V3 asse, float cosMax, Casuale &rnd)
{
    const float c = 1.0f - rnd() * (1.0f - cosMax);
    const float s = std::sqrt(std::max(0.0f, 1.0f - c * c)), fi = 2.0f * kPi * rnd();
    return Base(asse).inMondo({s * std::cos(fi), s * std::sin(fi), c});
}

// Unpolarised Fresnel reflectance of a conductor with index eta + ik (per channel).
float fresnelConduttore(float cosi, float eta, float k)
{
    const float c2 = cosi * cosi, s2 = 1.0f - c2;
    const float e2k2 = eta * eta + k * k;
    const float rs = (e2k2 - 2.0f * eta * cosi + c2) / (e2k2 + 2.0f * eta * cosi + c2);
    const float a = e2k2 * c2;
    const float rp = (a - 2.0f * eta * cosi + s2) / (a + 2.0f * eta * cosi + s2);
    return std::clamp(0.5f * (rs + rp), 0.0f, 1.0f);
}

// Fresnel reflectance of a dielectric; cost = cosine of the refracted ray (0 at total
// internal reflection, where 1 is returned). etaRel = n_from / n_to.
float fresnelDielettrico(float cosi, float etaRel, float &cost)
{
    const float s2t = etaRel * etaRel * std::max(0.0f, 1.0f - cosi * cosi);
    if (s2t >= 1.0f) {
        cost = 0.0f;
        return 1.0f;
    }
    cost = std::sqrt(1.0f - s2t);
    const float rs = (etaRel * cosi - cost) / (etaRel * cosi + cost);
    const float rp = (cosi - etaRel * cost) / (cosi + etaRel * cost);
    return 0.5f * (rs * rs + rp * rp);
}

V3 fresnelConduttore(float cosi, V3 eta, V3 k)
{
    return {fresnelConduttore(cosi, eta.x, k.x), fresnelConduttore(cosi, eta.y, k.y),
            fresnelConduttore(cosi, eta.z, k.z)};
}

// Smith's masking for GGX, one direction.
float mascheraGgx(float cosv, float a2)
{
    return 2.0f * cosv / (cosv + std::sqrt(a2 + (1.0f - a2) * cosv * cosv));
}

V3 colorePer(const std::shared_ptr<const StatoTexture> &t, V2 uv)
{
    return t ? t->campiona(uv).rgb() : V3(1.0f);
}

float attenuazioneSpot(const StatoLuce &l, V3 versoLuce)
{
    if (l.tipo != TipoLuce::Spot)
        return 1.0f;
    const float c = dot(-versoLuce, l.direzione);
    if (c <= l.cosApertura)
        return 0.0f;
    if (c >= l.cosPenombra || l.cosPenombra <= l.cosApertura)
        return 1.0f;
    const float x = (c - l.cosApertura) / (l.cosPenombra - l.cosApertura);
    return x * x * (3.0f - 2.0f * x);
}

// One direction towards a light: the direction, the distance to stop the shadow ray at,
// and the light arriving along it divided by the sampling density.
bool campionaLuce(const StatoLuce &l, V3 p, Casuale &rnd, V3 &wi, float &dist, V3 &li)
{
    switch (l.tipo) {
    case TipoLuce::Sfera:
    case TipoLuce::Spot: {
        const V3 verso = l.posizione - p;
        const float d2 = dot(verso, verso);
        if (d2 <= l.raggio * l.raggio || d2 <= 0.0f)
            return false;
        const float d = std::sqrt(d2);
        const V3 asse = verso / d;
        const float att = attenuazioneSpot(l, asse);
        if (att <= 0.0f)
            return false;
        if (l.raggio > 0.0f) {
            // The sphere seen from p is a cone; its radiance I / (π r²) times the cone's
            // solid angle is I / d² for a small sphere.
            const float cosMax = std::sqrt(std::max(0.0f, 1.0f - l.raggio * l.raggio / d2));
            wi = cono(asse, cosMax, rnd);
            li = l.emissione * (att * 2.0f * (1.0f - cosMax) / (l.raggio * l.raggio));
            dist = d - l.raggio;
        } else {
            wi = asse;
            li = l.emissione * (att / d2);
            dist = d;
        }
        return true;
    }
    case TipoLuce::Distante:
        wi = l.cosMezzoAngolo < 1.0f ? cono(-l.direzione, l.cosMezzoAngolo, rnd) : -l.direzione;
        dist = std::numeric_limits<float>::infinity();
        li = l.emissione;
        return true;
    case TipoLuce::Quad: {
        const V3 q = l.posizione + l.lato1 * rnd() + l.lato2 * rnd();
        const V3 verso = q - p;
        const float d2 = dot(verso, verso);
        if (d2 <= 0.0f)
            return false;
        const float d = std::sqrt(d2);
        wi = verso / d;
        const float cosL = -dot(wi, l.direzione);
        if (cosL <= 0.0f)
            return false;
        li = l.emissione * (lunghezza(cross(l.lato1, l.lato2)) * cosL / d2);
        dist = d;
        return true;
    }
    case TipoLuce::Ambiente: return false;
    }
    return false;
}

} // namespace

V3 Integratore::Riflessione::valuta(V3 n, V3 wo, V3 wi) const
{
    if (!metallo) {
        V3 f = kd * (1.0f / kPi);
        if (!nullo(ks)) {
            const float c = dot(riflesso(-wo, n), wi);
            if (c > 0.0f)
                f += ks * ((ns + 2.0f) / (2.0f * kPi) * std::pow(c, ns));
        }
        return f;
    }
    const float coso = dot(n, wo), cosi = dot(n, wi);
    if (coso <= 0.0f || cosi <= 0.0f)
        return V3(0.0f);
    const V3 h = normalizza(wo + wi);
    const float cosh = dot(n, h), a2 = alpha * alpha;
    const float q = cosh * cosh * (a2 - 1.0f) + 1.0f;
    const float D = a2 / (kPi * q * q);
    const float G = mascheraGgx(coso, a2) * mascheraGgx(cosi, a2);
    return fresnelConduttore(dot(wo, h), eta, k) * tinta * (D * G / (4.0f * coso * cosi));
}

Integratore::Integratore(const StatoRenderer &r, const StatoMondo &m, const StatoCamera &c)
    : m_r(r), m_mondo(m), m_camera(c)
{
}

bool Integratore::interseca(V3 o, V3 d, float tnear, float tfar, Superficie &s,
                            uint64_t &raggi) const
{
    ++raggi;
    if (!m_mondo.scena)
        return false;
    RTCIntersectContext ctx;
    rtcInitIntersectContext(&ctx);
    RTCRayHit rh = raggioEmbree(o, d, tnear, tfar);
    rtcIntersect1(m_mondo.scena, &ctx, &rh);
    if (rh.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return false;

    const PrimitivoMondo &prim = m_mondo.geometrie[rh.hit.geomID];
    const StatoMesh &m = *prim.mesh;
    const uint32_t *tri = &m.indici[3 * size_t(rh.hit.primID)];
    const float u = rh.hit.u, v = rh.hit.v, w = 1.0f - u - v;
    const V3 p0 = m.vertice(tri[0]), p1 = m.vertice(tri[1]), p2 = m.vertice(tri[2]);
    s.t = rh.ray.tfar;
    s.p = p0 * w + p1 * u + p2 * v;
    s.ng = normalizza(cross(p1 - p0, p2 - p0));
    s.n = s.ng;
    if (!m.normali.empty()) {
        const V3 n = normalizza(m.normali[tri[0]] * w + m.normali[tri[1]] * u
                                + m.normali[tri[2]] * v);
        // A normal across the face (bad data) would shade from behind: keep the face's.
        if (dot(n, s.ng) > 0.0f)
            s.n = n;
        else if (dot(n, s.ng) < 0.0f && dot(-n, s.ng) > 0.0f)
            s.n = -n;
    }
    if (!m.uv.empty()) {
        const V2 &a = m.uv[tri[0]], &b = m.uv[tri[1]], &c = m.uv[tri[2]];
        s.uv = {a.x * w + b.x * u + c.x * v, a.y * w + b.y * u + c.y * v};
    } else {
        s.uv = {u, v};
    }
    if (!m.colori.empty()) {
        const V4 &a = m.colori[tri[0]], &b = m.colori[tri[1]], &c = m.colori[tri[2]];
        s.colore = {a.x * w + b.x * u + c.x * v, a.y * w + b.y * u + c.y * v,
                    a.z * w + b.z * u + c.z * v, a.w * w + b.w * u + c.w * v};
    } else {
        s.colore = {1, 1, 1, 1};
    }
    s.retro = dot(s.ng, d) > 0.0f;
    if (s.retro) {
        s.ng = -s.ng;
        s.n = -s.n;
    }
    s.materiale = prim.materiale.get();
    s.eps = 1e-4f * (1.0f + std::max(std::fabs(s.p.x), std::max(std::fabs(s.p.y), std::fabs(s.p.z))));
    return true;
}

V3 Integratore::trasmissione(V3 o, V3 d, float tfar, uint64_t &raggi) const
{
    ++raggi;
    if (!m_mondo.scena)
        return V3(1.0f);
    ContestoOmbra ctx;
    rtcInitIntersectContext(&ctx.ctx);
    RTCRay r = raggioEmbree(o, d, 0.0f, tfar).ray;
    rtcOccluded1(m_mondo.scena, &ctx.ctx, &r);
    return r.tfar < 0.0f ? V3(0.0f) : ctx.trasmissione;
}

V3 Integratore::luceDiretta(const Superficie &s, V3 wo, const Riflessione &rif, Casuale &rnd,
                            uint64_t &raggi) const
{
    const size_t nLuci = m_mondo.luci.size();
    if (nLuci == 0)
        return V3(0.0f);
    // All lights once, or lightSamples lights drawn at random among them (the ambient is
    // sampled apart).
    const bool tutte = m_r.lightSamples < 0;
    const int prove = tutte ? int(nLuci) : m_r.lightSamples;
    const float peso = tutte ? 1.0f : float(nLuci) / float(std::max(prove, 1));
    const V3 o = s.sopra();
    V3 somma(0.0f);
    for (int i = 0; i < prove; ++i) {
        size_t k = size_t(i);
        if (!tutte)
            k = std::min(size_t(rnd() * float(nLuci)), nLuci - 1);
        V3 wi, li;
        float dist;
        if (!campionaLuce(m_mondo.luci[k], s.p, rnd, wi, dist, li))
            continue;
        const float cosi = dot(s.n, wi);
        if (cosi <= 0.0f || dot(s.ng, wi) <= 0.0f)
            continue;
        const V3 contributo = rif.valuta(s.n, wo, wi) * li * (cosi * peso);
        if (massimo(contributo) < m_r.minContribution)
            continue;
        somma += m_r.shadows ? contributo * trasmissione(o, wi, dist * (1.0f - 1e-4f) - s.eps, raggi)
                             : contributo;
    }
    return somma;
}

V3 Integratore::luceAmbiente(const Superficie &s, V3 kd, int campioni, float distanza,
                             Casuale &rnd, uint64_t &raggi) const
{
    if (!m_mondo.conAmbiente || nullo(kd))
        return V3(0.0f);
    const V3 pieno = kd * m_mondo.ambiente;
    if (campioni <= 0 || massimo(pieno) < m_r.minContribution)
        return pieno;
    V3 libero(0.0f);
    const V3 o = s.sopra();
    for (int i = 0; i < campioni; ++i) {
        const V3 wi = emisferoCoseno(s.n, rnd);
        if (dot(wi, s.ng) > 0.0f)
            libero += trasmissione(o, wi, distanza, raggi);
    }
    return pieno * libero * (1.0f / float(campioni));
}

bool Integratore::luceVisibile(V3 o, V3 d, float &tmax, V3 &radianza) const
{
    bool trovata = false;
    for (const StatoLuce &l : m_mondo.luci) {
        if (!l.visibile || l.raggio <= 0.0f
            || (l.tipo != TipoLuce::Sfera && l.tipo != TipoLuce::Spot))
            continue;
        const V3 oc = o - l.posizione;
        const float b = dot(oc, d), c = dot(oc, oc) - l.raggio * l.raggio;
        const float disc = b * b - c;
        if (disc < 0.0f)
            continue;
        const float t = -b - std::sqrt(disc);
        if (t <= 0.0f || t >= tmax)
            continue;
        tmax = t;
        radianza = l.emissione * (attenuazioneSpot(l, -d) / (kPi * l.raggio * l.raggio));
        trovata = true;
    }
    return trovata;
}

Campione Integratore::campiona(float sx, float sy, Casuale &rnd, uint64_t &raggi) const
{
    V3 o, d;
    m_camera.raggio(sx, sy, o, d);
    return m_r.tipo == TipoRenderer::PathTracer ? percorso(o, d, rnd, raggi)
                                                : diretta(o, d, rnd, raggi);
}

Campione Integratore::primoColpo(float sx, float sy, Casuale &rnd, uint64_t &raggi) const
{
    Campione out;
    V3 o, d;
    m_camera.raggio(sx, sy, o, d);
    float tnear = m_camera.vicino, tfar = m_camera.lontano;
    for (int prof = 0; prof < std::max(m_r.maxPathLength, 1); ++prof) {
        Superficie s;
        if (!interseca(o, d, tnear, tfar, s, raggi))
            break;
        if (prof == 0) {
            out.alpha = 1.0f;
            out.profondita = s.t;
            out.normale = s.n;
        }
        tnear = 0.0f;
        tfar = std::numeric_limits<float>::infinity();
        const StatoMateriale &m = *s.materiale;
        // The same choices as the path tracer's, so both albedos mean one thing.
        if (m.tipo == TipoMateriale::Luminous) {
            if (nullo(out.albedo))
                out.albedo = m.colore;
            if (rnd() >= m.trasparenza)
                break;
        } else if (m.tipo == TipoMateriale::Obj) {
            const V4 tex = m.mapKd ? m.mapKd->campiona(s.uv) : V4{1, 1, 1, 1};
            const float opacita = m.d * tex.w;
            if (opacita < 1.0f) {
                const V3 passa = (nullo(m.tf) ? V3(1.0f) : m.tf) * (1.0f - opacita);
                if (rnd() < std::min(1.0f, (passa.x + passa.y + passa.z) / 3.0f)) {
                    o = s.sotto();
                    continue;
                }
            }
            out.albedo = m.kd * tex.rgb() * s.colore.rgb();
            break;
        } else {
            out.albedo = m.tipo == TipoMateriale::Metal ? fresnelConduttore(1.0f, m.eta, m.k)
                                                         : m.coloreAttenuazione;
            break;
        }
        o = s.sotto();
    }
    return out;
}

Campione Integratore::percorso(V3 o, V3 d, Casuale &rnd, uint64_t &raggi) const
{
    Campione out;
    V3 L(0.0f), T(1.0f);
    // The last surface sampled the lights (then the visible lights a ray meets are not
    // counted again) and the ambient (then the sky a ray escapes to is not).
    bool luciCampionate = false, ambienteCampionato = false;
    bool primo = true;           // still on the camera ray (through transparent surfaces)
    int diffusioni = 0;          // diffuse and glossy surfaces met
    float tnear = m_camera.vicino, tfar = m_camera.lontano;
    for (int prof = 0; prof < std::max(m_r.maxPathLength, 1); ++prof) {
        Superficie s;
        const bool colpito = interseca(o, d, tnear, tfar, s, raggi);
        float tmax = colpito ? s.t : tfar;
        V3 radianza;
        if (!luciCampionate && (!primo || m_r.visibleLights) && luceVisibile(o, d, tmax, radianza)) {
            L += T * radianza;
            if (primo)
                out.alpha = 1.0f;
            break;
        }
        if (!colpito) {
            if (primo) {
                L += T * m_r.sfondo.rgb();
                out.alpha = std::max(out.alpha, m_r.sfondo.w);
            } else if (!ambienteCampionato && m_mondo.conAmbiente) {
                L += T * m_mondo.ambiente;
            }
            break;
        }
        const StatoMateriale &m = *s.materiale;
        if (primo) {
            out.alpha = 1.0f;
            if (out.profondita == std::numeric_limits<float>::infinity()) {
                out.profondita = s.t;
                out.normale = s.n;
            }
        }
        tnear = 0.0f;
        tfar = std::numeric_limits<float>::infinity();
        const V3 wo = -d;

        if (m.tipo == TipoMateriale::Luminous) {
            const V3 em = m.colore * colorePer(m.mapEmissiva, s.uv) * colorePer(m.mapKd, s.uv)
                          * m.intensita;
            L += T * em;
            if (primo && nullo(out.albedo))
                out.albedo = m.colore;
            if (rnd() >= m.trasparenza)
                break;
            o = s.sotto();
            continue;
        }

        if (m.tipo == TipoMateriale::Obj) {
            const V4 tex = m.mapKd ? m.mapKd->campiona(s.uv) : V4{1, 1, 1, 1};
            const V3 kd = m.kd * tex.rgb() * s.colore.rgb();
            // The part not opaque passes straight through, filtered by tf when one is set.
            const float opacita = m.d * tex.w;
            if (opacita < 1.0f) {
                const V3 passa = (nullo(m.tf) ? V3(1.0f) : m.tf) * (1.0f - opacita);
                const float p = std::min(1.0f, (passa.x + passa.y + passa.z) / 3.0f);
                if (p > 0.0f && rnd() < p) {
                    T *= passa / p;
                    o = s.sotto();
                    continue;
                }
            }
            if (primo)
                out.albedo = kd;
            primo = false;
            Riflessione rif;
            rif.kd = kd;
            rif.ks = m.ks;
            rif.ns = m.ns;
            L += T * (luceDiretta(s, wo, rif, rnd, raggi)
                      + luceAmbiente(s, kd, 1, std::numeric_limits<float>::infinity(), rnd, raggi));
            // With lightSamples 0 the lights are met only by the rays that reach them.
            luciCampionate = m_r.lightSamples != 0;
            ambienteCampionato = true;
            if (++diffusioni >= m_r.maxScatteringEvents)
                break;
            const float pd = luminanza(kd), ps = luminanza(m.ks);
            if (pd + ps <= 0.0f)
                break;
            const float scelta = pd / (pd + ps);
            if (rnd() < scelta) {
                d = emisferoCoseno(s.n, rnd);
                T *= kd / scelta;
            } else {
                // Phong lobe around the mirror direction, sampled by cos^ns.
                const float c = std::pow(rnd(), 1.0f / (m.ns + 1.0f));
                const float sn = std::sqrt(std::max(0.0f, 1.0f - c * c)), fi = 2.0f * kPi * rnd();
                d = Base(riflesso(-wo, s.n)).inMondo({sn * std::cos(fi), sn * std::sin(fi), c});
                T *= m.ks / (1.0f - scelta);
            }
            if (dot(d, s.ng) <= 0.0f)
                break;
            o = s.sopra();
        } else if (m.tipo == TipoMateriale::Metal) {
            if (primo)
                out.albedo = fresnelConduttore(1.0f, m.eta, m.k);
            primo = false;
            float ruvidita = m.roughness;
            if (m.mapRoughness)
                ruvidita *= m.mapRoughness->campiona(s.uv).x;
            Riflessione rif;
            rif.metallo = true;
            rif.eta = m.eta;
            rif.k = m.k;
            rif.tinta = colorePer(m.mapKd, s.uv);
            rif.alpha = std::max(ruvidita * ruvidita, 1e-4f);
            // A lobe wide enough samples the lights directly; a near mirror sees them only
            // through the rays it reflects.
            const bool lucido = rif.alpha > 0.01f;
            luciCampionate = lucido && m_r.lightSamples != 0;
            ambienteCampionato = false;
            if (luciCampionate)
                L += T * luceDiretta(s, wo, rif, rnd, raggi);
            if (lucido && ++diffusioni >= m_r.maxScatteringEvents)
                break;
            // A microfacet normal from the GGX distribution (density D(h) cos h); the weight
            // of the reflected ray is then F G (wo·h) / ((n·wo)(n·h)).
            const float a2 = rif.alpha * rif.alpha, u1 = rnd(), u2 = rnd();
            const float tan2 = a2 * u1 / std::max(1e-7f, 1.0f - u1);
            const float cosh = 1.0f / std::sqrt(1.0f + tan2);
            const float sn = std::sqrt(std::max(0.0f, 1.0f - cosh * cosh)), fi = 2.0f * kPi * u2;
            const V3 h = Base(s.n).inMondo({sn * std::cos(fi), sn * std::sin(fi), cosh});
            const float woh = dot(wo, h), coso = dot(wo, s.n);
            d = riflesso(-wo, h);
            const float cosi = dot(d, s.n);
            if (woh <= 0.0f || coso <= 0.0f || cosi <= 0.0f || dot(d, s.ng) <= 0.0f)
                break;
            const float G = mascheraGgx(coso, a2) * mascheraGgx(cosi, a2);
            T *= fresnelConduttore(woh, m.eta, m.k) * rif.tinta * (G * woh / (coso * cosh));
            o = s.sopra();
        } else {
            // Glass and thin glass.
            if (primo)
                out.albedo = m.coloreAttenuazione;
            luciCampionate = ambienteCampionato = false;
            const bool sottile = m.tipo == TipoMateriale::ThinGlass;
            V3 colore = m.coloreAttenuazione * colorePer(m.mapColoreAttenuazione, s.uv);
            if (!sottile && s.retro && std::isfinite(m.distanzaAttenuazione))
                T *= esponenziale(logaritmo(colore) * (s.t / m.distanzaAttenuazione));
            const float cosi = std::max(0.0f, dot(wo, s.n));
            const float etaRel = sottile ? 1.0f / m.etaVetro : (s.retro ? m.etaVetro : 1.0f / m.etaVetro);
            float cost;
            const float R = fresnelDielettrico(cosi, etaRel, cost);
            if (rnd() < R) {
                primo = false;
                d = riflesso(d, s.n);
                if (dot(d, s.ng) <= 0.0f)
                    break;
                o = s.sopra();
            } else {
                if (sottile) {
                    if (std::isfinite(m.distanzaAttenuazione))
                        T *= esponenziale(logaritmo(colore) * (m.spessore / m.distanzaAttenuazione));
                } else {
                    primo = false;
                    d = normalizza(d * etaRel + s.n * (etaRel * cosi - cost));
                }
                T *= colorePer(m.mapKd, s.uv);
                o = s.sotto();
            }
        }

        if (prof + 1 >= m_r.roulettePathLength) {
            const float q = std::min(massimo(T), 0.95f);
            if (!(q > 0.0f) || rnd() >= q)
                break;
            T = T / q;
        }
    }
    out.colore = L;
    return out;
}

Campione Integratore::diretta(V3 o, V3 d, Casuale &rnd, uint64_t &raggi) const
{
    Campione out;
    V3 L(0.0f), T(1.0f);
    float tnear = m_camera.vicino, tfar = m_camera.lontano;
    const bool soloAo = m_r.tipo == TipoRenderer::AO;
    // Surfaces seen through: transparent obj, glass and luminous ones let the ray on.
    for (int prof = 0; prof < std::max(m_r.maxPathLength, 1); ++prof) {
        Superficie s;
        if (!interseca(o, d, tnear, tfar, s, raggi)) {
            if (prof == 0) {
                L = m_r.sfondo.rgb();
                out.alpha = m_r.sfondo.w;
            }
            break;
        }
        if (prof == 0) {
            out.alpha = 1.0f;
            out.profondita = s.t;
            out.normale = s.n;
        }
        tnear = 0.0f;
        tfar = std::numeric_limits<float>::infinity();
        const StatoMateriale &m = *s.materiale;
        V3 kd(0.8f), passa(0.0f);
        switch (m.tipo) {
        case TipoMateriale::Obj: {
            const V4 tex = m.mapKd ? m.mapKd->campiona(s.uv) : V4{1, 1, 1, 1};
            kd = m.kd * tex.rgb() * s.colore.rgb();
            const float opacita = m.d * tex.w;
            passa = (nullo(m.tf) ? V3(1.0f) : m.tf) * (1.0f - opacita);
            break;
        }
        case TipoMateriale::Metal: kd = fresnelConduttore(1.0f, m.eta, m.k); break;
        case TipoMateriale::Glass:
        case TipoMateriale::ThinGlass:
            kd = V3(0.0f);
            passa = m.coloreAttenuazione;
            break;
        case TipoMateriale::Luminous:
            L += T * m.colore * colorePer(m.mapEmissiva, s.uv) * m.intensita;
            kd = V3(0.0f);
            passa = V3(m.trasparenza);
            break;
        }
        if (prof == 0)
            out.albedo = kd;
        const V3 opaco = V3(1.0f) - V3(std::min(passa.x, 1.0f), std::min(passa.y, 1.0f),
                                       std::min(passa.z, 1.0f));
        if (!nullo(kd)) {
            V3 luce = luceAmbiente(s, kd, m_r.aoSamples, m_r.aoDistance, rnd, raggi);
            if (!soloAo) {
                Riflessione rif;
                rif.kd = kd;
                luce += luceDiretta(s, -d, rif, rnd, raggi);
            }
            L += T * opaco * luce;
        }
        if (nullo(passa))
            break;
        T *= passa;
        o = s.sotto();
    }
    out.colore = L;
    return out;
}

} // namespace osp::interno
