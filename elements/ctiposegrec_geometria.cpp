// The segment's geometry: its ends in scene coordinates, snapping, the transforms the
// editing commands apply, placement, and the operations that make new elements from it.
#include "elements/ctiposegrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/modificalinea.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementicomuni.h"
#include "scene/mypuntographicitem.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QDebug>
#include <QTransform>
#include <QUndoStack>

#include <OgreVector.h>

#include <algorithm>

namespace {
// A traced direction within this many degrees of the segment's counts as parallel.
constexpr qreal kTolleranzaParallelo = 5;

}

// ---- scene points ------------------------------------------------------------------------------

QPointF CTipoSegRec::getP1Scene() const
{
    return mapToScene(line().p1());
}

QPointF CTipoSegRec::getP2Scene() const
{
    return mapToScene(line().p2());
}

QPointF CTipoSegRec::getPScene(short quale) const
{
    return quale != 0 ? getP2Scene() : getP1Scene();
}

QLineF CTipoSegRec::getLineaScene() const
{
    return QLineF(getP1Scene(), getP2Scene());
}

QLineFEx CTipoSegRec::getLineaExScene()
{
    return QLineFEx(getLineaScene(), this);
}

// Gives null in two cases: a missing window or stack is logged, while suspended undo is silent.
// Callers that test the result before building anything therefore create no element when it could
// not be recorded.
QUndoStack* CTipoSegRec::pilaAnnulla() const
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack) {
        qCWarning(logElementi) << "CTipoSegRec: no window to record the change on; nothing is changed";
        return nullptr;
    }
    return win->m_SospendiUndoRedo ? nullptr : win->undoStack;
}

// The line is not set here: QUndoStack::push runs the command's redo at once and takes ownership
// of the command. With no stack the request is dropped and the line stays as it was.
void CTipoSegRec::registraLinea(const QLineF& nuova)
{
    if (QUndoStack* pila = pilaAnnulla())
        pila->push(new ModificaLinea(this, nuova));
}

void CTipoSegRec::setP1P2(QPointF a, QPointF b)
{
    registraLinea(QLineF(a, b));
}

void CTipoSegRec::setP1P2NoUndo(QPointF a, QPointF b)
{
    setLine(QLineF(a, b));
}

// Both ends are mapped with the item's present placement, so any change of position or transform
// must come before this call.
void CTipoSegRec::setP1P2Scene(QPointF a, QPointF b)
{
    registraLinea(QLineF(mapFromScene(a), mapFromScene(b)));
}

void CTipoSegRec::setP1P2SceneNoUndo(QPointF a, QPointF b)
{
    setLine(QLineF(mapFromScene(a), mapFromScene(b)));
}

void CTipoSegRec::setP1Scene(QPointF p)
{
    // The other end is taken from the line as it stands, in item coordinates. Moving both ends
    // through setP1Scene and setP2Scene pushes two commands, where setP1P2Scene pushes one.
    QLineF l = line();
    l.setP1(mapFromScene(p));
    registraLinea(l);
}

void CTipoSegRec::setP1SceneNoUndo(QPointF p)
{
    QLineF l = line();
    l.setP1(mapFromScene(p));
    setLine(l);
}

void CTipoSegRec::setP2Scene(QPointF p)
{
    QLineF l = line();
    l.setP2(mapFromScene(p));
    registraLinea(l);
}

void CTipoSegRec::setP2SceneNoUndo(QPointF p)
{
    QLineF l = line();
    l.setP2(mapFromScene(p));
    setLine(l);
}

void CTipoSegRec::setPScene(short quale, QPointF p)
{
    if (quale != 0)
        setP2Scene(p);
    else
        setP1Scene(p);
}

void CTipoSegRec::setPSceneNoUndo(short quale, QPointF p)
{
    if (quale != 0)
        setP2SceneNoUndo(p);
    else
        setP1SceneNoUndo(p);
}

// ---- placement ---------------------------------------------------------------------------------

bool CTipoSegRec::OrdinaEstremi()
{
    // Only the line is reordered, without an undo entry. The fields kept per end, such as m_z1 and
    // m_z2, stay as they are; the result tells the caller that the two ends changed places.
    QLineF l = line();
    const bool scambiati = OrdinaSegmentoCm(l);
    setLine(l);
    return scambiati;
}

