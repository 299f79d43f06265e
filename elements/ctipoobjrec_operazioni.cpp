// The editing operations on a group as a whole: it moves its position and rebuilds its
// transform from its angle and scale factors, while the elements inside keep their own
// geometry. Stretch, height scaling and explosion are handed to the elements. Also the
// cut of a group by a line, polylines through its points and its measure text.
#include "elements/ctipoobjrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"

#include <OgreVector.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPen>
#include <QTextOption>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

namespace {
bool eGripOEtichettaOp(const QGraphicsItem* item)
{
    return item->type() == tipoItem(TYPE_HANDLE) || item->type() == tipoItem(TYPE_LABEL);
}

// Gives the direct children only: a nested group appears as one element and is left to deal with
// its own content. The list is a snapshot, so callers may add or remove children while walking it.
QList<CTipiElementi*> elementiFigli(QGraphicsItem* gruppo)
{
    QList<CTipiElementi*> elementi;
    const auto figli = gruppo->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (eGripOEtichettaOp(figlio))
            continue;
        if (auto* e = dynamic_cast<CTipiElementi*>(figlio))
            elementi.append(e);
    }
    return elementi;
}

// Removes every child of a fresh copy, so that it keeps the group's attributes only.
void svuotaCopia(CTipoObjRec* copia)
{
    const auto figli = copia->childItems();
    for (QGraphicsItem* figlio : figli) {
        // Detaching the child makes it a top-level item, and removeItem then hands its ownership
        // back, so it can be deleted without the scene or the copy still holding it.
        figlio->setParentItem(nullptr);
        if (figlio->scene())
            figlio->scene()->removeItem(figlio);
        // An item that is also a QObject is deleted from the event loop, after events already
        // under way have finished with it; a plain item can go at once.
        if (auto* oggetto = dynamic_cast<QObject*>(figlio))
            oggetto->deleteLater();
        else
            delete figlio;
    }
}
} // namespace

// The centre of m_boundingInit and pos() must agree. Recentring first discards any older centre,
// so the new position is pos() plus (dx, dy) whatever the rectangle held before.
void CTipoObjRec::trasla(qreal dx, qreal dy)
{
    m_boundingInit.moveCenter(pos());
    m_boundingInit.translate(dx, dy);
    setPos(m_boundingInit.center());
    updateLabels();
}

// Elevation and both vertical limits move together, which keeps the height unchanged. The elements
// inside are not touched.
void CTipoObjRec::traslaZ(qreal dz, bool)
{
    m_quota += dz;
    m_zMin += dz;
    m_zMax += dz;
}

// Records the new factors, moves the position away from or towards the centre, then has the
// transform rebuilt from the recorded angle and factors. Heights follow last, through the
// elements.
void CTipoObjRec::deforma(QPointF defPoint, Ogre::Vector3, qreal coefX, qreal coefY, qreal coefZ)
{
    // The centre comes in the current floor's coordinates; the group works in its parent's.
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    QPointF c = defPoint;
    if (piano && parentItem() && parentItem() != piano)
        c = parentItem()->mapFromItem(piano, defPoint);

    // Factors accumulate over successive edits: a recorded 2 stretched by 1.5 becomes 3. They also
    // carry the mirroring, as a negative sign.
    m_initScaleX *= coefX;
    m_initScaleY *= coefY;
    const QTransform t = transform();
    // A mirrored transform does not show its angle in m11, m12: keep the one recorded.
    if (t.m11() * t.m22() - t.m21() * t.m12() > 0)
        m_initAngle = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    // QTransform applies the last call first: the point is moved so that c is the origin, scaled,
    // and moved back. With c at x = 10 and coefX 2, a position at x = 15 goes to 20.
    QTransform m;
    m.translate(c.x(), c.y());
    m.scale(coefX, coefY);
    m.translate(-c.x(), -c.y());
    setPos(m.map(pos()));
    m_boundingInit.moveCenter(pos());
    // A negative factor mirrors and scales: the signs go after the rotation, the sizes
    // before it, so both are kept.
    reverseTrasform(true, pos(), pos(), m_initAngle, m_initScaleX, m_initScaleY, true);
    // The heights are scaled before calcolaAltezza, so that the group's height is worked out from
    // the new values.
    scalaDimensioni(coefZ);
    calcolaAltezza();
    updateLabels();
}

// Only the elements' vertical measures reach the visitor; the group does not offer its own m_quota
// or m_altezza.
void CTipoObjRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    for (CTipiElementi* elemento : elementiFigli(this))
        elemento->perMisureVerticali(visita);
}

