// An opening rebuilt in its wall at another place, width or side: the old opening goes
// into the history as deleted and a new one takes its place, with the frame (generated
// or applied) fitted again to the new size. The opening page's width and flip and the
// opening's grips all rebuild through here, inside the undo macro their caller opens.
#ifndef RICOSTRUZIONEAPERTURA_H
#define RICOSTRUZIONEAPERTURA_H

#include <QtGlobal>

class CTipoAperturaRec;
class QUndoStack;

// The replacement of `vecchia` at `distanza` from its wall's end 1, `larghezza` wide,
// flipped to the other side of the wall when `inverti`; null, with nothing changed,
// when the opening stands in no wall or the wall cannot hold it there. The old opening
// is left as it was, so that undo brings it back unchanged.
CTipoAperturaRec* ricostruisciApertura(CTipoAperturaRec* vecchia, qreal distanza, qreal larghezza, bool inverti,
                                       QUndoStack* pila);

#endif // RICOSTRUZIONEAPERTURA_H
