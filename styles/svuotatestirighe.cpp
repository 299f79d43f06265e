#include "styles/svuotatestirighe.h"

#include "core/globaliunit.h"

#include <QComboBox>

void svuotaTestiRighe(QComboBox* combo)
{
    // Only texts still there are cleared: writing an unchanged row would ask for one
    // more paint from inside this one.
    for (int i = 0; i < combo->count(); ++i) {
        if (!combo->itemText(i).isEmpty())
            combo->setItemText(i, QString());
    }
}