// A factor of 1 returns without visiting the elements, so a purely horizontal deformation leaves
// their heights alone.
void CTipoObjRec::scalaDimensioni(qreal fattore)
{
    if (fattore != 1)
        CTipiElementi::scalaDimensioni(fattore);
}

void CTipoObjRec::misureVerticaliCambiate()
{
    for (CTipiElementi* elemento : elementiFigli(this))
        elemento->misureVerticaliCambiate();
}

// `asseX` flips the x coordinates and `asseY` the y ones. `defPoint` is used as it comes, so it
// must be in the coordinates of pos(), those of the parent. With defPoint at x = 10, a position at
// x = 12 goes to 8. Flipping twice brings the recorded signs back.
void CTipoObjRec::inverti(QPointF defPoint, Ogre::Vector3, bool asseX, bool asseY)
{
    const qreal c = asseX ? -1 : 1;
    const qreal d = asseY ? -1 : 1;
    if (asseX)
        m_initScaleX = -m_initScaleX;
    if (asseY)
        m_initScaleY = -m_initScaleY;
    QTransform m;
    m.translate(defPoint.x(), defPoint.y());
    m.scale(c, d);
    m.translate(-defPoint.x(), -defPoint.y());
    setPos(m.map(pos()));
    m_boundingInit.moveCenter(pos());
    reverseTrasform(true, pos(), pos(), m_initAngle, m_initScaleX, m_initScaleY, true);
    updateLabels();
}

void CTipoObjRec::rototrasla(QPointF centro, QPointF shift, qreal angolo, qreal scala)
{
    m_initScaleX *= scala;
    m_initScaleY *= scala;
    // Read from the last call up: shift, rotation, scale, return to the centre. The shift is
    // therefore turned as well: with centre (0, 0), shift (5, 0), 90 degrees and scale 1, a
    // position (1, 0) goes to (6, 0) and then to (0, 6).
    QTransform m;
    m.translate(centro.x(), centro.y());
    m.scale(scala, scala);
    m.rotate(angolo);
    m.translate(shift.x() - centro.x(), shift.y() - centro.y());
    setPos(m.map(pos()));
    m_boundingInit.moveCenter(pos());
    // The new angle is passed as a sum and recorded only afterwards; updating m_initAngle before
    // this call would count `angolo` twice.
    reverseTrasform(true, pos(), pos(), m_initAngle + angolo, m_initScaleX, m_initScaleY, false);
    m_initAngle += angolo;
    updateLabels();
}

// The recorded angle has to follow every turn, because inverti and rototrasla rebuild the
// transform from it, and deforma does so for a mirrored group.
void CTipoObjRec::ruotaOggetto(QPointF centro, qreal angolo)
{
    ruota(centro, angolo, true, false);
    m_initAngle += angolo;
}

// `valori` holds the amounts to add to the width and height, turned here into factors for deforma:
// a width of 200 with 50 to add gives 1.25. The vertical factor stays 1.
void CTipoObjRec::espandiRiduci(QPointF valori)
{
    const qreal w = m_boundingInit.width();
    const qreal h = m_boundingInit.height();
    // The factors divide by both sizes, so a group flat in either direction is refused.
    if (w == 0 || h == 0) {
        qCWarning(logElementi) << "CTipoObjRec::espandiRiduci: a group without width or height cannot grow";
        return;
    }
    QPointF centro = m_boundingInit.center();
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    // deforma expects a centre in floor coordinates and maps it back into the parent's. This is
    // the opposite step, and its condition has to stay the same as the one there.
    if (piano && parentItem() && parentItem() != piano)
        centro = parentItem()->mapToItem(piano, centro);
    deforma(centro, Ogre::Vector3::ZERO, (w + valori.x()) / w, (h + valori.y()) / h, 1);
}

void CTipoObjRec::stretch(QLineF linea, qreal val1, qreal val2)
{
    QList<CTipoMurRec*> muri;
    for (CTipiElementi* elemento : elementiFigli(this)) {
        elemento->stretch(linea, val1, val2);
        if (auto* muro = dynamic_cast<CTipoMurRec*>(elemento))
            muri.append(muro);
    }
    // Walls are joined only after every element has been stretched, so each one is compared with
    // neighbours already in their final place.
    for (CTipoMurRec* muro : std::as_const(muri))
        CTipoMurRec::fondiMuro(muro, childItems(), false, -1);
    aggiornaBoundingRect();
    refreshHandles();
}

