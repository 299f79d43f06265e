// The handlers of the cloud-groups page: visibility and names of the groups, merging
// groups into one, moving groups into a new cloud and deleting groups. None of them is
// undoable; each marks the document modified.
#include "app/mainwindow.h"

#include "Dialog/dialognomegruppocloud.h"
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "pointcloud/tabellacheckboxcloud.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>

#include <QToolButton>
#include <algorithm>
#include <functional>

namespace {

// The table's rows, and the cloud it lists: the owner of row 0's group. A row whose
// pointer no longer belongs to a cloud of the drawing is not trusted: the table is older
// than the groups and nothing is done with it.
struct TabellaGruppi {
    CTipoCloudRec* nuvola = nullptr;
    // Selected rows, last first, each once.
    QList<int> selezionate;
};

CTipoCloudRec* nuvolaDelGruppo(Scene* scena, const OViSEPointcloud* gruppo)
{
    if (!scena || !gruppo)
        return nullptr;
    for (QGraphicsItem* item : scena->items()) {
        if (item->type() != tipoItem(TYPE_CLOUD))
            continue;
        auto* cloud = dynamic_cast<CTipoCloudRec*>(item);
        if (cloud && cloud->pointClouds().contains(const_cast<OViSEPointcloud*>(gruppo)))
            return cloud;
    }
    return nullptr;
}

TabellaGruppi leggiTabellaGruppi(QTableWidget* tabella, Scene* scena)
{
    TabellaGruppi t;
    t.nuvola = nuvolaDelGruppo(scena, TabellaCheckBoxCLOUD::gruppoDellaRiga(tabella, 0));
    if (!t.nuvola)
        return t;
    QSet<int> righe;
    for (const QTableWidgetSelectionRange& r : tabella->selectedRanges()) {
        for (int riga = r.bottomRow(); riga >= r.topRow(); --riga)
            righe.insert(riga);
    }
    t.selezionate = QList<int>(righe.cbegin(), righe.cend());
    std::sort(t.selezionate.begin(), t.selezionate.end(), std::greater<int>());
    return t;
}

// The group of `riga` when it is one of `nuvola`'s.
OViSEPointcloud* gruppoDi(const QTableWidget* tabella, int riga, const CTipoCloudRec* nuvola)
{
    OViSEPointcloud* gruppo = TabellaCheckBoxCLOUD::gruppoDellaRiga(tabella, riga);
    return gruppo && nuvola->pointClouds().contains(gruppo) ? gruppo : nullptr;
}

void spuntaTuttiGruppi(QTableWidget* tabella, bool spunta)
{
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        if (QCheckBox* casella = TabellaCheckBoxCLOUD::casellaDellaRiga(tabella, riga)) {
            // The groups change when the table is applied.
            const QSignalBlocker blocco(casella);
            casella->setChecked(spunta);
        }
    }
}

// The point count, the plan rectangle, the bounding volume and the centre from the
// points the cloud holds now. A cloud left without points keeps its rectangle.
void riadattaAiPunti(CTipoCloudRec* cloud)
{
    quint64 punti = cloud->numeroTotalePunti();
    cloud->setNumeroDiPunti(int(std::min<quint64>(punti, quint64(OViSEPointcloud::kMassimoPunti))));
    if (punti == 0)
        return;
    const Ogre::AxisAlignedBox box = cloud->calcolaBoundingBox();
    cloud->setRect(cloud->mapRectFromScene(utility::projectToZ0(box).normalized()));
    cloud->setBoundingVolume(box);
    float x, y, z;
    cloud->baricentro(x, y, z);
    cloud->setCentro(x, y, z);
    cloud->aggiornaPos();
    cloud->needRecalculate();
}

// The command selects the cloud itself, whatever tool is in use.
void selezionaNuvola(MainWindow& win, CTipoCloudRec* cloud)
{
    const QScopedValueRollback<bool> tutti(win.selezionaTutto, true);
    cloud->setSelected(true);
}

// The groups a button acts on: at least two rows in the table and `minimo` of them
// selected; otherwise the user is told why and the result has no cloud.
TabellaGruppi gruppiPerComando(QTableWidget* tabella, Scene* scena, const QString& pocheRighe, int minimo,
                               const QString& pocheScelte)
{
    if (tabella->rowCount() < 2) {
        utility::alertMessage(pocheRighe);
        return {};
    }
    TabellaGruppi t = leggiTabellaGruppi(tabella, scena);
    if (t.nuvola && t.selezionate.size() < minimo) {
        utility::alertMessage(pocheScelte);
        return {};
    }
    return t;
}

} // namespace

