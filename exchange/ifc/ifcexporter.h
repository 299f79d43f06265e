// The object through which one IFC export writes its model: the model opened by the
// export command, the ids every element refers to (owner history, storey, the three
// directions, the surface style) and the scale from the drawing's centimetres to the
// file's metres. One exporter serves one export; it releases the model when it goes.
#ifndef IFCEXPORTER_H
#define IFCEXPORTER_H

#include "core/globaliunit.h"
#include "platform/ifc/oddaimodel.h"
#include "platform/ifc/oddaiobjectid.h"

#include "platform/ifc/oddaiapplicationinstance.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

class CTipiElementi;
class CTipoEllisseRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoRetRec;
class CTipoSolSpezRec;
class QWidget;
struct tipoParteSpli;

class IfcExporter
{
public:
    // `owner` must be the main window: it gives the floors and the options, and is the
    // parent of the export's dialogs.
    explicit IfcExporter(QWidget* owner);
    ~IfcExporter();
    IfcExporter(const IfcExporter&) = delete;
    IfcExporter& operator=(const IfcExporter&) = delete;

    // ---- the export's operations (command, entities, geometry, materials, elements)
    // The whole command: the schema and the file asked, the building written. Every
    // failure (a schema without a table, a toolkit error, a file that cannot be
    // written) is shown here and leaves no file behind (ifcexporter_comando.cpp).
    void exportIfc();
    // Writes the building as a file of `schemaId` (1 IFC2X3, 2 IFC4, …) at `path`,
    // naming the project after the file. Raises OdError on a schema without a table,
    // on a toolkit error and on a failed write; the file is then left as it was.
    void writeIfcFile(const QString& path, int schemaId);

    // Entities and relationships; lengths arrive in metres (ifcexporter_entita.cpp).
    OdDAIObjectId createCartesianPoint(const OdArray<double>& coordinates);
    OdDAIObjectId createCartesianPoint2D(double x, double y);
    OdDAIObjectId createCartesianPoint3D(double x, double y, double z);
    OdDAIObjectId createDirection(const OdArray<double>& ratios);
    // A null prefix writes no prefix at all.
    OdDAIObjectId createSIUnit(const char* unitType, const char* prefix, const char* name);
    // One relationship per call; the related entity gets a GlobalId when it has none
    // and, like the relationship, the owner history when one is given. Gives the
    // related entity's id.
    OdDAIObjectId createRelAggregates(const OdDAIObjectId& relatingObject, const OdIfc::OdIfcInstancePtr& related,
                                      const OdDAIObjectId& ownerHistory);
    OdDAIObjectId createRelContained(const OdDAIObjectId& relatingStructure, const OdIfc::OdIfcInstancePtr& related,
                                     const OdDAIObjectId& ownerHistory);
    // The text before the first "|", the whole text without one.
    static QString materialName(const QString& text);
    // A plan point of the scene (cm; y grows southward) in the file's metres with y
    // northward, so that the building is not mirrored; with a height, 3D.
    OdDAIObjectId createPlanPoint(const QPointF& scene);
    OdDAIObjectId createPlanPoint(const QPointF& scene, double heightCm);

    // Geometry (ifcexporter_geometria.cpp). A faceted solid of the face parts (plan
    // points and heights in cm), the product placed at `z` metres; the brep's id goes
    // into `items`. Gives the "Body" representation, not yet appended.
    OdIfc::OdIfcInstancePtr createFacetedBrep(OdDAIObjectIds& items, const OdDAIObjectId& contextId, double z,
                                              const QList<tipoParteSpli>& parts,
                                              const OdIfc::OdIfcInstancePtr& product);
    // A wall of even height and base: its outline extruded upward, its axis, both in
    // the product's shape; the product placed at the wall's base.
    void createWallSweptSolid(const OdIfc::OdIfcInstancePtr& context, CTipoMurRec* wall,
                              const OdIfc::OdIfcInstancePtr& product);

    // One material, layer, layer set, usage and relationship for the objects
    // (ifcexporter_materiali.cpp). `thickness` and `offset` in metres: the offset
    // places the layer against the body's reference (a wall's axis, a slab's level).
    void associateMaterial(const OdDAIObjectIds& relatedObjects, const char* direction, double thickness,
                           const QString& name, double offset);

