// A polygon solid's grips (one per vertex, also on its holes), the drag of a grip, the
// deletion and reordering of vertices, its re-basing and its mouse and selection handling.
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "commands/itemguardato.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/rilasciafiglio.h"
#include "core/selezioneaccantonata.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QAbstractButton>
#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QScopedValueRollback>
#include <QWindow>

namespace {

// Below this many vertices a press refreshes the labels.
constexpr int kMaxVerticiPressione = 100;
// A vertex deletion must leave more than this many vertices.
constexpr int kMinVerticiDopoCancellazione = 2;

// Looks at the direct children and no deeper. The type number alone does not prove the class, so
// the cast decides. The pointers are borrowed: the holes still belong to `item`.
QList<CTipoSolSpezRec*> foriDi(QGraphicsItem* item)
{
    QList<CTipoSolSpezRec*> fori;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_POLYGON)) {
            if (auto* foro = dynamic_cast<CTipoSolSpezRec*>(figlio))
                fori.append(foro);
        }
    }
    return fori;
}

// Makes one grip per vertex as a child of `elemento`, placed in its item coordinates. The grip's
// index is the vertex index, and updateHandles and handlePositionChange find the vertex through
// it. The grip of vertex 0 gets its own colour to show where the outline starts.
void gripDi(CTipoSolSpezRec* elemento)
{
    const QPolygonF punti = elemento->polygon();
    for (qsizetype i = 0; i < punti.size(); ++i) {
        auto* grip = new RectHandle(int(i), punti.at(i), elemento);
        grip->setZValue(elementoCurvo::kZValueGrip);
        if (i == 0) {
            QPen penna = grip->pen();
            penna.setColor(handleOriginColor);
            grip->setPen(penna);
        }
    }
}

} // namespace

// Rebuilds what is derived from the outline, so it must run after setPolygon and not before. On a
// coplanar roof it also overwrites the vertex heights, since the slope is measured from the first
// vertices and those may have moved or changed place.
void CTipoSolSpezRec::dopoCambioContorno()
{
    createSelectionPolygon();
    if (m_arrotonda)
        createSmothedPath();
    if (m_complanare && m_tipo3D == tetto)
        calcolaAltezzeVertici();
}

void CTipoSolSpezRec::aggiornaAreaScena()
{
    elementoCurvo::aggiornaAreaScena(this);
}

// ---- grips -------------------------------------------------------------------------------------

void CTipoSolSpezRec::creaGrip()
{
    // Removing the old grips first keeps one grip per vertex when this is called again.
    removeAllHandles();
    senzaNotifiche(this, [&] {
        gripDi(this);
        for (CTipoSolSpezRec* foro : foriDi(this))
            gripDi(foro);
    });
}

// Moves the grips that exist onto their vertices, here and on the holes, and drops those past the
// end. It makes no new ones, so it suits a change of positions or order, not an added vertex.
void CTipoSolSpezRec::updateHandles()
{
    auto aggiorna = [](CTipoSolSpezRec* elemento) {
        const QPolygonF punti = elemento->polygon();
        const auto figli = elemento->childItems();
        for (QGraphicsItem* figlio : figli) {
            auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
            if (!grip)
                continue;
            if (grip->index() < 0 || grip->index() >= punti.size()) {
                // A grip past the outline's end belongs to a vertex that is gone.
                grip->setParentItem(nullptr);
                if (grip->scene())
                    grip->scene()->removeItem(grip);
                grip->deleteLater();
                continue;
            }
            // Moved without a signal: the grip follows the vertex here, and must not report the
            // move as a drag that writes the vertex again.
            grip->setPosNoSignal(punti.at(grip->index()));
        }
    };
    senzaNotifiche(this, [&] {
        aggiorna(this);
        for (CTipoSolSpezRec* foro : foriDi(this))
            aggiorna(foro);
    });
}