void MainWindow::on_toolButton_indietro_2_clicked()
{
    setStackedWidget(kCloudPanel);
}

void MainWindow::on_tableWidget_cloud_itemSelectionChanged()
{
    QPushButton* cancella = ui->pushButton_cancellagruppi;
    QPushButton* unisci = ui->pushButton_unisci;
    cancella->setText(tr("Cancella gruppi selezionati"));
    unisci->setText(tr("Unisci gruppi selezionati"));
    QSet<int> righe;
    for (const QTableWidgetItem* voce : ui->tableWidget_cloud->selectedItems())
        righe.insert(voce->row());
    const int n = righe.size();
    unisci->setEnabled(n >= 2);
    cancella->setEnabled(n >= 1);
    ui->pushButton_nuovanuvola->setEnabled(n >= 1);
    const QString conteggio = QStringLiteral(" (%1)").arg(n);
    if (n >= 1)
        cancella->setText(cancella->text() + conteggio);
    if (n >= 2)
        unisci->setText(unisci->text() + conteggio);
}

void MainWindow::on_pushButton_tuttivisibili_cloud_clicked()
{
    spuntaTuttiGruppi(ui->tableWidget_cloud, true);
}

void MainWindow::on_pushButton_tuttiinvisibili_cloud_clicked()
{
    spuntaTuttiGruppi(ui->tableWidget_cloud, false);
}

void MainWindow::on_pushButton_aggiornalayers_cloud_clicked()
{
    QTableWidget* tabella = ui->tableWidget_cloud;
    const TabellaGruppi t = leggiTabellaGruppi(tabella, m_scene);
    if (!t.nuvola)
        return;
    for (int riga = 0; riga < tabella->rowCount(); ++riga) {
        OViSEPointcloud* gruppo = gruppoDi(tabella, riga, t.nuvola);
        if (!gruppo)
            continue;
        if (const QCheckBox* casella = TabellaCheckBoxCLOUD::casellaDellaRiga(tabella, riga))
            gruppo->setVisibile(casella->isChecked());
        if (const QTableWidgetItem* nome = tabella->item(riga, TabellaCheckBoxCLOUD::kColonnaNome))
            gruppo->setName(nome->text());
    }
    t.nuvola->needRecalculate();
    t.nuvola->update();
    setWindowModified(true);
    aggiornaModello3D();
}

void MainWindow::on_pushButton_unisci_clicked()
{
    QTableWidget* tabella = ui->tableWidget_cloud;
    const TabellaGruppi t = gruppiPerComando(tabella, m_scene, tr("Devono esserci almeno due gruppi da unire\n"), 2,
                                             tr("Devono esserci almeno due gruppi selezionati da unire\n"));
    if (!t.nuvola)
        return;
    CTipoCloudRec* nuvola = t.nuvola;
    DialogNomeGruppoCLoud dialogo(this);
    if (dialogo.exec() == QDialog::Accepted) {
        auto* nuovo = new OViSEPointcloud(this);
        nuovo->setName(dialogo.nomeGruppo);
        nuovo->setItemCloud(nuvola);
        QStringList rimasti;
        // From the last row up: each group goes in front of the points gathered so far,
        // so the new group keeps the table's order.
        for (int riga : t.selezionate) {
            OViSEPointcloud* gruppo = gruppoDi(tabella, riga, nuvola);
            if (!gruppo)
                continue;
            if (!gruppo->unisci(nuovo)) {
                // Too many points for one group: this one stays as it is.
                rimasti << gruppo->name();
                continue;
            }
            nuvola->pointClouds().removeOne(gruppo);
            delete gruppo;
        }
        nuvola->aggiungiGruppo(nuovo);
        setWindowModified(true);
        if (!rimasti.isEmpty())
            utility::alertMessage(tr("Troppi punti per un solo gruppo: restano separati i gruppi %1")
                                      .arg(rimasti.join(QStringLiteral(", "))));
    }
    selezionaNuvola(*this, nuvola);
    CTipoCloudRec::fillUserFields(this);
    aggiornaModello3D();
}

