// The materials editor's rows: filling them, the checks as the user moves and presses in
// the table, the names, and the acceptance into the main window.
#include "Dialog/dialogparametrimateriali.h"
#include "ui_dialogparametrimateriali.h"

#include "Dialog/cellarifiutata.h"
#include "Dialog/dialogsceltacolori.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/ctipomaterialeospray.h"
#include "core/ctipotexture.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "styles/tabella_combobox.h"
#include "styles/tabellacheckbox.h"
#include "styles/texturepreviewwidget.h"

#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QtDebug>

namespace {

constexpr int kLarghezzaNome = 200;         // px
constexpr int kLarghezzaAttiva = 50;        // px
constexpr int kLarghezzaMiniatura = 100;    // px
constexpr int kAltezzaComboTipo = 25;       // px
constexpr int kNumeroTipi = 5;              // BASE, metal, glass, luminous, thin glass

// The kinds as the combos list them, by kind code.
const char* const kTestiTipo[kNumeroTipi] = {QT_TRANSLATE_NOOP("QObject", "BASE"),
                                             QT_TRANSLATE_NOOP("QObject", "Metallo"),
                                             QT_TRANSLATE_NOOP("QObject", "Vetro"),
                                             QT_TRANSLATE_NOOP("QObject", "Luminous"),
                                             QT_TRANSLATE_NOOP("QObject", "Vetro sotttile")};
const char* const kVetroSottileCorretto = QT_TRANSLATE_NOOP("QObject", "Vetro sottile");

// The record travels in the item's Qt::UserRole as a void pointer. The address kept is that of its
// QObject part and the readers cast it straight to the class, so QObject must stay the first base
// of each stored class. A null record gives an empty QVariant, which reads back as null.
QVariant datoPuntatore(QObject* record)
{
    return record ? QVariant::fromValue(static_cast<void*>(record)) : QVariant();
}

// Shows opacity as a grey: alpha 128 gives (128, 128, 128), and an opaque colour gives white.
QColor grigioDiAlfa(const QColor& colore)
{
    return QColor(colore.alpha(), colore.alpha(), colore.alpha());
}

}

DialogParametriMateriali::DialogParametriMateriali(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParametriMateriali)
    , win(qobject_cast<MainWindow*>(parent))
{
    // Filling and accepting the table work through win, so the parent must be a MainWindow.
    ui->setupUi(this);
    connect(ui->tableWidgetMateriali, &QTableWidget::currentCellChanged, this,
            &DialogParametriMateriali::myCurrentCellChanged);
    connect(ui->tableWidgetMateriali, &QTableWidget::itemPressed, this, &DialogParametriMateriali::myItemPressed);
    const struct {
        QDialogButtonBox::StandardButton bottone;
        const char* suggerimento;
    } suggerimenti[] = {
        {QDialogButtonBox::Cancel, QT_TR_NOOP("Annulla")},
        {QDialogButtonBox::Ok, QT_TR_NOOP("Conferma")},
        {QDialogButtonBox::Save, QT_TR_NOOP("Salva materiali default")},
        {QDialogButtonBox::Reset, QT_TR_NOOP("Annulla cambiamenti")},
        {QDialogButtonBox::RestoreDefaults, QT_TR_NOOP("Legge materiali default")},
    };
    for (const auto& voce : suggerimenti) {
        // button() returns null for a standard button the form does not have; that entry is
        // skipped.
        if (QPushButton* bottone = ui->buttonBox->button(voce.bottone))
            bottone->setToolTip(tr(voce.suggerimento));
    }
}

DialogParametriMateriali::~DialogParametriMateriali()
{
    // Records made here that no material took go with the dialog.
    liberaRecordSciolti(false);
    // Comes last, because the release above still asks the form's preview widget which texture it
    // shows.
    delete ui;
}

// ---- Row contents -------------------------------------------------------------------

CTipoMateriale* DialogParametriMateriali::materialeDellaRiga(int riga) const
{
    // This pointer, not the name or the row number, ties a row to its material. Null means the row
    // has no material yet and gets one at acceptance.
    const QTableWidgetItem* voce = ui->tableWidgetMateriali->item(riga, kColNome);
    return voce ? static_cast<CTipoMateriale*>(voce->data(Qt::UserRole).value<void*>()) : nullptr;
}

