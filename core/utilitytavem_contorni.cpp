// Outlines of the drafting elements as polygons, the conversion of an element into a
// polygon element, the resampling of a polyline and the folding of an item transform
// into the element's geometry.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "commands/piegatrasformazione.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementocurvo.h"
#include "scene/myarcgraphicitem.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"

#include <QBrush>
#include <QDebug>
#include <QPainterPath>
#include <QPen>
#include <QUndoStack>

#include <cmath>
#include <memory>

namespace {

// A segment this short or shorter has no outline.
constexpr qreal kLunghezzaMinimaSegmento = 0.001;
// Rounded polygons are flattened at a size where their smallest side spans this much,
// arcs where their radius does: the flattening then has the same density at any size.
constexpr qreal kLatoAppiattimentoPoligono = 200;
constexpr qreal kRaggioAppiattimentoArco = 100;
// The new polygon stands just above everything drawn before it.
constexpr qreal kPassoZValuePoligono = 0.1;

// The corners run round from the top left and the first is not repeated, whereas a QPolygonF built
// straight from the rectangle would end with a fifth point equal to the first.
QPolygonF angoliRettangolo(const QRectF& r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

// The point at parameter t of the polyline: vertex j at parameter j, straight between.
QPointF puntoAlParametro(const QPolygonF& p, qreal t)
{
    // The side index stops at the last but one vertex so that j + 1 exists. With four vertices, t
    // = 3 gives j = 2 and f = 1, which is exactly the last vertex. The polyline must have at least
    // two vertices, which changeNVertPolygon checks before it calls here.
    const int ultimo = int(p.size()) - 1;
    const int j = qBound(0, int(std::floor(t)), ultimo - 1);
    const qreal f = t - j;
    return p.at(j) + (p.at(j + 1) - p.at(j)) * f;
}

// A rounded polygon with a path is flattened from that path; otherwise its plain vertices are
// returned. The points are in the polygon's own coordinates, or in the scene when `global` is set.
QPolygonF contornoPoligono(CTipoSolSpezRec* poligono, bool global)
{
    if (poligono->arrotonda() && poligono->path()) {
        const QRectF limiti = poligono->boundingRect();
        // The shorter side sets the scale: a box of 50 by 400 gives s = 200 / 50 = 4. A box with
        // no width or height keeps s = 1, which avoids dividing by zero and leaves a scale that
        // can be inverted.
        const qreal lato = qMin(limiti.width(), limiti.height());
        const qreal s = lato > 0 ? kLatoAppiattimentoPoligono / lato : 1;
        const QTransform scala = QTransform::fromScale(s, s);
        QPolygonF contorno = poligono->path()->toFillPolygon(scala);
        // The flattening closes the outline; an open polygon has no closing side.
        if (!poligono->chiuso() && !contorno.isEmpty())
            contorno.removeLast();
        // toFillPolygon answers in the enlarged coordinates, so the points go back to the
        // polygon's own before any mapping to the scene.
        contorno = scala.inverted().map(contorno);
        return global ? poligono->mapToScene(contorno) : contorno;
    }
    return global ? poligono->mapToScene(poligono->polygon()) : poligono->polygon();
}

// The arc's path is flattened enlarged, stripped to the bare curve, resampled to `numeroVertici`
// and scaled back. A sector then gets its centre at both ends, in addition to the vertices asked
// for. With `numeroVertici` below 2 the resampling leaves the flattened points as they are.
QPolygonF contornoArcoElemento(CTipoArcoRec* arco, int numeroVertici, bool global)
{
    // The radius is the divisor of the scale below, so an arc without one has an empty outline.
    if (arco->radius() <= 0)
        return {};
    // A radius of 25 gives s = 4 and a radius of 400 gives s = 0.25: both are flattened at radius
    // 100.
    const qreal s = kRaggioAppiattimentoArco / arco->radius();
    const QTransform scala = QTransform::fromScale(s, s);
    QPolygonF piatto = arco->path().toFillPolygon(scala);
    // Drop the closing point of the flattening, and for a sector its way back through
    // the centre: what is left is the curve alone.
    const bool settoreArco = arco->TipoArco() == settore;
    for (int volte = settoreArco ? 2 : 1; volte > 0 && !piatto.isEmpty(); --volte)
        piatto.removeLast();
    // The resampling must follow the removal above, because it keeps the first and last points it
    // is given as the ends of the curve.
    QPolygonF contorno = scala.inverted().map(utility::changeNVertPolygon(&piatto, numeroVertici));
    if (global)
        contorno = arco->mapToScene(contorno);
    // An empty curve stays empty. Two centre points alone would pass for an outline in itemToSol,
    // which tests only for emptiness.
    if (settoreArco && !contorno.isEmpty()) {
        // The centre is taken in the same coordinates as the curve, which has been mapped to the
        // scene by now if `global` is set.
        const QPointF centro = global ? arco->mapToScene(arco->center()) : arco->center();
        contorno.prepend(centro);
        contorno.append(centro);
    }
    return contorno;
}

// The style the new polygon takes from an element whose outline it follows.
void copiaStile(CTipoSolSpezRec* poligono, QGraphicsItem* item, MainWindow* win)
{
    // Each branch fills `penna` and `colorePenna`, which are joined at the end. What a branch does
    // not set keeps the value itemToSol gave the polygon before this call, so the defaults there
    // must come first.
    const int tipo = item->type();
    QPen penna;
    QColor colorePenna;
    if (tipo == tipoItem(TYPE_POLYGON)) {
        auto* sorgente = static_cast<CTipoSolSpezRec*>(item);
        poligono->setSpessore(sorgente->spessore());
        poligono->setTipoLineaIndex(sorgente->tipoLineaIndex());
        poligono->setCodice(sorgente->codice());
        penna = sorgente->pen();
        colorePenna = sorgente->getColor();
        // Only the colour of the source brush is kept; the NoBrush style makes the brush itself
        // paint nothing.
        poligono->setBrush(QBrush(sorgente->brush().color(), Qt::NoBrush));
        poligono->setColoreArea(sorgente->coloreArea());
        poligono->setChiuso(sorgente->chiuso());
        // Without a fill on the source the index is left alone, so the polygon keeps the one it
        // was created with.
        if (sorgente->fill())
            poligono->setIndexFill(sorgente->indexFill(), sorgente->tipoFill());
        poligono->setQuota(sorgente->quota());
        poligono->setPendenzaSol(sorgente->pendenzaSol());
        poligono->setTipoPendenza(tipoPendenza(sorgente->getTipoPendenza()));
        poligono->setSmussa(sorgente->smussa());
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
            poligono->setParteVisibile(parte, sorgente->parteVisibile(parte));
        poligono->setTipo3D(sorgente->tipo3D());
        // A flat source hands over neither thickness nor materials: the polygon keeps the zero
        // thickness and the window's current material set by itemToSol.
        if (sorgente->tipo3D() != dueDim) {
            poligono->setSpessoreSolaio(sorgente->spessoreSolaio());
            for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
                poligono->setSolaioMat(parte, sorgente->solaioMat(parte));
        }
    } else if (tipo == tipoItem(TYPE_SEGMENTI)) {
        auto* sorgente = static_cast<CTipoSegRec*>(item);
        poligono->setSpessore(sorgente->spessore());
        poligono->setTipoLineaIndex(sorgente->tipoLineaIndex());
        poligono->setCodice(sorgente->codice());
        penna = sorgente->pen();
        // A segment gives its pen, but the line and area colours come from the window's current
        // ones, unlike the other branches, which read them from the element.
        colorePenna = win->coloreAttuale;
        poligono->setColoreArea(win->coloreAttualeAree);
        poligono->setChiuso(false);
        poligono->setIndexFill(0, bitmap);
        poligono->setParteVisibile(CTipoSolSpezRec::kParteSopra, false);
    } else if (tipo == tipoItem(TYPE_ARC)) {
        auto* sorgente = static_cast<CTipoArcoRec*>(item);
        poligono->setSpessore(sorgente->spessore());
        poligono->setTipoLineaIndex(sorgente->tipoLineaIndex());
        poligono->setCodice(sorgente->codice());
        penna = sorgente->pen();
        colorePenna = penna.color();
        poligono->setBrush(QBrush(sorgente->brush().color(), Qt::NoBrush));
        poligono->setColoreArea(sorgente->coloreArea());
        // Sectors are left open too: their outline already starts and ends at the centre, so both
        // straight sides are among its points.
        poligono->setChiuso(false);
        if (sorgente->fill())
            poligono->setIndexFill(sorgente->indexFill(), sorgente->tipoFill());
        poligono->setParteVisibile(CTipoSolSpezRec::kParteSopra, false);
    } else if (tipo == tipoItem(TYPE_CIRCLE) || tipo == tipoItem(TYPE_RECT)) {
        // The ellipse and the rectangle share every attribute the polygon takes.
        const bool ellisse = tipo == tipoItem(TYPE_CIRCLE);
        // Exactly one of the two pointers is set, so each choice below must test `ellisse` before
        // it follows either of them.
        auto* cerchio = ellisse ? static_cast<CTipoEllisseRec*>(item) : nullptr;
        auto* rettangolo = ellisse ? nullptr : static_cast<CTipoRetRec*>(item);
        // The shape item and CTipiElementi are separate bases of the same object, so each view is
        // cast from the concrete type, which lets the compiler adjust the pointer.
        auto* forma = ellisse ? static_cast<QAbstractGraphicsShapeItem*>(cerchio)
                              : static_cast<QAbstractGraphicsShapeItem*>(rettangolo);
        CTipiElementi* elemento = ellisse ? static_cast<CTipiElementi*>(cerchio) : rettangolo;
        poligono->setSpessore(ellisse ? cerchio->spessore() : rettangolo->spessore());
        poligono->setTipoLineaIndex(ellisse ? cerchio->tipoLineaIndex() : rettangolo->tipoLineaIndex());
        poligono->setCodice(elemento->codice());
        penna = forma->pen();
        colorePenna = penna.color();
        poligono->setBrush(QBrush(forma->brush().color(), Qt::NoBrush));
        poligono->setColoreArea(ellisse ? cerchio->coloreArea() : rettangolo->coloreArea());
        poligono->setChiuso(true);
        CTipoFill* fill = elemento->fill();
        if (fill)
            poligono->setIndexFill(ellisse ? cerchio->indexFill() : rettangolo->indexFill(), fill->tipo());
        poligono->setQuota(ellisse ? cerchio->quota() : rettangolo->quota());
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
            poligono->setParteVisibile(parte, true);
        // A solid ellipse or rectangle becomes a `solaio`: its height turns into the slab
        // thickness and its single material is given to every part.
        if (elemento->tipo3D() != dueDim) {
            poligono->setSpessoreSolaio(ellisse ? cerchio->altezza() : rettangolo->altezza());
            poligono->setTipo3D(solaio);
            CTipoMateriale* materiale = ellisse ? cerchio->materiale() : rettangolo->materiale();
            for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
                poligono->setSolaioMat(parte, materiale);
        }
    }
    // The colour is replaced last, so that the width, style and joins of the source pen are kept.
    penna.setColor(colorePenna);
    poligono->setPen(penna);
}

// The types itemToSol accepts. A type added here also needs a branch in itemToPolygon, or its
// outline is empty and the conversion answers null, and one in copiaStile, or the polygon gets a
// default pen.
bool tipoConContorno(int tipo)
{
    return tipo == tipoItem(TYPE_SEGMENTI) || tipo == tipoItem(TYPE_POLYGON) || tipo == tipoItem(TYPE_ARC)
           || tipo == tipoItem(TYPE_CIRCLE) || tipo == tipoItem(TYPE_RECT);
}

// All nine entries are tested, the projective ones included. Infinite values are not reported,
// since isnan holds only for non-numbers.
bool haNonNumeri(const QTransform& t)
{
    const qreal voci[] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    for (qreal v : voci) {
        if (std::isnan(v))
            return true;
    }
    return false;
}

// A non-number entry becomes 1 on the diagonal, 0 elsewhere.
QTransform senzaNonNumeri(const QTransform& t)
{
    // The sound entries pass unchanged: with m11 not a number and m31 = 30, the result has a
    // horizontal scale of 1 and still moves by 30.
    auto voce = [](qreal v, qreal riserva) { return std::isnan(v) ? riserva : v; };
    return QTransform(voce(t.m11(), 1), voce(t.m12(), 0), voce(t.m13(), 0), voce(t.m21(), 0), voce(t.m22(), 1),
                      voce(t.m23(), 0), voce(t.m31(), 0), voce(t.m32(), 0), voce(t.m33(), 1));
}

} // namespace

// The outline is in the item's own coordinates, and itemToPolygon maps it when the scene is
// wanted. `numParti` matters only for the curved types, the last parameter is ignored, and a type
// without a branch gives an empty polygon.
QPolygonF utility::curveToPolygon(QGraphicsItem* item, int numParti, bool)
{
    if (!item)
        return {};
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_CIRCLE)) {
        auto* ellisse = static_cast<CTipoEllisseRec*>(item);
        return elementoCurvo::contornoEllisse(ellisse->center(), ellisse->radius(), ellisse->radius2(), numParti);
    }
    if (tipo == tipoItem(TYPE_SECTOR)) {
        // This type is passed on as a sector in every case, while a TYPE_ARC element below is one
        // only when its own kind says so.
        auto* settoreItem = static_cast<MyArcGraphicItem*>(item);
        return elementoCurvo::contornoArco(settoreItem->center(), settoreItem->radius(), settoreItem->angoloIniziale(),
                         settoreItem->angoloFinale(), true, numParti);
    }
    if (tipo == tipoItem(TYPE_ARC)) {
        auto* arco = static_cast<CTipoArcoRec*>(item);
        return elementoCurvo::contornoArco(arco->center(), arco->radius(), arco->angoloIniziale(), arco->angoloFinale(),
                         arco->TipoArco() == settore, numParti);
    }
    if (tipo == tipoItem(TYPE_RECT))
        return angoliRettangolo(static_cast<CTipoRetRec*>(item)->rect());
    if (tipo == tipoItem(TYPE_STAIRS))
        return angoliRettangolo(static_cast<CTipoScalaRec*>(item)->rect());
    return {};
}

