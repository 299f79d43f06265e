/*
 * Edits the window's list of layers in a table with one row per layer, where combos, a fill button
 * and a check box sit in the cells. A row built from an existing layer carries its pointer in the
 * name cell, while added, copied or imported rows carry none. Cell edits reach the layers only
 * through accettaTabella, which validates all rows before writing. Selected rows can be exported
 * to a binary file, and a file's layers are imported as new rows. A thickness that does not parse
 * is remembered in minputOK, merrorRow and merrorColumn, and blocks acceptance and export until
 * corrected.
 */
#include "building/dialogstrati.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipostrato.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "styles/combomaterialedelegate.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr QSize kDimensioneStrati(1100, 524);
constexpr int kLarghezzaPulsante = 100;
constexpr int kLarghezzaNome = 150;
constexpr int kLarghezzaSpessore = 80;
constexpr int kLarghezzaCategoria = 120;
constexpr int kLarghezzaStrutturale = 80;
// Rows of the computation combo.
enum { kSceltaSuperficie, kSceltaVolume, kSceltaNessuno };

// Gives an empty string when the system reports no documents folder, since value(0) does not fail
// on an empty list.
QString documenti()
{
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

// Two constants lead to each of the first two rows, and any other value shows as none. leggiRiga
// writes back only the CtipoStrato constants, so accepting a row whose layer held kVolume stores
// kComputaVolume.
int sceltaComputazione(int computazione)
{
    switch (computazione) {
    case CtipoStrato::kComputaSuperficie:
    case kSuperficieTotale: return kSceltaSuperficie;
    case CtipoStrato::kComputaVolume:
    case kVolume: return kSceltaVolume;
    default: return kSceltaNessuno;
    }
}

// Returns null if the cell holds no widget or one of another class. Subclasses of QComboBox pass
// the cast.
QComboBox* comboDi(QTableWidget* t, int riga, int colonna)
{
    return qobject_cast<QComboBox*>(t->cellWidget(riga, colonna));
}
} // namespace

// Leaves the table without rows; initTable fills it from the window's list.
DialogStrati::DialogStrati(MainWindow* parent)
    : QDialog(parent)
    , win(parent)
{
    setObjectName(QStringLiteral("DialogStrati"));
    setWindowTitle(tr("Strati"));
    resize(kDimensioneStrati);
    auto* colonna = new QVBoxLayout(this);
    tableWidgetStrati = new QTableWidget(0, kNumColonne, this);
    tableWidgetStrati->setObjectName(QStringLiteral("tableWidgetStrati"));
    preparaTabella(tableWidgetStrati);
    colonna->addWidget(tableWidgetStrati);
    auto* riga = new QHBoxLayout;
    // The object name decides which slot the button reaches, through connectSlotsByName at the end
    // of the constructor. Auto-default is off so that Enter, used to end a cell edit, does not
    // press one of these buttons.
    auto pulsante = [this, riga](const QString& testo, const QString& suggerimento, const char* nome) {
        auto* p = new QPushButton(testo, this);
        p->setObjectName(QLatin1String(nome));
        p->setToolTip(suggerimento);
        p->setMaximumWidth(kLarghezzaPulsante);
        p->setAutoDefault(false);
        riga->addWidget(p);
    };
    pulsante(QStringLiteral("+"), tr("Aggiungi materiale"), "pushButtonAggiungi");
    pulsante(QStringLiteral("-"), tr("Cancella materiali selezionati"), "pushButtonCancella");
    pulsante(tr("Esporta"), tr("Esporta materiali selezionati"), "pushButton_esporta");
    pulsante(tr("Importa"), tr("Importa materiali"), "pushButton_importa");
    riga->addStretch();
    colonna->addLayout(riga);
    auto* buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults,
        Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    colonna->addWidget(buttonBox);
    connect(tableWidgetStrati, &QTableWidget::currentCellChanged, this, &DialogStrati::myCurrentCellChanged);
    connect(tableWidgetStrati, &QTableWidget::itemPressed, this, &DialogStrati::myItemPressed);
    QMetaObject::connectSlotsByName(this);
}

