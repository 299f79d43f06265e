/*
 * Turns the selected plan shapes into 3D elements by means of m_tubaggio, which is both the
 * converter and the store of nearly all the dialog's values. The saved record fills it first, then
 * the table and the buttons change it: sizes are taken as a cell is left, section kinds only on
 * acceptance. A refused size is remembered by row and column, and the user is led back to it.
 * initTable must run before the table is used, since it makes the rows and their choosers and the
 * constructor does not call it. Accepting gathers the sources, checks their number, converts them,
 * optionally groups the result and saves the settings.
 */
#include "generators/dialogsuper2dto3d.h"
#include "ui_dialogsuper2dto3d.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "generators/impostazionigeneratore.h"
#include "scene/scene.h"

#include <QComboBox>
#include <QDataStream>
#include <QItemSelectionModel>
#include <QTableWidgetItem>

namespace {
// Column 0 holds the row number, which no slot reads back.
constexpr int kColonnaBase = 1;
constexpr int kColonnaAltezza = 2;
constexpr int kColonnaSezione = 3;
constexpr int kAltezzaScelta = 25;
constexpr double kMinimoSezione = 0.001;
constexpr double kMassimoSezione = 1E99;
// Each converted element makes at most a mesh, two caps and a face.
constexpr qint64 kElementiPerConvertito = 4;

bool convertibile(const QGraphicsItem* item)
{
    for (int tipo : {TYPE_POLYGON, TYPE_SEGMENTI, TYPE_ARC, TYPE_CIRCLE, TYPE_RECT})
        if (eDiTipo(item, tipo))
            return true;
    return false;
}
}

DialogSuper2Dto3D::DialogSuper2Dto3D(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogSuper2Dto3D)
    , m_tubaggio(mainWin)
{
    ui->setupUi(this);
    leggiImpostazioni();
    // Every opening starts read as an elevation.
    m_tubaggio.verticale = true;
}

DialogSuper2Dto3D::~DialogSuper2Dto3D()
{
    delete ui;
}

void DialogSuper2Dto3D::leggiImpostazioni()
{
    impostazioniGeneratore::leggi(QStringLiteral(SUPER2D3D_SAVE), [this](QDataStream& in) { return leggiDati(in); });
}

// Reads the whole record into locals and assigns only after every check, so a bad record leaves
// the current values as they were. The order and types of the reads must match salvaImpostazioni.
// The format number is read to step over it and is not compared.
bool DialogSuper2Dto3D::leggiDati(QDataStream& in)
{
    using impostazioniGeneratore::entro;
    qint32 formato = 0;
    double quota = 0;
    bool chiuso = false;
    bool solaioChiuso = false;
    bool chiusure = false;
    bool ruota = false;
    qint32 tipi[Tubaggio2D3D::kRigheSezioni];
    double basi[Tubaggio2D3D::kRigheSezioni];
    double altezze[Tubaggio2D3D::kRigheSezioni];
    bool raggruppa = true;
    in >> formato >> quota >> chiuso >> solaioChiuso >> chiusure >> ruota;
    for (int r = 0; r < Tubaggio2D3D::kRigheSezioni; ++r)
        in >> tipi[r] >> basi[r] >> altezze[r];
    in >> raggruppa;
    // A failed read leaves its mark on the stream, so one test after the last field covers them
    // all, and it comes before any value is trusted.
    if (in.status() != QDataStream::Ok || !entro(quota, -kMassimoSezione, kMassimoSezione))
        return false;
    for (int r = 0; r < Tubaggio2D3D::kRigheSezioni; ++r)
        if (!entro(tipi[r], Tubaggio2D3D::kRettangolo, Tubaggio2D3D::kEllisse)
            || !entro(basi[r], kMinimoSezione, kMassimoSezione) || !entro(altezze[r], kMinimoSezione, kMassimoSezione))
            return false;
    m_tubaggio.quotaRiferimento = quota;
    m_tubaggio.chiuso = chiuso;
    m_tubaggio.solaioChiuso = solaioChiuso;
    m_tubaggio.chiusure = chiusure;
    m_tubaggio.ruotaSezione = ruota;
    for (int r = 0; r < Tubaggio2D3D::kRigheSezioni; ++r) {
        m_tubaggio.tipoSezione[r] = tipi[r];
        m_tubaggio.baseSezione[r] = basi[r];
        m_tubaggio.altezzaSezione[r] = altezze[r];
    }
    m_raggruppa = raggruppa;
    return true;
}

