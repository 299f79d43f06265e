// The point-cloud groups page of the main-window form: the groups of the cloud shown,
// their visibility, and the buttons that merge, split off and delete groups. It holds no
// logic: the window's slots are bound by name and the cloud fills the table.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSize>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Builds the groups page in two passes: creaPaginaAltroCloud makes the widgets and layouts without
// wording, then traduciPaginaAltroCloud writes titles, labels and tooltips. Both work through
// widget pointers held as members of the form, so the second pass can run again for another
// language without rebuilding anything. The page is one column: a title row, then a group box with
// the table, the visibility buttons and the three buttons that act on groups. Table rows and the
// reaction to clicks are left to the window.
constexpr int kSpaziaturaGruppiCloud = 6;
constexpr int kMarginiPaginaGruppiCloud = 11;
constexpr int kMarginiGestioneGruppi = 2;
constexpr int kPuntiTitoloGruppiCloud = 16;
constexpr int kLatoIconaIndietroCloud = 28;
// Floor for the visibility box. An explicit minimum replaces the one its parent layout would work
// out from the box's content, so a short page may squeeze the box down to 50 pixels.
constexpr int kAltezzaVisibilitaGruppi = 50;
// Visibility, name, point count.
constexpr int kColonneGruppiCloud = 3;

// Context and text together form the lookup key, so both must match the translation catalogue
// exactly, spacing included. When nothing matches, Qt returns the text itself and the page reads
// in Italian. The text arrives here as a variable, which lupdate cannot collect, hence the
// QT_TRANSLATE_NOOP around the literal at the calls.
QString testoGruppiCloud(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

} // namespace

namespace Ui {

// Expects a page that has no layout yet, since a Qt widget accepts one only. The order of the
// addWidget and addLayout calls is the order from top to bottom.
void MainWindow::creaPaginaAltroCloud(QWidget* pagina)
{
    verticalLayout_page_altroCLoud = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_altroCLoud",
                                                                 kSpaziaturaGruppiCloud, kMarginiPaginaGruppiCloud);

    // The title row gets no parent because pagina already has its layout; the addLayout call below
    // hands it to the column, which then owns it.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_altroCLoud_titolo", kSpaziaturaGruppiCloud);
    toolButton_indietro_2 = widgetNominato<QToolButton>(pagina, "toolButton_indietro_2");
    toolButton_indietro_2->setIcon(QIcon(QStringLiteral(":/icone/frecciasinistra.png")));
    toolButton_indietro_2->setIconSize(QSize(kLatoIconaIndietroCloud, kLatoIconaIndietroCloud));
    testa->addWidget(toolButton_indietro_2);
    labeldwgdxf_clou = widgetNominato<QLabel>(pagina, "labeldwgdxf_clou");
    labeldwgdxf_clou->setFont(fontPunti(kPuntiTitoloGruppiCloud));
    testa->addWidget(labeldwgdxf_clou);
    tiposelezione_cloud_2 = widgetNominato<QLabel>(pagina, "tiposelezione_cloud_2");
    testa->addWidget(tiposelezione_cloud_2);
    verticalLayout_page_altroCLoud->addLayout(testa);