// The labels are listed in the order of the column constants, so a column moved in one must move
// in the other. The count is set first because labels beyond the existing columns would be
// ignored.
void DialogStrati::preparaTabella(QTableWidget* t)
{
    t->setColumnCount(kNumColonne);
    t->setHorizontalHeaderLabels({tr("Nome"), tr("Materiale"), tr("Colore"), tr("Retino"), tr("Spessore"), tr("Codice"),
                                  tr("Computazione"), tr("Categoria"), tr("Insieme"), tr("Strutturale")});
    t->setColumnWidth(kColNome, kLarghezzaNome);
    t->setColumnWidth(kColSpessore, kLarghezzaSpessore);
    t->setColumnWidth(kColCategoria, kLarghezzaCategoria);
    t->setColumnWidth(kColStrutturale, kLarghezzaStrutturale);
}

// Appends a row showing the given layer, or default values when it is null. With collega true the
// row stays tied to that layer, which must then outlive the table row. Pass false for a layer
// about to be deleted, or the name cell would keep a dangling pointer.
void DialogStrati::aggiungiRiga(QTableWidget* t, MainWindow* win, CtipoStrato* strato, bool collega)
{
    const int riga = t->rowCount();
    t->setRowCount(riga + 1);
    auto* nome = new QTableWidgetItem(strato ? strato->nomeStrato : tr("Testo"));
    if (strato && collega)
        nome->setData(Qt::UserRole, QVariant::fromValue(strato));
    t->setItem(riga, kColNome, nome);

    // The material cell shows its choice as a swatch, as the panel's material combos do.
    auto* materiale = new MaterialiComboBox(t);
    materiale->setItemDelegate(new comboMaterialeDelegate(materiale));
    materiale->addItem(tr("nessuno"));
    // Row i of the combo is material i of the window's list, and a null entry keeps its place with
    // an empty name. leggiRiga turns the row back into a material by that index.
    for (int i = 1; i < win->materiale.size(); ++i) {
        CTipoMateriale* m = win->materiale.at(i);
        materiale->addItem(m ? m->nomeMateriale : QString());
        if (m)
            materiale->setItemData(i, MaterialiComboBox::campione(*m, materiale->rect().size()), Qt::DecorationRole);
    }
    // A material that is not in the list gives -1 and leaves the combo with nothing chosen, which
    // leggiRiga reads as no material.
    materiale->setCurrentIndex(strato ? int(win->materiale.indexOf(strato->materiale)) : 0);
    t->setCellWidget(riga, kColMateriale, materiale);

    auto* colore = new QTableWidgetItem(QString());
    if (strato)
        colore->setBackground(strato->coloreStrato);
    t->setItem(riga, kColColore, colore);

    // Bound to the window: pressing it chooses through the fills table.
    auto* retino = new FillButton(win);
    retino->setFill(strato ? strato->riempimento : nullptr);
    // The table takes ownership of a cell widget, so removing the row also deletes it.
    t->setCellWidget(riga, kColRetino, retino);

    // The thickness is shown as text through the window's length format, and leggiRiga parses it
    // with the same format. The two must stay paired, or values would change on a plain open and
    // accept.
    t->setItem(riga, kColSpessore, new QTableWidgetItem(strato ? win->FormatLunghezza().formatReal(strato->spessore) : QString()));
    t->setItem(riga, kColCodice, new QTableWidgetItem(strato ? strato->codiceStrato : QString()));

    auto* computazione = new QComboBox(t);
    computazione->addItems({tr("Superficie"), tr("Volume"), tr("Nessuno")});
    computazione->setCurrentIndex(strato ? sceltaComputazione(strato->computazione) : kSceltaSuperficie);
    t->setCellWidget(riga, kColComputazione, computazione);

    auto* categoria = new QComboBox(t);
    categoria->addItems(QStringList(win->listaCategorie.cbegin(), win->listaCategorie.cend()));
    categoria->setCurrentIndex(strato ? strato->categoria : 0);
    t->setCellWidget(riga, kColCategoria, categoria);
    auto* insieme = new QComboBox(t);
    insieme->addItems(QStringList(win->listaInsieme.cbegin(), win->listaInsieme.cend()));
    insieme->setCurrentIndex(strato ? strato->insieme : 0);
    t->setCellWidget(riga, kColInsieme, insieme);

    auto* strutturale = new QCheckBox(t);
    strutturale->setChecked(strato && strato->strutturale);
    t->setCellWidget(riga, kColStrutturale, strutturale);
}

// Null means that the row has no layer yet: it was added, copied or imported, and accettaTabella
// will create one.
CtipoStrato* DialogStrati::stratoDellaRiga(QTableWidget* t, int riga)
{
    QTableWidgetItem* nome = t->item(riga, kColNome);
    return nome ? nome->data(Qt::UserRole).value<CtipoStrato*>() : nullptr;
}

