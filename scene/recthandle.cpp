/*
 * Runs the square grips that sit on a drawn element as child items, keep one size on screen and
 * reshape the element when dragged. A press records the selection, item flags and settings it is
 * about to change. Qt then moves the grip, and itemChange passes the move of a selected grip to
 * posizioneCambiata, which tells the parent element and carries the other selected items along.
 * The release restores what was saved and finishes according to the parent's kind. Painting and
 * selecting share a counter in the main window: at its limit, grips are neither drawn nor
 * selectable.
 */
#include "scene/recthandle.h"
#include "commands/riquadrotesto.h"
#include "core/categorielog.h"
#include "core/senzanotifiche.h"

#include "app/mainwindow.h"
#include "view3d/ogre3dwin.h"
#include "core/globaliunit.h"
#include "core/registroitem.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/campigrip.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <OgreEntity.h>
#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QGraphicsLineItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <cmath>
#include <utility>

namespace {
const QColor kColorePenna(0, 0, 0, 100);
// Translucent on purpose of the drawing order: paint lays this fill over the red dot of grip 0,
// which has to show through it.
const QColor kColoreSelezione(0, 255, 0, 150);
// The red dot of grip 0 sits this many pixels inside the square.
constexpr qreal kRientroPrimoGrip = 2;
// Where the grip number is written, right of the square (pixels, the text's baseline).
const QPointF kPosizioneNumero(10, 0);
// Room left around the number for antialiased edges (pixels).
constexpr qreal kMargineNumero = 1;
// A wall numbers only its two axis grips.
constexpr int kGripNumeratiMuro = 2;
// Grip 2 of an opening flips it and never moves.
constexpr int kGripInversioneApertura = 2;
// Wall grips come in partner pairs (0-1, 2-3, 4-5).
constexpr int kGripMuro = 6;
// The sides of a rectangle or a stair: grips 1 to 8.
enum LatoRettangolo { kDestro = 1, kSinistro, kBasso, kAlto, kBassoSinistra, kAltoSinistra, kAltoDestra, kBassoDestra };

// The number is measured and drawn in one font, so that the bounds hold what is drawn.
QFont fontNumero()
{
    return QGuiApplication::font();
}

// The box of a grip's number in the font it is drawn with, measured once for each number
// while the font stays: the plan asks every grip for its bounds many times a frame
// (painting, the index, the snap's search), and measuring shapes the text each time.
QRectF rettangoloNumero(int numero)
{
    static QFont misurato;
    static QHash<int, QRectF> misure;
    const QFont font = fontNumero();
    // The boxes belong to one font, so a change of the application font empties the whole table;
    // keeping old entries would give bounds that no longer match the drawn text.
    if (font != misurato) {
        misurato = font;
        misure.clear();
    }
    const auto trovata = misure.constFind(numero);
    if (trovata != misure.constEnd())
        return *trovata;
    const QRectF rettangolo = QFontMetricsF(font).boundingRect(QString::number(numero));
    misure.insert(numero, rettangolo);
    return rettangolo;
}

// The kinds of parent that reshape themselves when one of their grips moves.
bool rimodellaConGrip(int tipo)
{
    static const int tipi[] = {TYPE_CIRCLE, TYPE_WALL, TYPE_SECTOR, TYPE_ARC, TYPE_POLYGON, TYPE_DIMENSION,
                               TYPE_CAMERA, TYPE_SEGMENTI, TYPE_IMMAGINI, TYPE_RECT, TYPE_STAIRS, TYPE_MESH,
                               TYPE_TEXT, TYPE_OPENING, TYPE_OGGETTI};
    for (int n : tipi) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

// The scene the grip is drawn in, or its window's.
const QGraphicsScene* scenaDelGrip(const QGraphicsItem* item, MainWindow* win)
{
    const QGraphicsScene* scena = item->scene();
    if (!scena && win)
        scena = win->getScene();
    return scena;
}

// A child item's pos() taken through that child to the scene.
QPointF posizioneFiglio(QGraphicsItem* padre, int i)
{
    const auto figli = padre->childItems();
    // An index with no child gives the null point, which a caller cannot tell from a real position
    // at the scene's origin.
    if (i < 0 || i >= figli.size())
        return QPointF();
    return figli.at(i)->mapToScene(figli.at(i)->pos());
}
}

// Builds the grip with a known index at a position in the parent's coordinates. The document comes
// from the parent when that is an element; otherwise none is set here, which is why the methods
// below test myDocument() before using it.
RectHandle::RectHandle(int ip, QPointF pos, QGraphicsItem* parent)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(parent)
    , indexParent(ip)
{
    registroItem::registra(this);
    // Geometry notifications stay off while the grip is placed and dressed, so that itemChange
    // does not take the initial setPos for a move; the last line turns them on.
    setFlag(ItemSendsGeometryChanges, false);
    setPos(pos);
    impostaAspetto();
    setAcceptHoverEvents(true);
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(parent))
        setMyDocument(elemento->myDocument());
    setFlag(ItemSendsGeometryChanges, true);
}

// Unlike the other constructor, this one takes a position in scene coordinates and finds the
// document through the parent's scene, so a parent not yet in a Scene leaves the grip without one
// here.
RectHandle::RectHandle(QGraphicsItem* parent, QPointF pos)
    : CTipiElementi(nullptr)
    , QGraphicsRectItem(parent)
{
    registroItem::registra(this);
    impostaAspetto();
    setPos(parent ? parent->mapFromScene(pos) : pos);
    if (parent) {
        if (auto* scena = dynamic_cast<Scene*>(parent->scene()))
            setMyDocument(scena->mainWin());
    }
    // setFlags replaces the whole set, so it comes after the placing: flags set earlier in this
    // constructor would be lost.
    setFlags(defauktHandleFlags);
}