CtipoTexture* DialogParametriMateriali::textureDellaRiga(int riga) const
{
    const QTableWidgetItem* voce = ui->tableWidgetMateriali->item(riga, kColTexture);
    return voce ? static_cast<CtipoTexture*>(voce->data(Qt::UserRole).value<void*>()) : nullptr;
}

CTipoMaterialeOspRay* DialogParametriMateriali::parametriDellaRiga(int riga) const
{
    const QTableWidgetItem* voce = ui->tableWidgetMateriali->item(riga, kColTipo);
    return voce ? static_cast<CTipoMaterialeOspRay*>(voce->data(Qt::UserRole).value<void*>()) : nullptr;
}

int DialogParametriMateriali::tipoDellaRiga(int riga) const
{
    const QTableWidgetItem* voce = ui->tableWidgetMateriali->item(riga, kColTipo);
    // The kind is kept as the item's type, which is fixed when a QTableWidgetItem is built, so
    // changing the kind takes a new item. A row without an item counts as OBJ.
    return voce ? voce->type() : int(OBJ);
}

int DialogParametriMateriali::voceDellaRigaAttuale() const
{
    const QTableWidget* tabella = ui->tableWidgetMateriali;
    // Uses the position on screen, since rows can be dragged, and adds 1 because entry 0 of
    // win->materiale is null: the row shown third has visual index 2 and gives 3. No current row
    // gives -1.
    return tabella->currentRow() < 0 ? -1 : tabella->verticalHeader()->visualIndex(tabella->currentRow()) + 1;
}

int DialogParametriMateriali::rigaDelWidget(const QWidget* editor, int colonna) const
{
    for (int riga = 0; riga < ui->tableWidgetMateriali->rowCount(); ++riga) {
        // Compares pointers row by row; -1 means the widget sits in no row of that column.
        if (ui->tableWidgetMateriali->cellWidget(riga, colonna) == editor)
            return riga;
    }
    return -1;
}

DialogParametriMateriali::DatiRiga DialogParametriMateriali::datiDaMateriale(CTipoMateriale& m) const
{
    // Texture and parameters go in as pointers, so the row refers to the material's own records
    // and not to copies of them.
    DatiRiga dati;
    dati.nome = m.nomeMateriale;
    dati.materiale = &m;
    dati.colore = m.coloreMatRGB;
    dati.speculare = m.coloreSpeculareRGB;
    dati.trasparenza = m.coloreTrasparenzaRGB;
    dati.texture = m.textureDiffuse;
    dati.attiva = m.textureAttiva;
    dati.ambiente = win->FormatCoefficienti().formatReal(m.coefficienteAmbientale);
    dati.coeffSpeculare = win->FormatCoefficienti().formatReal(m.controlloSpeculare);
    dati.tipo = int(m.matOsp);
    dati.parametri = m.matOSP;
    return dati;
}

void DialogParametriMateriali::impostaTextureRiga(int riga, CtipoTexture* texture, const QString& testo)
{
    // A new item replaces the whole cell. Without a texture its Qt::UserRole stays unset, so
    // textureDellaRiga() returns null, and the text passed in is ignored.
    auto* voce = new QTableWidgetItem(texture ? testo : QStringLiteral("no texture"));
    if (texture) {
        voce->setData(Qt::UserRole, datoPuntatore(texture));
        // A texture without an image keeps its text and pointer and just has no thumbnail. Scaling
        // keeps the proportions: an image of 400 x 200 becomes 100 x 50.
        if (texture->hBitDiffuse && !texture->hBitDiffuse->isNull())
            voce->setData(Qt::DecorationRole,
                          QPixmap::fromImage(texture->hBitDiffuse->scaledToWidth(kLarghezzaMiniatura)));
    }
    ui->tableWidgetMateriali->setItem(riga, kColTexture, voce);
}

