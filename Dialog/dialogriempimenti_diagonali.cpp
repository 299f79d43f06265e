// The fill editor's diagonal-lines page: a table of line families, one row each, whose
// typed values are checked cell by cell; a rejected cell holds the user until it is
// mended.
#include "Dialog/dialogriempimenti.h"
#include "ui_dialogriempimenti.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "styles/combospessoredelegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/spessorelineacombo.h"
#include "styles/tipolineacombo.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidgetItem>

namespace {

constexpr int kColonnaAngoloDiagonale = 0;
constexpr int kColonnaPassoDiagonale = 1;
// Columns 0 to 2 are the typed ones, and the handlers recognise them by comparing with this last
// number, so moving a column across it changes whether its text is checked.
constexpr int kColonnaOffsetDiagonale = 2;
constexpr int kColonnaSpessoreDiagonale = 3;
constexpr int kColonnaColoreDiagonale = 4;
constexpr int kColonnaLineaDiagonale = 5;
constexpr int kAltezzaPicker = 25;
// The accepted ranges of the typed columns.
constexpr qreal kAngoloFamigliaMassimo = 360.0;
constexpr qreal kPassoMinimo = 0.001;
constexpr qreal kLunghezzaMassima = 1e99;

// The copy is made field by field: a field added to the class must be added here too, or choosing,
// adding and modifying a fill would drop it. With da null the family keeps the values its
// constructor gives.
CTipoTratteggioDiagonale* copiaFamiglia(const CTipoTratteggioDiagonale* da, QObject* proprietario)
{
    auto* famiglia = new CTipoTratteggioDiagonale(proprietario);
    if (da) {
        famiglia->colore = da->colore;
        famiglia->spessore = da->spessore;
        famiglia->angolo = da->angolo;
        famiglia->m_listTipoLinea = da->m_listTipoLinea;
        famiglia->offSet = da->offSet;
        famiglia->passo = da->passo;
    }
    return famiglia;
}

} // namespace

int DialogRiempimenti::rigaDelPicker(const QWidget* picker, int colonna) const
{
    // A picker's row is where it stands now: rows removed above it move it up.
    for (int riga = 0; riga < ui->tableWidget->rowCount(); ++riga) {
        if (ui->tableWidget->cellWidget(riga, colonna) == picker)
            return riga;
    }
    return -1;
}

void DialogRiempimenti::mettiPickerRiga(int riga, const CTipoTratteggioDiagonale* famiglia)
{
    QTableWidget* tabella = ui->tableWidget;
    auto* spessori = new SpessoreLineaCombo(tabella);
    spessori->setMaximumHeight(kAltezzaPicker);
    // Null entries are listed with an empty name so that a picker's index stays equal to the
    // position in the window's list; that index is what the family stores.
    for (CSpessoreLinee* spessore : std::as_const(win->m_listSpessorePenne))
        spessori->addItem(spessore ? spessore->nome() : QString(), QVariant::fromValue(spessore));
    spessori->setCurrentIndex(famiglia ? famiglia->spessore : 0);
    spessori->setItemDelegate(new comboSpessoreDelegate(spessori));
    // Connected once set, so that setting up the row notifies nothing.
    connect(spessori, &QComboBox::currentIndexChanged, this, [this, spessori](int indice) {
        spessoreIndexChanged(indice, rigaDelPicker(spessori, kColonnaSpessoreDiagonale));
    });
    // The table owns the picker from here on and deletes it with its row; the connection above
    // ends with it, since the picker is the sender.
    tabella->setCellWidget(riga, kColonnaSpessoreDiagonale, spessori);

    auto* linee = new TipoLineaCombo(tabella);
    linee->setMaximumHeight(kAltezzaPicker);
    for (CTipoLinea* tipo : std::as_const(win->m_listTipoLinea))
        linee->addItem(tipo ? tipo->nome() : QString(), QVariant::fromValue(static_cast<void*>(tipo)));
    linee->setCurrentIndex(famiglia ? famiglia->m_listTipoLinea : 0);
    linee->setItemDelegate(new comboTipoLineaDelegate(linee));
    connect(linee, &QComboBox::currentIndexChanged, this, [this, linee](int indice) {
        tipolineaIndexChanged(indice, rigaDelPicker(linee, kColonnaLineaDiagonale));
    });
    tabella->setCellWidget(riga, kColonnaLineaDiagonale, linee);
}

