// Everything drawn vertex by vertex goes through one polygon being drawn: polygons,
// slabs, dimension lines, four-point meshes, the lasso of the selection by outline and
// the outline of a hip roof. The first click starts it, each click fixes a vertex,
// a double click, Space or Return ends it and builds what the tool asks for.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/senzanotifiche.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/tgenerapadiglione.h"

#include <QAbstractButton>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <cmath>

namespace {

// Vertices of the four-point mesh: the fifth point is the one following the pointer.
constexpr int kPuntiMesh = 5;
// A dimension whose first two points lie farther apart than this across is read
// left to right, otherwise top to bottom.
constexpr qreal kSogliaQuotaOrizzontale = 1;
// The pen of the helper outline of meshes and three-point curves.
constexpr qreal kLarghezzaContornoAiuto = 2;

// The modes whose outline keeps an mz entry for each vertex and can be ended by key. The mesh is
// left out: its outline is only a helper and closes by itself at the fourth vertex.
bool strumentoPoligonoVero(Mode m)
{
    return m == kDrawPolygon || m == kDrawDimension || m == kDrawSlab;
}

// Null when the scene has no view or when the first one is of another class, so callers need a
// fallback.
GraphicsView* vistaDi(const QGraphicsScene* scena)
{
    return scena->views().isEmpty() ? nullptr : qobject_cast<GraphicsView*>(scena->views().constFirst());
}

// The N of the drawing scale 1:N on the first view, the step of freehand drawing.
qreal denominatoreScala(const QGraphicsScene* scena, const MainWindow* win)
{
    // With pixelCm() at 40 and a view scale of 0.4 the result is 100. Without a view the scale
    // counts as 1, and a zero or negative m11, as in a view turned by a right angle, falls back to
    // pixelCm() rather than dividing by it.
    GraphicsView* vista = vistaDi(scena);
    const qreal s = vista ? vista->transform().m11() : 1;
    return s > 0 ? win->pixelCm() / s : win->pixelCm();
}

} // namespace

bool Scene::strumentoPoligono(Mode m)
{
    return strumentoPoligonoVero(m) || m == kDrawMesh;
}

// The lasso has no mode of its own here: it is recognised by either of the two window flags while
// a polygon mode is active, and chiudiLasso clears both.
bool Scene::lassoAttivo() const
{
    return m_mainWin && (m_mainWin->m_selezioneInclusi || m_mainWin->m_selezioneIntersecati);
}

