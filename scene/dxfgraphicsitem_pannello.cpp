// The imported-drawing page of the properties panel: the selection word, the 3D switch,
// and one row per layer that holds something, with its visibility check box.
#include "scene/dxfgraphicsitem.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"
#include "styles/tabellacheckboxdxf.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
// Pixels, as QTableWidget::setColumnWidth takes them.
constexpr int kLarghezzaColonnaVisibile = 50;
constexpr int kLarghezzaColonnaLayer = 120;
}

// Rebuilds the page from nothing: the table is emptied first, then the scene's selection decides
// whether it is filled again. Without a window, its form or the table there is nothing to fill.
void DXFGraphicsItem::fillUserFields(MainWindow* win)
{
    if (!win || !win->ui || !win->ui->tableWidget)
        return;
    Ui::MainWindow* ui = win->ui;
    QTableWidget* tabella = ui->tableWidget;
    tabella->clearSelection();
    tabella->setRowCount(0);
    tabella->setColumnWidth(TabellaCheckBoxDXF::kColonnaVisibile, kLarghezzaColonnaVisibile);
    tabella->setColumnWidth(TabellaCheckBoxDXF::kColonnaLayer, kLarghezzaColonnaLayer);

    // Only imported drawings are counted, so one drawing selected together with two walls still
    // shows as a single one.
    QList<DXFGraphicsItem*> disegni;
    if (Scene* scena = win->getScene()) {
        const auto selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            if (item->type() == tipoItem(TYPE_DXFGRAPHICITEM))
                disegni.append(static_cast<DXFGraphicsItem*>(item));
        }
    }
    // Filling the page is no edit: the 3D switch's handler must not run meanwhile.
    const QSignalBlocker blocco3D(ui->checkBox_DXF_3D_Visibility);
    // With no drawing or several, the table stays empty, since its rows went above.
    if (disegni.size() != 1) {
        ui->tiposelezione_dwgdxf->setText(disegni.isEmpty() ? kSelezioneDefault : tr("multipla"));
        ui->groupBox_separa->setEnabled(false);
        ui->checkBox_DXF_3D_Visibility->setChecked(false);
        return;
    }
    DXFGraphicsItem* disegno = disegni.first();
    ui->groupBox_separa->setEnabled(true);
    ui->tiposelezione_dwgdxf->setText(win->stSingola);
    ui->checkBox_DXF_3D_Visibility->setChecked(disegno->visibility3D());
    const auto figli = disegno->childItems();
    for (QGraphicsItem* figlio : figli) {
        // Children that are no layers, and layers without children, get no row, so a row's number
        // is not the child's position in the drawing.
        if (figlio->type() != tipoItem(TYPE_PIANI) || figlio->childItems().isEmpty())
            continue;
        auto* piano = static_cast<CTipoLucRec*>(figlio);
        // The row count before the insertion is the new row's index: with two rows present, riga
        // is 2.
        const int riga = tabella->rowCount();
        tabella->insertRow(riga);
        auto* nome = new QTableWidgetItem(piano->getNomeLuc());
        // The row holds a bare pointer that does not own the layer. Whoever reads it must cast it
        // back to CTipoLucRec*, the type it was made from.
        nome->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(piano)));
        tabella->setItem(riga, TabellaCheckBoxDXF::kColonnaLayer, nome);
        tabella->setItem(riga, TabellaCheckBoxDXF::kColonnaVisibile, new QTableWidgetItem(QString()));
        auto* casella = new TabellaCheckBoxDXF(tabella, riga, win, nullptr);
        {
            // Showing the layer's state is no change of it.
            const QSignalBlocker bloccoCasella(casella);
            casella->setChecked(piano->visibile());
        }
        // The table takes ownership of the check box and deletes it with its row, so the next
        // fill's setRowCount(0) also disposes of it.
        tabella->setCellWidget(riga, TabellaCheckBoxDXF::kColonnaVisibile, casella);
    }
}