// Copies one row into the given layer. The thickness is parsed before anything is assigned, so on
// false the layer is untouched. With strutturale false the check box is not read and the layer
// keeps its own flag. The limits are symmetric, so negative thicknesses within them are accepted.
bool DialogStrati::leggiRiga(QTableWidget* t, MainWindow* win, int riga, CtipoStrato* strato, bool strutturale)
{
    qreal spessore = 0;
    QTableWidgetItem* cellaSpessore = t->item(riga, kColSpessore);
    if (!cellaSpessore || !win->FormatLunghezza().lineEditToReal(cellaSpessore, -kLimiteSpessore, kLimiteSpessore, spessore))
        return false;
    strato->nomeStrato = t->item(riga, kColNome) ? t->item(riga, kColNome)->text() : QString();
    strato->codiceStrato = t->item(riga, kColCodice) ? t->item(riga, kColCodice)->text() : QString();
    // A cell that was never coloured has a default brush, whose colour is black.
    if (QTableWidgetItem* colore = t->item(riga, kColColore))
        strato->coloreStrato = colore->background().color();
    // A row showing no material stores none.
    const int indiceMateriale = comboDi(t, riga, kColMateriale) ? comboDi(t, riga, kColMateriale)->currentIndex() : -1;
    strato->materiale = indiceMateriale >= 0 ? win->materiale.value(indiceMateriale, nullptr) : nullptr;
    if (auto* retino = qobject_cast<FillButton*>(t->cellWidget(riga, kColRetino)))
        strato->riempimento = retino->fill();
    strato->spessore = spessore;
    const int scelta = comboDi(t, riga, kColComputazione) ? comboDi(t, riga, kColComputazione)->currentIndex() : -1;
    strato->computazione = scelta == kSceltaSuperficie ? CtipoStrato::kComputaSuperficie
                           : scelta == kSceltaVolume   ? CtipoStrato::kComputaVolume
                                                       : CtipoStrato::kComputaNulla;
    // A combo with no choice returns -1, which is stored as 0. A layer of category 7 in a list of
    // five, for example, shows a blank combo and is read back as category 0.
    strato->categoria = short(qMax(0, comboDi(t, riga, kColCategoria)->currentIndex()));
    strato->insieme = short(qMax(0, comboDi(t, riga, kColInsieme)->currentIndex()));
    if (strutturale) {
        if (auto* casella = qobject_cast<QCheckBox*>(t->cellWidget(riga, kColStrutturale)))
            strato->strutturale = casella->isChecked();
    }
    return true;
}

// Discards the rows, with any edits in them, and rebuilds them from the window. Null entries are
// skipped, so a list of A, null, B gives rows 0 and 1: row numbers are not list indexes, and the
// pointer in the name cell is what identifies the layer.
void DialogStrati::initTable()
{
    tableWidgetStrati->setRowCount(0);
    for (CtipoStrato* strato : std::as_const(win->strato)) {
        if (strato)
            aggiungiRiga(tableWidgetStrati, win, strato, true);
    }
}

// Carries the table into the window's list in two passes, the first only to validate. Returns
// false, with the list and its layers unchanged, when a thickness is invalid.
bool DialogStrati::accettaTabella()
{
    if (!minputOK)
        return false;
    // Every row is read into a copy first, so that a thickness that does not parse
    // leaves list and layers as they were.
    std::vector<std::unique_ptr<CtipoStrato>> letti;
    for (int r = 0; r < tableWidgetStrati->rowCount(); ++r) {
        auto copia = std::make_unique<CtipoStrato>(win);
        if (!leggiRiga(tableWidgetStrati, win, r, copia.get(), true))
            return false;
        letti.push_back(std::move(copia));
    }
    QVector<CtipoStrato*> nuovi;
    bool cambiato = false;
    for (int r = 0; r < tableWidgetStrati->rowCount(); ++r) {
        CtipoStrato* strato = stratoDellaRiga(tableWidgetStrati, r);
        if (!strato) {
            // A row without a layer gets a new one, and that alone counts as a change.
            strato = new CtipoStrato(win, win);
            cambiato = true;
        }
        const CtipoStrato* l = letti[size_t(r)].get();
        // The comparison must come before the write below, as afterwards the layer and the copy
        // would be equal and no edit would be noticed.
        cambiato = cambiato || strato->nomeStrato != l->nomeStrato || strato->codiceStrato != l->codiceStrato
                   || strato->coloreStrato != l->coloreStrato || strato->materiale != l->materiale
                   || strato->riempimento != l->riempimento || strato->spessore != l->spessore
                   || strato->computazione != l->computazione || strato->categoria != l->categoria
                   || strato->insieme != l->insieme || strato->strutturale != l->strutturale;
        // The first pass has already parsed these cells, so the result is not tested again.
        leggiRiga(tableWidgetStrati, win, r, strato, true);
        nuovi << strato;
    }
    // Comparing the lists catches what the fields cannot show, such as a removed row. A layer
    // whose row was removed leaves the list, but the object is not deleted here.
    cambiato = cambiato || nuovi != win->strato;
    win->strato = nuovi;
    if (cambiato)
        win->setWindowModified(true);
    return true;
}