// An empty polygon means that the item has no outline. `numeroVertici` affects arcs and ellipses
// only: polygons, segments and rectangles keep their own vertices. `global` chooses between scene
// and item coordinates, except for the ellipse, which ignores it.
QPolygonF utility::itemToPolygon(QGraphicsItem* item, int numeroVertici, bool global)
{
    if (!item)
        return {};
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_POLYGON))
        return contornoPoligono(static_cast<CTipoSolSpezRec*>(item), global);
    if (tipo == tipoItem(TYPE_SEGMENTI)) {
        auto* segmento = static_cast<CTipoSegRec*>(item);
        // The length is measured in the segment's own coordinates, so a scale on the item does not
        // count towards the minimum.
        const QLineF linea = segmento->line();
        if (linea.length() <= kLunghezzaMinimaSegmento)
            return {};
        const QPolygonF estremi({linea.p1(), linea.p2()});
        return global ? segmento->mapToScene(estremi) : estremi;
    }
    if (tipo == tipoItem(TYPE_ARC))
        return contornoArcoElemento(static_cast<CTipoArcoRec*>(item), numeroVertici, global);
    // The conversion and the image cut take an ellipse's outline in the scene.
    if (tipo == tipoItem(TYPE_CIRCLE))
        return item->mapToScene(curveToPolygon(item, numeroVertici));
    if (tipo == tipoItem(TYPE_RECT)) {
        const QPolygonF angoli = curveToPolygon(item, numeroVertici);
        return global ? item->mapToScene(angoli) : angoli;
    }
    return {};
}

