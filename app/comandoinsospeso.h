// The command a press of a slider or dial leaves pending in the window until its release.
#ifndef COMANDOINSOSPESO_H
#define COMANDOINSOSPESO_H

class QUndoCommand;

// Takes the pending command when it is a `Comando`, leaving nothing pending; one that
// recorded no element is dropped, since pushing it would make an entry that changes
// nothing. Null when there is nothing to push.
template <typename Comando>
Comando* prendiComandoInSospeso(QUndoCommand*& inSospeso)
{
    auto* comando = dynamic_cast<Comando*>(inSospeso);
    if (!comando)
        return nullptr;
    inSospeso = nullptr;
    if (comando->records().isEmpty()) {
        delete comando;
        return nullptr;
    }
    return comando;
}

#endif // COMANDOINSOSPESO_H
