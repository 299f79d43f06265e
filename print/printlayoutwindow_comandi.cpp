// The commands of the print-layout window: moving, rescaling, stacking and removing
// placed floors, zooming, and the sheet dialogs.
#include "print/printlayoutwindow.h"

#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "print/dialogaggiungipianoimpaginazione.h"
#include "print/dialogcambiapiano.h"
#include "print/dialogdimensionidisegno.h"
#include "print/dialogduplicatavola.h"
#include "print/dialogtavole.h"
#include "print/formprintlayoutwindow.h"
#include "print/graphicsviewprintpreview.h"
#include "print/picturegraphicsitem.h"
#include "print/sceneprintpreview.h"
#include "scene/scene.h"

#include <QComboBox>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPushButton>

namespace {
// Bounds of typed positions (cm of paper) and scale denominators.
constexpr qreal kPosizioneMassima = 1e99;
// Both limits apply to the denominator alone: a drawing at 1:50 is typed as 50, and lineEditToReal
// gets them as the accepted range.
constexpr qreal kScalaMinima = 0.1;
constexpr qreal kScalaMassima = 10000000;
// Zooming in multiplies the view by this factor and zooming out by its inverse, so one step each
// way brings the view back to where it was.
constexpr qreal kFattoreZoom = 2.0;
}

// The cast relies on the type() test just before it, because the preview can hold items of other
// types, such as the sheet rectangle. The result is a list of its own, so callers can move,
// rescale or remove pictures while looping over it even though the scene's selection changes
// underneath.
QList<PictureGraphicsItem*> PrintLayoutWindow::pictureSelezionate() const
{
    QList<PictureGraphicsItem*> risultato;
    const auto selezionati = m_scene->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->type() == tipoItem(TYPE_PICT))
            risultato.append(static_cast<PictureGraphicsItem*>(item));
    }
    return risultato;
}

void PrintLayoutWindow::on_actionAggiorna_triggered()
{
    if (m_mainWin->getScene())
        m_mainWin->getScene()->clearSelection();
    aggiornaTavola(m_mainWin->layoutCorrente);
}

void PrintLayoutWindow::on_actionDimensione_reale_triggered()
{
    // Setting the transform replaces the whole matrix, so the accumulated zoom steps are dropped
    // in one go.
    ui->graphicsView->setTransform(m_trasformazioneIniziale);
}

void PrintLayoutWindow::on_actionZoom_Piu_triggered()
{
    ui->graphicsView->scale(kFattoreZoom, kFattoreZoom);
}

void PrintLayoutWindow::on_actionZoom_Meno_triggered()
{
    ui->graphicsView->scale(1 / kFattoreZoom, 1 / kFattoreZoom);
}

void PrintLayoutWindow::on_actionZoom_selezione_triggered()
{
    const auto selezionati = m_scene->selectedItems();
    if (selezionati.isEmpty())
        return;
    // The area starts as a null rectangle, which united() ignores, so the first item's bounds
    // become the starting area.
    QRectF area;
    for (QGraphicsItem* item : selezionati)
        area = area.united(item->sceneBoundingRect());
    ui->graphicsView->fitInView(area, Qt::KeepAspectRatio);
}

void PrintLayoutWindow::on_actionPorta_sopra_triggered()
{
    m_scene->portaSopra();
}

void PrintLayoutWindow::on_actionPorta_sotto_triggered()
{
    m_scene->portaSotto();
}

void PrintLayoutWindow::on_actionRiporta_dentro_triggered()
{
    // Each selected picture is shifted by the distance between its own centre and the sheet's.
    // With the sheet centred on (400, -300) and a picture on (1000, -300), the move is (-600, 0).
    // Several selected pictures therefore end up stacked on the same centre.
    const QPointF centro = m_foglio->mapRectToScene(m_foglio->rect()).center();
    for (PictureGraphicsItem* p : pictureSelezionate()) {
        p->moveBy(centro.x() - p->sceneBoundingRect().center().x(), centro.y() - p->sceneBoundingRect().center().y());
        p->setSelected(true);
    }
}

