/*
 * Edits stratigraphies, the named ordered stacks of layers kept in the window's list, through a
 * combo to pick one, a table with a row per layer and a graphic preview. Picking an entry fills
 * the table and m_stratiCorrenti together. Edits flow from the cells into those layer objects
 * through aggiorna, which runs before anything is stored. Adding or rewriting a stratigraphy then
 * stores fresh copies of them, parented to the stratigraphy that holds them. The combo and
 * win->stratigrafia are parallel, so an index in one is used directly in the other and both must
 * change together.
 */
#include "building/dialogstratigrafie.h"

#include "app/mainwindow.h"
#include "building/dialogstrati.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/widgetstratigrafia.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr QSize kDimensioneStratigrafie(1100, 595);
constexpr int kLarghezzaGruppo = 400;
constexpr int kLarghezzaEtichetta = 100;
constexpr int kLarghezzaAnteprima = 300;
constexpr int kLarghezzaZoom = 40;
constexpr int kSpaziaturaZoom = 3;
constexpr int kLarghezzaScelta = 200;
} // namespace

DialogStratigrafie::DialogStratigrafie(MainWindow* parent)
    : QDialog(parent)
    , win(parent)
{
    setObjectName(QStringLiteral("DialogStratigrafie"));
    setWindowTitle(tr("Stratigrafie"));
    resize(kDimensioneStratigrafie);
    auto* colonna = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    // The object name given here matters beyond lookup: connectSlotsByName pairs each button with
    // its on_<name>_clicked slot. With autoDefault off, Enter in the name field does not press one
    // of these buttons.
    auto pulsante = [this](const QString& testo, const char* nome) {
        auto* p = new QPushButton(testo, this);
        p->setObjectName(QLatin1String(nome));
        p->setAutoDefault(false);
        return p;
    };

    auto* gruppo = new QGroupBox(tr("Gestione stratigrafie"), this);
    gruppo->setObjectName(QStringLiteral("groupBox"));
    gruppo->setMaximumWidth(kLarghezzaGruppo);
    auto* lg = new QVBoxLayout(gruppo);
    auto* rigaScelta = new QHBoxLayout;
    auto* etichetta = new QLabel(tr("Stratigrafia: "), gruppo);
    etichetta->setMaximumWidth(kLarghezzaEtichetta);
    comboBoxStratigrafia = new QComboBox(gruppo);
    comboBoxStratigrafia->setObjectName(QStringLiteral("comboBoxStratigrafia"));
    rigaScelta->addWidget(etichetta);
    rigaScelta->addWidget(comboBoxStratigrafia);
    lg->addLayout(rigaScelta);
    lineEdit_nome = new QLineEdit(gruppo);
    lineEdit_nome->setObjectName(QStringLiteral("lineEdit_nome"));
    lg->addWidget(lineEdit_nome);
    auto* rigaPulsanti = new QHBoxLayout;
    rigaPulsanti->addWidget(pulsante(tr("Aggiungi"), "pushButtonAggiungi"));
    rigaPulsanti->addWidget(pulsante(tr("Cancella"), "pushButton_Cancella"));
    rigaPulsanti->addWidget(pulsante(tr("Modifica"), "pushButton_Modifica"));
    lg->addLayout(rigaPulsanti);
    alto->addWidget(gruppo);

    widget_stratigrafia = new WidgetStratigrafia(this);
    widget_stratigrafia->setObjectName(QStringLiteral("widget_stratigrafia"));
    widget_stratigrafia->setMinimumWidth(kLarghezzaAnteprima);
    widget_stratigrafia->setToolTip(tr("Grafico stratigrafia"));
    // The widget receives the address of the list, not its contents, so later changes to
    // m_stratiCorrenti need only an update() to be drawn.
    widget_stratigrafia->setStrati(&m_stratiCorrenti);
    alto->addWidget(widget_stratigrafia);
    auto* zoom = new QVBoxLayout;
    zoom->setSpacing(kSpaziaturaZoom);
    for (const auto& [testo, nome] : {std::pair<QString, const char*>{QStringLiteral("+"), "pushButton_zoompiu"},
                                      {QStringLiteral("-"), "pushButton_zoommeno"}, {QString(), "pushButton_aggiorna"}}) {
        QPushButton* p = pulsante(testo, nome);
        p->setMaximumWidth(kLarghezzaZoom);
        zoom->addWidget(p);
    }
    // The loop above keeps no pointer to its buttons, so this one is found again by the object
    // name it was just given.
    findChild<QPushButton*>(QStringLiteral("pushButton_aggiorna"))->setIcon(QIcon(QStringLiteral(":/icone/aggiorna.png")));
    alto->addLayout(zoom);
    colonna->addLayout(alto);

    tableWidgetStrati = new QTableWidget(0, DialogStrati::kNumColonne, this);
    tableWidgetStrati->setObjectName(QStringLiteral("tableWidgetStrati"));
    DialogStrati::preparaTabella(tableWidgetStrati);
    tableWidgetStrati->verticalHeader()->setVisible(true);
    tableWidgetStrati->horizontalHeader()->setVisible(true);
    // Dragging a row header changes only the visual order; logical row numbers and cells stay put.
    // Code that needs the order of the layers must therefore convert through the vertical header.
    tableWidgetStrati->verticalHeader()->setSectionsMovable(true);
    tableWidgetStrati->setDragEnabled(true);
    tableWidgetStrati->setDragDropMode(QAbstractItemView::InternalMove);
    colonna->addWidget(tableWidgetStrati);

    auto* basso = new QHBoxLayout;
    basso->addWidget(new QLabel(tr("Aggiungi strato: "), this));
    comboBox_strati = new QComboBox(this);
    comboBox_strati->setObjectName(QStringLiteral("comboBox_strati"));
    comboBox_strati->setMinimumWidth(kLarghezzaScelta);
    basso->addWidget(comboBox_strati);
    basso->addWidget(pulsante(tr("Aggiungi"), "pushButton_aggiungistrato"));
    basso->addWidget(pulsante(tr("Cancella"), "pushButton_cancellastrati"));
    basso->addStretch();
    colonna->addLayout(basso);
    auto* buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults,
        Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    colonna->addWidget(buttonBox);
    // These two slots do not follow the on_<name>_<signal> pattern, so they are connected by hand.
    connect(tableWidgetStrati, &QTableWidget::currentCellChanged, this, &DialogStratigrafie::myCurrentCellChanged);
    connect(tableWidgetStrati, &QTableWidget::itemPressed, this, &DialogStratigrafie::myItemPressed);
    // Must stay after the creation and naming of the children, because only objects that already
    // exist under this dialog are matched.
    QMetaObject::connectSlotsByName(this);
}

