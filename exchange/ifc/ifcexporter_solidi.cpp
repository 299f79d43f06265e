// Slabs and other polygon solids, cones, cylinders, boxes, pyramids and meshes as
// IFC products.
#include "exchange/ifc/ifcexporter.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/cspliface.h"

namespace {

// The literal of a slab's category, or null when the category names no slab type.
// "UNSET" asks for no type at all.
const char* tipoSolaio(const QString& categoria)
{
    static const char* const tipi[] = {"FLOOR", "ROOF", "LANDING", "BASESLAB", "USERDEFINED", "NOTDEFINED"};
    const QString maiuscola = categoria.toUpper();
    for (const char* tipo : tipi) {
        if (maiuscola == QLatin1String(tipo))
            return tipo;
    }
    return nullptr;
}

// The name of the element's category in the document's list; empty without one.
QString testoCategoria(CTipiElementi* elemento)
{
    MainWindow* win = elemento->myDocument();
    const int indice = elemento->categoria();
    if (!win || indice < 0 || indice >= win->listaCategorie.size())
        return QString();
    return win->listaCategorie.at(indice);
}

QString nomeMaterialeIfc(CTipoMateriale* materiale)
{
    return materiale ? IfcExporter::materialName(materiale->nomeMateriale) : QStringLiteral("NotAssigned");
}

}

void IfcExporter::exportPolygonSolid(CTipoSolSpezRec* polygon, const OdDAIObjectId& contextId, double baseElevation,
                                     unsigned int* counter)
{
    OdIfc::OdIfcInstancePtr prodotto = createProduct(polygon, "slab_%1", counter);
    if (prodotto.isNull())
        return;
    OdDAIObjectIds correlati;
    correlati.push_back(prodotto->id());
    const double spessore = polygon->spessoreSolaio() * unitScale;
    // The slab hangs below its level: its layer runs down from there.
    associateMaterial(correlati, "AXIS3", spessore, nomeMaterialeIfc(polygon->solaioMat(0)), -spessore);

    if (polygon->pendenzaSol() > 0 || isNearlyZero(polygon->spessoreSolaio())) {
        CSpliFace costruttore(kSpliPoligoni, false);
        setFacetedBody(prodotto, contextId, baseElevation, costruttore.splitSlab(polygon));
    } else {
        OdDAIObjectIds punti;
        for (const QPointF& p : polygon->getScenePolygon())
            punti.push_back(createPlanPoint(p));
        OdIfc::OdIfcInstancePtr contorno = model->createEntityInstance("ifcpolyline");
        contorno->putAttr("points", punti);
        OdIfc::OdIfcInstancePtr profilo = model->createEntityInstance("ifcarbitraryclosedprofiledef");
        profilo->putAttr("profiletype", OdRxValue::enumeration("AREA"));
        profilo->putAttr("outercurve", model->appendEntityInstance(contorno));
        OdIfc::OdIfcInstancePtr posizioneSolido = model->createEntityInstance("ifcaxis2placement3d");
        posizioneSolido->putAttr("location", createCartesianPoint3D(0, 0, 0));
        posizioneSolido->putAttr("axis", dirZ);
        posizioneSolido->putAttr("refdirection", dirX);
        OdIfc::OdIfcInstancePtr solido = model->createEntityInstance("ifcextrudedareasolid");
        solido->putAttr("sweptarea", model->appendEntityInstance(profilo));
        solido->putAttr("extrudeddirection", dirNegZ);
        solido->putAttr("depth", spessore);
        solido->putAttr("position", model->appendEntityInstance(posizioneSolido));
        OdDAIObjectIds items;
        items.push_back(model->appendEntityInstance(solido));
        OdIfc::OdIfcInstancePtr corpo = model->createEntityInstance("ifcshaperepresentation");
        corpo->putAttr("contextofitems", contextId);
        corpo->putAttr("representationidentifier", "Body");
        corpo->putAttr("representationtype", "SweptSolid");
        corpo->putAttr("items", items);
        OdDAIObjectIds rappresentazioni;
        rappresentazioni.push_back(model->appendEntityInstance(corpo));
        setProductShape(prodotto, rappresentazioni);

        OdIfc::OdIfcInstancePtr posizione = model->createEntityInstance("ifcaxis2placement3d");
        posizione->putAttr("location", createCartesianPoint3D(0, 0, polygon->calcolaQuota() * unitScale));
        OdIfc::OdIfcInstancePtr locale = model->createEntityInstance("ifclocalplacement");
        locale->putAttr("relativeplacement", model->appendEntityInstance(posizione));
        prodotto->putAttr("objectplacement", model->appendEntityInstance(locale));
    }
    if (const char* tipo = tipoSolaio(testoCategoria(polygon)))
        prodotto->putAttr("predefinedtype", OdRxValue::enumeration(tipo));
}

void IfcExporter::exportEllipseSolid(CTipoEllisseRec* ellipse, const OdDAIObjectId& contextId, double baseElevation,
                                     unsigned int* counter)
{
    OdIfc::OdIfcInstancePtr prodotto = createProduct(ellipse, "slab_%1", counter);
    if (prodotto.isNull())
        return;
    OdDAIObjectIds correlati;
    correlati.push_back(prodotto->id());
    // The solid rises from its base: so does its layer.
    associateMaterial(correlati, "AXIS3", ellipse->altezza() * unitScale, nomeMaterialeIfc(ellipse->materiale()), 0);
    CSpliFace costruttore(kSpliPoligoni, false);
    // The builder's parts stand at their own levels above the floor, the cylinder's
    // as the cone's.
    setFacetedBody(prodotto, contextId, baseElevation,
                   ellipse->tipo3D() == cono ? costruttore.splitCone(ellipse) : costruttore.splitCylinder(ellipse));
}

void IfcExporter::exportRectangleSolid(CTipoRetRec* rectangle, const OdDAIObjectId& contextId, double baseElevation,
                                       unsigned int* counter)
{
    OdIfc::OdIfcInstancePtr prodotto = createProduct(rectangle, "slab_%1", counter);
    if (prodotto.isNull())
        return;
    OdDAIObjectIds correlati;
    correlati.push_back(prodotto->id());
    associateMaterial(correlati, "AXIS3", rectangle->altezza() * unitScale, nomeMaterialeIfc(rectangle->materiale()),
                      0);
    CSpliFace costruttore(kSpliPoligoni, false);
    setFacetedBody(prodotto, contextId, baseElevation,
                   rectangle->tipo3D() == piramide ? costruttore.splitPyramid(rectangle)
                                                   : costruttore.splitCube(rectangle));
}

void IfcExporter::exportMesh(CTipoMeshRec* mesh, const OdDAIObjectId& contextId, double baseElevation,
                             unsigned int* counter)
{
    OdIfc::OdIfcInstancePtr prodotto = createProduct(mesh, "mesh_%1", counter);
    if (prodotto.isNull())
        return;
    CSpliFace costruttore(kSpliPoligoni, false);
    setFacetedBody(prodotto, contextId, baseElevation, costruttore.splitMesh(mesh));
}