void PrintLayoutWindow::on_actionCancella_triggered()
{
    TipoLayout* tavola = tavolaCorrente();
    if (!tavola)
        return;
    for (PictureGraphicsItem* p : pictureSelezionate()) {
        // The position in layoutPiano is also the row in comboBox_pianiimpaginati, so it is looked
        // up afresh for each picture: earlier removals shift the later ones.
        const qsizetype i = tavola->layoutPiano.indexOf(p->layoutPiano());
        // A picture without a placement is skipped even if indexOf found a null entry in the list.
        if (i < 0 || !p->layoutPiano())
            continue;
        // Placement, scene item and combo row go together; dropping only one would make the
        // remaining rows point at the wrong floors.
        tavola->layoutPiano.removeAt(i);
        m_scene->removeItem(p);
        ui->comboBox_pianiimpaginati->removeItem(int(i));
        // The current picture must not keep naming an item that has left the scene.
        if (m_pictureCorrente == p)
            m_pictureCorrente = nullptr;
    }
    m_mainWin->aggiornaMenuPiani();
}

void PrintLayoutWindow::on_lineEdit_x_editingFinished()
{
    if (ui->lineEdit_x->text().isEmpty())
        return;
    qreal x = 0;
    if (!m_mainWin->FormatLunghezza().lineEditToReal(ui->lineEdit_x, -kPosizioneMassima, kPosizioneMassima, x))
        return;
    for (PictureGraphicsItem* p : pictureSelezionate()) {
        // Typed values are centimetres of paper and the scene works in its own units: at 40 units
        // per cm, 2.5 becomes 100. Only x changes, and it becomes the same for the whole
        // selection.
        p->setPos(x * m_pixelCm, p->y());
        p->setSelected(true);
    }
}

void PrintLayoutWindow::on_lineEdit_y_editingFinished()
{
    if (ui->lineEdit_y->text().isEmpty())
        return;
    qreal y = 0;
    if (!m_mainWin->FormatLunghezza().lineEditToReal(ui->lineEdit_y, -kPosizioneMassima, kPosizioneMassima, y))
        return;
    for (PictureGraphicsItem* p : pictureSelezionate()) {
        // Scene y grows downwards while the typed y grows upwards, hence the minus: at 40 units
        // per cm, 3 becomes -120.
        p->setPos(p->x(), -y * m_pixelCm);
        p->setSelected(true);
    }
}

void PrintLayoutWindow::on_lineEdit_scala_editingFinished()
{
    qreal scala = 0;
    if (!m_mainWin->FormatCoefficienti().lineEditToReal(ui->lineEdit_scala, kScalaMinima, kScalaMassima, scala))
        return;
    for (PictureGraphicsItem* p : pictureSelezionate()) {
        TipoLayoutPiano* piazzamento = p->layoutPiano();
        if (!piazzamento)
            continue;
        // The floor's index is looked up at the time of use; a placement with no floor is passed
        // on as -1.
        const int n = piazzamento->piano ? m_mainWin->indexLayer(piazzamento->piano) : -1;
        aggiornaPiano(piazzamento, scala, n);
        // The picture is used again after aggiornaPiano, so that call has to leave the same item
        // alive.
        p->setSelected(true);
    }
}

void PrintLayoutWindow::on_comboScalaStampa_currentIndexChanged(int index)
{
    ui->lineEdit_scala->setText(QString::number(Ui_PrintLayoutWindow::denominatoreScala(index)));
    // setText does not emit editingFinished, so the handler is called directly to apply the chosen
    // scale to the selection.
    on_lineEdit_scala_editingFinished();
}

// Reached only by a user's choice, since activated is not emitted when code changes the row. The
// row is used directly as an index into layoutPiano, so both must keep the same order.
void PrintLayoutWindow::on_comboBox_pianiimpaginati_activated(int index)
{
    const TipoLayout* tavola = tavolaCorrente();
    if (index < 0 || !tavola || index >= tavola->layoutPiano.size())
        return;
    PictureGraphicsItem* p = tavola->layoutPiano.at(index) ? tavola->layoutPiano.at(index)->mypicture : nullptr;
    if (!p)
        return;
    m_scene->clearSelection();
    p->setSelected(true);
    mostraX(p->x());
    mostraY(p->y());
    mostraScala(p->scalaRiferimento());
}

void PrintLayoutWindow::on_pushButtonAggiungiPiano_clicked()
{
    apriAggiungiPiano();
}

void PrintLayoutWindow::apriAggiungiPiano()
{
    DialogAggiungiPianoImpaginazione dialogo(this, m_mainWin, m_scene, m_pixelCm);
    if (dialogo.exec() == QDialog::Accepted)
        riempiComboPiani();
}