void DialogParametriMateriali::scriviRiga(int riga, const DatiRiga& dati)
{
    // The row must already exist, because setItem() does not add rows. Cells already there are
    // replaced, so the same code serves new and rewritten rows.
    QTableWidget* tabella = ui->tableWidgetMateriali;
    auto* nome = new QTableWidgetItem(dati.nome);
    nome->setData(Qt::UserRole, datoPuntatore(dati.materiale));
    tabella->setItem(riga, kColNome, nome);

    // Follows the column order from kColMateriale to kColTrasparenza; a column inserted between
    // them needs its entry here too.
    const QColor sfondi[] = {dati.colore, dati.speculare, dati.trasparenza};
    for (int colonna = kColMateriale; colonna <= kColTrasparenza; ++colonna) {
        auto* voce = new QTableWidgetItem(QString());
        voce->setBackground(sfondi[colonna - kColMateriale]);
        tabella->setItem(riga, colonna, voce);
    }
    // The transparency follows the material colour's alpha; the table's own rows lock it.
    if (dati.daTabella)
        tabella->item(riga, kColTrasparenza)->setFlags(Qt::NoItemFlags);

    impostaTextureRiga(riga, dati.texture, dati.testoTexture);

    auto* casella = new TabellaCheckBox(tabella, riga, win, this);
    {
        // Blocked so that setting the initial state does not pass for the user ticking the box.
        const QSignalBlocker blocco(casella);
        // With daTabella set, the box can be ticked and used only if there is a texture. Otherwise
        // it keeps the stored flag and stays enabled even without one.
        casella->setChecked(dati.attiva && (dati.texture || !dati.daTabella));
        casella->setEnabled(!dati.daTabella || dati.texture);
    }
    tabella->setCellWidget(riga, kColAttiva, casella);

    tabella->setItem(riga, kColAmbiente, new QTableWidgetItem(dati.ambiente));
    tabella->setItem(riga, kColCoeffSpeculare, new QTableWidgetItem(dati.coeffSpeculare));

    auto* combo = new Tabella_combobox(tabella, riga, win, this);
    combo->setMaximumHeight(kAltezzaComboTipo);
    {
        const QSignalBlocker blocco(combo);
        for (int tipo = 0; tipo < kNumeroTipi; ++tipo) {
            const bool corretto = tipo == THINGLASS && dati.vetroSottileScritto;
            combo->addItem(QObject::tr(corretto ? kVetroSottileCorretto : kTestiTipo[tipo]));
        }
        // Kinds the combo does not list show an empty face and are kept.
        combo->setCurrentIndex(dati.tipo >= 0 && dati.tipo < kNumeroTipi ? dati.tipo : -1);
    }
    // The item under the combo carries the data: its type is the kind and its Qt::UserRole the
    // parameters. A kind of 7 would give the combo index -1 but stay 7 here, where tipoDellaRiga()
    // reads it.
    auto* tipo = new QTableWidgetItem(dati.tipo);
    tipo->setData(Qt::UserRole, datoPuntatore(dati.parametri));
    tabella->setItem(riga, kColTipo, tipo);
    tabella->setCellWidget(riga, kColTipo, combo);
}

// ---- Filling ------------------------------------------------------------------------

void DialogParametriMateriali::initTable()
{
    // Rebuilds the rows from win->materiale, so edits in the table that were not accepted are
    // dropped; Reset relies on this.
    QTableWidget* tabella = ui->tableWidgetMateriali;
    QHeaderView* intestazione = tabella->verticalHeader();
    intestazione->setVisible(true);
    // Dragging a header section changes only the visual order. Logical rows, with their items and
    // widgets, stay where they are, and acceptance reads the new order from the header.
    intestazione->setSectionsMovable(true);
    intestazione->setDragEnabled(true);
    intestazione->setDragDropMode(QAbstractItemView::InternalMove);

    win->numMateriali = int(win->materiale.size());
    // Without this, emptying and filling the table could run myCurrentCellChanged() on rows still
    // half built.
    const QSignalBlocker blocco(tabella);
    tabella->setRowCount(0);
    // Starts at 1 because entry 0 is the null one acceptance puts there. Other null entries get no
    // row, so a row number plus 1 need not be the index in win->materiale.
    for (int i = 1; i < win->numMateriali; ++i) {
        CTipoMateriale* m = win->materiale.at(i);
        if (!m)
            continue;
        const int riga = tabella->rowCount();
        tabella->setRowCount(riga + 1);
        scriviRiga(riga, datiDaMateriale(*m));
        tabella->setColumnWidth(kColNome, kLarghezzaNome);
        tabella->setColumnWidth(kColAttiva, kLarghezzaAttiva);
        // Runs for each material and overwrites what it shows, so the texture fields end on the
        // last material that has a texture.
        mostraMaterialeNeiPannelli(*m);
        tabella->clearSelection();
    }
}