// Copies the default polygon into polyToDraw as a child of the floor. Does nothing while another
// outline is being drawn, so a running drawing cannot be replaced and lost.
void Scene::polyFirstPoint(QGraphicsItem* parentFloor)
{
    MainWindow* win = m_mainWin;
    if (polyToDraw || !win || !parentFloor)
        return;
    CTipoSolSpezRec* modello = win->defaultPolygon();
    if (!modello) {
        qCWarning(logScena) << "Scene::polyFirstPoint: there is no default polygon";
        return;
    }
    {
        // A flat polygon starts without slope, whatever the template keeps for roofs.
        const int tipo = modello->tipo3D();
        const qreal pendenza = modello->pendenzaSol();
        if (tipo == dueDim || tipo == solaio)
            modello->setPendenzaSol(0);
        polyToDraw = new CTipoSolSpezRec(modello, parentFloor);
        // Put back right after the copy, because the template is shared: polyEnd reads this same
        // slope for the hip roof.
        modello->setPendenzaSol(pendenza);
    }
    // Rounding is switched off whatever the template says, as two points have no curve;
    // polyAddPoint turns it on once there are enough vertices.
    polyToDraw->setArrotonda(false);
    if (sceneMode == kDrawDimension) {
        if (CTipoQuoteRec* quota = win->m_defaultDimension) {
            polyToDraw->setPen(quota->pen());
            polyToDraw->setOpacity(quota->opacity());
        }
        polyToDraw->setFill(nullptr);
        polyToDraw->setTipologia(0);
        polyToDraw->bordiVisibili = true;
    }
    senzaNotifiche(polyToDraw, [&] {
        polyToDraw->setPos(parentFloor->mapFromScene(mcurrentPos));
        polyToDraw->setMyDocument(win);
        // mz holds one value for each fixed vertex and none for the point under the pointer. With
        // the polygon tools it is therefore one shorter than the outline until polyEnd: 1 against
        // 2 here, 2 against 3 after the next vertex.
        polyToDraw->mz.clear();
        polyToDraw->mz.append(0);
    });
    if (sceneMode == kDrawDimension)
        polyToDraw->setChiuso(false);
    m_faseInserimento = true;

    const QPointF p = polyToDraw->mapFromScene(mcurrentPos);
    // Two equal points from the start: the first is the fixed vertex, the second is the one that
    // follows the pointer.
    polyToDraw->setPolygon(QPolygonF({p, p}));
    polygonLastPoint = p;
    polyToDraw->createSelectionPolygon();

    const bool manoLibera = win->modoOperativoPoligoni == modoManoLibera;
    if (strumentoPoligonoVero(sceneMode)) {
        if (!manoLibera && sceneMode != kDrawDimension)
            polyToDraw->setIsTracing(true);
        polyToDraw->setZValue(prossimoZValue());
        polyToDraw->addLabels();
    } else {
        // A cosmetic pen keeps its width in pixels at any zoom, so the helper outline stays
        // readable on a large plan.
        QPen penna(Qt::red, kLarghezzaContornoAiuto, Qt::DashLine);
        penna.setCosmetic(true);
        polyToDraw->setPen(penna);
        polyToDraw->setZValue(0);
        if (sceneMode == kDrawMesh && win->m_defaultMesh)
            polyToDraw->setOpacity(win->m_defaultMesh->opacity());
    }
    // The distance the pointer must cover before a vertex is fixed by itself: half the scale
    // denominator, so 50 scene units at 1:100. Zoomed in, the step gets shorter and the outline
    // finer.
    if (manoLibera || lassoAttivo())
        win->lunghezzaManoLibera = denominatoreScala(this, win) / 2;
    polyToDraw->createSelectionPolygon();
    polyToDraw->setSelected(true);
}

// Turns the point following the pointer into a fixed vertex and appends a copy of it as the new
// moving point: A, M with a click at B becomes A, B, B. Takes scene coordinates, while the outline
// and polygonLastPoint are in the polygon's own.
void Scene::polyAddPoint(QPointF currentPos, Qt::KeyboardModifiers modifiers)
{
    MainWindow* win = m_mainWin;
    if (!polyToDraw || !win)
        return;
    QPolygonF punti = polyToDraw->polygon();
    const QPointF p = polyToDraw->mapFromScene(currentPos);
    // The last entry is the moving point, so the last fixed vertex is at n - 2: with n = 2 that is
    // the starting point. Pressing twice without moving therefore adds nothing.
    const int n = int(punti.size());
    // A vertex repeating the last fixed one is no vertex.
    if (n >= 2 && punti.at(n - 2) == p)
        return;
    if (n > 0)
        punti[n - 1] = p;
    punti.append(p);
    polygonLastPoint = p;
    polyToDraw->setPolygon(punti);
    // Index size - 2 is the vertex just fixed, since the moving point has already been appended
    // behind it. The modifiers go along so that Shift can hold the side straight.
    polyToDraw->spostaVertice(int(punti.size()) - 2, p, modifiers);
    polyToDraw->setSelected(true);
    polyToDraw->addLabels();

    if (strumentoPoligonoVero(sceneMode)) {
        polyToDraw->mz.append(0);
        const bool manoLibera = win->modoOperativoPoligoni == modoManoLibera;
        // Three points are two fixed vertices and the moving one, the least that gives a curve.
        // Freehand polygons are smoothed even when the template is not rounded.
        if (sceneMode == kDrawPolygon && punti.size() >= 3
            && ((win->defaultPolygon() && win->defaultPolygon()->arrotonda()) || manoLibera)) {
            polyToDraw->setArrotonda(true);
            polyToDraw->createSmothedPath();
        }
    }
    // completaMesh discards the outline on every path, so polyToDraw is null after this call and
    // must not be used below without a check.
    if (sceneMode == kDrawMesh && punti.size() == kPuntiMesh)
        completaMesh();
    verticeTrePunti();
    // Worked out again at each lasso vertex, so a zoom halfway through changes the step. Plain
    // freehand drawing keeps the step of its first point.
    if (lassoAttivo())
        win->lunghezzaManoLibera = denominatoreScala(this, win) / 2;
}