    groupBox_56 = widgetNominato<QGroupBox>(pagina, "groupBox_56");
    auto* gestione = layoutNominato<QVBoxLayout>(groupBox_56, "verticalLayout_groupBox_56", kSpaziaturaGruppiCloud,
                                                 kMarginiGestioneGruppi);
    tableWidget_cloud = widgetNominato<QTableWidget>(groupBox_56, "tableWidget_cloud");
    // The columns must exist before the header is written: setHorizontalHeaderLabels drops labels
    // beyond the column count, so this number has to agree with the three labels in
    // traduciPaginaAltroCloud.
    tableWidget_cloud->setColumnCount(kColonneGruppiCloud);
    // Matters for cells that hold a number rather than text: 12345 is then drawn as 12.345.
    tableWidget_cloud->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // A plain click is not among the triggers, so it selects without opening an editor. Whether a
    // given cell can be edited still depends on the flags of its item.
    tableWidget_cloud->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                       | QAbstractItemView::EditKeyPressed);
    // Ctrl and Shift extend the selection, which merging several groups relies on.
    tableWidget_cloud->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableWidget_cloud->setSelectionBehavior(QAbstractItemView::SelectRows);
    gestione->addWidget(tableWidget_cloud);

    groupBox_10 = widgetNominato<QGroupBox>(groupBox_56, "groupBox_10");
    groupBox_10->setMinimumHeight(kAltezzaVisibilitaGruppi);
    auto* visibilita = layoutNominato<QVBoxLayout>(groupBox_10, "verticalLayout_groupBox_10", kSpaziaturaGruppiCloud,
                                                   kMarginiPaginaGruppiCloud);
    pushButton_tuttivisibili_cloud = widgetNominato<QPushButton>(groupBox_10, "pushButton_tuttivisibili_cloud");
    visibilita->addWidget(pushButton_tuttivisibili_cloud);
    pushButton_tuttiinvisibili_cloud = widgetNominato<QPushButton>(groupBox_10, "pushButton_tuttiinvisibili_cloud");
    visibilita->addWidget(pushButton_tuttiinvisibili_cloud);
    pushButton_aggiornalayers_cloud = widgetNominato<QPushButton>(groupBox_10, "pushButton_aggiornalayers_cloud");
    visibilita->addWidget(pushButton_aggiornalayers_cloud);
    gestione->addWidget(groupBox_10);

    // The table's selection enables them.
    pushButton_unisci = widgetNominato<QPushButton>(groupBox_56, "pushButton_unisci");
    // The translation pass touches only texts and tooltips, so running it again leaves the enabled
    // state of these three buttons as it was.
    pushButton_unisci->setEnabled(false);
    gestione->addWidget(pushButton_unisci);
    pushButton_nuovanuvola = widgetNominato<QPushButton>(groupBox_56, "pushButton_nuovanuvola");
    pushButton_nuovanuvola->setEnabled(false);
    gestione->addWidget(pushButton_nuovanuvola);
    pushButton_cancellagruppi = widgetNominato<QPushButton>(groupBox_56, "pushButton_cancellagruppi");
    pushButton_cancellagruppi->setEnabled(false);
    gestione->addWidget(pushButton_cancellagruppi);
    verticalLayout_page_altroCLoud->addWidget(groupBox_56);
}

// Does nothing before the page is built. Testing the table alone is enough, because
// creaPaginaAltroCloud sets all the members used here in one run; the test relies on the pointer
// being null until then.
void MainWindow::traduciPaginaAltroCloud()
{
    if (!tableWidget_cloud)
        return;
    toolButton_indietro_2->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "<")));
    labeldwgdxf_clou->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Gruppi  Cloud")));
    tiposelezione_cloud_2->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    groupBox_56->setTitle(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Gestione gruppi  nuvole di punti")));
    tableWidget_cloud->setHorizontalHeaderLabels({testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Vis")),
                                                  testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Gruppo")),
                                                  testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Punti"))});
    groupBox_10->setTitle(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Visibilità")));
    pushButton_tuttivisibili_cloud->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Tutti visibili")));
    pushButton_tuttiinvisibili_cloud->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Tutti invisibili")));
    pushButton_aggiornalayers_cloud->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Aggiorna")));
    pushButton_unisci->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Unisci gruppi selezionai")));
    pushButton_unisci->setToolTip(testoGruppiCloud(QT_TRANSLATE_NOOP(
        "MainWindow", "Unisce i gruppi selezionati in un nuovo gruppo. L'operazione non è annullabile")));
    pushButton_nuovanuvola->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Nuova nuvola di punti")));
    pushButton_cancellagruppi->setText(testoGruppiCloud(QT_TRANSLATE_NOOP("MainWindow", "Cancella gruppi selezionati")));
    pushButton_cancellagruppi->setToolTip(testoGruppiCloud(QT_TRANSLATE_NOOP(
        "MainWindow", "Cancella definitivamente i gruppi selezionati. L'operazione non è annullabile")));
}

} // namespace Ui
