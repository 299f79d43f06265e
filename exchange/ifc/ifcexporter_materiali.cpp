// The single-layer material of an exported element.
#include "exchange/ifc/ifcexporter.h"

#include "platform/ifc/oddaiguid.h"

// The chain is built from the inside out, material, layer, set, usage and relationship, because
// each one refers to the id of the one before. `thickness` and `offset` must already be in the
// file's unit. Every call makes a new chain, even for a name used before.
void IfcExporter::associateMaterial(const OdDAIObjectIds& relatedObjects, const char* direction, double thickness,
                                    const QString& name, double offset)
{
    const QByteArray nome = name.toUtf8();
    OdIfc::OdIfcInstancePtr materiale = model->createEntityInstance("ifcmaterial");
    materiale->putAttr("name", nome);
    const OdDAIObjectId idMateriale = model->appendEntityInstance(materiale);

    // The layer's name and category exist from IFC4 on: under IFC2X3 the schema
    // refuses them and they are left out.
    OdIfc::OdIfcInstancePtr strato = model->createEntityInstance("ifcmateriallayer");
    strato->putAttr(OdIfc::kName, nome);
    strato->putAttr("layerthickness", thickness);
    strato->putAttr("material", idMateriale);
    strato->putAttr("category", "CATEGORIA");
    OdDAIObjectIds strati;
    strati.push_back(model->appendEntityInstance(strato));

    OdIfc::OdIfcInstancePtr insieme = model->createEntityInstance("ifcmateriallayerset");
    insieme->putAttr(OdIfc::kLayerSetName, nome);
    insieme->putAttr(OdIfc::kMaterialLayers, strati);
    const OdDAIObjectId idInsieme = model->appendEntityInstance(insieme);

    OdIfc::OdIfcInstancePtr uso = model->createEntityInstance("ifcmateriallayersetusage");
    uso->putAttr(OdIfc::kForLayerSet, idInsieme);
    uso->putAttr(OdIfc::kDirectionSense, OdRxValue::enumeration("POSITIVE"));
    uso->putAttr(OdIfc::kLayerSetDirection, OdRxValue::enumeration(direction));
    // The offset is where the layer starts along `direction`, and the thickness runs on from there
    // in the positive sense: a slab 0.2 thick with offset -0.2 fills -0.2 to 0, below its level,
    // while a solid with offset 0 fills 0 to 0.2.
    uso->putAttr(OdIfc::kOffsetFromReferenceLine, offset);
    const OdDAIObjectId idUso = model->appendEntityInstance(uso);

    OdIfc::OdIfcInstancePtr relazione = model->createEntityInstance("ifcrelassociatesmaterial");
    relazione->putAttr("name", "IFCRELASSOCIATESMATERIAL");
    relazione->putAttr("globalid", OdDAI::CompressedGUID::generate());
    relazione->putAttr("ownerhistory", ownerHistoryId);
    relazione->putAttr("relatingmaterial", idUso);
    // Only ids are kept here, so the related objects must already have theirs when this is called.
    relazione->putAttr("relatedobjects", relatedObjects);
    model->appendEntityInstance(relazione);
}
