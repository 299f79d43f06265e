/*
 * Lists the materials found on the floors visible in 3D and swaps each for the entry picked in its
 * row. One walk serves both jobs: visitaPiani runs over the floors, visitaSlot over the element
 * tree, and a visitor gets each slot's material along with a function that sets it. Gathering
 * ignores that function and fills m_usati; replacing calls it on a match. The constructor leaves
 * the table empty, so initTable must run before the dialog is of use.
 */
#include "building/dialogcambiamateriale.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/dxfgraphicsitem.h"
#include "styles/combomaterialedelegate.h"
#include "styles/materialicombobox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>


namespace {
constexpr QSize kDimensioneCambiaMateriale(400, 300);
constexpr int kSezioneMinima = 30;
constexpr int kSezioneNormale = 200;
constexpr int kLarghezzaPulsanti = 100;
constexpr int kNumFacceSolaio = 3;
// Combo property: the index the row opened with.
constexpr char kSceltaIniziale[] = "sceltaIniziale";
} // namespace

DialogCambiaMateriale::DialogCambiaMateriale(MainWindow* parent)
    : QDialog(parent)
    , mainWin(parent)
{
    setObjectName(QStringLiteral("DialogCambiaMateriale"));
    setWindowTitle(tr("Cambia materiale"));
    setToolTip(tr("Cambia un materialem utilizzato nel progetto con uno diverso"));
    resize(kDimensioneCambiaMateriale);
    auto* riga = new QHBoxLayout(this);
    tableWidget = new QTableWidget(0, 1, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setHorizontalHeaderLabels({tr("Materiale")});
    tableWidget->horizontalHeader()->setMinimumSectionSize(kSezioneMinima);
    tableWidget->horizontalHeader()->setDefaultSectionSize(kSezioneNormale);
    tableWidget->setToolTip(tr("Lista dei materiali utilizzati nel progetto. CLicca per cambiare un materiale"));
    riga->addWidget(tableWidget);
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setMinimumWidth(kLarghezzaPulsanti);
    buttonBox->setToolTip(tr("OK per confermare la modifica dei materiali. Annulla per uscire senza modifiche"));
    riga->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Comes after the object names are set, since it pairs on_buttonBox_accepted with the child
    // named buttonBox. That slot is connected after QDialog::accept, so it runs second, with the
    // dialog already hidden but its rows still there to read.
    QMetaObject::connectSlotsByName(this);
}

// The visitor takes the slot's current material, which may be null, and a setter bound to that
// slot. A deleted element ends the walk there, so nothing nested in it is visited. A kind of
// element without a case here is neither listed nor replaced.
template <class Visita> void DialogCambiaMateriale::visitaSlot(QGraphicsItem* item, Visita& visita)
{
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (!elemento || elemento->deleted())
        return;
    auto figli = [&visita](QGraphicsItem* padre) {
        const auto lista = padre->childItems();
        for (QGraphicsItem* figlio : lista)
            visitaSlot(figlio, visita);
    };
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_WALL: {
        auto* muro = static_cast<CTipoMurRec*>(item);
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
            visita(muro->muroMat(i), [muro, i](CTipoMateriale* m) { muro->setMuroMat(i, m); });
        // Openings are reached through the wall's own list, as this case does not walk child
        // items. Each has a material on side 0 and on side 1, and the object of its infisso, if
        // any, is walked through its children.
        const auto aperture = muro->getListOpening();
        for (CTipoAperturaRec* a : aperture) {
            if (!a || a->deleted())
                continue;
            for (int lato : {0, 1})
                visita(a->getMateriale(lato), [a, lato](CTipoMateriale* m) { a->setMateriale(lato, m); });
            if (a->infisso() && a->infisso()->idOggetto())
                figli(a->infisso()->idOggetto());
        }
        break;
    }
    case TYPE_CIRCLE: {
        auto* e = static_cast<CTipoEllisseRec*>(item);
        visita(e->materiale(), [e](CTipoMateriale* m) { e->setMateriale(m); });
        break;
    }
    case TYPE_RECT: {
        auto* e = static_cast<CTipoRetRec*>(item);
        visita(e->materiale(), [e](CTipoMateriale* m) { e->setMateriale(m); });
        break;
    }
    case TYPE_POLYGON: {
        auto* p = static_cast<CTipoSolSpezRec*>(item);
        for (int i = 0; i < kNumFacceSolaio; ++i)
            visita(p->solaioMat(i), [p, i](CTipoMateriale* m) { p->setSolaioMat(i, m); });
        break;
    }
    case TYPE_STAIRS: {
        auto* s = static_cast<CTipoScalaRec*>(item);
        visita(s->scalMat, [s](CTipoMateriale* m) { s->scalMat = m; });
        visita(s->scalAlzateMat, [s](CTipoMateriale* m) { s->scalAlzateMat = m; });
        visita(s->scalFianchiMat, [s](CTipoMateriale* m) { s->scalFianchiMat = m; });
        visita(s->scalInfMat, [s](CTipoMateriale* m) { s->scalInfMat = m; });
        break;
    }
    case TYPE_MESH: {
        auto* e = static_cast<CTipoMeshRec*>(item);
        visita(e->materiale(), [e](CTipoMateriale* m) { e->setMateriale(m); });
        break;
    }
    case TYPE_OGGETTI:
    case TYPE_PIANI: figli(item); break;
    case TYPE_DXFGRAPHICITEM:
        // A drawing switched off in 3D is left out whole, like a floor not visible in 3D.
        if (static_cast<DXFGraphicsItem*>(item)->visibility3D())
            figli(item);
        break;
    default: break;
    }
}