void CTipoSolSpezRec::removeAllHandles()
{
    auto togli = [](QGraphicsItem* item) {
        // The list is a copy, so deleting children inside the loop does not disturb the walk.
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() != tipoItem(TYPE_HANDLE))
                continue;
            // A grip an undo record keeps is set aside rather than freed under it.
            if (ItemGuardato::riferito(figlio)) {
                rilasciaFiglio(figlio);
                continue;
            }
            if (figlio->scene())
                figlio->scene()->removeItem(figlio);
            delete figlio;
        }
    };
    togli(this);
    for (CTipoSolSpezRec* foro : foriDi(this))
        togli(foro);
}

// Takes a dragged grip's new scene position and writes it to the vertex with the grip's index.
// Then it brings the derived shapes, the grip, the labels and, when live update is on, the 3D view
// into line. A null grip or an index outside the outline changes nothing.
void CTipoSolSpezRec::handlePositionChange(QPointF, QPointF a, RectHandle* grip)
{
    if (!grip)
        return;
    const int i = grip->index();
    QPolygonF punti = polygon();
    if (i < 0 || i >= punti.size())
        return;
    QPointF p = mapFromScene(a);
    // A grip that may not move takes the given point as it is, without the scene's adjustment.
    if (grip->canMove()) {
        // Point 0 snaps from point 1, every other from the point before it.
        const int vicino = i < 1 ? 1 : i - 1;
        // An outline of one vertex has no neighbour to snap from, so the raw point stands.
        if (vicino < punti.size()) {
            if (auto* scena = dynamic_cast<Scene*>(scene())) {
                TipoSelezione tipo = kNulla;
                p = mapFromScene(scena->aggiustaPunto(mapToScene(punti.at(vicino)), a, tipo, this, 1));
            }
        }
    }
    punti[i] = p;
    setPolygon(punti);
    dopoCambioContorno();
    // The adjusted point can differ from where the mouse left the grip, so the grip is put back on
    // the vertex, again without setting off another change.
    senzaNotifiche(grip, [&] { grip->setPosNoSignal(p); });
    updateLabels();
    MainWindow* win = myDocument();
    // The 3D model follows the drag when the window asks for immediate updates and its 3D view is
    // visible; otherwise the method ends with the 2D part done.
    if (!m_ogreApp || !win || !win->aggiornaSubito3D || !win->mainOgre3D() || !win->mainOgre3D()->isVisible())
        return;
    // A hole is cut out of its host's solid, so the host is updated in its place.
    if (m_isHole) {
        if (auto* ospite = dynamic_cast<CTipoSolSpezRec*>(parentItem()))
            ospite->update3D();
    } else if (m_tipo3D != dueDim) {
        m_ogreApp->updateSlab(this);
    }
}

// Sets one vertex from a point in item coordinates. There is no snapping here, and grips and
// labels are left to the caller.
void CTipoSolSpezRec::updateCustomItem(int indice, QPointF punto)
{
    QPolygonF punti = polygon();
    if (indice < 0 || indice >= punti.size())
        return;
    punti[indice] = punto;
    setPolygon(punti);
    dopoCambioContorno();
}

// Keeps m_listCountour in step with the removal of one vertex. The list holds, for each contour,
// the index just past its last vertex. With ends 4 and 7, removing vertex 5 gives 4 and 6, and
// removing vertex 2 gives 3 and 6.
void CTipoSolSpezRec::togliDaiContorni(int vertice)
{
    if (m_isSimple && m_listCountour.isEmpty())
        return;
    // Walked from the end so that taking an entry out does not shift those still to be visited.
    for (qsizetype k = m_listCountour.size() - 1; k >= 0; --k) {
        if (m_listCountour.at(k) > vertice)
            --m_listCountour[k];
        // A contour left without vertices is no contour.
        const int inizio = k > 0 ? m_listCountour.at(k - 1) : 0;
        if (m_listCountour.size() > 1 && m_listCountour.at(k) == inizio)
            m_listCountour.removeAt(k);
    }
    // One contour is the whole polygon, so its end index says nothing more and the polygon counts
    // as simple again.
    if (m_listCountour.size() <= 1) {
        m_listCountour.clear();
        m_isSimple = true;
    }
}

bool CTipoSolSpezRec::puoPerdereVertici(int quanti) const
{
    // At least three vertices must remain: a polygon of five may lose two (3 > 2) but not three (2
    // > 2 fails).
    return polygon().size() - quanti > kMinVerticiDopoCancellazione;
}

