// Vista → "Parametri 3D ...": the 3D view's switches over the main window.
#ifndef COMANDOPARAMETRI3D_H
#define COMANDOPARAMETRI3D_H

class MainWindow;

namespace comandoParametri3D {

// Serves the form's action with the dialog.
void collega(MainWindow* win);

} // namespace comandoParametri3D

#endif // COMANDOPARAMETRI3D_H