void DialogRiempimenti::riempiTabellaDiagonali()
{
    QTableWidget* tabella = ui->tableWidget;
    // Filling cells would emit itemChanged, and on_tableWidget_itemChanged would read the shown
    // text back into the families, replacing their values with whatever precision the text has.
    const QSignalBlocker blocco(tabella);
    tabella->setRowCount(0);
    if (!diagonaleAttuale)
        return;
    tabella->setRowCount(int(diagonaleAttuale->diag.size()));
    for (int riga = 0; riga < diagonaleAttuale->diag.size(); ++riga) {
        const CTipoTratteggioDiagonale* famiglia = diagonaleAttuale->diag.at(riga);
        // A null family leaves an empty row instead of no row, because the handlers take row n of
        // the table for diag[n].
        if (!famiglia)
            continue;
        tabella->setItem(riga, kColonnaAngoloDiagonale,
                         new QTableWidgetItem(win->FormatAngle().formatReal(famiglia->angolo)));
        tabella->setItem(riga, kColonnaPassoDiagonale, new QTableWidgetItem(formaLunghezza(famiglia->passo)));
        tabella->setItem(riga, kColonnaOffsetDiagonale, new QTableWidgetItem(formaLunghezza(famiglia->offSet)));
        auto* colore = new QTableWidgetItem(QString());
        colore->setBackground(famiglia->colore);
        tabella->setItem(riga, kColonnaColoreDiagonale, colore);
        mettiPickerRiga(riga, famiglia);
    }
}

void DialogRiempimenti::on_comboDiagonale_currentIndexChanged(int index)
{
    if (index < 0 || index >= win->diagonaleFill.size())
        return;
    currentIndexDiagonale = index;
    const CTipoDiagonaleFill* voce = win->diagonaleFill.at(index);
    if (!diagonaleAttuale || !voce)
        return;
    diagonaleAttuale->setNomeFill(voce->nomeFill());
    // Families of its own: the entry changes only through Aggiungi and Modifica.
    diagonaleAttuale->diag.clear();
    for (const CTipoTratteggioDiagonale* famiglia : voce->diag)
        diagonaleAttuale->diag.append(copiaFamiglia(famiglia, win));
    ui->nomeDiagonale->setText(voce->nomeFill());
    ui->widgetdiagonale->setTratteggio(diagonaleAttuale);
    riempiTabellaDiagonali();
    // The table has just been refilled from the entry, so a cell rejected before no longer exists
    // and must not block Save or the mouse.
    minputOK = true;
    merrorRow = merrorColumn = -1;
    update();
    ui->widgetdiagonale->update();
}

// The value goes into the family only after the formatter accepts it, so a rejected cell leaves
// the last valid number in the family and in the preview. Typing 0 in the step column fails the
// 0.001 minimum and returns false; -90 in the angle column lies within -360 to 360 and is stored.
bool DialogRiempimenti::validaCellaDiagonale(QTableWidgetItem* item)
{
    const int riga = item->row();
    if (!diagonaleAttuale || riga < 0 || riga >= diagonaleAttuale->diag.size() || !diagonaleAttuale->diag.at(riga))
        return true;
    CTipoTratteggioDiagonale* famiglia = diagonaleAttuale->diag.at(riga);
    qreal valore = 0;
    switch (item->column()) {
    case kColonnaAngoloDiagonale:
        if (!win->FormatAngle().lineEditToReal(item, -kAngoloFamigliaMassimo, kAngoloFamigliaMassimo, valore))
            return false;
        famiglia->angolo = valore;
        return true;
    case kColonnaPassoDiagonale:
        if (!win->FormatLunghezza().lineEditToReal(item, kPassoMinimo, kLunghezzaMassima, valore))
            return false;
        famiglia->passo = valore;
        return true;
    case kColonnaOffsetDiagonale:
        if (!win->FormatLunghezza().lineEditToReal(item, -kLunghezzaMassima, kLunghezzaMassima, valore))
            return false;
        famiglia->offSet = valore;
        return true;
    default:
        return true;
    }
}

void DialogRiempimenti::on_tableWidget_itemChanged(QTableWidgetItem* item)
{
    // Giving a colour cell its background also emits itemChanged; the test keeps column 4 out of
    // the number check. The verdict stored here is the one Save tests.
    if (item && item->column() <= kColonnaOffsetDiagonale)
        minputOK = validaCellaDiagonale(item);
    update();
    ui->widgetdiagonale->update();
}

void DialogRiempimenti::tornaACellaRifiutata()
{
    QTableWidgetItem* rifiutata = ui->tableWidget->item(merrorRow, merrorColumn);
    if (!rifiutata)
        return;
    ui->tableWidget->setCurrentItem(rifiutata, QItemSelectionModel::SelectCurrent);
    ui->tableWidget->editItem(rifiutata);
}

