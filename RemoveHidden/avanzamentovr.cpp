/*
 * Passes a stage's progress to the bar and pumps the event loop under a nesting counter, which the
 * entry check reads to turn away stages started by those events.
 */
#include "RemoveHidden/avanzamentovr.h"

#include "RemoveHidden/statovr.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {
int livelloEventiVR = 0;
}

void avanzamentoVR(QProgressBar* barra, int valore, int& ultimo)
{
    if (valore == (barra ? barra->value() : ultimo))
        return;
    ultimo = valore;
    if (barra)
        barra->setValue(valore);
    if (!QCoreApplication::instance())
        return;
    // Counted rather than flagged: if an event handler reports progress itself, its return must
    // leave the outer level still marked.
    ++livelloEventiVR;
    QCoreApplication::processEvents();
    --livelloEventiVR;
}

bool eventiVRInCorso()
{
    return livelloEventiVR > 0;
}

bool ingressoStadioVR()
{
    if (motoreVRInUso() && eventiVRInCorso()) {
        erroreVR = "Le linee nascoste si stanno ancora calcolando: attendere la fine del calcolo in corso.";
        return false;
    }
    if (!motoreVRInUso())
        erroreVR.clear();
    return true;
}
