// Lookups of the plan through the floors' spatial indexes: the scene's own lookup finds a
// floor and then walks every one of its children, whatever the area asked.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/indiceelementipiano.h"
#include "scene/itemsnelpunto.h"
#include "scene/limitifinestra.h"

#include <QPainterPath>

namespace {

// Below this opacity the scene's lookups pass over an item and what it holds.
constexpr qreal kOpacitaTrasparente = 0.001;

// Grips and measure labels belong to the live layer over the plan, not to the drawing.
bool fuoriDalDisegno(const QGraphicsItem* item)
{
    const int tipo = item->type();
    return tipo == tipoItem(TYPE_HANDLE) || tipo == tipoItem(TYPE_LABEL) || tipo == tipoItem(TYPE_CAMERAHANDLE)
        || tipo == tipoItem(TYPE_MARKER);
}

// The scene's own test of one item against an area: the bounds first (a window's, when
// asked for a selection window), then the shape for the shape modes.
bool incontra(const QGraphicsItem* item, const QRectF& area, const QPainterPath& percorso, Qt::ItemSelectionMode modo,
              bool finestra)
{
    const QRectF propri = allargaLatiNulli(finestra ? limitiFinestra(item) : item->boundingRect());
    const QRectF inScena = item->sceneTransform().mapRect(propri);
    const bool contenere = modo == Qt::ContainsItemShape || modo == Qt::ContainsItemBoundingRect;
    if (contenere ? (area == propri || !area.contains(inScena)) : !area.intersects(inScena))
        return false;
    if (modo == Qt::ContainsItemBoundingRect || modo == Qt::IntersectsItemBoundingRect)
        return true;
    return item->collidesWithPath(item->mapFromScene(percorso), modo);
}

// The element and the elements inside it that meet the area: only what is shown and not
// fully transparent.
void raccogli(QGraphicsItem* item, const QRectF& area, const QPainterPath& percorso, Qt::ItemSelectionMode modo,
              bool finestra, QList<QGraphicsItem*>& trovati)
{
    if (fuoriDalDisegno(item) || !item->isVisible() || item->effectiveOpacity() < kOpacitaTrasparente)
        return;
    if (dynamic_cast<CTipiElementi*>(item) && incontra(item, area, percorso, modo, finestra))
        trovati.append(item);
    const QList<QGraphicsItem*> figli = item->childItems();
    for (QGraphicsItem* figlio : figli)
        raccogli(figlio, area, percorso, modo, finestra, trovati);
}

} // namespace

QList<QGraphicsItem*> Scene::elementiNellArea(const QRectF& area, Qt::ItemSelectionMode modo) const
{
    return elementiNellArea(area, modo, false);
}

QList<QGraphicsItem*> Scene::elementiNellaFinestra(const QRectF& area, Qt::ItemSelectionMode modo) const
{
    return elementiNellArea(area, modo, true);
}

QList<QGraphicsItem*> Scene::elementiNellArea(const QRectF& area, Qt::ItemSelectionMode modo, bool finestra) const
{
    QList<QGraphicsItem*> trovati;
    if (!m_mainWin)
        return trovati;
    QList<CTipoLucRec*> piani = m_mainWin->mainHdl;
    if (m_mainWin->overlayLayer && !piani.contains(m_mainWin->overlayLayer))
        piani.append(m_mainWin->overlayLayer);
    QPainterPath percorso;
    percorso.addRect(area);
    for (CTipoLucRec* piano : piani) {
        if (!piano || piano->scene() != this || !piano->isVisible())
            continue;
        for (QGraphicsItem* elemento : piano->indiceElementi().elementiIn(area))
            raccogli(elemento, area, percorso, modo, finestra, trovati);
    }
    return trovati;
}