void CTipoSegRec::aggiornaPosNoLabels()
{
    // The origin goes to the first end; the scene line stays where it is.
    const QLineF scena = utility::mapToSceneLine(line(), this);
    // The scene line must be taken before the move and mapped back after it, since both mappings
    // depend on the position. Under an unshifted parent, an item at (10,0) with line (5,0)-(8,0)
    // ends at (15,0) with line (0,0)-(3,0).
    setPosNoSignal(scena.p1());
    setLine(utility::mapFromSceneLine(scena, this));
}

void CTipoSegRec::aggiornaPos()
{
    // The origin and line are settled first, because the markers and the label are then refreshed
    // from the new placement.
    aggiornaPosNoLabels();
    updateMarkers();
    updateLabels();
}

void CTipoSegRec::azzeraTrasformazione()
{
    // The scene ends are read while the old transform still applies. Qt keeps the transform, the
    // rotation and the scale as three separate properties, so each is reset below. For example, a
    // line (0,0)-(10,0) at (5,5) turned by 90 degrees has scene ends (5,5) and (5,15), and becomes
    // position (5,5) with line (0,0)-(0,10).
    const QPointF p1 = getP1Scene();
    const QPointF p2 = getP2Scene();
    setTransform(QTransform());
    setRotation(0);
    setScale(1);
    QPointF offset;
    // Inside an imported-drawing block positions are taken from the block's origin.
    const QGraphicsItem* nonno = parentItem() ? parentItem()->parentItem() : nullptr;
    // The block is looked for two levels up, as the parent of this item's parent; a segment placed
    // directly under a block gets no offset.
    if (nonno && nonno->type() == tipoItem(TYPE_DXFGRAPHICITEM))
        offset = nonno->scenePos();
    setPos(p1 - offset);
    setLine(QLineF(QPointF(0, 0), p2 - p1));
    // The label is kept and re-measured: a new one per transform made each element of a
    // large transformed floor build a text document.
    updateLabels();
    updateHandles();
}

void CTipoSegRec::trasforma(const QTransform& t)
{
    const QPointF p1 = t.map(getP1Scene());
    const QPointF p2 = t.map(getP2Scene());
    // The position is set first because mapFromScene below uses it. Mapping both ends afterwards
    // also absorbs any rotation or scale the item still has, so the scene ends land where t sent
    // them.
    setPos(p1);
    setLine(QLineF(mapFromScene(p1), mapFromScene(p2)));
}

// ---- transforms --------------------------------------------------------------------------------

void CTipoSegRec::trasla(qreal dx, qreal dy)
{
    setPos(pos() + QPointF(dx, dy));
}

void CTipoSegRec::ruota(QPointF centro, qreal angolo, bool inPlace, bool combina)
{
    setFlag(ItemIgnoresTransformations, true);
    // QLineF::angle counts counter-clockwise, while Qt rotations turn clockwise on a y-down scene,
    // so adding it offsets the segment's own slope. A segment at 30 degrees asked for 0 passes 30,
    // which as a Qt rotation lays it level. With combina the angle is passed on unchanged, as a
    // turn from the present direction.
    CTipiElementi::ruota(centro, combina ? angolo : angolo + getLineaScene().angle(), inPlace, combina);
    setFlag(ItemIgnoresTransformations, false);
    // Whatever rotation the base class left on the item is turned into plain line coordinates, and
    // the label and grips are refreshed with it.
    azzeraTrasformazione();
}

void CTipoSegRec::deforma(QPointF defPoint, Ogre::Vector3, qreal coefX, qreal coefY, qreal)
{
    // QTransform applies the last written step first: defPoint goes to the origin, the scale acts
    // there, and the point is moved back. With defPoint x 10 and coefX 2, an end at x 13 goes to
    // 16. The z factor has no use on a plan line.
    trasforma(QTransform()
                  .translate(defPoint.x(), defPoint.y())
                  .scale(coefX, coefY)
                  .translate(-defPoint.x(), -defPoint.y()));
    updateHandles();
    updateLabels();
}

void CTipoSegRec::inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    // A mirror is a scale by -1 about defPoint. asseX flips the x coordinates: with defPoint x 10,
    // an end at x 13 goes to 7.
    deforma(defPoint, centerCloud, asseX ? -1 : 1, asseY ? -1 : 1, 1);
}

void CTipoSegRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    // Read from the last step up, the ends are moved by shift, then turned and scaled about
    // centro. With centro (10,0), shift (2,0), angle 90 and scale 1, the point (13,0) becomes
    // (15,0) and then (10,5). As with trasforma, grips and label are left to the caller.
    const QPointF spostamento = shift - centro;
    trasforma(QTransform()
                  .translate(centro.x(), centro.y())
                  .scale(scala, scala)
                  .rotate(angolo)
                  .translate(spostamento.x(), spostamento.y()));
}

void CTipoSegRec::stretch(QLineF linea, qreal arretra, qreal avanza)
{
    QPointF p1 = getP1Scene();
    QPointF p2 = getP2Scene();
    // Each end is tested and moved on its own, in scene coordinates, so a segment with only one
    // end affected changes length or direction instead of sliding whole.
    applicaStretchPunto(p1, linea, arretra, avanza);
    applicaStretchPunto(p2, linea, arretra, avanza);
    setPos(p1);
    setLine(QLineF(mapFromScene(p1), mapFromScene(p2)));
    updateHandles();
}

void CTipoSegRec::elaboraParallelo(qreal distanza, bool lungoLinea)
{
    QLineF l = getLineaScene();
    // Ordering the ends first makes the side a positive distance goes to independent of the
    // direction in which the segment was drawn.
    OrdinaSegmentoCm(l);
    // The counter-clockwise angle of QLineF becomes a clockwise one in radians, to suit the y-down
    // scene: 30 degrees gives 330, and 240 once the quarter turn for the perpendicular is taken
    // off. With lungoLinea the ends slide along the segment itself.
    qreal alfa = (kGiro - l.angle()) * kRadiantiPerGrado;
    if (!lungoLinea)
        alfa -= kRad90;
    QPointF q1, q2;
    utility::PtPolareRadDbl(l.p1(), distanza, alfa, q1);
    utility::PtPolareRadDbl(l.p2(), distanza, alfa, q2);
    registraLinea(QLineF(mapFromScene(q1), mapFromScene(q2)));
}

void CTipoSegRec::espandiRiduci(QPointF valori)
{
    QLineF l = line();
    // Only the x of valori counts for a segment. The line is set directly, so no undo entry is
    // made here.
    AllungaSegmentoDbl(l, valori.x());
    setLine(l);
    updateHandles();
    updateLabels();
}

// ---- snapping ----------------------------------------------------------------------------------

bool CTipoSegRec::intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    Scene* s = scena();
    if (!scene() || type() == tipoItem(TYPE_CAMERA)
        || (parentItem() && parentItem()->type() == tipoItem(TYPE_CAMERA)))
        return false;
    // The cursor must lie inside the pick outline before any snap is tried, so being within eps of
    // an end is not enough by itself.
    if (!shape().contains(mapFromScene(punto)))
        return false;
    MainWindow* win = myDocument();
    if (!win)
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const QLineF l = getLineaScene();

    const bool partenzaDiversa = !qFuzzyCompare(pstart.x(), punto.x()) || !qFuzzyCompare(pstart.y(), punto.y());
    if (opzioni.aggancioOrtogonale && partenzaDiversa && s && (s->getPolyToDraw() || s->getSegToDraw())) {
        // The cursor has to be near the line from pstart to the foot of its perpendicular. For a
        // segment along y = 0 and pstart (4,5) the foot is (4,0); a cursor at (4.1,0.2) is 0.1
        // from that line and snaps with eps 0.5.
        const QPointF piede = utility::orthogonalProjection(l, pstart);
        if (utility::distancePointToLine(punto, QLineF(pstart, piede)) < eps) {
            punto = piede;
            tipo = kOrthogonal;
            return true;
        }
    }
    if (opzioni.aggancioVertici) {
        // The first test may overwrite punto, so the second end is compared with this copy of the
        // cursor. Both can be near on a segment shorter than eps.
        const QPointF cursore = punto;
        bool trovato = false;
        if (vicino(l.p1(), cursore, eps)) {
            punto = l.p1();
            tipo = kEstremo1;
            trovato = true;
        }
        // The second end wins when both are near.
        if (vicino(l.p2(), cursore, eps)) {
            punto = l.p2();
            tipo = kEstremo2;
            return true;
        }
        if (trovato)
            return true;
    }
    if (opzioni.aggancioBaricentro && vicino(l.center(), punto, eps)) {
        punto = l.center();
        tipo = kBaricentro;
        return true;
    }
    if (opzioni.aggancioAsse && shape().contains(mapFromScene(punto))) {
        punto = utility::IntersectPerp(l, punto);
        if (s)
            s->setSelectedLine(l);
        tipo = kAsse;
        return true;
    }
    return false;
}

