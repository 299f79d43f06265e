#include "commands/deletecommand.h"

#include "app/mainwindow.h"
#include "commands/servizicomandi.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/selezioneaccantonata.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/recthandle.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>

namespace {
bool padreSelezionato(const QGraphicsItem* item)
{
    return item->parentItem() && item->parentItem()->isSelected();
}

// Gets a copy ready to stand in for `vecchio`: hidden and deleted until redo swaps it in.
void preparaCopia(CTipiElementi* copia, CTipiElementi* vecchio)
{
    QGraphicsItem* item = copia->graphicsItem();
    copia->setMyDocument(vecchio->myDocument());
    item->setVisible(false);
    copia->setDeleted(true);
    item->setZValue(vecchio->graphicsItem()->zValue());
    copia->setSelectableMovable();
    copia->addHandles();
    // The copy shows the grips its original showed.
    if (vecchio->gripFatti())
        copia->assicuraGrip();
    copia->addLabels();
}

QString testoComando()
{
    return QObject::tr("Cancella elementi");
}
}

DeleteCommand::DeleteCommand(QGraphicsItem* item, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myGraphicsScene(item ? item->scene() : nullptr)
{
    if (item)
        list.append(ItemGuardato(item));
    setText(testoComando());
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

DeleteCommand::DeleteCommand(QList<QGraphicsItem*> itemList, QUndoCommand* parent)
    : QUndoCommand(parent)
{
    if (itemList.isEmpty() || !itemList.first())
        qCWarning(logComandi) << "DeleteCommand: an empty list deletes nothing";
    else
        myGraphicsScene = itemList.first()->scene();
    list.reserve(itemList.size());
    for (QGraphicsItem* item : std::as_const(itemList)) {
        if (!item)
            continue;
        // Markers and labels, and anything whose parent is selected, go with the parent.
        if (eDiTipo(item, TYPE_MARKER) || eDiTipo(item, TYPE_LABEL) || padreSelezionato(item))
            continue;
        if (eDiTipo(item, TYPE_HANDLE) && annotaVertice(item))
            continue;
        list.append(ItemGuardato(item));
    }
    // Each copy loses all its noted vertices at once (the element classes keep their
    // minimum: a copy that would fall below it keeps every vertex).
    for (const Sostituzione& s : std::as_const(m_sostituzioni)) {
        QGraphicsItem* copia = s.copia.get();
        if (auto* quota = eDiTipo(copia, TYPE_DIMENSION) ? dynamic_cast<CTipoQuoteRec*>(copia) : nullptr) {
            quota->eliminaVerticiSelezionati();
        } else if (auto* poligono = eDiTipo(copia, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(copia) : nullptr) {
            poligono->deletePoligonVertex();
            poligono->createSelectionPolygon();
        } else if (auto* mesh = eDiTipo(copia, TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(copia) : nullptr) {
            mesh->deleteTriMeshVertex();
        }
    }
    setText(testoComando());
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

DeleteCommand::~DeleteCommand()
{
    MainWindow* win = finestra();
    if (!win)
        return;
    QList<ItemGuardato> consegnabili = list;
    // The copies stay in their floor: only the elements they replaced can go.
    for (const Sostituzione& s : std::as_const(m_sostituzioni))
        consegnabili.append(s.vecchio);
    for (const ItemGuardato& guardia : std::as_const(consegnabili)) {
        // An item freed meanwhile is not touched.
        QGraphicsItem* item = guardia.get();
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (!elemento || !elemento->deleted())
            continue;
        win->aggiungiAlGarbage(item);
        // Freeing its floor later must not free it a second time.
        item->setParentItem(nullptr);
    }
}

QList<QGraphicsItem*> DeleteCommand::items() const
{
    QList<QGraphicsItem*> elenco;
    elenco.reserve(list.size());
    for (const ItemGuardato& guardia : list)
        elenco.append(guardia.indirizzo());
    return elenco;
}

QGraphicsItem* DeleteCommand::copiaDi(const QGraphicsItem* elemento) const
{
    for (const Sostituzione& s : m_sostituzioni)
        if (s.vecchio.indirizzo() == elemento)
            return s.copia.get();
    return nullptr;
}

bool DeleteCommand::annotaVertice(QGraphicsItem* grip)
{
    QGraphicsItem* padre = grip->parentItem();
    auto* maniglia = dynamic_cast<RectHandle*>(grip);
    auto* mesh = eDiTipo(padre, TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(padre) : nullptr;
    auto* poligono = eDiTipo(padre, TYPE_POLYGON) || eDiTipo(padre, TYPE_DIMENSION)
                         ? dynamic_cast<CTipoSolSpezRec*>(padre)
                         : nullptr;
    if (!maniglia || (!poligono && !(mesh && mesh->m_tipoMesh == CTipoMeshRec::kTriMesh)))
        return false;
    QGraphicsItem* copia = copiaDi(padre);
    if (!copia) {
        CTipiElementi* nuova = nullptr;
        if (mesh)
            nuova = new CTipoMeshRec(mesh, mesh->parentItem());
        else if (auto* quota = eDiTipo(padre, TYPE_DIMENSION) ? dynamic_cast<CTipoQuoteRec*>(padre) : nullptr)
            nuova = new CTipoQuoteRec(quota, quota->parentItem());
        else
            nuova = new CTipoSolSpezRec(poligono, poligono->parentItem());
        preparaCopia(nuova, dynamic_cast<CTipiElementi*>(padre));
        copia = nuova->graphicsItem();
        m_sostituzioni.append({ItemGuardato(padre), ItemGuardato(copia)});
    }
    if (auto* copiaMesh = dynamic_cast<CTipoMeshRec*>(copia))
        copiaMesh->vertexList.append(maniglia->index());
    else if (auto* copiaPoligono = dynamic_cast<CTipoSolSpezRec*>(copia))
        copiaPoligono->vertexList.append(maniglia->index());
    return true;
}

// Redo shows the copies in place of their elements, undo the elements again.
void DeleteCommand::scambia(bool cancella)
{
    for (const Sostituzione& s : std::as_const(m_sostituzioni)) {
        QGraphicsItem* togli = (cancella ? s.vecchio : s.copia).get();
        QGraphicsItem* metti = (cancella ? s.copia : s.vecchio).get();
        if (auto* elemento = dynamic_cast<CTipiElementi*>(togli)) {
            elemento->setDeleted(true);
            togli->setVisible(false);
        }
        if (auto* elemento = dynamic_cast<CTipiElementi*>(metti)) {
            elemento->setDeleted(false);
            metti->setVisible(true);
        }
    }
}

MainWindow* DeleteCommand::finestra() const
{
    return serviziComandi::finestraDellaScena(myGraphicsScene);
}

void DeleteCommand::redo()
{
    // Many elements: the whole scene is repainted once, and the elements hidden below then
    // ask for no repaint of their own.
    serviziComandi::ridisegna(myGraphicsScene, list.size() + m_sostituzioni.size());
    MainWindow* win = finestra();
    const SelezioneOrdinataAccantonata selezione(win);
    scambia(true);
    bool nuvole = false;
    for (const ItemGuardato& guardia : std::as_const(list)) {
        QGraphicsItem* item = guardia.get();
        if (!item)
            continue;
        item->setVisible(false);
        item->setSelected(false);
        item->setEnabled(false);
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        // Marking it deleted also removes its 3D entity.
        if (elemento)
            elemento->setDeleted(true);
        serviziComandi::oggettoVa(serviziComandi::comeOggetto(item));
        if (CTipoAperturaRec* apertura = serviziComandi::comeApertura(item)) {
            serviziComandi::rifaiMuroDellApertura(apertura);
            // Placing the wall's openings again must not bring this one back into sight.
            item->setVisible(false);
            item->setEnabled(false);
        }
        nuvole = nuvole || eDiTipo(item, TYPE_CLOUD);
        if (eDiTipo(item, TYPE_WALL) && elemento)
            elemento->setObjectName(QString());
        if (elemento) {
            elemento->setDeleted(true);
            elemento->setSelectableMovable();
        }
    }
    if (nuvole)
        serviziComandi::ricostruisciModello3D(win);
    if (win)
        win->setWindowModified(true);
}

void DeleteCommand::undo()
{
    serviziComandi::ridisegna(myGraphicsScene, list.size() + m_sostituzioni.size());
    MainWindow* win = finestra();
    scambia(false);
    bool nuvole = false;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        QGraphicsItem* item = it->get();
        if (!item)
            continue;
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        // A wall places its openings before it builds its 3D form with them.
        if (auto* muro = eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr) {
            muro->setDeletedFlag(false);
            // The name marks a wall whose deletion is on the stack already: standing
            // again, its next replacement by a join must be recorded, or undo loses it.
            muro->setObjectName(QString());
            muro->updateOpening();
        }
        item->setVisible(true);
        item->setEnabled(true);
        if (elemento) {
            elemento->setDeleted(false);
            elemento->setSelectableMovable();
        }
        serviziComandi::oggettoTorna(serviziComandi::comeOggetto(item));
        if (CTipoAperturaRec* apertura = serviziComandi::comeApertura(item)) {
            serviziComandi::rifaiMuroDellApertura(apertura);
            apertura->updateHandles();
            serviziComandi::mostraAperturaNelPannello(apertura, win);
        }
        nuvole = nuvole || eDiTipo(item, TYPE_CLOUD);
    }
    if (nuvole)
        serviziComandi::ricostruisciModello3D(win);
    if (win)
        win->setWindowModified(true);
}
