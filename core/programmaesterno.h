// Outside programs the toolbox waits for (the video encoder): started with an argument
// list, never through a shell, found on PATH, and waited for with the event loop
// running, so that the window stays painted and a wait box can stop them. The run goes
// through one replaceable point so that a test decides what the program answers.
#ifndef PROGRAMMAESTERNO_H
#define PROGRAMMAESTERNO_H

#include "core/globaliunit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace programmaEsterno {

struct Esito
{
    bool avviato = false;       // the program was found and started
    bool finitoBene = false;    // it ended by itself with exit code 0
    bool fermato = false;       // the caller stopped it before it ended
    int codiceUscita = -1;
    QString errore;             // why it failed, in words (start failure, crash, exit code)
    QByteArray uscita;          // its standard output
    QByteArray erroreStandard;  // its standard error
};

// Answers true when the run is to be stopped (the user closed the wait box); polled.
using Fermata = std::function<bool()>;
using Esecutore = std::function<Esito(const QString& programma, const QStringList& argomenti, const Fermata& fermata)>;

// Runs `programma` with `argomenti` through the installed runner, else for real, and
// waits for its end (no time limit) or for `fermata` to say stop.
Esito esegui(const QString& programma, const QStringList& argomenti, const Fermata& fermata = {});

// The last `righe` non-empty lines of a program's error output: what a message shows.
QString ultimeRighe(const QByteArray& testo, int righe);

// Makes `esecutore` run programs from now on; an empty function restores the real run.
void imposta(Esecutore esecutore);
void ripristina();

}

#endif // PROGRAMMAESTERNO_H
