// The wall page's length and angle fields. A new length or angle does not change the
// walls in place: each selected wall gives way to an edited copy, the walls that were
// joined to it are fitted again without it, and the copy is joined with the walls it now
// meets; all of it is one undo step.
#include "app/paginamuro.h"

#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "app/lineamodificata.h"
#include "app/sostituzionemuri.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLineF>

#include <functional>

namespace {

// A wall's new axis in scene coordinates, and how far its end 1 moved forward along the
// axis: the openings keep their place in the plan by that much less distance from end 1.
struct AsseRifatto {
    QLineF asse;
    qreal avanzamentoInizio = 0;
};
using RifaiAsse = std::function<AsseRifatto(const QLineF&)>;

// Replaces every selected wall by a copy on its new axis, squared at both ends before it
// is joined again. False when no wall is selected: then nothing is recorded.
bool sostituisciMuri(MainWindow& win, const QString& testo, const RifaiAsse& rifaiAsse, bool vietaSuddivisione)
{
    const auto suNuovoAsse = [&rifaiAsse](CTipoMurRec& copia) {
        const AsseRifatto nuovo = rifaiAsse(copia.getAxeScene());
        copia.setLine(utility::mapFromSceneLine(nuovo.asse, &copia));
        // The item's origin goes back onto end 1, where the openings count from.
        copia.aggiornaPos();
        copia.refreshSelectionPolygon(-1);
        copia.offsetOpening(-nuovo.avanzamentoInizio);
    };
    return sostituzioneMuri::sostituisci(win, testo, suNuovoAsse, sostituzioneMuri::kEntrambi, vietaSuddivisione);
}

} // namespace

void PaginaMuro::on_lineEdit_lunghezzamuro_editingFinished()
{
    qreal lunghezza = 0;
    // A wall of no length has no direction to grow back along.
    if (!campopannello::leggi(w.FormatLunghezza(), ui->lineEdit_lunghezzamuro, campopannello::kMisuraMinima,
                              campopannello::kMassimo, lunghezza))
        return;
    const int estremo = ui->comboBox_estremodamodificare->currentIndex();
    const auto rifai = [lunghezza, estremo](const QLineF& asse) {
        return AsseRifatto{lineaModificata::conLunghezza(asse, lunghezza, estremo),
                           lineaModificata::spostamentoInizio(asse.length(), lunghezza, estremo)};
    };
    if (sostituisciMuri(w, tr("Modifica lunghezza"), rifai, false))
        aggiornaPaginaMuro();
}

void PaginaMuro::on_lineEdit_angolomuro_editingFinished()
{
    qreal angolo = 0;
    // Only a changed angle turns the walls: passing through the field leaves them be.
    if (!campopannello::leggi(w.FormatAngle(), ui->lineEdit_angolomuro, campopannello::kMinimo,
                              campopannello::kMassimo, angolo))
        return;
    const int estremo = ui->comboBox_estremodamodificare->currentIndex();
    const auto rifai = [angolo, estremo](const QLineF& asse) {
        return AsseRifatto{lineaModificata::conAngolo(asse, angolo, estremo), 0};
    };
    // When end 2 moves, its new place does not split the wall it meets side-on.
    if (sostituisciMuri(w, tr("Modifica angolo"), rifai, estremo != lineaModificata::kMuoviEstremo1))
        aggiornaPaginaMuro();
}
