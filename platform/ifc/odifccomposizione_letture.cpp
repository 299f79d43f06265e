// Reading the attributes the drawing needs, by position, and the placements they give.
#include "platform/ifc/odifccomposizione_interno.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace OdIfc {
namespace {

// A direction shorter than this is taken as missing.
constexpr double kDirezioneNulla = 1e-12;

// The look-up is by exact name, in capitals, and knows nothing of subtypes: an entity derived from
// a listed one is Altro unless it has its own row. Some names share a kind, as the two conversion
// units and the two openings do, so code working on Tipo cannot tell them apart.
const std::unordered_map<std::string, Tipo>& tipiNoti()
{
    // Built once, at the first call, and only read afterwards; tipoDi runs for a great many
    // instances and must not rebuild it.
    static const std::unordered_map<std::string, Tipo> tipi = {
        {"IFCPROJECT", Tipo::Progetto},
        {"IFCUNITASSIGNMENT", Tipo::UnitaAssegnate},
        {"IFCSIUNIT", Tipo::UnitaSI},
        {"IFCCONVERSIONBASEDUNIT", Tipo::UnitaConvertita},
        {"IFCCONVERSIONBASEDUNITWITHOFFSET", Tipo::UnitaConvertita},
        {"IFCMEASUREWITHUNIT", Tipo::MisuraConUnita},
        {"IFCGEOMETRICREPRESENTATIONCONTEXT", Tipo::Contesto},
        {"IFCGEOMETRICREPRESENTATIONSUBCONTEXT", Tipo::SottoContesto},
        {"IFCSHAPEREPRESENTATION", Tipo::RappresentazioneForma},
        {"IFCPRODUCTDEFINITIONSHAPE", Tipo::DefinizioneForma},
        {"IFCLOCALPLACEMENT", Tipo::PosizioneLocale},
        {"IFCAXIS2PLACEMENT3D", Tipo::Asse3D},
        {"IFCAXIS2PLACEMENT2D", Tipo::Asse2D},
        {"IFCCARTESIANPOINT", Tipo::Punto},
        {"IFCDIRECTION", Tipo::Direzione},
        {"IFCCARTESIANPOINTLIST2D", Tipo::ListaPunti2D},
        {"IFCCARTESIANPOINTLIST3D", Tipo::ListaPunti3D},
        {"IFCCARTESIANTRANSFORMATIONOPERATOR3D", Tipo::OperatoreTrasformazione3D},
        {"IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM", Tipo::OperatoreTrasformazione3DNonUniforme},
        {"IFCSTYLEDITEM", Tipo::ItemStilizzato},
        {"IFCPRESENTATIONSTYLEASSIGNMENT", Tipo::AssegnazioneStili},
        {"IFCSURFACESTYLE", Tipo::StileSuperficie},
        {"IFCSURFACESTYLESHADING", Tipo::StileOmbreggiatura},
        {"IFCSURFACESTYLERENDERING", Tipo::StileRendering},
        {"IFCCOLOURRGB", Tipo::ColoreRgb},
        {"IFCEXTRUDEDAREASOLID", Tipo::SolidoEstruso},
        {"IFCRECTANGLEPROFILEDEF", Tipo::ProfiloRettangolo},
        {"IFCCIRCLEPROFILEDEF", Tipo::ProfiloCerchio},
        {"IFCCIRCLEHOLLOWPROFILEDEF", Tipo::ProfiloCerchioCavo},
        {"IFCELLIPSEPROFILEDEF", Tipo::ProfiloEllisse},
        {"IFCARBITRARYCLOSEDPROFILEDEF", Tipo::ProfiloChiuso},
        {"IFCARBITRARYPROFILEDEFWITHVOIDS", Tipo::ProfiloChiusoConVuoti},
        {"IFCPOLYLINE", Tipo::Polilinea},
        {"IFCINDEXEDPOLYCURVE", Tipo::PolicurvaIndicizzata},
        {"IFCCOMPOSITECURVE", Tipo::CurvaComposta},
        {"IFCCOMPOSITECURVESEGMENT", Tipo::SegmentoCurvaComposta},
        {"IFCCIRCLE", Tipo::Cerchio},
        {"IFCFACETEDBREP", Tipo::BrepSfaccettato},
        {"IFCFACETEDBREPWITHVOIDS", Tipo::BrepSfaccettatoConVuoti},
        {"IFCCLOSEDSHELL", Tipo::ShellChiusa},
        {"IFCOPENSHELL", Tipo::ShellAperta},
        {"IFCFACE", Tipo::Faccia},
        {"IFCFACEOUTERBOUND", Tipo::ContornoEsterno},
        {"IFCFACEBOUND", Tipo::Contorno},
        {"IFCPOLYLOOP", Tipo::AnelloPoligonale},
        {"IFCSHELLBASEDSURFACEMODEL", Tipo::ModelloSuperficieShell},
        {"IFCFACEBASEDSURFACEMODEL", Tipo::ModelloSuperficieFacce},
        {"IFCCONNECTEDFACESET", Tipo::InsiemeFacceConnesse},
        {"IFCTRIANGULATEDFACESET", Tipo::InsiemeFacceTriangolate},
        {"IFCPOLYGONALFACESET", Tipo::InsiemeFaccePoligonali},
        {"IFCINDEXEDPOLYGONALFACE", Tipo::FacciaIndicizzata},
        {"IFCINDEXEDPOLYGONALFACEWITHVOIDS", Tipo::FacciaIndicizzataConVuoti},
        {"IFCMAPPEDITEM", Tipo::ItemMappato},
        {"IFCREPRESENTATIONMAP", Tipo::MappaRappresentazione},
        {"IFCBOOLEANRESULT", Tipo::RisultatoBooleano},
        {"IFCBOOLEANCLIPPINGRESULT", Tipo::RisultatoBooleanoTaglio},
        {"IFCADVANCEDBREP", Tipo::BrepAvanzato},
        {"IFCADVANCEDBREPWITHVOIDS", Tipo::BrepAvanzatoConVuoti},
        {"IFCOPENINGELEMENT", Tipo::Apertura},
        {"IFCOPENINGSTANDARDCASE", Tipo::Apertura},
        {"IFCSPACE", Tipo::Spazio},
        {"IFCRELVOIDSELEMENT", Tipo::RelazioneVuoti},
        {"IFCHALFSPACESOLID", Tipo::SemispazioSolido},
        {"IFCPOLYGONALBOUNDEDHALFSPACE", Tipo::SemispazioLimitatoPoligono},
        {"IFCBOXEDHALFSPACE", Tipo::SemispazioInScatola},
        {"IFCPLANE", Tipo::Piano},
    };
    return tipi;
}

// attributo returns a reference, so its answer for a missing attribute needs an object that
// outlives the call.
const OdRxValue& valoreNullo()
{
    static const OdRxValue nullo{};
    return nullo;
}

// A defined type around a value (IFCLENGTHMEASURE(2.)) reads as the value.
const OdRxValue& senzaTipo(const OdRxValue& v)
{
    // One layer only is taken off: a typed value inside another typed value stays typed, and the
    // readers then give their default.
    return v.kind() == OdRxValue::kTyped ? v.typedValue() : v;
}

} // namespace

