// Moving the unpacked entries into the program folder, all or nothing, without a moment
// in which the folder lacks a program that starts: the entries first go to a staging
// folder inside the program folder (a copy when the cache lies on another disk), where
// they get their run permissions and the new program is checked; then each is renamed
// into place on the same disk, and the main executable is replaced last, in one step.
#ifndef INSTALLAZIONE_H
#define INSTALLAZIONE_H

#include "archivioaggiornamento.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace updater {

class OperazioniFile;

class Installazione
{
public:
    // `eseguibile` is the main executable's path in `programma`, `backup` the copy of the
    // old one that the window made before the install.
    Installazione(OperazioniFile& operazioni, const QString& programma, const QString& eseguibile,
                  const QString& backup);
    ~Installazione();
    Installazione(const Installazione&) = delete;
    Installazione& operator=(const Installazione&) = delete;

    // Moves each entry of `elenco` from `sorgente` into the program folder (folders made
    // when missing, names through nomeInstallato, run permission from the stored mode),
    // in byte order of the names, the program last. False with the reason in `errore`,
    // the program folder then as it was.
    bool installa(const QString& sorgente, QList<Entrata> elenco, QString* errore);
    // After a successful install whose program does not start: the entries leave and the
    // old executable returns from its backup. False when the backup could not return.
    bool annulla();
    // Undoes what a run stopped before its switch left in `programma` (whose main
    // executable is `eseguibile`), from the journal of its staging folder, and drops the
    // staging folders of stopped runs, so that the next install finds the folder as the
    // old program had it.
    static void riprendiInterrotte(OperazioniFile& operazioni, const QString& programma, const QString& eseguibile);
    // The new executable is in place (and the backup is the only old copy).
    bool sostituito() const { return m_sostituito; }

private:
    struct Spostamento
    {
        QString da;
        QString a;
    };

    bool creaCartelle(const QString& cartella);
    // Notes in the journal that the file (`tipo` 'f') or folder ('d') `installato` is
    // about to be made in the program folder.
    bool annota(char tipo, const QString& installato);
    void riportaIndietro();

    OperazioniFile& m_operazioni;
    QString m_programma;
    QString m_eseguibile;
    QString m_backup;
    std::unique_ptr<QTemporaryDir> m_transito;
    QList<Spostamento> m_spostati;
    QStringList m_cartelleCreate;
    QString m_programmaInTransito;
    bool m_sostituito = false;
    bool m_conVecchio = false;   // an old executable was there, now in the backup
};

}

#endif // INSTALLAZIONE_H
