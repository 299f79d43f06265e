/*
 * Records how each selected item looks before a style change, applies the new style in redo and
 * puts the record back in undo. A command's constructor calls addRecords with a lambda that picks
 * the kinds and fills one record per item; redo and undo then walk those same records and pass
 * over items freed meanwhile. The window is found through the scene of the first item, and without
 * it redo changes no item. The opacity command stands apart: it is given its window, takes items
 * of every kind without opening groups, and works through the scene.
 */
#include "commands/comandistile.h"

#include "app/mainwindow.h"
#include "commands/elaborateditems.h"
#include "core/categorielog.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"

#include <QAbstractGraphicsShapeItem>
#include <QGraphicsItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QtDebug>

namespace {

// Nested library objects deeper than this are a damaged document, not a drawing.
constexpr int kProfonditaMassimaGruppi = 64;

// The kind lists given to this test decide what a command touches; the class chains below only
// find the right getter for a kind already let through.
bool eUnoDi(const QGraphicsItem* item, std::initializer_list<int> tipi)
{
    for (int tipo : tipi) {
        if (eDiTipo(item, tipo))
            return true;
    }
    return false;
}

// The pen drawn by a shape or line item; the mesh keeps its own.
bool pennaDiStile(QGraphicsItem* item, QPen& penna)
{
    // A line item needs its own branch because QGraphicsLineItem does not derive from
    // QAbstractGraphicsShapeItem, although both have a pen.
    if (auto* forma = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        penna = forma->pen();
        return true;
    }
    if (auto* linea = dynamic_cast<QGraphicsLineItem*>(item)) {
        penna = linea->pen();
        return true;
    }
    if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item)) {
        penna = mesh->pen();
        return true;
    }
    // With false the output pen is left as it was, and the recording lambdas pass the false on so
    // that addRecords drops the item.
    return false;
}

// Tests the classes in the same order as pennaDiStile, so a pen goes back through the class it was
// read from. Keep the two chains in step when adding a kind.
void impostaPennaStile(QGraphicsItem* item, const QPen& penna)
{
    if (auto* forma = dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        forma->setPen(penna);
    else if (auto* linea = dynamic_cast<QGraphicsLineItem*>(item))
        linea->setPen(penna);
    else if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item))
        mesh->setPen(penna);
}

// The stored line-type index of the kinds the line-type command changes.
int tipoLineaDi(QGraphicsItem* item)
{
    if (auto* e = dynamic_cast<CTipoEllisseRec*>(item))
        return e->tipoLineaIndex();
    if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        return a->tipoLineaIndex();
    if (auto* s = dynamic_cast<CTipoSegRec*>(item))
        return s->tipoLineaIndex();
    if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        return p->tipoLineaIndex();
    if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        return r->tipoLineaIndex();
    // An item of none of these classes records index 0; its pen is recorded separately and still
    // comes back on undo.
    return 0;
}

// Undo of a line type for one item. A CTipoSolSpezRec takes its index directly and needs no
// window; the others go through the window's per-item operation.
void ripristinaTipoLinea(MainWindow* win, QGraphicsItem* item, int indice, const QPen& penna)
{
    if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        p->setTipoLineaIndex(indice);
    else if (win)
        win->changeStyleItem(item, indice);
    // The recorded pen last: it is what the element drew with, whatever the index gives.
    impostaPennaStile(item, penna);
}

// Reads the thickness index that undo later hands to changeWidthItem. Walls and points appear here
// but not in tipoLineaDi, as only the thickness command accepts them.
int spessoreDi(QGraphicsItem* item)
{
    if (auto* e = dynamic_cast<CTipoEllisseRec*>(item))
        return e->spessore();
    if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        return a->spessore();
    if (auto* s = dynamic_cast<CTipoSegRec*>(item))
        return s->spessore();
    if (auto* m = dynamic_cast<CTipoMurRec*>(item))
        return m->spessore();
    if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        return p->spessore();
    if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        return r->spessore();
    if (auto* pt = dynamic_cast<MyPuntoGraphicItem*>(item))
        return pt->spessore();
    return 0;
}

