// Modella → "RoofTiles": the roof tiles generator opened over the main window.
#ifndef COMANDOROOFTILES_H
#define COMANDOROOFTILES_H

class MainWindow;

namespace comandoRoofTiles {

// Serves the form's action with the generator.
void collega(MainWindow* win);

} // namespace comandoRoofTiles

#endif // COMANDOROOFTILES_H
