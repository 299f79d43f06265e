// The drawable side of an IFC file: composing its entities finds the length unit, the
// representation contexts, the colours of styled items and every product with a shape;
// drawing then evaluates each product's body (placements, extrusions, faceted and
// tessellated surfaces, mapped items) into shells in metres, handed to a receiver with
// the item's colour. The openings that void an element are cut out of it and boolean
// differences are made (by solids and by half spaces); a cut that cannot be made and
// the advanced B-reps left out are counted, with any other kind not read here.
//
// Attributes are read by position, as the schemas fix them, so instances of entities
// the schema tables leave untyped are read as well as typed ones.
#ifndef ODIFCCOMPOSIZIONE_H
#define ODIFCCOMPOSIZIONE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odge.h"
#include "platform/ifc/oddaiapplicationinstance.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/oddaiobjectid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class OdIfcFile;

namespace OdIfc {

using Istanza = OdDAI::ApplicationInstance;

// One shell: vertices and a face list (a count, then that many vertex indices; a
// negative count is a hole of the face before it). Faces turn counter-clockwise seen
// from outside.
struct ShellIfc
{
    std::vector<OdGePoint3d> vertici;
    std::vector<int> facce;

    bool vuoto() const { return facce.empty(); }
    void trasforma(const OdGeMatrix3d& m);
    // Reverses every loop: the faces of a mirrored shell face outward again.
    void invertiFacce();
};

// The colour of a styled item; `definito` false where the file gives none.
struct ColoreIfc
{
    bool definito = false;
    std::uint8_t rosso = 0;
    std::uint8_t verde = 0;
    std::uint8_t blu = 0;
    double trasparenza = 0.0; // 0 opaque .. 1 invisible
};

// Whoever receives the drawn shells, in metres of the model's world.
class RicevitoreShell
{
public:
    virtual ~RicevitoreShell() = default;
    // A new product begins; its shells follow.
    virtual void inizioProdotto(const Istanza& prodotto) { (void)prodotto; }
    virtual void shell(const ShellIfc& shell, const ColoreIfc& colore) = 0;
};

// What a drawing could not read, by kind.
struct Tralasciati
{
    int booleani = 0;      // booleans and voided elements drawn without (some of) their cuts
    int brepAvanzati = 0;  // left out
    std::map<std::string, int> altri;  // entity name -> items left out
    bool vuoto() const { return booleani == 0 && brepAvanzati == 0 && altri.empty(); }
};

class Composizione
{
public:
    Composizione();
    ~Composizione();
    Composizione(const Composizione&) = delete;
    Composizione& operator=(const Composizione&) = delete;

    // Indexes the file's model: eOk, or eNullObjectId when the file has read no model.
    // A file without a project is drawn in metres from all its contexts.
    OdResult componi(const OdIfcFile& file);

    // Metres per length unit of the file (1 for metres, 0.001 for millimetres, 0.3048
    // for feet).
    double metriPerUnita() const { return m_metriPerUnita; }

    // The contexts a body is drawn from: the 3D ("Model") contexts and their
    // sub-contexts; with `soloCorpo` only those meant for bodies.
    OdDAIObjectIds contestiModello(bool soloCorpo) const;
    OdDAIObjectIds tuttiIContesti() const;
    void setContextSelection(const OdDAIObjectIds& contesti);

    // Draws every product with a body in a selected context, product by product.
    void disegna(RicevitoreShell& ricevitore);
    const Tralasciati& tralasciati() const { return m_tralasciati; }

    // The shells of one representation item, in its own coordinates (for the tests).
    std::vector<ShellIfc> shellsDi(const Istanza& item);
    // The placement of a product's ObjectPlacement chain, in file units.
    OdGeMatrix3d posizione(const Istanza* placement);

    // The index built by componi; opaque to callers.
    struct Stato;

private:
    std::unique_ptr<Stato> d;
    double m_metriPerUnita = 1.0;
    Tralasciati m_tralasciati;
};

} // namespace OdIfc

#endif // ODIFCCOMPOSIZIONE_H