// Spreads the new vertices evenly over the vertex index, not over the length: long and short sides
// get equal shares, and inner vertices that fall between two parameters are cut off. This suits
// flattened arcs, whose points lie close together.
QPolygonF utility::changeNVertPolygon(const QPolygonF* polinit, int nVert)
{
    if (!polinit)
        return {};
    // A single vertex has no side to interpolate on, and nVert = 1 would divide by zero below;
    // such input comes back unchanged.
    if (polinit->size() < 2 || nVert < 2)
        return *polinit;
    const qreal fine = qreal(polinit->size() - 1);
    // Five vertices asked down to three give fine = 4 and passo = 2. The loop adds only the point
    // at parameter 2, since k = 1 fails 2 < 2, and the two ends complete the three.
    const qreal passo = fine / (nVert - 1);
    QPolygonF risultato;
    risultato.reserve(nVert + 1);
    // The first and last vertices are copied, not computed, so the ends of the polyline stay
    // exactly where they were.
    risultato.append(polinit->constFirst());
    // Each parameter from its index, not by adding steps, so rounding does not build up.
    for (int k = 0; k * passo < fine - passo; ++k)
        risultato.append(puntoAlParametro(*polinit, (k + 1) * passo));
    risultato.append(polinit->constLast());
    return risultato;
}