bool CTipoSegRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    if (parentItem() && parentItem()->type() == tipoItem(TYPE_CAMERA))
        return false;
    MainWindow* win = myDocument();
    if (!win)
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const QLineF l = getLineaScene();
    // Angle from the segment to the direction being drawn, from 0 up to 360 degrees; the parallel
    // test below sorts it into same, opposite or neither.
    const qreal x = l.angleTo(QLineF(pstart, punto));

    if (opzioni.tracciamentoOrtogonale) {
        const QLineF normale = utility::orthogonalSegment(l, pstart);
        if (utility::distancePointToLine(punto, normale) < eps) {
            tipo = kOrthogonal;
            // The segment is reversed when needed, so that the cursor is on the right of the
            // reference line whichever way the segment was drawn.
            const QLineF riferimento = DestraLineaDbl(punto, l) ? l : QLineF(l.p2(), l.p1());
            punto = utility::findOrthogonalPoint(riferimento, punto, pstart);
            if (Scene* s = scena()) {
                const auto sotto = s->itemsSottoPunto(punto);
                // The wall class is only declared here: the wall being drawn is recognised
                // by the address of its complete object.
                const void* muro = static_cast<const void*>(s->getMurToDraw());
                for (QGraphicsItem* item : sotto) {
                    if (item == this || item == static_cast<QGraphicsItem*>(s->getSegToDraw())
                        || (muro && dynamic_cast<const void*>(item) == muro))
                        continue;
                    auto* elemento = dynamic_cast<CTipiElementi*>(item);
                    if (!elemento)
                        continue;
                    // Where the traced line meets the element underneath, the crossing replaces
                    // punto. Passing punto twice works because the two ends are taken by value and
                    // the result is written only on success. Just the first other element found is
                    // asked.
                    if (elemento->findFromSnap(pstart, punto, punto))
                        tipo = kAsse;
                    break;
                }
            }
            return true;
        }
    }
    if (opzioni.tracciamentoParallelo && utility::distancePointToLine(punto, l) < eps) {
        QPointF e, f;
        // The same direction shows up at both ends of the range: 3 and 357 degrees both pass here,
        // 178 takes the opposite branch, and 90 gives no parallel snap.
        if (x <= kTolleranzaParallelo || x >= kGiro - kTolleranzaParallelo) {
            e = l.p2();
            f = l.p1();
        } else if (std::abs(x - kMezzoGiro) <= kTolleranzaParallelo) {
            e = l.p1();
            f = l.p2();
        } else {
            return false;
        }
        punto = utility::findParallePoint(QLineF(e, f), punto, pstart);
        tipo = kAsseTrac;
        return true;
    }
    return false;
}

bool CTipoSegRec::findFromSnap(QPointF a, QPointF b, QPointF& risultato)
{
    QPointF incrocio;
    // Both lines count as endless, since only NoIntersection is refused: (0,0)-(1,0) and
    // (5,-1)-(5,1) meet at (5,0). On failure risultato keeps the caller's value.
    if (QLineF(a, b).intersects(getLineaScene(), &incrocio) == QLineF::NoIntersection)
        return false;
    risultato = incrocio;
    return true;
}

// ---- queries -----------------------------------------------------------------------------------

QPointF CTipoSegRec::getCenter()
{
    return getLineaScene().center();
}

QRectF CTipoSegRec::getBox()
{
    // The ends may come in any order, so the rectangle is normalized to avoid negative sizes. A
    // level or upright segment still gives a rectangle of zero height or width, which
    // QRectF::isEmpty reports as empty.
    return QRectF(getP1Scene(), getP2Scene()).normalized();
}

QList<QLineFEx> CTipoSegRec::convertToLines()
{
    return {getLineaExScene()};
}

// ---- new elements from the segment -----------------------------------------------------------

