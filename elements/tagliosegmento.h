// The cut of a segment in two along a line, for the cut of elements along a segment.
#ifndef TAGLIOSEGMENTO_H
#define TAGLIOSEGMENTO_H

#include <QLineF>

class CTipoSegRec;
class QGraphicsItem;

namespace taglioSegmento {

// Replaces `segmento` by its two pieces on either side of `taglio` (scene): the piece of
// the first end goes under `primo` when that end lies right of the line, else under
// `secondo`, the other piece under the other parent; recorded as a delete and two adds
// (unless the window suspends undo), both pieces selected. False, touching nothing, when
// the line does not cross the segment between its ends.
bool taglia(CTipoSegRec* segmento, QGraphicsItem* primo, QGraphicsItem* secondo, const QLineF& taglio);

} // namespace taglioSegmento

#endif // TAGLIOSEGMENTO_H