void MainWindow::on_pushButton_nuovanuvola_clicked()
{
    QTableWidget* tabella = ui->tableWidget_cloud;
    const TabellaGruppi t = gruppiPerComando(tabella, m_scene, tr("Non puoi creare una nuova nuvola con l'ultimo gruppo \n"), 1,
                                             tr("Devi selezionare almeno un gruppo \n"));
    if (!t.nuvola)
        return;
    CTipoCloudRec* sorgente = t.nuvola;
    // The points are heights above the source's floor and reference height, turned by
    // its angles: the new cloud shares all of them, so that nothing moves.
    CTipoLucRec* piano = sorgente->getLayerCloud() ? sorgente->getLayerCloud() : currentLayer();
    auto* nuova = new CTipoCloudRec(piano, this);
    nuova->pointClouds().clear();
    nuova->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
    nuova->setQuotaRIferimento(sorgente->quotaRIferimento());
    nuova->setRotazioneX(sorgente->rotazioneX());
    nuova->setRotazioneY(sorgente->rotazioneY());
    nuova->setRotazioneZ(sorgente->rotazioneZ());
    nuova->setZSez(sorgente->zSez());
    nuova->setSpessoreSez(sorgente->spessoreSez());
    QList<OViSEPointcloud*> spostati;
    for (int riga : t.selezionate) {
        OViSEPointcloud* gruppo = gruppoDi(tabella, riga, sorgente);
        if (!gruppo)
            continue;
        sorgente->pointClouds().removeOne(gruppo);
        spostati.prepend(gruppo);
    }
    // In table order.
    for (OViSEPointcloud* gruppo : spostati)
        nuova->aggiungiGruppo(gruppo);
    nuova->setSelectableMovable();
    nuova->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    if (m_scene)
        m_scene->clearSelection();
    riadattaAiPunti(nuova);
    riadattaAiPunti(sorgente);
    setWindowModified(true);
    selezionaNuvola(*this, nuova);
    CTipoCloudRec::fillUserFields(this);
    aggiornaModello3D();
}

void MainWindow::on_pushButton_cancellagruppi_clicked()
{
    QTableWidget* tabella = ui->tableWidget_cloud;
    const TabellaGruppi t = gruppiPerComando(tabella, m_scene, tr("Non puoi cancellare l'ultimo gruppo \n"), 1,
                                             tr("Devi selezionare almeno un gruppo \n"));
    if (!t.nuvola)
        return;
    CTipoCloudRec* nuvola = t.nuvola;
    const bool conferma = Prompter::current()->confirm(
        QString(), tr("Se prosegui le modifiche effettuate saranno definitive e l'operazione non è "
                      "modificabile.\nVuoi continuare?"));
    if (conferma) {
        for (int riga : t.selezionate) {
            OViSEPointcloud* gruppo = gruppoDi(tabella, riga, nuvola);
            if (!gruppo)
                continue;
            nuvola->pointClouds().removeOne(gruppo);
            delete gruppo;
        }
        setWindowModified(true);
    }
    riadattaAiPunti(nuvola);
    selezionaNuvola(*this, nuvola);
    nuvola->destroySectionPlane();
    nuvola->createOrUpdatePlaneSection();
    CTipoCloudRec::fillUserFields(this);
    aggiornaModello3D();
}

void MainWindow::collegaPannelloNuvoleGruppi()
{
    connect(ui->toolButton_indietro_2, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_indietro_2_clicked);
    connect(ui->tableWidget_cloud, &QTableWidget::itemSelectionChanged, this,
            &MainWindow::on_tableWidget_cloud_itemSelectionChanged);
    connect(ui->pushButton_tuttivisibili_cloud, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_tuttivisibili_cloud_clicked);
    connect(ui->pushButton_tuttiinvisibili_cloud, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_tuttiinvisibili_cloud_clicked);
    connect(ui->pushButton_aggiornalayers_cloud, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_aggiornalayers_cloud_clicked);
    connect(ui->pushButton_unisci, &QAbstractButton::clicked, this, &MainWindow::on_pushButton_unisci_clicked);
    connect(ui->pushButton_nuovanuvola, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_nuovanuvola_clicked);
    connect(ui->pushButton_cancellagruppi, &QAbstractButton::clicked, this,
            &MainWindow::on_pushButton_cancellagruppi_clicked);
}
