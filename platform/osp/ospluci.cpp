// Lights: "sphere", "spot", "distant", "ambient" and "quad". The commit turns intensity
// and its quantity into the one emission each kind samples with.

#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospstati.h"

#include <string>

using namespace osp::interno;

namespace {

// Creates the light objects and boils their parameters down to the StatoLuce record. ospNewLight
// matches the type string against a table and builds a Luce whose kind stays fixed from then on.
// Parameters gather in the base object until commit reads them into a fresh record and folds
// colour, intensity and quantity into one emission. statoLuce hands that record out only after a
// commit has run, so a light that was never committed yields null.
constexpr float kGradi = kPi / 180.0f;

struct Luce : OspOggetto {
    Luce(const char *nome, TipoLuce t) : OspOggetto(OSP_LIGHT, nome) { stato.tipo = t; }
    const Firma *firme() const override
    {
        // One list serves every kind, so an openingAngle set on a quad draws no complaint and is
        // simply not read by its commit. The null name ends the list.
        static const Firma f[] = {{"position", {OSP_VEC3F}},
                                  {"direction", {OSP_VEC3F}},
                                  {"radius", {OSP_FLOAT}},
                                  {"intensity", {OSP_FLOAT}},
                                  {"intensityQuantity", {OSP_UINT, OSP_INT}},
                                  {"color", {OSP_VEC3F}},
                                  {"visible", {OSP_BOOL}},
                                  {"angularDiameter", {OSP_FLOAT}},
                                  {"openingAngle", {OSP_FLOAT}},
                                  {"penumbraAngle", {OSP_FLOAT}},
                                  {"edge1", {OSP_VEC3F}},
                                  {"edge2", {OSP_VEC3F}},
                                  {nullptr, {}}};
        return f;
    }
    void commit() override;
    StatoLuce stato;
    bool committed = false;
};

void Luce::commit()
{
    // Starts from the record's defaults, not from the last commit, so a parameter removed since
    // then falls back to its default. Only the kind is carried over.
    StatoLuce s;
    s.tipo = stato.tipo;
    V3 colore{1.0f};
    float intensita = 1.0f;
    // Stays -1 when the parameter is absent; it matches no quantity below and so sends each kind
    // to its default branch.
    int quantita = -1;
    leggi("color", colore);
    leggi("intensity", intensita);
    leggi("intensityQuantity", quantita);
    leggi("visible", s.visibile);
    leggi("position", s.posizione);
    if (leggi("direction", s.direzione))
        s.direzione = normalizza(s.direzione);
    // A zero direction gives no axis to measure a cone from, so +z takes its place.
    if (nullo(s.direzione * s.direzione))
        s.direzione = {0.0f, 0.0f, 1.0f};
    leggi("radius", s.raggio);
    s.raggio = std::max(s.raggio, 0.0f);
    const V3 base = colore * std::max(intensita, 0.0f);
    const float areaDisco = kPi * s.raggio * s.raggio;

    switch (s.tipo) {
    case TipoLuce::Sfera:
    case TipoLuce::Spot: {
        float apertura = 180.0f, penombra = 5.0f;
        leggi("openingAngle", apertura);
        leggi("penumbraAngle", penombra);
        // The opening is a full angle in degrees and is clamped first, because the penumbra is
        // limited to half of it: opening 60 with penumbra 40 becomes 30, which ends exactly on the
        // axis.
        apertura = std::clamp(apertura, 0.0f, 360.0f);
        penombra = std::clamp(penombra, 0.0f, 0.5f * apertura);
        if (s.tipo == TipoLuce::Spot) {
            // Opening 60 and penumbra 5 give cos 30° = 0.866 for the outer edge and cos 25° =
            // 0.906 for the inner one.
            s.cosApertura = std::cos(0.5f * apertura * kGradi);
            s.cosPenombra = std::cos((0.5f * apertura - penombra) * kGradi);
        }
        // Radiant intensity from the quantity given (a sphere radiates into 4π, a spot
        // into its cone).
        const float angoloSolido = s.tipo == TipoLuce::Spot
                                       ? 2.0f * kPi * (1.0f - s.cosApertura)
                                       : 4.0f * kPi;
        // Radiance times the disc a sphere shows gives radiant intensity. A power of 100 on a
        // sphere becomes 100 / 12.57 = 7.96; the floor of 1e-6 keeps a cone of opening 0 from
        // dividing by zero.
        if (quantita == OSP_INTENSITY_QUANTITY_RADIANCE)
            s.emissione = base * areaDisco;
        else if (quantita == OSP_INTENSITY_QUANTITY_INTENSITY)
            s.emissione = base;
        else // power, the default
            s.emissione = base / std::max(angoloSolido, 1e-6f);
        break;
    }
    case TipoLuce::Distante: {
        float diametro = 0.0f;
        leggi("angularDiameter", diametro);
        diametro = std::clamp(diametro, 0.0f, 180.0f);
        s.cosMezzoAngolo = std::cos(0.5f * diametro * kGradi);
        // Radiance times the cone's solid angle gives irradiance; a diameter of 180 has cosine 0
        // and thus a factor of 2π.
        if (quantita == OSP_INTENSITY_QUANTITY_RADIANCE)
            s.emissione = base * (2.0f * kPi * (1.0f - s.cosMezzoAngolo));
        else // irradiance, the default
            s.emissione = base;
        break;
    }
    case TipoLuce::Ambiente:
        // Irradiance on a surface facing the whole sky is π times the sky's radiance.
        s.emissione = quantita == OSP_INTENSITY_QUANTITY_IRRADIANCE ? base / kPi : base;
        break;
    case TipoLuce::Quad: {
        leggi("edge1", s.lato1);
        leggi("edge2", s.lato2);
        const float area = lunghezza(cross(s.lato1, s.lato2));
        // The quad stores radiance, where sphere and spot store radiant intensity. Power 10 over
        // area 2 becomes 10 / 6.28 = 1.59.
        if (quantita == OSP_INTENSITY_QUANTITY_POWER)
            s.emissione = base / std::max(kPi * area, 1e-9f);
        else if (quantita == OSP_INTENSITY_QUANTITY_INTENSITY)
            s.emissione = base / std::max(area, 1e-9f);
        else // radiance, the default
            s.emissione = base;
        // Replaces any "direction" read above; swapping edge1 and edge2 turns the light round.
        s.direzione = normalizza(cross(s.lato1, s.lato2));
        break;
    }
    }
    stato = s;
    committed = true;
}

} // namespace

namespace osp::interno {

// The pointer leads into the light itself: it is good only while the light lives, and a later
// commit changes what it shows. The category test has to come before the cast.
const StatoLuce *statoLuce(OspOggetto *o)
{
    if (!o || o->categoria != OSP_LIGHT)
        return nullptr;
    auto *l = static_cast<Luce *>(o);
    return l->committed ? &l->stato : nullptr;
}

} // namespace osp::interno

extern "C" OSPLight ospNewLight(const char *tipo)
{
    if (!dispositivoPronto("ospNewLight"))
        return nullptr;
    static const struct {
        const char *nome;
        TipoLuce tipo;
    } tipi[] = {{"sphere", TipoLuce::Sfera},
                {"distant", TipoLuce::Distante},
                {"spot", TipoLuce::Spot},
                {"ambient", TipoLuce::Ambiente},
                {"quad", TipoLuce::Quad}};
    for (const auto &t : tipi)
        if (tipo && std::strcmp(tipo, t.nome) == 0)
            return new Luce(t.nome, t.tipo);
    segnala(OSP_INVALID_ARGUMENT,
            std::string("ospNewLight: unknown type '") + (tipo ? tipo : "") + "'");
    return nullptr;
}