// The list is refilled whatever way the dialog ends, unlike apriAggiungiPiano, which refills it
// only on acceptance.
void PrintLayoutWindow::apriCambiaPiano(PictureGraphicsItem* picture)
{
    DialogCambiaPiano dialogo(this, m_mainWin);
    dialogo.impostaPianoSelezionato(picture);
    dialogo.exec();
    // The picture repaints itself; its floor's name changes in the list.
    riempiComboPiani();
}

void PrintLayoutWindow::on_pushButton_cambiaPiano_clicked()
{
    const auto selezionati = m_scene->selectedItems();
    if (selezionati.isEmpty()) {
        utility::alertMessage(tr("Seleziona un piano"));
        return;
    }
    if (selezionati.size() > 1) {
        utility::alertMessage(QStringLiteral("Devi selezionare un solo piano"));
        return;
    }
    // The counts above cover items of every type, so a single selected item that is not a picture
    // gets this far and is ignored.
    if (selezionati.first()->type() == tipoItem(TYPE_PICT))
        apriCambiaPiano(static_cast<PictureGraphicsItem*>(selezionati.first()));
}

void PrintLayoutWindow::on_actionCambia_piano_selezionato_triggered()
{
    on_pushButton_cambiaPiano_clicked();
}

void PrintLayoutWindow::on_pushButtonAggiungiPiano_2_clicked()
{
    const int prima = ui->comboBox_Tavole->currentIndex();
    // The item data is the sheet's index in the document, not its row. With sheets 0, 1 and 2 and
    // sheet 1 deleted, the rows hold 0 and 2. It is read before the dialog, because the refill can
    // renumber the rows.
    const int tavolaPrima = ui->comboBox_Tavole->itemData(prima).toInt();
    DialogTavole dialogo(this, prima);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    riempiComboTavole();
    if (dialogo.tavolaDuplicata) {
        // The duplicate is taken to be the last row. With signals blocked, selecting it does not
        // run the sheet switch.
        const QSignalBlocker blocco(ui->comboBox_Tavole);
        ui->comboBox_Tavole->setCurrentIndex(ui->comboBox_Tavole->count() - 1);
        raise();
        return;
    }
    // The refill may already show the entry to select: the switch runs all the same.
    auto seleziona = [this](int voce) {
        if (ui->comboBox_Tavole->currentIndex() == voce)
            on_comboBox_Tavole_currentIndexChanged(voce);
        else
            ui->comboBox_Tavole->setCurrentIndex(voce);
    };
    const int scelta = dialogo.indiceTavola();
    const int voce = ui->comboBox_Tavole->findData(scelta);
    // findData gives -1 for a sheet missing from the refilled list, and an unchanged choice needs
    // no switch; both cases fall through to the check below.
    if (scelta != tavolaPrima && voce >= 0) {
        seleziona(voce);
        return;
    }
    // The current sheet was deleted in the dialog: show the first one left.
    const TipoLayout* corrente = tavolaCorrente();
    if ((!corrente || corrente->deleted) && ui->comboBox_Tavole->count() > 0)
        seleziona(0);
}

void PrintLayoutWindow::on_actionDuplica_tavola_triggered()
{
    DialogDuplicaTavola dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const QString nome = dialogo.nomeTavola();
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Non è statp inserito il nome della tavola"));
        return;
    }
    const int voce = ui->comboBox_Tavole->currentIndex();
    if (voce < 0)
        return;
    duplicaTavola(nome, ui->comboBox_Tavole->itemData(voce).toInt());
}

void PrintLayoutWindow::on_actionDimensione_disegno_triggered()
{
    DialogDimensioniDisegno dialogo(this, this);
    dialogo.initDialog(m_mainWin);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The sheet rectangle is rebuilt first, so that the page drawing and the view fit follow the
    // new dimensions.
    ricostruisciFoglio();
    disegnaPagine();
    adattaVistaAlFoglio();
    raise();
}

void PrintLayoutWindow::on_actionFormato_di_stampa_triggered()
{
    if (!m_mainWin->printSetup)
        return;
    // The flags are passed along because setParent with a parent alone resets them, and the dialog
    // would stop being a separate window. Reparenting also makes this window its owner in Qt's
    // object tree.
    m_mainWin->printSetup->setParent(this, m_mainWin->printSetup->windowFlags());
    m_mainWin->printSetup->exec();
}

void PrintLayoutWindow::on_actionChiudi_triggered()
{
    close();
}
