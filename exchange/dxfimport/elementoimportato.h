// What every conversion of a drawing entity shares: the drawing's points and angles
// turned into the plan's (the scene's y axis points down), the plane of a planar entity
// mapped to the world, and the finishing step of every element an import makes.
#ifndef ELEMENTOIMPORTATO_H
#define ELEMENTOIMPORTATO_H

#include "core/ctipielementi.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/mappaturaentita.h"
#include "platform/drawingdb/odge.h"

#include <QGraphicsItem>
#include <QPen>
#include <QPointF>

class CTipoArcoRec;
class CTipoEllisseRec;
class CTipoSolSpezRec;
class OdDbEntity;

// Degrees of the item rotation per radian of drawing angle: the sense turns round with y.
constexpr double kGradiRotazioneScena = -57.29577951308232;

// (x·k, −y·k) with k = g_coefUM.
QPointF puntoScena(const OdGePoint3d& punto);
// A length or height of the drawing in program centimetres.
double lunghezzaScena(double lunghezza);
// A drawing angle (radians, counter-clockwise) as an item rotation in degrees.
double rotazioneScena(double theta);
// A point given in the plane of `normal` (the arbitrary-axis rule) in world
// coordinates; the point itself for +Z. An entity mirrored to (0,0,−1) thus lands
// where it is drawn.
OdGePoint3d puntoDalPiano(const OdGePoint3d& ocsPoint, const OdGeVector3d& normal);
// True for the normal (0,0,−1) that a mirror leaves: the plane seen from below, its x
// axis the world's −x.
bool pianoCapovolto(const OdGeVector3d& normal);

// The window of the target container, the document of every element made under it.
MainWindow* finestraImportazione(CTipiElementi* target);
// The graphics item under which the elements of `target` go.
QGraphicsItem* genitoreImportazione(CTipiElementi* target);
// Marks the container that receives the copies of a block reference.
void segnaContenitoreBlocco(QGraphicsItem* contenitore);
// Whether `target` receives the copies of a block reference. They become one object
// group, which takes grips and measure labels off its members: they get none at all.
bool dentroBlocco(CTipiElementi* target);
// The same for the target's graphics item, when the caller has it already: finding it
// from the target is a cross-cast, paid for every element of a large drawing.
bool contenitoreDiBlocco(const QGraphicsItem* contenitore);
// The measure labels of a new element, but in a block.
template <typename Elemento>
void etichetteImportate(Elemento* elemento, CTipiElementi* target)
{
    if (!dentroBlocco(target))
        elemento->addLabels();
}
// Arcs, circles and polygon solids, the bulk of a large drawing, get their measures now
// and their labels at their first selection (CTipiElementi::etichette).
void etichetteImportate(CTipoArcoRec* arco, CTipiElementi* target);
void etichetteImportate(CTipoEllisseRec* ellisse, CTipiElementi* target);
void etichetteImportate(CTipoSolSpezRec* solido, CTipiElementi* target);

// A polygon solid of the 3D model (a 3D polyline, a face, a 2D solid): only its top face
// is shown, in the document material of `colore` (found or added).
void solidoImportatoTreD(CTipoSolSpezRec* solido, const QColor& colore);

// The last steps of every new element: the entity's pen (colour, thickness index, line
// type; BYBLOCK values from the block reference around it), the current entity's
// stacking value, the target's graphics item as parent, grips, selectable and movable.
// `Elemento` is the element class, which has its own setPen, setPenSpessore and
// setTipoLineaInex. Conversions make their elements without a parent and set geometry
// and pen before it is given: every change to an item of the scene updates the scene's
// index, which for a large drawing costs more than the conversion itself.
template <typename Elemento>
void completaElementoImportato(Elemento* elemento, OdDbEntity* entita, CTipiElementi* target)
{
    MainWindow* finestra = finestraImportazione(target);
    QGraphicsItem* genitore = genitoreImportazione(target);
    QPen penna;
    setEntityPen(entita, penna, g_coloreBlocco);
    elemento->setPen(penna);
    elemento->setPenSpessore(entityLineWeightIndex(entita, g_spessoreBlocco, finestra));
    elemento->setTipoLineaInex(entityLineTypeIndex(entita, g_tipoLineaBlocco));
    elemento->setZValue(g_zValue);
    if (!elemento->parentItem())
        elemento->setParentItem(genitore);
    if (!contenitoreDiBlocco(genitore))
        elemento->addHandles();
    elemento->setSelectableMovable();
}

#endif // ELEMENTOIMPORTATO_H