// Writes the colour and returns true for the classes that have an area colour; otherwise the
// colour stays untouched and the item goes unrecorded. Images and texts name the getter
// differently, hence a branch for each class.
bool coloreAreaDi(QGraphicsItem* item, QColor& colore)
{
    if (auto* e = dynamic_cast<CTipoEllisseRec*>(item))
        colore = e->coloreArea();
    else if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        colore = a->coloreArea();
    else if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        colore = p->coloreArea();
    else if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        colore = r->coloreArea();
    else if (auto* m = dynamic_cast<CTipoMeshRec*>(item))
        colore = m->coloreArea();
    else if (auto* w = dynamic_cast<CTipoMurRec*>(item))
        colore = w->coloreArea();
    else if (auto* i = dynamic_cast<CTipoPixmapRec*>(item))
        colore = i->colore();
    else if (auto* t = dynamic_cast<CTipoTxtRec*>(item))
        colore = t->areaColor();
    else
        return false;
    return true;
}

// Sets both outputs or neither: false means the class has no fill index. The fill pointer itself
// may be null even when the result is true, which the caller has to handle.
bool fillDi(QGraphicsItem* item, int& indice, CTipoFill*& fill)
{
    if (auto* e = dynamic_cast<CTipoEllisseRec*>(item))
        indice = e->indexFill();
    else if (auto* a = dynamic_cast<CTipoArcoRec*>(item))
        indice = a->indexFill();
    else if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
        indice = p->indexFill();
    else if (auto* r = dynamic_cast<CTipoRetRec*>(item))
        indice = r->indexFill();
    else if (auto* m = dynamic_cast<CTipoMeshRec*>(item))
        indice = m->indexFill();
    else
        return false;
    // A class added to the chain above must also derive from CTipiElementi, because the result of
    // this cast is used directly.
    fill = dynamic_cast<CTipiElementi*>(item)->fill();
    return true;
}

} // namespace

// ---- ComandoStile -----------------------------------------------------------------------

ComandoStile::ComandoStile(const QList<QGraphicsItem*>& list, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    // Only the first item is asked for its scene, so the whole list is expected to belong to one
    // window. An empty list leaves both the scene and the window null.
    QGraphicsItem* primo = list.isEmpty() ? nullptr : list.first();
    myGraphicsScene = primo ? primo->scene() : nullptr;
    if (auto* scena = dynamic_cast<Scene*>(myGraphicsScene))
        win = scena->mainWin();
    if (!win)
        qCWarning(logComandi) << "style command: the items belong to no window; nothing will change";
}

ComandoStile::~ComandoStile()
{
    // The command owns its records but not the graphics items they refer to.
    qDeleteAll(changedList);
}

// Keeps the order of the list: for A, a group holding B and C, then D, the records come out as A,
// B, C, D. Null entries are skipped.
void ComandoStile::addRecords(const QList<QGraphicsItem*>& list, const Registra& registra)
{
    // Depth-first, each group's children in the group's place; an explicit stack keeps a
    // deep nesting from exhausting the call stack.
    struct Livello {
        QList<QGraphicsItem*> items;
        // Index of the next item to visit, so a level resumes where it stopped once a group inside
        // it has been worked through.
        int prossimo = 0;
    };
    QList<Livello> pila{Livello{list, 0}};
    changedList.reserve(changedList.size() + list.size());
    while (!pila.isEmpty()) {
        Livello& livello = pila.last();
        // A finished level is dropped and its parent goes on; an empty group is pushed and dropped
        // here on the next pass without leaving a record.
        if (livello.prossimo >= livello.items.size()) {
            pila.removeLast();
            continue;
        }
        // The index advances before a child level is pushed. The append below can move the levels
        // in memory, so `livello` must not be used after it.
        QGraphicsItem* item = livello.items.at(livello.prossimo++);
        if (!item)
            continue;
        if (eDiTipo(item, TYPE_OGGETTI)) {
            // The list itself is the first level, so a group at depth 1 is met with a stack of
            // size 1. Groups are opened down to depth 63; one at depth 64 is skipped with the
            // warning, and the rest of the list is still recorded.
            if (pila.size() < kProfonditaMassimaGruppi)
                pila.append(Livello{item->childItems(), 0});
            else
                qCWarning(logComandi) << "style command: library objects nested too deep; the inner ones are left";
            continue;
        }
        auto* record = new ElaboratedItems;
        // The lambda may have filled some fields before refusing, so the record is thrown away
        // whole and changedList holds accepted items only.
        if (!registra(item, *record)) {
            delete record;
            continue;
        }
        record->myItem = item;
        changedList.append(record);
    }
}

