// Cameras "perspective" and "orthographic". The screen's y axis runs along "up": row 0
// of the frame buffer looks along -up, so a caller whose up points down reads row 0 as
// the picture's top.

#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospstati.h"

#include <string>

using namespace osp::interno;

namespace {

// Turns the camera parameters into a finished set of values that rays are generated from.
// Camera::commit fills a fresh StatoCamera, derives the screen axes and the extent of the image
// plane, and only then stores it as a pointer to const. statoCamera hands that pointer out and
// StatoCamera::raggio works from it alone, so whoever holds an earlier state keeps it unchanged
// through a later commit.
struct Camera : OspOggetto {
    Camera(const char *nome, TipoCamera t) : OspOggetto(OSP_CAMERA, nome), genere(t) {}
    const Firma *firme() const override
    {
        static const Firma f[] = {{"position", {OSP_VEC3F}}, {"direction", {OSP_VEC3F}},
                                  {"up", {OSP_VEC3F}},       {"fovy", {OSP_FLOAT}},
                                  {"aspect", {OSP_FLOAT}},   {"nearClip", {OSP_FLOAT}},
                                  {"farClip", {OSP_FLOAT}},  {"height", {OSP_FLOAT}},
                                  {nullptr, {}}};
        return f;
    }
    void commit() override;
    const TipoCamera genere;
    std::shared_ptr<const StatoCamera> stato;
};

void Camera::commit()
{
    auto c = std::make_shared<StatoCamera>();
    c->tipo = genere;
    leggi("position", c->posizione);
    leggi("direction", c->direzione);
    leggi("up", c->su);
    leggi("fovy", c->fovy);
    leggi("aspect", c->aspetto);
    leggi("nearClip", c->vicino);
    leggi("farClip", c->lontano);
    leggi("height", c->altezza);
    c->direzione = normalizza(c->direzione);
    if (nullo(c->direzione * c->direzione)) {
        segnala(OSP_INVALID_ARGUMENT, "camera: 'direction' is zero: looking along +z");
        c->direzione = {0.0f, 0.0f, 1.0f};
    }
    // The direction must be settled before the axes: both cross products use it. Direction +z with
    // up +y gives du = -x and dv = +y.
    c->du = normalizza(cross(c->direzione, c->su));
    if (nullo(c->du * c->du)) {
        // Up parallel to the direction: any perpendicular axis will do.
        c->du = Base(c->direzione).t;
    }
    // Recomputed instead of taking "up" itself, which need not be perpendicular to the direction.
    c->dv = cross(c->du, c->direzione);
    // Written as a negation so that NaN also falls back to 1, like zero and negative values.
    if (!(c->aspetto > 0.0f))
        c->aspetto = 1.0f;
    c->vicino = std::max(c->vicino, 0.0f);
    // An empty or inverted range becomes unlimited: near 5 with far 2 ends at infinity.
    if (!(c->lontano > c->vicino))
        c->lontano = std::numeric_limits<float>::infinity();
    if (genere == TipoCamera::Prospettica) {
        // Keeps the half angle under 90 degrees, where the tangent diverges. A fovy of 90 gives a
        // plane 2 units high at distance 1.
        const float fovy = std::clamp(c->fovy, 0.01f, 179.0f);
        c->altezzaPiano = 2.0f * std::tan(0.5f * fovy * kPi / 180.0f);
    } else {
        c->altezzaPiano = c->altezza > 0.0f ? c->altezza : 1.0f;
    }
    c->larghezzaPiano = c->altezzaPiano * c->aspetto;
    // The corner where sx = sy = 0, relative to the plane's centre; sx = sy = 0.5 cancels it
    // exactly.
    c->angolo = c->du * (-0.5f * c->larghezzaPiano) + c->dv * (-0.5f * c->altezzaPiano);
    stato = std::move(c);
}

} // namespace

namespace osp::interno {

// Perspective rays share the origin and fan out; orthographic rays share the direction and shift
// the origin. With fovy 90 and aspect 1, sx = 1 and sy = 0.5 give piano = du, a ray 45 degrees off
// the axis.
void StatoCamera::raggio(float sx, float sy, V3 &origine, V3 &dir) const
{
    const V3 piano = angolo + du * (sx * larghezzaPiano) + dv * (sy * altezzaPiano);
    if (tipo == TipoCamera::Prospettica) {
        origine = posizione;
        dir = normalizza(direzione + piano);
    } else {
        origine = posizione + piano;
        dir = direzione;
    }
}

// Null for a null handle, an object of another category, or a camera not committed yet. The
// category test must come before the cast.
std::shared_ptr<const StatoCamera> statoCamera(OspOggetto *o)
{
    return o && o->categoria == OSP_CAMERA ? static_cast<Camera *>(o)->stato : nullptr;
}

} // namespace osp::interno

extern "C" OSPCamera ospNewCamera(const char *tipo)
{
    if (!dispositivoPronto("ospNewCamera"))
        return nullptr;
    if (tipo && std::strcmp(tipo, "perspective") == 0)
        return new Camera("perspective", TipoCamera::Prospettica);
    if (tipo && std::strcmp(tipo, "orthographic") == 0)
        return new Camera("orthographic", TipoCamera::Ortografica);
    segnala(OSP_INVALID_ARGUMENT,
            std::string("ospNewCamera: unknown type '") + (tipo ? tipo : "") + "'");
    return nullptr;
}
