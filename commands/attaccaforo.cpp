/*
 * Turns one polygon into a hole of another and back. The constructor records the hole's parent and
 * scene position and the flags that redo will overwrite, so the command must be built before
 * either shape is changed. Both directions give up unless both shapes still exist, and both
 * rebuild the target before refreshing the hole.
 */
#include "commands/attaccaforo.h"

#include "elements/ctiposolspezrec.h"

#include <QObject>

namespace {

// Null when the item is gone or is not of this class.
CTipoSolSpezRec* poligono(const ItemGuardato& guardia)
{
    return dynamic_cast<CTipoSolSpezRec*>(guardia.get());
}

void rinnovaForo(CTipoSolSpezRec* foro)
{
    foro->aggiornaPos();
    foro->updateLabels();
    foro->updateHandles();
}

} // namespace

AttaccaForoCommand::AttaccaForoCommand(CTipoSolSpezRec* bersaglio, CTipoSolSpezRec* foro, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_bersaglio(bersaglio)
    , m_foro(foro)
    , m_padrePrima(foro ? foro->parentItem() : nullptr)
    , m_posizioneScena(foro ? foro->scenePos() : QPointF())
    , m_bersaglioChiuso(bersaglio && bersaglio->chiuso())
    , m_bersaglioSemplice(!bersaglio || bersaglio->isSimple())
    , m_foroChiuso(foro && foro->chiuso())
{
    setText(QObject::tr("Fori"));
}

void AttaccaForoCommand::redo()
{
    CTipoSolSpezRec* bersaglio = poligono(m_bersaglio);
    CTipoSolSpezRec* foro = poligono(m_foro);
    if (!bersaglio || !foro)
        return;
    bersaglio->aggiornaPos();
    foro->setChiuso(true);
    bersaglio->setChiuso(true);
    bersaglio->addHole(foro);
    bersaglio->setIsSimple(false);
    bersaglio->calcolaAltezzeVertici();
    bersaglio->update3D();
    rinnovaForo(foro);
    // The hole is drawn and built as part of its target.
    foro->removeFrom3D();
    foro->setSelected(false);
}

void AttaccaForoCommand::undo()
{
    CTipoSolSpezRec* bersaglio = poligono(m_bersaglio);
    CTipoSolSpezRec* foro = poligono(m_foro);
    if (!bersaglio || !foro)
        return;
    foro->setParentItem(m_padrePrima);
    // The parent is set first because an item's position is in its parent's coordinates. For an
    // unrotated, unscaled parent at (100, 0), a saved scene point (130, 20) becomes (30, 20).
    foro->setPosNoSignal(m_padrePrima ? m_padrePrima->mapFromScene(m_posizioneScena) : m_posizioneScena);
    foro->setIsHole(false);
    foro->setChiuso(m_foroChiuso);
    bersaglio->setChiuso(m_bersaglioChiuso);
    bersaglio->setIsSimple(m_bersaglioSemplice);
    bersaglio->calcolaAltezzeVertici();
    bersaglio->update3D();
    rinnovaForo(foro);
    // Undone while deleted (its conversion undone first), the shape stays without form.
    if (!foro->deleted())
        foro->update3D();
}