void DialogRiempimenti::myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    Q_UNUSED(currentRow)
    Q_UNUSED(currentColumn)
    QTableWidgetItem* lasciata = ui->tableWidget->item(previousRow, previousColumn);
    if (!lasciata || previousColumn > kColonnaOffsetDiagonale || !diagonaleAttuale)
        return;
    // Leaving a cell checks it again, since a wrong text committed a second time without a change
    // emits no itemChanged.
    minputOK = validaCellaDiagonale(lasciata);
    if (minputOK) {
        merrorRow = merrorColumn = -1;
        update();
        ui->widgetdiagonale->update();
        return;
    }
    // The first rejected cell is remembered and later ones do not replace it: if row 2, column 1
    // was refused first, leaving another bad cell still leads back to row 2, column 1.
    if (merrorRow < 0) {
        merrorRow = previousRow;
        merrorColumn = previousColumn;
    }
    // Moving the current cell from here would run this handler again from within.
    const QSignalBlocker blocco(ui->tableWidget);
    tornaACellaRifiutata();
}

void DialogRiempimenti::myItemPressed(QTableWidgetItem* item)
{
    // merrorRow is set when the refused cell is left, so a press before that goes on as usual;
    // afterwards a press leads back to the cell until the error is cleared.
    if (!minputOK && merrorRow >= 0) {
        const QSignalBlocker blocco(ui->tableWidget);
        tornaACellaRifiutata();
        update();
        return;
    }
    if (item && item->column() == kColonnaColoreDiagonale && diagonaleAttuale) {
        QColor scelto;
        const int riga = item->row();
        // The chooser runs before the row is tested, and a cancel ends the chain there; past these
        // tests the cell and its family are given the same colour.
        if (scegliColore(item->background().color(), scelto) && riga >= 0 && riga < diagonaleAttuale->diag.size() && diagonaleAttuale->diag.at(riga)) {
            item->setBackground(QBrush(scelto));
            diagonaleAttuale->diag.at(riga)->colore = scelto;
        }
    }
    update();
    ui->widgetdiagonale->update();
}

void DialogRiempimenti::spessoreIndexChanged(int index, int row)
{
    // The family stores the picker's index, which is a position in m_listSpessorePenne; row is -1
    // when the picker is gone, and nothing is stored.
    if (diagonaleAttuale && row >= 0 && row < diagonaleAttuale->diag.size() && diagonaleAttuale->diag.at(row))
        diagonaleAttuale->diag.at(row)->spessore = index;
    update();
    ui->widgetdiagonale->update();
}

void DialogRiempimenti::tipolineaIndexChanged(int index, int row)
{
    // Here the index is a position in m_listTipoLinea, so reordering that list would change the
    // line type of families already stored.
    if (diagonaleAttuale && row >= 0 && row < diagonaleAttuale->diag.size() && diagonaleAttuale->diag.at(row))
        diagonaleAttuale->diag.at(row)->m_listTipoLinea = index;
    update();
    ui->widgetdiagonale->update();
}

void DialogRiempimenti::on_aggiungiRiga_clicked()
{
    QTableWidget* tabella = ui->tableWidget;
    if (!diagonaleAttuale) {
        // A table opened on no diagonal fill starts a new one.
        diagonaleAttuale = new CTipoDiagonaleFill(win);
        ui->widgetdiagonale->setTratteggio(diagonaleAttuale);
    }
    // The new row and its family both go at the end, which keeps row number and list position
    // equal. With two rows, riga is 2 and the family copied is diag[1]; with none, sopra is null
    // and the constructor's values are used.
    const int riga = tabella->rowCount();
    const CTipoTratteggioDiagonale* sopra =
        riga > 0 && riga - 1 < diagonaleAttuale->diag.size() ? diagonaleAttuale->diag.at(riga - 1) : nullptr;
    // Below a row it copies that row; in an empty table it is a family of the defaults.
    CTipoTratteggioDiagonale* nuova = copiaFamiglia(sopra, win);
    diagonaleAttuale->diag.append(nuova);
    {
        const QSignalBlocker blocco(tabella);
        tabella->insertRow(riga);
        tabella->setItem(riga, kColonnaAngoloDiagonale, new QTableWidgetItem(win->FormatAngle().formatReal(nuova->angolo)));
        tabella->setItem(riga, kColonnaPassoDiagonale, new QTableWidgetItem(formaLunghezza(nuova->passo)));
        tabella->setItem(riga, kColonnaOffsetDiagonale, new QTableWidgetItem(formaLunghezza(nuova->offSet)));
        auto* colore = new QTableWidgetItem(QString());
        colore->setBackground(QBrush(nuova->colore));
        tabella->setItem(riga, kColonnaColoreDiagonale, colore);
    }
    mettiPickerRiga(riga, nuova);
    tabella->setRangeSelected(QTableWidgetSelectionRange(riga, 0, riga, kColonnaLineaDiagonale), true);
    update();
    ui->widgetdiagonale->update();
}

