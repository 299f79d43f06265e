// Every change Updater makes to the program folder goes through this one point, so that
// a test can make a move, a removal or the write test fail where a real system would
// (a locked executable, a read-only folder) without needing those rights taken away.
#ifndef OPERAZIONIFILE_H
#define OPERAZIONIFILE_H

#include <QString>

namespace updater {

class OperazioniFile
{
public:
    virtual ~OperazioniFile();

    // Each answers false on failure and then puts the reason into `errore` when given.
    virtual bool rinomina(const QString& da, const QString& a, QString* errore = nullptr);
    // Renames `da` onto `a` in one step, replacing the file there: whoever looks at `a`
    // finds the old file or the new one, never none, whenever the process stops.
    virtual bool sostituisci(const QString& da, const QString& a, QString* errore = nullptr);
    virtual bool rimuovi(const QString& percorso, QString* errore = nullptr);
    // Copies onto a path that must not exist.
    virtual bool copia(const QString& da, const QString& a, QString* errore = nullptr);
    virtual bool creaCartella(const QString& percorso);
    virtual bool rimuoviCartella(const QString& percorso);
    // True when a running program holds the executable `percorso`, so that it cannot be
    // replaced now; nothing is changed by asking.
    virtual bool inUso(const QString& percorso);
    // Creates or opens `percorso`, writes a line and closes it.
    virtual bool scriviProva(const QString& percorso);
};

}

#endif // OPERAZIONIFILE_H
