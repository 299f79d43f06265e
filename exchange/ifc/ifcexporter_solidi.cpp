// Slabs and other polygon solids, cones, cylinders, boxes, pyramids and meshes as
// IFC products.
#include "exchange/ifc/ifcexporter.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/ifc/facceifc.h"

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
        CSpliFace costruttore(kModoFacceIfc, false);
        setFacetedBody(prodotto, contextId, baseElevation, costruttore.splitSlab(polygon));
    } else {
        OdDAIObjectIds punti;
        for (const QPointF& p : polygon->getScenePolygon())
            punti.push_back(createPlanPoint(p));
        OdDAIObjectIds rappresentazioni;
        rappresentazioni.push_back(createExtrudedBody(contextId, createClosedProfile(punti), dirNegZ, spessore, 0));
        setProductShape(prodotto, rappresentazioni);
        setLocalPlacement(prodotto, polygon->calcolaQuota() * unitScale);
    }
    styleBody(prodotto, polygon->solaioMat(0));
    if (const char* tipo = tipoSolaio(testoCategoria(polygon)))
        prodotto->putAttr("predefinedtype", OdRxValue::enumeration(tipo));
}

void IfcExporter::exportPrimitiveSolid(CTipiElementi* element, CTipoMateriale* material, double heightCm,
                                       const QList<tipoParteSpli>& parts, const OdDAIObjectId& contextId,
                                       double baseElevation, unsigned int* counter)
{
    OdIfc::OdIfcInstancePtr prodotto = createProduct(element, "slab_%1", counter);
    if (prodotto.isNull())
        return;
    OdDAIObjectIds correlati;
    correlati.push_back(prodotto->id());
    // The solid rises from its base: so does its layer.
    associateMaterial(correlati, "AXIS3", heightCm * unitScale, nomeMaterialeIfc(material), 0);
    // The builder's parts stand at their own levels above the floor, a cylinder's as
    // every other's.
    setFacetedBody(prodotto, contextId, baseElevation, parts);
    styleBody(prodotto, material);
}

void IfcExporter::exportMesh(CTipoMeshRec* mesh, const OdDAIObjectId& contextId, double baseElevation,
                             unsigned int* counter)
{
    OdIfc::OdIfcInstancePtr prodotto = createProduct(mesh, "mesh_%1", counter);
    if (prodotto.isNull())
        return;
    CSpliFace costruttore(kModoFacceIfc, false);
    setFacetedBody(prodotto, contextId, baseElevation, costruttore.splitMesh(mesh));
    styleBody(prodotto, mesh->materiale());
}
