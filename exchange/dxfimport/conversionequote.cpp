/*
 * Turns aligned and rotated dimensions into dimension elements. Both dumpers lead to
 * quoteFromDimension, which reads the measured points by class, puts them in order, builds the
 * element, slides it onto the drawing's dimension line and then applies pen, default style and
 * labels. Other classes and targets that are not containers produce nothing. The chosen mode is
 * also written to the window and stays set there after the call.
 */
#include "exchange/dxfimport/conversionequote.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/elementoimportato.h"
#include "exchange/dxfimport/mappaturaentita.h"
#include "platform/drawingdb/oddbdimension.h"

#include <QLineF>
#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace {

constexpr double kDuePi = 2 * M_PI;
// The diagonals count as vertical, also when a rounding puts them a hair across.
constexpr double kTolleranzaDiagonale = 1e-12;

// The graphics item the dimension goes under: a layer's or block's container, or an
// object group.
QGraphicsItem* genitoreQuota(CTipiElementi* target)
{
    // The null returned for other targets makes quoteFromDimension pass the dimension over.
    if (dynamic_cast<CTipoLucRec*>(target) || dynamic_cast<CTipoObjRec*>(target))
        return genitoreImportazione(target);
    return nullptr;
}

// Lays the dimension on the line through the drawing's dimension-line point, parallel
// to what it measures.
void portaSullaLineaDiQuota(CTipoQuoteRec* quota, const QPointF& puntoLinea)
{
    // The points are read back from the element and mapped to its parent's coordinates, the ones
    // moveBy works in.
    const QPolygonF punti = quota->mapToParent(quota->polygon());
    const QPointF primo = punti.first();
    const QPointF direzione = punti.last() - primo;
    // The shift is square to the dimension: from (0, 0) to (10, 0) with the line point at (4, -3),
    // the foot is (0, -3) and the element moves by (0, -3).
    const QPointF piede = utility::IntersectPerp(QLineF(puntoLinea, puntoLinea + direzione), primo);
    senzaNotifiche(quota, [&] { quota->moveBy(piede.x() - primo.x(), piede.y() - primo.y()); });
    quota->aggiornaPos();
}

// The look of the window's default dimension.
void stileQuotaDefault(CTipoQuoteRec* quota, const CTipoQuoteRec* modello)
{
    quota->setPenSpessore(modello->spessore());
    quota->setSfondoOpaco(modello->sfondoOpaco());
    quota->setDistanzaTesto(modello->distanzaTesto());
    quota->setTrattini(modello->trattini());
    quota->setFont(modello->font());
    quota->addMarkers(modello->getMarker());
}

} // namespace

// True when the angle lies within 45 degrees of the horizontal in either direction. A rotation of
// 30 degrees becomes 330 and is horizontal, 180 stays 180 and is too; 90 becomes 270 and is not,
// nor is 45, which becomes 315.
bool quotaRuotataOrizzontale(double theta)
{
    const double a = normalizzaIntervallo(-theta, 0, kDuePi);
    const double e = kTolleranzaDiagonale;
    return a < M_PI_4 - e || (a > 3 * M_PI_4 + e && a < 5 * M_PI_4 - e) || a > 7 * M_PI_4 + e;
}

void quoteFromDimension(OdDbEntity* entity, CTipiElementi* target)
{
    QPen penna;
    setEntityPen(entity, penna, g_coloreBlocco);

    // Names are compared exactly, so a class derived from one of these two would not match.
    const OdString classe = entity->isA()->name();
    OdGePoint3d linea1;
    OdGePoint3d linea2;
    OdGePoint3d lineaQuota;
    tipoModoOperativo modo;
    double angolo = 0;
    bool orizzontale = false;
    if (classe == OdDbAlignedDimension::desc()->name()) {
        const OdDbAlignedDimensionPtr allineata = entity;
        linea1 = allineata->xLine1Point();
        linea2 = allineata->xLine2Point();
        lineaQuota = allineata->dimLinePoint();
        modo = kPuntiEstremi;
    } else if (classe == OdDbRotatedDimension::desc()->name()) {
        const OdDbRotatedDimensionPtr ruotata = entity;
        linea1 = ruotata->xLine1Point();
        linea2 = ruotata->xLine2Point();
        lineaQuota = ruotata->dimLinePoint();
        modo = kAngoloTecnigrafo;
        // The sign is turned because y grows downwards in the scene.
        angolo = -ruotata->rotation();
        orizzontale = quotaRuotataOrizzontale(ruotata->rotation());
    } else {
        return;
    }
    QGraphicsItem* genitore = genitoreQuota(target);
    if (!genitore) {
        qCDebug(logScambio) << "Dimension outside a container passed over";
        return;
    }
    MainWindow* win = finestraImportazione(target);

    const QPointF p1 = puntoScena(linea1);
    const QPointF p2 = puntoScena(linea2);
    // With x at 8 and 3, a horizontal dimension swaps its points; equal coordinates swap them as
    // well. An aligned dimension keeps the drawing's order.
    QPolygonF punti{p1, p2};
    // The first point is the left one of a horizontal dimension, the lower one of a
    // vertical one.
    if (modo == kAngoloTecnigrafo && (orizzontale ? !(p2.x() > p1.x()) : !(p1.y() > p2.y())))
        punti = QPolygonF{p2, p1};
    if (win)
        win->modoOperativoQuote = modo;

    auto* quota = new CTipoQuoteRec(punti, genitore, win, modo, angolo);
    quota->setMyDocument(win);
    quota->createSelectionPolygon();
    quota->setPen(penna);
    portaSullaLineaDiQuota(quota, puntoScena(lineaQuota));

    quota->setPen(penna);
    // Applied after the pen, so the thickness of the default dimension is the one set last.
    // Without a window or a default dimension the entity's pen stands.
    if (const CTipoQuoteRec* modello = win ? win->m_defaultDimension : nullptr)
        stileQuotaDefault(quota, modello);
    quota->setMyDocument(win);
    if (!dentroBlocco(target))
        quota->addHandles();
    quota->addLabels();
    // Built again, since the element has been moved, styled and labelled after the first time.
    quota->createSelectionPolygon();
    quota->setSelectableMovable();
    quota->setZValue(g_zValue);
}

void OdDbAlignedDimension_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    quoteFromDimension(entity, target);
}

void OdDbRotatedDimension_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* target)
{
    quoteFromDimension(entity, target);
}
