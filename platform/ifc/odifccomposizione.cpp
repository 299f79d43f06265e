// Composing a file: its unit, contexts, styles and products; drawing the products'
// bodies into shells.
#include "platform/ifc/odifccomposizione.h"

#include "platform/ifc/odifccomposizione_interno.h"
#include "platform/ifc/odifcfile.h"
#include "platform/ifc/sottrazionesolidi.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <thread>
#include <utility>

namespace OdIfc {
namespace {

// Placement chains and mapped items deeper than this are taken as a loop in a damaged file.
constexpr int kProfonditaMassima = 64;

// Both texts must end together: "body" matches "Body", but "Bod" does not. b must be a
// null-terminated string, not a null pointer.
bool ugualiSenzaMaiuscole(const std::string& a, const char* b)
{
    std::size_t k = 0;
    for (; k < a.size() && b[k]; ++k) {
        // toupper() is undefined for negative values, hence the casts for bytes above 127.
        if (std::toupper(static_cast<unsigned char>(a[k])) != std::toupper(static_cast<unsigned char>(b[k])))
            return false;
    }
    return k == a.size() && !b[k];
}

// A prefix outside the table gives 1.0, which leaves the base unit as it is. The match is exact,
// in capitals.
double fattorePrefisso(const std::string& prefisso)
{
    static const std::unordered_map<std::string, double> fattori = {
        {"EXA", 1e18}, {"PETA", 1e15}, {"TERA", 1e12}, {"GIGA", 1e9}, {"MEGA", 1e6}, {"KILO", 1e3},
        {"HECTO", 1e2}, {"DECA", 1e1}, {"DECI", 1e-1}, {"CENTI", 1e-2}, {"MILLI", 1e-3}, {"MICRO", 1e-6},
        {"NANO", 1e-9}, {"PICO", 1e-12}, {"FEMTO", 1e-15}, {"ATTO", 1e-18}};
    const auto f = fattori.find(prefisso);
    return f == fattori.end() ? 1.0 : f->second;
}

// Metres of a length unit (IfcSIUnit or a unit converted from one); 0 when not a length.
double metriDellUnita(const Istanza* unita, int profondita = 0)
{
    if (profondita > kProfonditaMassima)
        return 0;
    switch (tipoDi(unita)) {
    case Tipo::UnitaSI:
        if (testo(unita, 1) != "LENGTHUNIT" || testo(unita, 3) != "METRE")
            return 0;
        return fattorePrefisso(testo(unita, 2));
    case Tipo::UnitaConvertita: {
        if (testo(unita, 1) != "LENGTHUNIT")
            return 0;
        // A converted unit is a value times another unit, which may itself be converted: 25.4 of a
        // MILLI METRE gives 25.4 * 0.001 = 0.0254. A zero or negative value, or a base that is not
        // a length, makes the whole unit 0.
        const Istanza* misura = riferimento(unita, 3);
        const double valore = reale(misura, 0, 0.0);
        const double base = metriDellUnita(riferimento(misura, 1), profondita + 1);
        return valore > 0 && base > 0 ? valore * base : 0;
    }
    default:
        return 0;
    }
}

// Goes down through nested styles, depth first, and stops at the first one that gives an RGB
// colour. colore is written only when the result is true, so a caller can go on to the next style
// with it untouched.
bool coloreDaStile(const Istanza* stile, ColoreIfc& colore, int profondita = 0)
{
    if (profondita > kProfonditaMassima)
        return false;
    switch (tipoDi(stile)) {
    case Tipo::AssegnazioneStili:
        for (const Istanza* s : riferimenti(stile, 0)) {
            if (coloreDaStile(s, colore, profondita + 1))
                return true;
        }
        return false;
    case Tipo::StileSuperficie:
        for (const Istanza* s : riferimenti(stile, 2)) {
            if (coloreDaStile(s, colore, profondita + 1))
                return true;
        }
        return false;
    case Tipo::StileOmbreggiatura:
    case Tipo::StileRendering: {
        const Istanza* rgb = riferimento(stile, 0);
        if (tipoDi(rgb) != Tipo::ColoreRgb)
            return false;
        // Components are clamped to 0..1 before scaling, so that the result fits a byte: 0.5
        // becomes 127.5, rounded to 128, and 1.7 becomes 255.
        auto byte = [](double v) { return std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        colore.definito = true;
        colore.rosso = byte(reale(rgb, 1));
        colore.verde = byte(reale(rgb, 2));
        colore.blu = byte(reale(rgb, 3));
        // A style without a transparency value counts as opaque, 0.0.
        colore.trasparenza = std::clamp(reale(stile, 1, 0.0), 0.0, 1.0);
        return true;
    }
    default:
        return false;
    }
}

// Tells whether a representation's type is one of the solid or surface kinds. corpoDi() falls back
// on it for a product that has no "Body" representation.
bool identificatoreSolido(const std::string& tipoRappresentazione)
{
    static const char* const tipi[] = {"SweptSolid", "AdvancedSweptSolid", "Brep", "AdvancedBrep", "SurfaceModel",
                                       "Tessellation", "MappedRepresentation", "Clipping", "CSG", "SolidModel"};
    for (const char* t : tipi) {
        if (ugualiSenzaMaiuscole(tipoRappresentazione, t))
            return true;
    }
    return false;
}

} // namespace

// What componi() gathers from the model, plus two caches filled later: posizioni by posizione()
// and mappe by LettoreItem. The instance pointers do not own anything, so the model must stay
// alive as long as this state is in use.
struct Composizione::Stato
{
    const OdDAI::Model* modello = nullptr;
    // In the order of the model's instances, which is also the order in which disegna() hands them
    // on.
    std::vector<const Istanza*> prodotti;
    std::vector<const Istanza*> contesti;  // every geometric context and sub-context
    std::unordered_set<const Istanza*> selezione;  // empty: every context
    // Keyed by the styled item. Where two styles name the same item, the later one in the model
    // replaces the earlier.
    std::unordered_map<const Istanza*, ColoreIfc> coloriItem;
    // Absolute placements in the file's own units; disegna() applies the scale to metres
    // afterwards.
    std::unordered_map<const Istanza*, OdGeMatrix3d> posizioni;
    // The openings that void each building element.
    std::unordered_map<const Istanza*, std::vector<const Istanza*>> aperture;
    // The shells of a representation map in its own coordinates, with their colours.
    std::unordered_map<const Istanza*, std::vector<std::pair<ShellIfc, ColoreIfc>>> mappe;

