// Elements made from the geometry of the selection: walls along selected segments and
// outlines, and snap points at the centres of the selected elements.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "styles/spessorelineacombo.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDebug>
#include <QPen>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>

namespace {
// Walls are traced on their axis while they follow an outline.
constexpr int kTracciaSulContorno = 1;
// A snap point's pen is this many times thinner than the current thickness index.
constexpr qreal kDivisorePennaPunto = 2.5;

// Free function shared by both commands; it borrows MainWindow::tr so that the text is looked up
// in that class's translation context.
QString testoNienteSelezionato()
{
    return MainWindow::tr("Attenzione! Non ci sono elementi selezionati");
}

// Removes a temporary element of the generation through the undo stack, unless an
// earlier step (a conversion that replaced it) already did.
void eliminaTemporaneo(QUndoStack* pila, CTipiElementi* temporaneo)
{
    // Null is accepted and does nothing, so callers can pass the result of a cast or conversion
    // directly.
    if (temporaneo && !temporaneo->deleted())
        pila->push(new DeleteCommand(temporaneo->graphicsItem()));
}

// Kinds that get no snap point at their centre.
bool senzaPuntoAggancio(const QGraphicsItem* item)
{
    for (int tipo : {TYPE_HANDLE, TYPE_PUNTO, TYPE_MARKER, TYPE_CAMERA, TYPE_DIMENSION, TYPE_LIGHT}) {
        if (eDiTipo(item, tipo))
            return true;
    }
    return false;
}
} // namespace

// Gives the index chosen in the thickness list, not a width. A combo box with no current entry
// reports -1, which becomes 0, as does a missing ui.
int MainWindow::spessoreCorrente() const
{
    return ui && ui->spessori ? std::max(0, ui->spessori->currentIndex()) : 0;
}

void MainWindow::on_toolButton_muri_su_selezione_clicked()
{
    on_actionGenera_muri_su_selezione_triggered();
}

void MainWindow::on_actionGenera_muri_su_selezione_triggered()
{
    // The inner block must close before usaRenderOneFrame() at the end: the rollback then gives
    // saltaOneFrame its earlier value back, and the final call no longer finds the flag forced to
    // true.
    aggiornaSubito3D = false;
    {
        QScopedValueRollback<bool> senzaFotogramma(saltaOneFrame, true);
        CTipoLucRec* piano = currentLayer();
        // Without a scene the list is empty, so that case ends in the same message as an empty
        // selection.
        const QList<QGraphicsItem*> selezionati = m_scene ? m_scene->listSelectedItemPrincipali() : QList<QGraphicsItem*>();
        if (selezionati.isEmpty()) {
            utility::alertMessage(testoNienteSelezionato());
        } else if (!piano || !undoStack || !defaultWall()) {
            qCWarning(logApp) << "Genera muri su selezione: no active floor, undo stack or default wall";
        } else {
            QComboBox* tracciamento = ui->comboBox_tipoTracciamentoMuro;
            const int k = tracciamento->currentIndex();
            const qreal t = defaultWall()->spessP(0);
            // Closed outlines are offset so that the walls end up on the traced side.
            const qreal scostamento = k == 0 ? -t : (k == 2 ? t : 0);
            {
                const MacroAnnullabile macro(undoStack, tr("Genera muri su selezione"));
                // The copy of an outline, offset and recorded, gives its walls, through a
                // polygon made of it when it is curved; the copy and that polygon go again
                // within the entry.
                const auto muriSuContorno = [&](CTipiElementi* copia, int lati) {
                    // The side chosen by the user is already in the offset of the outline, so the
                    // walls must follow the outline itself; the combo is changed because it holds
                    // the tracing mode during generation.
                    tracciamento->setCurrentIndex(kTracciaSulContorno);
                    QGraphicsItem* item = copia->graphicsItem();
                    if (scostamento != 0)
                        copia->espandiRiduci(QPointF(scostamento, scostamento));
                    // Null for circles, rectangles and arcs, which then always take the
                    // itemToSol() route below.
                    auto* poligono = dynamic_cast<CTipoSolSpezRec*>(copia);
                    if (poligono) {
                        poligono->createSelectionPolygon();
                        if (poligono->arrotonda())
                            poligono->createSmothedPath();
                    }
                    undoStack->push(new AddCommand(item, m_scene, piano, true));
                    // A polygon with straight sides yields its walls directly. A rounded polygon
                    // or another shape is first turned into a temporary polygon, with lati passed
                    // to the conversion; if that returns null no wall is made, but the copy is
                    // still removed.
                    if (poligono && !poligono->arrotonda()) {
                        poligono->SubGeneraMuriSuSolaio();
                    } else if (CTipoSolSpezRec* temporaneo = utility::itemToSol(item, lati, piano, true)) {
                        temporaneo->SubGeneraMuriSuSolaio();
                        eliminaTemporaneo(undoStack, temporaneo);
                    }
                    eliminaTemporaneo(undoStack, copia);
                };
                // The list was taken before anything was generated, so the walls and temporary
                // outlines added in this loop are not visited themselves.
                for (QGraphicsItem* item : selezionati) {
                    QGraphicsItem* padre = item->parentItem();
                    // The TYPE_ constants are offsets from QGraphicsItem::UserType; the
                    // static_casts below rely on this match between type and class.
                    switch (item->type() - QGraphicsItem::UserType) {
                    case TYPE_SEGMENTI:
                        // On the user's side, whatever outline came before it.
                        tracciamento->setCurrentIndex(k);
                        // A segment is used as it stands, with no copy and no offset, so here the
                        // combo itself has to carry the side.
                        static_cast<CTipoSegRec*>(item)->SubGeneraMuriSuSegmenti();
                        break;
                    case TYPE_POLYGON:
                        // The outline handed over is a new copy under the same parent, because it
                        // gets offset and deleted; the selected original is left alone.
                        muriSuContorno(new CTipoSolSpezRec(static_cast<CTipoSolSpezRec*>(item), padre),
                                       gPOE.maxSegSpezzata);
                        break;
                    case TYPE_CIRCLE:
                        muriSuContorno(new CTipoEllisseRec(static_cast<CTipoEllisseRec*>(item), padre), kNLatiPol);
                        break;
                    case TYPE_RECT:
                        muriSuContorno(new CTipoRetRec(static_cast<CTipoRetRec*>(item), padre), kNLatiPol);
                        break;
                    case TYPE_ARC:
                        muriSuContorno(new CTipoArcoRec(static_cast<CTipoArcoRec*>(item), padre), kNLatiPol);
                        break;
                    default:
                        break;
                    }
                }
                muroPrecedente = nullptr;
                // An outline leaves the combo at kTracciaSulContorno, so the user's choice is put
                // back once the loop ends.
                tracciamento->setCurrentIndex(k);
            }
        }
    }
    // Reached on every path, including an empty selection or a missing floor.
    usaRenderOneFrame();
}

