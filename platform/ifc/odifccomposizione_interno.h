// What the composition's sources share: reading attributes by position, the kinds of
// entity the drawing knows, and the state of one composed file.
#ifndef ODIFCCOMPOSIZIONE_INTERNO_H
#define ODIFCCOMPOSIZIONE_INTERNO_H

#include "platform/ifc/odifccomposizione.h"

#include <unordered_set>

namespace OdIfc {

// Entities the drawing reads; every other entity is Altro.
enum class Tipo {
    Altro,
    Progetto, UnitaAssegnate, UnitaSI, UnitaConvertita, MisuraConUnita,
    Contesto, SottoContesto, RappresentazioneForma, DefinizioneForma,
    PosizioneLocale, Asse3D, Asse2D, Punto, Direzione, ListaPunti2D, ListaPunti3D,
    OperatoreTrasformazione3D, OperatoreTrasformazione3DNonUniforme,
    ItemStilizzato, AssegnazioneStili, StileSuperficie, StileOmbreggiatura, StileRendering, ColoreRgb,
    SolidoEstruso, ProfiloRettangolo, ProfiloCerchio, ProfiloCerchioCavo, ProfiloEllisse,
    ProfiloChiuso, ProfiloChiusoConVuoti,
    Polilinea, PolicurvaIndicizzata, CurvaComposta, SegmentoCurvaComposta, Cerchio,
    BrepSfaccettato, BrepSfaccettatoConVuoti, ShellChiusa, ShellAperta, Faccia, ContornoEsterno, Contorno,
    AnelloPoligonale, ModelloSuperficieShell, ModelloSuperficieFacce, InsiemeFacceConnesse,
    InsiemeFacceTriangolate, InsiemeFaccePoligonali, FacciaIndicizzata, FacciaIndicizzataConVuoti,
    ItemMappato, MappaRappresentazione, RisultatoBooleano, RisultatoBooleanoTaglio,
    BrepAvanzato, BrepAvanzatoConVuoti,
    Apertura, Spazio, RelazioneVuoti,
    SemispazioSolido, SemispazioLimitatoPoligono, SemispazioInScatola, Piano,
};

Tipo tipoDi(const Istanza* i);

// Reading by position; every reader gives a neutral value where the attribute is
// missing or of another kind.
const OdRxValue& attributo(const Istanza* i, int posizione);
const Istanza* riferimento(const OdRxValue& v);
const Istanza* riferimento(const Istanza* i, int posizione);
double reale(const OdRxValue& v, double predefinito = 0.0);
double reale(const Istanza* i, int posizione, double predefinito = 0.0);
std::string testo(const Istanza* i, int posizione);
// Instances of a list attribute, nulls skipped.
std::vector<const Istanza*> riferimenti(const Istanza* i, int posizione);
OdGePoint3d punto(const Istanza* cartesianPoint);
// The points of an IfcCartesianPointList2D or 3D.
std::vector<OdGePoint3d> listaPunti(const Istanza* lista);
// A direction normalised; `predefinita` when missing or null.
OdGeVector3d direzione(const Istanza* direction, const OdGeVector3d& predefinita);
// The matrix of an IfcAxis2Placement3D or 2D; identity for null.
OdGeMatrix3d matriceAsse(const Istanza* placement);
OdGeMatrix3d matriceOperatore(const Istanza* operatore);
OdGeMatrix3d assi(const OdGeVector3d& x, const OdGeVector3d& y, const OdGeVector3d& z, const OdGePoint3d& origine);

// Profiles: closed loops in the profile's plane (z = 0), outer first, then holes.
// False for a profile not read here.
using Anello = std::vector<OdGePoint3d>;
bool anelliProfilo(const Istanza* profilo, std::vector<Anello>& anelli, std::string& nonLetto);
// The points of a curve as one open or closed polyline; false for a curve not read here.
bool puntiCurva(const Istanza* curva, Anello& punti, std::string& nonLetto);
// The closed solid of a profile's loops swept along `direzione` by `profondita`.
ShellIfc estrusione(const std::vector<Anello>& anelli, const OdGeVector3d& direzione, double profondita);

} // namespace OdIfc

#endif // ODIFCCOMPOSIZIONE_INTERNO_H
