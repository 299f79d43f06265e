// The stair turns, scales and moves as an object group does, its item transform then
// baked into its placement.
#include "elements/ctiposcalarec.h"

#include "core/utilitytavem.h"
#include "elements/rototraslazionegruppo.h"

void CTipoScalaRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    if (!rototraslazioneGruppo::applica(this, centro, shift, angolo, scala))
        return;
    utility::recalculateGeometry(this, false);
    updateHandles();
    updateLabels();
}
