// The small operations every other part of the export builds with: points,
// directions, units and the spatial relationships, each created, filled and appended
// the one way.
#include "exchange/ifc/ifcexporter.h"

#include "platform/ifc/oddaiguid.h"

#include <cmath>

namespace {

// The tolerance is absolute and inclusive: 1e-12 itself counts as zero and 2e-12 does not,
// whatever unit the caller measures in.
constexpr double kQuasiZero = 1e-12;

// The relationship of `entityName` from `relating` (under `relatingAttr`) to the
// related entity (under `relatedAttr`), which is appended and whose id is returned.
OdDAIObjectId relazioneSpaziale(OdDAI::Model* model, const char* entityName, const char* relatingAttr,
                                const char* relatedAttr, const OdDAIObjectId& relating,
                                const OdIfc::OdIfcInstancePtr& related, const OdDAIObjectId& ownerHistory)
{
    OdIfc::OdIfcInstancePtr relazione = model->createEntityInstance(entityName);
    relazione->putAttr("globalid", OdDAI::CompressedGUID::generate());
    relazione->putAttr(relatingAttr, relating);
    // Every rooted entity carries the owner history: IFC2X3 requires it.
    if (!ownerHistory.isNull())
        relazione->putAttr("ownerhistory", ownerHistory);
    // The relationship goes into the model before its related list exists. The list is put through
    // the same pointer further down, once the related entity has an id to list.
    model->appendEntityInstance(relazione);
    // A globalid the caller has already set is kept; one is generated only when none is there.
    if (!related->testAttr("globalid"))
        related->putAttr("globalid", OdDAI::CompressedGUID::generate());
    // Unlike the globalid, an owner history already on the entity is replaced whenever one is
    // passed; a null one leaves the entity as it came.
    if (!ownerHistory.isNull())
        related->putAttr("ownerhistory", ownerHistory);
    const OdDAIObjectId id = model->appendEntityInstance(related);
    // Each call writes a relationship with one related entity, so two children of the same parent
    // make two relationships, not one list of two.
    OdDAIObjectIds correlati;
    correlati.push_back(id);
    relazione->putAttr(relatedAttr, correlati);
    return id;
}

}

bool isNearlyZero(double x)
{
    return std::fabs(x) <= kQuasiZero;
}

QString IfcExporter::materialName(const QString& text)
{
    // Only the part before the first bar is kept: "Brick|30|A" gives "Brick", "|A" gives an empty
    // name, and a text without a bar comes back whole.
    const int barra = text.indexOf(QLatin1Char('|'));
    return barra < 0 ? text : text.left(barra);
}

OdDAIObjectId IfcExporter::createCartesianPoint(const OdArray<double>& coordinates)
{
    // The length of the array decides between a 2D and a 3D point. The values are written as they
    // come, so they must already be in the file's unit.
    OdIfc::OdIfcInstancePtr punto = model->createEntityInstance("ifccartesianpoint");
    punto->putAttr("coordinates", coordinates);
    return model->appendEntityInstance(punto);
}

OdDAIObjectId IfcExporter::createCartesianPoint2D(double x, double y)
{
    OdArray<double> c;
    c.push_back(x);
    c.push_back(y);
    return createCartesianPoint(c);
}

OdDAIObjectId IfcExporter::createCartesianPoint3D(double x, double y, double z)
{
    OdArray<double> c;
    c.push_back(x);
    c.push_back(y);
    c.push_back(z);
    return createCartesianPoint(c);
}

OdDAIObjectId IfcExporter::createPlanPoint(const QPointF& scene)
{
    // 0 - y rather than -y: a point on the axis is written 0., not -0.
    return createCartesianPoint2D(scene.x() * unitScale, 0.0 - scene.y() * unitScale);
}

// The height takes the same scale as the plan coordinates but keeps its sign: with a unitScale of
// 0.01, (200, 50) at 300 becomes (2, -0.5, 3).
OdDAIObjectId IfcExporter::createPlanPoint(const QPointF& scene, double heightCm)
{
    return createCartesianPoint3D(scene.x() * unitScale, 0.0 - scene.y() * unitScale, heightCm * unitScale);
}

OdDAIObjectId IfcExporter::createDirection(const OdArray<double>& ratios)
{
    OdIfc::OdIfcInstancePtr direzione = model->createEntityInstance("ifcdirection");
    direzione->putAttr("directionratios", ratios);
    return model->appendEntityInstance(direzione);
}

OdDAIObjectId IfcExporter::createSIUnit(const char* unitType, const char* prefix, const char* name)
{
    OdIfc::OdIfcInstancePtr unita = model->createEntityInstance("ifcsiunit");
    unita->putAttr("unittype", OdRxValue::enumeration(unitType));
    // Without a prefix the attribute stays unset, which in IFC means the plain unit: METRE alone
    // is the metre, with CENTI it is the centimetre.
    if (prefix)
        unita->putAttr("prefix", OdRxValue::enumeration(prefix));
    unita->putAttr("name", OdRxValue::enumeration(name));
    return model->appendEntityInstance(unita);
}

OdDAIObjectId IfcExporter::createRelAggregates(const OdDAIObjectId& relatingObject,
                                               const OdIfc::OdIfcInstancePtr& related,
                                               const OdDAIObjectId& ownerHistory)
{
    // The id returned is that of `related`, not of the relationship, so it can serve as the
    // relating object of the next level down.
    return relazioneSpaziale(model.get(), "ifcrelaggregates", "relatingobject", "relatedobjects", relatingObject,
                             related, ownerHistory);
}

OdDAIObjectId IfcExporter::createRelContained(const OdDAIObjectId& relatingStructure,
                                              const OdIfc::OdIfcInstancePtr& related,
                                              const OdDAIObjectId& ownerHistory)
{
    return relazioneSpaziale(model.get(), "ifcrelcontainedinspatialstructure", "relatingstructure",
                             "relatedelements", relatingStructure, related, ownerHistory);
}
