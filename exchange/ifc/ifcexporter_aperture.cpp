// The openings of a wall as boxes that void it, with the door or window that fills
// each shown one.
#include "exchange/ifc/ifcexporter.h"

#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "platform/ifc/oddaiguid.h"

namespace {

// Openings, doors and windows are numbered through the program's life, not per file:
// a second export goes on from where the first stopped.
unsigned int g_numeroApertura = 0;

// A filler is a panel this far (cm) on each side of the opening's line; the opening's
// box stands this much out of each face of the wall.
constexpr double kMezzoSpessoreInfisso = 1;

}

void IfcExporter::exportWallOpenings(const OdIfc::OdIfcInstancePtr& context, CTipoMurRec* wall,
                                     const OdDAIObjectId& wallId, const OdDAIObjectId& storey,
                                     const OdDAIObjectId& ownerHistory)
{
    CTipoLucRec* piano = wall->getLayer();
    const double quotaPiano = piano ? piano->getQuotaLuc() : 0.0;

    // The plan rectangle `d` on each side of the opening's line, as a closed profile.
    auto profilo = [this](CTipoAperturaRec* apertura, double d) {
        const QLineF linea = utility::mapToSceneLine(apertura->line(), apertura);
        QPointF a1, b1, b2, a2;
        RettaParallelaDbl(linea.p1(), linea.p2(), d, a1, b1);
        RettaParallelaDbl(linea.p2(), linea.p1(), d, b2, a2);
        OdDAIObjectIds punti;
        for (const QPointF& p : {a1, b1, b2, a2})
            punti.push_back(createPlanPoint(p));
        punti.push_back(punti.front());
        return createClosedProfile(punti);
    };
    // The profile extruded upward from `z` (m) by the opening's height, as the product's
    // shape and placement.
    auto scatola = [this, &context](const OdIfc::OdIfcInstancePtr& prodotto, const OdIfc::OdIfcInstancePtr& area,
                                    CTipoAperturaRec* apertura, double z) {
        OdDAIObjectIds rappresentazioni;
        rappresentazioni.push_back(
            createExtrudedBody(context->id(), area, dirZ, apertura->getAltezza() * unitScale, z));
        setProductShape(prodotto, rappresentazioni);
        setLocalPlacement(prodotto, 0);
    };

    for (CTipoAperturaRec* apertura : wall->getListOpening()) {
        const double z = (quotaPiano + wall->quotaP(0) + apertura->getDavSoglia()) * unitScale;
        OdIfc::OdIfcInstancePtr vano = model->createEntityInstance("ifcopeningelement");
        vano->putAttr("name", QStringLiteral("opening_%1").arg(g_numeroApertura++).toUtf8());
        vano->putAttr("globalid", OdDAI::CompressedGUID::generate());
        vano->putAttr("ownerhistory", ownerHistory);
        const OdDAIObjectId idVano = model->appendEntityInstance(vano);
        scatola(vano, profilo(apertura, wall->spessP(0) + kMezzoSpessoreInfisso), apertura, z);

        OdIfc::OdIfcInstancePtr vuoto = model->createEntityInstance("ifcrelvoidselement");
        vuoto->putAttr("globalid", OdDAI::CompressedGUID::generate());
        vuoto->putAttr("relatingbuildingelement", wallId);
        vuoto->putAttr("relatedopeningelement", idVano);
        vuoto->putAttr("ownerhistory", ownerHistory);
        model->appendEntityInstance(vuoto);

        if (apertura->getTipoVisibilita() == 0)
            continue;
        const bool porta = apertura->getPortaSI();
        OdIfc::OdIfcInstancePtr infisso = model->createEntityInstance(porta ? "ifcdoor" : "ifcwindow");
        // The types exist from IFC4 on; under IFC2X3 the schema leaves them out.
        if (porta) {
            infisso->putAttr("predefinedtype", OdRxValue::enumeration("DOOR"));
            infisso->putAttr("operationtype", OdRxValue::enumeration("NOTDEFINED"));
        } else {
            infisso->putAttr("predefinedtype", OdRxValue::enumeration("WINDOW"));
            infisso->putAttr("partitioningtype", OdRxValue::enumeration("NOTDEFINED"));
        }
        const QString nome = (porta ? QStringLiteral("door_%1") : QStringLiteral("window_%1")).arg(g_numeroApertura++);
        infisso->putAttr("name", nome.toUtf8());
        const OdDAIObjectId idInfisso = createRelContained(storey, infisso, ownerHistory);
        scatola(infisso, profilo(apertura, kMezzoSpessoreInfisso), apertura, z);
        // The panel takes the frame's material, as the 3D view draws it.
        styleBody(infisso, apertura->getMatInterno());

        OdIfc::OdIfcInstancePtr riempimento = model->createEntityInstance("ifcrelfillselement");
        riempimento->putAttr("relatingopeningelement", idVano);
        riempimento->putAttr("relatedbuildingelement", idInfisso);
        riempimento->putAttr("ownerhistory", ownerHistory);
        riempimento->putAttr("globalid", OdDAI::CompressedGUID::generate());
        model->appendEntityInstance(riempimento);
    }
}
