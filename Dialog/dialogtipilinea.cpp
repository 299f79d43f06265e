#include "Dialog/dialogtipilinea.h"
#include "ui_dialogtipilinea.h"

#include "Dialog/cellarifiutata.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

#include <QItemSelectionModel>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace {
constexpr int kColonnaPieno = 0;
constexpr int kColonnaVuoto = 1;
constexpr int kValoriPerRiga = 2;
// The range of a drawn length or a gap, in centimetres.
constexpr qreal kTrattoMinimo = 0.0;
constexpr qreal kTrattoMassimo = 1000.0;
// The pair a first row starts from, in centimetres.
constexpr qreal kTrattoPrimaRiga = 0.5;
// Cells show a length in the current unit with this many decimals.
constexpr int kCampoCella = 1;
constexpr int kDecimaliCella = 4;
// Entry 0 of the table is the continuous line, which the editor keeps as it is.
constexpr int kLineaContinua = 0;

void copiaNomeETrattini(CTipoLinea* destinazione, CTipoLinea* sorgente)
{
    if (!destinazione)
        return;
    destinazione->setNome(sorgente ? sorgente->nome() : QString());
    *destinazione->dashPattern() = sorgente ? *sorgente->dashPattern() : QVector<qreal>();
}
} // namespace

DialogTipiLinea::DialogTipiLinea(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTipiLinea)
    , win(qobject_cast<MainWindow*>(parent))
    , tipoLineaCorrente(new CTipoLinea(this))
{
    ui->setupUi(this);
    if (!win) {
        qCWarning(logDialoghi) << "DialogTipiLinea: the parent is not the main window; the dialog edits nothing";
        return;
    }
    // The private copies die with the dialog; the table gets fresh ones when accepted.
    copiaTipoLinea(win->m_listTipoLinea, tipoLineaLocale, this);
    {
        const QSignalBlocker blocco(ui->comboTipoLinea);
        for (CTipoLinea* tipo : std::as_const(tipoLineaLocale))
            ui->comboTipoLinea->addItem(tipo->nome(), QVariant::fromValue(static_cast<void*>(tipo)));
        const int ultimo = std::max(0, int(tipoLineaLocale.size()) - 1);
        const int corrente = std::clamp(win->tratteggioCorrente(), 0, ultimo);
        ui->comboTipoLinea->setCurrentIndex(corrente);
    }
    mostraTipo(ui->comboTipoLinea->currentIndex());
    minputOK = true;
    merrorRow = -1;
    merrorColumn = -1;
    ui->comboTipoLinea->setItemDelegate(new comboTipoLineaDelegate(ui->comboTipoLinea));
    ui->disegnaLinea->setTipoLinea(tipoLineaCorrente);
    const int spessore = win->spessoreCorrente();
    if (spessore >= 0 && spessore < win->m_listSpessorePenne.size() && win->m_listSpessorePenne.at(spessore))
        ui->disegnaLinea->setSpessore(win->m_listSpessorePenne.at(spessore)->spessorePixel());
}

DialogTipiLinea::~DialogTipiLinea()
{
    delete ui;
}

void DialogTipiLinea::copiaTipoLinea(const QVector<CTipoLinea*>& originale, QVector<CTipoLinea*>& copia,
                                     QObject* padre)
{
    copia.clear();
    copia.reserve(originale.size());
    for (CTipoLinea* tipo : originale) {
        // An empty slot becomes an unnamed continuous line: indices stay where they were.
        auto* nuovo = new CTipoLinea(padre);
        copiaNomeETrattini(nuovo, tipo);
        copia.append(nuovo);
    }
}

QTableWidgetItem* DialogTipiLinea::cella(qreal valoreCm) const
{
    return new QTableWidgetItem(win->FormatLunghezza().formatReal(valoreCm, kCampoCella, kDecimaliCella));
}