QGraphicsItem* ComandoStile::itemDi(const ElaboratedItems* record)
{
    return record->myItem.get();
}

// Called last in each undo and redo, because the panel has to be filled from items that already
// carry their new values.
void ComandoStile::segnaModificato()
{
    if (!win)
        return;
    win->setWindowModified(true);
    // An undo or redo leaves the panel showing the style just replaced otherwise.
    win->refreshPanel();
}

// Repaints the whole scene; only the area colour and fill commands ask for it. The scene pointer
// is plain and taken at construction, so the scene has to outlive the command.
void ComandoStile::ridisegna()
{
    if (myGraphicsScene)
        myGraphicsScene->update();
}

// ---- ChangeColorCommand -----------------------------------------------------------------

ChangeColorCommand::ChangeColorCommand(QList<QGraphicsItem*> list, QColor color, QUndoCommand* parent)
    : ComandoStile(list, parent)
    , m_color(color)
{
    // The old colours must be read here, before the command is pushed: QUndoStack calls redo
    // during the push, and after that the items already show the new colour.
    addElements(list);
    setText(tr("Colore"));
}

void ChangeColorCommand::addElements(const QList<QGraphicsItem*>& list)
{
    addRecords(list, [](QGraphicsItem* item, ElaboratedItems& record) {
        if (eUnoDi(item, {TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_DIMENSION, TYPE_RECT,
                          TYPE_STAIRS, TYPE_MESH, TYPE_WALL, TYPE_OPENING, TYPE_PUNTO}))
            return pennaDiStile(item, record.pen);
        // Texts have no pen, so their colour travels inside one made just for the record; undo
        // reads nothing but the colour from it.
        if (eUnoDi(item, {TYPE_TEXT, TYPE_LABEL})) {
            // A label keeps its own colour on undo, inside a dimension or not.
            auto* testo = dynamic_cast<CTipoTxtRec*>(item);
            if (!testo)
                return false;
            record.pen = QPen(testo->defaultTextColor());
            return true;
        }
        if (eDiTipo(item, TYPE_IMMAGINI)) {
            record.pen = QPen();
            return true;
        }
        return false;
    });
}

void ChangeColorCommand::redo()
{
    if (win) {
        // std::as_const keeps the range loop from detaching the list when a copy of it is shared.
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = itemDi(record))
                win->changeColorItem(item, m_color);
        }
    }
    segnaModificato();
}

// Goes straight to the elements, so it needs no window to restore them. Only the pen's colour is
// put back, not its width or line type. A freed item gives null, and the cast of null is null
// again, so one test covers both cases.
void ChangeColorCommand::undo()
{
    for (const ElaboratedItems* record : std::as_const(changedList)) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(itemDi(record)))
            elemento->setColorItem(record->pen.color());
    }
    segnaModificato();
}

// ---- ChangeStyleCommand -----------------------------------------------------------------

ChangeStyleCommand::ChangeStyleCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent)
    : ComandoStile(list, parent)
    , styleIndex(index < 0 ? 1 : index)
{
    // A negative index has become 1 by now: -1 gives 1, while 0 stays 0. The old line types are
    // read before the first redo can replace them.
    addElements(list);
    setText(tr("Stile linea"));
}

