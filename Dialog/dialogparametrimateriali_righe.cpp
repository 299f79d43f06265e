// The materials editor's rows added, copied and deleted, and the confirmations of the
// rendering-kind pages, which write into the kind record of the kind row.
#include "Dialog/dialogparametrimateriali.h"
#include "ui_dialogparametrimateriali.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/cmatglasslosp.h"
#include "core/cmatliminousosp.h"
#include "core/cmatmetalosp.h"
#include "core/cmatthinglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipomaterialeospray.h"
#include "core/ctipotexture.h"
#include "styles/colorbutton.h"
#include "styles/texturepreviewwidget.h"

#include <QCheckBox>
#include <QVector3D>
#include <QtDebug>

#include <algorithm>

namespace {

// Optical constants of the metals, by metal code: real and imaginary refractive index.
struct CostantiMetallo {
    QVector3D eta;
    QVector3D k;
};
// The index of the combo box is used directly as a position here and is also cast to TipoMetalOsp.
// The order of the three must stay the same: index 2 takes the gold row, with eta 0.07, 0.37, 1.5.
const CostantiMetallo kMetalli[] = {
    {{0.051f, 0.043f, 0.041f}, {5.3f, 3.6f, 2.3f}},   // silver
    {{1.5f, 0.98f, 0.6f}, {7.6f, 6.6f, 5.4f}},        // aluminium
    {{0.07f, 0.37f, 1.5f}, {3.7f, 2.3f, 1.7f}},       // gold
    {{3.2f, 3.1f, 2.3f}, {3.3f, 3.3f, 3.1f}},         // chromium
    {{0.1f, 0.8f, 1.1f}, {3.5f, 2.5f, 2.4f}},         // copper
};
// Taken from the table itself, so an added row widens the bounds check in
// on_pushButton_metallo_clicked without further edits.
constexpr int kNumeroMetalli = int(std::size(kMetalli));

// Confirmation ranges of the kind pages.
constexpr qreal kEtaVetroMassimo = 1;
constexpr qreal kDistanzaVetroMassima = 1e99;
// Read with the coefficient formatter, unlike the distance below, which is read as a length.
constexpr qreal kSpessoreMassimo = 10000;
constexpr qreal kDistanzaSottileMassima = 1000;   // cm
constexpr qreal kEtaSottileMassimo = 10;
constexpr qreal kIntensitaMassima = 10000;

// The way back from coloreDaFrazioni: 0..255 channels become 0..1 fractions, and the alpha is
// dropped.
QVector3D frazioni(const QColor& colore)
{
    return QVector3D(float(colore.redF()), float(colore.greenF()), float(colore.blueF()));
}

// `campo` read into `valore` only when the reading succeeds.
void leggiParametro(const MyFormatter& formato, QLineEdit* campo, qreal massimo, float& valore)
{
    // Zero is the lower limit for each parameter read this way. A failed reading keeps the
    // record's former value, and the caller goes on with its other fields, so one bad number does
    // not hold back the rest of the page.
    qreal letto = 0;
    if (formato.lineEditToReal(campo, 0, massimo, letto))
        valore = float(letto);
}

}

// ---- Rows ---------------------------------------------------------------------------

QList<int> DialogParametriMateriali::righeSelezionate() const
{
    // Each range is listed from its bottom row up, so rows 2 to 4 come out as 4, 3, 2. The list as
    // a whole is not sorted, and a row touched by more than one range appears more than once.
    QList<int> righe;
    const QList<QTableWidgetSelectionRange> intervalli = ui->tableWidgetMateriali->selectedRanges();
    for (const QTableWidgetSelectionRange& intervallo : intervalli) {
        for (int riga = intervallo.bottomRow(); riga >= intervallo.topRow(); --riga)
            righe << riga;
    }
    return righe;
}

