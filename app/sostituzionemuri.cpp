#include "app/sostituzionemuri.h"

#include "app/mainwindow.h"
#include "app/selezionatidasostituire.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "commands/riempipagina.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/selezionemurosospesa.h"
#include "elements/vicinatomuri.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QList>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <optional>

namespace sostituzioneMuri {

namespace {

// Puts the copy of a replaced wall into its floor, edited, selected, with its openings,
// labels and grips placed anew.
void posaCopia(CTipoMurRec* copia, QGraphicsItem* padre, const ModificaCopia& modifica)
{
    copia->setParentItem(padre);
    modifica(*copia);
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

} // namespace

bool sostituisci(MainWindow& win, const QString& testo, const ModificaCopia& modifica, short estremo,
                 bool vietaSuddivisione)
{
    Scene* scena = win.getScene();
    const QList<CTipoMurRec*> vecchi = selezionatiDaSostituire<CTipoMurRec>(scena, tipoItem(TYPE_WALL));
    if (vecchi.isEmpty() || !win.undoStack)
        return false;
    // The window's selection lists are brought up to date once, at the end.
    SelezioneMuroSospesa sospese;
    // The copies stand for walls the user selected, whatever kind the palette arms now.
    const QScopedValueRollback<bool> tutti(win.selezionaTutto, true);
    const MacroAnnullabile macro(win.undoStack, testo);
    // Undo ends with the old walls back, selected, and the page showing them.
    QList<QGraphicsItem*> sostituiti(vecchi.cbegin(), vecchi.cend());
    win.undoStack->push(new RiempiPaginaCommand(&win, &CTipoMurRec::fillUserFields, RiempiPaginaCommand::kDopoAnnulla,
                                                sostituiti));
    // The copies wait outside the floor while the walls joined to the old ones are
    // fitted again without them: a copy already there would be joined, and so replaced,
    // by that fitting.
    QList<CTipoMurRec*> nuovi;
    nuovi.reserve(vecchi.size());
    for (CTipoMurRec* vecchio : vecchi) {
        auto* copia = new CTipoMurRec(vecchio, nullptr);
        sospese.aggiungi(copia);
        sospese.aggiungi(vecchio);
        win.undoStack->push(new DeleteCommand(vecchio));
        nuovi << copia;
    }
    // The walls met by the old ones, then by the copies, are found through an index of the
    // floor's walls, not by walking the whole floor for each wall.
    std::optional<VicinatoMuri> vicinato;
    if (win.currentLayer())
        vicinato.emplace(win.currentLayer());
    for (CTipoMurRec* vecchio : vecchi)
        vecchio->CancellaMuro(estremo);
    for (qsizetype i = 0; i < vecchi.size(); ++i) {
        CTipoMurRec* copia = nuovi.at(i);
        posaCopia(copia, vecchi.at(i)->parentItem(), modifica);
        win.undoStack->push(new AddCommand(copia, scena, copia->parentItem(), false));
    }
    // A join may replace the copy itself: the wall that stands for it goes on.
    QList<CTipoMurRec*> vivi;
    vivi.reserve(nuovi.size());
    for (CTipoMurRec* copia : std::as_const(nuovi)) {
        if (copia->deleted())
            continue;
        CTipoMurRec* vivo = copia;
        CTipoMurRec::fondiMuroNelPiano(copia, vietaSuddivisione, estremo, &vivo);
        // A shorter wall no longer holds the openings past its new end: they go, in the
        // same undo step, rather than hang in the air beside it.
        if (vivo && !vivo->deleted())
            vivo->verificaAperture();
        if (vivo) {
            sospese.aggiungi(vivo);
            vivi << vivo;
        }
    }
    for (CTipoMurRec* vivo : std::as_const(vivi)) {
        if (!vivo->deleted())
            vivo->selectItem();
    }
    win.m_statoSelezione = win.verificaSelezione(false);
    win.m_list_currentSelection = scena->listSelectedItem(true, false);
    // Redo ends with the edited walls in place, selected, and the page showing them.
    QList<QGraphicsItem*> nuoviVivi(vivi.cbegin(), vivi.cend());
    win.undoStack->push(new RiempiPaginaCommand(&win, &CTipoMurRec::fillUserFields, RiempiPaginaCommand::kDopoRipeti,
                                                nuoviVivi));
    return true;
}

} // namespace sostituzioneMuri