void ChangeStyleCommand::addElements(const QList<QGraphicsItem*>& list)
{
    addRecords(list, [](QGraphicsItem* item, ElaboratedItems& record) {
        if (!eUnoDi(item, {TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_DIMENSION, TYPE_RECT}))
            return false;
        // The index and the pen are both kept: the index restores the element's own setting, the
        // pen its exact colour and width.
        record.intValue = tipoLineaDi(item);
        return pennaDiStile(item, record.pen);
    });
}

void ChangeStyleCommand::redo()
{
    if (win) {
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = itemDi(record))
                win->changeStyleItem(item, styleIndex);
        }
    }
    segnaModificato();
}

void ChangeStyleCommand::undo()
{
    for (const ElaboratedItems* record : std::as_const(changedList)) {
        if (QGraphicsItem* item = itemDi(record))
            ripristinaTipoLinea(win, item, record->intValue, record->pen);
    }
    segnaModificato();
}

// ---- ChangeWidthCommand -----------------------------------------------------------------

ChangeWidthCommand::ChangeWidthCommand(QList<QGraphicsItem*> list, int index, QUndoCommand* parent)
    : ComandoStile(list, parent)
    , widthIndex(index < 0 ? 1 : index)
{
    // As for the line type, a negative index falls back to 1 and 0 is kept.
    addElements(list);
    setText(tr("Spessore linea"));
}

void ChangeWidthCommand::addElements(const QList<QGraphicsItem*>& list)
{
    addRecords(list, [](QGraphicsItem* item, ElaboratedItems& record) {
        if (!eUnoDi(item, {TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_DIMENSION, TYPE_RECT,
                           TYPE_WALL, TYPE_PUNTO}))
            return false;
        // The record survives only if the pen can be read too, as undo writes both back.
        record.intValue = spessoreDi(item);
        return pennaDiStile(item, record.pen);
    });
}

void ChangeWidthCommand::redo()
{
    if (win) {
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = itemDi(record))
                win->changeWidthItem(item, widthIndex);
        }
    }
    segnaModificato();
}

void ChangeWidthCommand::undo()
{
    for (const ElaboratedItems* record : std::as_const(changedList)) {
        QGraphicsItem* item = itemDi(record);
        // Without a window redo changed nothing, so there is nothing to put back either.
        if (!item || !win)
            continue;
        win->changeWidthItem(item, record->intValue);
        // Some kinds rebuild a black pen with the thickness: the recorded pen keeps the
        // element's colour and line type.
        impostaPennaStile(item, record->pen);
    }
    segnaModificato();
}

// ---- ChangeColorAreaCommand -------------------------------------------------------------

ChangeColorAreaCommand::ChangeColorAreaCommand(QList<QGraphicsItem*> list, QColor color, QUndoCommand* parent)
    : ComandoStile(list, parent)
    , m_color(color)
{
    addItems(list);
    setText(tr("Colore"));
}

void ChangeColorAreaCommand::addItems(const QList<QGraphicsItem*>& list)
{
    addRecords(list, [](QGraphicsItem* item, ElaboratedItems& record) {
        // Labels are left out here, although the pen colour command takes them; segments and
        // points are left out as well.
        if (!eUnoDi(item, {TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC, TYPE_POLYGON, TYPE_DIMENSION, TYPE_RECT, TYPE_MESH,
                           TYPE_WALL, TYPE_IMMAGINI, TYPE_TEXT}))
            return false;
        // The record's own colour field is the output, and its result decides whether the item is
        // kept.
        return coloreAreaDi(item, record.m_color);
    });
}

void ChangeColorAreaCommand::redo()
{
    if (win) {
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = itemDi(record))
                win->changeColorAreaItem(item, m_color);
        }
    }
    // The repaint is asked for after the loop, once for all the items rather than once per item.
    ridisegna();
    segnaModificato();
}

void ChangeColorAreaCommand::undo()
{
    if (win) {
        // The same per-kind setters as redo: a text takes its colour back only while it
        // draws its background, as redo changed it only then.
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = itemDi(record))
                win->changeColorAreaItem(item, record->m_color);
        }
    }
    ridisegna();
    segnaModificato();
}

