/*
 * Keeps a group of drawing elements as one item: its rectangle, its height range, its elevation in
 * the floor tree and the lists of its children. The rectangle is not worked out on demand but
 * stored in m_boundingRect, so code that changes the children has to measure again and store the
 * result, as centraSuFigli() does by also moving the origin to the middle of the contents. Heights
 * and elevations are instead read from the tree by recursion: heights go down through the
 * children, elevations go up through the parents until a floor or a frame is met.
 */
#include "elements/ctipoobjrec.h"

#include "core/avvisounico.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"

#include <QDebug>

#include <initializer_list>

namespace {
// A height bound beyond this means no element of the group has one.
constexpr qreal kSogliaSenzaQuota = 1e98;

// The list holds TYPE_ numbers, not type() values: tipoItem() converts each one before the
// comparison, so an already converted value must not be passed in it.
bool tipoIn(int tipo, std::initializer_list<int> numeri)
{
    for (int n : numeri) {
        if (tipo == tipoItem(n))
            return true;
    }
    return false;
}

// The kinds whose rectangles make up the bounds of a group's contents; sectors,
// markers, imported drawings, lights, grips and labels do not count.
bool contaNeiLimiti(int tipo)
{
    return tipoIn(tipo, {TYPE_SEGMENTI, TYPE_POLYGON, TYPE_CIRCLE, TYPE_ARC, TYPE_RECT, TYPE_WALL, TYPE_TEXT,
                         TYPE_STAIRS, TYPE_DIMENSION, TYPE_OGGETTI, TYPE_MESH, TYPE_IMMAGINI, TYPE_PUNTO});
}

// These are left out when centraSuFigli() shifts the contents.
bool eGripOEtichetta(const QGraphicsItem* item)
{
    return item->type() == tipoItem(TYPE_HANDLE) || item->type() == tipoItem(TYPE_LABEL);
}

// Runs `azione` on `item` with `attivi` switched on and `spenti` switched off, then puts
// both back as they were.
template <typename F>
void conFlag(QGraphicsItem* item, QGraphicsItem::GraphicsItemFlags attivi, QGraphicsItem::GraphicsItemFlags spenti,
             F azione)
{
    const QGraphicsItem::GraphicsItemFlags prima = item->flags();
    // The mask is applied last, so a flag named in both sets ends up off.
    item->setFlags((prima | attivi) & ~spenti);
    azione();
    item->setFlags(prima);
}

// The first rectangle starts the union, the next ones are united with it.
void unisci(QRectF& unione, bool& primo, const QRectF& r)
{
    // The caller's flag stays true until a rectangle has been taken in, so it also tells an empty
    // group from one with contents.
    unione = primo ? r : unione.united(r);
    primo = false;
}
}

CTipoObjRec::CTipoObjRec(QGraphicsItem* parent, MainWindow* win)
    : QGraphicsItemGroup(parent)
    , CTipiElementi(nullptr)
{
    setMyDocument(win);
    inizializza();
}

CTipoObjRec::CTipoObjRec(CTipoObjRec* source, QGraphicsItem* parent, MainWindow* win)
    : QGraphicsItemGroup(parent)
    , CTipiElementi(nullptr)
{
    if (!source) {
        AVVISO_UNA_VOLTA(logElementi, 0) << "CTipoObjRec: no group to copy, an empty group is made";
        setMyDocument(win);
    } else {
        // The source's document wins; the one passed in serves only when the source has none.
        setMyDocument(source->myDocument() ? source->myDocument() : win);
        leggiCopia(source);
    }
    // The copy is a member whatever class its source carried.
    inizializza();
}

CTipoObjRec::~CTipoObjRec()
{
    // Deleted groups stay in the scene for undo; the destructor expects to run once the
    // group has left it. The item tree deletes the children either way.
    if (scene())
        qCDebug(logElementi) << "Dtor oggetto con scene!";
}

void CTipoObjRec::inizializza()
{
    setClasseIFC(QStringLiteral("IfcMember"));
    setFlag(ItemSendsGeometryChanges, true);
    setAcceptHoverEvents(true);
}

void CTipoObjRec::setBoundingRect(const QRectF& r)
{
    // Qt requires this call before the rectangle changes, as the scene still has the item indexed
    // under the old one.
    prepareGeometryChange();
    m_boundingRect = r;
}

// A copy by value of the state a gesture starts from. setAvvioGesto() puts back the same fields,
// so a field added to one must be added to the other.
AvvioGestoGruppo CTipoObjRec::avvioGesto() const
{
    AvvioGestoGruppo avvio;
    avvio.initAngle = m_initAngle;
    avvio.initScaleX = m_initScaleX;
    avvio.initScaleY = m_initScaleY;
    avvio.boundingInit = m_boundingInit;
    avvio.boundingRect = m_boundingRect;
    avvio.posInit = m_posInit;
    avvio.initTrans = m_initTrans;
    avvio.deltaMove[0] = m_deltaMove[0];
    avvio.deltaMove[1] = m_deltaMove[1];
    return avvio;
}

