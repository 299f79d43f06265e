// The commands that arm the scene's cutting, diagonal, measuring and drawing-drag tools.
// The cutting commands work at once along the one segment selected; with nothing
// selected the user traces the cutting line on the plan.
#include "app/mainwindow.h"

#include "Dialog/dialogintersezionediagonali.h"
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctiposegrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/strumentiunclick.h"

#include <QAbstractButton>
#include <QAction>
#include <QToolButton>

namespace {

// Null stands for no item, an item of another type, or a failed cast alike, so callers need just
// one test for "not a segment". The type is compared first, and the cast runs only on a match.
CTipoSegRec* segmentoDi(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_SEGMENTI) ? dynamic_cast<CTipoSegRec*>(item) : nullptr;
}

QString testoUnSoloSegmento()
{
    return MainWindow::tr("Attenzione! devi selezionare un solo segmento oppure niente e tracciare il segmento di "
                          "taglio");
}

QString testoNonSegmento()
{
    return MainWindow::tr("Attenzione! L'elemento selezionato non è un segmento!");
}

// Drawing mode with the cutting tool `modo`: the user traces the cutting line.
void armaTaglio(MainWindow& win, Mode modo)
{
    // The scene is used without a test, so callers must have checked m_scene first, as both
    // cutting commands do.
    Scene* scena = win.getScene();
    if (win.m_view)
        win.m_view->setToolTip(MainWindow::tr("Traccia la linea di taglio"));
    win.setDisegna();
    // Set after setDisegna(), so that the cutting mode is the one left standing whatever mode that
    // call selects.
    scena->sceneMode = modo;
    if (win.m_view)
        win.m_view->viewport()->setCursor(Qt::CrossCursor);
    scena->setFaseInserimento(true);
    scena->setTagliaCursor();
}

} // namespace

// Decides by the number of segments, not of selected items. With a wall alone the list is empty
// and tracing starts; with two segments the command refuses; with a wall first and a segment
// second the first entries differ and it refuses too; with the segment first it cuts along it.
void MainWindow::on_actionTaglia_tutto_triggered()
{
    if (!m_scene)
        return;
    QList<CTipoSegRec*> segmenti;
    const QList<QGraphicsItem*> selezionati = m_scene->listSelectedItemPrincipali();
    for (QGraphicsItem* item : selezionati) {
        if (CTipoSegRec* seg = segmentoDi(item))
            segmenti.append(seg);
    }
    if (segmenti.isEmpty()) {
        // No segment does not mean no selection: other items may still be selected, and they are
        // deselected before tracing starts.
        m_scene->clearSelection();
        armaTaglio(*this, kTaglia);
    } else if (segmenti.size() > 1) {
        utility::alertMessage(testoUnSoloSegmento());
    } else if (selezionati.constFirst() != segmenti.constFirst()) {
        // constFirst() is valid on both lists here, because a segment found means that the
        // selection was not empty.
        utility::alertMessage(testoNonSegmento());
    } else if (CTipoLucRec* piano = currentLayer()) {
        // The final true is what sets this call apart from the one for the active elements, which
        // passes false. Without a current floor neither command does anything.
        ritaglia(piano, piano, piano, segmenti.constFirst(), true);
    }
}

// Stricter than the command above: every selected item counts, whatever its kind. Two items of any
// sort are refused, and a single item that is not a segment gives a message instead of starting
// the tracing.
void MainWindow::on_actionElementi_attivi_triggered()
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selezionati = m_scene->listSelectedItemPrincipali();
    if (selezionati.isEmpty()) {
        armaTaglio(*this, kTagliaAttivi);
    } else if (selezionati.size() > 1) {
        // The segment declared in the next condition stays in scope for the branches after it, so
        // the cut can use it without a second cast.
        utility::alertMessage(testoUnSoloSegmento());
    } else if (CTipoSegRec* seg = segmentoDi(selezionati.constFirst()); !seg) {
        utility::alertMessage(testoNonSegmento());
    } else if (CTipoLucRec* piano = currentLayer()) {
        ritaglia(piano, piano, piano, seg, false);
    }
}

void MainWindow::on_toolButton_ritaglia_clicked()
{
    on_actionElementi_attivi_triggered();
}

