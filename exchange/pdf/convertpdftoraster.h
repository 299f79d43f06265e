// One page of a PDF file as an image, for placing it on the plan as a picture.
#ifndef CONVERTPDFTORASTER_H
#define CONVERTPDFTORASTER_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odtipiinteri.h"

#include <QImage>
#include <QString>

// Page `activePage` (counted from 1; past the last page, the first) of the PDF at `path`
// on opaque white paper at `dpi` dots per inch, with its dots per metre set from dpi.
// Null when nothing could be rendered; `reason`, when given, then says why in the
// user's words. Shows no message of its own.
QImage convertPdfToRaster(const QString& path, OdUInt16 activePage, OdUInt16 dpi, QString* reason = nullptr);

// Dots per metre of an image made at `dpi` dots per inch.
int puntiPerMetroDaDpi(OdUInt16 dpi);

#endif // CONVERTPDFTORASTER_H
