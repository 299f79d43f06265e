// Translate, rotate, deform, mirror and rotate-translate-scale a list of elements or a
// floor (see sub1_unit.h).
#include "editing/sub1_unit.h"

#include "editing/spostamuri.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/changetransform.h"
#include "commands/deformaselezione.h"
#include "commands/deletecommand.h"
#include "commands/elencoelementi.h"
#include "commands/indicesospeso.h"
#include "commands/macroannullabile.h"
#include "commands/movecommand.h"
#include "commands/rototraslaselezione.h"
#include "commands/ruotaselezione.h"
#include "commands/riflessosegmenti.h"
#include "commands/servizicomandi.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/selezioneaccantonata.h"
#include "core/senzanotifiche.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <OgreVector.h>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QScopedValueRollback>
#include <QSet>
#include <QUndoStack>

namespace {

MainWindow* finestraDi(const QList<CTipiElementi*>& lista)
{
    for (CTipiElementi* elemento : lista) {
        if (elemento)
            return elemento->myDocument();
    }
    return nullptr;
}

bool eDi(const CTipiElementi* elemento, int n)
{
    return elemento->type() == tipoItem(n);
}

struct TestiTrasforma {
    Q_DECLARE_TR_FUNCTIONS(sub1_unit)
};

// Transforms never reach a floor's scene without the window: a list without one is
// changed only in the suspended way, with nothing recorded.
bool registrato(const MainWindow* win)
{
    return win && win->undoStack && !win->sospendiUndoRedo();
}

// A measure label is laid out by its element, which a transform of the element lays out
// again; a copy of it, made and moved alone, would stay behind as a second label of the
// element (its deletion leaves labels to their element), written in the element's record
// with no step to undo it.
bool parteDelSuoElemento(const QGraphicsItem* item)
{
    return item->type() == tipoItem(TYPE_LABEL) && dynamic_cast<const CTipiElementi*>(item->parentItem());
}

// An opening whose wall moves too goes with its wall.
bool vaColMuro(const QGraphicsItem* item, const QList<CTipiElementi*>& elenco)
{
    const CTipiElementi* muro = serviziComandi::muroOspite(item);
    return muro && std::any_of(elenco.cbegin(), elenco.cend(), [muro](const CTipiElementi* e) {
        return e == muro && !e->bloccato() && !e->deleted();
    });
}

// The moved copy of one element; a polygon's copy brings copies of its holes.
CTipiElementi* copiaSpostata(CTipiElementi* elemento, qreal dx, qreal dy, qreal dz, bool alzaVertici)
{
    CTipiElementi* copia = elemento->newclone();
    QGraphicsItem* itemCopia = copia ? copia->graphicsItem() : nullptr;
    if (!itemCopia)
        return nullptr;
    senzaNotifiche(itemCopia, [&] {
        copia->trasla(dx, dy);
        copia->traslaZ(dz, alzaVertici);
    });
    copia->setSelectableMovable();
    copia->addHandles();
    if (!eDi(copia, TYPE_DIMENSION))
        copia->addLabels();
    return copia;
}

void aggiornaSelezione(MainWindow* win)
{
    if (!win || !win->getScene())
        return;
    win->m_statoSelezione = win->verificaSelezione(false);
    win->m_list_currentSelection = win->getScene()->listSelectedItem(true, false);
}

// A mirror (every factor 1 or -1) turns the segments of a floor where they stand, each
// keeping its place for undo, instead of replacing them by mirrored copies: over a whole
// floor the copies cost far more than the mirror. Other kinds keep the copies their
// deformation is defined on, whose undo gives back the untouched originals.
bool specchio(qreal coefX, qreal coefY, qreal coefZ)
{
    return std::abs(coefX) == 1 && std::abs(coefY) == 1 && coefZ == 1;
}

CTipoSegRec* segmentoDaSpecchiareSulPosto(CTipiElementi* elemento, const QGraphicsItem* item)
{
    if (!eDi(elemento, TYPE_SEGMENTI) || !item->parentItem() || item->parentItem()->type() != tipoItem(TYPE_PIANI))
        return nullptr;
    return dynamic_cast<CTipoSegRec*>(elemento);
}

// What pushing a copy's entry does to the selection, done once: whatever is selected
// apart from the elements mirrored in place is let go.
void lasciaSelezioneTranne(MainWindow* win, Scene* scena, const QList<CTipoSegRec*>& restano)
{
    QSet<const QGraphicsItem*> tenuti;
    tenuti.reserve(restano.size());
    for (CTipoSegRec* s : restano)
        tenuti.insert(s);
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    const SelezioneOrdinataAccantonata selezione(win);
    for (QGraphicsItem* item : selezionati) {
        if (!tenuti.contains(item))
            item->setSelected(false);
    }
}

// The walls of the list move themselves and are joined again where they now stand.
void spostaMuri(MainWindow* win, const QList<CTipoMurRec*>& muri, qreal dx, qreal dy, qreal dz)
{
    spostaMuriERiunisci(win, muri, [dx, dy, dz](CTipoMurRec* muro) {
        muro->trasla(dx, dy);
        muro->traslaZ(dz, false);
    });
}

} // namespace

