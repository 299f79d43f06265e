// The global operating parameter records (drawing, files, exchange, editing), the
// ambient light, the XYZ text format of the point import and the decimal separator the
// fields show. Readers, writers and tools consult them through the window, which
// inherits them.
#ifndef PARAMETRIOPERATIVI_H
#define PARAMETRIOPERATIVI_H

#include <QChar>

#include "app/formatoxyz.h"
#include "core/globalrecords.h"

struct ParametriOperativi
{
    tipoPOG gPOG;
    tipoPOF gPOF;
    tipoPOX gPOX;
    tipoPOE gPOE;
    tipoLuceAmbiente luceAmbiente;
    // The text format of the XYZ point import, edited by its options dialog.
    tFormatoXYZ mformatoxyz;
    // The meaning of field `index` of an XYZ line; fields past the fifth are ignored.
    int formatoXYZ(int index) const
    {
        return index >= 0 && index < kCampiXYZ ? mformatoxyz.indexCampi[index] : int(kCampoIgnorato);
    }
    QChar separatore() const { return mformatoxyz.separatore; }
    QChar separatoreDecimale = QLatin1Char(',');

    // Numeric input mode: typed coordinates are taken without snapping.
    bool inputNumerico() const { return gPOG.modificaNumerica; }
    void setInputNumerico(bool numerico) { gPOG.modificaNumerica = numerico; }
};

#endif // PARAMETRIOPERATIVI_H