void CTipoObjRec::setAvvioGesto(const AvvioGestoGruppo& avvio)
{
    m_initAngle = avvio.initAngle;
    m_initScaleX = avvio.initScaleX;
    m_initScaleY = avvio.initScaleY;
    m_boundingInit = avvio.boundingInit;
    // Compared exactly: Qt's own comparison holds rectangles a rounding apart as equal.
    const QRectF& r = avvio.boundingRect;
    const QRectF& ora = m_boundingRect;
    if (r.x() != ora.x() || r.y() != ora.y() || r.width() != ora.width() || r.height() != ora.height()) {
        // The grips are laid out again only when the rectangle really changes, and after it has,
        // so that they follow the new one.
        setBoundingRect(r);
        refreshHandles();
    }
    m_posInit = avvio.posInit;
    m_initTrans = avvio.initTrans;
    m_deltaMove[0] = avvio.deltaMove[0];
    m_deltaMove[1] = avvio.deltaMove[1];
}

// ---- bounds and height ------------------------------------------------------------------------

QRectF CTipoObjRec::calculateBoundingBox() const
{
    QRectF unione;
    bool primo = true;
    const auto figli = childItems();
    for (const QGraphicsItem* figlio : figli) {
        // A turned child counts with the upright rectangle around it: a square of side 10 turned
        // by 45 degrees adds about 14.1 in width.
        if (contaNeiLimiti(figlio->type()))
            unisci(unione, primo, figlio->mapRectToParent(figlio->boundingRect()));
    }
    // Mapped to the parent of each child, that is already the group's coordinates.
    return unione;
}

// Measures along the axes of `ref` but returns the result in the group's coordinates. When the
// group is turned relative to `ref`, mapping back can enlarge the rectangle, so the two overloads
// may differ.
QRectF CTipoObjRec::calculateBoundingBox(QGraphicsItem* ref) const
{
    QRectF unione;
    bool primo = true;
    const auto figli = childItems();
    for (const QGraphicsItem* figlio : figli) {
        if (contaNeiLimiti(figlio->type()))
            unisci(unione, primo, figlio->mapRectToItem(ref, figlio->boundingRect()));
    }
    // With no child counted, the null rectangle goes back unmapped.
    return primo ? unione : mapRectFromItem(ref, unione);
}

// Moves the group's origin to the middle of its contents without moving them on the plan, provided
// `ref` is the group's parent, since setPos() takes parent coordinates. With the group at (100,
// 50), unturned and unscaled, and contents centred on (30, 20), the group goes to (130, 70) and
// each child shifts by (-30, -20).
void CTipoObjRec::centraSuFigli(QGraphicsItem* ref)
{
    const QRectF r = calculateBoundingBox(ref);
    // The rectangle was measured before this move. With the flag off, Qt does not report the new
    // position to itemChange().
    conFlag(this, {}, ItemSendsGeometryChanges, [&] { setPos(mapToItem(ref, r.center())); });
    const QTransform t = QTransform::fromTranslate(-r.center().x(), -r.center().y());
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (eGripOEtichetta(figlio))
            continue;
        // The shift is composed after the child's own transform, so it runs along the group's axes
        // even for a turned or scaled child, whose pos() stays as it was.
        conFlag(figlio, ItemIgnoresTransformations, ItemSendsGeometryChanges,
                [&] { figlio->setTransform(figlio->transform() * t); });
    }
    // The stored rectangle is now centred on the origin, while m_boundingInit has the same size
    // but is centred on pos(): 60 by 40 gives (-30, -20, 60, 40) here.
    setBoundingRect(t.mapRect(r));
    m_boundingInit = r;
    m_boundingInit.moveCenter(pos());
}

void CTipoObjRec::centraBoundingInit()
{
    m_boundingInit.moveCenter(pos());
}

// With no element among the children the start value comes back, which calcolaAltezza()
// recognises; maxZ() does the same with the opposite sign.
qreal CTipoObjRec::minZ()
{
    qreal minimo = _MAX_REAL_;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* e = dynamic_cast<CTipiElementi*>(figlio))
            minimo = qMin(minimo, e->minZ());
    }
    return minimo;
}

qreal CTipoObjRec::maxZ()
{
    qreal massimo = -_MAX_REAL_;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* e = dynamic_cast<CTipiElementi*>(figlio))
            massimo = qMax(massimo, e->maxZ());
    }
    return massimo;
}

void CTipoObjRec::calcolaAltezza()
{
    m_zMin = minZ();
    m_zMax = maxZ();
    // Without this test an empty group would get a huge negative height. Only the height becomes
    // 0: m_zMin and m_zMax keep the start values.
    m_altezza = (m_zMin > kSogliaSenzaQuota || m_zMax < -kSogliaSenzaQuota) ? 0 : m_zMax - m_zMin;
}

// ---- hierarchy --------------------------------------------------------------------------------