// Appends a copy of row `sorgente` at the end of the table. The source row must be fully filled,
// since its cells are used without a null test. `primoNumero` is 0 to try the plain name first, or
// the first number to append.
void DialogParametriMateriali::copiaRiga(int sorgente, int primoNumero)
{
    QTableWidget* tabella = ui->tableWidgetMateriali;
    const int nuova = tabella->rowCount();
    // The new row goes last, so the index of the source row stays valid while it is read.
    tabella->setRowCount(nuova + 1);

    DatiRiga dati;
    dati.daTabella = false;
    dati.vetroSottileScritto = true;
    const QString nomeSorgente = tabella->item(sorgente, kColNome)->text();
    // The copy gets a material of its own instead of pointing to the source's, which would tie the
    // two rows together.
    dati.materiale = new CTipoMateriale(win);
    dati.colore = tabella->item(sorgente, kColMateriale)->background().color();
    dati.speculare = tabella->item(sorgente, kColSpeculare)->background().color();
    dati.trasparenza = tabella->item(sorgente, kColTrasparenza)->background().color();
    dati.testoTexture = tabella->item(sorgente, kColTexture)->text();
    // The copy's texture is its own: editing it leaves the source's alone.
    if (CtipoTexture* texture = textureDellaRiga(sorgente)) {
        dati.texture = new CtipoTexture(texture);
        metteDaParte(dati.texture);
    }
    const auto* casella = qobject_cast<QCheckBox*>(tabella->cellWidget(sorgente, kColAttiva));
    dati.attiva = casella && casella->isChecked();
    dati.ambiente = tabella->item(sorgente, kColAmbiente)->text();
    dati.coeffSpeculare = tabella->item(sorgente, kColCoeffSpeculare)->text();
    dati.tipo = tipoDellaRiga(sorgente);
    // The copy also needs its own kind record, or confirming a page for one row would change the
    // other. Kinds without a record give null and the step is skipped.
    dati.parametri = CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(dati.tipo));
    if (dati.parametri) {
        if (const CTipoMaterialeOspRay* origine = parametriDellaRiga(sorgente))
            *dati.parametri = *origine;
        // Set after the assignment, so that the row's kind prevails over whatever kind came with
        // the copied values.
        dati.parametri->setTipo(TipoMatOsp(dati.tipo));
        metteDaParte(dati.parametri);
    }

    // With 0 the source's name is tried unchanged and the numbers then start from 2, so "Brick"
    // becomes "Brick2". With 1 the first attempt is "Brick1". The number is appended to the whole
    // source name, so a copy of "Brick2" becomes "Brick22".
    int numero = primoNumero;
    dati.nome = numero == 0 ? nomeSorgente : nomeSorgente + QString::number(numero);
    if (numero == 0)
        numero = 1;
    // The row is written before its name is settled, because the loop below reads and corrects the
    // name in the table cell.
    scriviRiga(nuova, dati);
    while (esisteMateriale(tabella->item(nuova, kColNome)->text(), nuova))
        tabella->item(nuova, kColNome)->setText(nomeSorgente + QString::number(++numero));
    tabella->selectRow(nuova);
}

void DialogParametriMateriali::on_pushButtonAggiungi_clicked()
{
    QTableWidget* tabella = ui->tableWidgetMateriali;
    // The selection is taken once, up front: copiaRiga selects each new row and so changes it
    // during the loop.
    const QList<int> sorgenti = righeSelezionate();
    if (!sorgenti.isEmpty()) {
        for (int sorgente : sorgenti)
            copiaRiga(sorgente, 0);
        return;
    }
    // With nothing selected the last row serves as the model; an empty table has no model and gets
    // no row.
    if (tabella->rowCount() > 0)
        copiaRiga(tabella->rowCount() - 1, 1);
}

void DialogParametriMateriali::on_pushButtonCancella_clicked()
{
    QTableWidget* tabella = ui->tableWidgetMateriali;
    // The last remaining material cannot be deleted.
    if (tabella->rowCount() <= 1)
        return;
    minputOK = true;
    QList<int> daTogliere = righeSelezionate();
    // Sorting and removing repeats prepares the loop below: a row listed twice would otherwise
    // remove its neighbour as well.
    std::sort(daTogliere.begin(), daTogliere.end());
    daTogliere.erase(std::unique(daTogliere.begin(), daTogliere.end()), daTogliere.end());
    // The table keeps one material: the window always needs a material 1.
    if (daTogliere.size() >= tabella->rowCount())
        daTogliere.removeLast();
    // Goes from the highest row down, since removing a row shifts those beneath it. With three
    // rows all selected, the list is cut to 0 and 1; row 1 goes, then row 0, and the former row 2
    // remains as row 0. An empty list skips the loop.
    for (int i = int(daTogliere.size()) - 1; i >= 0; --i) {
        const int riga = daTogliere.at(i);
        // The material is queued in materialOriginDelete, not destroyed here.
        if (CTipoMateriale* m = materialeDellaRiga(riga))
            materialOriginDelete.append(m);
        // The preview must let go of the texture before its row disappears, or its fields would go
        // on editing a texture with no row.
        if (ui->textureWidget->getMyTexture() == textureDellaRiga(riga))
            ui->textureWidget->setTexture(nullptr);
        tabella->removeRow(riga);
    }
    tabella->selectRow(0);
}

// ---- Kind presets -------------------------------------------------------------------

