// The section polygons of a wall with a layer build-up: the pieces of the wall's cut between
// its openings, as child polygons the painting fills with the layers.
#include "elements/ctipomurrec.h"

#include "core/ccolorlinef.h"
#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>

#include <utility>

namespace {
// The polygons are painted over by the layers; red shows through only when something is off.
const QColor kColoreSezione(Qt::red);

// Out of the wall and of the scene at once, freed later: a caller may still hold it meanwhile.
void scartaDifferito(CTipoSolSpezRec* poligono)
{
    poligono->setVisible(false);
    if (QGraphicsScene* scena = poligono->scene())
        scena->removeItem(poligono);
    else
        poligono->setParentItem(nullptr);
    poligono->deleteLater();
}
}

void CTipoMurRec::creaPolSolai()
{
    if (!m_stratigrafia)
        return;
    for (CTipoSolSpezRec* vecchio : std::as_const(m_polSolai))
        scartaDifferito(vecchio);
    m_polSolai.clear();

    QPainterPath percorso;
    QList<QLineF> front;
    QList<QLineF> back;
    QList<CColorLineF> linee;
    QList<QPolygonF> poligoni;
    contornoConAperture(percorso, front, back, linee, poligoni);
    const QList<QPolygonF> pezzi = percorso.toFillPolygons();
    for (const QPolygonF& pezzo : pezzi) {
        auto* poligono = new CTipoSolSpezRec(pezzo, this);
        poligono->setMyDocument(myDocument());
        poligono->addHandles();
        poligono->bordiVisibili = false;
        poligono->setBrush(QBrush(kColoreSezione));
        poligono->setSelectableMovable();
        poligono->setMovable(false);
        m_polSolai.append(poligono);
    }
}