void DialogRiempimenti::on_rimuoviRiga_clicked()
{
    QTableWidget* tabella = ui->tableWidget;
    // Several selected ranges can cover the same row; the set makes sure a row is removed once.
    QSet<int> daTogliere;
    for (const QTableWidgetSelectionRange& intervallo : tabella->selectedRanges()) {
        for (int riga = intervallo.bottomRow(); riga >= intervallo.topRow(); --riga)
            daTogliere.insert(riga);
    }
    // From the bottom up, so the numbers still to be removed stay valid.
    for (int riga = tabella->rowCount() - 1; riga >= 0; --riga) {
        if (!daTogliere.contains(riga))
            continue;
        const QSignalBlocker blocco(tabella);
        // Row and family are removed in the same pass under the same number. With rows 1 and 3
        // chosen, 3 goes first and 1 still means the same row.
        tabella->removeRow(riga);
        if (diagonaleAttuale && riga < diagonaleAttuale->diag.size())
            diagonaleAttuale->diag.removeAt(riga);
    }
    // A rejected cell that was removed holds no one back.
    if (merrorRow >= tabella->rowCount() || daTogliere.contains(merrorRow)) {
        merrorRow = merrorColumn = -1;
        minputOK = true;
    }
    update();
    ui->widgetdiagonale->update();
}

void DialogRiempimenti::on_aggiungiDiagonale_clicked()
{
    if (!diagonaleAttuale)
        diagonaleAttuale = new CTipoDiagonaleFill(win);
    auto* nuovo = new CTipoDiagonaleFill(win);
    nuovo->setNomeFill(ui->nomeDiagonale->text());
    // The entry receives copies, so later edits of the working table do not reach it until Modify.
    for (const CTipoTratteggioDiagonale* famiglia : std::as_const(diagonaleAttuale->diag))
        nuovo->diag.append(copiaFamiglia(famiglia, win));
    // The table must grow before the list: addItem on an empty list, or setCurrentIndex, runs the
    // choice handler, which looks the entry up in diagonaleFill.
    win->diagonaleFill.append(nuovo);
    ui->comboDiagonale->addItem(nuovo->nomeFill(), QVariant::fromValue(static_cast<void*>(nuovo)));
    ui->comboDiagonale->setDialogRiempimenti(this);
    currentIndexDiagonale = ui->comboDiagonale->count() - 1;
    ui->comboDiagonale->setCurrentIndex(currentIndexDiagonale);
    update();
}

void DialogRiempimenti::on_modificadiagonale_clicked()
{
    if (currentIndexDiagonale < 0 || currentIndexDiagonale >= win->diagonaleFill.size() || !diagonaleAttuale)
        return;
    CTipoDiagonaleFill* voce = win->diagonaleFill.at(currentIndexDiagonale);
    if (!voce)
        return;
    voce->setNomeFill(ui->nomeDiagonale->text());
    // Before any choice the working copy shares the entry's families: copy them first.
    const QVector<CTipoTratteggioDiagonale*> famiglie = diagonaleAttuale->diag;
    // Clearing a vector of raw pointers deletes no family, so those held in famiglie can still be
    // copied even when they were the entry's own.
    voce->diag.clear();
    for (const CTipoTratteggioDiagonale* famiglia : famiglie)
        voce->diag.append(copiaFamiglia(famiglia, win));
    update();
    ui->comboDiagonale->update();
}

void DialogRiempimenti::on_eliminadiagonale_clicked()
{
    if (currentIndexDiagonale < 0 || currentIndexDiagonale >= win->diagonaleFill.size())
        return;
    // Elements that hold the fill keep painting with it.
    const int tolto = currentIndexDiagonale;
    win->diagonaleFill.removeAt(tolto);
    {
        // The list would choose the new last entry by itself: the page chooses.
        const QSignalBlocker blocco(ui->comboDiagonale);
        ui->comboDiagonale->removeItem(tolto);
        // With three entries, removing 1 leaves the same number on the former entry 2; removing 2,
        // the last, leaves no choice, and currentIndexDiagonale stays at 2, beyond the table, so
        // Modify and another removal return at once.
        ui->comboDiagonale->setCurrentIndex(tolto < ui->comboDiagonale->count() ? tolto : -1);
    }
    // Signals were blocked during the removal, so the page is loaded by this direct call.
    if (tolto < ui->comboDiagonale->count())
        on_comboDiagonale_currentIndexChanged(tolto);
    ui->widgetdiagonale->update();
    update();
}
