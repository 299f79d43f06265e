// The change "Applica Infisso" makes to one opening's frame, kept for undo: which frame
// the opening has, the frame's kind, object and transform, and whether the frame was
// made for it. Undo gives the opening back the frame and object it had; a frame made
// for it is taken out of the scene until redo, and freed with the command if it is then
// still out.
#ifndef COMANDOAPPLICAINFISSO_H
#define COMANDOAPPLICAINFISSO_H

#include "commands/itemguardato.h"

#include <QTransform>
#include <QUndoCommand>

class CTipoAperturaRec;
class CTipoInfissoRec;
class CTipoObjRec;

class ComandoApplicaInfisso : public QUndoCommand
{
public:
    // The state of a frame of `apertura`.
    struct Stato {
        ItemGuardato infisso;
        int tipo = 0;
        ItemGuardato oggetto;
        QTransform trasformazione;
    };
    static Stato statoDi(CTipoAperturaRec* apertura);

    // `prima` and `dopo` are the states before and after the change, which is already
    // made: the first redo changes nothing. `nuovo` tells that `dopo`'s frame was made
    // by the change.
    ComandoApplicaInfisso(CTipoAperturaRec* apertura, const Stato& prima, const Stato& dopo, bool nuovo,
                          QUndoCommand* parent = nullptr);
    ~ComandoApplicaInfisso() override;

    void undo() override;
    void redo() override;

private:
    void applica(const Stato& stato);

    ItemGuardato m_apertura;
    Stato m_prima;
    Stato m_dopo;
    ItemGuardato m_nuovoInfisso;
    bool m_primaVolta = true;
};

#endif // COMANDOAPPLICAINFISSO_H
