// The circle and ellipse properties page of the main-window form: the kind combo, the
// radii with their link and display switches, and a nested stack whose 3D sub-page holds
// the solid's elevation, height, material and chamfer. It holds no logic: the window's
// slots are bound by name and the ellipse fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpaziaturaPaginaCerchio = 2;
constexpr int kMarginiPaginaCerchio = 2;
constexpr int kSpaziaturaRigaCerchio = 6;
constexpr int kMargineBassoRaggi = 4;
// A negative value passed to setContentsMargins leaves that edge to the widget style. The bottom
// of the 3D group therefore follows the platform look, while its other three edges stay at 2
// pixels.
constexpr int kMargineStileCerchio = -1;
constexpr int kAltezzaSelezioneCerchio = 30;
// Milliseconds between repeated clicks; Qt reads this interval only while auto-repeat is switched
// on for the button.
constexpr int kRipetizioneAltroCerchio = 97;
constexpr int kAltezzaMinimaSwitch = 30;
constexpr int kAltezzaMaterialeCerchio = 40;
constexpr int kPuntiMaterialeCerchio = 20;
// Width then height: the 30 pixel icon fits inside the 40 pixel minimum height of the material
// combo, so raise both together.
const QSize kIconaMaterialeCerchio(16, 30);
constexpr int kLarghezzaSpaziatoreCerchio = 20;
constexpr int kAltezzaSpaziatoreCerchio = 200;
// Circle, cylinder, cone.
constexpr int kVociTipoCerchio = 3;

// Looks a source text up in the "MainWindow" context, the one the callers also give to
// QT_TRANSLATE_NOOP. The two must agree: a string extracted under one context and searched for
// under another is not found, and translate then returns the Italian source text.
QString testoCerchio(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

} // namespace