void CTipoSegRec::separaInSegmenti(CTipoLucRec* piano)
{
    QUndoStack* pila = pilaAnnulla();
    if (!pila)
        return;
    // The new segment starts with the scene line as its own line; aggiornaPos then moves its
    // origin to the first end before label and grips are made. This segment itself is not removed
    // here.
    auto* nuovo = new CTipoSegRec(getLineaScene(), piano, myDocument());
    nuovo->aggiornaPos();
    nuovo->setSelectableMovable();
    nuovo->addLabels();
    nuovo->addHandles();
    pila->push(new AddCommand(nuovo, getScene(), piano, true));
}

void CTipoSegRec::aggiungiPuntiAggancio(const QLineF& l, QPointF passo, int n)
{
    if (n <= 1)
        return;
    // The window is not tested here; suddividiInPorzioni has done so before calling.
    MainWindow* win = myDocument();
    Scene* scena = win->getScene();
    CTipoLucRec* piano = win->currentLayer();
    MyPuntoGraphicItem* modello = win->defaultPunto();
    if (!scena || !piano || !modello) {
        qCWarning(logElementi) << "CTipoSegRec::suddividiInPorzioni: snap points need a scene, a current floor and"
                                  " the window's default point";
        return;
    }
    // The points are attachment points, and the next point drawn is one too.
    modello->setTipoMarker(attacco);
    // Only the inner divisions get a point: a length of 20 in 4 portions gives points at 5, 10 and
    // 15, none on the ends.
    for (int i = 1; i < n; ++i) {
        // The scene records the one add entry each point needs.
        if (QGraphicsItem* punto = scena->markerAdd(piano))
            punto->setPos(piano->mapFromScene(l.p1() + i * passo));
    }
}

void CTipoSegRec::suddividiInPorzioni(bool soloPuntiAggancio)
{
    MainWindow* win = myDocument();
    QUndoStack* pila = pilaAnnulla();
    if (!win || !pila)
        return;
    // The lower limit of 1 keeps the division for passo valid when the setting is zero or
    // negative.
    const int n = std::max(1, win->gPOF.numPorzioni);
    QLineF l = getLineaScene();
    OrdinaSegmentoCm(l);
    const QPointF passo = (l.p2() - l.p1()) / n;

    if (soloPuntiAggancio) {
        aggiungiPuntiAggancio(l, passo, n);
        return;
    }
    CTipoLucRec* piano = win->currentLayer();
    if (!piano) {
        // Without a floor for the pieces the segment must stay as it is.
        qCWarning(logElementi) << "CTipoSegRec::suddividiInPorzioni: no current floor to put the pieces on";
        return;
    }
    for (int i = 1; i <= n; ++i) {
        auto* pezzo = new CTipoSegRec(piano, win);
        pezzo->clone(this);
        // These setters record their change and do nothing while undo is suspended, which is why
        // the method returned early in that case; the pieces would otherwise keep the whole cloned
        // line. A line from 0 to 9 in 3 portions gives 0-3, 3-6 and 6-9.
        pezzo->setP1Scene(l.p1() + (i - 1) * passo);
        pezzo->setP2Scene(l.p1() + i * passo);
        pezzo->aggiornaPos();
        pezzo->addHandles();
        pezzo->setSelectableMovable();
        pezzo->selectItem();
        pila->push(new AddCommand(pezzo, getScene(), pezzo->parentItem(), false));
    }
    // The original goes last, since each piece is cloned from it.
    pila->push(new DeleteCommand(this));
}

