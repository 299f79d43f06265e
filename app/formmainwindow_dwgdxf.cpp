// The imported-drawing page of the main-window form: the drawing's 3D switch, its layer
// table with a visibility check box per layer, and the two ways of separating it. It
// holds no logic: the window's slots are bound by name and the drawing fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Builds the page of an imported drawing in one vertical column: title row, 3D check box, layer
// group, and a group with two separation buttons side by side. creaPaginaDWGDXF creates the
// widgets with no visible text and stores them in members of the form; traduciPaginaDWGDXF then
// fills in the wording and can be repeated when the language changes. Creation has to come first,
// and a translation call made earlier returns at once. The table gets its columns and header here,
// while its rows come from elsewhere.
constexpr int kSpaziaturaPaginaDxf = 6;
constexpr int kMarginiPaginaDxf = 5;
constexpr int kMargineSottoTitoloDxf = 13;
constexpr int kPuntiTitoloDxf = 16;
constexpr int kMarginiGruppiDxf = 2;
// Must agree with the two header labels, Vis and Layer, set in traduciPaginaDWGDXF; a third label
// would be dropped unless this grows as well.
constexpr int kColonneLayerDxf = 2;

// The context is the same as on the other pages, so an identical text shares one catalogue entry:
// translating "Tutti visibili" or "Aggiorna" here changes the cloud groups page too.
QString testoDxf(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

} // namespace

namespace Ui {

// The page must come without a layout, as the column becomes its only one. There is no closing
// spacer: the table is the item that expands, so spare height goes to the layer list.
void MainWindow::creaPaginaDWGDXF(QWidget* pagina)
{
    verticalLayout_page_DWGDXF = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_DWGDXF",
                                                             kSpaziaturaPaginaDxf, kMarginiPaginaDxf);

    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_dwgdxf_titolo", kSpaziaturaPaginaDxf);
    // A margin of -1 means the default, which is zero for a layout nested in another. Only the
    // bottom side gets a real value, leaving 13 pixels between the title row and the check box.
    testa->setContentsMargins(-1, -1, -1, kMargineSottoTitoloDxf);
    labeldwgdxf = widgetNominato<QLabel>(pagina, "labeldwgdxf");
    labeldwgdxf->setFont(fontPunti(kPuntiTitoloDxf));
    testa->addWidget(labeldwgdxf);
    tiposelezione_dwgdxf = widgetNominato<QLabel>(pagina, "tiposelezione_dwgdxf");
    testa->addWidget(tiposelezione_dwgdxf);
    verticalLayout_page_DWGDXF->addLayout(testa);

    checkBox_DXF_3D_Visibility = widgetNominato<QCheckBox>(pagina, "checkBox_DXF_3D_Visibility");
    verticalLayout_page_DWGDXF->addWidget(checkBox_DXF_3D_Visibility);

    groupBox_46 = widgetNominato<QGroupBox>(pagina, "groupBox_46");
    auto* layer = layoutNominato<QVBoxLayout>(groupBox_46, "verticalLayout_groupBox_46", kSpaziaturaPaginaDxf,
                                              kMarginiGruppiDxf);
    tableWidget = widgetNominato<QTableWidget>(groupBox_46, "tableWidget");
    // Selection and edit triggers are not set, so the table keeps Qt's defaults, unlike the one on
    // the cloud groups page.
    tableWidget->setColumnCount(kColonneLayerDxf);
    tableWidget->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    layer->addWidget(tableWidget);
    pushButton_tuttivisibili = widgetNominato<QPushButton>(groupBox_46, "pushButton_tuttivisibili");
    layer->addWidget(pushButton_tuttivisibili);
    pushButton_tuttiinvisibili = widgetNominato<QPushButton>(groupBox_46, "pushButton_tuttiinvisibili");
    layer->addWidget(pushButton_tuttiinvisibili);
    pushButton_aggiornalayers = widgetNominato<QPushButton>(groupBox_46, "pushButton_aggiornalayers");
    layer->addWidget(pushButton_aggiornalayers);
    verticalLayout_page_DWGDXF->addWidget(groupBox_46);

    groupBox_separa = widgetNominato<QGroupBox>(pagina, "groupBox_separa");
    // Zero stands for no explicit minimum, so the smallest size comes from the buttons and margins
    // inside the box.
    groupBox_separa->setMinimumSize(QSize(0, 0));
    auto* separa = layoutNominato<QVBoxLayout>(groupBox_separa, "verticalLayout_groupBox_separa",
                                               kSpaziaturaPaginaDxf, kMarginiGruppiDxf);
    // Created without a parent because groupBox_separa already has its vertical layout; separa
    // takes ownership of the row in addLayout.
    auto* riga = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_separa", kSpaziaturaPaginaDxf);
    pushButton_pianoattuale = widgetNominato<QPushButton>(groupBox_separa, "pushButton_pianoattuale");
    riga->addWidget(pushButton_pianoattuale);
    pushButton_pianidiversi = widgetNominato<QPushButton>(groupBox_separa, "pushButton_pianidiversi");
    riga->addWidget(pushButton_pianidiversi);
    separa->addLayout(riga);
    verticalLayout_page_DWGDXF->addWidget(groupBox_separa);
}

// The layer group box stands for the whole page in this test: the members used below are all set
// by creaPaginaDWGDXF, which has no early return. The pointer must be null before that.
void MainWindow::traduciPaginaDWGDXF()
{
    if (!groupBox_46)
        return;
    labeldwgdxf->setText(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "DWG-DXF-PDF")));
    tiposelezione_dwgdxf->setText(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    checkBox_DXF_3D_Visibility->setText(
            testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Abilita la visualizzazione nella vista 3d")));
    groupBox_46->setTitle(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Gestione layer")));
    tableWidget->setHorizontalHeaderLabels(
            {testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Vis")), testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Layer"))});
    pushButton_tuttivisibili->setText(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Tutti visibili")));
    pushButton_tuttiinvisibili->setText(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Tutti invisibili")));
    pushButton_aggiornalayers->setText(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Aggiorna")));
    groupBox_separa->setTitle(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Separa")));
    pushButton_pianoattuale->setText(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Piano attuale")));
    pushButton_pianidiversi->setText(testoDxf(QT_TRANSLATE_NOOP("MainWindow", "Piani diversi")));
}

} // namespace Ui
