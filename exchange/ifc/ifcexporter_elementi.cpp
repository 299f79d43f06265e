// One element of a floor as IFC products: the dispatch by kind, the steps every
// product shares, walls with their openings and frames, and object groups.
#include "exchange/ifc/ifcexporter.h"

#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "platform/ifc/oddaiguid.h"
#include "exchange/ifc/facceifc.h"

#include <cmath>

namespace {

// Ends closer than this (cm) in height and in base make a wall of even height.
constexpr double kScartoMuroUniforme = 0.1;
// Walls thinner than this (cm) are partitions.
constexpr double kSpessoreMuroPortante = 30;

// spessP gives half the thickness, hence the doubling. A half of 10 makes 20 cm, a partition; a
// half of 15 makes exactly 30, which is not below the limit and gives "STANDARD". The thickness is
// read at end 0 alone.
const char* tipoMuro(CTipoMurRec* muro)
{
    return 2 * muro->spessP(0) < kSpessoreMuroPortante ? "PARTITIONING" : "STANDARD";
}

}

OdIfc::OdIfcInstancePtr IfcExporter::createProduct(CTipiElementi* element, const char* pattern,
                                                   unsigned int* counter)
{
    // The element itself names its IFC class, so the same kind of element can become different
    // entities.
    OdIfc::OdIfcInstancePtr prodotto = model->createEntityInstance(element->classeIFC().toUtf8().constData());
    // Tested before the counter moves, so an element the schema cannot hold leaves no gap in the
    // numbering.
    if (prodotto.isNull())
        return prodotto;
    // The number is taken before the increment: the first product of a storey is numbered 0.
    prodotto->putAttr("name", QString::fromLatin1(pattern).arg(*counter).toUtf8());
    ++*counter;
    prodotto->putAttr("globalid", OdDAI::CompressedGUID::generate());
    // The product enters the model through this call, with no separate append. Callers rely on it
    // when they read the product's id.
    createRelContained(storeyId, prodotto, ownerHistoryId);
    return prodotto;
}

// A product refers to a single shape, so all its representations must come in one call, already
// appended, as exportWall does with a body and an axis.
void IfcExporter::setProductShape(const OdIfc::OdIfcInstancePtr& product, const OdDAIObjectIds& representations)
{
    OdIfc::OdIfcInstancePtr forma = model->createEntityInstance("ifcproductdefinitionshape");
    forma->putAttr("representations", representations);
    product->putAttr("representation", model->appendEntityInstance(forma));
}

// Joins the brep and the shape for products whose only representation is a body. The height
// arrives in centimetres and is scaled here, so callers must not convert it first.
void IfcExporter::setFacetedBody(const OdIfc::OdIfcInstancePtr& product, const OdDAIObjectId& contextId, double zCm,
                                 const QList<tipoParteSpli>& parts)
{
    OdDAIObjectIds items;
    OdIfc::OdIfcInstancePtr corpo = createFacetedBrep(items, contextId, zCm * unitScale, parts, product);
    OdDAIObjectIds rappresentazioni;
    rappresentazioni.push_back(model->appendEntityInstance(corpo));
    setProductShape(product, rappresentazioni);
}

// Chooses the builder by the element's kind and, for solids, by its 3D form. Kinds and forms
// without a branch write nothing and raise no error. A group calls this method again for its
// children.
void IfcExporter::exportElement(CTipiElementi* element, const OdIfc::OdIfcInstancePtr& context,
                                const OdDAIObjectId& contextId, double baseElevation, unsigned int* counter)
{
    if (!element || element->deleted())
        return;
    const int tipo = element->type();
    // The casts below are static and check nothing, so each one depends on the type test just
    // before it.
    if (tipo == tipoItem(TYPE_WALL)) {
        exportWall(static_cast<CTipoMurRec*>(element), context, contextId, baseElevation, counter);
    } else if (tipo == tipoItem(TYPE_POLYGON)) {
        auto* poligono = static_cast<CTipoSolSpezRec*>(element);
        // A flat polygon has no volume and gives no product.
        if (poligono->tipo3D() != dueDim)
            exportPolygonSolid(poligono, contextId, baseElevation, counter);
    } else if (tipo == tipoItem(TYPE_CIRCLE)) {
        auto* ellisse = static_cast<CTipoEllisseRec*>(element);
        // Of the ellipses, cones and cylinders alone are solids to write; the conditional further
        // down picks the matching split, so a new form needs a change in both places.
        if (ellisse->tipo3D() == cono || ellisse->tipo3D() == cilindro) {
            CSpliFace costruttore(kModoFacceIfc, false);
            exportPrimitiveSolid(ellisse, ellisse->materiale(), ellisse->altezza(),
                                 ellisse->tipo3D() == cono ? costruttore.splitCone(ellisse)
                                                           : costruttore.splitCylinder(ellisse),
                                 contextId, baseElevation, counter);
        }
    } else if (tipo == tipoItem(TYPE_RECT)) {
        auto* rettangolo = static_cast<CTipoRetRec*>(element);
        if (rettangolo->tipo3D() == piramide || rettangolo->tipo3D() == prisma) {
            CSpliFace costruttore(kModoFacceIfc, false);
            exportPrimitiveSolid(rettangolo, rettangolo->materiale(), rettangolo->altezza(),
                                 rettangolo->tipo3D() == piramide ? costruttore.splitPyramid(rettangolo)
                                                                  : costruttore.splitCube(rettangolo),
                                 contextId, baseElevation, counter);
        }
    } else if (tipo == tipoItem(TYPE_MESH)) {
        exportMesh(static_cast<CTipoMeshRec*>(element), contextId, baseElevation, counter);
    } else if (tipo == tipoItem(TYPE_OGGETTI)) {
        auto* gruppo = static_cast<CTipoObjRec*>(element);
        // A hidden group takes its children with it, whatever their own state.
        if (!gruppo->visible3D())
            return;
        // The group leaves no product of its own. Its children become separate products of the
        // same storey, with the same base and the same running counter.
        for (CTipiElementi* figlio : CTipoObjRec::collectChildElements(gruppo))
            exportElement(figlio, context, contextId, baseElevation, counter);
    }
}

