// Grouping the selection into an object and taking objects apart again. Both are one
// undo macro: grouping deletes the sources and adds an object made of their copies,
// separating deletes the object (which keeps copies of its elements) and adds the
// elements themselves.
#include "app/mainwindow.h"

#include "Dialog/dialogscegliseparadwg.h"
#include "app/formmainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsItemGroup>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

namespace {

// What an object never takes from the selection: the camera and its parts, lights, the
// overlay's points, the parts of a frame, point clouds and grips.
bool fuoriDaiGruppi(const QGraphicsItem* item, const QGraphicsItem* overlay)
{
    const QGraphicsItem* padre = item->parentItem();
    if (dynamic_cast<const cameraItem*>(item) || dynamic_cast<const cameraItem*>(padre))
        return true;
    if (dynamic_cast<const CTipoLuceRec*>(item))
        return true;
    if (overlay && padre == overlay)
        return true;
    return eDiTipo(padre, TYPE_INFISSO) || eDiTipo(item, TYPE_CLOUD) || eDiTipo(item, TYPE_HANDLE);
}

// The offsets of a copy in place, for the time of the grouping's duplicate; the user's
// offsets are given back whole however the scope is left.
class OffsetInPosto
{
public:
    explicit OffsetInPosto(MainWindow& win)
        : m_angolo(win.gPOG.dupOffAng, 0)
        , m_x(win.gPOG.dupOffXCm, 0)
        , m_y(win.gPOG.dupOffYCm, 0)
        , m_z(win.gPOG.dupOffZCm, 0)
        , m_attivo(win.gPOG.offsetAttivo, true)
        , m_parallelo(win.gPOF.dupOffParalleloCm, 0)
        , m_elaboraParallelo(win.gPOF.elaboraParallelo, false)
        , m_ripetizioni(win.gPOX.nRipetiOffset, short(1))
    {
    }

private:
    QScopedValueRollback<qreal> m_angolo;
    QScopedValueRollback<qreal> m_x;
    QScopedValueRollback<qreal> m_y;
    QScopedValueRollback<qreal> m_z;
    QScopedValueRollback<bool> m_attivo;
    QScopedValueRollback<qreal> m_parallelo;
    QScopedValueRollback<bool> m_elaboraParallelo;
    QScopedValueRollback<short> m_ripetizioni;
};

// Moves `elementi` out of the group that holds them to `padre`, each keeping its place
// in the scene: a group dissolved on the way carries over their transforms.
void portaFuori(const QList<QGraphicsItem*>& elementi, QGraphicsItem* padre, QGraphicsScene* scena)
{
    auto* tramite = new QGraphicsItemGroup(padre);
    if (!padre)
        scena->addItem(tramite);
    for (QGraphicsItem* item : elementi)
        tramite->addToGroup(item);
    scena->destroyItemGroup(tramite);
}

} // namespace

// ---- group into object -----------------------------------------------------------------

void MainWindow::on_actionRaggruppa_in_oggetto_triggered()
{
    if (!m_scene)
        return;
    QList<QGraphicsItem*> sorgenti;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (fuoriDaiGruppi(item, overlayLayer))
            item->setSelected(false);
        else
            sorgenti.append(item);
    }
    bool copiabili = false;
    for (CTipiElementi* elemento : selezioneDaDuplicare())
        copiabili = copiabili || duplicabile(elemento);
    CTipoLucRec* piano = currentLayer();
    if (sorgenti.isEmpty() || !copiabili || !piano) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return;
    }

    const MacroAnnullabile macro(undoStack, tr("Raggruppa in oggetto"));
    {
        // The object is made of copies in place of the sources, which the copy selects.
        const OffsetInPosto inPosto(*this);
        on_actionDuplica_triggered();
    }
    QList<QGraphicsItem*> items;
    const QList<QGraphicsItem*> copie = m_scene->selectedItems();
    for (QGraphicsItem* item : copie) {
        if (eDiTipo(item, TYPE_HANDLE) || eDiTipo(item->parentItem(), TYPE_INFISSO))
            continue;
        if (eDiTipo(item, TYPE_LABEL) && !eDiTipo(item->parentItem(), TYPE_OPENING))
            continue;
        items.append(item);
    }
    if (items.isEmpty())
        return;
    undoStack->push(new DeleteCommand(sorgenti));
    aggiornaSubito3D = true;
    daAggiornare3D = false;
    elementoMarchiato = nullptr;
    m_scene->clearSelection();

    if (CTipoObjRec* oggetto = createObjFromList(items, piano, true)) {
        oggetto->setSelectableMovable();
        oggetto->setMyDocument(this);
        oggetto->calcolaAltezza();
        m_list_currentSelection.clear();
        m_statoSelezione = kOggetto;
        ui->toolButton_Oggetti->setChecked(true);
        on_toolButton_Freccia_clicked();
        oggetto->setSelected(true);
        on_toolButton_Oggetti_clicked();
        // Selected once objects are the kind picked: a group takes a selection only then.
        oggetto->setSelected(true);
        oggetto->calcolaAltezza();
        m_statoSelezione = verificaSelezione(false, false);

        // The object stands for its elements in 3D and moves them as one.
        for (QGraphicsItem* item : std::as_const(items)) {
            auto* elemento = dynamic_cast<CTipiElementi*>(item);
            if (!elemento || item->parentItem() != oggetto)
                continue;
            elemento->removeFrom3D();
            item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            item->setFlag(QGraphicsItem::ItemIsMovable, false);
        }
        if (mainOgre3D())
            oggetto->add3D();
        undoStack->push(new AddCommand(oggetto, m_scene, piano, false));
    }
    aggiornaSubito3D = false;
    daAggiornare3D = false;
    elementoMarchiato = nullptr;
}