    // Choosing a context also chooses the sub-contexts below it: the walk goes from the given
    // context up through its parents until it meets a selected one. The step limit ends the walk
    // if the parents form a loop.
    bool contestoScelto(const Istanza* contesto) const
    {
        if (selezione.empty())
            return true;
        for (int k = 0; contesto && k < kProfonditaMassima; ++k) {
            if (selezione.count(contesto))
                return true;
            contesto = tipoDi(contesto) == Tipo::SottoContesto ? riferimento(contesto, 6) : nullptr;
        }
        return false;
    }
};

// An empty state exists from the start, so a query made before componi() finds empty lists and not
// a null pointer.
Composizione::Composizione() : d(new Stato) {}
Composizione::~Composizione() = default;

// Makes one pass over the instances and sorts them into the state by type; shapes are read later,
// by disegna() or shellsDi(). A file without a model returns an error and leaves the previous
// composition in place.
OdResult Composizione::componi(const OdIfcFile& file)
{
    const OdDAI::ModelPtr modello = file.getModel();
    if (modello.isNull())
        return eNullObjectId;
    // The fresh state also drops the context selection and both caches, so setContextSelection()
    // has to come after componi().
    d.reset(new Stato);
    m_tralasciati = Tralasciati();
    m_metriPerUnita = 1.0;
    d->modello = modello.get();
    for (const OdDAI::ApplicationInstancePtr& istanza : modello->instances()) {
        const Istanza* i = istanza.get();
        switch (tipoDi(i)) {
        case Tipo::Progetto:
            for (const Istanza* unita : riferimenti(riferimento(i, 8), 0)) {
                const double metri = metriDellUnita(unita);
                // metriDellUnita() gives 0 for areas, angles and the like, which are passed over.
                // With several length units the last one wins; with none the scale stays 1.0.
                if (metri > 0)
                    m_metriPerUnita = metri;
            }
            break;
        case Tipo::Contesto:
        case Tipo::SottoContesto:
            d->contesti.push_back(i);
            break;
        case Tipo::ItemStilizzato: {
            const Istanza* item = riferimento(i, 0);
            ColoreIfc colore;
            if (!item)
                break;
            for (const Istanza* stile : riferimenti(i, 1)) {
                if (coloreDaStile(stile, colore))
                    break;
            }
            // An item whose styles hold no colour gets no entry, so it still takes the colour of
            // the item around it.
            if (colore.definito)
                d->coloriItem[item] = colore;
            break;
        }
        case Tipo::RelazioneVuoti:
            // The opening is filed under the element it voids, and only when both ends of the
            // relation are there.
            if (const Istanza* elemento = riferimento(i, 4); elemento && riferimento(i, 5))
                d->aperture[elemento].push_back(riferimento(i, 5));
            break;
        // Openings and spaces stop here because they would otherwise pass the product test below
        // and be drawn as bodies. Openings still serve as cutters, through aperture.
        case Tipo::Apertura:
        case Tipo::Spazio:
            break;
        default:
            // A product: a GlobalId, an ObjectPlacement and a shape.
            if (attributo(i, 0).kind() == OdRxValue::kText && tipoDi(riferimento(i, 6)) == Tipo::DefinizioneForma)
                d->prodotti.push_back(i);
            break;
        }
    }
    return eOk;
}

// A sub-context is judged by its parent's type, a main context by its own. soloCorpo filters
// sub-contexts only: main "Model" contexts are returned with it as well as without it.
OdDAIObjectIds Composizione::contestiModello(bool soloCorpo) const
{
    OdDAIObjectIds scelti;
    for (const Istanza* c : d->contesti) {
        const bool sotto = tipoDi(c) == Tipo::SottoContesto;
        const Istanza* principale = sotto ? riferimento(c, 6) : c;
        if (!ugualiSenzaMaiuscole(testo(principale, 1), "Model"))
            continue;
        if (soloCorpo && sotto && !ugualiSenzaMaiuscole(testo(c, 0), "Body"))
            continue;
        scelti.append(c->id());
    }
    return scelti;
}

OdDAIObjectIds Composizione::tuttiIContesti() const
{
    OdDAIObjectIds tutti;
    for (const Istanza* c : d->contesti)
        tutti.append(c->id());
    return tutti;
}

// Replaces the previous selection. Ids that resolve to no instance are skipped, and if nothing
// remains the selection is empty, which contestoScelto() takes as every context.
void Composizione::setContextSelection(const OdDAIObjectIds& contesti)
{
    d->selezione.clear();
    for (const OdDAIObjectId& id : contesti) {
        if (id.instance())
            d->selezione.insert(id.instance());
    }
}

// Climbs from the placement towards its root, collecting the links, until it meets a cached
// placement or runs out of parents. It then multiplies back down, caching each link on the way, so
// products that share a storey compute the storey's matrix once. A null placement gives the
// identity.
OdGeMatrix3d Composizione::posizione(const Istanza* placement)
{
    std::vector<const Istanza*> catena;
    OdGeMatrix3d m;
    for (const Istanza* p = placement; p && tipoDi(p) == Tipo::PosizioneLocale; p = riferimento(p, 0)) {
        const auto trovata = d->posizioni.find(p);
        if (trovata != d->posizioni.end()) {
            // The cached matrix already includes everything above this link, so the climb can
            // stop.
            m = trovata->second;
            break;
        }
        if (catena.size() > std::size_t(kProfonditaMassima))
            break;
        catena.push_back(p);
    }
    for (auto it = catena.rbegin(); it != catena.rend(); ++it) {
        // The parent's matrix stands on the left: a point is first placed in the link's own axes,
        // then in those of its parents. An opening at x = 2 in a wall at x = 10, both unrotated,
        // ends at x = 12.
        m = m * matriceAsse(riferimento(*it, 1));
        d->posizioni[*it] = m;
    }
    return m;
}

namespace {

// Reads one item into shells; the colour of an inner item wins over the outer one.
class LettoreItem
{
public:
    LettoreItem(Composizione::Stato& stato, Tralasciati& tralasciati) : s(stato), t(tralasciati) {}