// The order of the steps counts: the product first, for its id; then its shape, which the styling
// needs; then openings and material, which refer to the wall by id; last the objects that stand in
// the openings as frames.
void IfcExporter::exportWall(CTipoMurRec* wall, const OdIfc::OdIfcInstancePtr& context,
                             const OdDAIObjectId& contextId, double baseElevation, unsigned int* counter)
{
    OdIfc::OdIfcInstancePtr prodotto = createProduct(wall, "wall_%1", counter);
    if (prodotto.isNull())
        return;
    const OdDAIObjectId idMuro = prodotto->id();
    // Both the heights and the bases must agree. Heights of 270 and 270.05 over equal bases count
    // as even; 270 and 300 give a sloping top, which an upward extrusion cannot show, so that wall
    // is written by its faces.
    const bool uniforme = std::fabs(wall->altezP(0) - wall->altezP(1)) < kScartoMuroUniforme
                          && std::fabs(wall->quotaP(0) - wall->quotaP(1)) < kScartoMuroUniforme;
    if (uniforme) {
        // Writes the axis as well as the body, which the other branch has to gather by hand.
        createWallSweptSolid(context, wall, prodotto);
    } else {
        CSpliFace costruttore(kModoFacceIfc, false);
        OdDAIObjectIds items;
        OdIfc::OdIfcInstancePtr corpo =
            createFacetedBrep(items, contextId, baseElevation * unitScale, costruttore.splitWall(wall, false), prodotto);
        // The axis of a "Curve2D" representation is a plan curve: its ends in 2D.
        OdDAIObjectIds rappresentazioni;
        // The body comes back not yet appended, while createWallAxis appends its own result and
        // gives an id: hence the different treatment of the two lines.
        rappresentazioni.push_back(model->appendEntityInstance(corpo));
        rappresentazioni.push_back(createWallAxis(context->id(), wall));
        setProductShape(prodotto, rappresentazioni);
    }
    // IFC2X3's walls have no predefined type: the schema leaves it out there.
    prodotto->putAttr("predefinedtype", OdRxValue::enumeration(tipoMuro(wall)));
    // Has to follow the shape: the style is attached to the items of the product's "Body"
    // representation, which must already be there.
    styleLikeWall(prodotto, wall);

    exportWallOpenings(context, wall, idMuro, storeyId, ownerHistoryId);

    OdDAIObjectIds correlati;
    correlati.push_back(idMuro);
    // Full thickness in metres from the half in centimetres: a half of 15 gives 0.30. The offset
    // passed below is then -0.15, and the layer runs from -0.15 to 0.15 across the axis.
    const double spessore = 2 * wall->spessP(0) * unitScale;
    // A wall without this material still gets a layer of the right thickness, under the name
    // "NotAssigned".
    CTipoMateriale* materiale = wall->muroMat(CTipoMurRec::kMatSopra);
    // The layer lies across the axis, half on each side of it.
    associateMaterial(correlati, "AXIS2", spessore,
                      materiale ? materialName(materiale->nomeMateriale) : QStringLiteral("NotAssigned"),
                      -spessore * 0.5);

    const int tipoInfisso = tipoItem(TYPE_INFISSO);
    for (CTipoAperturaRec* apertura : wall->getListOpening()) {
        // A deleted opening is passed over together with its frames.
        if (apertura->deleted())
            continue;
        for (QGraphicsItem* figlio : apertura->childItems()) {
            // An opening can have other graphics items as children; the type sorts them out before
            // the cast.
            if (figlio->type() != tipoInfisso)
                continue;
            // The children arrive as QGraphicsItem pointers, so the cast goes down to the frame's
            // class and gives null if the item is not one, which the test below covers.
            auto* infisso = dynamic_cast<CTipoInfissoRec*>(figlio);
            // The frame's object already stands at the wall's base plus the sill (its own
            // elevation, which its elements' heights carry): raising it by the wall's base
            // again would float it above the opening the 3D view shows it in.
            if (infisso && !infisso->deleted() && infisso->idOggetto())
                exportElement(infisso->idOggetto(), context, contextId, baseElevation, counter);
        }
    }
}
