#include "exchange/dxfimport/elementoimportato.h"

QPointF puntoScena(const OdGePoint3d& punto)
{
    return QPointF(punto.x * g_coefUM, -punto.y * g_coefUM);
}

double lunghezzaScena(double lunghezza)
{
    return lunghezza * g_coefUM;
}

double rotazioneScena(double theta)
{
    return theta * kGradiRotazioneScena;
}

OdGePoint3d puntoDalPiano(const OdGePoint3d& ocsPoint, const OdGeVector3d& normal)
{
    if (normal.isEqualTo(OdGeVector3d::kZAxis))
        return ocsPoint;
    OdGePoint3d mondo = ocsPoint;
    return mondo.transformBy(OdGeMatrix3d::planeToWorld(normal));
}

MainWindow* finestraImportazione(CTipiElementi* target)
{
    return target ? target->myDocument() : nullptr;
}

QGraphicsItem* genitoreImportazione(CTipiElementi* target)
{
    return target ? target->graphicsItem() : nullptr;
}