RectHandle::~RectHandle()
{
    if (scene())
        qCDebug(logScena) << "Dtor RecHandle con scene!";
    // The registry entry made by the constructors has to go with the object, or later lookups
    // would meet a pointer to a destroyed item.
    registroItem::rimuovi(this);
}

void RectHandle::impostaAspetto()
{
    // The square is centred on the item's origin, so pos() is the grip's point itself and not a
    // corner. Its sides are in pixels; daSchermo and paint do the conversion.
    setRect(-kLato / 2, -kLato / 2, kLato, kLato);
    setPen(QPen(kColorePenna));
}

Scene* RectHandle::scena() const
{
    // Null while the grip is in no scene and also when its scene is of another class, so callers
    // test the result.
    return dynamic_cast<Scene*>(scene());
}

bool RectHandle::padreDiTipo(int n) const
{
    return parentItem() && parentItem()->type() == tipoItem(n);
}

// ---- geometry and painting ------------------------------------------------------

bool RectHandle::daSchermo(QTransform& t) const
{
    // The square is given in screen pixels: undo the view's and the parent's scale. The
    // zoom is the one the view last announced (see Scene::preparaCambioZoom).
    const QGraphicsScene* scena = scenaDelGrip(this, myDocument());
    // With no view there is no zoom to undo: t is left untouched and the callers fall back on the
    // plain pixel rectangle.
    if (!scena || scena->views().isEmpty())
        return false;
    const qreal zoom = GraphicsView::zoomPrimaVista(scena);
    // The pixel size is divided by the zoom first and by the parent's scale next. At zoom 4, 10
    // pixels become 2.5 units; under a parent scaled by 2 they become 1.25 in the grip's own
    // coordinates.
    t = QTransform::fromScale(1 / zoom, 1 / zoom);
    if (parentItem())
        t = t * parentItem()->transform().inverted();
    return true;
}

QRectF RectHandle::quadrato() const
{
    QTransform t;
    return daSchermo(t) ? t.mapRect(rect()) : rect();
}

// Holds the square and the number whether or not paint will draw them, since that depends on
// selection and hover, which change without a change of geometry. The number is indexParent + 1,
// as in paint; the two must stay in step or digits would be cut off or left behind.
QRectF RectHandle::boundingRect() const
{
    const QRectF testo = rettangoloNumero(indexParent + 1).translated(kPosizioneNumero);
    // The union is made while both boxes are in pixels and converted once afterwards; the number's
    // offset is a pixel distance too and must shrink with the zoom like the square.
    const QRectF tutto = rect().united(testo.adjusted(-kMargineNumero, -kMargineNumero, kMargineNumero, kMargineNumero));
    QTransform t;
    return daSchermo(t) ? t.mapRect(tutto) : tutto;
}

// Picking uses the square alone, so a press on the number beside it does not take the grip.
QPainterPath RectHandle::shape() const
{
    QPainterPath percorso;
    percorso.addRect(quadrato());
    return percorso;
}

// Draws in pixels after cancelling the painter's scale. The early exits after save() each call
// restore(); a new exit must do the same, or the scale would leak into the items painted next.
void RectHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsItem* padre = parentItem();
    if (!padre)
        return;
    painter->save();
    const QTransform inversa = painter->worldTransform().inverted();
    // The lengths of the inverse matrix's rows undo the scale but leave the rotation. With a view
    // scaled by 4 the rows are 0.25 long, turned or not, and one unit becomes one pixel.
    painter->scale(std::hypot(inversa.m11(), inversa.m12()), std::hypot(inversa.m21(), inversa.m22()));

    auto* elementoPadre = dynamic_cast<CTipiElementi*>(padre);
    const bool tracing = padre->type() == tipoItem(TYPE_OPENING) && elementoPadre && elementoPadre->isTracing();
    if (type() == tipoItem(TYPE_LIGHT)) {
        QGraphicsRectItem::paint(painter, option, widget);
        painter->restore();
        return;
    }
    MainWindow* win = myDocument();
    Scene* s = scena();
    // While this holds, a selected parent no longer brings out its grips and no numbers are
    // written; a grip that is itself selected or under the pointer is still drawn.
    const bool sposta = s && s->undoEndMuoviElementi();
    const bool visibile = isSelected() || (padre->isSelected() && !sposta) || tracing || mhover
                          || (type() != tipoItem(TYPE_HANDLE) && !(win && win->insidePicture()));
    // The limit on selected grips wins over every reason to be visible: once the counter reaches
    // it, even a selected or hovered grip is not painted.
    if ((win && win->numeroHandleSelezionati >= win->maxHandleSelezionati) || !visibile) {
        painter->restore();
        return;
    }
    // The grip takes the opacity of its parent's own parent, not that of the element, so a faded
    // element still has grips as strong as the group it lies in.
    if (padre->parentItem())
        painter->setOpacity(padre->parentItem()->opacity());
    if (indexParent == 0 && !tracing) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::red);
        painter->drawEllipse(rect().adjusted(kRientroPrimoGrip, kRientroPrimoGrip, -kRientroPrimoGrip,
                                             -kRientroPrimoGrip));
    }
    // The pen and brush must be set again after the dot, or the square of grip 0 would be filled
    // red and have no outline.
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(rect());

    const bool senzaNumeri = (win && (win->m_statoSelezione == kMista || !win->gPOE.informazioniContastuali)) || sposta;
    const int tipoPadre = padre->type();
    // Grips with an index below this value show their number; the zero stays for parent kinds not
    // listed here. A selected vertex gets its own index plus one, so it passes the test whatever
    // its index: grip 40 yields 41 and shows 41.
    int numerati = 0;
    if (tipoPadre == tipoItem(TYPE_POLYGON) || tipoPadre == tipoItem(TYPE_MESH) || tipoPadre == tipoItem(TYPE_SEGMENTI))
        numerati = isSelected() ? indexParent + 1 : kNumeriVisibili;
    else if (tipoPadre == tipoItem(TYPE_WALL))
        numerati = kGripNumeratiMuro;
    if (!senzaNumeri && indexParent >= 0 && indexParent < numerati) {
        painter->setFont(fontNumero());
        painter->drawText(kPosizioneNumero, QString::number(indexParent + 1));
    }
    painter->restore();
}