void DialogParametriMateriali::mostraMaterialeNeiPannelli(const CTipoMateriale& m)
{
    ui->stackedWidget_ospray->setCurrentIndex(OBJ);
    if (m.textureDiffuse) {
        ui->groupBoxTexture->setEnabled(true);
        mostraCampiTexture(*m.textureDiffuse);
        // With a height of 0 the former ratio stays, which avoids a division by zero; 4 wide by 2
        // high gives 2.
        if (m.textureDiffuse->altezza != 0)
            proporzione = m.textureDiffuse->larghezza / m.textureDiffuse->altezza;
    } else {
        ui->groupBoxTexture->setEnabled(false);
    }
    // The pages show this material's kind; the rest keep their defaults.
    mostraPagina(m.matOsp, m.matOSP);
    if (m.matOsp == LUMINOUS)
        ui->stackedWidget_ospray->setCurrentIndex(LUMINOUS);
}

// ---- Moving and pressing in the table ----------------------------------------------

void DialogParametriMateriali::myCurrentCellChanged(int currentRow, int /*currentColumn*/, int previousRow,
                                                    int previousColumn)
{
    // Does two jobs: it brings the side panels to the new row and checks the name in the cell
    // being left. A refused cell pulls the user back. accettaTabella() also calls it, with the
    // same cell as new and previous, to check a name nobody has moved away from.
    QTableWidget* tabella = ui->tableWidgetMateriali;
    mrigaAttuale = currentRow;
    // The kind panels change with the row only; moving sideways within a row leaves them alone.
    if (currentRow != previousRow && currentRow >= 0) {
        if (auto* combo = qobject_cast<QComboBox*>(tabella->cellWidget(currentRow, kColTipo))) {
            aggiustaPannello(combo->currentIndex(), currentRow);
            if (combo->currentIndex() >= 0)
                ui->stackedWidget_ospray->setCurrentIndex(combo->currentIndex());
            aggiornaDatiTexture(currentRow);
        }
    }
    if (previousColumn == kColNome && previousRow >= 0) {
        if (QTableWidgetItem* voce = tabella->item(previousRow, previousColumn)) {
            const QString segnaposto = tr("Cambia nome");
            // True when the cell being left is the one already refused. For example, a second
            // "Legno" is replaced by the placeholder and the user is sent back; leaving again with
            // the placeholder untouched finds no duplicate, yet minputOK must stay false.
            const bool trattenuta = !minputOK && merrorRow == previousRow && merrorColumn == previousColumn;
            if (esisteMateriale(voce->text(), previousRow)) {
                utility::alertMessage(tr("Il nome del materiale esiste già! Cambialo"));
                voce->setText(segnaposto);
                // Marks the refusal as new, so that the block below records this cell instead of
                // keeping an earlier one as the target.
                merrorRow = -1;
                minputOK = false;
            } else if (!(trattenuta && voce->text() == segnaposto)) {
                // The placeholder is no name: the user stays until a real one is typed.
                minputOK = true;
            }
        }
    }
    if (!minputOK) {
        // Only a new refusal takes the cell just left; a pending one keeps its cell, wherever the
        // user has moved since.
        if (merrorRow == -1) {
            merrorRow = previousRow;
            merrorColumn = previousColumn;
        }
        tornaACellaErrata();
    }
    if (currentRow >= 0)
        aggiornaDatiTexture(currentRow);
}

void DialogParametriMateriali::tornaACellaErrata()
{
    if (merrorRow < 0 || merrorColumn < 0)
        return;
    QTableWidget* tabella = ui->tableWidgetMateriali;
    // Nothing to do if the cell is already current. This also stops the recursion should the move
    // back run the change slot again.
    if (tabella->currentRow() == merrorRow && tabella->currentColumn() == merrorColumn)
        return;
    cellaRifiutata::torna(tabella, merrorRow, merrorColumn);
}

