// The two shapes the export gives its elements: a faceted solid of the mesh builder's
// face parts, and a wall's outline extruded upward with its axis.
#include "exchange/ifc/ifcexporter.h"

#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "view3d/tipopartespli.h"

#include <QPolygonF>

namespace {

// The wall's outline in the scene without its closing point and without repeated
// corners.
QPolygonF contornoMuroScena(CTipoMurRec* muro)
{
    // The outline is kept in the wall's own coordinates, so it is mapped to the scene before its
    // corners are compared.
    const QPolygonF chiuso = muro->mapToScene(muro->getContorno());
    QPolygonF contorno;
    for (const QPointF& p : chiuso) {
        // Each corner is compared with the last one kept, so a run of equal corners shrinks to
        // one: A, A, B, B, C becomes A, B, C.
        if (contorno.isEmpty() || contorno.constLast() != p)
            contorno << p;
    }
    // A closed outline A, B, C, D, A loses its last point and becomes A, B, C, D. The size test
    // stops the loop at one point, which always equals itself; without it the list would be
    // emptied and then read.
    while (contorno.size() > 1 && contorno.constFirst() == contorno.constLast())
        contorno.removeLast();
    return contorno;
}

OdDAIObjectIds elenco(const OdDAIObjectId& id)
{
    OdDAIObjectIds ids;
    ids.push_back(id);
    return ids;
}

OdArray<double> terna(double x, double y, double z)
{
    OdArray<double> r;
    r.push_back(x);
    r.push_back(y);
    r.push_back(z);
    return r;
}

}

// The profile comes back filled but not appended, while its polyline is already in the model.
// createExtrudedBody appends the profile when it makes it the swept area.
OdIfc::OdIfcInstancePtr IfcExporter::createClosedProfile(const OdDAIObjectIds& points)
{
    OdIfc::OdIfcInstancePtr contorno = model->createEntityInstance("ifcpolyline");
    contorno->putAttr("points", points);
    OdIfc::OdIfcInstancePtr profilo = model->createEntityInstance("ifcarbitraryclosedprofiledef");
    profilo->putAttr("profiletype", OdRxValue::enumeration("AREA"));
    profilo->putAttr("outercurve", model->appendEntityInstance(contorno));
    return profilo;
}

// The representation holds a single item. The identifier matters beyond the file: styleBody
// colours only the representations named "Body", so an "Axis" stays without a style.
OdDAIObjectId IfcExporter::createRepresentation(const OdDAIObjectId& contextId, const char* identifier,
                                                const char* type, const OdDAIObjectId& item)
{
    OdIfc::OdIfcInstancePtr forma = model->createEntityInstance("ifcshaperepresentation");
    forma->putAttr("contextofitems", contextId);
    forma->putAttr("representationidentifier", identifier);
    forma->putAttr("representationtype", type);
    forma->putAttr("items", elenco(item));
    return model->appendEntityInstance(forma);
}

// Both `depth` and `z` are in the file's unit, already scaled by the caller. The depth is a
// positive length and `direction` says which way it runs: a wall passes dirZ and rises from z, a
// flat slab passes dirNegZ and hangs below it.
OdDAIObjectId IfcExporter::createExtrudedBody(const OdDAIObjectId& contextId, const OdIfc::OdIfcInstancePtr& profile,
                                              const OdDAIObjectId& direction, double depth, double z)
{
    OdIfc::OdIfcInstancePtr posizione = model->createEntityInstance("ifcaxis2placement3d");
    posizione->putAttr("location", createCartesianPoint3D(0, 0, z));
    posizione->putAttr("axis", dirZ);
    posizione->putAttr("refdirection", dirX);
    const OdDAIObjectId idPosizione = model->appendEntityInstance(posizione);
    OdIfc::OdIfcInstancePtr solido = model->createEntityInstance("ifcextrudedareasolid");
    solido->putAttr("sweptarea", model->appendEntityInstance(profile));
    solido->putAttr("extrudeddirection", direction);
    solido->putAttr("depth", depth);
    solido->putAttr("position", idPosizione);
    return createRepresentation(contextId, "Body", "SweptSolid", model->appendEntityInstance(solido));
}

OdDAIObjectId IfcExporter::createWallAxis(const OdDAIObjectId& contextId, CTipoMurRec* wall)
{
    OdDAIObjectIds estremi;
    // The axis is a 2D curve from the wall's first point to its second, so its points carry no
    // height; the product's placement gives it.
    estremi.push_back(createPlanPoint(wall->getP1Scene()));
    estremi.push_back(createPlanPoint(wall->getP2Scene()));
    OdIfc::OdIfcInstancePtr asse = model->createEntityInstance("ifcpolyline");
    asse->putAttr("points", estremi);
    return createRepresentation(contextId, "Axis", "Curve2D", model->appendEntityInstance(asse));
}

