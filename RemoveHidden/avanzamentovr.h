// The progress of the engine's stages and the guard against entering the engine from
// the events it lets through. A stage lets the event loop run whenever its progress
// value changes, so that the progress bar repaints; what those events start is not
// part of the running stage, and a stage started from there refuses while the engine
// is busy. A stage called by another stage's own code (the second phase running the
// first, a phase collecting the faces again) nests and runs.
#ifndef AVANZAMENTOVR_H
#define AVANZAMENTOVR_H

class QProgressBar;

// Shows `valore` when it differs from what the bar shows (with no bar, from `ultimo`,
// which follows the value), then lets pending events through.
void avanzamentoVR(QProgressBar* barra, int valore, int& ultimo);

// True while a stage lets events through.
bool eventiVRInCorso();

// Called first by every stage entered from outside the engine. False, with `erroreVR`
// telling the user, when it comes from the events of a running stage: the stage must
// not run. Otherwise true, with `erroreVR` cleared unless another stage is running.
bool ingressoStadioVR();

#endif // AVANZAMENTOVR_H
