// The handlers of the imported-drawing page: the layer table and the two ways of taking
// the selected drawings apart.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "styles/tabellacheckboxdxf.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUndoStack>

namespace {

// Ticks or clears every row's box; the layers change when the table is applied.
void spuntaTuttiLayerDxf(QTableWidget* tabella, bool spunta)
{
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        if (QCheckBox* casella = TabellaCheckBoxDXF::casellaDellaRiga(tabella, riga)) {
            const QSignalBlocker blocco(casella);
            casella->setChecked(spunta);
        }
    }
}

} // namespace

void MainWindow::on_pushButton_pianoattuale_clicked()
{
    if (!utility::alertUndoRedo())
        return;
    const QList<QGraphicsItem*> blocchi = disegniImportatiSelezionati();
    if (!blocchi.isEmpty())
        separaDWGDXF(blocchi, false);
}

void MainWindow::on_pushButton_pianidiversi_clicked()
{
    const QList<QGraphicsItem*> blocchi = disegniImportatiSelezionati();
    if (blocchi.isEmpty())
        return;
    const MacroAnnullabile macro(undoStack, tr("Separa DWG-DXF"));
    separaDWGDXF(blocchi, true);
}

void MainWindow::on_pushButton_tuttivisibili_clicked()
{
    if (ui && ui->tableWidget)
        spuntaTuttiLayerDxf(ui->tableWidget, true);
}

void MainWindow::on_pushButton_tuttiinvisibili_clicked()
{
    if (ui && ui->tableWidget)
        spuntaTuttiLayerDxf(ui->tableWidget, false);
}

void MainWindow::on_pushButton_aggiornalayers_clicked()
{
    if (!ui || !ui->tableWidget)
        return;
    QTableWidget* tabella = ui->tableWidget;
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        const QCheckBox* casella = TabellaCheckBoxDXF::casellaDellaRiga(tabella, riga);
        CTipoLucRec* layer = TabellaCheckBoxDXF::layerDellaRiga(tabella, riga);
        if (casella && layer)
            TabellaCheckBoxDXF::mostraLayer(layer, casella->isChecked());
    }
}

void MainWindow::myItemPressed(QTableWidgetItem* item)
{
    if (!item || !item->tableWidget() || item->column() != TabellaCheckBoxDXF::kColonnaVisibile)
        return;
    const QTableWidget* tabella = item->tableWidget();
    const QCheckBox* casella = TabellaCheckBoxDXF::casellaDellaRiga(tabella, item->row());
    CTipoLucRec* layer = TabellaCheckBoxDXF::layerDellaRiga(tabella, item->row());
    if (casella && layer)
        TabellaCheckBoxDXF::mostraLayer(layer, casella->isChecked());
}

void MainWindow::collegaPaginaDwgDxf()
{
    connect(ui->pushButton_pianoattuale, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_pianoattuale_clicked);
    connect(ui->pushButton_pianidiversi, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_pianidiversi_clicked);
    connect(ui->pushButton_tuttivisibili, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_tuttivisibili_clicked);
    connect(ui->pushButton_tuttiinvisibili, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_tuttiinvisibili_clicked);
    connect(ui->pushButton_aggiornalayers, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_aggiornalayers_clicked);
}