// `z` is in the file's unit. No parent placement is set, so it counts from the model's origin and
// must include the floor's elevation. Null directions are left out, and IFC then takes the axes as
// Z and X.
void IfcExporter::setLocalPlacement(const OdIfc::OdIfcInstancePtr& product, double z, const OdDAIObjectId& axis,
                                    const OdDAIObjectId& refDirection)
{
    OdIfc::OdIfcInstancePtr posizione = model->createEntityInstance("ifcaxis2placement3d");
    posizione->putAttr("location", createCartesianPoint3D(0, 0, z));
    if (!axis.isNull())
        posizione->putAttr("axis", axis);
    if (!refDirection.isNull())
        posizione->putAttr("refdirection", refDirection);
    OdIfc::OdIfcInstancePtr locale = model->createEntityInstance("ifclocalplacement");
    locale->putAttr("relativeplacement", model->appendEntityInstance(posizione));
    product->putAttr("objectplacement", model->appendEntityInstance(locale));
}

// The representation is returned filled but not appended, and the product receives only its
// placement here: attaching the shape is left to the caller. `items` works both ways: the new
// solid is added to it, and whatever it already held goes into the same representation.
OdIfc::OdIfcInstancePtr IfcExporter::createFacetedBrep(OdDAIObjectIds& items, const OdDAIObjectId& contextId,
                                                       double z, const QList<tipoParteSpli>& parts,
                                                       const OdIfc::OdIfcInstancePtr& product)
{
    OdIfc::OdIfcInstancePtr brep = model->createEntityInstance("ifcfacetedbrep");
    OdIfc::OdIfcInstancePtr guscio = model->createEntityInstance("ifcclosedshell");
    // The shell is appended while still empty because the solid needs its id; its faces are put on
    // it after the loop.
    brep->putAttr("outer", model->appendEntityInstance(guscio));
    OdDAIObjectIds facce;
    for (const tipoParteSpli& parte : parts) {
        // A face needs three corners; the builder's lines and points make none.
        if (parte.punti.size() < 3)
            continue;
        OdDAIObjectIds punti;
        for (int i = 0; i < parte.punti.size(); ++i) {
            // Each corner's height is the part's level plus its own offset, and a missing offset
            // counts as zero: a level of 100 with offsets 0 and 20 puts three corners at 100, 120
            // and 100.
            const double altezza = i < parte.quote.size() ? parte.quote.at(i) : 0.0;
            punti.push_back(createPlanPoint(parte.punti.at(i), parte.quota + altezza));
        }
        OdIfc::OdIfcInstancePtr anello = model->createEntityInstance("ifcpolyloop");
        anello->putAttr("polygon", punti);
        OdIfc::OdIfcInstancePtr limite = model->createEntityInstance("ifcfaceouterbound");
        limite->putAttr("bound", model->appendEntityInstance(anello));
        // A true orientation takes the loop in the order its corners are written, so the order of
        // `punti` decides which way the face looks.
        limite->putAttr("orientation", true);
        OdIfc::OdIfcInstancePtr faccia = model->createEntityInstance("ifcface");
        faccia->putAttr("bounds", elenco(model->appendEntityInstance(limite)));
        facce.push_back(model->appendEntityInstance(faccia));
    }
    guscio->putAttr("cfsfaces", facce);
    // When no part gave a face, the solid is not added, and the representation is made with only
    // the items passed in.
    if (!facce.empty())
        items.push_back(model->appendEntityInstance(brep));

    OdIfc::OdIfcInstancePtr forma = model->createEntityInstance("ifcshaperepresentation");
    forma->putAttr("contextofitems", contextId);
    forma->putAttr("representationidentifier", "Body");
    forma->putAttr("representationtype", "Brep");
    forma->putAttr("items", items);

    // The corner heights are measured from this placement, so `z` lifts the whole body and must
    // not be counted in the parts' levels as well.
    const OdDAIObjectId asse = createDirection(terna(0, 0, 1));
    setLocalPlacement(product, z, asse, createDirection(terna(1, 0, 0)));
    return forma;
}

void IfcExporter::createWallSweptSolid(const OdIfc::OdIfcInstancePtr& context, CTipoMurRec* wall,
                                       const OdIfc::OdIfcInstancePtr& product)
{
    OdDAIObjectIds punti;
    for (const QPointF& p : contornoMuroScena(wall))
        punti.push_back(createPlanPoint(p));
    // The extrusion has one depth, so the two heights are averaged: 300 and 260 with a unitScale
    // of 0.01 give 2.8, and the top comes out level.
    const double altezza = (wall->altezP(1) + wall->altezP(0)) * unitScale * 0.5;
    OdDAIObjectIds rappresentazioni;
    // The body starts at zero because the placement set below already lifts it; a base height here
    // would be counted twice.
    rappresentazioni.push_back(createExtrudedBody(context->id(), createClosedProfile(punti), dirZ, altezza, 0));
    rappresentazioni.push_back(createWallAxis(context->id(), wall));
    setProductShape(product, rappresentazioni);

    // The outline is in the scene's own place: the placement carries only the height
    // of the wall's base, the floor's elevation included.
    CTipoLucRec* piano = wall->getLayer();
    // A wall without a layer counts its floor's elevation as zero. The sum is in the scene's unit
    // and is scaled once, in the call below.
    const double base = (piano ? piano->getQuotaLuc() : 0.0) + wall->getAbsoluteQuota(0);
    setLocalPlacement(product, base * unitScale);
}
