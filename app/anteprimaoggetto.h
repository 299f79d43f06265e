// The preview of a library object being saved: the user picks the plan, the 3D view or
// the vector view while the 3D view is on screen; otherwise the plan on its background.
#ifndef ANTEPRIMAOGGETTO_H
#define ANTEPRIMAOGGETTO_H

#include <QColor>
#include <QImage>

class MainWindow;

namespace anteprimaOggetto {

struct Scelta {
    int vista = 0; // DialogObjPreview::Scelta
    bool trasparente = false;
};

// Runs the preview choice only while the 3D dock is visible.
Scelta chiedi(MainWindow* win);

// What the library writer is given for `scelta`: a picture (null for the plan, which
// the writer draws itself) and the background of the plan picture. An empty vector
// view is told to the user and gives the plan.
struct Anteprima {
    bool conImmagine = false;
    QImage immagine;
    QColor sfondo;
};
Anteprima prepara(MainWindow* win, const Scelta& scelta);

} // namespace anteprimaOggetto

#endif // ANTEPRIMAOGGETTO_H
