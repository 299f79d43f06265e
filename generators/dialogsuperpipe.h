// The sweep generator: a section carried along the edges of a slab or roof. For now only
// its line intersection, which the 2D-to-3D converter's mitres use as well.
#ifndef DIALOGSUPERPIPE_H
#define DIALOGSUPERPIPE_H

#include "core/globaliunit.h"
#include "core/globalrecords.h"

class DialogSuperPipe
{
public:
    // Where the line through a1 and a2 meets the line through b1 and b2 in the x-y plane,
    // with z the mean of the two lines' z there; false, risultato untouched, when they
    // are parallel (determinant within 1E-12).
    static bool TrovaIntersezione(const tPunto& a1, const tPunto& a2, const tPunto& b1, const tPunto& b2,
                                  tPunto& risultato);
};

#endif // DIALOGSUPERPIPE_H