void DialogSuper2Dto3D::salvaImpostazioni() const
{
    // The casts fix the width of each field in the record, whatever type the converter uses for
    // it. The choice between elevation and plan is not written.
    impostazioniGeneratore::scrivi(QStringLiteral(SUPER2D3D_SAVE), [this](QDataStream& out) {
        const Tubaggio2D3D& t = m_tubaggio;
        out << impostazioniGeneratore::kFormato << double(t.quotaRiferimento) << t.chiuso << t.solaioChiuso
            << t.chiusure << t.ruotaSezione;
        // Every row, also those the table does not show.
        for (int r = 0; r < Tubaggio2D3D::kRigheSezioni; ++r)
            out << qint32(t.tipoSezione[r]) << double(t.baseSezione[r]) << double(t.altezzaSezione[r]);
        out << m_raggruppa;
    });
}

void DialogSuper2Dto3D::initTable()
{
    // One row per pen in the main window's list, limited to the size of the converter's arrays.
    // Without a main window the table stays empty.
    const int righe = mainWin ? int(qMin<qsizetype>(mainWin->m_listSpessorePenne.size(), Tubaggio2D3D::kRigheSezioni))
                              : 0;
    m_tubaggio.righeUsate = righe;
    // The form's placeholder rows have no chooser: they give way to the real ones.
    ui->tableWidget->setRowCount(0);
    for (int n = 0; n < righe; ++n) {
        // The row has to exist first: QTableWidget ignores an item set outside its rows. The table
        // then owns the items and the chooser.
        ui->tableWidget->setRowCount(n + 1);
        ui->tableWidget->setItem(n, 0, new QTableWidgetItem(QString::number(n)));
        const MyFormatter& formato = mainWin->FormatLunghezza();
        const int decimali = formato.numeroDecimali() + 2;
        ui->tableWidget->setItem(n, kColonnaBase,
                                 new QTableWidgetItem(formato.formatReal(m_tubaggio.baseSezione[n], 1, decimali)));
        ui->tableWidget->setItem(n, kColonnaAltezza,
                                 new QTableWidgetItem(formato.formatReal(m_tubaggio.altezzaSezione[n], 1, decimali)));
        auto* scelta = new QComboBox;
        scelta->setMaximumHeight(kAltezzaScelta);
        scelta->addItem(tr("Rettangolo"));
        scelta->addItem(tr("Ellisse"));
        // The index is the stored kind itself, so the entries must stay in the order of
        // kRettangolo and kEllisse.
        scelta->setCurrentIndex(m_tubaggio.tipoSezione[n]);
        ui->tableWidget->setCellWidget(n, kColonnaSezione, scelta);
    }
    ui->radioButton_verticale->setChecked(m_tubaggio.verticale);
    ui->radioButton_orizzontale->setChecked(!m_tubaggio.verticale);
    ui->checkBox_raggruppa->setChecked(m_raggruppa);
}