// Returns each selected row once, going bottom up within a range but following the order of the
// ranges: ranges 1 to 3 and 5 to 5 give 3, 2, 1, 5. Callers that need a strict order must sort.
QList<int> DialogStrati::righeSelezionate() const
{
    QList<int> righe;
    const auto intervalli = tableWidgetStrati->selectedRanges();
    for (const QTableWidgetSelectionRange& r : intervalli) {
        for (int i = r.bottomRow(); i >= r.topRow(); --i) {
            if (!righe.contains(i))
                righe << i;
        }
    }
    return righe;
}

// Copies the selected rows, or the last one if none is selected, or adds a default row to an empty
// table. The copies go to the end, so the source row numbers stay valid while the loop runs.
// Copies of selected rows start with the structural box off, whereas the copy of the last row
// keeps its state.
void DialogStrati::on_pushButtonAggiungi_clicked()
{
    QList<int> selezionate = righeSelezionate();
    std::sort(selezionate.begin(), selezionate.end(), std::greater<int>());
    QTableWidget* t = tableWidgetStrati;
    auto copia = [this, t](int sorgente, bool strutturale) {
        // The new row is unlinked on purpose: with the source's pointer, two rows would write to
        // the same layer on acceptance. Building it first also guarantees that the cells and
        // widgets filled below exist.
        aggiungiRiga(t, win, nullptr, false);
        const int nuova = t->rowCount() - 1;
        for (int c : {kColNome, kColSpessore, kColCodice})
            t->item(nuova, c)->setText(t->item(sorgente, c) ? t->item(sorgente, c)->text() : QString());
        if (QTableWidgetItem* colore = t->item(sorgente, kColColore))
            t->item(nuova, kColColore)->setBackground(colore->background());
        for (int c : {kColMateriale, kColComputazione, kColCategoria, kColInsieme})
            comboDi(t, nuova, c)->setCurrentIndex(comboDi(t, sorgente, c)->currentIndex());
        qobject_cast<FillButton*>(t->cellWidget(nuova, kColRetino))
            ->setFill(qobject_cast<FillButton*>(t->cellWidget(sorgente, kColRetino))->fill());
        qobject_cast<QCheckBox*>(t->cellWidget(nuova, kColStrutturale))
            ->setChecked(strutturale && qobject_cast<QCheckBox*>(t->cellWidget(sorgente, kColStrutturale))->isChecked());
    };
    if (!selezionate.isEmpty()) {
        for (int r : std::as_const(selezionate))
            copia(r, false);
    } else if (t->rowCount() > 0) {
        copia(t->rowCount() - 1, true);
    } else {
        aggiungiRiga(t, win, nullptr, false);
    }
    t->scrollToBottom();
}

void DialogStrati::on_pushButtonCancella_clicked()
{
    QList<int> selezionate = righeSelezionate();
    // Rows are removed from the bottom up because each removal shifts those below it. With rows 1
    // and 3 selected, removing 1 first would turn the old row 3 into row 2. The layers themselves
    // are not affected until the table is accepted.
    std::sort(selezionate.begin(), selezionate.end(), std::greater<int>());
    for (int r : std::as_const(selezionate))
        tableWidgetStrati->removeRow(r);
}

