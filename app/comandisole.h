// "Genera luce solare..." and "Animazione sole...", from the menu and from the light
// page's buttons.
#ifndef COMANDISOLE_H
#define COMANDISOLE_H

class MainWindow;

namespace comandiSole {

// Serves the form's two sun actions with their dialogs.
void collega(MainWindow* win);

// The sun position dialog, modal.
void posizioneSole(MainWindow* win);

// The sun animation on the one selected directional light, or on a sun of its own.
void animazioneSole(MainWindow* win);

} // namespace comandiSole

#endif // COMANDISOLE_H