// All four corners are mapped, so the box encloses a turned group too: a square of side 100 turned
// by 45 degrees gives a box about 141 wide.
QRectF CTipoObjRec::getBox()
{
    const QRectF r = m_boundingRect;
    const QPolygonF p = mapToScene(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
    return p.boundingRect().normalized();
}

void CTipoObjRec::separaInSegmenti(CTipoLucRec* piano)
{
    for (CTipiElementi* elemento : elementiFigli(this))
        elemento->separaInSegmenti(piano);
}

void CTipoObjRec::inserisciTestoMisure()
{
    MainWindow* win = myDocument();
    if (!win || !win->m_defaultText) {
        qCWarning(logElementi) << "CTipoObjRec::inserisciTestoMisure: no default text to copy";
        return;
    }
    const int tipo = tipoDiComputazione();
    if (tipo == kNumero)
        return;
    const QRectF r = m_boundingRect;
    // Three corners are enough for the two sides. They are measured in the scene, so the group's
    // scale counts: sides of 300 and 200 give 1000 for the length and perimeter kinds, and 60000
    // for the kinds measured by area.
    const QPolygonF p = mapToScene(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight()}));
    const qreal a = QLineF(p[0], p[1]).length();
    const qreal b = QLineF(p[1], p[2]).length();
    const QString valore = tipo == kLunghezza || tipo == kPerimetro ? win->FormatLunghezza().formatReal(2 * (a + b))
                                                                   : win->FormatArea().formatReal(a * b);
    // The text becomes a sibling of the group, not a child, so it does not enter the group's
    // content.
    auto* testo = new CTipoTxtRec(win->m_defaultText, parentItem());
    testo->setFlag(QGraphicsItem::ItemIsSelectable, true);
    testo->setFlag(QGraphicsItem::ItemIsMovable, true);
    testo->setTextInteractionFlags(Qt::NoTextInteraction);
    testo->setPlainText(valore);
    testo->setMyDocument(win);
    const qreal scala = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    testo->setScale(scala);
    const QRectF box = testo->boundingRect();
    const QPointF centroScena = mapToScene(r.center());
    const QPointF centro = parentItem() ? parentItem()->mapFromScene(centroScena) : centroScena;
    // The text box is in unscaled units, so half of it is multiplied by the scale to centre the
    // text: a 40 by 10 box at scale 2 is moved back by (40, 10).
    testo->setPosNoSignal(centro - QPointF(box.width(), box.height()) * scala / 2);
}