// Reloads both combos from the window and shows the first stratigraphy, or an empty editor if
// there is none. To be called again whenever the window's lists are replaced, as the defaults
// branch of the button box does.
void DialogStratigrafie::initTable()
{
    tableWidgetStrati->setRowCount(0);
    m_stratiCorrenti.clear();
    comboBox_strati->clear();
    for (CtipoStrato* s : std::as_const(win->strato)) {
        // Null layers can be skipped here because each entry carries its own pointer in UserRole
        // and its index is not used: from A, null, B the combo gets A and B, with B at index 1.
        if (!s)
            continue;
        comboBox_strati->addItem(s->nomeStrato);
        comboBox_strati->setItemData(comboBox_strati->count() - 1, s->coloreStrato, Qt::DecorationRole);
        comboBox_strati->setItemData(comboBox_strati->count() - 1, QVariant::fromValue(s), Qt::UserRole);
    }
    const QSignalBlocker blocco(comboBoxStratigrafia);
    comboBoxStratigrafia->clear();
    // A null stratigraphy still gets an entry, with empty text. Skipping it would shift the
    // following entries against win->stratigrafia and make later operations act on the wrong one.
    for (CTipoStratigrafia* s : std::as_const(win->stratigrafia))
        comboBoxStratigrafia->addItem(s ? s->nomeStratigrafia : QString());
    lineEdit_nome->clear();
    if (comboBoxStratigrafia->count() > 0) {
        comboBoxStratigrafia->setCurrentIndex(0);
        mostra(0);
    }
    widget_stratigrafia->update();
}

// Shows the stratigraphy at an index. The rows are linked to its own layer objects, not to copies.
// An index outside the list, such as the -1 of an empty combo, or a null entry gives a blank name
// and no rows.
void DialogStratigrafie::mostra(int indice)
{
    tableWidgetStrati->setRowCount(0);
    m_stratiCorrenti.clear();
    CTipoStratigrafia* s = win->stratigrafia.value(indice, nullptr);
    lineEdit_nome->setText(s ? s->nomeStratigrafia : QString());
    if (s) {
        for (CtipoStrato* strato : std::as_const(s->strati))
            aggiungiRigaStrato(strato);
    }
    aggiorna();
}