template <class Visita> void DialogCambiaMateriale::visitaPiani(Visita& visita)
{
    for (CTipoLucRec* piano : std::as_const(mainWin->mainHdl)) {
        // A skipped floor keeps its materials: after a replacement the old one may still be in use
        // there.
        if (!piano || piano->deleted() || !piano->pianoVisibile3D())
            continue;
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli)
            visitaSlot(figlio, visita);
    }
}

void DialogCambiaMateriale::raccogliMateriali()
{
    m_usati.clear();
    auto raccogli = [this](CTipoMateriale* m, auto&&) {
        if (m)
            m_usati.insert(m);
    };
    visitaPiani(raccogli);
}

// `vecchio` is matched by pointer, not by name. A null `nuovo` empties the slots; a null `vecchio`
// matches nothing, so empty slots are never filled. m_usati, which would no longer fit the
// drawing, is left empty until raccogliMateriali runs again.
bool DialogCambiaMateriale::sostituisciMateriale(CTipoMateriale* vecchio, CTipoMateriale* nuovo)
{
    m_usati.clear();
    bool cambiato = false;
    auto sostituisci = [&](CTipoMateriale* m, auto&& imposta) {
        if (m && m == vecchio) {
            imposta(nuovo);
            cambiato = true;
        }
    };
    visitaPiani(sostituisci);
    return cambiato;
}

void DialogCambiaMateriale::initTable()
{
    raccogliMateriali();
    tableWidget->setRowCount(0);
    // Rows in the order of the material table, so that the rows applied in turn at OK do
    // so in an order the user can see; materials outside the table come last.
    QList<CTipoMateriale*> ordinati(m_usati.cbegin(), m_usati.cend());
    // A material outside the table gets the table's size as its position: with 6 entries it sorts
    // as 6, after 0 to 5. The plain -1 of indexOf would put it first.
    auto posizione = [this](CTipoMateriale* m) {
        const qsizetype i = mainWin->materiale.indexOf(m);
        return i < 0 ? mainWin->materiale.size() : i;
    };
    std::stable_sort(ordinati.begin(), ordinati.end(),
                     [&](CTipoMateriale* a, CTipoMateriale* b) { return posizione(a) < posizione(b); });
    for (CTipoMateriale* usato : std::as_const(ordinati)) {
        const int riga = tableWidget->rowCount();
        tableWidget->setRowCount(riga + 1);
        auto* voce = new QTableWidgetItem(usato->nomeMateriale);
        voce->setData(Qt::UserRole, QVariant::fromValue(usato));
        tableWidget->setItem(riga, 0, voce);
        // Each entry drawn as its material's swatch, as the panel's material combos are.
        auto* scelta = new MaterialiComboBox(this);
        scelta->setItemDelegate(new comboMaterialeDelegate(scelta));
        // "Nessuno" takes entry 0 and the loop starts at 1, so combo index i stands for table
        // index i. A null table entry still gets a blank line, otherwise the later choices would
        // be off by one.
        scelta->addItem(tr("Nessuno"));
        for (int i = 1; i < mainWin->materiale.size(); ++i) {
            CTipoMateriale* m = mainWin->materiale.at(i);
            scelta->addItem(m ? m->nomeMateriale : QString());
            if (m)
                scelta->setItemData(i, MaterialiComboBox::campione(*m, scelta->rect().size()), Qt::DecorationRole);
        }
        const QSignalBlocker blocco(scelta);
        // Is -1 for a material outside the table: the combo then opens with no choice, and the row
        // does nothing unless the user picks one.
        const int iniziale = int(mainWin->materiale.indexOf(usato));
        scelta->setCurrentIndex(iniziale);
        scelta->setProperty(kSceltaIniziale, iniziale);
        tableWidget->setCellWidget(riga, 0, scelta);
    }
}

void DialogCambiaMateriale::on_buttonBox_accepted()
{
    bool cambiato = false;
    for (int riga = 0; riga < tableWidget->rowCount(); ++riga) {
        auto* scelta = qobject_cast<QComboBox*>(tableWidget->cellWidget(riga, 0));
        const int indice = scelta ? scelta->currentIndex() : -1;
        // A row left as it opened, or without a choice, changes nothing: entry 0 may hold
        // the base material, which "Nessuno" must not overwrite unasked.
        if (indice < 0 || indice >= mainWin->materiale.size() || indice == scelta->property(kSceltaIniziale).toInt())
            continue;
        // Replacements can chain. Picking 5 for material 2 and 7 for material 5 turns the slots of
        // 2 into 5 and then into 7; picking 7 for material 2 and 2 for material 5 leaves the old
        // slots of 5 at 2, as the row of 2 has already run.
        CTipoMateriale* nuovo = indice == 0 ? nullptr : mainWin->materiale.at(indice);
        auto* vecchio = tableWidget->item(riga, 0)->data(Qt::UserRole).value<CTipoMateriale*>();
        // The call stands before the `||`, so it runs even when an earlier row has already changed
        // something.
        if (nuovo != vecchio)
            cambiato = sostituisciMateriale(vecchio, nuovo) || cambiato;
    }
    if (cambiato)
        mainWin->setWindowModified(true);
}
