// The wall page's length and angle fields. A new length or angle does not change the
// walls in place: each selected wall gives way to an edited copy, the walls that were
// joined to it are fitted again without it, and the copy is joined with the walls it now
// meets; all of it is one undo step.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "app/lineamodificata.h"
#include "app/selezionatidasostituire.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/selezionemurosospesa.h"
#include "scene/scene.h"

#include <QComboBox>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QLineF>
#include <QList>
#include <QUndoStack>

#include <functional>

namespace {

// A wall's new axis in scene coordinates, and how far its end 1 moved forward along the
// axis: the openings keep their place in the plan by that much less distance from end 1.
struct AsseRifatto {
    QLineF asse;
    qreal avanzamentoInizio = 0;
};
using RifaiAsse = std::function<AsseRifatto(const QLineF&)>;

// Puts the copy of a replaced wall into the floor on its new axis, squared at both ends
// and selected, with its openings, labels and grips placed anew.
void posaCopia(CTipoMurRec* copia, QGraphicsItem* padre, const RifaiAsse& rifaiAsse)
{
    copia->setParentItem(padre);
    const AsseRifatto nuovo = rifaiAsse(copia->getAxeScene());
    copia->setLine(utility::mapFromSceneLine(nuovo.asse, copia));
    // The item's origin goes back onto end 1, where the openings count from.
    copia->aggiornaPos();
    copia->refreshSelectionPolygon(-1);
    copia->offsetOpening(-nuovo.avanzamentoInizio);
    copia->updateOpening();
    copia->updateInfissi();
    copia->setSelectableMovable();
    copia->selectItem();
    copia->addLabels();
    copia->addHandles();
    const QVector<CTipoAperturaRec*> aperture = copia->getListOpening();
    for (CTipoAperturaRec* apertura : aperture)
        apertura->addLabels();
}

// Replaces every selected wall by a copy on its new axis, in one undo macro, and joins
// the copies again; the walls that stand for them end up selected. False when no wall is
// selected: then nothing is recorded.
bool sostituisciMuri(MainWindow& win, const QString& testo, const RifaiAsse& rifaiAsse, bool vietaSuddivisione)
{
    Scene* scena = win.getScene();
    const QList<CTipoMurRec*> vecchi = selezionatiDaSostituire<CTipoMurRec>(scena, tipoItem(TYPE_WALL));
    if (vecchi.isEmpty() || !win.undoStack)
        return false;
    // The window's selection lists are brought up to date once, at the end.
    SelezioneMuroSospesa sospese;
    win.undoStack->beginMacro(testo);
    // The copies wait outside the floor while the walls joined to the old ones are
    // fitted again without them: a copy already there would be joined, and so replaced,
    // by that fitting.
    QList<CTipoMurRec*> nuovi;
    for (CTipoMurRec* vecchio : vecchi) {
        auto* copia = new CTipoMurRec(vecchio, nullptr);
        sospese.aggiungi(copia);
        sospese.aggiungi(vecchio);
        win.undoStack->push(new DeleteCommand(vecchio));
        nuovi << copia;
    }
    for (CTipoMurRec* vecchio : vecchi)
        vecchio->CancellaMuro();
    for (qsizetype i = 0; i < vecchi.size(); ++i) {
        CTipoMurRec* copia = nuovi.at(i);
        posaCopia(copia, vecchi.at(i)->parentItem(), rifaiAsse);
        win.undoStack->push(new AddCommand(copia, scena, copia->parentItem(), false));
    }
    // A join may replace the copy itself: the wall that stands for it goes on.
    QList<CTipoMurRec*> vivi;
    for (CTipoMurRec* copia : std::as_const(nuovi)) {
        if (copia->deleted())
            continue;
        CTipoMurRec* vivo = copia;
        CTipoMurRec::fondiMuroNelPiano(copia, vietaSuddivisione, -1, &vivo);
        if (vivo) {
            sospese.aggiungi(vivo);
            vivi << vivo;
        }
    }
    for (CTipoMurRec* vivo : std::as_const(vivi)) {
        if (!vivo->deleted())
            vivo->selectItem();
    }
    win.undoStack->endMacro();
    win.m_statoSelezione = win.verificaSelezione(false);
    win.m_list_currentSelection = scena->listSelectedItem(true, false);
    return true;
}

} // namespace

void MainWindow::on_lineEdit_lunghezzamuro_editingFinished()
{
    qreal lunghezza = 0;
    // A wall of no length has no direction to grow back along.
    if (!campopannello::leggi(FormatLunghezza(), ui->lineEdit_lunghezzamuro, campopannello::kMisuraMinima,
                              campopannello::kMassimo, lunghezza))
        return;
    const int estremo = ui->comboBox_estremodamodificare->currentIndex();
    const auto rifai = [lunghezza, estremo](const QLineF& asse) {
        return AsseRifatto{lineaModificata::conLunghezza(asse, lunghezza, estremo),
                           lineaModificata::spostamentoInizio(asse.length(), lunghezza, estremo)};
    };
    if (sostituisciMuri(*this, tr("Modifica lunghezza"), rifai, false))
        aggiornaPaginaMuro();
}

void MainWindow::on_lineEdit_angolomuro_editingFinished()
{
    qreal angolo = 0;
    // Only a changed angle turns the walls: passing through the field leaves them be.
    if (!campopannello::leggi(FormatAngle(), ui->lineEdit_angolomuro, campopannello::kMinimo,
                              campopannello::kMassimo, angolo))
        return;
    const int estremo = ui->comboBox_estremodamodificare->currentIndex();
    const auto rifai = [angolo, estremo](const QLineF& asse) {
        return AsseRifatto{lineaModificata::conAngolo(asse, angolo, estremo), 0};
    };
    // When end 2 moves, its new place does not split the wall it meets side-on.
    if (sostituisciMuri(*this, tr("Modifica angolo"), rifai, estremo != lineaModificata::kMuoviEstremo1))
        aggiornaPaginaMuro();
}
