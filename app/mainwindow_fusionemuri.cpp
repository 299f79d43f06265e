// Joining the selected walls again at one end, as the wall page's force-join buttons and
// snap-distance fields ask. The copy that replaces each wall is squared at that end and
// joined anew; the wall that was joined there is first fitted without the old wall, so
// that a snap distance too short to reach it leaves it with a square end rather than a
// corner cut towards a wall that no longer meets it.
#include "app/mainwindow.h"

#include "app/sostituzionemuri.h"
#include "elements/ctipomurrec.h"

void MainWindow::forzaFusioneUNDO(short ext, bool changeEpsilon, qreal valEpsilon)
{
    const auto perFusione = [ext, changeEpsilon, valEpsilon](CTipoMurRec& copia) {
        if (changeEpsilon) {
            for (short estremo : {sostituzioneMuri::kEstremo1, sostituzioneMuri::kEstremo2}) {
                if (ext == sostituzioneMuri::kEntrambi || ext == estremo)
                    copia.setDistMaxAggancio(estremo, valEpsilon);
            }
        }
        copia.refreshSelectionPolygon(ext);
    };
    sostituzioneMuri::sostituisci(*this, tr("Fusione Muri"), perFusione, ext, false);
}