// Builds the polygon on `layer`, gives it defaults, then the source's style and placement, and
// only then records the exchange. With no stack in use neither command is pushed: the new polygon
// is returned and the source item stays. Null means that nothing was created.
CTipoSolSpezRec* utility::itemToSol(QGraphicsItem* item, int numeroVertici, QGraphicsItem* layer, bool faiUndo)
{
    if (!item || !tipoConContorno(item->type()))
        return nullptr;
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    MainWindow* win = elemento ? elemento->myDocument() : nullptr;
    if (!win)
        return nullptr;
    // The outline first: an element without one leaves no trace, not even an empty entry.
    const QPolygonF contorno = itemToPolygon(item, numeroVertici, false);
    if (contorno.isEmpty())
        return nullptr;
    // A null stack stands for both cases without recording: not asked for, or not available in the
    // window.
    QUndoStack* pila = faiUndo ? win->undoStack : nullptr;
    if (faiUndo && !pila)
        qCWarning(logCore) << "itemToSol: the window has no undo stack; the conversion is not recorded";
    MacroAnnullabile macro(pila, QObject::tr("trasforma in poligono"));

    const QPointF posizione = item->pos();
    auto* poligono = new CTipoSolSpezRec(contorno, layer);
    poligono->setPendenzaSol(0);
    poligono->setMyDocument(win);
    poligono->createSelectionPolygon();
    poligono->addHandles();
    poligono->addLabels();
    // Thickness and materials are defaults, which copiaStile overwrites when the source is solid.
    poligono->setSpessoreSolaio(0);
    for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
        poligono->setSolaioMat(parte, win->materialeAttuale);
    Scene* scena = win->getScene();
    if (scena) {
        // The scene's maximum is raised first and then read back: from 5.0 the polygon lands at
        // 5.1, and the next one converted at 5.2, above it.
        scena->setzValueMassimo(scena->zValueMassimo() + kPassoZValuePoligono);
        poligono->setZValue(scena->zValueMassimo());
    }
    poligono->createSelectionPolygon();
    poligono->setFlag(QGraphicsItem::ItemIsSelectable, true);
    poligono->setFlag(QGraphicsItem::ItemIsMovable, true);

    copiaStile(poligono, item, win);
    // An ellipse's outline is already in the scene; the others keep the item's placement.
    if (item->type() != tipoItem(TYPE_CIRCLE)) {
        // The outline was taken in item coordinates, so it needs the source's position and
        // transform to appear in the same place. Applying them to an ellipse would move it twice.
        poligono->setPosNoSignal(posizione);
        poligono->setTransform(item->transform());
    }
    // One zero height for each vertex of the outline, filled in before the vertex heights are
    // computed.
    poligono->mz = QList<qreal>(contorno.size(), 0.0);
    poligono->calcolaAltezzeVertici();

    if (pila) {
        // QUndoStack runs a command as it is pushed, so the addition and the deletion take effect
        // here. Everything read from the source item must therefore come before this point.
        pila->push(new AddCommand(poligono, scena, layer, true));
        pila->push(new DeleteCommand(item));
    }
    // The macro is closed before the refresh below, which is not part of the recorded exchange.
    macro.chiudi();
    poligono->setSelectableMovable();
    poligono->aggiornaPos();
    poligono->updateLabels();
    poligono->updateHandles();
    return poligono;
}