QColor DialogParametriMateriali::scegliColore(const QColor& iniziale)
{
    DialogSceltaColori scelta(iniziale, win);
    // Cancel is reported as an invalid colour, which the caller must test for before using it.
    if (scelta.exec() != QDialog::Accepted)
        return {};
    return scelta.choosedColor();
}

void DialogParametriMateriali::myItemPressed(QTableWidgetItem* item)
{
    if (!item)
        return;
    QTableWidget* tabella = ui->tableWidgetMateriali;
    // While a cell is refused, a press on any item leads back to it, before a colour or texture
    // choice can open.
    if (!minputOK && merrorRow >= 0 && merrorColumn >= 0) {
        cellaRifiutata::torna(tabella, merrorRow, merrorColumn);
        return;
    }
    const int riga = item->row();
    const int colonna = item->column();
    if (colonna == kColMateriale || colonna == kColSpeculare) {
        QColor scelto = scegliColore(item->background().color());
        if (!scelto.isValid())
            return;
        // The specular colour is kept opaque whatever alpha was chosen; transparency comes from
        // the material colour alone.
        if (colonna == kColSpeculare)
            scelto.setAlphaF(1.0);
        item->setBackground(scelto);
        if (colonna == kColMateriale) {
            // Acceptance takes the transparency from this cell's background, so it has to change
            // together with the material colour.
            if (QTableWidgetItem* trasparenza = tabella->item(riga, kColTrasparenza))
                trasparenza->setBackground(grigioDiAlfa(scelto));
        }
    } else if (colonna == kColTexture) {
        scegliTexture(riga);
    }
}

// ---- Names --------------------------------------------------------------------------

bool DialogParametriMateriali::esisteMateriale(QString nomeMateriale, int currrentRow)
{
    // An exact, case-sensitive comparison with the other rows. The given row is skipped, so that a
    // name does not clash with itself.
    for (int riga = 0; riga < ui->tableWidgetMateriali->rowCount(); ++riga) {
        if (riga == currrentRow)
            continue;
        const QTableWidgetItem* voce = ui->tableWidgetMateriali->item(riga, kColNome);
        if (voce && voce->text() == nomeMateriale)
            return true;
    }
    return false;
}

// Keeps the first use of a name and numbers the later ones in place: A, A, A becomes A, A2, A3.
// The counters hold each name met so far with the number of times it was used, from which the next
// suffix is tried.
void DialogParametriMateriali::makeNamesUnique(QList<QString>& listaNomi)
{
    QHash<QString, int> contatori;
    for (QString& nome : listaNomi) {
        auto trovato = contatori.find(nome);
        if (trovato == contatori.end()) {
            contatori.insert(nome, 1);
            continue;
        }
        int numero = trovato.value() + 1;
        QString candidato = nome + QString::number(numero);
        // Steps over suffixes already taken: in A, A2, A the last one tries A2, finds it in use
        // and becomes A3.
        while (contatori.contains(candidato))
            candidato = nome + QString::number(++numero);
        ++contatori[nome];
        // Generated names are registered as well, so in A, A, A2 the second becomes A2 and the
        // third, now a duplicate, becomes A22.
        contatori.insert(candidato, 1);
        nome = candidato;
    }
}

void DialogParametriMateriali::controlloNomiDoppi()
{
    QTableWidget* tabella = ui->tableWidgetMateriali;
    QList<QString> nomi;
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        const QTableWidgetItem* voce = tabella->item(riga, kColNome);
        // A row without a name item still adds an entry, which keeps list positions equal to row
        // numbers for the write-back.
        nomi << (voce ? voce->text() : QString());
    }
    makeNamesUnique(nomi);
    const QSignalBlocker blocco(tabella);
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        if (QTableWidgetItem* voce = tabella->item(riga, kColNome))
            voce->setText(nomi.at(riga));
    }
}

// ---- Acceptance ---------------------------------------------------------------------