namespace Ui {

// Creates the widgets from top to bottom without captions and stores them in the members that
// traduciPaginaCerchi fills afterwards. Run it once per page: a QWidget accepts a single layout,
// and a second run would point the members at new widgets. Each object name given for a member
// repeats the member's name; keep them in step, since the slots are bound by name.
void MainWindow::creaPaginaCerchi(QWidget* pagina)
{
    auto* verticale = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_cerchi", kSpaziaturaPaginaCerchio);
    verticale->setContentsMargins(kMarginiPaginaCerchio, kMarginiPaginaCerchio, kMarginiPaginaCerchio,
                                  kMarginiPaginaCerchio);

    // The row starts without a parent, and addLayout below makes it a child of the page layout.
    // Its widgets are given the page as parent directly, because an unattached layout cannot
    // supply one.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_cerchi_titolo", kSpaziaturaRigaCerchio);
    comboBox = widgetNominato<QComboBox>(pagina, "comboBox");
    // The entries start blank and only fix the indexes: 0, 1 and 2 receive their texts in
    // traduciPaginaCerchi. A new kind needs both a higher count here and a setItemText there, or
    // its entry stays blank.
    for (int i = 0; i < kVociTipoCerchio; ++i)
        comboBox->addItem(QString());
    testa->addWidget(comboBox);
    tiposelezione_poligoni_2 = widgetNominato<QLabel>(pagina, "tiposelezione_poligoni_2");
    tiposelezione_poligoni_2->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaSelezioneCerchio));
    testa->addWidget(tiposelezione_poligoni_2);
    toolButton_altrocerchio = pulsanteAltriParametri(pagina, "toolButton_altrocerchio");
    // With no arrow type Qt does not draw an arrow in place of the button's content, which leaves
    // room for the ">" set as text during translation.
    toolButton_altrocerchio->setArrowType(Qt::NoArrow);
    toolButton_altrocerchio->setAutoRepeatInterval(kRipetizioneAltroCerchio);
    testa->addWidget(toolButton_altrocerchio);
    verticale->addLayout(testa);

    groupBox_7 = widgetNominato<QGroupBox>(pagina, "groupBox_7");
    auto* raggi = layoutNominato<QVBoxLayout>(groupBox_7, "verticalLayout_groupBox_7", kSpaziaturaRigaCerchio);
    raggi->setContentsMargins(kMarginiPaginaCerchio, kMarginiPaginaCerchio, kMarginiPaginaCerchio,
                              kMargineBassoRaggi);
    auto* rigaX = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_raggioX", kSpaziaturaRigaCerchio);
    label_10 = widgetNominato<QLabel>(groupBox_7, "label_10");
    rigaX->addWidget(label_10);
    lineEditRaggioX = widgetNominato<QLineEdit>(groupBox_7, "lineEditRaggioX");
    rigaX->addWidget(lineEditRaggioX);
    raggi->addLayout(rigaX);
    auto* rigaY = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_raggioY", kSpaziaturaRigaCerchio);
    label_11 = widgetNominato<QLabel>(groupBox_7, "label_11");
    rigaY->addWidget(label_11);
    lineEditRaggioY = widgetNominato<QLineEdit>(groupBox_7, "lineEditRaggioY");
    rigaY->addWidget(lineEditRaggioY);
    raggi->addLayout(rigaY);
    checkBoxCollegati = widgetNominato<QCheckBox>(groupBox_7, "checkBoxCollegati");
    raggi->addWidget(checkBoxCollegati);
    checkBox_sfondoopacocerchio = widgetNominato<QCheckBox>(groupBox_7, "checkBox_sfondoopacocerchio");
    raggi->addWidget(checkBox_sfondoopacocerchio);
    checkBox_bordovisibileCerchio = widgetNominato<QCheckBox>(groupBox_7, "checkBox_bordovisibileCerchio");
    checkBox_bordovisibileCerchio->setMinimumSize(QSize(0, kAltezzaMinimaSwitch));
    raggi->addWidget(checkBox_bordovisibileCerchio);
    verticale->addWidget(groupBox_7);

    stackedWidgetCerchio = widgetNominato<QStackedWidget>(pagina, "stackedWidgetCerchio");
    // The order of insertion fixes the stack indexes: 0 is an empty page, 1 is page3D and 2 is the
    // empty page_10. Page 0 is current at first, because a QStackedWidget shows the first page it
    // receives. The pages are made without a parent, and addWidget takes them over.
    stackedWidgetCerchio->addWidget(widgetNominato<QWidget>(nullptr, "Cerchio"));
    auto* page3D = widgetNominato<QWidget>(nullptr, "page3D");
    auto* verticale3D = layoutNominato<QVBoxLayout>(page3D, "verticalLayout_page3D", kSpaziaturaRigaCerchio);
    verticale3D->setContentsMargins(kMarginiPaginaCerchio, kMarginiPaginaCerchio, kMarginiPaginaCerchio,
                                    kMarginiPaginaCerchio);
    groupBox_16 = widgetNominato<QGroupBox>(page3D, "groupBox_16");
    auto* solido = layoutNominato<QVBoxLayout>(groupBox_16, "verticalLayout_groupBox_16", kSpaziaturaRigaCerchio);
    solido->setContentsMargins(kMarginiPaginaCerchio, kMarginiPaginaCerchio, kMarginiPaginaCerchio,
                               kMargineStileCerchio);
    label_23 = widgetNominato<QLabel>(groupBox_16, "label_23");
    solido->addWidget(label_23);
    lineEditQuotaC = widgetNominato<QLineEdit>(groupBox_16, "lineEditQuotaC");
    solido->addWidget(lineEditQuotaC);
    label_24 = widgetNominato<QLabel>(groupBox_16, "label_24");
    solido->addWidget(label_24);
    lineEditAltezzaC = widgetNominato<QLineEdit>(groupBox_16, "lineEditAltezzaC");
    solido->addWidget(lineEditAltezzaC);
    label_25 = widgetNominato<QLabel>(groupBox_16, "label_25");
    solido->addWidget(label_25);
    comboBoxMaterialeC = widgetNominato<MaterialiComboBox>(groupBox_16, "comboBoxMaterialeC");
    comboBoxMaterialeC->setMinimumSize(QSize(0, kAltezzaMaterialeCerchio));
    // A default QFont copies the application font, so only the point size differs from the rest of
    // the form.
    QFont fontMateriale;
    fontMateriale.setPointSize(kPuntiMaterialeCerchio);
    comboBoxMaterialeC->setFont(fontMateriale);
    comboBoxMaterialeC->setStyleSheet(QStringLiteral("down-arrow{height:200px;}"));
    comboBoxMaterialeC->setIconSize(kIconaMaterialeCerchio);
    comboBoxMaterialeC->setFrame(true);
    solido->addWidget(comboBoxMaterialeC);
    checkBox_smussa_cilindro = widgetNominato<QCheckBox>(groupBox_16, "checkBox_smussa_cilindro");
    checkBox_smussa_cilindro->setMinimumSize(QSize(0, kAltezzaMinimaSwitch));
    solido->addWidget(checkBox_smussa_cilindro);
    verticale3D->addWidget(groupBox_16);
    stackedWidgetCerchio->addWidget(page3D);
    stackedWidgetCerchio->addWidget(widgetNominato<QWidget>(nullptr, "page_10"));
    verticale->addWidget(stackedWidgetCerchio);

    // The layout takes ownership of the spacer. Expanding lets it absorb the spare height, which
    // keeps the controls packed at the top, and also lets it shrink below its preferred 200 pixels
    // when the window is low.
    verticale->addItem(new QSpacerItem(kLarghezzaSpaziatoreCerchio, kAltezzaSpaziatoreCerchio, QSizePolicy::Minimum,
                                       QSizePolicy::Expanding));
}

// Writes the captions into the existing widgets, so it can run again after a language change
// without rebuilding the page; setItemText keeps the chosen combo entry.
void MainWindow::traduciPaginaCerchi()
{
    // One pointer stands for the whole page, which relies on it being null until creaPaginaCerchi
    // has run. Without this test an early call would dereference widgets that do not exist yet.
    if (!groupBox_7)
        return;
    comboBox->setItemText(0, testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Cerchio")));
    comboBox->setItemText(1, testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Cilindro")));
    comboBox->setItemText(2, testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Cono")));
    // This is a starting text: a repeated call also replaces whatever the label shows by then.
    tiposelezione_poligoni_2->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altrocerchio->setToolTip(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altrocerchio->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", ">")));
    groupBox_7->setTitle(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Raggi")));
    label_10->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "x")));
    label_11->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "y")));
    checkBoxCollegati->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Collegati")));
    checkBox_sfondoopacocerchio->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Sfondo opaco")));
    checkBox_bordovisibileCerchio->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Bordo visibile")));
    groupBox_16->setTitle(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "3D")));
    label_23->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Quota")));
    label_24->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Altezza")));
    label_25->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Materiale")));
    checkBox_smussa_cilindro->setText(testoCerchio(QT_TRANSLATE_NOOP("MainWindow", "Smussa")));
}

} // namespace Ui