bool CTipoSegRec::TagliaConLinea(QGraphicsItem* parentA, QGraphicsItem* parentB, QLineF taglio)
{
    QPointF a = mapFromScene(taglio.p1());
    QPointF b = mapFromScene(taglio.p2());
    OrdinaEstremiCm(a, b);
    QPointF incrocio;
    // The crossing is sought in item coordinates, like line(). Failure returns before any piece
    // exists, so nothing has to be undone.
    if (!IntersezioneRettaDbl(QLineF(a, b), line(), incrocio))
        return false;

    // The side is judged on the cut as it was given, not on the ordered a and b, so reversing the
    // cut swaps the parents. The piece holding the first end goes to parentA when that end is on
    // the right, and the other piece takes the other parent.
    const bool primoADestra = DestraLineaDbl(getP1Scene(), taglio);
    auto* pezzo1 = new CTipoSegRec(this, primoADestra ? parentA : parentB);
    auto* pezzo2 = new CTipoSegRec(this, primoADestra ? parentB : parentA);
    MainWindow* win = myDocument();
    Scene* s = win ? win->getScene() : scena();
    if (s) {
        pezzo1->setZValue(s->zValueMassimo());
        pezzo2->setZValue(s->zValueMassimo());
    }
    pezzo1->setLine(QLineF(line().p1(), incrocio));
    pezzo2->setLine(QLineF(incrocio, line().p2()));
    // The second piece now starts at the crossing, so its origin is moved there. A line
    // (0,0)-(10,0) cut at (4,0) gives (0,0)-(4,0) and a second piece with line (0,0)-(6,0) from
    // its own origin.
    pezzo2->aggiornaPos();
    const bool inGruppo = parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
    for (CTipoSegRec* pezzo : {pezzo1, pezzo2}) {
        if (!inGruppo) {
            pezzo->addHandles();
            pezzo->addLabels();
        }
        pezzo->setSelectableMovable();
    }
    // With undo suspended no command is pushed: the two pieces already hang under their parents,
    // and this segment is left in place.
    if (win && !win->m_SospendiUndoRedo && win->undoStack) {
        win->undoStack->push(new DeleteCommand(this));
        win->undoStack->push(new AddCommand(pezzo1, s, pezzo1->parentItem(), false));
        win->undoStack->push(new AddCommand(pezzo2, s, pezzo2->parentItem(), false));
    }
    // The flag is raised only while the pieces are selected, then put back to its earlier value
    // rather than simply cleared.
    const bool prima = win ? win->selezionaTutto : false;
    if (win)
        win->selezionaTutto = true;
    for (CTipoSegRec* pezzo : {pezzo1, pezzo2}) {
        pezzo->setSelectableMovable();
        pezzo->setSelected(true);
    }
    if (win)
        win->selezionaTutto = prima;
    return true;
}

void CTipoSegRec::inserisciTestoMisure()
{
    if (tipoDiComputazione() == kNumero)
        return;
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultText || win->pixelCm() <= 0) {
        qCWarning(logElementi)
            << "CTipoSegRec::inserisciTestoMisure: needs a window with a default text and a screen resolution";
        return;
    }
    auto* testo = new CTipoTxtRec(win->m_defaultText, parentItem());
    testo->setMyDocument(win);
    const qreal k = kPixelTestoMisure / win->pixelCm();
    testo->setScale(k);
    testo->setPlainText(win->FormatLunghezza().formatReal(line().length()) + QLatin1Char(' ')
                        + win->FormatLunghezza().unitaDiMisuraStr());
    // The text bounds are brought to drawing units with the same factor as the item's scale,
    // because the transform set below acts after that scale.
    const QRectF r = QTransform::fromScale(k, k).mapRect(testo->boundingRect());
    const QPointF c = line().center();
    const qreal a = line().angle();
    // The minus sign turns QLineF's counter-clockwise angle into Qt's clockwise rotation: 30
    // becomes -30. Between the two limits the text would read upside down, so it gets a further
    // half turn; an angle of 170 in that range gives 10.
    const qreal theta = a > kAngoloCapovolto1 && a < kAngoloCapovolto2 ? kMezzoGiro - a : -a;
    // The last step acts first: a text 4 wide and 1 high is shifted by (-2,-1), so its bottom
    // middle sits on the origin, then it is turned and carried to the middle of the segment.
    testo->setTransform(QTransform().translate(c.x(), c.y()).rotate(theta).translate(-r.width() / 2, -r.height()));
    testo->setPosNoSignal(mapToScene(r.topLeft()));
    testo->setSelectableMovable();
    testo->setTextInteractionFlags(Qt::NoTextInteraction);
}

bool CTipoSegRec::SubGeneraMuriSuSegmenti()
{
    MainWindow* win = myDocument();
    if (!win) {
        qCWarning(logElementi) << "CTipoSegRec::SubGeneraMuriSuSegmenti: a segment of no window makes no wall";
        return false;
    }
    // The piece follows the edge of the wall made before it, when the chain has one.
    QLineF asse = win->muroPrecedente ? win->muroPrecedente->getAxeScene() : QLineF();
    // Without a previous wall asse is a null line. The true returned afterwards only says that the
    // request was made, as no outcome of the call is looked at.
    win->NuovoSpezzone(mapToParent(line().p1()), mapToParent(line().p2()), asse, false, 0, 0, false, false);
    return true;
}