// Removes the vertices listed in vertexList with their heights and contour ends. When too few
// would remain it returns before any change, and vertexList keeps its content.
void CTipoSolSpezRec::deletePoligonVertex()
{
    QPolygonF punti = polygon();
    QList<int> daTogliere = vertexList;
    // Removed in the order given, each removal shifting the indices after it.
    QList<int> validi;
    // Repeated and out-of-range indices are dropped before the count, so that a vertex listed
    // twice is neither counted nor removed twice.
    for (int b : daTogliere) {
        if (b >= 0 && b < punti.size() && !validi.contains(b))
            validi.append(b);
    }
    if (!puoPerdereVertici(int(validi.size()))) {
        qCInfo(logElementi) << "CTipoSolSpezRec::deletePoligonVertex: a polygon keeps at least three vertices";
        return;
    }
    // One height per vertex is needed here, or removeAt below could reach past the end of the
    // list.
    while (mz.size() < punti.size())
        mz.append(0);
    for (qsizetype k = 0; k < validi.size(); ++k) {
        const int b = validi.at(k);
        punti.remove(b);
        mz.removeAt(b);
        togliDaiContorni(b);
        // With 1 and 3 to remove, taking out vertex 1 turns the old vertex 3 into vertex 2, so the
        // pending index drops by one.
        for (qsizetype j = k + 1; j < validi.size(); ++j) {
            if (validi.at(j) > b)
                --validi[j];
        }
    }
    vertexList.clear();
    setPolygon(punti);
    dopoCambioContorno();
    // The number of vertices has changed, so the grips go through addHandles and not through
    // updateHandles, which moves existing ones.
    addHandles();
    updateLabels();
    update3D();
}

// Makes the second vertex the first: A B C D becomes B C D A. The shape stays, but the first
// vertices also fix the hinge of a coplanar roof, so its heights can change. Fewer than two
// vertices leave nothing to shift.
void CTipoSolSpezRec::scorriVerticiAvanti()
{
    QPolygonF punti = polygon();
    if (punti.size() < 2)
        return;
    while (mz.size() < punti.size())
        mz.append(0);
    punti.append(punti.takeFirst());
    // The heights turn by the same step, so that each one stays with its vertex.
    mz.append(mz.takeFirst());
    setPolygon(punti);
    dopoCambioContorno();
    updateHandles();
    updateLabels();
}

// The opposite step: A B C D becomes D A B C, with the heights moved alike.
void CTipoSolSpezRec::scorriVerticiIndietro()
{
    QPolygonF punti = polygon();
    if (punti.size() < 2)
        return;
    while (mz.size() < punti.size())
        mz.append(0);
    punti.prepend(punti.takeLast());
    mz.prepend(mz.takeLast());
    setPolygon(punti);
    dopoCambioContorno();
    updateHandles();
    updateLabels();
}

// Moves the item's origin onto its first vertex without moving the outline. With the item at (10,
// 10) and its first vertex at (5, 0), unrotated, the item goes to (15, 10) and that vertex becomes
// (0, 0). A second call changes nothing more.
void CTipoSolSpezRec::aggiornaPos()
{
    // Taken before the move: the points in the parent's coordinates are the fixed reference from
    // which the new item coordinates are worked out.
    const QPolygonF nelPadre = mapToParent(polygon());
    if (nelPadre.isEmpty())
        return;
    const QPointF vecchiaScena = scenePos();
    // The item origin moves onto the first vertex; the transform stays as it is.
    setPosNoSignal(pos() + nelPadre.first() - mapToParent(QPointF(0, 0)));
    QPolygonF punti;
    for (const QPointF& p : nelPadre)
        punti.append(mapFromParent(p));
    setPolygon(punti);
    dopoCambioContorno();
    // The holes stay where they were in the scene.
    const QPointF spostamento = scenePos() - vecchiaScena;
    for (CTipoSolSpezRec* foro : foriDi(this)) {
        // The holes are children and have already moved with the origin; taking the shift off
        // gives back their old scene position.
        const QPointF scena = foro->scenePos() - spostamento;
        foro->setPosNoSignal(mapFromScene(scena));
    }
    createSelectionPolygon();
}

