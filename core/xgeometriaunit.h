// The small plane-geometry vocabulary shared by the elements, snapping, the editing
// operations and the 3D builders: plain functions without state. Points and lines are
// in centimetres and in the scene's y-down coordinates unless a function says otherwise;
// "left" and "right" are read in a y-up frame (cross product > 0 is left).
#ifndef XGEOMETRIAUNIT_H
#define XGEOMETRIAUNIT_H

#include "core/globaliunit.h"

#include <QByteArray>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <QVector2D>

class QImage;
class QLineFEx;
struct tPunto;

// ---------------------------------------------------------------------------
// Points, indices and small values.
void SetPtDbl(QPointF& P, qreal x, qreal y);
void SetSeg2PtDbl(QLineF& L, const QPointF& A, const QPointF& B);
void OffsetPtDbl(QPointF& P, qreal dx, qreal dy);
void BaricentroSegDbl(const QLineF& L, QPointF& M);
int AssolutoInt(int a);
// One-based cyclic index a + b in 1..n.
short IndiceCiclicoInt(short a, short b, short n);
QPointF estremoLinea(const QLineF& L, bool second);
// v wrapped into [lo, hi); lo when the interval is empty.
qreal normalizzaIntervallo(qreal v, qreal lo, qreal hi);
// Texture coordinates: P rotated by angle (radians), less the offset O scaled by S, in float.
QVector2D ruotaPuntoFloat(QVector2D P, float angle, QVector2D O, QVector2D S);

// ---------------------------------------------------------------------------
// Comparisons.
bool PuntiUgualiDbl(const QPointF& A, const QPointF& B);
bool PuntiDiversiDbl(const QPointF& A, const QPointF& B);
bool PuntiUgualiEpsDbl(const QPointF& A, const QPointF& B, qreal eps);
// Orders two points by x, then by y when x is the same; true when they were swapped.
bool OrdinaEstremiCm(QPointF& A, QPointF& B);
bool OrdinaSegmentoCm(QLineF& L);
bool PoligoniUgualiDbl(const QPolygonF& A, const QPolygonF& B);
bool areImagesEqual(const QImage& a, const QImage& b);
QByteArray imageHash(const QImage& image);

// ---------------------------------------------------------------------------
// Distances, sides, slopes.
// Single precision on purpose: snapping compares its results with small tolerances.
qreal DistanzaPtPtDbl(const QPointF& A, const QPointF& B);
qreal DistanzaPtRettaDbl(const QPointF& P, const QLineF& L);
qreal DistanzaConSegnoPtRettaDbl(const QPointF& P, const QLineF& L);
qreal PosizionePtRettaDbl(const QPointF& P, const QPointF& A, const QPointF& B);
bool Destra(const QPointF& P, const QPointF& A, const QPointF& B);
bool DestraLineaDbl(const QPointF& P, const QLineF& L);
bool Sinistra(const QPointF& P, const QPointF& A, const QPointF& B);
bool sinistraTrePunti(const QPointF& P1, const QPointF& P2, const QPointF& P3);
qreal PendenzaRettaDbl(const QLineF& L);
bool SegmentoSuRettaDbl(const QLineF& S, const QLineF& L, qreal eps);

// ---------------------------------------------------------------------------
// Containment.
bool PtInternoSegDbl(const QPointF& P, const QLineF& L);
bool PtEsternoSegDbl(const QPointF& P, const QLineF& L);
// P lies within L's extent, more than eps inside its ends.
bool PtInternoSegDblEps(const QPointF& P, const QLineF& L, qreal eps);
bool PtInternoSegAperto(const QPointF& P, const QLineF& L);
bool PtInternoPoligonoDbl(const QPointF& P, const QPolygonF& poly);

// ---------------------------------------------------------------------------
// Angles (radians unless said otherwise).
qreal AngoloDuePuntiDbl(const QPointF& A, const QPointF& B);
qreal AngoloDuePuntiSchermoDbl(const QPointF& A, const QPointF& B);
qreal AngoloTrePuntiDbl(const QPointF& A, const QPointF& O, const QPointF& B);
bool RetteParalleleDbl(const QLineF& L1, const QLineF& L2, qreal tolGradi);
qreal InterpolaSuSegmentoDbl(const QLineF& L, qreal a, qreal b, const QPointF& P);

// ---------------------------------------------------------------------------
// Lines.
bool IntersezioneRettaDbl(const QLineF& L1, const QLineF& L2, QPointF& P);
bool IntersezioneSegmentiAngDbl(const QLineF& L1, const QLineF& L2, QPointF& P, qreal tolGradi);
void RettaParallelaDbl(const QPointF& P1, const QPointF& P2, qreal dist, QPointF& Q1, QPointF& Q2);
void SpostaSegmentoParalleloDbl(QPointF& P1, QPointF& P2, short side, qreal dist);
void RettaPerpendicolareDbl(const QPointF& P, const QLineF& L, QLineF& out);
void BordiParalleliDbl(const QLineF& S, qreal width, QLineF& left, QLineF& right);
void AllungaSegmentoDbl(QLineF& L, qreal x);
void BisettriceAngoloDbl(QLineF& out, const QPointF& A, const QLineF& L, const QPointF& P);
// 0: lines meeting or collinear; 1: parallel, same direction; 2: parallel, opposite.
int BisettriceDueRetteDbl(const QLineF& L1, const QLineF& L2, QLineF& out, bool left);
// The same bisector under the name the roof generators use: `lato` true makes it point
// to the left of l1 (cross product > 0).
inline short BisettricePos(const QLineF& l1, const QLineF& l2, QLineF& out, bool lato)
{
    return short(BisettriceDueRetteDbl(l1, l2, out, lato));
}
int ContaIntersezioniPoligonoDbl(const QPolygonF& poly, const QLineF& L);
bool IntersezioneListaLineeDbl(const QList<QLineFEx>& lines, QPointF& P, qreal eps);

// Where the line through a1 and a2 meets the line through b1 and b2 in the x-y plane, with
// z the mean of the two lines' z there; false, risultato untouched, when they are
// parallel. The mitres of swept sections use it.
bool TrovaIntersezione(const tPunto& a1, const tPunto& a2, const tPunto& b1, const tPunto& b2, tPunto& risultato);

// ---------------------------------------------------------------------------
// Circles.
bool FindLineCircleIntersections(qreal cx, qreal cy, qreal r, const QPointF& P1, const QPointF& P2,
                                 QPointF& I1, QPointF& I2);
QPolygonF IntersezioniSegmentoCerchioDbl(qreal cx, qreal cy, qreal r, const QPointF& P1,
                                         const QPointF& P2);

// ---------------------------------------------------------------------------
// Polygons.
// Offsets the first n vertices (all when n is -1) of a closed outline: a positive dist
// grows it, a negative one shrinks it. Tells the user when it cannot.
void OffsetPoligonoDbl(QPolygonF& poly, qreal dist, bool estremi, int n = -1);
// Drops repeated vertices and vertices in line (in plan and height) with their neighbours.
void pulisciPoligono(QPolygonF& poly, QVector<qreal>& quote);
QPolygonF togliPuntoChiusura(const QPolygonF& poly, qreal tol);
// Vertices whose corner angle (degrees) is below b and at most a.
QPolygonF verticiAngolari(const QPolygonF& poly, qreal a, qreal b, qreal tol);

#endif // XGEOMETRIAUNIT_H