// ---- hover and mouse ------------------------------------------------------------

void RectHandle::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    mhover = true;
    update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void RectHandle::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    // Over a grip the pointer tells that the press takes this end, where the palette
    // lets the element be picked.
    MainWindow* win = myDocument();
    Scene* s = scena();
    if (s && win && win->currentStateId(parentItem()))
        s->impostaCursore(s->AggEstremitaCur());
    QGraphicsRectItem::hoverMoveEvent(event);
}

void RectHandle::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    // A press with several items selected switches this flag off on the items that follow; leaving
    // the grip makes it report its moves again.
    setFlag(ItemSendsGeometryChanges, true);
    mhover = false;
    update();
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void RectHandle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A grip of an element the user has not selected answers to the palette's kind filter
    // at the press, as the elements themselves do; refused, the press goes to what lies below.
    if (MainWindow* filtro = myDocument(); filtro && type() != tipoItem(TYPE_LIGHT) && parentItem()
                                           && !isSelected() && !parentItem()->isSelected()
                                           && !filtro->currentStateId(parentItem())) {
        event->ignore();
        return;
    }
    if (padreDiTipo(TYPE_OPENING) && !aperturePermesse()) {
        event->ignore();
        return;
    }
    // Set before the work by kind, which may take the permission away again; move and release both
    // look at it to know whether a drag is under way.
    m_canMove = true;
    m_invertiAperture = false;
    m_ortogonaleSalvato = false;
    MainWindow* win = myDocument();
    if (win) {
        win->setMovingHandle(true);
        // Kept so that the release can put the setting back, whatever the drag does to it
        // meanwhile.
        m_oldDefAxe = win->gPOE.deformazAssialeSegMur;
    }
    QGraphicsItem* padre = parentItem();
    if (type() == tipoItem(TYPE_LIGHT) || !padre) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    if (padre->isSelected()) {
        // The parent is selected itself, so the count starts from it: one wall alone gives 1 and
        // its other grips are released, two walls give 2 and they are all marked. Grips and labels
        // are elements by class and must be left out, or a single element would look like several.
        int elementiSelezionati = 0;
        if (scene()) {
            const auto selezionati = scene()->selectedItems();
            for (QGraphicsItem* item : selezionati) {
                const int tipo = item->type();
                if (dynamic_cast<CTipiElementi*>(item) && tipo != tipoItem(TYPE_HANDLE) && tipo != tipoItem(TYPE_LABEL))
                    ++elementiSelezionati;
            }
        }
        // Several elements selected: all grips of this one go with the drag. The element
        // alone: only the pressed grip does, even where a selection window marked them all.
        const auto figli = padre->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() == tipoItem(TYPE_HANDLE) && figlio != this)
                figlio->setSelected(elementiSelezionati > 1);
        }
        // With the parent still selected, its grips would be skipped by muoviAltriSelezionati,
        // which leaves out the children of a selected item.
        padre->setSelected(false);
    }
    puntoInizio = event->scenePos();
    pointAdjLast = scenePos();
    // Taken after the changes above, so that the list holds the grips just marked and not the
    // parent just released.
    listaSelezionata = scene() ? scene()->selectedItems() : QList<QGraphicsItem*>();
    m_flagsPrima.clear();
    if (listaSelezionata.size() > 1) {
        // Qt moves only the pressed grip; the others follow it by the same delta.
        const QList<QGraphicsItem*> lista = listaSelezionata;
        // The loop runs over a copy because openings are removed from listaSelezionata on the way.
        for (QGraphicsItem* item : lista) {
            m_flagsPrima.insert(item, item->flags());
            if (item == this) {
                setFlag(ItemIsMovable, true);
                setFlag(ItemSendsGeometryChanges, true);
                continue;
            }
            const int tipoPadreItem = item->parentItem() ? item->parentItem()->type() : 0;
            // Openings, their grips and the children of a TYPE_INFISSO item do not follow a shared
            // drag. They leave the selection and the list with their flags untouched, so the
            // release has nothing to give back to them.
            if (item->type() == tipoItem(TYPE_OPENING) || tipoPadreItem == tipoItem(TYPE_OPENING)
                || tipoPadreItem == tipoItem(TYPE_INFISSO)) {
                item->setSelected(false);
                listaSelezionata.removeAll(item);
                continue;
            }
            item->setFlag(ItemSendsGeometryChanges, false);
            item->setFlag(ItemIsMovable, false);
        }
    }
    premiPerTipo(event);
    // A vertex taken away by the press leaves nothing to drag.
    if (m_canMove && !padreDiTipo(TYPE_IMMAGINI))
        QGraphicsRectItem::mousePressEvent(event);
}