void traslaSelezioneCm(QList<CTipiElementi*> listItem, qreal dx, qreal dy, qreal dz, bool riseleziona,
                       bool alzaVertici)
{
    Q_UNUSED(riseleziona);
    MainWindow* win = finestraDi(listItem);
    if (listItem.isEmpty())
        return;
    if (!registrato(win)) {
        for (CTipiElementi* elemento : std::as_const(listItem)) {
            if (!elemento)
                continue;
            elemento->trasla(dx, dy);
            elemento->traslaZ(dz, alzaVertici);
        }
        aggiornaSelezione(win);
        return;
    }
    Scene* scena = win->getScene();
    QUndoStack* pila = win->undoStack;
    const MacroAnnullabile macro(pila, TestiTrasforma::tr("Traslazione"));
    QList<CTipiElementi*> copie;
    QList<CTipoMurRec*> muri;
    QList<QGraphicsItem*> sostituiti;
    for (CTipiElementi* elemento : std::as_const(listItem)) {
        QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr;
        if (!item || elemento->bloccato() || elemento->deleted() || eDi(elemento, TYPE_HANDLE) || !item->parentItem())
            continue;
        if (eDi(elemento, TYPE_WALL)) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(elemento))
                muri.append(muro);
            continue;
        }
        if (eDi(elemento, TYPE_CLOUD)) {
            auto* comando = new ChangeTransform(elemento, TestiTrasforma::tr("Trasla cloud"));
            comando->setTransform(QTransform().translate(dx, dy));
            comando->setZ(dz);
            pila->push(comando);
            continue;
        }
        // Parts of a dimension go with it.
        if (item->parentItem()->type() == tipoItem(TYPE_DIMENSION) || parteDelSuoElemento(item)
            || vaColMuro(item, listItem))
            continue;
        CTipiElementi* copia = copiaSpostata(elemento, dx, dy, dz, alzaVertici);
        if (!copia)
            continue;
        sostituiti.append(item);
        copie.append(copia);
    }
    if (!sostituiti.isEmpty())
        pila->push(new DeleteCommand(sostituiti));
    for (CTipiElementi* copia : std::as_const(copie)) {
        QGraphicsItem* item = copia->graphicsItem();
        pila->push(new AddCommand(item, scena, item->parentItem(), false));
    }
    for (CTipiElementi* copia : std::as_const(copie)) {
        copia->setSelectableMovable();
        copia->selectItem();
    }
    if (!muri.isEmpty())
        spostaMuri(win, muri, dx, dy, dz);
    aggiornaSelezione(win);
}

void traslaPianoCm(CTipoLucRec* pLuc, qreal dx, qreal dy)
{
    if (!pLuc)
        return;
    const QList<CTipiElementi*> elenco = pLuc->listItem();
    for (CTipiElementi* elemento : elenco)
        elemento->selectItem();
    traslaSelezioneCm(elenco, dx, dy, 0, true, false);
    const QList<CTipiElementi*> dopo = pLuc->listItem();
    for (CTipiElementi* elemento : dopo)
        elemento->deselectItem();
}

void ruotaSelezioneCm(QList<CTipiElementi*> listItem, QPointF centerPoint, Ogre::Vector3 centerCloud, qreal ang)
{
    if (listItem.isEmpty())
        return;
    MainWindow* win = finestraDi(listItem);
    auto* comando = new RuotaSelezione(listItem, centerPoint, centerCloud, ang);
    comando->setCombina(true);
    if (registrato(win)) {
        win->undoStack->push(comando);
        return;
    }
    // Unrecorded: the command's own step, applied once.
    comando->redo();
    delete comando;
}

void ruotaPianoCm(CTipoLucRec* pLuc, QPointF centerPoint, Ogre::Vector3 centerCloudRot, qreal ang)
{
    if (pLuc)
        ruotaSelezioneCm(pLuc->listItem(), centerPoint, centerCloudRot, ang);
}

