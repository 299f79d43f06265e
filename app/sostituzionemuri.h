// Editing selected walls by replacing them: a wall's outline depends on the walls joined
// to it, so a change of its axis, thickness, snap distance or height class is made on a
// copy. Each selected wall gives way to its edited copy, the walls joined to it at the
// ends concerned are fitted again without it, and the copy is joined anew with the walls
// of its floor; all of it is one undo entry, and the walls that stand for the copies end
// up selected.
#ifndef SOSTITUZIONEMURI_H
#define SOSTITUZIONEMURI_H

#include <QString>

#include <functional>

class CTipoMurRec;
class MainWindow;

namespace sostituzioneMuri {

// The ends a replacement fits again and joins: end 1, end 2, or both.
constexpr short kEstremo1 = 0;
constexpr short kEstremo2 = 1;
constexpr short kEntrambi = -1;

// The edit of one copy, made once it stands in the floor of the wall it replaces and
// before its openings, grips and labels are placed anew and it is joined.
using ModificaCopia = std::function<void(CTipoMurRec& copia)>;

// Replaces every selected wall of `win` (on a floor, not deleted) by a copy edited by
// `modifica`, in one undo macro named `testo`, fitting again and joining only at
// `estremo`. False when no wall is selected: then nothing is recorded. The window's
// selection lists follow the new walls.
bool sostituisci(MainWindow& win, const QString& testo, const ModificaCopia& modifica, short estremo,
                 bool vietaSuddivisione);

} // namespace sostituzioneMuri

#endif // SOSTITUZIONEMURI_H