bool DialogParametriMateriali::accettaTabella()
{
    // Checks come first, and the material list is rebuilt only once they have all passed. After a
    // refusal win->materiale still holds the former list, though duplicate names in the table may
    // already have been renamed.
    QTableWidget* tabella = ui->tableWidgetMateriali;
    controlloNomiDoppi();
    // Treats the current cell as just left. Duplicates are gone by now, so what this can still
    // hold back is the placeholder in a refused cell.
    myCurrentCellChanged(tabella->currentRow(), tabella->currentColumn(), tabella->currentRow(),
                         tabella->currentColumn());
    tabella->clearSelection();

    MyFormatter& coefficienti = win->FormatCoefficienti();
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        for (int colonna : {int(kColAmbiente), int(kColCoeffSpeculare)}) {
            QTableWidgetItem* voce = tabella->item(riga, colonna);
            qreal valore = 0;
            // This pass only validates; the values are read again when they are stored. The first
            // cell that fails becomes the current one.
            if (!voce || !coefficienti.lineEditToReal(voce, 0, kCoeffMassimo, valore)) {
                tabella->setCurrentCell(riga, colonna, QItemSelectionModel::ClearAndSelect);
                return false;
            }
        }
    }
    if (!minputOK) {
        utility::alertMessage(QStringLiteral("Errore: i dati non sono stati salvati"));
        return false;
    }

    // A material a row holds again (after a Reset) is no longer deleted.
    QSet<CTipoMateriale*> tenuti;
    for (int riga = 0; riga < tabella->rowCount(); ++riga)
        tenuti.insert(materialeDellaRiga(riga));
    bool attualeCancellato = false;
    for (CTipoMateriale* cancellato : std::as_const(materialOriginDelete)) {
        if (tenuti.contains(cancellato))
            continue;
        // Runs before win->materiale is cleared below, while the old list is still in place.
        win->testMaterialAllEntities(cancellato);
        attualeCancellato = attualeCancellato || cancellato == win->materialeAttuale;
    }
    materialOriginDelete.clear();
    // Only set aside: whether a row or a material still refers to a texture is decided by
    // liberaRecordSciolti() after the rebuild.
    for (CtipoTexture* texture : std::as_const(textureOriginDelete))
        metteDaParte(texture);
    textureOriginDelete.clear();

    win->materiale.clear();
    // Entry 0 stays null, so materials count from 1; initTable() and the index of the current
    // material depend on it.
    win->materiale.append(nullptr);
    QHeaderView* intestazione = tabella->verticalHeader();
    for (int posizione = 0; posizione < tabella->rowCount(); ++posizione) {
        // Takes the rows in the order shown on screen: if logical row 2 has been dragged to the
        // top, its material gets index 1.
        const int riga = intestazione->logicalIndex(posizione);
        CTipoMateriale* m = materialeDellaRiga(riga);
        if (!m) {
            // The row keeps the material made for it, so a later acceptance reuses it.
            m = new CTipoMateriale(win);
            tabella->item(riga, kColNome)->setData(Qt::UserRole, datoPuntatore(m));
        }
        win->materiale.append(m);
        m->nomeMateriale = tabella->item(riga, kColNome)->text();
        m->coloreMatRGB = tabella->item(riga, kColMateriale)->background().color();
        m->coloreSpeculareRGB = tabella->item(riga, kColSpeculare)->background().color();
        m->coloreTrasparenzaRGB = tabella->item(riga, kColTrasparenza)->background().color();
        CtipoTexture* texture = textureDellaRiga(riga);
        // A replaced texture is not deleted on the spot, because another material may share it.
        // The parameters below are treated the same way.
        if (m->textureDiffuse != texture)
            metteDaParte(m->textureDiffuse);
        m->textureDiffuse = texture;
        auto* casella = qobject_cast<QCheckBox*>(tabella->cellWidget(riga, kColAttiva));
        m->textureAttiva = casella && casella->isChecked();
        CTipoMaterialeOspRay* parametri = parametriDellaRiga(riga);
        if (m->matOSP != parametri)
            metteDaParte(m->matOSP);
        m->matOsp = TipoMatOsp(tipoDellaRiga(riga));
        m->matOSP = parametri;
        qreal valore = 0;
        // Both cells passed the check above; should a reading fail here, the material keeps its
        // former coefficient.
        if (coefficienti.lineEditToReal(tabella->item(riga, kColAmbiente), 0, kCoeffMassimo, valore))
            m->coefficienteAmbientale = valore;
        if (coefficienti.lineEditToReal(tabella->item(riga, kColCoeffSpeculare), 0, kCoeffMassimo, valore))
            m->controlloSpeculare = valore;
    }
    win->numMateriali = int(win->materiale.size());
    // The first material takes over from a deleted current one. A size above 1 means that at least
    // one material follows the null entry.
    if (attualeCancellato && win->materiale.size() > 1) {
        win->indexMaterialeAttuale = 1;
        win->materialeAttuale = win->materiale.at(1);
    } else if (win->materialeAttuale) {
        // The current material may have moved with the rows.
        const qsizetype posizione = win->materiale.indexOf(win->materialeAttuale);
        // A current material that is not in the list gives -1 and leaves the index as it was.
        if (posizione > 0)
            win->indexMaterialeAttuale = int(posizione);
    }
    // Has to follow the rebuild, so that the scan sees what the materials hold now. The rows count
    // too, because the dialog stays open after Save and still uses their records.
    liberaRecordSciolti(true);

    win->aggiornaMenuMateriali();
    if (win->ui && win->ui->toolButton)
        win->ui->toolButton->animateClick();
    return true;
}