    void leggi(const Istanza* item, const ColoreIfc& esterno, std::vector<std::pair<ShellIfc, ColoreIfc>>& out,
               int profondita = 0);

private:
    // An item's own style wins; without one, the colour passed down from outside holds.
    ColoreIfc coloreDi(const Istanza* item, const ColoreIfc& esterno) const
    {
        const auto c = s.coloriItem.find(item);
        return c == s.coloriItem.end() ? esterno : c->second;
    }
    void brep(const std::vector<const Istanza*>& shells, ShellIfc& out);
    void facce(const std::vector<const Istanza*>& facce, ShellIfc& out,
               std::unordered_map<const Istanza*, int>& indici);
    ShellIfc insiemeTriangoli(const Istanza* item);
    ShellIfc insiemePoligoni(const Istanza* item);
    void booleano(const Istanza* item, const ColoreIfc& colore, std::vector<std::pair<ShellIfc, ColoreIfc>>& out,
                  int profondita);
    bool togliSemispazio(ShellIfc& corpo, const Istanza* semispazio);

    Composizione::Stato& s;
    Tralasciati& t;
};

void LettoreItem::facce(const std::vector<const Istanza*>& elenco, ShellIfc& out,
                        std::unordered_map<const Istanza*, int>& indici)
{
    // Gives each point instance one vertex, added when first met, so faces that name the same
    // instance share its index. Two instances with equal coordinates stay two vertices.
    auto indice = [&](const Istanza* p) {
        const auto [it, nuovo] = indici.emplace(p, int(out.vertici.size()));
        if (nuovo)
            out.vertici.push_back(punto(p));
        return it->second;
    };
    for (const Istanza* faccia : elenco) {
        std::vector<const Istanza*> contorni = riferimenti(faccia, 0);
        // The outer bound first; a face without one takes its first bound as outer.
        std::stable_partition(contorni.begin(), contorni.end(),
                              [](const Istanza* c) { return tipoDi(c) == Tipo::ContornoEsterno; });
        bool primo = true;
        for (const Istanza* contorno : contorni) {
            const Istanza* anello = riferimento(contorno, 0);
            if (tipoDi(anello) != Tipo::AnelloPoligonale)
                continue;
            std::vector<int> giro;
            for (const Istanza* p : riferimenti(anello, 0))
                giro.push_back(indice(p));
            // Drops the closing point of a ring that repeats its first one: 0 1 2 3 0 becomes 0 1
            // 2 3. The comparison is between vertex indices, not coordinates.
            if (giro.size() > 1 && giro.front() == giro.back())
                giro.pop_back();
            if (giro.size() < 3)
                continue;
            const OdRxValue& orientamento = attributo(contorno, 1);
            // A bound whose orientation is false runs the other way round, so its points are
            // reversed to give the loop the direction the face needs.
            if (orientamento.kind() == OdRxValue::kBoolean && !orientamento.boolean())
                std::reverse(giro.begin(), giro.end());
            // Each loop is stored as its point count followed by its indices, and a negative count
            // marks a hole in the face before it: a square with a triangular hole gives 4 a b c d
            // -3 e f g.
            out.facce.push_back(primo ? int(giro.size()) : -int(giro.size()));
            out.facce.insert(out.facce.end(), giro.begin(), giro.end());
            primo = false;
        }
    }
}

void LettoreItem::brep(const std::vector<const Istanza*>& shells, ShellIfc& out)
{
    // One index map for all the shells, so that points shared between them become a single vertex.
    std::unordered_map<const Istanza*, int> indici;
    for (const Istanza* shell : shells)
        facce(riferimenti(shell, 0), out, indici);
}

// Indices counted from 1 into `punti` (through PnIndex when given).
template <class Aggiungi>
bool indiciFaccia(const OdRxValue& indici, const std::vector<int>& pn, std::size_t punti, Aggiungi aggiungi)
{
    std::vector<int> giro;
    for (int k = 0; k < indici.listSize(); ++k) {
        long long i = indici.at(k).integer();
        if (!pn.empty()) {
            if (i < 1 || std::size_t(i) > pn.size())
                return false;
            i = pn[std::size_t(i - 1)];
        }
        if (i < 1 || std::size_t(i) > punti)
            return false;
        giro.push_back(int(i - 1));
    }
    aggiungi(giro);
    return true;
}

std::vector<int> indiciPn(const Istanza* item, int posizione)
{
    std::vector<int> pn;
    const OdRxValue& lista = attributo(item, posizione);
    for (int k = 0; k < lista.listSize(); ++k)
        pn.push_back(int(lista.at(k).integer()));
    return pn;
}

ShellIfc LettoreItem::insiemeTriangoli(const Istanza* item)
{
    ShellIfc out;
    out.vertici = listaPunti(riferimento(item, 0));
    const std::vector<int> pn = indiciPn(item, 4);
    const OdRxValue& triangoli = attributo(item, 3);
    // Each triangle takes four integers: its count of 3 and its three indices.
    out.facce.reserve(std::size_t(std::max(0, triangoli.listSize())) * 4);
    for (int k = 0; k < triangoli.listSize(); ++k) {
        // The result is not looked at, since a triangle with a bad index adds nothing and the
        // others are still kept.
        indiciFaccia(triangoli.at(k), pn, out.vertici.size(), [&out](const std::vector<int>& giro) {
            if (giro.size() < 3)
                return;
            out.facce.push_back(int(giro.size()));
            out.facce.insert(out.facce.end(), giro.begin(), giro.end());
        });
    }
    return out;
}

ShellIfc LettoreItem::insiemePoligoni(const Istanza* item)
{
    ShellIfc out;
    out.vertici = listaPunti(riferimento(item, 0));
    const std::vector<int> pn = indiciPn(item, 3);
    for (const Istanza* faccia : riferimenti(item, 2)) {
        // Where this face begins in the list, so that it can be removed whole if one of its loops
        // turns out to be bad.
        const std::size_t inizio = out.facce.size();
        bool buona = true;
        auto aggiungi = [&out, &buona](bool esterno) {
            return [&out, &buona, esterno](const std::vector<int>& giro) {
                if (giro.size() < 3) {
                    // An outer loop with fewer than three points spoils the face; a hole that
                    // short is just left out.
                    buona = buona && !esterno;
                    return;
                }
                out.facce.push_back(esterno ? int(giro.size()) : -int(giro.size()));
                out.facce.insert(out.facce.end(), giro.begin(), giro.end());
            };
        };
        // The call must stand before "&& buona": the callback may clear buona while indiciFaccia()
        // still returns true, and only a read after the call sees it.
        buona = indiciFaccia(attributo(faccia, 0), pn, out.vertici.size(), aggiungi(true)) && buona;
        if (buona && tipoDi(faccia) == Tipo::FacciaIndicizzataConVuoti) {
            const OdRxValue& vuoti = attributo(faccia, 1);
            for (int k = 0; buona && k < vuoti.listSize(); ++k)
                buona = indiciFaccia(vuoti.at(k), pn, out.vertici.size(), aggiungi(false));
        }
        // Takes back the outer loop and the holes already added. Leaving them would show, for
        // example, a face with its hole filled in.
        if (!buona)
            out.facce.resize(inizio);
    }
    return out;
}

// Appends to out the shells of one item, calling itself for mapped and boolean items. Kinds it
// cannot read are counted in t and draw nothing; a null item, or one nested too deeply, is passed
// over without being counted.
void LettoreItem::leggi(const Istanza* item, const ColoreIfc& esterno,
                        std::vector<std::pair<ShellIfc, ColoreIfc>>& out, int profondita)
{
    if (!item || profondita > kProfonditaMassima)
        return;
    const ColoreIfc colore = coloreDi(item, esterno);
    // An item that yields no geometry adds no entry to out.
    auto consegna = [&](ShellIfc&& shell) {
        if (!shell.vuoto())
            out.emplace_back(std::move(shell), colore);
    };
    switch (tipoDi(item)) {
    case Tipo::SolidoEstruso: {
        std::vector<Anello> anelli;
        std::string nonLetto;
        if (!anelliProfilo(riferimento(item, 0), anelli, nonLetto)) {
            ++t.altri[nonLetto];
            return;
        }
        // The extrusion is made in the profile's coordinates, with its direction given in the
        // solid's own axes, so the solid's position has to be applied afterwards.
        ShellIfc shell = estrusione(anelli, direzione(riferimento(item, 2), OdGeVector3d(0, 0, 1)), reale(item, 3));
        shell.trasforma(matriceAsse(riferimento(item, 1)));
        consegna(std::move(shell));
        return;
    }
    case Tipo::BrepSfaccettato:
    // The inner void shells go into the same ShellIfc as the outer one, since together they bound
    // a single solid.
    case Tipo::BrepSfaccettatoConVuoti: {
        std::vector<const Istanza*> shells{riferimento(item, 0)};
        if (tipoDi(item) == Tipo::BrepSfaccettatoConVuoti) {
            for (const Istanza* vuoto : riferimenti(item, 1))
                shells.push_back(vuoto);
        }
        ShellIfc shell;
        brep(shells, shell);
        consegna(std::move(shell));
        return;
    }
    case Tipo::ModelloSuperficieShell:
    case Tipo::ModelloSuperficieFacce:
        // Each part becomes a shell of its own, and brep() starts a new index map for each, so no
        // vertices are shared between parts.
        for (const Istanza* parte : riferimenti(item, 0)) {
            ShellIfc shell;
            brep({parte}, shell);
            consegna(std::move(shell));
        }
        return;
    case Tipo::ShellChiusa:
    case Tipo::ShellAperta:
    case Tipo::InsiemeFacceConnesse: {
        ShellIfc shell;
        brep({item}, shell);
        consegna(std::move(shell));
        return;
    }
    case Tipo::InsiemeFacceTriangolate:
        consegna(insiemeTriangoli(item));
        return;
    case Tipo::InsiemeFaccePoligonali:
        consegna(insiemePoligoni(item));
        return;
    case Tipo::ItemMappato: {
        const Istanza* mappa = riferimento(item, 0);
        auto trovata = s.mappe.find(mappa);
        // A map is read once and kept in s.mappe; later uses only copy and place its shells. Items
        // skipped inside it are therefore counted at the first reading and not again at each use.
        if (trovata == s.mappe.end()) {
            std::vector<std::pair<ShellIfc, ColoreIfc>> interni;
            // Read without an outer colour, because the cached shells serve every mapped item that
            // uses this map. Shells still without a colour take that of the mapped item when they
            // are copied below.
            for (const Istanza* interno : riferimenti(riferimento(mappa, 1), 3))
                leggi(interno, ColoreIfc(), interni, profondita + 1);
            const OdGeMatrix3d origine = matriceAsse(riferimento(mappa, 0));
            for (auto& [shell, c] : interni)
                shell.trasforma(origine);
            // The iterator is taken afresh from emplace(): the recursive reading may have added
            // other maps, and a rehash makes earlier iterators invalid.
            trovata = s.mappe.emplace(mappa, std::move(interni)).first;
        }
        // The map's origin is already applied to the cached shells, so only the target of this use
        // is left, and it goes on a copy to keep the cache unchanged.
        const OdGeMatrix3d bersaglio = matriceOperatore(riferimento(item, 1));
        for (const auto& [shell, c] : trovata->second) {
            ShellIfc copia = shell;
            copia.trasforma(bersaglio);
            out.emplace_back(std::move(copia), c.definito ? c : colore);
        }
        return;
    }
    case Tipo::RisultatoBooleano:
    case Tipo::RisultatoBooleanoTaglio:
        booleano(item, colore, out, profondita);
        return;
    case Tipo::BrepAvanzato:
    case Tipo::BrepAvanzatoConVuoti:
        ++t.brepAvanzati;
        return;
    default:
        ++t.altri[item->typeName()];
        return;
    }
}

// The centre of a shell's bounds and their diagonal.
std::pair<OdGePoint3d, double> ingombro(const ShellIfc& shell)
{
    if (shell.vertici.empty())
        return {OdGePoint3d(), 0.0};
    OdGePoint3d minimo = shell.vertici.front();
    OdGePoint3d massimo = minimo;
    for (const OdGePoint3d& p : shell.vertici) {
        minimo = OdGePoint3d(std::min(minimo.x, p.x), std::min(minimo.y, p.y), std::min(minimo.z, p.z));
        massimo = OdGePoint3d(std::max(massimo.x, p.x), std::max(massimo.y, p.y), std::max(massimo.z, p.z));
    }
    // Bounds from (0,0,0) to (2,4,4) give the centre (1,2,2) and the diagonal 6.
    return {minimo + (massimo - minimo) * 0.5, (massimo - minimo).length()};
}

// A half space cut from a body: the plane's side where the half space's material lies
// goes. A half space bounded by a polygon takes away only the part inside the polygon's
// prism. False where the cut could not be made.
bool LettoreItem::togliSemispazio(ShellIfc& corpo, const Istanza* semispazio)
{
    const Istanza* superficie = riferimento(semispazio, 0);
    if (tipoDi(superficie) != Tipo::Piano)
        return false;
    const OdGeMatrix3d piano = matriceAsse(riferimento(superficie, 0));
    const OdGePoint3d origine = OdGePoint3d().transformBy(piano);
    const OdGeVector3d normale = OdGeVector3d(0, 0, 1).transformBy(piano).normal();
    bool concorde = true;
    attributo(semispazio, 1) >> concorde;
    // With the flag set the plane's normal points away from the material.
    const OdGeVector3d versoMateriale = concorde ? -normale : normale;
    if (tipoDi(semispazio) != Tipo::SemispazioLimitatoPoligono)
        return tagliaConSemispazio(corpo, origine, versoMateriale);
    Anello contorno;
    std::string nonLetto;
    if (!puntiCurva(riferimento(semispazio, 3), contorno, nonLetto))
        return false;
    // prismaDi() gets the polygon without the repeated closing point.
    if (contorno.size() > 1 && contorno.front().isEqualTo(contorno.back()))
        contorno.pop_back();
    // The polygon is given in the axes of this position, whose z is also the direction of the
    // prism. The plane is not affected by it.
    const OdGeMatrix3d posizione = matriceAsse(riferimento(semispazio, 2));
    for (OdGePoint3d& p : contorno)
        p.transformBy(posizione);
    const OdGeVector3d asse = OdGeVector3d(0, 0, 1).transformBy(posizione).normal();
    const auto [centro, diagonale] = ingombro(corpo);
    // Long enough to pass the body on either side. With a diagonal of 5 and the body's centre 10
    // away from the polygon's origin, no point of the body is farther than 10 + 2.5 = 12.5, and
    // the length is 2 * 15 + 1 = 31. The added 1 keeps it above zero when both measures are zero.
    const double lunghezza = 2 * (diagonale + centro.distanceTo(OdGePoint3d().transformBy(posizione))) + 1;
    ShellIfc prisma = prismaDi(contorno, asse, lunghezza);
    // The prism keeps only its part on the material's side.
    if (!tagliaConSemispazio(prisma, origine, -versoMateriale))
        return false;
    return sottraiSolidi(corpo, {prisma}) == 0;
}

// A boolean result: a difference cuts the second operand (a solid or a half space)
// out of the first; a union draws both; an intersection, not made here, draws the
// first. A cut that cannot be made leaves the first operand whole, and is counted.
void LettoreItem::booleano(const Istanza* item, const ColoreIfc& colore,
                           std::vector<std::pair<ShellIfc, ColoreIfc>>& out, int profondita)
{
    const std::string operatore = testo(item, 0);
    const Istanza* primo = riferimento(item, 1);
    const Istanza* secondo = riferimento(item, 2);
    if (operatore == "UNION") {
        leggi(primo, colore, out, profondita + 1);
        leggi(secondo, colore, out, profondita + 1);
        return;
    }
    // out may already hold shells of earlier items; only those the first operand adds from here on
    // are cut.
    const std::size_t inizio = out.size();
    leggi(primo, colore, out, profondita + 1);
    if (operatore != "DIFFERENCE" || !secondo) {
        ++t.booleani;
        return;
    }
    const Tipo tipoSecondo = tipoDi(secondo);
    const bool semispazio = tipoSecondo == Tipo::SemispazioSolido || tipoSecondo == Tipo::SemispazioLimitatoPoligono
                            || tipoSecondo == Tipo::SemispazioInScatola;
    std::vector<ShellIfc> tagli;
    if (!semispazio) {
        // The second operand is read into its own list, so that it serves as a cutter and is not
        // drawn. Its colours are dropped.
        std::vector<std::pair<ShellIfc, ColoreIfc>> letti;
        leggi(secondo, colore, letti, profondita + 1);
        for (auto& [shell, c] : letti)
            tagli.push_back(std::move(shell));
    }
    // Set if the cut fails on at least one shell, so the item is counted once however many shells
    // miss it. The cut stands to the left of "|| mancato" so that it is still tried on the shells
    // after a failure.
    bool mancato = false;
    for (std::size_t k = inizio; k < out.size(); ++k) {
        ShellIfc& corpo = out[k].first;
        if (semispazio)
            mancato = !togliSemispazio(corpo, secondo) || mancato;
        else
            mancato = sottraiSolidi(corpo, tagli) > 0 || mancato;
    }
    if (mancato)
        ++t.booleani;
}

} // namespace

// Reads a single item in its own coordinates and in the file's units, with no placement and no
// colours. What it has to skip is added to the same counters that disegna() uses.
std::vector<ShellIfc> Composizione::shellsDi(const Istanza& item)
{
    std::vector<std::pair<ShellIfc, ColoreIfc>> letti;
    LettoreItem(*d, m_tralasciati).leggi(&item, ColoreIfc(), letti);
    std::vector<ShellIfc> shells;
    for (auto& [shell, colore] : letti)
        shells.push_back(std::move(shell));
    return shells;
}

namespace {

// The shells of a product's body (or of its solid shapes, where it has no body) in a
// selected context, in the product's own coordinates.
std::vector<std::pair<ShellIfc, ColoreIfc>> corpoDi(const Istanza* prodotto, const Composizione::Stato& stato,
                                                    LettoreItem& lettore)
{
    std::vector<const Istanza*> scelte;
    bool corpo = false;
    for (const Istanza* r : riferimenti(riferimento(prodotto, 6), 2)) {
        if (tipoDi(r) != Tipo::RappresentazioneForma || !stato.contestoScelto(riferimento(r, 0)))
            continue;
        const bool questoCorpo = ugualiSenzaMaiuscole(testo(r, 1), "Body");
        // The first "Body" throws out the solid shapes gathered before it, and after it only
        // further "Body" representations are added. The choice is thus the same whatever order the
        // file lists them in.
        if (questoCorpo && !corpo)
            scelte.clear();
        corpo = corpo || questoCorpo;
        if (questoCorpo || (!corpo && identificatoreSolido(testo(r, 2))))
            scelte.push_back(r);
    }
    std::vector<std::pair<ShellIfc, ColoreIfc>> shells;
    for (const Istanza* r : scelte) {
        for (const Istanza* item : riferimenti(r, 3))
            lettore.leggi(item, ColoreIfc(), shells);
    }
    return shells;
}

} // namespace

namespace {

// One product's body where it stands, with the openings that void it.
struct ProdottoDaTagliare {
    const Istanza* prodotto = nullptr;
    std::vector<std::pair<ShellIfc, ColoreIfc>> shells;
    std::vector<ShellIfc> vuoti;
    // Kept per product because the cuts run on several threads; disegna() adds it to the shared
    // counter once they have finished.
    int mancati = 0;
};

// The openings cut out of each product's shells, products shared among the machine's
// cores: each cut stands alone, and a building has thousands.
void tagliaAperture(std::vector<ProdottoDaTagliare>& prodotti)
{
    // Hands out the product indices. Each value goes to one thread only, so a product's shells can
    // be changed without a lock, and a thread that finishes early just takes the next product.
    std::atomic<std::size_t> prossimo{0};
    const auto lavora = [&] {
        for (std::size_t k = prossimo++; k < prodotti.size(); k = prossimo++) {
            ProdottoDaTagliare& p = prodotti[k];
            if (p.vuoti.empty())
                continue;
            for (auto& shell : p.shells)
                p.mancati += sottraiSolidi(shell.first, p.vuoti) > 0;
        }
    };
    std::size_t conTagli = 0;
    for (const ProdottoDaTagliare& p : prodotti)
        conTagli += !p.vuoti.empty();
    // No more threads than products with openings: with 8 cores and 3 such products, 3 threads.
    // hardware_concurrency() may return 0, hence the max with 1.
    const std::size_t fili = std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 16, conTagli});
    std::vector<std::thread> aiutanti;
    // Starts from 1 because the calling thread does its share too. With nothing to cut no helper
    // is started, and the call below only runs past the products.
    for (std::size_t f = 1; f < fili; ++f)
        aiutanti.emplace_back(lavora);
    lavora();
    // All helpers must end before the return: they use prossimo, lavora and the products by
    // reference.
    for (std::thread& t : aiutanti)
        t.join();
}

} // namespace

