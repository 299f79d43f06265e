// The sample combos show a picture of their entry, not its name: before painting they
// empty the text of every row, so neither the closed face nor the pop-up shows a name.
#ifndef SVUOTATESTIRIGHE_H
#define SVUOTATESTIRIGHE_H

#include "core/globaliunit.h"

class QComboBox;

void svuotaTestiRighe(QComboBox* combo);

#endif // SVUOTATESTIRIGHE_H