QGraphicsItem* CTipoObjRec::getTopObject(QGraphicsItem* item)
{
    // Null also for an outermost group passed as `item`, since its own parent is not a group.
    if (!item || !item->parentItem() || item->parentItem()->type() != tipoItem(TYPE_OGGETTI))
        return nullptr;
    QGraphicsItem* gruppo = item->parentItem();
    while (gruppo->parentItem() && gruppo->parentItem()->type() == tipoItem(TYPE_OGGETTI))
        gruppo = gruppo->parentItem();
    return gruppo;
}

CTipoLucRec* CTipoObjRec::getLayer(QGraphicsItem* item)
{
    // The search begins at the parent, so a floor passed in does not find itself; the nearest
    // floor above wins.
    for (QGraphicsItem* padre = item ? item->parentItem() : nullptr; padre; padre = padre->parentItem()) {
        if (padre->type() == tipoItem(TYPE_PIANI))
            return dynamic_cast<CTipoLucRec*>(padre);
    }
    return nullptr;
}

// Sums m_quota through the nested groups up to the floor or frame, leaving out the floor's own
// elevation, which calcolaQuota() adds. A group at 10 inside one at 30, on a floor at 300, gives
// 40 here and 340 there.
qreal CTipoObjRec::calcolaQuotaGruppo(QGraphicsItem* gruppo)
{
    auto* oggetto = gruppo && gruppo->type() == tipoItem(TYPE_OGGETTI) ? dynamic_cast<CTipoObjRec*>(gruppo) : nullptr;
    QGraphicsItem* padre = oggetto ? oggetto->parentItem() : nullptr;
    if (!padre)
        return 0;
    if (tipoIn(padre->type(), {TYPE_PIANI, TYPE_INFISSO}))
        return oggetto->m_quota;
    if (padre->type() == tipoItem(TYPE_OGGETTI))
        return calcolaQuotaGruppo(padre) + oggetto->m_quota;
    return 0;
}

qreal CTipoObjRec::calcolaQuota()
{
    QGraphicsItem* padre = parentItem();
    if (!padre)
        return 0;
    if (padre->type() == tipoItem(TYPE_PIANI)) {
        auto* piano = dynamic_cast<CTipoLucRec*>(padre);
        return piano ? piano->getQuotaLuc() + m_quota : 0;
    }
    if (padre->type() == tipoItem(TYPE_INFISSO)) {
        // frame, opening, wall: the floor above them holds the wall
        CTipoLucRec* piano = getLayer(padre);
        // With no floor above the frame the result is 0, and the group's own m_quota is not
        // counted.
        return piano ? piano->getQuotaLuc() + m_quota : 0;
    }
    if (padre->type() == tipoItem(TYPE_OGGETTI)) {
        auto* gruppo = dynamic_cast<CTipoObjRec*>(padre);
        // The outer group already includes the floor, so only this group's offset is added.
        return gruppo ? gruppo->calcolaQuota() + m_quota : 0;
    }
    return 0;
}

// Direct children only: a nested group is returned as one element and its contents are not opened.
// Unlike figliDaSalvare(), it takes openings but leaves out points, markers, imported drawings,
// lights and clouds.
QList<CTipiElementi*> CTipoObjRec::collectChildElements(QGraphicsItem* item)
{
    QList<CTipiElementi*> elementi;
    if (!item)
        return elementi;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (!tipoIn(figlio->type(), {TYPE_OGGETTI, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_ARC, TYPE_CIRCLE, TYPE_SECTOR,
                                     TYPE_IMMAGINI, TYPE_TEXT, TYPE_DIMENSION, TYPE_RECT, TYPE_STAIRS, TYPE_MESH,
                                     TYPE_WALL, TYPE_OPENING}))
            continue;
        if (auto* e = dynamic_cast<CTipiElementi*>(figlio))
            elementi.append(e);
    }
    return elementi;
}

bool CTipoObjRec::tipoContenibile(int tipo)
{
    // Lights and clouds may stand in a group: the record keeps them like the others
    // rather than lose them at the next save.
    return tipoIn(tipo, {TYPE_OGGETTI, TYPE_SEGMENTI, TYPE_DIMENSION, TYPE_DXFGRAPHICITEM, TYPE_PUNTO, TYPE_MARKER,
                         TYPE_POLYGON, TYPE_SECTOR, TYPE_ARC, TYPE_CIRCLE, TYPE_MESH, TYPE_WALL, TYPE_RECT,
                         TYPE_IMMAGINI, TYPE_STAIRS, TYPE_TEXT, TYPE_LIGHT, TYPE_CLOUD});
}

QList<CTipiElementi*> CTipoObjRec::figliDaSalvare(QGraphicsItem* item)
{
    QList<CTipiElementi*> elementi;
    if (!item)
        return elementi;
    const auto figli = item->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (!tipoContenibile(figlio->type()))
            continue;
        // A child of an accepted kind still needs to be a CTipiElementi, otherwise it is skipped;
        // the list does not own its pointers.
        if (auto* e = dynamic_cast<CTipiElementi*>(figlio))
            elementi.append(e);
    }
    return elementi;
}