void RectHandle::premiPerTipo(QGraphicsSceneMouseEvent* event)
{
    // The caller has already returned for a grip without a parent, so the parent is used here
    // without a test.
    MainWindow* win = myDocument();
    QGraphicsItem* padre = parentItem();
    const int tipo = padre->type();
    if (tipo == tipoItem(TYPE_SEGMENTI) || tipo == tipoItem(TYPE_WALL)) {
        // A wall's grip in drawing mode belongs to the tracing, not to an edit.
        const bool muroInDisegno = tipo == tipoItem(TYPE_WALL) && win && win->modoDisegno;
        // The items dragged along must not be squared to the element.
        if (listaSelezionata.size() > 1 && win && !muroInDisegno) {
            // m_ortogonaleSalvato tells the release that m_oldorth holds a real value; without the
            // mark, a press that saved nothing would overwrite the user's setting with an old one.
            m_oldorth = win->gPOG.aggancioOrtogonale;
            m_ortogonaleSalvato = true;
            win->gPOG.aggancioOrtogonale = false;
        }
        if (tipo == tipoItem(TYPE_SEGMENTI))
            premiSegmento();
        else if (!muroInDisegno)
            premiMuro();
    } else if (tipo == tipoItem(TYPE_DIMENSION)) {
        // A dimension is reshaped by one grip at a time: the whole scene's selection is dropped
        // first and this grip is selected last, otherwise it would be cleared with the rest.
        const auto figli = padre->childItems();
        for (QGraphicsItem* figlio : figli)
            figlio->setSelected(false);
        if (scene()) {
            const auto selezionati = scene()->selectedItems();
            for (QGraphicsItem* item : selezionati)
                item->setSelected(false);
        }
        setSelected(true);
    } else if (tipo == tipoItem(TYPE_POLYGON) || tipo == tipoItem(TYPE_MESH)) {
        premiVertice(event);
    } else if (tipo == tipoItem(TYPE_TEXT)) {
        // The frame the text flows in shows while its grips reshape it; the release
        // records the change itself.
        if (auto* testo = dynamic_cast<CTipoTxtRec*>(padre)) {
            testo->setDrawingRect(true);
            // Width and frame before the drag are the undo state; rilasciaPerTipo compares them
            // with what the drag left.
            m_larghezzaTestoPrima = testo->textWidth();
            m_riquadroTestoPrima = testo->rectDraw();
            if (Scene* s = scena())
                s->pressioneSenzaSpostamento();
        }
    } else if (tipo == tipoItem(TYPE_IMMAGINI)) {
        // An image's corners do not reshape it: the press is the image's own.
        if (scene())
            scene()->sendEvent(padre, event);
    } else if (tipo == tipoItem(TYPE_OPENING)) {
        premiApertura();
    }
}

// Lets Qt move the grip; the effect on the element comes through itemChange, not from here. A
// cleared m_canMove makes the grip stay put even with the button down.
void RectHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_canMove)
        return;
    setFlag(ItemSendsGeometryChanges, true);
    QGraphicsItem* padre = parentItem();
    if (type() != tipoItem(TYPE_LIGHT) && padre) {
        // itemChange follows the moves of selected grips, so an arc's grip that lost its selection
        // would slide without reshaping the arc.
        if (padreDiTipo(TYPE_ARC) && !isSelected())
            setSelected(true);
        if ((padreDiTipo(TYPE_OPENING) && indexParent == kGripInversioneApertura) || padreDiTipo(TYPE_IMMAGINI))
            return;
        if (auto* elemento = dynamic_cast<CTipiElementi*>(padre))
            elemento->setIsTracing(true);
    }
    QGraphicsRectItem::mouseMoveEvent(event);
}

