// The point-cloud tools that the cloud pages and the function palette open: point
// management, polygons from the section and an object from the section. Each checks
// what it needs of the selection, then opens its tool.
#ifndef STRUMENTINUVOLA_H
#define STRUMENTINUVOLA_H

class MainWindow;

namespace strumentiNuvola {

// The point-management window of the clouds.
void gestionePunti(MainWindow& win);
// Polygons from the one selected cloud; another selection is told to choose one.
void poligoniDaNuvola(MainWindow& win);
// An object from the section points of the one selected cloud; with another selection
// nothing happens.
void oggettoDaSezione(MainWindow& win);

}

#endif // STRUMENTINUVOLA_H