// ---- separate --------------------------------------------------------------------------

void MainWindow::on_actionSepara_oggetto_triggered()
{
    if (!m_scene)
        return;
    QList<CTipoObjRec*> oggetti;
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (!item->isVisible())
            continue;
        if (auto* oggetto = dynamic_cast<CTipoObjRec*>(item))
            oggetti.append(oggetto);
    }
    const QList<QGraphicsItem*> blocchi = disegniImportatiSelezionati();
    m_list_currentSelection.clear();
    // Nothing to take apart leaves no undo entry behind.
    if (!oggetti.isEmpty()) {
        const MacroAnnullabile macro(undoStack, tr("Separa oggetto"));
        for (CTipoObjRec* oggetto : std::as_const(oggetti))
            separaOggetto(oggetto);
    }
    if (!blocchi.isEmpty()) {
        DialogScegliSeparaDWG dialogo(this);
        if (dialogo.exec() == QDialog::Accepted)
            separaDWGDXF(blocchi, dialogo.okSeparazioneInPiani());
    }
    m_scene->makeItemsControllable(true);
    m_list_currentSelection = m_scene->listSelectedItem(true, false);
    m_statoSelezione = verificaSelezione(false, false);
}

void MainWindow::separaOggetto(CTipoObjRec* oggetto)
{
    CTipoLucRec* piano = oggetto->getLayer();
    const QList<QGraphicsItem*> figli = oggetto->childItems();
    QList<QGraphicsItem*> separati;
    for (QGraphicsItem* figlio : figli) {
        auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
        if (!elemento || eDiTipo(figlio, TYPE_HANDLE) || eDiTipo(figlio, TYPE_LABEL))
            continue;
        // The copy takes the element's place in the object, which undo shows again; a
        // polygon's copy carries copies of its holes. It takes the element's place in the
        // object's drawing order too, which the object's record keeps for each member.
        CTipiElementi* copia = elemento->newclone();
        QGraphicsItem* itemCopia = copia ? copia->graphicsItem() : nullptr;
        if (!itemCopia)
            continue;
        itemCopia->setZValue(figlio->zValue());
        separati.append(figlio);
    }
    portaFuori(separati, oggetto->parentItem(), m_scene);
    for (QGraphicsItem* figlio : figli) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio); elemento && separati.contains(figlio))
            elemento->removeFrom3D();
    }

    for (QGraphicsItem* item : std::as_const(separati)) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        if (auto* annidato = dynamic_cast<CTipoObjRec*>(item)) {
            // A nested object stays an object with its own turn and stretch; its grips
            // are laid out without them.
            const QTransform t = annidato->transform();
            annidato->setTransform(t.inverted());
            annidato->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            annidato->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, false);
            annidato->addHandles();
            annidato->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            annidato->setFlag(QGraphicsItem::ItemSendsScenePositionChanges, true);
            annidato->setSelectableMovable();
            annidato->setSelected(true);
            annidato->setTransform(t);
        } else {
            elemento->setMyDocument(this);
            elemento->setSelectableMovable();
            if (auto* segmento = dynamic_cast<CTipoSegRec*>(item))
                segmento->aggiornaPosNoLabels();
            else
                elemento->aggiornaPos();
            elemento->addHandles();
            if (!eDiTipo(item, TYPE_DIMENSION))
                elemento->addLabels();
            {
                const QScopedValueRollback<bool> tutti(selezionaTutto, true);
                elemento->selectItem();
            }
            if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item))
                mesh->createClipRegion();
            item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        }
        undoStack->push(new AddCommand(item, m_scene, piano, false));
    }
    undoStack->push(new DeleteCommand(oggetto));
}

void MainWindow::aggiornaPosOggetto(CTipoObjRec* oggetto)
{
    if (!oggetto)
        return;
    const QList<QGraphicsItem*> figli = oggetto->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (eDiTipo(figlio, TYPE_POLYGON))
            if (auto* poligono = dynamic_cast<CTipoSolSpezRec*>(figlio))
                poligono->aggiornaPos();
    }
}

void MainWindow::collegaRaggruppa()
{
    connect(ui->actionRaggruppa_in_oggetto, &QAction::triggered, this,
            &MainWindow::on_actionRaggruppa_in_oggetto_triggered);
    connect(ui->actionSepara_oggetto, &QAction::triggered, this, &MainWindow::on_actionSepara_oggetto_triggered);
}
