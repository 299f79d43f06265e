/*
 * Turns drawing coordinates, lengths and angles into those of the scene, and answers the questions
 * a conversion asks about its target: which window, which parent item, whether it lies in a block.
 * A point given in an entity's own plane goes through puntoDalPiano first and puntoScena after.
 * The block mark is kept on the graphics item itself, so segnaContenitoreBlocco has to run before
 * elements are finished under that container.
 */
#include "exchange/dxfimport/elementoimportato.h"

#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"

QPointF puntoScena(const OdGePoint3d& punto)
{
    // The z coordinate is dropped. With g_coefUM at 0.1, the point (250, 400, 7) becomes (25,
    // −40).
    return QPointF(punto.x * g_coefUM, -punto.y * g_coefUM);
}

double lunghezzaScena(double lunghezza)
{
    return lunghezza * g_coefUM;
}

double rotazioneScena(double theta)
{
    // A quarter turn, π/2, becomes −90.
    return theta * kGradiRotazioneScena;
}

OdGePoint3d puntoDalPiano(const OdGePoint3d& ocsPoint, const OdGeVector3d& normal)
{
    if (normal.isEqualTo(OdGeVector3d::kZAxis))
        return ocsPoint;
    OdGePoint3d mondo = ocsPoint;
    // transformBy changes the local copy, so the caller's point stays as it was. For the normal
    // (0,0,−1), the point (3, 2, 1) becomes (−3, 2, −1).
    return mondo.transformBy(OdGeMatrix3d::planeToWorld(normal));
}

bool pianoCapovolto(const OdGeVector3d& normal)
{
    return normal.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9, 1e-9));
}

MainWindow* finestraImportazione(CTipiElementi* target)
{
    return target ? target->myDocument() : nullptr;
}

QGraphicsItem* genitoreImportazione(CTipiElementi* target)
{
    return target ? target->graphicsItem() : nullptr;
}

namespace {
// Item data key of the mark on a block's container.
constexpr int kChiaveContenitoreBlocco = 0x7B10;
} // namespace

void segnaContenitoreBlocco(QGraphicsItem* contenitore)
{
    contenitore->setData(kChiaveContenitoreBlocco, true);
}

bool dentroBlocco(CTipiElementi* target)
{
    return contenitoreDiBlocco(genitoreImportazione(target));
}

bool contenitoreDiBlocco(const QGraphicsItem* contenitore)
{
    // An item without the mark returns an invalid QVariant, which reads as false; a null container
    // also counts as outside a block.
    return contenitore && contenitore->data(kChiaveContenitoreBlocco).toBool();
}

namespace {
// The measures now, the labels at the element's first selection; in a block neither.
template <typename Elemento>
void misureSubitoEtichetteDopo(Elemento* elemento, void (Elemento::*misure)(), CTipiElementi* target)
{
    if (dentroBlocco(target))
        return;
    (elemento->*misure)();
}
} // namespace

void etichetteImportate(CTipoArcoRec* arco, CTipiElementi* target)
{
    misureSubitoEtichetteDopo(arco, &CTipoArcoRec::calcolaAreaPerimetro, target);
}

void etichetteImportate(CTipoEllisseRec* ellisse, CTipiElementi* target)
{
    misureSubitoEtichetteDopo(ellisse, &CTipoEllisseRec::calcolaAreaPerimetro, target);
}

void etichetteImportate(CTipoSolSpezRec* solido, CTipiElementi* target)
{
    misureSubitoEtichetteDopo(solido, &CTipoSolSpezRec::areaPerimetro, target);
}

void solidoImportatoTreD(CTipoSolSpezRec* solido, const QColor& colore)
{
    solido->setTipo3D(treDim);
    solido->setParteVisibile(CTipoSolSpezRec::kParteSopra, true);
    solido->setParteVisibile(CTipoSolSpezRec::kParteFianchi, false);
    solido->setParteVisibile(CTipoSolSpezRec::kParteSotto, false);
    // The material is looked up through the solid's own document, so the document has to be set
    // before this call.
    solido->setSolaioMat(CTipoSolSpezRec::kParteSopra, utility::addMaterialIfNotExist(solido->myDocument(), colore));
}