// Null and unlisted entities both give Altro, so the result of riferimento can be passed in
// unchecked. Code that must tell the two apart tests the pointer itself, as puntiCurva does.
Tipo tipoDi(const Istanza* i)
{
    if (!i)
        return Tipo::Altro;
    const auto& tipi = tipiNoti();
    const auto trovato = tipi.find(i->typeName());
    return trovato == tipi.end() ? Tipo::Altro : trovato->second;
}

// Every reader by position goes through here, which is why they can be chained over missing links:
// a null instance, or a position past the attributes it really has, gives the null value instead
// of an access out of range.
const OdRxValue& attributo(const Istanza* i, int posizione)
{
    if (!i || posizione < 0 || posizione >= i->attributeCount())
        return valoreNullo();
    return i->attributeAt(posizione);
}

const Istanza* riferimento(const OdRxValue& v)
{
    const OdRxValue& valore = senzaTipo(v);
    // Anything but an id, a list or a number for instance, gives null just as a missing attribute
    // does.
    return valore.kind() == OdRxValue::kId ? valore.id().instance() : nullptr;
}

const Istanza* riferimento(const Istanza* i, int posizione)
{
    return riferimento(attributo(i, posizione));
}

double reale(const OdRxValue& v, double predefinito)
{
    const OdRxValue& valore = senzaTipo(v);
    // Integers are accepted beside reals, so a length written as 5 reads the same as 5.0.
    if (valore.kind() != OdRxValue::kReal && valore.kind() != OdRxValue::kInteger)
        return predefinito;
    const double r = valore.real();
    // An infinity or a NaN let through here would spread to every vertex its matrix touches.
    return std::isfinite(r) ? r : predefinito;
}

