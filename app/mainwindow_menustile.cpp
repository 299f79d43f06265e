// The style combos of the side panel and the inspector, filled from the window's style
// tables: favourite colours, line thicknesses, line types, materials, build-ups and the
// line terminators' delegates. Each refill keeps its combo quiet (no change signal), and
// rows follow table order, so a row number is the index elements store.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/ctipomateriale.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipotexture.h"
#include "styles/colorbutton.h"
#include "styles/colorcombobox.h"
#include "styles/combomaterialedelegate.h"
#include "styles/combospessoredelegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/materialicombobox.h"
#include "styles/righedelegati.h"
#include "styles/spessorelineacombo.h"
#include "styles/tipolineacombo.h"
#include "styles/texturebutton.h"

#include <QBrush>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStringList>

#include <vector>

namespace {

// Every material combo of the panel and the inspector, the inspector's first: its size
// is the swatches'. A page not built yet has none of its combos.
const char* const kCombiMateriali[] = {
    "materiali", "comboBoxMaterialeC", "comboBoxMaterialeR", "comboBox_materialepedate",
    "comboBox_materialealzate", "comboBox_materialefianchi", "comboBox_materialeinferiore",
    "comboBox_materialemesh", "comboBox_materialesolaiosopra", "comboBox_materialesolaiofianchi",
    "comboBox_solaiosotto", "comboBox_materialeMuroEsterno", "comboBox_materialeMuroSopra",
    "comboBox_materialeMuroInterno", "comboBox_materialeMuroSotto", "comboBox_materialeMuroEstremi",
    "comboBox_Apertura_mat_esterno", "comboBox_Apertura_mat_interno",
};

const char* const kCombiStratigrafie[] = {"comboBox_stratigrafiamuro", "comboBox_stratigrafiasolai"};

const char* const kCombiSpessori[] = {"spessori", "comboBox_spessoreMuro"};

// Line colour and line thickness when the panel is first filled.
constexpr qreal kSpessoreLineaIniziale = 2.5;
constexpr int kIndiceSpessoreIniziale = 1;

// Walks the tree in findChild's order (a parent's own children first, then each child's
// subtree) and gives each name the first match, as findChild would.
template <typename T>
void cercaNomi(const QObject* genitore, const QStringList& nomi, QList<T*>& trovati, qsizetype& mancanti)
{
    const QObjectList& figli = genitore->children();
    for (QObject* figlio : figli) {
        auto* w = qobject_cast<T*>(figlio);
        const qsizetype i = w ? nomi.indexOf(w->objectName()) : -1;
        if (i >= 0 && !trovati.at(i)) {
            trovati[i] = w;
            --mancanti;
        }
    }
    for (QObject* figlio : figli) {
        if (mancanti == 0)
            return;
        cercaNomi(figlio, nomi, trovati, mancanti);
    }
}

// The combos with these names, in this order, found in one walk: the window keeps the
// entries of every style table it has held as children, so a walk per name would grow
// with the session.
template <typename T = QComboBox, std::size_t N>
QList<T*> perNome(const QObject* finestra, const char* const (&nomi)[N])
{
    QStringList cercati;
    for (const char* nome : nomi)
        cercati << QString::fromLatin1(nome);
    QList<T*> trovati(cercati.size(), nullptr);
    qsizetype mancanti = cercati.size();
    cercaNomi(finestra, cercati, trovati, mancanti);
    trovati.removeAll(nullptr);
    return trovati;
}

struct RigaCombo {
    QString testo;
    QVariant dato;
};

// Appends the rows, each with its data under `ruolo`, in one insertion: a long table
// would otherwise have the combo and its list react to every row.
void riempiRighe(QComboBox* combo, const QVector<RigaCombo>& righe, int ruolo)
{
    auto* modello = qobject_cast<QStandardItemModel*>(combo->model());
    if (!modello) {
        for (const RigaCombo& riga : righe) {
            combo->addItem(QIcon(), riga.testo);
            combo->setItemData(combo->count() - 1, riga.dato, ruolo);
        }
        return;
    }
    QList<QStandardItem*> voci;
    voci.reserve(righe.size());
    for (const RigaCombo& riga : righe) {
        auto* voce = new QStandardItem(riga.testo);
        if (riga.dato.isValid())
            voce->setData(riga.dato, ruolo);
        voci << voce;
    }
    modello->invisibleRootItem()->appendRows(voci);
}

// The row the combo shows, shown again after a refill when the table still has it: an
// editor's OK refills the combos, and the panel must not then show the first row
// ("Nessuno") as though the element's or the tool's style had changed.
class RigaMantenuta
{
public:
    explicit RigaMantenuta(QComboBox* combo) : RigaMantenuta(combo, combo->currentIndex()) {}
    RigaMantenuta(QComboBox* combo, int riga) : m_combo(combo), m_riga(riga) {}
    ~RigaMantenuta()
    {
        if (m_riga >= 0 && m_riga < m_combo->count())
            m_combo->setCurrentIndex(m_riga);
    }
    RigaMantenuta(const RigaMantenuta&) = delete;
    RigaMantenuta& operator=(const RigaMantenuta&) = delete;

private:
    QComboBox* m_combo;
    int m_riga;
};

// The button shows `colore` as its swatch and as its background.
void mostraColore(MainWindow& win, ColorButton* pulsante, const QColor& colore)
{
    if (!pulsante)
        return;
    QPalette tavolozza = win.palette();
    tavolozza.setBrush(QPalette::All, QPalette::Window, QBrush(colore, Qt::SolidPattern));
    pulsante->setAutoFillBackground(true);
    pulsante->setPalette(tavolozza);
    pulsante->setColor(colore);
    pulsante->update();
}

void riempiColori(QComboBox* combo, const QVector<QColor>& colori, const QVector<QString>& nomi)
{
    if (!combo)
        return;
    // A names table shorter than the colours (a damaged settings file) leaves rows unnamed.
    QVector<RigaCombo> righe;
    righe.reserve(colori.size());
    for (int i = 0; i < colori.size(); ++i)
        righe.append({nomi.value(i), colori.at(i)});
    const QSignalBlocker blocco(combo);
    combo->clear();
    riempiRighe(combo, righe, Qt::DecorationRole);
}

void selezionaColore(QComboBox* combo, const QVector<QColor>& colori, const QColor& colore)
{
    const int indice = colori.indexOf(colore);
    if (!combo || indice < 0 || indice >= combo->count())
        return;
    const QSignalBlocker blocco(combo);
    combo->setCurrentIndex(indice);
}

} // namespace