// Runs in two parts. The first restores settings, item flags and lists and happens even when
// nothing could be dragged; the second, from the test of m_canMove on, ends the drag proper.
// Anything the press saves for later belongs in the first part, or an early return would leave it
// changed.
void RectHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win && m_canMove)
        win->gPOE.deformazAssialeSegMur = m_oldDefAxe;
    if (win)
        win->setMovingHandle(false);
    // Whatever the release does next, the user's orthogonal snapping comes back.
    if (win && m_ortogonaleSalvato)
        win->gPOG.aggancioOrtogonale = m_oldorth;
    m_ortogonaleSalvato = false;
    // The meshes a drag reshaped get their outline and cells back once, at the release.
    if (win) {
        // The exchange empties the window's list before the loop starts, so the next drag begins
        // with none and the loop walks a list nobody else changes.
        for (CTipoMeshRec* mesh : std::exchange(win->listaMeshModificate, {})) {
            mesh->createClipRegion();
            mesh->creaRegioneClip();
        }
    }
    QGraphicsItem* padre = parentItem();
    auto* elementoPadre = dynamic_cast<CTipiElementi*>(padre);

    if (listaSelezionata.size() <= 1) {
        if (padreDiTipo(TYPE_WALL))
            ripristinaLatiMuro();
        // Grip 0 goes with the element's own position, so its release makes the element take up
        // its place again and then lay out grips and labels from it, in that order.
        if (indexParent == 0 && elementoPadre) {
            elementoPadre->aggiornaPos();
            elementoPadre->updateHandles();
            if (auto* apertura = padreDiTipo(TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(padre) : nullptr)
                apertura->upodateAllLabels(apertura->getFont());
            else
                elementoPadre->updateLabels();
        }
    } else {
        for (QGraphicsItem* item : std::as_const(listaSelezionata)) {
            // The list was made at the press and holds plain pointers; an item may have been
            // destroyed during the drag and must be checked before it is touched.
            if (!utility::myGraphicsItemValid(item))
                continue;
            // The press made them still; give back what each had (a locked one stays locked).
            const GraphicsItemFlags flags = m_flagsPrima.value(item, item->flags() | ItemIsMovable);
            item->setFlag(ItemIsMovable, flags & ItemIsMovable);
            item->setFlag(ItemSendsGeometryChanges, flags & ItemSendsGeometryChanges);
            CTipiElementi* daAggiornare = nullptr;
            // An element is refreshed through itself or through its grip 0, not through each grip:
            // a polygon with five dragged grips is refreshed once. Labels and other grips yield no
            // element here.
            if (item == this || (item->type() != tipoItem(TYPE_HANDLE) && item->type() != tipoItem(TYPE_LABEL)))
                daAggiornare = dynamic_cast<CTipiElementi*>(item);
            else if (auto* grip = dynamic_cast<RectHandle*>(item); grip && grip->index() == 0)
                daAggiornare = dynamic_cast<CTipiElementi*>(item->parentItem());
            if (daAggiornare) {
                daAggiornare->aggiornaPos();
                daAggiornare->updateHandles();
                daAggiornare->updateLabels();
            }
        }
    }
    m_flagsPrima.clear();
    // Both lists hold plain pointers and are emptied before any return below, so that none
    // outlives the drag.
    listaSelezionata.clear();
    if (win)
        win->listaSelezionata.clear();

    if (!m_canMove) {
        scartaCopiaMuro();
        return;
    }
    if (type() == tipoItem(TYPE_LIGHT) || !padre) {
        m_canMove = false;
        QGraphicsRectItem::mouseReleaseEvent(event);
        return;
    }
    if (elementoPadre)
        elementoPadre->setIsTracing(false);
    if (padreDiTipo(TYPE_IMMAGINI)) {
        m_canMove = false;
        if (scene())
            scene()->sendEvent(padre, event);
        return;
    }
    // With Ctrl as the sole modifier, the parent ends up selected when this grip is not, and the
    // reverse; any other combination releases the parent. A dimension keeps the selection the
    // press gave it.
    if (!padreDiTipo(TYPE_DIMENSION)) {
        if (event->modifiers() == Qt::ControlModifier)
            padre->setSelected(!isSelected());
        else
            padre->setSelected(false);
    }
    m_canMove = false;
    // A click that did not move the pointer changes nothing, so the work by kind is skipped. The
    // flip of an opening is the exception, because it happens without a move.
    if (event->scenePos() == puntoInizio && !m_invertiAperture) {
        scartaCopiaMuro();
        return;
    }
    rilasciaPerTipo(event);
    // Whatever the release did with the copy of the press, it is not needed any more.
    scartaCopiaMuro();
    // The element's page shows the measures the drag left, whether or not the release
    // selected the element anew.
    if (win && rimodellaConGrip(padre->type()))
        win->refreshPanel();
}

// Works from the selected grips up to their parents. An element with several selected grips is
// refreshed once for each, and a selected item whose parent is no element is passed over.
void RectHandle::aggiornaElementiSelezionati()
{
    if (!scene())
        return;
    const auto selezionati = scene()->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item->parentItem())) {
            elemento->aggiornaPos();
            elemento->updateHandles();
        }
    }
}

// For grips other than the first, only the element's selection is brought in line with its grips;
// the first also shifts the polygon's origin, and its holes need the detour below.
void RectHandle::rilascioPoligono()
{
    QGraphicsItem* poligono = parentItem();
    auto* elemento = dynamic_cast<CTipiElementi*>(poligono);
    if (indexParent == 0) {
        // The holes must keep their place while the polygon moves its origin.
        QList<QGraphicsItem*> fori;
        const auto figli = poligono->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() == tipoItem(TYPE_POLYGON))
                fori.append(figlio);
        }
        // Qt keeps pos() when the parent changes, so the scene position is read before and written
        // back after. With no new parent the hole is top level and its pos() is the scene
        // position.
        auto ricolloca = [](QGraphicsItem* foro, QGraphicsItem* nuovoPadre) {
            const QPointF scena = foro->scenePos();
            senzaNotifiche(foro, [&] {
                foro->setParentItem(nuovoPadre);
                foro->setPos(nuovoPadre ? nuovoPadre->mapFromScene(scena) : scena);
            });
        };
        // The holes wait beside the polygon while its origin moves. With unrotated, unscaled
        // items, a hole at scene (30, 20) whose polygon's origin goes from (0, 0) to (10, 5) comes
        // back at pos (20, 15), still at (30, 20).
        for (QGraphicsItem* foro : std::as_const(fori))
            ricolloca(foro, poligono->parentItem());
        aggiornaElementiSelezionati();
        for (QGraphicsItem* foro : std::as_const(fori))
            ricolloca(foro, poligono);
        // Done again now that the holes are children once more, since the earlier update ran
        // without them.
        if (elemento)
            elemento->updateHandles();
    }
    if (elemento)
        elemento->selectedIfHandles();
}

void RectHandle::rilascioQuota(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* quota = parentItem();
    auto* elemento = dynamic_cast<CTipiElementi*>(quota);
    // Any grip but the first reshapes the dimension without moving its origin, so the grips are
    // laid out again and Qt gets its release.
    if (indexParent != 0) {
        if (elemento) {
            elemento->updateHandles();
            elemento->selectedIfHandles();
        }
        QGraphicsRectItem::mouseReleaseEvent(event);
        return;
    }
    senzaNotifiche(quota, [&] {
        QGraphicsRectItem::mouseReleaseEvent(event);
        aggiornaElementiSelezionati();
    });
    // The vertices moved with the dimension: its markers follow them.
    if (auto* dimensione = dynamic_cast<CTipoQuoteRec*>(quota))
        dimensione->updateMarkers();
    if (elemento)
        elemento->updateHandles();
}