namespace {

// The fold itself, unrecorded: the caller records the whole placement around it.
void piegaTrasformazione(QGraphicsItem* item, CTipiElementi* elemento)
{
    // The type decides how much is folded: a segment takes its whole placement into its end
    // points, polygons and meshes only update their origin, and the other elements move just the
    // translation of the transform into their position.
    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_POLYGON)) {
        elemento->setSelectableMovable();
        elemento->aggiornaPos();
        elemento->updateHandles();
        elemento->updateLabels();
        return;
    }
    if (tipo == tipoItem(TYPE_SEGMENTI)) {
        auto* segmento = static_cast<CTipoSegRec*>(item);
        // Both scene ends must be read before the resets. A line from (0,0) to (10,0) at position
        // (5,5) with scale 2 runs from (5,5) to (25,5) in the scene, and those are the points to
        // restore.
        const QPointF p1 = segmento->getP1Scene();
        const QPointF p2 = segmento->getP2Scene();
        segmento->setScale(1);
        segmento->setRotation(0);
        segmento->setTransform(QTransform());
        segmento->setPosNoSignal(QPointF(0, 0));
        // Mapped only after the resets, so the new end points are expressed in the cleared
        // placement. The mapping is still needed because a parent may have a placement of its own.
        segmento->setP1P2NoUndo(segmento->mapFromScene(p1), segmento->mapFromScene(p2));
        segmento->updateHandles();
        segmento->updateLabels();
        segmento->updateMarkers();
        return;
    }
    if (tipo == tipoItem(TYPE_MESH)) {
        elemento->aggiornaPos();
        return;
    }
    const QTransform t = item->transform();
    const qreal dx = t.dx();
    const qreal dy = t.dy();
    // Rotation, scale and shear stay in the transform and only its translation is emptied. With a
    // translation of (30,10) and a position of (5,5), the item ends at position (35,15) with the
    // shape unmoved.
    item->setTransform(QTransform(t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), 0, 0, t.m33()));
    item->moveBy(dx, dy);
}

} // namespace

