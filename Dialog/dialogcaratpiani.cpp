#include "Dialog/dialogcaratpiani.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "ui_dialogcaratpiani.h"
#include "view3d/ogre3dwin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QUndoStack>

#include <algorithm>

namespace {
constexpr int kRuoloId = Qt::UserRole + 1;
constexpr int kAltezzaListaSfondo = 25;
constexpr int kLarghezzaNome = 160;
constexpr int kLarghezzaVisibilita = 80;
constexpr int kLarghezzaSegno = 25;
constexpr qreal kQuotaMassima = 1e99;
const QColor kColoreImpaginato = Qt::red;
const QColor kColoreConElementi = Qt::blue;

QString nessunoSfondo()
{
    return QObject::tr("-------");
}

// A centred check box as the cell's widget.
QCheckBox* nuovaCasella(bool spuntata)
{
    auto* c = new QCheckBox;
    c->setChecked(spuntata);
    return c;
}
}

DialogCaratPiani::DialogCaratPiani(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCaratPiani)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
}

DialogCaratPiani::~DialogCaratPiani()
{
    delete ui;
}

QCheckBox* DialogCaratPiani::casella(int riga, int colonna) const
{
    return qobject_cast<QCheckBox*>(ui->tableWidget_piani->cellWidget(riga, colonna));
}

QComboBox* DialogCaratPiani::listaSfondo(int riga) const
{
    return qobject_cast<QComboBox*>(ui->tableWidget_piani->cellWidget(riga, kSfondo));
}

CTipoLucRec* DialogCaratPiani::pianoDellaRiga(int riga) const
{
    QTableWidgetItem* item = ui->tableWidget_piani->item(riga, kNome);
    return item ? static_cast<CTipoLucRec*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

int DialogCaratPiani::posizione(int riga) const
{
    return ui->tableWidget_piani->verticalHeader()->visualIndex(riga);
}

QList<int> DialogCaratPiani::righeInOrdine() const
{
    QList<int> righe;
    const QHeaderView* header = ui->tableWidget_piani->verticalHeader();
    for (int v = 0; v < ui->tableWidget_piani->rowCount(); ++v)
        righe.append(header->logicalIndex(v));
    return righe;
}

QList<int> DialogCaratPiani::righeSelezionate() const
{
    QList<int> righe;
    const auto intervalli = ui->tableWidget_piani->selectedRanges();
    for (const QTableWidgetSelectionRange& r : intervalli) {
        for (int riga = r.topRow(); riga <= r.bottomRow(); ++riga) {
            if (!righe.contains(riga))
                righe.append(riga);
        }
    }
    std::sort(righe.begin(), righe.end(), [this](int a, int b) { return posizione(a) < posizione(b); });
    return righe;
}

void DialogCaratPiani::numeraRighe()
{
    // The header shows the position, not the row's place in the model.
    const QList<int> righe = righeInOrdine();
    for (int v = 0; v < righe.size(); ++v)
        ui->tableWidget_piani->setVerticalHeaderItem(righe.at(v), new QTableWidgetItem(QString::number(v + 1)));
}

void DialogCaratPiani::aggiungiRiga(CTipoLucRec* piano, const QString& nome, const QString& quota, bool vis2D,
                                    bool vis3D, bool sfondoVisibile)
{
    QTableWidget* t = ui->tableWidget_piani;
    const int riga = t->rowCount();
    t->insertRow(riga);
    auto* itemNome = new QTableWidgetItem(nome);
    itemNome->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(piano)));
    itemNome->setData(kRuoloId, m_prossimoId++);
    t->setItem(riga, kNome, itemNome);
    t->setItem(riga, kQuota, new QTableWidgetItem(quota));
    t->setCellWidget(riga, kVisibile2D, nuovaCasella(vis2D));
    t->setCellWidget(riga, kVisibile3D, nuovaCasella(vis3D));
    auto* sfondo = new QComboBox;
    sfondo->setMaximumHeight(kAltezzaListaSfondo);
    sfondo->addItem(nessunoSfondo(), -1);
    t->setCellWidget(riga, kSfondo, sfondo);
    t->setCellWidget(riga, kSfondoVisibile, nuovaCasella(sfondoVisibile));
}