// Makes two emptied copies of the group, lets ritaglia share the cut elements between them, then
// replaces the group with the two halves through undo commands.
bool CTipoObjRec::tagliaConLinea(QGraphicsItem* parent1, QGraphicsItem* parent2, CTipoSegRec* segmento)
{
    MainWindow* win = myDocument();
    QUndoStack* pila = win ? win->undoStack : nullptr;
    // The delete and the two adds undo as one step, also when the group is cut alone.
    MacroAnnullabile macro(pila, QCoreApplication::translate("MainWindow", "Ritaglia selezione"));
    auto* a = new CTipoObjRec(this, parent1, win);
    auto* b = new CTipoObjRec(this, parent2, win);
    svuotaCopia(a);
    svuotaCopia(b);
    if (win)
        win->ritaglia(this, a, b, segmento, true);
    for (CTipoObjRec* parte : {a, b}) {
        parte->eliminaOggettiFigli();
        parte->removeHandles();
    }
    // The delete goes in before the adds, so undoing takes the halves out first and then brings
    // the group back. With undo suspended, the commands are left out, and so is the repositioning
    // of the halves.
    if (win && !win->sospendiUndoRedo() && pila) {
        pila->push(new DeleteCommand(this));
        for (CTipoObjRec* parte : {a, b}) {
            for (CTipiElementi* elemento : elementiFigli(parte))
                elemento->removeFrom3D();
            parte->centraSuFigli(this);
            senzaNotifiche(parte, [&] { parte->moveBy(pos().x(), pos().y()); });
        }
        for (CTipoObjRec* parte : {a, b})
            pila->push(new AddCommand(parte, scene(), parte->parentItem(), false));
    }
    macro.chiudi();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (scena) {
        // The flag surrounds the whole loop and must be switched off again below; a return added
        // in between would leave it on for the scene.
        scena->setLimitiAlContorno(true);
        for (CTipoObjRec* parte : {a, b}) {
            parte->aggiornaBoundingRect();
            // Handles belong to outermost groups only, so halves that stay inside another group
            // get none.
            if (!parentItem() || parentItem()->type() != tipoItem(TYPE_OGGETTI))
                parte->addHandles();
            parte->setSelectableMovable();
            if (win && win->selezionaTutto)
                parte->setFlags(parte->flags() | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        }
        scena->setLimitiAlContorno(false);
    }
    a->setSelected(true);
    b->setSelected(true);
    if (win) {
        // The polygons cut inside the two halves stand on their reference points again.
        win->aggiornaPosOggetto(a);
        win->aggiornaPosOggetto(b);
        win->selezionaTutto = false;
    }
    return true;
}

// Joins the group's point elements into open polylines by going from each point to the nearest one
// left. The polylines are collected in a new group on the current floor. Fewer than two points, or
// no current floor, give an empty list.
QList<CTipoSolSpezRec*> CTipoObjRec::creaPolilineePunti(int penIndex, const QColor& colore, qreal minDistance,
                                                       qreal maxGap)
{
    QList<CTipoSolSpezRec*> risultato;
    QList<QPointF> punti;
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        // Only direct children count, each taken at the centre of its bounding rectangle in this
        // group's coordinates.
        if (figlio->type() == tipoItem(TYPE_PUNTO))
            punti.append(figlio->mapToParent(figlio->boundingRect().center()));
    }
    if (punti.size() < 2)
        return risultato;
    // The walk starts at the leftmost point; points with the same x keep their child order, so the
    // result is repeatable.
    std::stable_sort(punti.begin(), punti.end(), [](QPointF p, QPointF q) { return p.x() < q.x(); });
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano) {
        qCWarning(logElementi) << "CTipoObjRec::creaPolilineePunti: no current floor for the polylines";
        return risultato;
    }

    QPointF c = punti.takeFirst();
    QPolygonF linea({c});
    auto* g = new CTipoObjRec(piano, win);
    g->setSelectableMovable();
    g->setBoundingRect(m_boundingRect);
    g->setPos(pos());
    g->setTransform(transform());
    // The recorded angle, factors and rectangle go along with the position and transform, because
    // later edits rebuild the transform from these records.
    g->m_initAngle = m_initAngle;
    g->m_initScaleX = m_initScaleX;
    g->m_initScaleY = m_initScaleY;
    g->m_boundingInit = m_boundingInit;
    g->m_posInit = m_posInit;
    g->m_initTrans = m_initTrans;
    g->m_deltaMove[0] = m_deltaMove[0];
    g->m_deltaMove[1] = m_deltaMove[1];
    g->m_altezza = m_altezza;
    g->m_quota = m_quota;
    g->m_collegati = m_collegati;
    g->setOpacity(opacity());
    if (auto* scena = dynamic_cast<Scene*>(scene()))
        g->setZValue(scena->currentZeta());
    g->addHandles();
    g->addLabels();

    // Every polyline is made the same way, the last one included.
    auto chiudi = [&]() {
        auto* polilinea = new CTipoSolSpezRec(QPolygonF(), g);
        polilinea->setMyDocument(win);
        // The polyline stands on its first point. The position has to be set before the points are
        // mapped, since their local coordinates depend on it.
        polilinea->setPos(linea.first());
        QPolygonF locale;
        for (const QPointF& p : std::as_const(linea))
            locale.append(polilinea->mapFromItem(this, p));
        polilinea->setPolygon(locale);
        polilinea->setQuota(0);
        polilinea->setSpessoreSolaio(0);
        polilinea->setParteVisibile(CTipoSolSpezRec::kParteSopra, false);
        polilinea->setParteVisibile(CTipoSolSpezRec::kParteFianchi, true);
        polilinea->setParteVisibile(CTipoSolSpezRec::kParteSotto, false);
        if (win->defaultPolygon())
            polilinea->setPen(win->defaultPolygon()->pen());
        polilinea->setChiuso(false);
        polilinea->setSpessore(penIndex);
        polilinea->setColorItem(colore);
        risultato.append(polilinea);
    };

    while (!punti.isEmpty()) {
        int vicino = -1;
        qreal distanzaMinima = 0;
        for (int i = 0; i < punti.size();) {
            const qreal d = QLineF(c, punti.at(i)).length();
            if (d < minDistance) {
                // The index stays put after a removal, since the next point has moved into this
                // place. `vicino` stays valid too, because it always lies before the removed
                // point.
                punti.removeAt(i);
                continue;
            }
            if (vicino < 0 || d < distanzaMinima) {
                vicino = i;
                distanzaMinima = d;
            }
            ++i;
        }
        // All the remaining points were too close and have been dropped; the line built so far is
        // still finished after the loop.
        if (vicino < 0)
            break;
        const QPointF p = punti.takeAt(vicino);
        // A gap equal to maxGap already starts a new line.
        if (distanzaMinima < maxGap) {
            linea.append(p);
        } else {
            if (linea.size() > 1)
                chiudi();
            linea = QPolygonF({p});
        }
        c = p;
    }
    if (linea.size() > 1)
        chiudi();
    return risultato;
}
