// A picture of the 3D model laid on the plan, or written to a file: shared by the 3D
// view's copy and save commands and the render viewer's.
#ifndef IMMAGINESULPIANO_H
#define IMMAGINESULPIANO_H

#include <QString>

class CTipoPixmapRec;
class MainWindow;
class QImage;
class QWidget;

namespace immagineSulPiano {

// A raster image element on the current floor at the real size the image dialog last
// framed (print size times the natural scale), placed from the plan camera. The caller
// records it (undo entry) or marks the document. Null when there is no floor, camera or
// usable size.
CTipoPixmapRec* posa(MainWindow* win, const QImage& immagine);

// The file chooser of "Esporta immagine" over every format the image writer knows,
// "jpg" first, starting in `cartella` (the documents folder when empty); empty when
// cancelled.
QString chiediFile(QWidget* genitore, const QString& cartella = QString());

// Whether the format the file's suffix names keeps transparent pixels (PNG, TIFF, …);
// false for those that drop the alpha (JPEG, BMP, …) and for a suffix no writer knows.
bool formatoConTrasparenza(const QString& percorso);

}

#endif // IMMAGINESULPIANO_H