// Builds the mesh from the four fixed points of the outline. Without a floor or an undo stack the
// outline is thrown away and nothing is added.
void Scene::completaMesh()
{
    MainWindow* win = m_mainWin;
    CTipoLucRec* piano = win->currentLayer();
    if (!piano || !win->undoStack) {
        scartaPoligono();
        return;
    }
    QPolygonF punti = polyToDraw->polygon();
    punti.removeLast();
    auto* mesh = new CTipoMeshRec(punti, win->m_defaultMesh, piano);
    senzaNotifiche(mesh, [&] {
        mesh->setMyDocument(win);
        // Like every element drawn, the new mesh can be picked and dragged at once.
        mesh->setSelectableMovable();
        // The points are relative to the outline's origin, so the mesh takes that origin as its
        // position to stay where it was drawn. This reads polyToDraw and must come before the
        // outline is discarded.
        mesh->setPos(piano->mapFromScene(polyToDraw->mapToScene(QPointF(0, 0))));
        mesh->aggiornaPos();
        mesh->addHandles();
        mesh->createClipRegion();
        mesh->setZValue(prossimoZValue());
        mesh->calcolaAltezzeVertici(punti.at(0), punti.at(1));
    });
    scartaPoligono();
    itemFromSnap = nullptr;
    win->undoStack->push(new AddCommand(mesh, this, piano));
    if (win->gPOG.selUltimoElem)
        mesh->selectItem();
    CTipoMeshRec::fillUserFields(win);
}

// Ends the drawing state without building anything; it can also be called with no outline.
// removeItem hands the item back to the caller, hence the delete after it.
void Scene::scartaPoligono()
{
    if (polyToDraw) {
        removeItem(polyToDraw);
        delete polyToDraw;
        polyToDraw = nullptr;
    }
    itemFromSnap = nullptr;
    m_faseInserimento = false;
}