// The activated signal comes only from a choice made by the user, not from setCurrentIndex, which
// is why initTable and the deletion call mostra themselves.
void DialogStratigrafie::on_comboBoxStratigrafia_activated(int index)
{
    mostra(index);
}

// Appends to the table and to m_stratiCorrenti in one step, which keeps their counts equal. A null
// layer is refused for both, since aggiorna dereferences each entry of the list.
void DialogStratigrafie::aggiungiRigaStrato(CtipoStrato* strato)
{
    if (!strato)
        return;
    DialogStrati::aggiungiRiga(tableWidgetStrati, win, strato, true);
    m_stratiCorrenti << strato;
    widget_stratigrafia->update();
}

// Writes the cells into the layers by visual position. The objects keep their order in
// m_stratiCorrenti and it is their contents that change: if row 2 of three is dragged to the top,
// logicalIndex(0) is 2 and the first layer object receives the cells of row 2.
void DialogStratigrafie::aggiorna()
{
    QHeaderView* righe = tableWidgetStrati->verticalHeader();
    for (int posizione = 0; posizione < tableWidgetStrati->rowCount() && posizione < m_stratiCorrenti.size(); ++posizione) {
        const int riga = righe->logicalIndex(posizione);
        CtipoStrato* strato = m_stratiCorrenti.at(posizione);
        // Saved before the read so that the fallback below can put this layer's previous thickness
        // into the cell.
        const double spessore = strato->spessore;
        // A thickness that does not parse leaves the layer's own.
        if (!DialogStrati::leggiRiga(tableWidgetStrati, win, riga, strato, true)) {
            // leggiRiga writes nothing when the thickness fails, so the other columns would be
            // lost too. The old thickness is put in the cell for a second read, then the typed
            // text comes back: with "abc" typed, the name and the rest are stored, the thickness
            // stays and the user still sees "abc".
            QTableWidgetItem* cella = tableWidgetStrati->item(riga, DialogStrati::kColSpessore);
            const QString testo = cella ? cella->text() : QString();
            if (cella)
                cella->setText(win->FormatLunghezza().formatReal(spessore));
            DialogStrati::leggiRiga(tableWidgetStrati, win, riga, strato, true);
            if (cella)
                cella->setText(testo);
        }
    }
    // Needed because riscrivi points the preview at the stored list; this brings it back to the
    // working one.
    widget_stratigrafia->setStrati(&m_stratiCorrenti);
    widget_stratigrafia->update();
}

void DialogStratigrafie::on_pushButton_aggiorna_clicked()
{
    aggiorna();
}

// Duplicates the working layers in order. The copies have no parent, so the caller must give each
// one an owner.
QList<CtipoStrato*> DialogStratigrafie::copie() const
{
    QList<CtipoStrato*> lista;
    for (CtipoStrato* s : m_stratiCorrenti)
        lista << new CtipoStrato(s, win, nullptr);
    return lista;
}

// Checks, in this order, for an empty name, a name already taken and a table without rows, with a
// message for the first that fails. indiceProprio is the entry allowed to hold the name already;
// -1 matches no entry, so a new stratigraphy cannot reuse an existing name. Case counts: "Muro"
// and "muro" are different names.
bool DialogStratigrafie::nomeValido(const QString& nome, int indiceProprio)
{
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Inserisci il nome della stratigrafia"));
        return false;
    }
    const int trovato = comboBoxStratigrafia->findText(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (trovato >= 0 && trovato != indiceProprio) {
        utility::alertMessage(nome + tr(" esiste già. Operazione annullata."));
        return false;
    }
    if (tableWidgetStrati->rowCount() == 0) {
        utility::alertMessage(tr("Non ci sono strati"));
        return false;
    }
    return true;
}

void DialogStratigrafie::on_pushButtonAggiungi_clicked()
{
    const QString nome = lineEdit_nome->text();
    aggiorna();
    if (!nomeValido(nome, -1))
        return;
    auto* nuova = new CTipoStratigrafia(win, win);
    nuova->nomeStratigrafia = nome;
    // Copies are stored because the working layers may belong to the dialog or to another
    // stratigraphy.
    for (CtipoStrato* s : copie()) {
        s->setParent(nuova);
        nuova->strati << s;
    }
    win->stratigrafia.append(nuova);
    comboBoxStratigrafia->addItem(nome);
    win->setWindowModified(true);
}