// Finishes the drag for the parent's kind. A branch that returns has already handed the event to
// the base class; one that falls through gets that from the last line. A new branch must do one or
// the other, never both.
void RectHandle::rilasciaPerTipo(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    const bool disegno = win && win->modoDisegno;
    auto* elemento = dynamic_cast<CTipiElementi*>(parentItem());
    // The element takes its new position first, then the grips are placed from it, and last the
    // labels if asked for. Text passes false and leaves the labels alone.
    auto riposiziona = [&](bool etichette) {
        if (!elemento)
            return;
        elemento->aggiornaPos();
        elemento->updateHandles();
        if (etichette)
            elemento->updateLabels();
    };

    if (padreDiTipo(TYPE_POLYGON)) {
        if (disegno) {
            chiusuraComune(event);
            return;
        }
        rilascioPoligono();
    } else if (padreDiTipo(TYPE_RECT) || padreDiTipo(TYPE_CIRCLE)) {
        riposiziona(true);
        if (elemento)
            elemento->selectedIfHandles();
    } else if (padreDiTipo(TYPE_STAIRS)) {
        riposiziona(true);
        mostraSelezionato3D();
        if (elemento)
            elemento->selectedIfHandles();
    } else if (padreDiTipo(TYPE_TEXT)) {
        riposiziona(false);
        if (auto* testo = dynamic_cast<CTipoTxtRec*>(parentItem())) {
            testo->setDrawingRect(false);
            // The paragraphs flow again in the width the drag gave the text.
            Scene::allineaTesto(testo, testo->textCursor().blockFormat().alignment());
            const ComandoRiquadroTesto::Riquadro prima{m_larghezzaTestoPrima, m_riquadroTestoPrima};
            // Read after the paragraphs have been aligned, so that the state kept for redo
            // includes their effect; an unchanged width and frame push no command.
            const ComandoRiquadroTesto::Riquadro dopo = ComandoRiquadroTesto::di(*testo);
            if (win && win->undoStack && (prima.larghezza != dopo.larghezza || prima.rettangolo != dopo.rettangolo))
                win->undoStack->push(new ComandoRiquadroTesto(testo, prima, dopo));
        }
        if (elemento)
            elemento->selectedIfHandles();
    } else if (padreDiTipo(TYPE_DIMENSION)) {
        if (disegno)
            chiusuraComune(event);
        else
            rilascioQuota(event);
        return;
    } else if (padreDiTipo(TYPE_OPENING)) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        if (!disegno)
            rilascioApertura();
        return;
    } else if (padreDiTipo(TYPE_WALL)) {
        // A wall's grip pressed and released on the same scene point takes the common ending,
        // without the wall work that follows a real drag.
        const bool fermo = event->buttonDownScenePos(Qt::LeftButton) == event->scenePos();
        if (disegno || fermo) {
            chiusuraComune(event);
            return;
        }
        QGraphicsRectItem::mouseReleaseEvent(event);
        rilascioMuro();
        return;
    } else if (padreDiTipo(TYPE_SEGMENTI)) {
        if (elemento)
            elemento->selectedIfHandles();
    } else if (padreDiTipo(TYPE_ARC)) {
        // The press let the arc go: its page shows the default arc until it is picked again.
        chiusuraComune(event);
        if (elemento)
            elemento->selectedIfHandles();
        return;
    } else if (padreDiTipo(TYPE_MESH)) {
        // Its outline came back with the meshes the drag reshaped, above.
        mostraSelezionato3D();
        if (elemento)
            elemento->selectedIfHandles();
    } else {
        chiusuraComune(event);
        return;
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void RectHandle::mostraSelezionato3D()
{
    // Does nothing unless the 3D window exists, is open for this document and the element already
    // has a model, so the callers need no test of their own.
    MainWindow* win = myDocument();
    auto* elemento = dynamic_cast<CTipiElementi*>(parentItem());
    if (m_ogreApp && win && win->mainOgre3D() && elemento && elemento->get3DOgreModel())
        m_ogreApp->setSelectionEntity3D(elemento->get3DOgreModel(), true);
}

void RectHandle::chiusuraComune(QGraphicsSceneMouseEvent* event)
{
    // Qt's release goes first, so the camera update and the frame come after whatever it changes.
    // The 3D part runs only when the 3D view belongs to this grip's window and interactive 3D is
    // on.
    QGraphicsRectItem::mouseReleaseEvent(event);
    MainWindow* win = myDocument();
    if (m_ogreApp && win && m_ogreApp->getMainWindow() == win && win->gPOG.elaborazioneInterattiva3D) {
        m_ogreApp->updateCamera();
        win->usaRenderOneFrame();
    }
}

void RectHandle::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (parentItem())
        parentItem()->setSelected(true);
}

// ---- selection and position changes ---------------------------------------------

QVariant RectHandle::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    // Asked before the state changes, also on deselection. Returning false refuses a selection and
    // agrees with a deselection, so one answer serves both.
    case ItemSelectedChange:
        if (!selezioneAmmessa())
            return QVariant(false);
        break;
    case ItemSelectedHasChanged:
        selezioneCambiata(value.toBool());
        break;
    // Qt sends this only while ItemSendsGeometryChanges is set, which is why the code above
    // switches that flag off to place or hold a grip quietly.
    case ItemPositionHasChanged:
        if (isSelected())
            posizioneCambiata();
        break;
    default:
        break;
    }
    return QGraphicsRectItem::itemChange(change, value);
}

bool RectHandle::selezioneChiusa(const Scene* scena, const MainWindow* win)
{
    // Uses the same limit as paint, so at the point where grips stop being drawn they also stop
    // being selectable.
    return (scena && scena->sceneMode == kZoomWindow)
           || (win && win->numeroHandleSelezionati >= win->maxHandleSelezionati);
}