void MainWindow::on_actionGenera_punto_aggancio_su_baricentro_triggered()
{
    const QList<QGraphicsItem*> selezionati = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>();
    if (selezionati.isEmpty()) {
        utility::alertMessage(testoNienteSelezionato());
        return;
    }
    // Checked before the macro opens, so that a refusal leaves no entry on the undo stack. The
    // overlay is both the parent of the points and the floor given to AddCommand.
    if (!overlayLayer || !undoStack) {
        qCWarning(logApp) << "Genera punto aggancio su baricentro: no overlay floor or undo stack";
        return;
    }
    const MacroAnnullabile macro(undoStack, tr("Punti su baricentro"));
    for (QGraphicsItem* item : selezionati) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        // The cast skips items that are not drawing elements, and must succeed before baricentro()
        // is called.
        if (!elemento || senzaPuntoAggancio(item))
            continue;
        const QPointF centro = elemento->baricentro();
        // The centre is taken as scene coordinates and mapped to the overlay, since a child's
        // position is relative to its parent.
        auto* punto = new MyPuntoGraphicItem(0, attacco, overlayLayer->mapFromScene(centro), overlayLayer);
        punto->setMyDocument(this);
        undoStack->push(new AddCommand(punto, m_scene, overlayLayer, true));
        // Index 5 gives a width of 2.0. Index 0 gives width 0, which Qt draws as a one-pixel line
        // at any zoom.
        punto->setPen(QPen(coloreAttuale, spessoreCorrente() / kDivisorePennaPunto, Qt::SolidLine, Qt::SquareCap,
                           Qt::BevelJoin));
        punto->setZValue(m_scene->zValueMassimo());
        punto->setFlag(QGraphicsItem::ItemIsMovable, true);
        punto->setQuotaELemento(m_scene->currentZeta());
        punto->setSelezioneNuovo();
    }
}

// Needs ui to be set up, and is meant to run once: a second call would connect again and each
// command would run twice per click.
void MainWindow::collegaGeneraSuSelezione()
{
    connect(ui->toolButton_muri_su_selezione, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_muri_su_selezione_clicked);
    connect(ui->actionGenera_muri_su_selezione, &QAction::triggered, this,
            &MainWindow::on_actionGenera_muri_su_selezione_triggered);
    connect(ui->actionGenera_punto_aggancio_su_baricentro, &QAction::triggered, this,
            &MainWindow::on_actionGenera_punto_aggancio_su_baricentro_triggered);
}