// ---- Records no one holds -----------------------------------------------------------

void DialogParametriMateriali::metteDaParte(QObject* record)
{
    // The set takes a record once however often it is set aside, so it is deleted once. Null is
    // left out.
    if (record)
        recordSospesi.insert(record);
}

// Deletes the records set aside that nothing refers to any more; those still held wait in the set
// for a later pass. With righe true the rows' own references count as well; the destructor passes
// false, since its rows are about to go.
void DialogParametriMateriali::liberaRecordSciolti(bool righe)
{
    if (recordSospesi.isEmpty())
        return;
    QSet<QObject*> tenuti;
    if (righe) {
        for (int riga = 0; riga < ui->tableWidgetMateriali->rowCount(); ++riga) {
            // Rows without a texture or parameters add null here, which does no harm because
            // recordSospesi never contains it.
            tenuti.insert(textureDellaRiga(riga));
            tenuti.insert(parametriDellaRiga(riga));
        }
    }
    // Materials out of the table (deleted, superseded) may still be held by elements
    // or by the undo history: what they hold stays.
    if (win) {
        // findChildren() looks at the whole object tree under win, so it also finds materials that
        // are no longer in win->materiale.
        const QList<CTipoMateriale*> materiali = win->findChildren<CTipoMateriale*>();
        for (const CTipoMateriale* m : materiali) {
            tenuti.insert(m->textureDiffuse);
            tenuti.insert(m->textureSpecular);
            tenuti.insert(m->matOSP);
        }
    }
    for (auto it = recordSospesi.begin(); it != recordSospesi.end();) {
        if (tenuti.contains(*it)) {
            ++it;
            continue;
        }
        // The preview must let go of the texture before the deletion, or it would be left with a
        // dangling pointer.
        if (ui->textureWidget->getMyTexture() == *it)
            ui->textureWidget->setTexture(nullptr);
        delete *it;
        // erase() returns the next position, so the iterator is advanced here or by the increment
        // above, not by both.
        it = recordSospesi.erase(it);
    }
}

// ---- The button box -----------------------------------------------------------------

void DialogParametriMateriali::on_buttonBox_clicked(QAbstractButton* button)
{
    // Works from the button pressed, because each one needs its own outcome: OK closes the dialog
    // only if the table is accepted.
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Reset:
        initTable();
        break;
    case QDialogButtonBox::RestoreDefaults:
        leggiParametriDefault();
        break;
    case QDialogButtonBox::Save:
        // The table goes into the window first, and the defaults are written only if that
        // succeeded. The dialog stays open either way.
        if (accettaTabella()) {
            utility::alertMessage(salvaParametriDefault() ? tr("Materiali default archiviati con successo!")
                                                          : tr("Errore archiviazione materiali!"));
        }
        break;
    case QDialogButtonBox::Cancel:
        reject();
        break;
    case QDialogButtonBox::Ok:
        // A field still being edited finishes first.
        ui->buttonBox->setFocus();
        // A refused table leaves the dialog open, so the user can correct it and press OK again.
        if (accettaTabella())
            accept();
        break;
    default:
        qCDebug(logDialoghi) << "DialogParametriMateriali: pulsante" << button;
        break;
    }
}