void DialogCaratPiani::initTable()
{
    lucidiCacellati.clear();
    if (!m_win)
        return;
    QTableWidget* t = ui->tableWidget_piani;
    {
        const QSignalBlocker blocco(t);
        t->verticalHeader()->setVisible(true);
        t->verticalHeader()->setSectionsMovable(true);
        t->setColumnWidth(kNome, kLarghezzaNome);
        t->setColumnWidth(kVisibile2D, kLarghezzaVisibilita);
        t->setColumnWidth(kVisibile3D, kLarghezzaVisibilita);
        t->setColumnWidth(kImpaginato, kLarghezzaSegno);
        t->setColumnWidth(kConElementi, kLarghezzaSegno);

        const QList<CTipoLucRec*>& piani = m_win->mainHdl;
        for (CTipoLucRec* piano : piani) {
            aggiungiRiga(piano, piano->getNomeLuc(), m_win->FormatLunghezza().formatReal(piano->getQuotaLuc()),
                         piano->getLcVis(), piano->getLcVis3D(), piano->getSfondoVis());
            const int riga = t->rowCount() - 1;
            t->setItem(riga, kImpaginato, new QTableWidgetItem);
            t->item(riga, kImpaginato)->setBackground(Qt::white);
            t->setItem(riga, kConElementi, new QTableWidgetItem);
            t->item(riga, kConElementi)->setBackground(piano->NumOfElements() > 0 ? kColoreConElementi : Qt::white);
        }
        for (const TipoLayout* foglio : std::as_const(m_win->layoutList)) {
            if (!foglio)
                continue;
            for (const TipoLayoutPiano* posto : foglio->layoutPiano) {
                const int riga = posto ? int(piani.indexOf(posto->piano)) : -1;
                if (riga >= 0)
                    t->item(riga, kImpaginato)->setBackground(kColoreImpaginato);
            }
        }
        aggiornaMenuPianiSfondo();
        // A stored background that names no floor shows the empty entry.
        for (int riga = 0; riga < piani.size(); ++riga) {
            const int sfondo = piani.at(riga)->getIxSfondo();
            QComboBox* lista = listaSfondo(riga);
            lista->setCurrentIndex(sfondo >= 0 && sfondo < piani.size() && sfondo != riga ? sfondo + 1 : 0);
        }
        numeraRighe();

        ui->checkBox_visibile_solo_pianoAtt->setChecked(m_win->gPOG.visSoloPnAtt);
        ui->checkBox_pianiAtt_sempre_visibile->setChecked(m_win->gPOG.pnAttVisAut);
        ui->checkBox_piani_attenuati->setChecked(m_win->gPOG.pnAttenuati);
        ui->checkBox_seleziona_sututti->setChecked(m_win->gPOG.selezionasuTuttiPiani);
        if (m_win->gPOF.aggancioA == kAggSoloPnAtt)
            ui->radioButton_solo_pnAtt->setChecked(true);
        else
            ui->radioButton_tutti->setChecked(true);
    }
    connect(t->verticalHeader(), &QHeaderView::sectionMoved, this, [this] {
        numeraRighe();
        aggiornaMenuPianiSfondo();
    });
    if (m_win->pnAtt >= 0 && m_win->pnAtt < t->rowCount())
        t->selectRow(m_win->pnAtt);
}

void DialogCaratPiani::aggiornaMenuPianiSfondo()
{
    QTableWidget* t = ui->tableWidget_piani;
    const QList<int> righe = righeInOrdine();
    for (int riga : righe) {
        QComboBox* lista = listaSfondo(riga);
        if (!lista)
            continue;
        const QSignalBlocker blocco(lista);
        // Each entry carries its row's identity: a choice follows its floor wherever the
        // row goes, and a choice whose row is gone falls back to no background.
        const QVariant scelta = lista->currentData();
        lista->clear();
        lista->addItem(nessunoSfondo(), -1);
        for (int altra : righe) {
            QTableWidgetItem* nome = t->item(altra, kNome);
            lista->addItem(nome ? nome->text() : QString(), nome ? nome->data(kRuoloId) : QVariant(-2));
            if (altra == riga) {
                if (auto* modello = qobject_cast<QStandardItemModel*>(lista->model()))
                    modello->item(lista->count() - 1)->setEnabled(false);
            }
        }
        const int indice = scelta.isValid() ? lista->findData(scelta) : 0;
        lista->setCurrentIndex(qMax(indice, 0));
    }
}

