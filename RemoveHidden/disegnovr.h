// The drawing of the hidden-line engine's held result into the vector view.
#ifndef DISEGNOVR_H
#define DISEGNOVR_H

class MainWindow;

// Draws the held result into `finestra`'s vector scene: the faces of its mode, the
// sections and the section lines. Adds items only; the caller clears the scene.
void disegnaVR(MainWindow* finestra);

#endif // DISEGNOVR_H