// Works on the cell being left. At the first selection the previous row is -1, so no item is found
// and nothing happens.
void DialogSuper2Dto3D::on_tableWidget_currentCellChanged(int, int, int previousRow, int previousColumn)
{
    QTableWidgetItem* item = ui->tableWidget->item(previousRow, previousColumn);
    if (!item || !mainWin || previousRow >= Tubaggio2D3D::kRigheSezioni)
        return;
    qreal* parametro = nullptr;
    if (previousColumn == kColonnaBase)
        parametro = &m_tubaggio.baseSezione[previousRow];
    else if (previousColumn == kColonnaAltezza)
        parametro = &m_tubaggio.altezzaSezione[previousRow];
    if (!parametro)
        return;
    // The formatter writes what it parsed even when it refuses it.
    qreal valore = *parametro;
    const bool valido = mainWin->FormatLunghezza().lineEditToReal(item, kMinimoSezione, kMassimoSezione, valore);
    if (valido)
        *parametro = valore;
    segnaCampo(item, valido);
    if (valido)
        return;
    // Only the latest refused cell is kept, for the next press on the table to return to.
    rigaErrata = previousRow;
    colonnaErrata = previousColumn;
    tornaAllaCellaRifiutata(false);
}

void DialogSuper2Dto3D::on_tableWidget_itemPressed(QTableWidgetItem*)
{
    if (!datiValidi())
        tornaAllaCellaRifiutata(true);
}

// Selects the remembered cell again and reopens its editor. It does nothing if that cell has no
// item.
void DialogSuper2Dto3D::tornaAllaCellaRifiutata(bool comeCorrente)
{
    QTableWidgetItem* item = ui->tableWidget->item(rigaErrata, colonnaErrata);
    if (!item)
        return;
    const QModelIndex indice = ui->tableWidget->model()->index(rigaErrata, colonnaErrata);
    ui->tableWidget->selectionModel()->select(indice, comeCorrente
                                                          ? QItemSelectionModel::Select | QItemSelectionModel::Current
                                                          : QItemSelectionModel::ClearAndSelect);
    ui->tableWidget->editItem(item);
}

void DialogSuper2Dto3D::on_radioButton_orizzontale_clicked()
{
    m_tubaggio.verticale = false;
}

void DialogSuper2Dto3D::on_radioButton_verticale_clicked()
{
    m_tubaggio.verticale = true;
}

void DialogSuper2Dto3D::on_checkBox_raggruppa_clicked(bool checked)
{
    m_raggruppa = checked;
}

void DialogSuper2Dto3D::on_buttonBox_accepted()
{
    if (!datiAccettabili(tr("Errore in inserimento dati. Operazione non eseguita")))
        return;
    // The choosers have no slot of their own, so their choice reaches the converter only here,
    // before the first conversion.
    for (int r = 0; r < ui->tableWidget->rowCount() && r < Tubaggio2D3D::kRigheSezioni; ++r)
        if (auto* scelta = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(r, kColonnaSezione)))
            m_tubaggio.tipoSezione[r] = scelta->currentIndex();

    Scene* scena = mainWin->getScene();
    QList<QGraphicsItem*> sorgenti;
    // All sources are collected before any is converted, so the size check sees the full number
    // and a refused run has made nothing. Selected items of other types are passed over.
    if (scena)
        for (QGraphicsItem* item : scena->selectedItems())
            if (convertibile(item))
                sorgenti.append(item);
    if (sorgenti.isEmpty()) {
        utility::alertMessage(
            tr("Elementi selezionati non validi.\nSeleziona almeno una linea, una curva o un poligono"));
    } else if (conteggioAmmesso(qint64(sorgenti.size()) * kElementiPerConvertito)) {
        // Emptied so that the group below holds only what this run makes.
        listaElementiCreati.clear();
        for (QGraphicsItem* sorgente : std::as_const(sorgenti))
            m_tubaggio.converti(sorgente, listaElementiCreati);
        if (!listaElementiCreati.isEmpty()) {
            if (m_raggruppa)
                if (CTipoObjRec* gruppo = raggruppaCreati())
                    gruppo->add3D();
            // No undo step records the conversion; closing must still ask to save it.
            mainWin->setWindowModified(true);
        }
    } else {
        return;
    }
    // Also reached after the message about an unsuitable selection, so the entered values are
    // kept. Only refused data or too large a run leave the old record in place.
    salvaImpostazioni();
}
