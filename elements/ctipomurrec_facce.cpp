// The wall's outline as the 3D faces read it: the face segments between openings and
// one reveal polygon per opening, from the kept outline.
#include "elements/ctipomurrec.h"

#include "core/globaliunit.h"

QPainterPath CTipoMurRec::getLineeFacce(QList<QLineF>& front, QList<QLineF>& back, QList<QPolygonF>& poligoni)
{
    const ContornoMuro& contorno = contornoInCache();
    front.append(contorno.front);
    back.append(contorno.back);
    poligoni.append(contorno.poligoni);
    return contorno.percorso;
}
