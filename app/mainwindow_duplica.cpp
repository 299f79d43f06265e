// Duplicate and process: copies of the selection moved by the offsets of the operating
// parameters, added beside the sources (duplicate) or in their place (process), each
// command one undo macro. The commands that set the offsets live with the origins.
#include "app/mainwindow.h"

#include "Dialog/dialogduplicaelementi.h"
#include "app/formmainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/ridisegnosospeso.h"
#include "core/trasformazioneblocco.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QAction>
#include <QGraphicsItem>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <QtDebug>

namespace {

// The offsets one pass applies to each copy.
struct Spostamento {
    qreal angolo = 0;
    qreal x = 0;
    qreal y = 0;
    qreal z = 0;
    qreal parallelo = 0;
    bool attivo = false;

    // A copy that lands on its source: walls are then not joined again.
    bool nullo() const { return angolo == 0 && x == 0 && y == 0 && parallelo == 0; }
};

// The imported drawing that holds `item` through one of its layers; null otherwise.
QGraphicsItem* bloccoImportato(const QGraphicsItem* item)
{
    QGraphicsItem* layer = item->parentItem();
    QGraphicsItem* blocco = layer ? layer->parentItem() : nullptr;
    return eDiTipo(blocco, TYPE_DXFGRAPHICITEM) ? blocco : nullptr;
}

// A new copy of `sorgente` destined for `lucDest`, not yet moved. An element of an
// imported drawing comes out free, at its place in the scene with the drawing's turn and
// stretch; an opening stays in its wall. `conZ` keeps the source's stacking.
CTipiElementi* nuovaCopia(CTipiElementi* sorgente, CTipoLucRec* lucDest, bool conZ)
{
    QGraphicsItem* item = sorgente->graphicsItem();
    CTipiElementi* copia = sorgente->newclone();
    QGraphicsItem* itemCopia = copia ? copia->graphicsItem() : nullptr;
    if (!itemCopia) {
        qCWarning(logApp) << "An element of kind" << item->type() - QGraphicsItem::UserType
                          << "makes no copy of itself: it is left out";
        return nullptr;
    }
    if (QGraphicsItem* blocco = bloccoImportato(item)) {
        itemCopia->setParentItem(lucDest);
        itemCopia->setPos(lucDest->mapFromScene(item->scenePos()));
        itemCopia->setTransform(trasformazioneBlocco(blocco->transform()));
        return copia;
    }
    if (conZ)
        itemCopia->setZValue(item->zValue());
    if (!eDiTipo(item, TYPE_OPENING))
        itemCopia->setParentItem(lucDest);
    return copia;
}

// Moves the copy by the offsets without it hearing of the move as a user's drag.
void applicaSpostamento(CTipiElementi* copia, const Spostamento& s, bool parallelo, QPointF centro)
{
    if (!s.attivo)
        return;
    QGraphicsItem* item = copia->graphicsItem();
    const QGraphicsItem::GraphicsItemFlags flag = item->flags();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    if (parallelo) {
        copia->elaboraParallelo(s.parallelo, false);
    } else {
        copia->ruota(centro, s.angolo, false, true);
        copia->trasla(s.x, s.y);
        copia->traslaZ(s.z, false);
    }
    item->setFlags(flag);
}

// Grips, labels and the text settings of a new copy; a dimension's labels are remade
// only when `etichetteQuote` asks it.
void completaCopia(CTipiElementi* copia, bool etichetteQuote)
{
    QGraphicsItem* item = copia->graphicsItem();
    copia->setSelectableMovable();
    if (!eDiTipo(item, TYPE_MESH))
        copia->addHandles();
    if (auto* testo = dynamic_cast<CTipoTxtRec*>(copia)) {
        testo->setFlag(QGraphicsItem::ItemIsFocusable, true);
        testo->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    if (etichetteQuote || !eDiTipo(item, TYPE_DIMENSION))
        copia->addLabels();
}

// A wall copy that moved meets the walls of the active floor anew; the wall that stands
// for it afterwards is returned (a join may replace it).
CTipoMurRec* unisciMuroCopiato(CTipoMurRec* muro, const QList<QGraphicsItem*>& vicini)
{
    muro->selectItem();
    muro->setSelectableMovable();
    muro->recalculateOpeningPos();
    muro->aggiornaPos();
    CTipoMurRec* vivo = muro;
    CTipoMurRec::fondiMuro(muro, vicini, false, -1, &vivo);
    return vivo ? vivo : muro;
}

} // namespace

// ---- what a duplicate copies ------------------------------------------------------------

QList<CTipiElementi*> MainWindow::selezioneDaDuplicare() const
{
    if (!m_scene)
        return {};
    QList<CTipiElementi*> selezione = m_scene->listSelectedItem(false, false);
    // Openings alone are duplicated along their walls.
    if (selezione.isEmpty())
        selezione = m_scene->listSelectedItem(true, false);
    return selezione;
}

bool MainWindow::duplicabile(CTipiElementi* elemento)
{
    const QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr;
    if (!item || !item->parentItem() || eDiTipo(item, TYPE_CLOUD))
        return false;
    // A wall's copy carries the polygons inside it.
    return !(eDiTipo(item, TYPE_POLYGON) && eDiTipo(item->parentItem(), TYPE_WALL));
}

// ---- duplicate -------------------------------------------------------------------------

bool MainWindow::duplicaSelToLuc(CTipoLucRec* lucDest)
{
    if (!m_scene || !lucDest)
        return false;
    const QList<CTipiElementi*> selezione = selezioneDaDuplicare();
    if (selezione.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return false;
    }
    QList<CTipiElementi*> sorgenti;
    for (CTipiElementi* elemento : selezione) {
        if (duplicabile(elemento))
            sorgenti.append(elemento);
    }
    const int ripetizioni = gPOX.nRipetiOffset;
    // Nothing would be copied: no undo entry that does nothing.
    if (sorgenti.isEmpty() || ripetizioni < 1)
        return false;

    Spostamento s;
    s.attivo = gPOG.offsetAttivo;
    if (s.attivo) {
        s.angolo = gPOG.dupOffAng;
        s.y = -gPOG.dupOffYCm;
        s.z = gPOG.dupOffZCm;
    }
    const QPointF centro = gPOX.origineLocale ? QPointF(gPOF.origLocX, gPOF.origLocY) : QPointF(0, 0);

    const MacroAnnullabile macro(undoStack, tr("Duplica"));
    QList<CTipiElementi*> copie;
    for (int passo = 0; passo < ripetizioni; ++passo) {
        s.x = s.attivo ? gPOG.dupOffXCm : 0;
        s.parallelo = s.attivo ? gPOF.dupOffParalleloCm : 0;
        // Each pass copies the copies of the one before.
        const QList<CTipiElementi*> daCopiare = passo == 0 ? sorgenti : copie;
        copie.clear();
        for (CTipiElementi* sorgente : daCopiare) {
            CTipiElementi* copia = nuovaCopia(sorgente, lucDest, true);
            if (!copia)
                continue;
            // Copies of openings slide past each other and past their sources.
            if (auto* apertura = dynamic_cast<CTipoAperturaRec*>(sorgente)) {
                s.x += apertura->larghezza();
                s.parallelo += apertura->larghezza();
            }
            applicaSpostamento(copia, s, gPOF.elaboraParallelo, centro);
            completaCopia(copia, false);
            QGraphicsItem* item = copia->graphicsItem();
            undoStack->push(new AddCommand(item, m_scene, item->parentItem(), true));
            copie.append(copia);
        }
    }

    {
        const QScopedValueRollback<bool> tutti(selezionaTutto, true);
        for (CTipiElementi* copia : std::as_const(copie)) {
            copia->setSelectableMovable();
            copia->selectItem();
            auto* muro = dynamic_cast<CTipoMurRec*>(copia);
            if (muro && !s.nullo() && currentLayer())
                unisciMuroCopiato(muro, currentLayer()->childItems());
        }
    }
    return true;
}

// ---- process ---------------------------------------------------------------------------

bool MainWindow::elaboraSelToLuc(CTipoLucRec* lucDest)
{
    if (!gPOG.offsetAttivo || !m_scene || !lucDest)
        return false;
    const QList<CTipiElementi*> selezione = m_scene->listSelectedItem(false, false);
    if (selezione.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati!"));
        return false;
    }
    QList<CTipiElementi*> sorgenti;
    for (CTipiElementi* elemento : selezione) {
        const QGraphicsItem* item = elemento->graphicsItem();
        if (item && item->parentItem() && !eDiTipo(item->parentItem(), TYPE_WALL))
            sorgenti.append(elemento);
    }
    if (sorgenti.isEmpty())
        return false;

    // One move of all the steps at once.
    const int m = gPOX.nRipetiOffset;
    Spostamento s;
    s.attivo = true;
    s.angolo = gPOG.dupOffAng * m;
    s.x = gPOG.dupOffXCm * m;
    s.y = -gPOG.dupOffYCm * m;
    s.z = gPOG.dupOffZCm * m;
    s.parallelo = gPOF.dupOffParalleloCm * m;
    const QPointF centro = gPOX.origineLocale ? QPointF(gPOF.origLocX, gPOF.origLocY) : QPointF(0, 0);

    const MacroAnnullabile macro(undoStack, tr("Elabora"));
    // A point cloud stays where it is: only its moved copy is added.
    for (CTipiElementi* sorgente : std::as_const(sorgenti)) {
        if (!eDiTipo(sorgente->graphicsItem(), TYPE_CLOUD))
            undoStack->push(new DeleteCommand(sorgente->graphicsItem()));
    }
    QList<CTipiElementi*> copie;
    for (CTipiElementi* sorgente : std::as_const(sorgenti)) {
        CTipiElementi* copia = nuovaCopia(sorgente, lucDest, false);
        if (!copia)
            continue;
        applicaSpostamento(copia, s, gPOF.elaboraParallelo, centro);
        completaCopia(copia, true);
        QGraphicsItem* item = copia->graphicsItem();
        undoStack->push(new AddCommand(item, m_scene, item->parentItem(), true));
        if (auto* muro = dynamic_cast<CTipoMurRec*>(copia)) {
            // The walls the source met close their ends again; the copy meets those at its
            // new place.
            if (auto* vecchio = dynamic_cast<CTipoMurRec*>(sorgente))
                vecchio->CancellaMuro(-1);
            QList<QGraphicsItem*> vicini = currentLayer() ? currentLayer()->childItems() : QList<QGraphicsItem*>();
            const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
            for (QGraphicsItem* selezionato : selezionati)
                vicini.removeAll(selezionato);
            copia = unisciMuroCopiato(muro, vicini);
        }
        copie.append(copia);
    }
    for (CTipiElementi* copia : std::as_const(copie)) {
        copia->setSelectableMovable();
        copia->selectItem();
        if (mainOgre3D())
            copia->update3D();
    }
    return true;
}

// ---- the commands ----------------------------------------------------------------------

void MainWindow::on_actionDuplica_triggered()
{
    // The copies reach the 3D view with the next refresh, not one by one.
    const QScopedValueRollback<bool> interattiva(gPOG.elaborazioneInterattiva3D, false);
    const RidisegnoSospeso sospeso(m_view);
    duplicaSelToLuc(currentLayer());
}

void MainWindow::on_actionElabora_triggered()
{
    elaboraSelToLuc(currentLayer());
}

void MainWindow::on_actionDuplica_su_altro_piano_triggered()
{
    suAltroPiano(ui->actionDuplica_su_altro_piano, &MainWindow::duplicaSelToLuc);
}

void MainWindow::on_actionElabora_su_altro_piano_triggered()
{
    suAltroPiano(ui->actionElabora_su_altro_piano, &MainWindow::elaboraSelToLuc);
}

void MainWindow::suAltroPiano(QAction* comando, bool (MainWindow::*opera)(CTipoLucRec*))
{
    const int indice = pianoDiDestinazione(comando);
    if (indice < 0 || indice >= mainHdl.size())
        return;
    // The chosen floor is the active one from now on, whatever the command finds to do.
    pnAtt = indice;
    if ((this->*opera)(mainHdl.at(indice)))
        aggiornaPiani(true);
}

int MainWindow::pianoDiDestinazione(QAction* comando)
{
    const QString titolo = comando == ui->actionElabora_su_altro_piano ? tr("Elaborazione elementi")
                                                                        : tr("Duplicazione elementi");
    DialogDuplicaElementi dialogo(this, titolo);
    if (dialogo.exec() != QDialog::Accepted)
        return -1;
    return dialogo.pianoScelto();
}

void MainWindow::collegaDuplica()
{
    connect(ui->actionDuplica, &QAction::triggered, this, &MainWindow::on_actionDuplica_triggered);
    connect(ui->actionElabora, &QAction::triggered, this, &MainWindow::on_actionElabora_triggered);
    connect(ui->actionDuplica_su_altro_piano, &QAction::triggered, this,
            &MainWindow::on_actionDuplica_su_altro_piano_triggered);
    connect(ui->actionElabora_su_altro_piano, &QAction::triggered, this,
            &MainWindow::on_actionElabora_su_altro_piano_triggered);
}
