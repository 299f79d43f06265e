// The colour of an exported element: its material as a surface style, one per material
// of the file, attached to every item of the element's body, so that a reader shows
// the building in the colours it has here.
#include "exchange/ifc/ifcexporter.h"

#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "platform/ifc/ifcschema.h"

namespace {

OdDAIObjectIds elencoDi(const OdDAIObjectId& id)
{
    OdDAIObjectIds ids;
    ids.push_back(id);
    return ids;
}

}

OdDAIObjectId IfcExporter::surfaceStyleOf(CTipoMateriale* material)
{
    const QColor colore = material ? material->coloreMatRGB : COLOR_NEUTRAL_3D;
    const QString nome = material ? materialName(material->nomeMateriale) : QStringLiteral("NotAssigned");
    const QString chiave = nome + QLatin1Char('|') + QString::number(colore.rgba());
    const auto trovato = m_stiliMateriali.constFind(chiave);
    if (trovato != m_stiliMateriali.constEnd())
        return trovato.value();

    const QByteArray nomeUtf8 = nome.toUtf8();
    OdIfc::OdIfcInstancePtr rgb = model->createEntityInstance("ifccolourrgb");
    rgb->putAttr("name", nomeUtf8);
    rgb->putAttr("red", colore.redF());
    rgb->putAttr("green", colore.greenF());
    rgb->putAttr("blue", colore.blueF());
    OdIfc::OdIfcInstancePtr resa = model->createEntityInstance("ifcsurfacestylerendering");
    resa->putAttr("surfacecolour", model->appendEntityInstance(rgb));
    // The 3D view draws a material with its colour's alpha as its opacity.
    if (colore.alpha() < 255)
        resa->putAttr("transparency", 1.0 - colore.alphaF());
    resa->putAttr("reflectancemethod", OdRxValue::enumeration("NOTDEFINED"));
    OdIfc::OdIfcInstancePtr stile = model->createEntityInstance("ifcsurfacestyle");
    stile->putAttr("name", nomeUtf8);
    // Both sides: a reader must not lose the colour where it sees a face from behind.
    stile->putAttr("side", OdRxValue::enumeration("BOTH"));
    stile->putAttr("styles", elencoDi(model->appendEntityInstance(resa)));
    OdDAIObjectId id = model->appendEntityInstance(stile);
    // IFC2X3 reaches a style only through an assignment; later schemas name it directly.
    if (model->schema()->id() == OdIfc::kScmIfc2x3) {
        OdIfc::OdIfcInstancePtr assegnazione = model->createEntityInstance("ifcpresentationstyleassignment");
        assegnazione->putAttr("styles", elencoDi(id));
        id = model->appendEntityInstance(assegnazione);
    }
    m_stiliMateriali.insert(chiave, id);
    return id;
}

void IfcExporter::styleLikeWall(const OdIfc::OdIfcInstancePtr& product, CTipoMurRec* wall)
{
    styleBody(product, wall->muroMat(CTipoMurRec::kMatSopra));
}

void IfcExporter::styleBody(const OdIfc::OdIfcInstancePtr& product, CTipoMateriale* material)
{
    const OdDAI::ApplicationInstance* forma = product->getAttr("representation").id().instance();
    if (!forma)
        return;
    const OdRxValue& rappresentazioni = forma->getAttr("representations");
    for (int r = 0; r < rappresentazioni.listSize(); ++r) {
        const OdDAI::ApplicationInstance* rappresentazione = rappresentazioni.at(r).id().instance();
        if (!rappresentazione || rappresentazione->getAttr("representationidentifier").text() != "Body")
            continue;
        const OdRxValue& items = rappresentazione->getAttr("items");
        for (int i = 0; i < items.listSize(); ++i) {
            OdIfc::OdIfcInstancePtr stilizzato = model->createEntityInstance("ifcstyleditem");
            stilizzato->putAttr("item", items.at(i).id());
            stilizzato->putAttr("styles", elencoDi(surfaceStyleOf(material)));
            model->appendEntityInstance(stilizzato);
        }
    }
}
