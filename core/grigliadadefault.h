// A new grid mesh that takes the window's default mesh's style (material, colours, pen,
// flags) but none of its geometry: the generators fill its rows themselves.
#ifndef GRIGLIADADEFAULT_H
#define GRIGLIADADEFAULT_H

class CTipoMeshRec;
class MainWindow;
class QGraphicsItem;

namespace grigliaDaDefault {

// Made under `piano`; with no default mesh in the window, a plain grid mesh.
CTipoMeshRec* nuova(MainWindow* win, QGraphicsItem* piano);

} // namespace grigliaDaDefault

#endif // GRIGLIADADEFAULT_H