// Replaces the name and layers of the current stratigraphy with what the editor holds. Returns
// false, leaving its name and list of layers as they were, if no stratigraphy is current or
// nomeValido refuses.
bool DialogStratigrafie::riscrivi()
{
    const int indice = comboBoxStratigrafia->currentIndex();
    CTipoStratigrafia* s = win->stratigrafia.value(indice, nullptr);
    if (!s)
        return false;
    const QString nome = lineEdit_nome->text();
    aggiorna();
    if (!nomeValido(nome, indice))
        return false;
    s->nomeStratigrafia = nome;
    // Clearing drops the pointers without deleting the objects: the table rows and
    // m_stratiCorrenti still refer to them, and copie() reads them just below.
    s->strati.clear();
    for (CtipoStrato* c : copie()) {
        c->setParent(s);
        s->strati << c;
    }
    comboBoxStratigrafia->setItemText(indice, nome);
    widget_stratigrafia->setStrati(&s->strati);
    widget_stratigrafia->update();
    win->setWindowModified(true);
    return true;
}

void DialogStratigrafie::on_pushButton_Modifica_clicked()
{
    riscrivi();
}

// Counts the walls and polygons in the scene that use this very object, compared by pointer and
// not by name. With soloConta false it also detaches it from each of them. Without a scene or a
// stratigraphy the result is 0.
int DialogStratigrafie::elementiConStratigrafia(CTipoStratigrafia* stratigrafia, bool soloConta)
{
    Scene* scena = win->getScene();
    if (!scena || !stratigrafia)
        return 0;
    int conto = 0;
    const auto items = scena->items();
    for (QGraphicsItem* item : items) {
        // The type tag is what justifies the static_cast that follows, so the tag and the class
        // must stay paired.
        if (item->type() == tipoItem(TYPE_WALL)) {
            auto* muro = static_cast<CTipoMurRec*>(item);
            if (muro->stratigrafia() == stratigrafia) {
                ++conto;
                if (!soloConta)
                    muro->setStratigrafia(nullptr);
            }
        } else if (item->type() == tipoItem(TYPE_POLYGON)) {
            auto* p = static_cast<CTipoSolSpezRec*>(item);
            if (p->stratigrafiaSolaio() == stratigrafia) {
                ++conto;
                if (!soloConta)
                    p->setStratigrafiaSolaio(nullptr);
            }
        }
    }
    return conto;
}

void DialogStratigrafie::on_pushButton_Cancella_clicked()
{
    const int indice = comboBoxStratigrafia->currentIndex();
    CTipoStratigrafia* s = win->stratigrafia.value(indice, nullptr);
    if (!s)
        return;
    // Counting first lets the user refuse before any element has changed. The elements are
    // detached before the entry leaves the list, so none keeps a stratigraphy that the window no
    // longer lists.
    if (elementiConStratigrafia(s, true) > 0) {
        const bool ok = Prompter::current()->confirm(
            QString(), tr("Ci sono elementi che usano questa stratigrafia. Questa operazione toglie la stratigrafia da "
                          "tutti gli elementi che la contengono. Vuoi continuare?"));
        if (!ok)
            return;
        elementiConStratigrafia(s, false);
    }
    {
        const QSignalBlocker blocco(comboBoxStratigrafia);
        comboBoxStratigrafia->removeItem(indice);
    }
    win->stratigrafia.removeAt(indice);
    win->setWindowModified(true);
    // The one now current is shown, so that a following rewrite cannot copy the deleted
    // layers into it; none left shows an empty editor.
    mostra(comboBoxStratigrafia->currentIndex());
}

void DialogStratigrafie::on_pushButton_aggiungistrato_clicked()
{
    auto* scelto = comboBox_strati->currentData(Qt::UserRole).value<CtipoStrato*>();
    if (!scelto)
        return;
    // The chosen catalogue layer is copied, so editing the new row does not alter the catalogue.
    // The copy belongs to the dialog until copie() duplicates it for a stratigraphy.
    aggiungiRigaStrato(new CtipoStrato(scelto, win, this));
}