// Hands each product to the receiver as one inizioProdotto() followed by its shells, in metres and
// world coordinates, with the openings already cut out. Products that yield no shells are not
// announced. The receiver must not call componi() on this object meanwhile, since that would
// destroy the state being read.
void Composizione::disegna(RicevitoreShell& ricevitore)
{
    LettoreItem lettore(*d, m_tralasciati);
    const OdGeMatrix3d inMetri =
        OdGeMatrix3d::scaling(OdGeVector3d(m_metriPerUnita, m_metriPerUnita, m_metriPerUnita));
    // Products are read in order, a batch at a time (reading shares caches), cut side by
    // side, then handed on in order.
    constexpr std::size_t kLotto = 4096;
    std::vector<ProdottoDaTagliare> lotto;
    const auto consegna = [&] {
        tagliaAperture(lotto);
        for (ProdottoDaTagliare& p : lotto) {
            m_tralasciati.booleani += p.mancati;
            ricevitore.inizioProdotto(*p.prodotto);
            for (auto& [shell, colore] : p.shells)
                ricevitore.shell(shell, colore);
        }
        lotto.clear();
    };
    for (const Istanza* prodotto : d->prodotti) {
        ProdottoDaTagliare p;
        p.prodotto = prodotto;
        p.shells = corpoDi(prodotto, *d, lettore);
        if (p.shells.empty())
            continue;
        // The placement acts first, in the file's units, and the scale after it, so that offsets
        // are scaled along with the shape: in a file in millimetres, a point at 3000 ends at 3.
        const OdGeMatrix3d mondo = inMetri * posizione(riferimento(prodotto, 5));
        for (auto& shell : p.shells)
            shell.first.trasforma(mondo);
        // The openings that void the element, where they stand.
        if (const auto aperture = d->aperture.find(prodotto); aperture != d->aperture.end()) {
            for (const Istanza* apertura : aperture->second) {
                // An opening has a placement chain of its own, which already leads to world
                // coordinates, so the element's matrix is not applied to it. Body and openings
                // must both be in metres here, or the cut would miss.
                const OdGeMatrix3d dove = inMetri * posizione(riferimento(apertura, 5));
                for (auto& [shell, colore] : corpoDi(apertura, *d, lettore)) {
                    shell.trasforma(dove);
                    p.vuoti.push_back(std::move(shell));
                }
            }
        }
        lotto.push_back(std::move(p));
        if (lotto.size() == kLotto)
            consegna();
    }
    // Delivers the last, partly filled batch; an empty one does nothing.
    consegna();
}

} // namespace OdIfc
