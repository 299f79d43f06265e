/*
 * Switches an opening between two recorded frame states. Both undo and redo go through applica,
 * which restores the frame's own values, hands it to the opening and then updates the wall in 3D.
 * A frame made by the change is also unparented after undo and parented again before redo.
 */
#include "scene/comandoapplicainfisso.h"

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"

#include <QGraphicsScene>

namespace {

void aggiornaMuro(CTipoAperturaRec* apertura)
{
    if (auto* muro = dynamic_cast<CTipoMurRec*>(apertura->parentItem()))
        muro->update3D();
}

} // namespace

ComandoApplicaInfisso::Stato ComandoApplicaInfisso::statoDi(CTipoAperturaRec* apertura)
{
    // Without an opening or a frame the defaults stay, and applying such a state leaves the
    // opening with no frame.
    Stato stato;
    if (CTipoInfissoRec* infisso = apertura ? apertura->infisso() : nullptr) {
        stato.infisso = infisso;
        stato.tipo = infisso->tipo();
        stato.oggetto = infisso->idOggetto();
        stato.trasformazione = infisso->transform();
    }
    return stato;
}

ComandoApplicaInfisso::ComandoApplicaInfisso(CTipoAperturaRec* apertura, const Stato& prima, const Stato& dopo,
                                             bool nuovo, QUndoCommand* parent)
    : QUndoCommand(parent), m_apertura(apertura), m_prima(prima), m_dopo(dopo)
{
    if (nuovo)
        m_nuovoInfisso = dopo.infisso.get();
}

ComandoApplicaInfisso::~ComandoApplicaInfisso()
{
    // A frame made by the change and left out of the scene by undo belongs to no one else.
    QGraphicsItem* nuovo = m_nuovoInfisso.get();
    m_nuovoInfisso = nullptr;
    // A scene or a parent item deletes its own items, so only a frame with neither is freed here.
    if (nuovo && !nuovo->scene() && !nuovo->parentItem()) {
        m_dopo.infisso = nullptr;
        m_dopo.oggetto = nullptr;
        delete nuovo;
    }
}

void ComandoApplicaInfisso::applica(const Stato& stato)
{
    auto* apertura = dynamic_cast<CTipoAperturaRec*>(m_apertura.get());
    if (!apertura)
        return;
    auto* infisso = dynamic_cast<CTipoInfissoRec*>(stato.infisso.get());
    if (infisso) {
        infisso->SetTipo(stato.tipo);
        infisso->setIdOggetto(dynamic_cast<CTipoObjRec*>(stato.oggetto.get()));
        infisso->setTransform(stato.trasformazione);
    }
    // Also called with null: this is how undo empties an opening that had no frame.
    apertura->setInfisso(infisso);
    aggiornaMuro(apertura);
}

void ComandoApplicaInfisso::undo()
{
    applica(m_prima);
    // The frame made for the opening leaves the scene with it.
    if (QGraphicsItem* nuovo = m_nuovoInfisso.get()) {
        // Losing its parent only makes the frame a top-level item of the scene, so it must be
        // removed as well.
        nuovo->setParentItem(nullptr);
        if (nuovo->scene())
            nuovo->scene()->removeItem(nuovo);
    }
}

void ComandoApplicaInfisso::redo()
{
    if (m_primaVolta) {
        m_primaVolta = false;
        return;
    }
    // Taking the parent also brings the frame back into that parent's scene.
    if (QGraphicsItem* nuovo = m_nuovoInfisso.get())
        nuovo->setParentItem(m_apertura.get());
    applica(m_dopo);
}