bool RectHandle::selezioneAmmessa() const
{
    Scene* s = scena();
    MainWindow* win = myDocument();
    if (selezioneChiusa(s, win))
        return false;
    const bool padreSelezionato = parentItem() && parentItem()->isSelected();
    // While a rectangle is being traced with grips turned off, a grip can be selected only if its
    // parent is selected already.
    return !(s && s->faseTracRect() && win && win->m_senzaManiglie && !padreSelezionato);
}

void RectHandle::selezioneCambiata(bool selezionato)
{
    MainWindow* win = myDocument();
    if (!selezionato) {
        setBrush(Qt::NoBrush);
        return;
    }
    // The counter goes up with each grip selected and is not lowered on deselection here. With a
    // limit of 100, the hundredth grip reaches it: it gets no fill, and from then on paint and
    // selezioneChiusa shut out the grips.
    if (win && ++win->numeroHandleSelezionati >= win->maxHandleSelezionati) {
        setBrush(Qt::NoBrush);
        return;
    }
    setBrush(kColoreSelezione);
    campiGrip::scrivi(win, scena(), win ? win->FormatCoordinate().formatReal(getZParent()) : QString(), scenePos());
    QGraphicsItem* padre = parentItem();
    // Picking a corner of a pixmap also selects the pixmap; the call is wrapped because it is made
    // from inside a selection change.
    if (padre && padre->type() == QGraphicsPixmapItem::Type)
        senzaNotifiche(padre, [&] { padre->setSelected(true); });
}

// The heart of a drag: the element reshapes first, the other selected items follow by the same
// step, and the grip's own data come last.
void RectHandle::posizioneCambiata()
{
    QGraphicsItem* padre = parentItem();
    if (!padre)
        return;
    if (type() == tipoItem(TYPE_LIGHT)) {
        // The light stays where the hand puts it; the cursor tells what it would snap to.
        if (Scene* s = scena(); s && m_canMove) {
            // The adjusted point and the kind found are both dropped; the search is made for its
            // effect on the scene's cursor.
            TipoSelezione trovato = kNulla;
            s->aggiustaPunto(puntoInizio, scenePos(), trovato, this);
        }
        return;
    }
    const QPointF nuovo = padre->mapToScene(pos());
    auto* elemento = dynamic_cast<CTipiElementi*>(padre);
    const bool rimodella = elemento && rimodellaConGrip(padre->type());
    // A locked element is not told of the move and keeps its shape.
    if (rimodella && !elemento->bloccato())
        elemento->handlePositionChange(snapStart, nuovo, this);
    // A camera answers to its grip above, but takes no other items along and skips the final
    // update.
    const bool camera = padre->type() == tipoItem(TYPE_CAMERA);
    if (!camera && m_canMove) {
        // Read after the element has had its turn, so that a correction it makes to the grip's
        // place counts in the step given to the others.
        pointAdjCurrent = scenePos();
        if (scene() && scene()->selectedItems().size() >= 2)
            muoviAltriSelezionati(pointAdjCurrent - pointAdjLast);
    }
    if (rimodella && !camera) {
        senzaNotifiche(this, [&] { updatePositionChanged(); });
        // The next step is measured from here. If the grip goes from x 0 to 3 and then to 5, the
        // followers get 3 and then 2, and end 5 away like the grip; without this line they would
        // get 3 and then 5.
        pointAdjLast = pointAdjCurrent;
        if (MainWindow* win = myDocument())
            win->usaRenderOneFrame();
    }
}

// Moves the rest of the selection by a step in scene units. The caller has checked that the grip
// is in a scene.
void RectHandle::muoviAltriSelezionati(QPointF delta)
{
    const auto selezionati = scene()->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item == this || !utility::myGraphicsItemValid(item))
            continue;
        QGraphicsItem* padre = item->parentItem();
        // A child of a selected item travels with its parent; moving it here as well would give it
        // the step twice.
        if (padre && padre->isSelected())
            continue;
        // The step is added in the scene and the result mapped into the parent, so followers under
        // turned or scaled parents still move the same way on the plan.
        const QPointF scena = item->scenePos() + delta;
        const QPointF nuova = padre ? padre->mapFromScene(scena) : scena;
        auto* grip = item->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(item) : nullptr;
        auto* elementoPadre = dynamic_cast<CTipiElementi*>(padre);
        // The parent hears the vertex's new place, in its own coordinates, before the grip goes
        // there.
        if (grip && elementoPadre)
            elementoPadre->updateCustomItem(grip->index(), nuova);
        // If the follower's own itemChange answered this setPos, it would set off another round of
        // moves over the same selection.
        senzaNotifiche(item, [&] { item->setPos(nuova); });
        if (grip)
            grip->setCanMove(false);
        else if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->updatePositionChanged();
        if (elementoPadre)
            elementoPadre->addLabels();
    }
}

// ---- queries ----------------------------------------------------------------------

void RectHandle::mettiDaParte()
{
    // The grip stays alive, but handlePos passes over it from now on, so another grip may take the
    // same index without being confused with it.
    m_daParte = true;
    setSelected(false);
    setVisible(false);
    setEnabled(false);
    setDeletedFlag(true);
}

// Finds a sibling by the index it carries, not by its place among the children, which also include
// labels and other items. With no match the result is the null point.
QPointF RectHandle::handlePos(int indice)
{
    if (!parentItem())
        return QPointF();
    const auto fratelli = parentItem()->childItems();
    for (QGraphicsItem* fratello : fratelli) {
        if (fratello->type() != tipoItem(TYPE_HANDLE))
            continue;
        auto* grip = dynamic_cast<RectHandle*>(fratello);
        if (grip && !grip->daParte() && grip->index() == indice)
            return grip->scenePos();
    }
    return QPointF();
}

