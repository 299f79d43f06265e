// The one way floors leave the program as a drawing: options asked, a fresh database
// filled with the 2D drawing or the 3D model, written to the chosen file.
#ifndef ESPORTADXFDWG_H
#define ESPORTADXFDWG_H

#include "core/globaliunit.h"
#include "core/globalrecords.h"

#include <QVector>

class CTipoLucRec;
class MainWindow;
class QMainWindow;

// What an export writes.
enum TipoEsportazioneDxf : short {
    esportazione2D = 0,
    esportazioneModello3D = 1,
    esportazioneDocfa = 2,
};

// Writes the floors of `win` (or the floors placed on a sheet, `listlayerExport`) to a
// file the user names. Kinds 0 and 1 ask format and version first; kind 2 writes
// `layerDocfa`, the prepared DOCFA copy of the current floor, as DXF without asking.
// The filled database stays in `win->m_pDb` until the next export. Failures are shown
// to the user; an existing file is left as it was when the export fails.
void EsportaDxfDwg(MainWindow* win, const QVector<layoutDXF>* listlayerExport,
                   QMainWindow* winParent, short tipoEspor, CTipoLucRec* layerDocfa = nullptr);

#endif // ESPORTADXFDWG_H