void DialogCaratPiani::on_pushButton_add_clicked()
{
    QTableWidget* t = ui->tableWidget_piani;
    const QString nome = QObject::tr("Piano %1").arg(t->rowCount() + 1);
    {
        const QSignalBlocker blocco(t);
        aggiungiRiga(nullptr, nome, QStringLiteral("0"), true, true, false);
        numeraRighe();
    }
    t->selectRow(t->rowCount() - 1);
    aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::on_pushButton_delete_clicked()
{
    QTableWidget* t = ui->tableWidget_piani;
    QList<int> righe = righeSelezionate();
    if (righe.isEmpty())
        return;
    const QSignalBlocker blocco(t);
    std::reverse(righe.begin(), righe.end());
    QList<int> daTogliere;
    for (int riga : righe) {
        CTipoLucRec* piano = pianoDellaRiga(riga);
        QTableWidgetItem* segno = t->item(riga, kImpaginato);
        if (piano && segno && segno->background().color() == kColoreImpaginato
            && !Prompter::current()->confirm(tr("Nome piano: ") + piano->getNomeLuc(),
                                             tr("Il piano è impaginato, vuoi cancellarlo?")))
            continue;
        daTogliere.append(riga);
    }
    // Every element lives on a floor: the last row stays.
    if (!daTogliere.isEmpty() && daTogliere.size() == t->rowCount()) {
        utility::alertMessage(tr("Il disegno deve avere almeno un piano"));
        return;
    }
    std::sort(daTogliere.begin(), daTogliere.end(), std::greater<int>());
    for (int riga : daTogliere) {
        if (CTipoLucRec* piano = pianoDellaRiga(riga))
            lucidiCacellati.append(piano);
        t->removeRow(riga);
    }
    numeraRighe();
    aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::on_pushButton_move_up_clicked()
{
    moveRow(0);
}

void DialogCaratPiani::on_pushButton_move_down_clicked()
{
    moveRow(1);
}

void DialogCaratPiani::moveRow(int direction)
{
    QTableWidget* t = ui->tableWidget_piani;
    const QList<int> righe = righeSelezionate();
    if (righe.isEmpty()) {
        Prompter::current()->information(this, tr("Nessuna selezione"), tr("Seleziona una riga per procedere."));
        return;
    }
    const int riga = righe.first();
    const int da = posizione(riga);
    const int a = direction == 0 ? da - 1 : da + 1;
    if (a < 0 || a >= t->rowCount()) {
        Prompter::current()->information(this, tr("Operazione non valida"),
                                         direction == 0 ? tr("Non puoi spostare la prima riga verso l'alto.")
                                                        : tr("Non puoi spostare l'ultima riga verso il basso."));
        return;
    }
    {
        const QSignalBlocker blocco(t->verticalHeader());
        t->verticalHeader()->moveSection(da, a);
    }
    numeraRighe();
    t->clearSelection();
    t->selectRow(riga);
    aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::on_comboBox_operazioniselezione_activated(int index)
{
    static const struct {
        int colonna;
        bool spunta;
    } kOperazioni[] = {{kVisibile2D, true},  {kVisibile2D, false},     {kVisibile3D, true},
                       {kVisibile3D, false}, {kSfondoVisibile, true}, {kSfondoVisibile, false}};
    if (index < 0 || index >= int(std::size(kOperazioni)))
        return;
    const QSignalBlocker blocco(ui->tableWidget_piani);
    for (int riga : righeSelezionate()) {
        if (QCheckBox* c = casella(riga, kOperazioni[index].colonna))
            c->setChecked(kOperazioni[index].spunta);
    }
    aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::on_tableWidget_piani_currentCellChanged(int, int, int, int previousColumn)
{
    if (previousColumn == kNome)
        aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::on_buttonBox_rejected()
{
    reject();
}

void DialogCaratPiani::on_buttonBox_accepted()
{
    if (!m_win) {
        reject();
        return;
    }
    MainWindow* win = m_win;
    QTableWidget* t = ui->tableWidget_piani;
    // An open cell editor hands its text over when it loses the focus.
    ui->buttonBox->setFocus();
    const int colonna = t->currentColumn();
    if (QWidget* editore = t->indexWidget(t->currentIndex()); editore && (colonna == kNome || colonna == kQuota))
        QMetaObject::invokeMethod(t, "commitData", Q_ARG(QWidget*, editore));
    aggiornaMenuPianiSfondo();

    const QList<int> selezionate = righeSelezionate();
    const QList<int> righe = righeInOrdine();
    QList<double> quote;
    for (int riga : righe) {
        qreal quota = 0;
        QTableWidgetItem* cella = t->item(riga, kQuota);
        if (!cella || !win->FormatLunghezza().lineEditToReal(cella, -kQuotaMassima, kQuotaMassima, quota)) {
            t->clearSelection();
            if (cella)
                t->setCurrentItem(cella);
            return;
        }
        quote.append(quota);
    }
    t->clearSelection();

    CTipoLucRec* attivoPrima = win->currentLayer();
    lucidiLocal.clear();
    QList<CTipoLucRec*> nuovi;
    for (int i = 0; i < righe.size(); ++i) {
        const int riga = righe.at(i);
        CTipoLucRec* piano = pianoDellaRiga(riga);
        const double quota = quote.at(i);
        if (!piano) {
            piano = new CTipoLucRec(attivoPrima ? attivoPrima->parentItem() : nullptr);
            piano->setMyDocument(win);
            piano->setQuotaLuc(quota);
            nuovi.append(piano);
        } else if (!qFuzzyCompare(quota, piano->getQuotaLuc())) {
            piano->setQuotaLuc(quota);
            if (m_ogreApp)
                m_ogreApp->updateLayerPositions(piano);
        } else {
            piano->setQuotaLuc(quota);
        }
        piano->setNomeLuc(t->item(riga, kNome)->text());
        piano->setLcVis(casella(riga, kVisibile2D)->isChecked());
        piano->setLcVis3D(casella(riga, kVisibile3D)->isChecked());
        // The list is in the order shown, so an entry names the floor at its position.
        piano->setIxSfondo(qMax(listaSfondo(riga)->currentIndex(), 0) - 1);
        piano->setSfondoVis(casella(riga, kSfondoVisibile)->isChecked());
        lucidiLocal.append(piano);
    }

    win->gPOG.visSoloPnAtt = ui->checkBox_visibile_solo_pianoAtt->isChecked();
    win->gPOG.pnAttenuati = ui->checkBox_piani_attenuati->isChecked();
    win->gPOG.pnAttVisAut = ui->checkBox_pianiAtt_sempre_visibile->isChecked();
    win->gPOF.aggancioA = ui->radioButton_solo_pnAtt->isChecked() ? kAggSoloPnAtt : kAggTuttiPiani;
    win->gPOG.selezionasuTuttiPiani = ui->checkBox_seleziona_sututti->isChecked();

    if (!lucidiCacellati.isEmpty() && win->undoStack) {
        // The new floors stand in the list meanwhile, so that the deletions never meet
        // a list about to lose its last floor; the list is set whole below.
        win->mainHdl.append(nuovi);
        const MacroAnnullabile macro(win->undoStack, QObject::tr("Cancella piani"));
        for (int i = int(win->mainHdl.size()) - 1; i >= 0; --i) {
            if (lucidiCacellati.contains(win->mainHdl.at(i)))
                win->cancellaPiano(i);
        }
    }
    win->mainHdl = lucidiLocal;

    if (!selezionate.isEmpty())
        win->pnAtt = posizione(selezionate.first());
    else if (lucidiLocal.contains(attivoPrima))
        win->pnAtt = int(lucidiLocal.indexOf(attivoPrima));
    win->pnAtt = qBound(0, win->pnAtt, int(lucidiLocal.size()) - 1);

    win->aggiornaPiani(true);
    win->aggiornaMenuPiani();
    win->aggiornaModello3D();
    win->setWindowModified(true);
    accept();
}