// Writes a count followed by the layers, in the order that leggiFileStrati expects. The pointers
// must not be null and remain the caller's. On failure it returns false with the reason in errore.
bool DialogStrati::scriviFileStrati(const QString& file, MainWindow* win, const QList<CtipoStrato*>& strati,
                                    QString& errore)
{
    Q_UNUSED(win);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file intact.
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly)) {
        errore = uscita.errorString();
        return false;
    }
    QDataStream out(&uscita);
    // The reader sets the same stream version. Changing it on one side only could alter how Qt
    // types are encoded and make files unreadable.
    out.setVersion(_DataStream_);
    out << qint32(strati.size());
    for (CtipoStrato* s : strati)
        s->serialize(out);
    // A stream error skips the commit through the short circuit, and the temporary file is then
    // discarded.
    if (out.status() != QDataStream::Ok || !uscita.commit()) {
        errore = uscita.errorString();
        return false;
    }
    return true;
}

// Returns layers that the caller must delete. An empty list is not a failure in itself, since a
// count of 0 is valid: the caller has to look at errore, which should be empty beforehand.
QList<CtipoStrato*> DialogStrati::leggiFileStrati(const QString& file, MainWindow* win, QString& errore)
{
    QFile ingresso(file);
    if (!ingresso.open(QIODevice::ReadOnly)) {
        errore = ingresso.errorString();
        return {};
    }
    QDataStream in(&ingresso);
    in.setVersion(_DataStream_);
    // What reading may add to the window's tables, to be taken back if the file is bad.
    const qsizetype materiali = win->materiale.size();
    const QVector<QString> categorie = win->listaCategorie;
    const QVector<QString> insiemi = win->listaInsieme;
    std::vector<std::unique_ptr<CtipoStrato>> letti;
    qint32 conto = -1;
    in >> conto;
    // The count is checked against the bytes left before any layer is read, so a damaged number
    // cannot start a huge loop. If 1000 bytes remained and the minimum were 50, a count above 20
    // would be refused.
    bool buono = in.status() == QDataStream::Ok && conto >= 0
                 && qint64(conto) <= (ingresso.size() - ingresso.pos()) / CtipoStrato::kByteMinimi;
    for (qint32 i = 0; buono && i < conto; ++i) {
        auto strato = std::make_unique<CtipoStrato>(win);
        strato->deserialize(in);
        buono = in.status() == QDataStream::Ok;
        letti.push_back(std::move(strato));
    }
    // Bytes left over after the last layer also make the file invalid.
    buono = buono && in.atEnd();
    if (!buono) {
        // The layers go first because they may point to the materials deleted next. The rollback
        // relies on reading to append materials at the end: all those beyond the earlier size are
        // removed, and numMateriali is brought back in line with the list.
        letti.clear();
        while (win->materiale.size() > materiali)
            delete win->materiale.takeLast();
        win->numMateriali = int(win->materiale.size());
        win->listaCategorie = categorie;
        win->listaInsieme = insiemi;
        errore = tr("il file è danneggiato o non è un file di strati");
        return {};
    }
    QList<CtipoStrato*> strati;
    for (auto& s : letti)
        strati << s.release();
    return strati;
}

// Writes the selected rows as they appear in the table, including edits not yet accepted. All rows
// are read before the file name is asked for, so an invalid thickness ends the export first.
void DialogStrati::on_pushButton_esporta_clicked()
{
    if (tableWidgetStrati->rowCount() < 2)
        return;
    const QList<int> righe = righeSelezionate();
    if (righe.isEmpty()) {
        utility::alertMessage(tr("Non ci sono materiali selezionati!"));
        return;
    }
    if (!minputOK)
        return;
    // Copies of the rows are written: the export changes no layer, and a thickness that
    // does not parse stops it before anything is written.
    std::vector<std::unique_ptr<CtipoStrato>> copie;
    for (int r : righe) {
        CtipoStrato* strato = stratoDellaRiga(tableWidgetStrati, r);
        auto copia = strato ? std::make_unique<CtipoStrato>(strato, win) : std::make_unique<CtipoStrato>(win);
        if (strato) {
            // These two lists have no column in the table and leggiRiga does not set them, so they
            // are taken from the layer.
            copia->listaReal = strato->listaReal;
            copia->listaString = strato->listaString;
        }
        if (!leggiRiga(tableWidgetStrati, win, r, copia.get(), false))
            return;
        copie.push_back(std::move(copia));
    }
    QString file = Prompter::current()->saveFileName(tr("Esporta formato strati"), documenti(), QStringLiteral("*.stra"));
    if (file.isEmpty())
        return;
    // The extension is added only when there is none: "muri" becomes "muri.stra", while "muri.v2"
    // stays as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".stra");
    // The list only borrows the pointers. The copies stay alive until the end of the method, after
    // the write.
    QList<CtipoStrato*> strati;
    for (auto& c : copie)
        strati << c.get();
    QString errore;
    if (!scriviFileStrati(file, win, strati, errore))
        utility::alertMessage(tr("Impossibile scrivere il file %1: %2").arg(file, errore));
}