CTipoMaterialeOspRay* DialogParametriMateriali::parametriPerConferma(TipoMatOsp tipo, bool& nuovo)
{
    // `nuovo` tells the caller that the record was just made and is not yet in the table; the
    // caller must then attach it and pass it to metteDaParte. Null means there is no valid current
    // row, or that its record is of another kind.
    nuovo = false;
    if (mrigaAttuale < 0 || mrigaAttuale >= ui->tableWidgetMateriali->rowCount())
        return nullptr;
    // The target is the row last given to aggiustaPannello, not necessarily the one selected in
    // the table.
    CTipoMaterialeOspRay* parametri = parametriDellaRiga(mrigaAttuale);
    if (!parametri) {
        nuovo = true;
        return CTipoMaterialeOspRay::NewMaterialeOSP(tipo);
    }
    // A record of another kind is never filled with this page's fields.
    const QMetaObject* classe = CTipoMaterialeOspRay::classePerTipo(tipo);
    return classe && parametri->metaObject()->inherits(classe) ? parametri : nullptr;
}

void DialogParametriMateriali::on_pushButton_metallo_clicked()
{
    bool nuovo = false;
    // A null result from parametriPerConferma passes through the cast, so one test covers each
    // reason for not writing.
    auto* metallo = qobject_cast<CMatMetalOsp*>(parametriPerConferma(METAL, nuovo));
    if (!metallo)
        return;
    const int tipoMetallo = ui->comboBox->currentIndex();
    metallo->tipoMetal = TipoMetalOsp(tipoMetallo);
    // The value is turned into a float before dividing, since a division between integers would
    // lose the fraction.
    metallo->roughness = float(ui->horizontalSlider_ruvidita->value()) / kPassiCursore;
    // With no metal chosen the index is -1; the record then keeps its optical constants.
    if (tipoMetallo >= 0 && tipoMetallo < kNumeroMetalli) {
        metallo->eta = kMetalli[tipoMetallo].eta;
        metallo->k = kMetalli[tipoMetallo].k;
    }
    qCDebug(logDialoghi) << "isValid " << !nuovo << "variant2.isNull() " << nuovo;
    // An existing record was changed in place and is already in the cell, so only a new one needs
    // attaching and registering.
    if (nuovo) {
        attaccaParametri(mrigaAttuale, metallo);
        metteDaParte(metallo);
    }
}

void DialogParametriMateriali::on_pushButton_vetro_clicked()
{
    bool nuovo = false;
    auto* vetro = qobject_cast<CMatGlasslOsp*>(parametriPerConferma(GLASS, nuovo));
    if (!vetro)
        return;
    // The colour cannot fail to be read, so it is stored even if the numbers after it are
    // rejected.
    vetro->attenuationColor = frazioni(ui->sceltaColoreAttenuazione->color());
    leggiParametro(win->FormatCoefficienti(), ui->lineEdit_indicerifrazione, kEtaVetroMassimo, vetro->eta);
    leggiParametro(win->FormatCoefficienti(), ui->lineEdit_distanzaattenuazione, kDistanzaVetroMassima,
               vetro->attenuationDistance);
    if (nuovo) {
        attaccaParametri(mrigaAttuale, vetro);
        metteDaParte(vetro);
    }
}

void DialogParametriMateriali::on_pushButton_vetro_2_clicked()
{
    bool nuovo = false;
    auto* sottile = qobject_cast<CMatThinGlasslOsp*>(parametriPerConferma(THINGLASS, nuovo));
    if (!sottile)
        return;
    leggiParametro(win->FormatCoefficienti(), ui->lineEdit_spessorevirtuale, kSpessoreMassimo, sottile->thickness);
    // Read as a length because mostraPagina writes it as one; another formatter here could change
    // an untouched value on confirmation.
    leggiParametro(win->FormatLunghezza(), ui->lineEdit_distanzaattenuazione_vs, kDistanzaSottileMassima,
               sottile->attenuationDistance);
    leggiParametro(win->FormatCoefficienti(), ui->lineEdit_indicerifrazione_vs, kEtaSottileMassimo, sottile->eta);
    sottile->attenuationColor = frazioni(ui->sceltaColoreAttenuazione_vs->color());
    if (nuovo) {
        attaccaParametri(mrigaAttuale, sottile);
        metteDaParte(sottile);
    }
}

void DialogParametriMateriali::on_pushButton_acettaluminous_clicked()
{
    bool nuovo = false;
    auto* luce = qobject_cast<CMatLiminousOsp*>(parametriPerConferma(LUMINOUS, nuovo));
    if (!luce)
        return;
    leggiParametro(win->FormatCoefficienti(), ui->lineEdit_intensita, kIntensitaMassima, luce->intensity);
    // Undoes the multiplication by kPassiCursore in mostraPagina.
    luce->transparency = float(ui->horizontalSlidertrasparenza->value()) / kPassiCursore;
    luce->color = frazioni(ui->sceltaColoreAEmesso->color());
    if (nuovo) {
        attaccaParametri(mrigaAttuale, luce);
        metteDaParte(luce);
    }
}
