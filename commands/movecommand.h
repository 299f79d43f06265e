// The undo entry of a move of the selection (drag, numeric move, translation, parallel
// copy, alignment, placing an opening along its wall). The caller pushes it before it
// moves anything: the command records where every item stands, and from then on each
// undo and each redo exchanges the recorded state with the present one. Never merges.
#ifndef MOVECOMMAND_H
#define MOVECOMMAND_H

#include <QList>
#include <QPointer>
#include <QUndoCommand>

#include <memory>
#include <unordered_map>

#include "commands/postiaperture.h"
#include "core/globaliunit.h"

class QGraphicsItem;
class QGraphicsScene;
class CTipiElementi;
class CTipoMurRec;
class ElaboratedItems;
class MainWindow;
class PosaEsatta;

class MoveCommand : public QUndoCommand
{
public:
    enum { Id = 1234 };

    // Records the scene's selected items.
    explicit MoveCommand(QGraphicsScene* scene, QUndoCommand* parent = nullptr, bool seleziona = true);
    // Records the given elements; an entry that is not a graphics item is skipped.
    MoveCommand(QGraphicsScene* scene, QList<CTipiElementi*> listItem, QUndoCommand* parent = nullptr,
                bool seleziona = true);
    ~MoveCommand() override;

    void undo() override;
    void redo() override;
    int id() const override { return Id; }
    bool mergeWith(const QUndoCommand* other) override;

    // The items recorded, in order (null for one freed since).
    QList<QGraphicsItem*> itemRegistrati() const;
    bool seleziona() const { return selezionaElemento; }

private:
    enum class Verso { Annulla, Ripeti };

    void registra(const QList<QGraphicsItem*>& items);
    ElaboratedItems* nuovoRecord(QGraphicsItem* item);
    // One undo or redo: every record's item steps to the recorded state, which the record
    // then holds for the next step.
    void esegui(Verso verso);
    // Moves one item; the element that needs a refresh afterwards, or null.
    CTipiElementi* passo(ElaboratedItems* record, QGraphicsItem* item, Verso verso);
    // A wall's step: its place and its whole copy exchanged; true when the wall changed
    // shape, its openings then stepped too.
    bool passoMuro(ElaboratedItems* record, CTipoMurRec* muro);
    CTipiElementi* passoGrip(ElaboratedItems* record, QGraphicsItem* grip, Verso verso);
    // The shape a grip reshapes, when the grip's step works it out again from where the
    // grip lands: under a turn that lands a rounding away.
    static CTipiElementi* formaDelGrip(QGraphicsItem* item);
    MainWindow* finestra() const;

    QList<ElaboratedItems*> movedList;
    // For each grip's record, the exact shape its element steps to next (the one of the
    // press, after a redo the one of the release): the step puts it back to the bit.
    std::unordered_map<const ElaboratedItems*, std::unique_ptr<PosaEsatta>> m_forme;
    // For each wall's record, its openings that no record of their own keeps: a step that
    // reshapes the wall puts them back along it.
    std::unordered_map<const ElaboratedItems*, PostiAperture> m_aperture;
    // Guarded: the stack may outlive the scene while the window is torn down.
    QPointer<QGraphicsScene> myGraphicsScene;
    bool selezionaElemento = true;
};

#endif // MOVECOMMAND_H