void MainWindow::menuColori()
{
    if (!ui)
        return;
    mostraColore(*this, ui->sceltaColore, coloreAttuale);
    riempiColori(ui->colori, coloriPreferiti, nomiColoriPreferiti);
    // An empty table leaves the current colours as they were.
    if (!coloriPreferiti.isEmpty())
        coloreAttuale = coloreAttualeAree = coloriPreferiti.constFirst();
    aggiornaMenuColoriAree();
    mostraColore(*this, findChild<ColorButton*>(QStringLiteral("pushButton_coloretrasparenza")), coloreAttuale);
}

void MainWindow::aggiornaMenuColori()
{
    if (!ui)
        return;
    mostraColore(*this, ui->sceltaColore, coloreAttuale);
    riempiColori(ui->colori, coloriPreferiti, nomiColoriPreferiti);
}

void MainWindow::aggiornaMenuColoriAree()
{
    if (!ui)
        return;
    mostraColore(*this, ui->sceltaColoreAree, coloreAttualeAree);
    riempiColori(ui->coloriAree, coloriPreferiti, nomiColoriPreferiti);
}

void MainWindow::checkFavoriteColor(QColor col)
{
    if (ui)
        selezionaColore(ui->colori, coloriPreferiti, col);
}

void MainWindow::checkFavoriteAreaColor(QColor color)
{
    if (ui)
        selezionaColore(ui->coloriAree, coloriPreferiti, color);
}