// ---- ChangeFillAreaCommand --------------------------------------------------------------

ChangeFillAreaCommand::ChangeFillAreaCommand(QList<QGraphicsItem*> list, int index, typefill t,
                                             QUndoCommand* parent)
    : ComandoStile(list, parent)
    , indexFill(index)
    , tipo(t)
{
    addItems(list);
    setText(tr("Riempimento"));
}

void ChangeFillAreaCommand::addItems(const QList<QGraphicsItem*>& list)
{
    addRecords(list, [](QGraphicsItem* item, ElaboratedItems& record) {
        // Narrower than the area colour: dimensions, walls, images and texts are not recorded for
        // a fill.
        if (!eUnoDi(item, {TYPE_SECTOR, TYPE_CIRCLE, TYPE_ARC, TYPE_POLYGON, TYPE_RECT, TYPE_MESH}))
            return false;
        // An item whose fill is null is still accepted; its kind is stored as `undefined`, which
        // undo treats as a case of its own.
        if (!fillDi(item, record.intValue, record.fill))
            return false;
        // The kind is kept by value: undo never reads a fill table that may have been
        // replaced since.
        record.intValue2 = record.fill ? record.fill->tipo() : int(undefined);
        return true;
    });
}

void ChangeFillAreaCommand::redo()
{
    if (win) {
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = itemDi(record))
                win->changeFillAreaItem(item, indexFill, tipo);
        }
    }
    ridisegna();
    segnaModificato();
}

void ChangeFillAreaCommand::undo()
{
    if (win) {
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            QGraphicsItem* item = itemDi(record);
            if (!item)
                continue;
            // An item that had no fill gets index 0 with the undefined kind, whatever index was
            // recorded. Any other goes back to its recorded pair of index and kind.
            if (record->intValue2 == undefined)
                win->changeFillAreaItem(item, 0, undefined);
            else
                win->changeFillAreaItem(item, record->intValue, typefill(record->intValue2));
        }
    }
    ridisegna();
    segnaModificato();
}

// ---- ChangeOpacityCommand ---------------------------------------------------------------

ChangeOpacityCommand::ChangeOpacityCommand(QList<QGraphicsItem*> list, MainWindow* mwin, QUndoCommand* parent)
    : QUndoCommand(parent)
    , win(mwin)
{
    // Runs before the slider moves anything, so the values read are those undo must return to.
    // Groups are recorded themselves, not their children.
    changedList.reserve(list.size());
    for (QGraphicsItem* item : list) {
        if (!item)
            continue;
        auto* record = new ElaboratedItems;
        record->myItem = item;
        // In Qt this is the item's own opacity, not combined with that of its parents, so it can
        // be written back as it is.
        record->realValue = item->opacity();
        changedList.append(record);
    }
    setText(tr("Trasparenza"));
}

ChangeOpacityCommand::~ChangeOpacityCommand()
{
    qDeleteAll(changedList);
}

void ChangeOpacityCommand::redo()
{
    // Applies the value given to setOpacity, which has to be called before the push because the
    // push runs redo; otherwise the initial 1, fully opaque, is applied. The scene is asked of the
    // window at each call, not stored.
    if (Scene* scena = win ? win->getScene() : nullptr) {
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = record->myItem.get())
                scena->changeOpacityItem(item, myValue);
        }
    }
    chiudi();
}

void ChangeOpacityCommand::undo()
{
    if (Scene* scena = win ? win->getScene() : nullptr) {
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (QGraphicsItem* item = record->myItem.get())
                scena->changeOpacityItem(item, record->realValue);
        }
    }
    chiudi();
}

// Common end of undo and redo. It needs only the window, so the flags are set even when every
// recorded item has been freed.
void ChangeOpacityCommand::chiudi()
{
    if (!win)
        return;
    win->daAggiornare3D = true;
    CTipoPixmapRec::fillUserFields(win);
    win->setWindowModified(true);
}
