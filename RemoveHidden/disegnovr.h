// The drawing of the hidden-line engine's held result into the vector view.
#ifndef DISEGNOVR_H
#define DISEGNOVR_H

class MainWindow;
class QColor;

// A face's colour (r, g, b, alpha from 0 to 1) as the drawing and the copy use it: each
// component times 255, truncated; `opaco` takes alpha 255.
QColor coloreFacciaVR(const float colore[4], bool opaco);

// Draws the held result into `finestra`'s vector scene: the faces of its mode, the
// sections and the section lines. Adds items only; the caller clears the scene.
void disegnaVR(MainWindow* finestra);

// out = a x b for row-major 4 x 4 matrices.
void moltiplicaMatrici(const double a[4][4], const double b[4][4], double out[4][4]);

#endif // DISEGNOVR_H