void MainWindow::menuSpessoriLinee()
{
    mSpessoreLinea = kSpessoreLineaIniziale;
    mSpessoreIndex = kIndiceSpessoreIniziale;
    const QList<QComboBox*> combi = perNome(this, kCombiSpessori);
    {
        std::vector<QSignalBlocker> blocchi;
        for (QComboBox* combo : combi)
            blocchi.emplace_back(combo);
        // Only the rows the combos hold are named: the form gave them.
        for (int i = 0; i < m_listSpessorePenne.size(); ++i) {
            CSpessoreLinee* spessore = m_listSpessorePenne.at(i);
            for (QComboBox* combo : combi) {
                if (i >= combo->count())
                    continue;
                combo->setItemData(i, QVariant::fromValue(spessore), Qt::UserRole);
                combo->setItemText(i, spessore ? spessore->nome() : QString());
            }
        }
    }
    righeDelegati::sostituisciDelegato<comboSpessoreDelegate>(ui ? ui->spessori : nullptr, combi);
    aggiornaMenuMateriali();
    righeDelegati::sostituisciDelegato<comboMaterialeDelegate>(ui ? ui->materiali : nullptr, perNome(this, kCombiMateriali));
}

void MainWindow::aggiornaMenuSpessori()
{
    if (!ui || !ui->spessori)
        return;
    QVector<RigaCombo> righe;
    righe.reserve(m_listSpessorePenne.size());
    for (CSpessoreLinee* spessore : std::as_const(m_listSpessorePenne))
        righe.append({spessore ? spessore->nome() : QString(), QVariant::fromValue(spessore)});
    const QSignalBlocker blocco(ui->spessori);
    const RigaMantenuta riga(ui->spessori);
    ui->spessori->clear();
    riempiRighe(ui->spessori, righe, Qt::UserRole);
}

void MainWindow::aggiornaMenuTipiLinea()
{
    if (!ui || !ui->tipilinea)
        return;
    QVector<RigaCombo> righe;
    righe.reserve(m_listTipoLinea.size());
    for (CTipoLinea* tipo : std::as_const(m_listTipoLinea))
        righe.append({tipo ? tipo->nome() : QString(), QVariant::fromValue(static_cast<void*>(tipo))});
    {
        const QSignalBlocker blocco(ui->tipilinea);
        const RigaMantenuta riga(ui->tipilinea);
        ui->tipilinea->clear();
        riempiRighe(ui->tipilinea, righe, Qt::UserRole);
    }
    righeDelegati::sostituisciDelegato<comboTipoLineaDelegate>(ui->tipilinea, {ui->tipilinea});
}

void MainWindow::aggiornaMenuMateriali()
{
    if (TextureButton* anteprima = ui ? ui->mostraMateriale : nullptr) {
        anteprima->setAutoFillBackground(true);
        anteprima->setPalette(palette());
        anteprima->setTexture(materialeAttuale ? materialeAttuale->textureDiffuse : nullptr);
        anteprima->update();
    }
    const QList<QComboBox*> combi = perNome(this, kCombiMateriali);
    if (combi.isEmpty())
        return;
    // Each swatch is made once and shared by the rows of every combo.
    const QSize lato = ui && ui->materiali ? ui->materiali->size() : combi.constFirst()->size();
    QVector<RigaCombo> righe;
    righe.reserve(materiale.size());
    righe.append({tr("Nessuno"), QVariant()});
    for (int i = 1; i < materiale.size(); ++i) {
        // A hole in the table keeps its row, so that rows stay table indices.
        const CTipoMateriale* voce = materiale.at(i);
        righe.append({voce ? voce->nomeMateriale : QString(),
                      voce ? QVariant(MaterialiComboBox::campione(*voce, lato)) : QVariant()});
    }
    for (QComboBox* combo : combi) {
        const QSignalBlocker blocco(combo);
        // The panel's own combo shows the current material, which the editor may have changed.
        const RigaMantenuta riga(combo, ui && combo == ui->materiali ? indexMaterialeAttuale : combo->currentIndex());
        combo->clear();
        riempiRighe(combo, righe, Qt::DecorationRole);
    }
}

void MainWindow::aggiornaMenuStili()
{
    aggiornaMenuColori();
    aggiornaMenuColoriAree();
    aggiornaMenuTipiLinea();
    aggiornaMenuSpessori();
    aggiornaMenuMateriali();
}

void MainWindow::aggiornaMenuStratigrafie()
{
    // These two are refilled with their signals live: their handlers run on activation,
    // which a refill does not cause.
    for (QComboBox* combo : perNome(this, kCombiStratigrafie)) {
        const RigaMantenuta riga(combo);
        combo->clear();
        combo->addItem(tr("Nessuna"));
        for (const CTipoStratigrafia* voce : std::as_const(stratigrafia))
            combo->addItem(voce ? voce->nomeStratigrafia : QString());
    }
}
