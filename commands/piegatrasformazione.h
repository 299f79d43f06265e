// The undo entry of an item's transform folded into its geometry: where the element
// stood before and after the fold (position, transform, rotation, scale and a segment's
// line). Each step puts one of the two back whole: the fold gives up the position, so an
// entry that kept only the line would bring a segment back about the origin.
#ifndef PIEGATRASFORMAZIONE_H
#define PIEGATRASFORMAZIONE_H

#include <QLineF>
#include <QPointF>
#include <QTransform>
#include <QUndoCommand>

#include "commands/itemguardato.h"

class CTipiElementi;

class PiegaTrasformazione : public QUndoCommand
{
public:
    // Records the element as it stands now: make it before the fold, then call
    // `registraDopo` once the fold is done.
    explicit PiegaTrasformazione(CTipiElementi* elemento, QUndoCommand* parent = nullptr);

    void registraDopo();
    // False when the fold left the element as it was: such an entry is not worth a step.
    bool cambiato() const;

    void undo() override;
    void redo() override;

private:
    struct Collocazione
    {
        QPointF pos;
        QTransform trasformazione;
        qreal rotazione = 0;
        qreal scala = 1;
        QLineF linea;
        bool operator==(const Collocazione& altra) const;
    };

    Collocazione leggi() const;
    void applica(const Collocazione& c);

    CTipiElementi* m_elemento = nullptr;
    ItemGuardato m_guardia;
    Collocazione m_prima;
    Collocazione m_dopo;
};

#endif // PIEGATRASFORMAZIONE_H