// Ends the outline and builds the result. The order of the tests matters: a lasso comes first
// because it must never become an element, then the hip roof, then the dimension, and what is left
// is a polygon or a slab.
void Scene::polyEnd(Qt::KeyboardModifiers modifiers)
{
    MainWindow* win = m_mainWin;
    if (!polyToDraw || !win)
        return;
    QPolygonF punti = polyToDraw->polygon();
    // Fewer than three points means one fixed vertex and the moving one, which makes no shape. A,
    // B, M passes and is cut to A, B.
    if (punti.size() < 3) {
        scartaPoligono();
        return;
    }
    // The point following the pointer is no vertex; the last one the user fixed stays
    // where it was clicked, only held horizontal or vertical with Shift.
    punti.removeLast();
    polyToDraw->setPolygon(punti);
    polyToDraw->spostaVertice(int(punti.size()) - 1, punti.last(), modifiers);
    while (polyToDraw->mz.size() > punti.size())
        polyToDraw->mz.removeLast();
    if (polyToDraw->arrotonda())
        polyToDraw->createSmothedPath();

    if (lassoAttivo()) {
        chiudiLasso();
        return;
    }
    if (win->modoOperativoPoligoni == modoPadiglione && sceneMode != kDrawDimension) {
        TGeneraPadiglione generatore(win);
        // The slope is passed divided by 100, so 35 arrives as 0.35; without a default polygon it
        // is 0. The outline only guides the generator and is discarded afterwards.
        generatore.Main(polyToDraw, win->defaultPolygon() ? win->defaultPolygon()->pendenzaSol() / 100 : 0);
        scartaPoligono();
        return;
    }
    polyToDraw->addHandles();
    polyToDraw->addLabels();
    polyToDraw->setIsTracing(false);
    CTipoLucRec* piano = win->currentLayer();
    if (!win->undoStack || !piano) {
        scartaPoligono();
        return;
    }
    if (sceneMode == kDrawDimension) {
        completaQuota();
        return;
    }
    if (polyToDraw->tipo3D() != dueDim) {
        // The moving point is already gone, so this counts real vertices: three clicks or more
        // make a surface, two make the single face handled below.
        if (punti.size() > 2) {
            if (polyToDraw->complanare())
                polyToDraw->calcolaAltezzeVertici();
        } else {
            // Two vertices make a vertical face: open, with no top and no bottom.
            polyToDraw->setChiuso(false);
            polyToDraw->setParteVisibile(0, false);
            polyToDraw->setParteVisibile(2, false);
        }
    }
    // QUndoStack::push runs the command at once, so the drawing state is closed first. From here
    // on the polygon belongs to the command, and scartaPoligono can no longer reach and delete it.
    CTipoSolSpezRec* poligono = polyToDraw;
    polyToDraw = nullptr;
    m_faseInserimento = false;
    win->undoStack->push(new AddCommand(poligono, this, poligono->parentItem()));
    poligono->setSelectableMovable();
    if (win->gPOG.selUltimoElem)
        poligono->selectItem();
    CTipoSolSpezRec::fillUserFields(win);
}

// Builds the dimension from the outline and leaves it in dimensionToDraw, still to be placed.
// polyEnd guarantees the two points read here.
void Scene::completaQuota()
{
    MainWindow* win = m_mainWin;
    QPolygonF punti = polyToDraw->polygon();
    // Dimensions read left to right, or top to bottom when vertical.
    const bool orizzontale = std::abs(punti.at(1).x() - punti.at(0).x()) > kSogliaQuotaOrizzontale;
    // Only the first two points decide. From (300, 5) to (0, 0) the gap across is 300 and x falls,
    // so the order is reversed; from (10, 0) to (10.5, 200) the gap is 0.5, so y is compared and
    // the order is reversed as well. The dimension copies the outline next, so this must come
    // first.
    if (orizzontale ? punti.at(1).x() < punti.at(0).x() : punti.at(1).y() > punti.at(0).y())
        polyToDraw->setPolygon(utility::invertOrder(punti));
    auto* quota = new CTipoQuoteRec(polyToDraw, win->currentLayer());
    quota->setMyDocument(win);
    // The page's settings with nothing selected are the ones the new dimension draws with.
    if (CTipoQuoteRec* modello = win->m_defaultDimension) {
        quota->setPen(modello->pen());
        quota->setSfondoOpaco(modello->sfondoOpaco());
        quota->setDistanzaTesto(modello->distanzaTesto());
        quota->setTrattini(modello->trattini());
        quota->setFont(modello->font());
    }
    quota->bordiVisibili = true;
    quota->setArrotonda(false);
    quota->setTipologia(0);
    quota->addHandles();
    quota->addLabels();
    quota->setZValue(prossimoZValue());
    quota->addMarkers(quota->getMarker());
    scartaPoligono();
    // Being set is what tells rilasciaPoligono and terminaPoligonoDaTastiera to pass to the
    // placing step. The dimension enters the undo stack now, and placing it later only moves it,
    // with no command of its own.
    dimensionToDraw = quota;
    win->undoStack->push(new AddCommand(quota, this, quota->parentItem()));
}

