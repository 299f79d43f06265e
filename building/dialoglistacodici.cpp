/*
 * Edits a list of names whose positions are the codes stored on elements and layers. costruisci
 * fills the combo box, tagging each entry with its old position; the button slots then change only
 * the widgets. At OK the tags and the new positions give a map from old to new codes, rinumera
 * applies it to the drawing, and only then is the list replaced and the selection given its code.
 */
#include "building/dialoglistacodici.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/ctipostratigrafia.h"
#include "core/ctipostrato.h"
#include "core/utilitytavem.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Combo item data: the entry's code when the editor opened, kNuova for an added one.
constexpr int kNuova = -1;
constexpr QSize kDimensioneCategorie(399, 231);
constexpr QSize kDimensioneInsieme(463, 225);

// Goes through items that are not elements too, so that elements below them are reached, and does
// not skip deleted ones. The bounds test leaves codes the map does not cover as they are.
void rinumeraFigli(QGraphicsItem* padre, int lista, const QVector<int>& mappa)
{
    const auto figli = padre->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* e = dynamic_cast<CTipiElementi*>(figlio)) {
            const int codice = e->getCatIns(lista);
            if (codice >= 0 && codice < mappa.size())
                e->setCatIns(lista, short(mappa.at(codice)));
        }
        rinumeraFigli(figlio, lista, mappa);
    }
}

void rinumeraStrato(CtipoStrato* strato, int lista, const QVector<int>& mappa)
{
    if (!strato)
        return;
    short& codice = lista == DialogListaCodici::kCategorie ? strato->categoria : strato->insieme;
    if (codice >= 0 && codice < mappa.size())
        codice = short(mappa.at(codice));
}
} // namespace

// Builds no widgets: costruisci must run from the derived constructor. connectSlotsByName looks
// slots up in the object's meta-object, and while this constructor runs that is still the one of
// DialogListaCodici, without the rename slots.
DialogListaCodici::DialogListaCodici(MainWindow* parent, Lista lista)
    : QDialog(parent)
    , mainWin(parent)
    , m_lista(lista)
{
}

void DialogListaCodici::costruisci(const QString& titolo, const char* nomeModifica)
{
    setWindowTitle(titolo);
    auto* colonna = new QVBoxLayout(this);
    auto* gruppo = new QGroupBox(titolo, this);
    gruppo->setObjectName(QStringLiteral("groupBox"));
    auto* lg = new QVBoxLayout(gruppo);
    comboBox = new QComboBox(gruppo);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    lg->addWidget(comboBox);
    colonna->addWidget(gruppo);

    auto* rigaNome = new QHBoxLayout;
    auto* etichetta = new QLabel(tr("Nome:"), this);
    etichetta->setObjectName(QStringLiteral("label"));
    lineEdit_nome = new QLineEdit(this);
    lineEdit_nome->setObjectName(QStringLiteral("lineEdit_nome"));
    rigaNome->addWidget(etichetta);
    rigaNome->addWidget(lineEdit_nome);
    colonna->addLayout(rigaNome);

    auto* pulsanti = new QHBoxLayout;
    pushButton_piu = new QPushButton(QStringLiteral("+"), this);
    pushButton_piu->setObjectName(QStringLiteral("pushButton_piu"));
    pushButton_meno = new QPushButton(QStringLiteral("-"), this);
    pushButton_meno->setObjectName(QStringLiteral("pushButton_meno"));
    pulsanteModifica = new QPushButton(tr("Modifica"), this);
    pulsanteModifica->setObjectName(QLatin1String(nomeModifica));
    // Enter in the name field must not press OK.
    for (QPushButton* p : {pushButton_piu, pushButton_meno, pulsanteModifica}) {
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
    }
    colonna->addLayout(pulsanti);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    colonna->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const QVector<QString>& voci = m_lista == kCategorie ? mainWin->listaCategorie : mainWin->listaInsieme;
    // The data stays with the entry through renames and through the shifts after a removal, so the
    // old code can still be read at OK.
    for (int i = 0; i < voci.size(); ++i)
        comboBox->addItem(voci.at(i), i);
    // With exactly one element selected the combo opens on its code; a code outside the list, or
    // any other selection, gives entry 0.
    int corrente = 0;
    if (mainWin->m_list_currentSelection.size() == 1 && mainWin->m_list_currentSelection.first())
        corrente = mainWin->m_list_currentSelection.first()->getCatIns(m_lista);
    comboBox->setCurrentIndex(corrente >= 0 && corrente < comboBox->count() ? corrente : 0);
    // The slots are not connected yet, so the name field is filled by hand.
    lineEdit_nome->setText(comboBox->currentText());
    QMetaObject::connectSlotsByName(this);
}

// The comparison respects case, so "Muro" and "muro" can coexist. A rename to the entry's own
// current name is refused too, as the search finds the entry itself.
bool DialogListaCodici::nomeValido(const QString& nome)
{
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Errore: il nome è vuoto"));
        return false;
    }
    if (comboBox->findText(nome, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        utility::alertMessage(nome + tr(" esiste già. Operazione annullata."));
        return false;
    }
    return true;
}

