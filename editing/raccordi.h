// Fillets: two straight elements joined by a curve tangent to both. Segments get an arc
// (the automatic radius is found from the geometry, or the user gives one) or an open
// parabolic polyline; walls are replaced by trimmed copies and the arc becomes a chain of
// short walls. Lengths in scene centimetres, angles in degrees as QLineF measures them.
#ifndef RACCORDI_H
#define RACCORDI_H

#include <QLineF>
#include <QPointF>

class CTipoArcoRec;
class CTipoMurRec;
class CTipoSegRec;

// Where the two lines cross (ptX), whether the crossing lies within each (ptXInterno),
// the distance of the crossing from each end (dist[line][end]), the end of each line
// nearer to it (estremoVicino, 1 on a tie) and the bisector of the angle at the crossing
// between the two far ends. With `ammettiIntersezione` a crossing within both lines
// trims both near ends onto it (recorded); without it that case is refused. False,
// with the user told, when the fillet cannot go on.
bool PreparaRaccordoCircolare(QPointF& ptX, CTipoSegRec* seg[2], double dist[2][2], bool ptXInterno[2],
                              short estremoVicino[2], QLineF& bis, bool ammettiIntersezione);

// The arc tangent to one segment at the end nearest the crossing, the other segment's
// near end moved onto its tangent point: one entry "Raccordo circolare".
bool SubGeneraRaccordoCircolare(CTipoSegRec* gSDEseg[2]);
bool SubGeneraRaccordoCircolare(CTipoMurRec* mur[2]);
// The arc of the given radius inside the angle of the two far ends; both near ends move
// onto its tangent points.
bool SubGeneraRaccordoCircolareRaggio(CTipoSegRec* gSDEseg[2], qreal raggioRaccordoCircCm);
bool SubGeneraRaccordoCircolareRaggio(CTipoMurRec* mur[2], qreal raggioRaccordoCircCm);
// An open polyline of `maxSegSpezzata` vertices from the first segment's near end to the
// second's, enveloped by the lines that join the two; the segments stay as they are.
bool SubGeneraRaccordoParabolico(CTipoSegRec* gSDEseg[2], int maxSegSpezzata);

// The arc of `radius` tangent to the segment's line and to the arc's circle: the segment's
// end nearer the arc moves onto its tangent point and the arc is replaced by a copy
// trimmed at its own; one undo entry.
void SubGeneraRaccordoArcoSeg(CTipoSegRec* seg, CTipoArcoRec* arc, qreal radius);

#endif // RACCORDI_H