void DialogTipiLinea::mostraTipo(int indice)
{
    if (!win || indice < 0 || indice >= tipoLineaLocale.size())
        return;
    mcurrentTipoLinea = indice;
    CTipoLinea* tipo = tipoLineaLocale.at(indice);
    ui->nomeTipoLinea->setText(tipo->nome());
    const QVector<qreal>& valori = *tipo->dashPattern();
    QTableWidget* tabella = ui->tableWidget;
    {
        // Refilling must not check the cells being replaced.
        const QSignalBlocker blocco(tabella);
        const int righe = int(valori.size()) / kValoriPerRiga;
        tabella->setRowCount(righe);
        for (int riga = 0; riga < righe; ++riga) {
            tabella->setItem(riga, kColonnaPieno, cella(valori.at(kValoriPerRiga * riga)));
            tabella->setItem(riga, kColonnaVuoto, cella(valori.at(kValoriPerRiga * riga + 1)));
        }
    }
    // The rows shown are no longer those a failure was remembered in.
    minputOK = true;
    merrorRow = -1;
    merrorColumn = -1;
    copiaNomeETrattini(tipoLineaCorrente, tipo);
    aggiornaAnteprima();
}

void DialogTipiLinea::aggiornaAnteprima()
{
    ui->disegnaLinea->setTipoLinea(tipoLineaCorrente);
    ui->disegnaLinea->update();
}

void DialogTipiLinea::on_comboTipoLinea_currentIndexChanged(int index)
{
    mostraTipo(index);
}

void DialogTipiLinea::on_aggiungiriga_clicked()
{
    if (!win)
        return;
    QTableWidget* tabella = ui->tableWidget;
    const int nuova = tabella->rowCount();
    QVector<qreal>& valori = *tipoLineaCorrente->dashPattern();
    // The working pattern follows the grid pair by pair: a value past the last row (an
    // odd pattern's) would shift every pair added after it.
    valori.resize(std::min<qsizetype>(valori.size(), qsizetype(kValoriPerRiga) * nuova));
    const QSignalBlocker blocco(tabella);
    tabella->insertRow(nuova);
    if (nuova > 0) {
        for (int colonna : {kColonnaPieno, kColonnaVuoto}) {
            const QTableWidgetItem* sopra = tabella->item(nuova - 1, colonna);
            tabella->setItem(nuova, colonna, new QTableWidgetItem(sopra ? sopra->text() : QString()));
        }
        const qreal pieno = valori.value(kValoriPerRiga * (nuova - 1));
        const qreal vuoto = valori.value(kValoriPerRiga * (nuova - 1) + 1);
        valori.resize(qsizetype(kValoriPerRiga) * nuova);
        valori << pieno << vuoto;
    } else {
        tabella->setItem(nuova, kColonnaPieno, cella(kTrattoPrimaRiga));
        tabella->setItem(nuova, kColonnaVuoto, cella(kTrattoPrimaRiga));
        valori << kTrattoPrimaRiga << kTrattoPrimaRiga;
    }
    aggiornaAnteprima();
}

void DialogTipiLinea::on_cancellariga_clicked()
{
    QTableWidget* tabella = ui->tableWidget;
    // Ranges may overlap: each row goes once, from the last up.
    QSet<int> insieme;
    const QList<QTableWidgetSelectionRange> intervalli = tabella->selectedRanges();
    for (const QTableWidgetSelectionRange& intervallo : intervalli) {
        for (int riga = intervallo.topRow(); riga <= intervallo.bottomRow(); ++riga)
            insieme.insert(riga);
    }
    QList<int> righe(insieme.cbegin(), insieme.cend());
    std::sort(righe.begin(), righe.end(), std::greater<int>());
    QVector<qreal>& valori = *tipoLineaCorrente->dashPattern();
    const QSignalBlocker blocco(tabella);
    for (const int riga : std::as_const(righe)) {
        tabella->removeRow(riga);
        const int primo = kValoriPerRiga * riga;
        if (primo + 1 < valori.size())
            valori.remove(primo, kValoriPerRiga);
        else if (primo < valori.size())
            valori.remove(primo);
        // Keep the remembered failure on its own cell, or forget it with its row.
        if (riga == merrorRow) {
            merrorRow = -1;
            merrorColumn = -1;
            minputOK = true;
        } else if (riga < merrorRow) {
            --merrorRow;
        }
    }
    aggiornaAnteprima();
}