// ---- mouse and selection ------------------------------------------------------------------------

void CTipoSolSpezRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    // Marks a drag in progress: while it is set, itemChange passes a change of position on to the
    // items that move along.
    mousePremuto = true;
    if (win)
        win->selezioneSenzaClick = true;
    if (isSelected()) {
        if (polygon().size() < kMaxVerticiPressione)
            updateLabels();
    } else if (win && !win->currentStateId(this)) {
        // An ignored press goes on to the item beneath, as Qt does for mouse presses.
        event->ignore();
        return;
    } else {
        bool conGrip = false;
        const auto figli = childItems();
        for (QGraphicsItem* figlio : figli)
            conGrip = conGrip || figlio->type() == tipoItem(TYPE_HANDLE);
        if (!conGrip)
            addHandles();
    }
    QGraphicsPolygonItem::mousePressEvent(event);
    aggiornaAreaScena();
    posPressione = event->scenePos();
    // The starting point of the drag, from which itemChange measures the first step.
    posIniziale = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoSolSpezRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mousePremuto)
        return;
    MainWindow* win = myDocument();
    if (win && !win->currentStateId(this))
        event->ignore();
    QGraphicsPolygonItem::mouseMoveEvent(event);
}

void CTipoSolSpezRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            figlio->setSelected(false);
    }
    if (win && m_tipo3D != dueDim)
        win->usaRenderOneFrame();
    if (win)
        win->programmaRestoreMove();
    QGraphicsPolygonItem::mouseReleaseEvent(event);
    // The press is over: later moves made by the program must not drag linked items.
    mousePremuto = false;
    for (QGraphicsItem* figlio : figli) {
        if (auto* grip = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr)
            grip->setCanMove(true);
    }
    elementoCurvo::gripSeguonoSelezione(this);
    if (scene())
        scene()->update();
}

void CTipoSolSpezRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    if (!win) {
        QGraphicsPolygonItem::mousePressEvent(event);
        return;
    }
    // The flag holds for the rest of this method and goes back to its former value on leaving.
    QScopedValueRollback<bool> tutto(win->selezionaTutto, true);
    // The button is found by its object name. If the name changes in the form, the lookup gives
    // null and this step is skipped without a message.
    if (auto* filtro = win->findChild<QAbstractButton*>(QStringLiteral("toolButton_Poligoni")))
        filtro->click();
    win->controlloLarghezzaPannello();
    QGraphicsPolygonItem::mousePressEvent(event);
    win->aggiustaMenu(win->m_statoSelezione);
}

QVariant CTipoSolSpezRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    MainWindow* win = myDocument();
    // The dimension keeps its own selection rules and calls this for the rest.
    const bool poligono = type() == tipoItem(TYPE_POLYGON);
    // Qt sends ItemSelectedChange before the state changes and takes the returned value as the new
    // state, so returning false here refuses the selection.
    if (change == ItemSelectedChange && poligono) {
        const bool selezionato = value.toBool();
        // Only a selection is refused: a deselection always leaves the window's list.
        if (selezionato && elementoCurvo::selezioneRifiutata(this))
            return QVariant(false);
        aggiornaAreaScena();
        elementoCurvo::aggiornaSelezioneFinestra(win, this, selezionato, kSolspez);
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        if (value.toBool()) {
            assicuraGrip();
            etichetteDellaSelezione();
        }
        if (!poligono)
            aggiornaZValueSelezione(value.toBool());
        else if (unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(win);
    } else if (change == ItemPositionHasChanged) {
        updatePositionChanged();
        if (mousePremuto) {
            posCorrente = scenePos();
            // The start is reset after each step, so the others receive the increment and not the
            // total: a drag from 0 to 3 and then to 5 passes on 3 and then 2.
            if (win)
                win->muoviAssieme(this, posCorrente - posIniziale);
            posIniziale = posCorrente;
            if (win)
                win->usaRenderOneFrame();
        }
    }
    return QGraphicsPolygonItem::itemChange(change, value);
}