double reale(const Istanza* i, int posizione, double predefinito)
{
    return reale(attributo(i, posizione), predefinito);
}

// Enumerations are read like strings. An empty result may mean a missing attribute, one of another
// kind, or a text that is really empty.
std::string testo(const Istanza* i, int posizione)
{
    const OdRxValue& valore = senzaTipo(attributo(i, posizione));
    return valore.kind() == OdRxValue::kText || valore.kind() == OdRxValue::kEnum ? valore.text() : std::string();
}

// Skipping nulls shifts what follows: ($, #5) gives one element, at index 0. The result must not
// be paired by index with a parallel list.
std::vector<const Istanza*> riferimenti(const Istanza* i, int posizione)
{
    std::vector<const Istanza*> trovati;
    const OdRxValue& lista = attributo(i, posizione);
    if (lista.kind() != OdRxValue::kList)
        return trovati;
    trovati.reserve(std::size_t(lista.listSize()));
    for (int k = 0; k < lista.listSize(); ++k) {
        if (const Istanza* r = riferimento(lista.at(k)))
            trovati.push_back(r);
    }
    return trovati;
}

// Missing coordinates are 0, so the 2D point (3, 4) becomes (3, 4, 0). direzione reads its
// components through this too, since they also stand as a list at position 0.
OdGePoint3d punto(const Istanza* cartesianPoint)
{
    const OdRxValue& coordinate = attributo(cartesianPoint, 0);
    if (coordinate.kind() != OdRxValue::kList)
        return OdGePoint3d();
    const int n = coordinate.listSize();
    return OdGePoint3d(n > 0 ? reale(coordinate.at(0)) : 0.0, n > 1 ? reale(coordinate.at(1)) : 0.0,
                       n > 2 ? reale(coordinate.at(2)) : 0.0);
}

// `predefinita` is handed back as it is, without normalising, so callers have to pass a unit
// vector. (0, 0, 2) gives (0, 0, 1); (0, 0, 0) gives the default.
OdGeVector3d direzione(const Istanza* direction, const OdGeVector3d& predefinita)
{
    if (!direction)
        return predefinita;
    const OdGePoint3d p = punto(direction);
    OdGeVector3d v(p.x, p.y, p.z);
    if (v.length() < kDirezioneNulla)
        return predefinita;
    return v.normalize();
}

// The three axes become the columns of the matrix and the origin its fourth column. Nothing is
// normalised or made orthogonal here: matriceOperatore relies on that to pass axes already scaled.
OdGeMatrix3d assi(const OdGeVector3d& x, const OdGeVector3d& y, const OdGeVector3d& z, const OdGePoint3d& origine)
{
    OdGeMatrix3d m;
    const OdGeVector3d colonne[3] = {x, y, z};
    for (int c = 0; c < 3; ++c) {
        m.entry[0][c] = colonne[c].x;
        m.entry[1][c] = colonne[c].y;
        m.entry[2][c] = colonne[c].z;
    }
    m.entry[0][3] = origine.x;
    m.entry[1][3] = origine.y;
    m.entry[2][3] = origine.z;
    return m;
}

namespace {

// `v` without its component along the unit vector `z`, normalised; a vector along z
// gives the first of x and y that is not.
OdGeVector3d ortogonale(const OdGeVector3d& v, const OdGeVector3d& z)
{
    // Taking away the projection on z works only because z has length 1. With z = (0, 0, 1), (1,
    // 0, 1) becomes (1, 0, 0).
    OdGeVector3d x = v - z * v.dotProduct(z);
    if (x.length() < kDirezioneNulla) {
        // The 0.9 keeps the substitute well away from z: what remains of it after the projection
        // is never shorter than about 0.43, so it can be normalised. For z = (1, 0, 0) the y axis
        // is taken.
        const OdGeVector3d ripiego = std::abs(z.x) < 0.9 ? OdGeVector3d(1, 0, 0) : OdGeVector3d(0, 1, 0);
        x = ripiego - z * ripiego.dotProduct(z);
    }
    return x.normalize();
}

} // namespace