// Gives the scene point that goes with this grip, chosen by the parent's kind: an end of a
// segment, a centre, a point on a rectangle's side or corner, a wall's partner grip. The null
// point means there is none.
QPointF RectHandle::getParentPoint()
{
    if (type() == tipoItem(TYPE_LIGHT))
        return mapToScene(pos());
    QGraphicsItem* padre = parentItem();
    if (!padre)
        return QPointF();
    auto* elemento = dynamic_cast<CTipiElementi*>(padre);
    if (padreDiTipo(TYPE_SEGMENTI)) {
        auto* linea = dynamic_cast<QGraphicsLineItem*>(padre);
        if (!linea || indexParent > 1)
            return QPointF();
        return linea->mapToScene(indexParent == 0 ? linea->line().p1() : linea->line().p2());
    }
    if (padreDiTipo(TYPE_CIRCLE) || padreDiTipo(TYPE_SECTOR) || padreDiTipo(TYPE_ARC)) {
        if (indexParent == 0)
            return posizioneFiglio(padre, 1);
        return elemento ? elemento->getCenter() : QPointF();
    }
    if (padreDiTipo(TYPE_IMMAGINI))
        return indexParent <= 3 ? posizioneFiglio(padre, indexParent) : QPointF();
    if (padreDiTipo(TYPE_RECT) || padreDiTipo(TYPE_STAIRS)) {
        if (indexParent == 0)
            return posizioneFiglio(padre, 1);
        auto* rettangolo = dynamic_cast<QGraphicsRectItem*>(padre);
        if (!rettangolo)
            return QPointF();
        const QRectF r = rettangolo->rect();
        QPointF punto;
        // With y growing downwards, the bottom side has the larger y. For a rectangle from (0, 0),
        // 10 wide and 6 high, grip 1 gives (10, 3) and grip 5 gives (0, 6), both then mapped to
        // the scene.
        switch (indexParent) {
        case kDestro: punto = QPointF(r.right(), r.center().y()); break;
        case kSinistro: punto = QPointF(r.left(), r.center().y()); break;
        case kBasso: punto = QPointF(r.center().x(), r.bottom()); break;
        case kAlto: punto = QPointF(r.center().x(), r.top()); break;
        case kBassoSinistra: punto = r.bottomLeft(); break;
        case kAltoSinistra: punto = r.topLeft(); break;
        case kAltoDestra: punto = r.topRight(); break;
        case kBassoDestra: punto = r.bottomRight(); break;
        default: return QPointF();
        }
        return rettangolo->mapToScene(punto);
    }
    // Flipping the lowest bit of the index gives the partner: 4 becomes 5 and 5 becomes 4. The
    // range test keeps other indices from finding a partner by accident.
    if (padreDiTipo(TYPE_WALL))
        return indexParent >= 0 && indexParent < kGripMuro ? handlePos(indexParent ^ 1) : QPointF();
    return puntoRiferimentoVertice();
}

qreal RectHandle::getZParent()
{
    // A segment keeps a height at each end, so grips 0 and 1 read one each and a higher index
    // gives 0; the other kinds go through quotaVertice.
    if (padreDiTipo(TYPE_SEGMENTI)) {
        auto* segmento = dynamic_cast<CTipoSegRec*>(parentItem());
        if (!segmento || indexParent > 1)
            return 0;
        return indexParent == 0 ? segmento->z1() : segmento->z2();
    }
    return quotaVertice();
}

// The counterpart of getZParent, but with fewer kinds: where the height goes depends on the
// parent, and a parent not named here ignores the call.
void RectHandle::setZParent(qreal z)
{
    if (padreDiTipo(TYPE_SEGMENTI)) {
        auto* segmento = dynamic_cast<CTipoSegRec*>(parentItem());
        if (segmento && indexParent == 0)
            segmento->setZ1(z);
        else if (segmento && indexParent == 1)
            segmento->setZ2(z);
    } else if (padreDiTipo(TYPE_POLYGON) || padreDiTipo(TYPE_MESH)) {
        impostaQuotaVertice(z);
    } else if (padreDiTipo(TYPE_PUNTO)) {
        if (auto* punto = dynamic_cast<CTipiElementi*>(parentItem()))
            punto->setQuotaELemento(z);
    } else if ((padreDiTipo(TYPE_RECT) || padreDiTipo(TYPE_CIRCLE)) && myDocument() && myDocument()->mainOgre3D()) {
        // Nothing is stored at a rectangle's or a circle's grip: a solid is drawn again.
        if (auto* elemento = dynamic_cast<CTipiElementi*>(parentItem()); elemento && elemento->tipo3D() != dueDim)
            elemento->update3D();
    }
}

bool RectHandle::findSnap(TipoSelezione& tipoSel, QPointF, QPointF& pCheck, qreal eps)
{
    MainWindow* win = myDocument();
    if (!scene() || !win || !win->gPOG.aggancioVertici)
        return false;
    const QPointF qui = scenePos();
    // The test is a square around the point, each axis strictly within eps. With eps 5, an offset
    // of (4, 4) is accepted though it is about 5.7 away, while (5, 0) is refused. Point and kind
    // are written only on success.
    if (qAbs(qui.x() - pCheck.x()) < eps && qAbs(qui.y() - pCheck.y()) < eps) {
        pCheck = qui;
        tipoSel = kEstremo1;
        return true;
    }
    return false;
}

bool RectHandle::findFromSnap(QPointF da, QPointF a, QPointF& risultato)
{
    MainWindow* win = myDocument();
    auto* elemento = dynamic_cast<CTipiElementi*>(parentItem());
    // The element is asked only while drawing; otherwise the answer is false and risultato is left
    // as it came.
    if (!win || !win->modoDisegno || !elemento)
        return false;
    return elemento->findFromSnap(da, a, risultato);
}
