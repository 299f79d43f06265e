// The one builder of objects from elements, used by the grouping command, the
// generators, the readers and every element that transforms itself through a temporary
// group; and the walk that collects what the 3D model is built from.
#include "app/mainwindow.h"

#include "app/contooggetti.h"

#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "scene/flagcostruzioneoggetto.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QtDebug>

namespace {

bool figlioDiInfisso(const QGraphicsItem* item)
{
    // Looks at the direct parent only; an object nested deeper inside a frame does not count.
    return eDiTipo(item->parentItem(), TYPE_INFISSO);
}

// The kinds an object takes in; openings stay with their wall, frames with their
// opening, lights and cameras on their floor.
bool daRaggruppare(const QGraphicsItem* item)
{
    // Elements report their type as UserType plus their kind, so the subtraction gives the TYPE_
    // constant. A stock Qt item group has type 10 and yields 10 − 65536, a negative number.
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_POLYGON:
        return !eDiTipo(item->parentItem(), TYPE_WALL);
    case TYPE_OGGETTI:
        return !figlioDiInfisso(item);
    case TYPE_SECTOR:
    case TYPE_CIRCLE:
    case TYPE_ARC:
    case TYPE_IMMAGINI:
    case TYPE_TEXT:
    case TYPE_DIMENSION:
    case TYPE_RECT:
    case TYPE_STAIRS:
    case TYPE_DXFGRAPHICITEM:
    case TYPE_MESH:
    case TYPE_PUNTO:
    case TYPE_SEGMENTI:
    case TYPE_PIANI:
    case TYPE_CLOUD:
    case TYPE_WALL:
        return true;
    default:
        return false;
    }
}

// Takes grips and labels off an element that has become part of an object.
void pulisciElemento(QGraphicsItem* item)
{
    // Items that are not drawing elements have no grips to take off and are left alone.
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento)
        return;
    switch (item->type() - QGraphicsItem::UserType) {
    // A dimension does not go through eliminaOggettiFigli: it only loses its grips, then has its
    // labels and markers brought up to date.
    case TYPE_DIMENSION:
        elemento->removeHandles();
        if (auto* quota = dynamic_cast<CTipoQuoteRec*>(item)) {
            quota->updateLabelsGeometry();
            quota->updateMarkers();
        }
        break;
    case TYPE_OGGETTI:
    case TYPE_SEGMENTI:
    case TYPE_POLYGON:
    case TYPE_SECTOR:
    case TYPE_CIRCLE:
    case TYPE_ARC:
    case TYPE_IMMAGINI:
    case TYPE_TEXT:
    case TYPE_RECT:
    case TYPE_STAIRS:
    case TYPE_MESH:
    case TYPE_WALL:
    case TYPE_CLOUD:
        elemento->eliminaOggettiFigli();
        elemento->removeHandles();
        break;
    // Points, floors and imported drawings can be grouped but are not cleaned, so they arrive here
    // unchanged.
    default:
        break;
    }
}

// Sets `item`'s transform to its own followed by `t` without geometry notifications,
// so that nothing the element does on a move runs while it is re-based.
void riportaTrasformazione(QGraphicsItem* item, const QTransform& t)
{
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // Qt applies the left factor first, so `t` acts in the parent's axes even on a rotated item: a
    // translation of (10, 0) followed by (−50, −20) becomes (−40, −20). Both flags end at the
    // fixed values set below, whatever they were before.
    item->setTransform(item->transform() * t);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations, false);
}

} // namespace

// Groups the elements themselves, not copies, under a new object on `pn`. The list is taken by
// value, so pruning it here leaves the caller's list intact. The result is null without a parent
// or when nothing could be grouped; in the second case the elements have still gone through
// removeFrom3D and, with `clean`, lost their grips.
CTipoObjRec* MainWindow::createObjFromList(QList<QGraphicsItem*> itemsList, QGraphicsItem* pn, const bool clean)
{
    if (!pn)
        return nullptr;
    // A local, so it lasts until whichever return ends the function.
    FlagCostruzioneOggetto flag(m_scene);
    auto* oggetto = new CTipoObjRec(pn, this);
    oggetto->setNomeOggetto(QStringLiteral("Obj_%1").arg(contoOggetti::conIlNuovo(pn) + 1));

    // The walk runs on a copy because entries are removed from itemsList inside the loop, which
    // would upset an iteration over that same list.
    const QList<QGraphicsItem*> daVisitare = itemsList;
    for (QGraphicsItem* item : daVisitare) {
        if (eDiTipo(item, TYPE_WALL)) {
            // The openings ride inside their wall: they are neither grouped nor left in
            // the list to be cleaned or re-based on their own.
            for (QGraphicsItem* figlio : item->childItems()) {
                if (!eDiTipo(figlio, TYPE_OPENING))
                    continue;
                // The opening is about to leave the list that the cleaning pass reads, so its
                // grips have to go here.
                if (clean)
                    if (auto* apertura = dynamic_cast<CTipiElementi*>(figlio))
                        apertura->removeHandles();
                itemsList.removeOne(figlio);
            }
        } else if (eDiTipo(item, TYPE_OGGETTI) && figlioDiInfisso(item)) {
            itemsList.removeOne(item);
        }
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->removeFrom3D();
        // An opening that was in the list is still visited through the copy, but daRaggruppare
        // refuses it and it keeps its wall as parent.
        if (daRaggruppare(item))
            oggetto->addToGroup(item);
    }

    if (clean)
        for (QGraphicsItem* item : std::as_const(itemsList))
            pulisciElemento(item);

    if (oggetto->childItems().isEmpty()) {
        if (oggetto->scene())
            oggetto->scene()->removeItem(oggetto);
        delete oggetto;
        return nullptr;
    }

    oggetto->addLabels();
    const QRectF r = oggetto->calculateBoundingBox();
    // Notifications are off so that the object does not react to this placement as if it were a
    // move by the user.
    oggetto->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    oggetto->setPos(r.center());
    oggetto->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);

    // Undoes for the children the move just given to the object. With a box from (100, 50) to
    // (300, 150) the object goes to (200, 100) and each child shifts by (−200, −100), so the
    // drawing stays in place.
    const QTransform t = QTransform::fromTranslate(-r.center().x(), -r.center().y());
    for (QGraphicsItem* item : std::as_const(itemsList)) {
        // An element that was not grouped did not move with the object; shifting it would displace
        // it.
        if (item->parentItem() != oggetto || eDiTipo(item, TYPE_HANDLE) || eDiTipo(item, TYPE_LABEL))
            continue;
        riportaTrasformazione(item, t);
    }

    const QRectF box = t.mapRect(r.normalized());
    oggetto->setBoundingRect(box);
    // The box is now centred on the object's origin, (−100, −50) to (100, 50) in the same example;
    // the initial bounds are put back around the object's position, (100, 50) to (300, 150).
    oggetto->setBoundinginit(box.translated(oggetto->pos() - box.center()));
    oggetto->addHandles();
    oggetto->calcolaAltezza();
    oggetto->setSelectableMovable();
    return oggetto;
}

