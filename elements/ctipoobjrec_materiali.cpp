// The materials used inside a group (listed for the panel, replaced, changed), the
// not-printed flag it hands to its elements and the turn of its 3D node.
#include "elements/ctipoobjrec.h"

#include "app/mainwindow.h"
#include "commands/update3dcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneNode.h>

#include <QDebug>
#include <QUndoStack>
#include <QWindow>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {
// Visits every material slot of `item` by the table of kinds; `slot` gets the material
// and returns the one to keep there. Groups are descended into when `inGruppi` is set.
using VisitaSlot = std::function<CTipoMateriale*(CTipoMateriale*)>;

// Each slot is written back with whatever `slot` returns, so a visitor that only reads must return
// its argument unchanged. Empty slots are visited too, which means `slot` has to cope with null.
// An item that is no CTipiElementi, or is marked deleted, is skipped together with everything
// below it.
void visitaMateriali(QGraphicsItem* item, const VisitaSlot& slot, bool inGruppi)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento || elemento->deleted())
        return;
    // The TYPE_ constants are compared without Qt's UserType offset, so it is taken off first; a
    // kind with no case here has no material slot to visit.
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_CIRCLE:
        // Flat shapes (dueDim) are passed over, so the material they hold is neither listed nor
        // replaced; the same test guards rectangles and polygons.
        if (auto* e = dynamic_cast<CTipoEllisseRec*>(item); e && e->tipo3D() != dueDim)
            e->setMateriale(slot(e->materiale()));
        break;
    case TYPE_RECT:
        if (auto* r = dynamic_cast<CTipoRetRec*>(item); r && r->tipo3D() != dueDim)
            r->setMateriale(slot(r->materiale()));
        break;
    case TYPE_POLYGON:
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item); p && p->tipo3D() != dueDim) {
            for (int i = 0; i < CTipoSolSpezRec::kNumParti; ++i)
                p->setSolaioMat(i, slot(p->solaioMat(i)));
        }
        break;
    case TYPE_MESH:
        if (auto* m = dynamic_cast<CTipoMeshRec*>(item))
            m->setMateriale(slot(m->materiale()));
        break;
    case TYPE_STAIRS:
        if (auto* s = dynamic_cast<CTipoScalaRec*>(item)) {
            s->scalMat = slot(s->scalMat);
            s->scalAlzateMat = slot(s->scalAlzateMat);
            s->scalFianchiMat = slot(s->scalFianchiMat);
            s->scalInfMat = slot(s->scalInfMat);
        }
        break;
    case TYPE_WALL:
        if (auto* w = dynamic_cast<CTipoMurRec*>(item)) {
            for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
                w->setMuroMat(i, slot(w->muroMat(i)));
            // Openings are reached through the wall's own list, not through the child items, and
            // that list may hold null entries.
            for (CTipoAperturaRec* apertura : w->getListOpening()) {
                if (!apertura)
                    continue;
                // Getter and index form a pair: the frame slot is read by getMatInterno, the glass
                // slot by getMatEsterno. Crossing them would swap the two materials on every
                // visit, even one that only lists.
                apertura->setMateriale(CTipoAperturaRec::kMaterialeTelaio, slot(apertura->getMatInterno()));
                apertura->setMateriale(CTipoAperturaRec::kMaterialeVetro, slot(apertura->getMatEsterno()));
            }
        }
        break;
    case TYPE_OGGETTI:
        // The descent passes `inGruppi` as true again, so groups nested at any depth are covered
        // once the first one is entered.
        if (inGruppi) {
            const auto figli = item->childItems();
            for (QGraphicsItem* figlio : figli) {
                if (figlio->type() != tipoItem(TYPE_HANDLE) && figlio->type() != tipoItem(TYPE_LABEL))
                    visitaMateriali(figlio, slot, true);
            }
        }
        break;
    default:
        break;
    }
}
} // namespace

// Appends to m_listaMateriali without clearing it, so the caller empties it first, as valoriPagina
// does. Materials come in visiting order, once each: slots holding A, B, A and null give A, B,
// null. The null entry is left for the reader of the list to drop.
void CTipoObjRec::creaListaMateriali(QGraphicsItem* item)
{
    if (!item)
        return;
    auto raccogli = [this](CTipoMateriale* m) {
        if (!m_listaMateriali.contains(m))
            m_listaMateriali.append(m);
        return m;
    };
    visitaMateriali(item, raccogli, true);
}