// Repairs the transform, then folds it, with or without an undo entry. An item that is null or not
// a drafting element is ignored, since the cast gives null for both.
void utility::recalculateGeometry(QGraphicsItem* item, bool registraUndo)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento)
        return;
    // Repaired before anything is recorded: undo must never bring non-numbers back.
    if (haNonNumeri(item->transform())) {
        qCWarning(logCore) << "Transform has NaN, sanitizing";
        item->setTransform(senzaNonNumeri(item->transform()));
    }
    const MainWindow* win = elemento->myDocument();
    QUndoStack* pila = win ? win->undoStack : nullptr;
    // Polygons and meshes only move their origin onto their first vertex, the scene
    // shape staying: there is nothing the user would want back.
    const bool soloOrigine = item->type() == tipoItem(TYPE_POLYGON) || item->type() == tipoItem(TYPE_MESH);
    // Any one of these conditions skips only the recording; the fold is done all the same.
    if (!registraUndo || !pila || win->sospendiUndoRedo() || soloOrigine) {
        piegaTrasformazione(item, elemento);
        return;
    }
    // The entry keeps where the element stood, position and transform included: undo
    // must put it back there, not its geometry alone about the origin.
    auto voce = std::make_unique<PiegaTrasformazione>(elemento);
    piegaTrasformazione(item, elemento);
    // The state after the fold completes the entry, whose constructor ran before it; the
    // comparison below needs both.
    voce->registraDopo();
    // An entry without a change is destroyed with its unique_ptr and leaves the undo list alone.
    // Otherwise the stack takes ownership, and push calls redo at once on the element already
    // folded.
    if (voce->cambiato())
        pila->push(voce.release());
}