OdGeMatrix3d matriceAsse(const Istanza* placement)
{
    const Tipo tipo = tipoDi(placement);
    if (tipo == Tipo::Asse3D) {
        // The z axis is kept as given and x is bent to be square to it, so z must be known first.
        // An x of (1, 0, 1) against a z of (0, 0, 1) ends as (1, 0, 0).
        const OdGeVector3d z = direzione(riferimento(placement, 1), OdGeVector3d(0, 0, 1));
        const OdGeVector3d x = ortogonale(direzione(riferimento(placement, 2), OdGeVector3d(1, 0, 0)), z);
        // z × x, in this order, makes the frame right-handed. Swapped, the determinant would be
        // negative and ShellIfc::trasforma would turn the faces over.
        return assi(x, z.crossProduct(x), z, punto(riferimento(placement, 0)));
    }
    if (tipo == Tipo::Asse2D) {
        OdGeVector3d x = direzione(riferimento(placement, 1), OdGeVector3d(1, 0, 0));
        x.z = 0;
        x = ortogonale(x, OdGeVector3d(0, 0, 1));
        // y is x turned a quarter counter-clockwise: x = (0, 1, 0) gives y = (-1, 0, 0).
        return assi(x, OdGeVector3d(-x.y, x.x, 0), OdGeVector3d(0, 0, 1), punto(riferimento(placement, 0)));
    }
    // Any other entity gives the identity as null does, so a profile without a position stays
    // where its own coordinates put it.
    return OdGeMatrix3d();
}

OdGeMatrix3d matriceOperatore(const Istanza* operatore)
{
    const Tipo tipo = tipoDi(operatore);
    if (tipo != Tipo::OperatoreTrasformazione3D && tipo != Tipo::OperatoreTrasformazione3DNonUniforme)
        return OdGeMatrix3d();
    const OdGeVector3d z = direzione(riferimento(operatore, 4), OdGeVector3d(0, 0, 1));
    const OdGeVector3d x = ortogonale(direzione(riferimento(operatore, 0), OdGeVector3d(1, 0, 0)), z);
    OdGeVector3d y = z.crossProduct(x);
    // A second axis given against z × x mirrors what the operator places.
    if (const Istanza* asse2 = riferimento(operatore, 1)) {
        // Only the sign of the given axis counts; its exact direction is dropped in favour of z ×
        // x. With x and z along their own axes, (0, -1, 0) gives a product of -1 and y is turned,
        // which makes the determinant negative.
        const OdGeVector3d dato = direzione(asse2, y);
        if (dato.dotProduct(y) < 0)
            y = -y;
    }
    const double scala = reale(operatore, 3, 1.0);
    const bool nonUniforme = tipo == Tipo::OperatoreTrasformazione3DNonUniforme;
    // A missing second or third scale follows the first: scales 2, missing and 3 give 2, 2 and 3.
    const double scala2 = nonUniforme ? reale(operatore, 5, scala) : scala;
    const double scala3 = nonUniforme ? reale(operatore, 6, scala) : scala;
    return assi(x * scala, y * scala2, z * scala3, punto(riferimento(operatore, 2)));
}

void ShellIfc::trasforma(const OdGeMatrix3d& m)
{
    if (m.isIdentity())
        return;
    for (OdGePoint3d& p : vertici)
        p.transformBy(m);
    // A mirroring matrix keeps the order of the indices but reverses the turn seen from outside,
    // so the loops are reversed to match.
    if (m.determinant() < 0)
        invertiFacce();
}

void ShellIfc::invertiFacce()
{
    std::size_t k = 0;
    while (k < facce.size()) {
        // The count of a hole is negative; its size is what tells how far to go.
        const std::size_t n = std::size_t(std::abs(facce[k]));
        // A count that runs past the end stops the walk before anything is read or swapped outside
        // the list.
        if (k + 1 + n > facce.size())
            break;
        // The indices are reversed but the count stays, sign included, so holes remain holes: {4,
        // 0, 1, 2, 3, -3, 4, 5, 6} becomes {4, 3, 2, 1, 0, -3, 6, 5, 4}.
        std::reverse(facce.begin() + std::ptrdiff_t(k + 1), facce.begin() + std::ptrdiff_t(k + 1 + n));
        k += 1 + n;
    }
}

} // namespace OdIfc
