// The floor list of the placement dialogs: one entry per floor of the document, "n name",
// marked as drawn, empty or already placed on a sheet (deleted sheets too).
#ifndef ELENCOPIANI_H
#define ELENCOPIANI_H

#include <QPicture>

class CTipoLucRec;
class MainWindow;
class QComboBox;

namespace elencoPiani {

void riempi(QComboBox* lista, MainWindow* win);

// `piano` recorded as the preview shows it at print scale `scala` (pixels per drawing
// centimetre): line widths and patterns are sized for that scale while it records, and
// the print scale is 1 again afterwards.
QPicture registra(MainWindow* win, CTipoLucRec* piano, qreal scala);

}

#endif // ELENCOPIANI_H
