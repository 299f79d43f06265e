// "Stacca infisso" kept for undo: the frame object of an opening's fixture becomes a free
// object of the floor, where it is seen, and the opening is left without fixture. The
// fixture with its kind, sections and leaves is not freed but taken out of the scene, so
// that undo gives the opening its fixture back and the object its place under it; the
// command frees the fixture when it goes while the fixture is still out.
#ifndef COMANDOSTACCAINFISSO_H
#define COMANDOSTACCAINFISSO_H

#include "commands/itemguardato.h"

#include <QGraphicsItem>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

class CTipoInfissoRec;
class CTipoLucRec;

class ComandoStaccaInfisso : public QUndoCommand
{
public:
    // `infisso` must have a frame object; each redo detaches it into `piano`.
    ComandoStaccaInfisso(CTipoInfissoRec* infisso, CTipoLucRec* piano, QUndoCommand* parent = nullptr);
    ~ComandoStaccaInfisso() override;

    void undo() override;
    void redo() override;

private:
    ItemGuardato m_infisso;
    ItemGuardato m_apertura;
    ItemGuardato m_oggetto;
    ItemGuardato m_piano;
    // The object under its fixture, as it was.
    QTransform m_formaNelInfisso;
    QPointF m_posizioneNelInfisso;
    QGraphicsItem::GraphicsItemFlags m_flagNelInfisso;
};

#endif // COMANDOSTACCAINFISSO_H