void DialogTipiLinea::on_tableWidget_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                        int previousColumn)
{
    Q_UNUSED(currentRow);
    Q_UNUSED(currentColumn);
    QTableWidgetItem* item = ui->tableWidget->item(previousRow, previousColumn);
    if (!item || !win)
        return;
    qreal valore = 0;
    // Read as the grid shows it: in the current length unit.
    minputOK = win->FormatLunghezza().lineEditToReal(item, kTrattoMinimo, kTrattoMassimo, valore);
    if (minputOK) {
        QVector<qreal>& valori = *tipoLineaCorrente->dashPattern();
        const int posizione = kValoriPerRiga * previousRow + previousColumn;
        if (posizione >= valori.size())
            valori.resize(posizione + 1);
        valori[posizione] = valore;
    } else {
        // The latest failure is the one to lead back to: an older one may be fixed by now.
        merrorRow = previousRow;
        merrorColumn = previousColumn;
        tornaACellaErrata();
    }
    aggiornaAnteprima();
}

void DialogTipiLinea::on_tableWidget_itemPressed(QTableWidgetItem* item)
{
    Q_UNUSED(item);
    if (!minputOK)
        tornaACellaErrata();
}

void DialogTipiLinea::tornaACellaErrata()
{
    cellaRifiutata::torna(ui->tableWidget, merrorRow, merrorColumn);
}

bool DialogTipiLinea::leggiGriglia(QVector<qreal>& valori)
{
    valori.clear();
    QTableWidget* tabella = ui->tableWidget;
    const MyFormatter& formato = win->FormatLunghezza();
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        for (int colonna : {kColonnaPieno, kColonnaVuoto}) {
            QTableWidgetItem* item = tabella->item(riga, colonna);
            qreal valore = 0;
            if (!item || !formato.lineEditToReal(item, kTrattoMinimo, kTrattoMassimo, valore)) {
                minputOK = false;
                merrorRow = riga;
                merrorColumn = colonna;
                tornaACellaErrata();
                return false;
            }
            valori << valore;
        }
    }
    return true;
}

void DialogTipiLinea::on_modifica_clicked()
{
    if (!win)
        return;
    if (ui->comboTipoLinea->currentIndex() <= kLineaContinua) {
        utility::alertMessage(tr("La linea continua non è modificabile!"));
        return;
    }
    if (!minputOK)
        return;
    if (ui->tableWidget->rowCount() == 0) {
        utility::alertMessage(tr("Per la modifica è necessario aver definito almeno un tratteggio!"));
        return;
    }
    QVector<qreal> valori;
    if (!leggiGriglia(valori) || mcurrentTipoLinea < 0 || mcurrentTipoLinea >= tipoLineaLocale.size())
        return;
    CTipoLinea* tipo = tipoLineaLocale.at(mcurrentTipoLinea);
    *tipo->dashPattern() = valori;
    tipo->setNome(ui->nomeTipoLinea->text());
    ui->comboTipoLinea->setItemText(mcurrentTipoLinea, tipo->nome());
}

void DialogTipiLinea::on_aggiungi_clicked()
{
    if (!win || !minputOK)
        return;
    if (ui->tableWidget->rowCount() == 0) {
        utility::alertMessage(tr("Un nuovo tipo di linea deve contenere almeno un tratteggio!"));
        return;
    }
    QVector<qreal> valori;
    if (!leggiGriglia(valori))
        return;
    auto* tipo = new CTipoLinea(this);
    *tipo->dashPattern() = valori;
    tipo->setNome(ui->nomeTipoLinea->text());
    tipoLineaLocale.append(tipo);
    const int indice = int(tipoLineaLocale.size()) - 1;
    // The entry carries its record before it becomes current, so that it is drawn at once.
    ui->comboTipoLinea->addItem(tipo->nome(), QVariant::fromValue(static_cast<void*>(tipo)));
    ui->comboTipoLinea->setCurrentIndex(indice);
    mostraTipo(indice);
}

void DialogTipiLinea::on_cancella_clicked()
{
    if (mcurrentTipoLinea <= kLineaContinua || mcurrentTipoLinea >= tipoLineaLocale.size())
        return;
    const int indice = mcurrentTipoLinea;
    // The record stays: only the list forgets it.
    tipoLineaLocale.removeAt(indice);
    // The combo moves to a neighbour and shows it through its handler.
    ui->comboTipoLinea->removeItem(indice);
    mostraTipo(ui->comboTipoLinea->currentIndex());
}

void DialogTipiLinea::on_buttonBox_accepted()
{
    if (win)
        copiaTipoLinea(tipoLineaLocale, win->m_listTipoLinea, win);
    accept();
}
