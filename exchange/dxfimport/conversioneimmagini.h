// Raster images: the picture file the image entity names, found beside the drawing or
// wherever the user points to, placed over the rectangle the entity covers. Only when
// the import options ask for images.
#ifndef CONVERSIONEIMMAGINI_H
#define CONVERSIONEIMMAGINI_H

#include "exchange/dxfimport/oddbentity_dumper.h"

#include <QPixmap>
#include <QString>

class MainWindow;

class OdDbRasterImage_Dumper : public OdDbEntity_Dumper
{
public:
    void dump(OdDbEntity* entity, int indent, CTipiElementi* target) override;
};

namespace conversioneImmagini {

// Pictures announcing more pixels than this are refused before they are decoded: the
// memory they would take is out of all proportion to a drawing's background.
constexpr qint64 kPixelMassimi = qint64(1) << 28;

// Where the picture `nomeImmagine` (as the drawing stores it, any separator) is looked
// for: a relative name's file name in the folder of `fileDisegno`, an absolute name as
// it is.
QString percorsoCandidato(const QString& nomeImmagine, const QString& fileDisegno);

// Reads the picture; on failure says why to the user and gives a null pixmap.
QPixmap leggiImmagine(const QString& percorso);

} // namespace conversioneImmagini

#endif // CONVERSIONEIMMAGINI_H
