#include "exchange/dxfimport/conversionefacce.h"

#include "app/mainwindow.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "platform/drawingdb/oddbface.h"
#include "styles/ctipofill.h"

#include <QList>
#include <QPolygonF>

namespace {

// The solid's outline order of its stored corners: the drawing keeps them 0, 1, 3, 2.
constexpr uint16_t kAngoliSolido[4] = {0, 1, 3, 2};

// A closed 3D polygon solid of four corners, heights included, with the entity's pen.
CTipoSolSpezRec* quadrilateroImportato(const OdGePoint3d (&angoli)[4], OdDbEntity* entita, CTipiElementi* target,
                                       QColor& colore)
{
    auto* solido = new CTipoSolSpezRec(nullptr, finestraImportazione(target));
    solido->setMyDocument(finestraImportazione(target));
    solido->setChiuso(true);
    QPolygonF poligono;
    QList<qreal> altezze;
    for (const OdGePoint3d& angolo : angoli) {
        poligono << puntoScena(angolo);
        altezze << lunghezzaScena(angolo.z);
    }
    solido->setPolygon(poligono);
    solido->setAltezzeVertici(altezze);
    QPen penna;
    setEntityPen(entita, penna, g_coloreBlocco);
    colore = penna.color();
    solidoImportatoTreD(solido, colore);
    return solido;
}

} // namespace

void convertFace(OdDbFace* face, CTipiElementi* target)
{
    OdGePoint3d angoli[4];
    for (uint16_t i = 0; i < 4; ++i)
        face->getVertexAt(i, angoli[i]);
    QColor colore;
    CTipoSolSpezRec* solido = quadrilateroImportato(angoli, face, target, colore);
    solido->aggiornaPos();
    solido->createSelectionPolygon();
    completaElementoImportato(solido, face, target);
    etichetteImportate(solido, target);
}

void OdDbFace_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbFacePtr faccia(entity);
    convertFace(faccia.get(), target);
}

void convertSolid(OdDbSolid* solid, OdDbEntity* owner, CTipiElementi* target)
{
    Q_UNUSED(owner)
    // The corners are kept in world coordinates whatever the solid's normal (the reader
    // and every transform map them out of the solid's plane), so a mirrored or tilted
    // solid lands where it is drawn; only their order needs turning into an outline.
    OdGePoint3d angoli[4];
    for (int i = 0; i < 4; ++i)
        solid->getPointAt(kAngoliSolido[i], angoli[i]);
    QColor colore;
    CTipoSolSpezRec* solido = quadrilateroImportato(angoli, solid, target, colore);
    if (MainWindow* finestra = finestraImportazione(target); finestra && !finestra->bitmapFill.isEmpty())
        solido->setFill(finestra->bitmapFill.constFirst());
    solido->setColoreArea(colore);
    solido->aggiornaPos();
    solido->createSelectionPolygon();
    completaElementoImportato(solido, solid, target);
    etichetteImportate(solido, target);
}

void OdDbSolid_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    const OdDbSolidPtr solido(entity);
    convertSolid(solido.get(), entity, target);
}