void MainWindow::on_actionIntersezione_diagonali_triggered()
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selezionati = m_scene->listSelectedItemPrincipali();
    if (selezionati.isEmpty()) {
        utility::alertMessage(tr("Non ci sono elementi selezionati. Disegna direttamente la linea di base"));
        setDisegna();
        // The mode follows setDisegna() for the same reason as in armaTaglio(): the last one set
        // is the one in force.
        m_scene->setMode(kIntersezioneDiagonali);
        if (m_view) {
            m_view->setCursor(Qt::CrossCursor);
            m_view->viewport()->setCursor(Qt::CrossCursor);
        }
    } else if (selezionati.size() > 1) {
        utility::alertMessage(tr("Devi selezionare un solo elemento"));
    } else if (!segmentoDi(selezionati.constFirst())) {
        utility::alertMessage(tr("L'elemento selezionato non è un segmento"));
    } else {
        // The dialog receives the window alone, not the segment, so the selection is left
        // untouched before it opens.
        DialogIntersezioneDiagonali dialogo(this);
        dialogo.exec();
    }
}

void MainWindow::on_actionStrumento_misura_triggered()
{
    if (!m_scene)
        return;
    // Qt flips a checkable action before it emits triggered, so isChecked() already gives the new
    // state: true arms the tool, false puts it away.
    if (ui->actionStrumento_misura->isChecked()) {
        // If strumentoDiUnClick() accepts the present mode, previousMode keeps its earlier value,
        // and switching the measure off returns to that earlier mode.
        if (!strumentoDiUnClick(m_scene->sceneMode))
            m_scene->previousMode = m_scene->sceneMode;
        modoDisegno = true;
        // The label is created on first use and afterwards only hidden and shown again.
        if (m_scene->label_Measure())
            m_scene->label_Measure()->show();
        else
            m_scene->createLabelMeasure();
        m_scene->setMode(kMisure_1);
        if (m_view)
            m_view->setCursor(m_scene->distanza_1());
        // The drawing shows the viewport's cursor, which the last tool set.
        m_scene->impostaCursore(m_scene->distanza_1());
    } else {
        if (m_scene->label_Measure())
            m_scene->label_Measure()->hide();
        m_scene->setMode(m_scene->previousMode);
        // The drawing flag was forced on while measuring; its value is taken back from the Disegna
        // button, not from a saved copy.
        modoDisegno = ui->toolButton_Disegna->isChecked();
    }
}

void MainWindow::on_actionTraslazione_Disegno_triggered()
{
    if (!m_scene)
        return;
    // Chosen again while it waits for its drag, the tool must still give back the tool
    // that was in use before it, not itself.
    if (m_scene->sceneMode != kTraslaDisegno)
        m_scene->previousMode = m_scene->sceneMode;
    m_scene->sceneMode = kTraslaDisegno;
    // Choosing a checkable action that is already checked would uncheck it; this keeps it checked
    // while the tool is armed. setChecked() does not emit triggered, so the slot is not entered
    // again.
    ui->actionTraslazione_Disegno->setChecked(true);
    if (m_view)
        m_view->setDragMode(QGraphicsView::ScrollHandDrag);
}

// Needs ui already built, and should run once: a second call would connect every command twice,
// and each click would then run its slot twice.
void MainWindow::collegaStrumentiModifica()
{
    connect(ui->toolButton_ritaglia, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_ritaglia_clicked);
    connect(ui->actionTaglia_tutto, &QAction::triggered, this, &MainWindow::on_actionTaglia_tutto_triggered);
    connect(ui->actionElementi_attivi, &QAction::triggered, this, &MainWindow::on_actionElementi_attivi_triggered);
    connect(ui->actionIntersezione_diagonali, &QAction::triggered, this,
            &MainWindow::on_actionIntersezione_diagonali_triggered);
    connect(ui->actionStrumento_misura, &QAction::triggered, this, &MainWindow::on_actionStrumento_misura_triggered);
    connect(ui->actionTraslazione_Disegno, &QAction::triggered, this,
            &MainWindow::on_actionTraslazione_Disegno_triggered);
}