    // The element's colour on its body (ifcexporter_stili.cpp): every item of the
    // product's "Body" representations styled with the material's surface style, or,
    // without a material, with the neutral grey the 3D view draws it in, named
    // "NotAssigned". One style serves every element of the same material.
    void styleBody(const OdIfc::OdIfcInstancePtr& product, CTipoMateriale* material);
    OdDAIObjectId surfaceStyleOf(CTipoMateriale* material);
    // A wall's body in the material that names the wall's layer.
    void styleLikeWall(const OdIfc::OdIfcInstancePtr& product, CTipoMurRec* wall);

    // One element of a floor as products of the current storey; `baseElevation` in
    // cm, `counter` numbers the storey's products (ifcexporter_elementi.cpp).
    void exportElement(CTipiElementi* element, const OdIfc::OdIfcInstancePtr& context,
                       const OdDAIObjectId& contextId, double baseElevation, unsigned int* counter);
    // The wall's openings as voids, with their doors and windows
    // (ifcexporter_aperture.cpp).
    void exportWallOpenings(const OdIfc::OdIfcInstancePtr& context, CTipoMurRec* wall, const OdDAIObjectId& wallId,
                            const OdDAIObjectId& storey, const OdDAIObjectId& ownerHistory);

    // ---- state, in this order
    QWidget* owner;
    OdDAIObjectId surfaceStyleId;
    OdDAI::ModelPtr model;
    OdDAIObjectId dirX;
    OdDAIObjectId dirZ;
    OdDAIObjectId dirNegZ;
    double unitScale = 0.01;  // centimetres to metres
    OdDAIObjectId storeyId;
    OdDAIObjectId ownerHistoryId;

private:
    // Shape pieces the builders share (ifcexporter_geometria.cpp). A closed profile of
    // plan points; a shape representation of one item, appended; the profile extruded
    // from `z` (m) along `direction` by `depth` (m) as a "Body"/"SweptSolid"
    // representation, appended; the product placed at height `z` (m), with the
    // placement's axes given or left to their defaults.
    OdIfc::OdIfcInstancePtr createClosedProfile(const OdDAIObjectIds& points);
    OdDAIObjectId createRepresentation(const OdDAIObjectId& contextId, const char* identifier, const char* type,
                                       const OdDAIObjectId& item);
    OdDAIObjectId createExtrudedBody(const OdDAIObjectId& contextId, const OdIfc::OdIfcInstancePtr& profile,
                                     const OdDAIObjectId& direction, double depth, double z);
    // The wall's axis as a plan curve: its "Axis"/"Curve2D" representation, appended.
    OdDAIObjectId createWallAxis(const OdDAIObjectId& contextId, CTipoMurRec* wall);
    void setLocalPlacement(const OdIfc::OdIfcInstancePtr& product, double z,
                           const OdDAIObjectId& axis = OdDAIObjectId(),
                           const OdDAIObjectId& refDirection = OdDAIObjectId());
    // The common steps of a product: the entity of the element's IFC class, its name
    // from `pattern` and the counter, its GlobalId, its place in the storey. Null,
    // with nothing written, when the schema has no such entity.
    OdIfc::OdIfcInstancePtr createProduct(CTipiElementi* element, const char* pattern, unsigned int* counter);
    // The product's shape of the appended representations.
    void setProductShape(const OdIfc::OdIfcInstancePtr& product, const OdDAIObjectIds& representations);
    // A "Body" shape of one faceted solid for the product.
    void setFacetedBody(const OdIfc::OdIfcInstancePtr& product, const OdDAIObjectId& contextId, double zCm,
                        const QList<tipoParteSpli>& parts);
    void exportWall(CTipoMurRec* wall, const OdIfc::OdIfcInstancePtr& context, const OdDAIObjectId& contextId,
                    double baseElevation, unsigned int* counter);
    void exportPolygonSolid(CTipoSolSpezRec* polygon, const OdDAIObjectId& contextId, double baseElevation,
                            unsigned int* counter);
    // A cone, cylinder, box or pyramid: its material rising from its base, its faces.
    void exportPrimitiveSolid(CTipiElementi* element, CTipoMateriale* material, double heightCm,
                              const QList<tipoParteSpli>& parts, const OdDAIObjectId& contextId,
                              double baseElevation, unsigned int* counter);
    void exportMesh(CTipoMeshRec* mesh, const OdDAIObjectId& contextId, double baseElevation, unsigned int* counter);
    // Fills the model with the frame and every exported floor.
    void fillModel(const QString& projectName);

    // The surface style written for each material (name and colour), as styled items
    // refer to it.
    QHash<QString, OdDAIObjectId> m_stiliMateriali;
};

// True when |x| is at most 1e-12.
bool isNearlyZero(double x);

#endif // IFCEXPORTER_H