void DialogListaCodici::on_comboBox_currentIndexChanged(int index)
{
    lineEdit_nome->setText(comboBox->itemText(index));
}

void DialogListaCodici::on_pushButton_piu_clicked()
{
    const QString nome = lineEdit_nome->text();
    if (!nomeValido(nome))
        return;
    comboBox->addItem(nome, kNuova);
    comboBox->setCurrentIndex(comboBox->count() - 1);
}

void DialogListaCodici::rinomina()
{
    const int indice = comboBox->currentIndex();
    if (indice <= 0) {
        utility::alertMessage(tr("Il primo elemento non puo' essere modificato"));
        return;
    }
    const QString nome = lineEdit_nome->text();
    if (!nomeValido(nome))
        return;
    comboBox->setItemText(indice, nome);
}

void DialogListaCodici::on_pushButton_meno_clicked()
{
    const int indice = comboBox->currentIndex();
    // Entry 0 takes over the elements of removed entries, so it must stay; index -1, an empty
    // combo, is refused as well.
    if (indice <= 0) {
        utility::alertMessage(tr("Elemento non cancellabile"));
        return;
    }
    // The codes follow at OK, so that Cancel leaves list and codes as they were.
    comboBox->removeItem(indice);
    lineEdit_nome->setText(comboBox->currentText());
}

void DialogListaCodici::on_buttonBox_accepted()
{
    QVector<QString>& voci = m_lista == kCategorie ? mainWin->listaCategorie : mainWin->listaInsieme;
    QVector<QString> nuove;
    // Old code -> new code; a removed entry's elements are left with none.
    QVector<int> mappa(voci.size(), 0);
    bool rinumerare = false;
    for (int i = 0; i < comboBox->count(); ++i) {
        nuove << comboBox->itemText(i);
        const int vecchio = comboBox->itemData(i).toInt();
        // With 1 removed from entries 0 to 3, old 2 becomes 1 and old 3 becomes 2, while mappa[1]
        // keeps its initial 0. An added entry has -1 as data and fails this test, so it writes
        // nothing.
        if (vecchio >= 0 && vecchio < mappa.size()) {
            mappa[vecchio] = i;
            rinumerare = rinumerare || vecchio != i;
        }
    }
    // Catches removals the loop above cannot see: taking out the last entry moves no other. Entry
    // 0 cannot be removed, so a 0 at an i above 0 means that entry i is gone.
    for (int i = 0; i < mappa.size(); ++i)
        rinumerare = rinumerare || (i > 0 && mappa.at(i) == 0);
    // `voci` refers to the window's own list, so the comparison has to come before it is
    // overwritten.
    bool modificato = nuove != voci;
    // Must come before the selection gets its code below: `codice` is already a new position, and
    // a later renumbering would map it a second time.
    if (rinumerare)
        rinumera(mainWin, m_lista, mappa);
    voci = nuove;
    if (m_lista == kCategorie)
        mainWin->aggiornaMenuCategoria();
    else
        mainWin->aggiornaMenuInsieme();
    const short codice = short(qMax(0, comboBox->currentIndex()));
    for (CTipiElementi* e : std::as_const(mainWin->m_list_currentSelection)) {
        if (e && e->getCatIns(m_lista) != codice) {
            e->setCatIns(m_lista, codice);
            modificato = true;
        }
    }
    if (modificato)
        mainWin->setWindowModified(true);
}

void DialogListaCodici::rinumera(MainWindow* win, Lista lista, const QVector<int>& mappa)
{
    // Only null floors are passed over, so deleted ones are renumbered as well.
    for (CTipoLucRec* piano : std::as_const(win->mainHdl)) {
        if (piano)
            rinumeraFigli(piano, lista, mappa);
    }
    for (CtipoStrato* strato : std::as_const(win->strato))
        rinumeraStrato(strato, lista, mappa);
    for (CTipoStratigrafia* stratigrafia : std::as_const(win->stratigrafia)) {
        if (!stratigrafia)
            continue;
        for (CtipoStrato* strato : std::as_const(stratigrafia->strati))
            rinumeraStrato(strato, lista, mappa);
    }
}

DialogCategorie::DialogCategorie(MainWindow* parent)
    : DialogListaCodici(parent, kCategorie)
{
    setObjectName(QStringLiteral("DialogCategorie"));
    resize(kDimensioneCategorie);
    // The name must match the slot on_pushButton_clicked, or the rename button stays unconnected.
    costruisci(tr("Categorie"), "pushButton");
}

DialogInsieme::DialogInsieme(MainWindow* parent)
    : DialogListaCodici(parent, kInsiemi)
{
    setObjectName(QStringLiteral("DialogInsieme"));
    resize(kDimensioneInsieme);
    costruisci(tr("Insieme"), "pushButton_modifica");
}