// Builds the object from clones and leaves the originals where they are. The last parameter is
// ignored, and an empty list still gives an object, not null.
CTipoObjRec* MainWindow::createNewObjFromList(QList<QGraphicsItem*> itemsList, QGraphicsItem* pn, const bool)
{
    if (!pn)
        return nullptr;
    // Switched off again before the final return; a return added in between must do the same.
    if (m_scene)
        m_scene->setLimitiAlContorno(true);
    auto* oggetto = new CTipoObjRec(pn, this);
    oggetto->addLabels();
    // Counted as the builder above counts: the new object is among the floor's objects.
    oggetto->setObjectName(QStringLiteral("Obj_%1").arg(contoOggetti::conIlNuovo(pn) + 1));
    qCDebug(logElementi) << "objects from copies of" << utility::printList(itemsList);

    for (QGraphicsItem* item : std::as_const(itemsList)) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento)
            continue;
        if (auto* copia = dynamic_cast<QGraphicsItem*>(elemento->newclone()))
            oggetto->addToGroup(copia);
    }

    const QRectF r = oggetto->calculateBoundingBox();
    oggetto->setPos(r.center());
    const QTransform t = QTransform::fromTranslate(-r.center().x(), -r.center().y());
    // Goes through the object's children, not itemsList, because the list holds the originals,
    // which must not move.
    for (QGraphicsItem* figlio : oggetto->childItems())
        figlio->setTransform(figlio->transform() * t);
    qCDebug(logElementi) << "object holds" << utility::printList(oggetto->childItems());

    const QRectF box = t.mapRect(r);
    oggetto->setBoundingRect(box);
    oggetto->setBoundinginit(box.translated(oggetto->pos() - box.center()));
    oggetto->addHandles();
    if (m_scene)
        m_scene->setLimitiAlContorno(false);
    return oggetto;
}

// Flattens the tree by recursion: objects and floors are walked through but not returned
// themselves. Nothing removes duplicates, so a list holding both a floor and an element on it
// returns that element twice.
QList<CTipiElementi*> MainWindow::get3DElementFromList(QList<QGraphicsItem*> listchild)
{
    QList<CTipiElementi*> elementi;
    for (QGraphicsItem* item : std::as_const(listchild)) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        switch (item->type() - QGraphicsItem::UserType) {
        case TYPE_OGGETTI: {
            auto* oggetto = static_cast<CTipoObjRec*>(item);
            // A deleted object, or one hidden in 3D, cuts off everything beneath it.
            if (!oggetto->deleted() && oggetto->visible3D())
                elementi += get3DElementFromList(item->childItems());
            break;
        }
        case TYPE_PIANI:
        case TYPE_DXFGRAPHICITEM: {
            auto* piano = dynamic_cast<CTipoLucRec*>(item);
            // An item that is not a CTipoLucRec has no deleted state to check here, so its
            // children are walked.
            if (!piano || !piano->deletedLuc())
                elementi += get3DElementFromList(item->childItems());
            break;
        }
        case TYPE_POLYGON:
        case TYPE_RECT:
        case TYPE_CIRCLE:
            // Flat shapes marked dueDim have no volume to build and are left out.
            if (elemento && !elemento->deleted() && elemento->tipo3D() != dueDim)
                elementi.append(elemento);
            break;
        case TYPE_STAIRS:
        case TYPE_MESH:
        case TYPE_CLOUD:
            if (elemento && !elemento->deleted())
                elementi.append(elemento);
            break;
        case TYPE_WALL: {
            auto* muro = dynamic_cast<CTipoMurRec*>(item);
            if (!muro || muro->deleted())
                break;
            // The wall comes before its frames. With two openings of one frame each, one opening
            // deleted, the result is the wall and one frame; openings are not listed themselves.
            elementi.append(muro);
            for (CTipoAperturaRec* apertura : muro->getListOpening()) {
                if (apertura->deleted())
                    continue;
                for (QGraphicsItem* figlio : apertura->childItems()) {
                    auto* infisso = dynamic_cast<CTipiElementi*>(figlio);
                    if (infisso && eDiTipo(figlio, TYPE_INFISSO) && !infisso->deleted())
                        elementi.append(infisso);
                }
            }
            break;
        }
        default:
            break;
        }
    }
    return elementi;
}