void DialogStratigrafie::on_pushButton_cancellastrati_clicked()
{
    QList<int> righe;
    const auto intervalli = tableWidgetStrati->selectedRanges();
    for (const QTableWidgetSelectionRange& r : intervalli) {
        for (int i = r.topRow(); i <= r.bottomRow(); ++i) {
            // Selected ranges can overlap, and a row listed twice would make the second removal
            // hit a different row.
            if (!righe.contains(i))
                righe << i;
        }
    }
    // Descending order keeps the remaining numbers valid: with rows 1 and 3 selected, removing 1
    // first would turn row 3 into row 2.
    std::sort(righe.begin(), righe.end(), std::greater<int>());
    for (int r : std::as_const(righe)) {
        // The layer is looked up through the row, so this has to precede removeRow.
        m_stratiCorrenti.removeOne(DialogStrati::stratoDellaRiga(tableWidgetStrati, r));
        tableWidgetStrati->removeRow(r);
    }
    widget_stratigrafia->update();
}

// Each click multiplies the current scale, so the steps compound; no limit is applied here.
void DialogStratigrafie::on_pushButton_zoompiu_clicked()
{
    widget_stratigrafia->setScala(widget_stratigrafia->scala() * WidgetStratigrafia::kZoomAvanti);
    widget_stratigrafia->update();
}

void DialogStratigrafie::on_pushButton_zoommeno_clicked()
{
    widget_stratigrafia->setScala(widget_stratigrafia->scala() * WidgetStratigrafia::kZoomIndietro);
    widget_stratigrafia->update();
}

void DialogStratigrafie::on_buttonBox_clicked(QAbstractButton* button)
{
    // The box is taken from sender(), so this slot works only when invoked by its signal; called
    // directly, it falls to the default case and does nothing.
    auto* box = qobject_cast<QDialogButtonBox*>(sender());
    switch (box ? box->standardButton(button) : QDialogButtonBox::NoButton) {
    case QDialogButtonBox::RestoreDefaults:
        if (win->leggiStratigrafieDefault())
            initTable();
        else
            utility::alertMessage(tr("Stratigrafie default non trovate"));
        break;
    case QDialogButtonBox::Save:
        // The rewrite precedes the saving of the defaults so that accepted edits are already in
        // the window's list.
        riscrivi();
        utility::alertMessage(win->salvaStratigrafieDefault() ? tr("Stratigrafie default archiviate con successo!")
                                                              : tr("Errore archiviazione stratigrafie!"));
        accept();
        break;
    case QDialogButtonBox::Ok:
        riscrivi();
        accept();
        break;
    case QDialogButtonBox::Cancel: reject(); break;
    default: break;
    }
}

// Checks a thickness when its cell is left. A valid value goes straight to the layer at the row's
// visual position, so the preview follows without a full aggiorna. With no previous cell the
// column is -1 and nothing happens.
void DialogStratigrafie::myCurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousColumn != DialogStrati::kColSpessore)
        return;
    QTableWidgetItem* cella = tableWidgetStrati->item(previousRow, previousColumn);
    if (!cella)
        return;
    qreal valore = 0;
    minputOK = win->FormatLunghezza().lineEditToReal(cella, -DialogStrati::kLimiteSpessore, DialogStrati::kLimiteSpessore, valore);
    if (!minputOK) {
        merrorRow = previousRow;
        merrorColumn = previousColumn;
        // Going back to the bad cell changes the current cell again; blocking the table's signals
        // stops that from re-entering this slot.
        const QSignalBlocker blocco(tableWidgetStrati);
        tableWidgetStrati->setCurrentItem(cella);
        tableWidgetStrati->editItem(cella);
        return;
    }
    const int posizione = tableWidgetStrati->verticalHeader()->visualIndex(previousRow);
    if (posizione >= 0 && posizione < m_stratiCorrenti.size()) {
        m_stratiCorrenti.at(posizione)->spessore = valore;
        widget_stratigrafia->update();
    }
}

// While a thickness is still wrong, a press anywhere on an item leads back to that cell, and the
// colour chooser does not open. Otherwise a press on a colour cell asks for a new colour, and an
// invalid answer leaves the cell as it is. Both paths end in aggiorna, whose fallback copes with
// the unparsed thickness.
void DialogStratigrafie::myItemPressed(QTableWidgetItem* item)
{
    if (!minputOK && merrorRow >= 0) {
        if (QTableWidgetItem* cella = tableWidgetStrati->item(merrorRow, merrorColumn)) {
            tableWidgetStrati->setCurrentItem(cella);
            tableWidgetStrati->editItem(cella);
        }
    } else if (item && item->column() == DialogStrati::kColColore) {
        const QColor scelto = Prompter::current()->chooseColor(item->background().color(), win);
        if (scelto.isValid())
            item->setBackground(scelto);
    }
    aggiorna();
}