// Turns the closed outline into a selection and gives back the tool and the polygon mode that were
// in use before the lasso.
void Scene::chiudiLasso()
{
    MainWindow* win = m_mainWin;
    setMode(previousMode);
    win->modoOperativoPoligoni = win->mdoOperativoCorrente;
    if (CTipoLucRec* piano = win->currentLayer())
        piano->acceptMouseLayer(true);
    // Touching elements are looked up with the outline's shape in scene coordinates, enclosed ones
    // by myCollideItems. The flag is read here, so it can be cleared only further down.
    const QList<QGraphicsItem*> candidati = win->m_selezioneIntersecati
                                                 ? items(polyToDraw->mapToScene(polyToDraw->shape()),
                                                         Qt::IntersectsItemShape)
                                                 : myCollideItems(polyToDraw);
    mpreviousPoint = morigPoint;
    morigPoint = mcurrentPos;
    win->modoDisegno = false;
    CTipoSolSpezRec* lasso = polyToDraw;
    for (QGraphicsItem* item : candidati) {
        // The outline is itself in the scene and can turn up among its own candidates, as can
        // parts that are not main elements.
        if (item == lasso || !isElementoPrincipale(item))
            continue;
        // setSelected has no effect on an item that is not selectable, so the flag has to be set
        // first.
        if (win->currentStateId(item))
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    win->m_selezioneInclusi = false;
    win->m_selezioneIntersecati = false;
    // Deleted only now, because the candidates may hold a pointer to the outline until the loop is
    // over.
    scartaPoligono();
    const auto* disegna = win->findChild<QAbstractButton*>(QStringLiteral("toolButton_Disegna"));
    // Drawing mode was switched off while selecting; it is read back from the button, and a
    // missing button means off.
    win->modoDisegno = disegna && disegna->isChecked();
    setModoDisegno(win->modoDisegno);
}

// ---- mouse ----------------------------------------------------------------------------------

void Scene::premiPoligono()
{
    MainWindow* win = m_mainWin;
    if (!polyToDraw) {
        firstClick = morigPoint;
        polyFirstPoint(win->currentLayer());
        return;
    }
    const QPolygonF punti = polyToDraw->polygon();
    // Fixes the moving point where muoviPoligono left it, not at the raw press, so a side held
    // straight during the move stays as it was shown.
    polyAddPoint(polyToDraw->mapToScene(punti.last()), tastiera::modificatori());
    aggiornaCampi(morigPoint);
    mpreviousPoint = morigPoint;
}

void Scene::muoviPoligono()
{
    MainWindow* win = m_mainWin;
    if (!polyToDraw)
        return;
    const QPolygonF punti = polyToDraw->polygon();
    polyToDraw->spostaVertice(int(punti.size()) - 1, polyToDraw->mapFromScene(mcurrentPos), tastiera::modificatori());
    // Measured from the last fixed vertex. With a step of 50, a pointer 30 away only drags the
    // moving point, while at 51 it fixes a vertex and the measure starts again from there.
    const qreal d = QLineF(mcurrentPos, polyToDraw->mapToScene(polygonLastPoint)).length();
    if (win->modoOperativoPoligoni == modoManoLibera || lassoAttivo()) {
        if (d > win->lunghezzaManoLibera)
            polyAddPoint(mcurrentPos, tastiera::modificatori());
        else if (polyToDraw->arrotonda())
            polyToDraw->createSmothedPath();
    } else {
        if (polyToDraw->arrotonda())
            polyToDraw->createSmothedPath();
        polyToDraw->updateLabels();
    }
    checkScroll(mcurrentPos);
}

bool Scene::rilasciaPoligono()
{
    MainWindow* win = m_mainWin;
    if (!polyToDraw) {
        // The outline has already become a dimension at this point: the release that follows its
        // end starts the placing.
        if (sceneMode == kDrawDimension && dimensionToDraw) {
            setMode(kPosDimension);
            setDeformaCursor();
            return true;
        }
        return false;
    }
    // A mesh is closed by its fourth vertex in polyAddPoint, so the release has nothing to do.
    if (sceneMode == kDrawMesh)
        return false;
    // Freehand outlines and the lasso are drawn in a single drag, so letting go of the button ends
    // them; the click by click tools go on.
    if (strumentoPoligonoVero(sceneMode) && (win->modoOperativoPoligoni == modoManoLibera || lassoAttivo())) {
        polyEnd(tastiera::modificatori());
        m_faseInserimento = false;
        return true;
    }
    avanzaPunti();
    return true;
}

// Slides the dimension to the pointer without changing its direction or length. With fine set it
// also fixes it there and ends the placing.
void Scene::muoviPosizioneQuota(QPointF puntatore, bool fine)
{
    if (!dimensionToDraw)
        return;
    TipoSelezione tipo = kNulla;
    mcurrentPos = aggiustaPunto(morigPoint, puntatore, tipo, fine ? nullptr : dimensionToDraw);
    const QPolygonF punti = dimensionToDraw->polygon();
    if (punti.size() >= 2) {
        const QPointF p0 = dimensionToDraw->mapToScene(punti.first());
        const QPointF d = punti.last() - punti.first();
        // The foot of the perpendicular from the first point onto the line through the
        // pointer parallel to the dimension.
        const QLineF retta(mcurrentPos, mcurrentPos + d);
        // For a dimension from (0, 0) to (300, 0) and the pointer at (120, 80), the line is y = 80
        // and the foot is (0, 80), so it moves by (0, 80). The offset is taken from the present
        // position, so repeated calls with one pointer do not add up.
        const QPointF q = utility::IntersectPerp(retta, p0);
        senzaNotifiche(dimensionToDraw, [&] { dimensionToDraw->setPos(dimensionToDraw->pos() + (q - p0)); });
    }
    dimensionToDraw->updateLabels();
    if (fine)
        fissaQuota();
}

void Scene::fissaQuota()
{
    if (!dimensionToDraw)
        return;
    // Back to drawing, so the next press can start another dimension straight away.
    setMode(kDrawDimension);
    // Placed, the dimension is an element like the others: the selection tool picks it.
    dimensionToDraw->setSelectableMovable();
    if (m_mainWin && m_mainWin->gPOG.selUltimoElem)
        dimensionToDraw->selectItem();
    CTipoQuoteRec::fillUserFields(m_mainWin);
    // Without this, the next release in dimension mode would find the placed dimension and start
    // moving it again.
    dimensionToDraw = nullptr;
    impostaCursore(m_PennaCur);
}

void Scene::terminaPoligonoDaTastiera(Qt::KeyboardModifiers modifiers)
{
    if (!strumentoPoligonoVero(sceneMode) || !polyToDraw)
        return;
    polyEnd(modifiers);
    m_faseInserimento = false;
    // No mouse release follows a key, so the passage to placing made by rilasciaPoligono is
    // repeated here. The mode is read again because ending a lasso changes it.
    if (sceneMode == kDrawDimension && dimensionToDraw) {
        setMode(kPosDimension);
        setDeformaCursor();
    }
}

// Takes back one vertex during the drawing. False means that nothing was being drawn, so the key
// can serve something else.
bool Scene::togliUltimoPuntoPoligono()
{
    if (!polyToDraw)
        return false;
    QPolygonF punti = polyToDraw->polygon();
    if (punti.size() >= 3) {
        // Dropping the moving point makes the last fixed vertex the moving one: A, B, M becomes A,
        // B, and B follows the pointer again.
        punti.removeLast();
        polyToDraw->setPolygon(punti);
        // Keeps mz one shorter than the outline: with 2 points left and 2 values, one value goes.
        // The value of the first vertex is never removed.
        while (polyToDraw->mz.size() > 1 && polyToDraw->mz.size() >= punti.size())
            polyToDraw->mz.removeLast();
        polyToDraw->createSelectionPolygon();
        polyToDraw->updateLabels();
        return true;
    }
    // Only the starting vertex was fixed, so taking it back cancels the whole drawing.
    scartaPoligono();
    return true;
}