void deformaSelezioneCm(QList<CTipiElementi*> listItem, QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX,
                        qreal coefY, qreal coefZ)
{
    if (listItem.isEmpty())
        return;
    if (!fattoreScalaValido(coefX) || !fattoreScalaValido(coefY) || !fattoreScalaValido(coefZ)) {
        qCWarning(logEditing) << "deformaSelezioneCm: factors" << coefX << coefY << coefZ << "refused";
        utility::alertMessage(TestiTrasforma::tr("Coefficiente di deformazione non valido: deve essere diverso da 0."));
        return;
    }
    MainWindow* win = finestraDi(listItem);
    if (!registrato(win)) {
        for (CTipiElementi* elemento : std::as_const(listItem)) {
            if (elemento)
                elemento->deforma(defPoint, centerCloud, coefX, coefY, coefZ);
        }
        return;
    }
    Scene* scena = win->getScene();
    QUndoStack* pila = win->undoStack;
    const IndiceSospeso indice(scena, listItem.size());
    const MacroAnnullabile macro(pila, QStringLiteral("Deformazione"));
    // An opening goes with its wall, whose copy carries its own copy of it; listed alone
    // it stays as it is.
    QList<CTipiElementi*> elementi;
    QList<QGraphicsItem*> sostituiti;
    QList<CTipoSegRec*> sulPosto;
    const bool speculare = specchio(coefX, coefY, coefZ);
    for (CTipiElementi* elemento : std::as_const(listItem)) {
        QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr;
        if (!item || eDi(elemento, TYPE_CLOUD)) {
            if (item)
                elementi.append(elemento);
            continue;
        }
        if (!item->parentItem() || item->parentItem()->type() == tipoItem(TYPE_WALL) || parteDelSuoElemento(item))
            continue;
        if (CTipoSegRec* segmento = speculare ? segmentoDaSpecchiareSulPosto(elemento, item) : nullptr) {
            sulPosto.append(segmento);
            continue;
        }
        elementi.append(elemento);
        sostituiti.append(item);
    }
    if (!sostituiti.isEmpty())
        pila->push(new DeleteCommand(sostituiti));
    if (!sulPosto.isEmpty()) {
        lasciaSelezioneTranne(win, scena, sulPosto);
        pila->push(new RiflessoSegmenti(sulPosto, defPoint, coefX, coefY));
    }
    QList<CTipiElementi*> copie;
    for (CTipiElementi* elemento : std::as_const(elementi)) {
        if (eDi(elemento, TYPE_CLOUD)) {
            pila->push(new DeformaSelezione({elemento}, defPoint, Ogre::Vector3(0, 0, 0), coefX, coefY, coefZ));
            continue;
        }
        CTipiElementi* copia = elemento->newclone();
        QGraphicsItem* itemCopia = copia ? copia->graphicsItem() : nullptr;
        if (!itemCopia)
            continue;
        senzaNotifiche(itemCopia, [&] { copia->deforma(defPoint, centerCloud, coefX, coefY, coefZ); });
        if (!eDi(copia, TYPE_MESH)) {
            copia->addHandles();
            // The deformation has measured the copy's labels (or made them): refreshed, not
            // remade, as a new label is a text document of its own.
            copia->updateLabels();
        }
        // Walls too: undo must take the deformed copy away again.
        pila->push(new AddCommand(itemCopia, scena, itemCopia->parentItem(), true));
        copie.append(copia);
    }
    for (CTipiElementi* copia : std::as_const(copie)) {
        copia->setSelectableMovable();
        copia->selectItem();
    }
    for (CTipoSegRec* segmento : std::as_const(sulPosto)) {
        segmento->setSelectableMovable();
        segmento->selectItem();
    }
    win->m_list_currentSelection = scena->listSelectedItem(true, false);
}

void deformaPianoCm(CTipoLucRec* pLuc, QPointF defPoint, Ogre::Vector3 centerCloud, qreal coefX, qreal coefY,
                    qreal coefZ)
{
    if (pLuc)
        deformaSelezioneCm(pLuc->listItem(), defPoint, centerCloud, coefX, coefY, coefZ);
}

void invertiSelezioneCm(QList<CTipiElementi*> listItem, QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX,
                        bool asseY)
{
    deformaSelezioneCm(listItem, defPoint, centerCloud, asseX ? -1 : 1, asseY ? -1 : 1, 1);
}

void invertiPianoCm(CTipoLucRec* pLuc, QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    if (pLuc)
        invertiSelezioneCm(pLuc->listItem(), defPoint, centerCloud, asseX, asseY);
}

void rototraslaSelezioneCm(QList<CTipiElementi*> listItem, QPointF centerPoint, QPointF traslaPoint, qreal angle,
                           qreal scale)
{
    if (listItem.isEmpty())
        return;
    if (!fattoreScalaValido(scale)) {
        qCWarning(logEditing) << "rototraslaSelezioneCm: scale" << scale << "refused";
        utility::alertMessage(TestiTrasforma::tr("Fattore di scala non valido: deve essere diverso da 0."));
        return;
    }
    MainWindow* win = finestraDi(listItem);
    auto* comando = new RototraslaSelezione(listItem, centerPoint, traslaPoint, angle, scale);
    if (win && win->undoStack) {
        win->undoStack->push(comando);
        return;
    }
    comando->redo();
    delete comando;
}

void rototraslaPianoCm(CTipoLucRec* pLuc, QPointF centerPoint, QPointF traslaPoint, qreal angle, qreal scale)
{
    if (pLuc)
        rototraslaSelezioneCm(pLuc->listItem(), centerPoint, traslaPoint, angle, scale);
}
