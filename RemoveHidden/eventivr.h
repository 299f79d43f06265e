// How the engine lets the event loop run while it works: the progress display repaints,
// but nothing the user does reaches the program until the run ends, and a stage entered
// from an event let through here knows it came from outside the run.
#ifndef EVENTIVR_H
#define EVENTIVR_H

// Processes the pending events except the user's input, which waits for the end of the
// run.
void lasciaPassareEventiVR();

// True while lasciaPassareEventiVR processes events: a stage entered now was started by
// one of them, not by the engine's own run, and must refuse.
bool eventiVRInCorso();

#endif // EVENTIVR_H