// Materials are matched by pointer, not by name. With a null `oldMat` the empty slots are the ones
// filled, and with a null `newMat` the matching slots are emptied. No undo command is pushed and
// no 3D refresh is asked for here.
void CTipoObjRec::sostituisciMateriale(CTipoMateriale* oldMat, CTipoMateriale* newMat)
{
    auto sostituisci = [oldMat, newMat](CTipoMateriale* m) { return m == oldMat ? newMat : m; };
    // Nested groups are reached too: the list the user picked from shows their materials.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE) && figlio->type() != tipoItem(TYPE_LABEL))
            visitaMateriali(figlio, sostituisci, true);
    }
}

// Hands the index to the elements first, then settles the group's own 3D entity. The undo command
// is built before any element changes. A group inside another group stops at the parent check, so
// the entity is dealt with once, by the outermost one.
void CTipoObjRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (win && win->undoStack)
        win->undoStack->push(new Update3DCommand(this));
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE) || figlio->type() == tipoItem(TYPE_LABEL))
            continue;
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
            elemento->modificaMateriali(index);
    }
    // The outermost group owns the 3D entity.
    if (parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI))
        return;
    Ogre::Entity* entita = get3DOgreModel();
    if (!win || !entita)
        return;
    // An index without a material gives null instead of failing, and null leads to the "neutral"
    // material below.
    CTipoMateriale* m = win->materiale.value(index);
    const Ogre::String gruppo = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
    if (!m) {
        entita->setMaterialName("neutral", gruppo);
    } else if (m->textureDiffuse && m->isValid()) {
        // A valid textured material needs the entity built again, while a plain one is only
        // assigned by name. The old entity has to go before add3D makes the new one.
        removeFrom3D();
        if (get3DOgreModel()) {
            // Without interactive 3D the entity cannot leave the view, and a second one
            // built beside it would leave the first there with no owner: the next 3D
            // refresh rebuilds the group instead.
            win->daAggiornare3D = true;
            return;
        }
        add3D();
    } else {
        entita->setMaterialName(m->nomeMateriale.toStdString(), gruppo);
    }
    // Either a frame is drawn now and the pending flag is cleared, or the flag stays set for a
    // later refresh.
    if (win->aggiornaSubito3D) {
        win->usaRenderOneFrame();
        win->daAggiornare3D = false;
    } else {
        win->daAggiornare3D = true;
    }
}

void CTipoObjRec::setInvisibileInStampa(bool valore)
{
    CTipiElementi::setInvisibileInStampa(valore);
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE) || figlio->type() == tipoItem(TYPE_LABEL))
            continue;
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
            elemento->setInvisibileInStampa(valore);
    }
}

// Turns the existing node instead of rebuilding the entity. Nothing happens unless interactive 3D
// is on, the 3D window is visible and the entity hangs from a node; a group without a floor passes
// the floor test.
void CTipoObjRec::update3DRotation()
{
    MainWindow* win = myDocument();
    CTipoLucRec* piano = CTipoObjRec::getLayer(this);
    if ((piano && !piano->pianoVisibile3D()) || !win || !win->gPOG.elaborazioneInterattiva3D)
        return;
    if (!win->mainOgre3D() || !win->mainOgre3D()->isVisible())
        return;
    Ogre::Entity* entita = get3DOgreModel();
    if (!entita || !entita->getParentSceneNode())
        return;
    const QTransform t = transform();
    qreal a = std::atan2(t.m12(), t.m11());
    // A negative determinant means the group is mirrored, and the half turn that mirroring adds to
    // the angle is taken off. Mirrored in x without rotation, m11 is -1 and m12 is 0: atan2 gives
    // pi, and the result is 0.
    if (t.m11() * t.m22() - t.m21() * t.m12() < 0)
        a -= M_PI;
    // The plan angle changes sign about the vertical axis, so 30 degrees on the plan become -30
    // here. The orientation is set, not added to, so repeated calls do not build up.
    entita->getParentSceneNode()->setOrientation(Ogre::Quaternion(Ogre::Radian(Ogre::Real(-a)), Ogre::Vector3::UNIT_Y));
}