// Adds the layers of a file as unlinked rows below the existing ones. They join the window's list
// only when the table is accepted.
void DialogStrati::on_pushButton_importa_clicked()
{
    const QString file = Prompter::current()->openFileName(tr("Apri File"), documenti(), tr("Importa strati (*.stra)"));
    if (file.isEmpty())
        return;
    QString errore;
    const QList<CtipoStrato*> strati = leggiFileStrati(file, win, errore);
    if (!errore.isEmpty()) {
        utility::alertMessage(tr("Impossibile importare %1: %2").arg(file, errore));
        return;
    }
    for (CtipoStrato* s : strati) {
        // The row has copied what it shows into its cells and does not hold the pointer, which is
        // what allows the delete on the next line.
        aggiungiRiga(tableWidgetStrati, win, s, false);
        delete s;
    }
}

void DialogStrati::on_buttonBox_clicked(QAbstractButton* button)
{
    // The box is recovered from the signal's sender, so this slot works only when called through a
    // signal. Called directly, it finds no box and does nothing.
    auto* box = qobject_cast<QDialogButtonBox*>(sender());
    switch (box ? box->standardButton(button) : QDialogButtonBox::NoButton) {
    case QDialogButtonBox::RestoreDefaults:
        if (win->leggiStratiDefault())
            initTable();
        else
            utility::alertMessage(tr("Strati default non trovati"));
        break;
    case QDialogButtonBox::Save:
        // The table is accepted first so that the window's list already holds the edits when the
        // defaults are saved. An invalid thickness keeps the dialog open, whereas the outcome of
        // the save is only reported and the dialog closes either way.
        if (!accettaTabella())
            return;
        utility::alertMessage(win->salvaStratiDefault() ? tr("Strati default archiviati con successo!")
                                                        : tr("Errore archiviazione strati!"));
        accept();
        break;
    case QDialogButtonBox::Ok:
        if (accettaTabella())
            accept();
        break;
    case QDialogButtonBox::Cancel: reject(); break;
    default: break;
    }
}

// Puts the cursor back in the cell recorded as wrong and opens its editor. It does nothing if that
// cell no longer exists.
void DialogStrati::tornaAllErrore()
{
    if (QTableWidgetItem* cella = tableWidgetStrati->item(merrorRow, merrorColumn)) {
        tableWidgetStrati->setCurrentItem(cella);
        tableWidgetStrati->editItem(cella);
    }
}

// Checks a thickness when the user leaves its cell, by keyboard or mouse. Leaving the corrected
// cell sets minputOK to true again, which unblocks the rest of the dialog.
void DialogStrati::myCurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousColumn != kColSpessore)
        return;
    QTableWidgetItem* cella = tableWidgetStrati->item(previousRow, previousColumn);
    if (!cella)
        return;
    qreal valore = 0;
    minputOK = win->FormatLunghezza().lineEditToReal(cella, -kLimiteSpessore, kLimiteSpessore, valore);
    if (!minputOK) {
        merrorRow = previousRow;
        merrorColumn = previousColumn;
        // Going back changes the current cell and would call this slot again. If the user had
        // moved from a bad thickness in row 2 to a good one in row 3, that second call would check
        // row 3 and set minputOK to true, hiding the error.
        const QSignalBlocker blocco(tableWidgetStrati);
        tornaAllErrore();
    }
}

void DialogStrati::myItemPressed(QTableWidgetItem* item)
{
    // While a thickness is wrong, a press on an item leads back to it, and the colour chooser does
    // not open.
    if (!minputOK && merrorRow >= 0) {
        tornaAllErrore();
        return;
    }
    if (!item || item->column() != kColColore)
        return;
    // The chooser starts from the cell's colour, and an invalid result, meaning no choice, leaves
    // the cell as it was.
    const QColor scelto = Prompter::current()->chooseColor(item->background().color(), win);
    if (scelto.isValid())
        item->setBackground(scelto);
}
