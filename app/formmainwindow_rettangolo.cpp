// The rectangle, box and pyramid properties page of the main-window form: the kind combo,
// the two sides with their link and display switches, and a nested stack whose first
// sub-page holds the solid's elevation, height and material and whose second the
// cadastral classification of a flat rectangle. It holds no logic: the window's slots are
// bound by name and the rectangle fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/materialicombobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

// creaPaginaRettangolo builds the whole page once, and traduciPaginaRettangolo writes its texts,
// which can be repeated because it adds no items and leaves the line edits alone. The two combos
// with fixed entries are created with empty items and get their texts by index, so the number and
// order of items must agree between the two methods. Controls shared by all kinds sit directly on
// the page, while the more specific ones are split over two pages of a nested stack. Translation
// does nothing until groupBox_13 exists.
constexpr int kSpaziaturaPaginaRett = 2;
constexpr int kMarginiPaginaRett = 2;
constexpr int kSpaziaturaRigaRett = 6;
constexpr int kSpaziaturaDimensioni = 0;
constexpr int kSpaziatura3DRett = 1;
constexpr int kMarginiDocfa = 11;
constexpr int kAltezzaTestaRett = 25;
constexpr int kRipetizioneAltroRett = 97;
constexpr int kAltezzaEtichettaX = 20;
constexpr int kAltezzaEtichetta = 15;
constexpr int kAltezzaCampoY = 22;
constexpr int kPuntiCampiLati = 11;
constexpr int kAltezzaMinimaBordo = 30;
constexpr int kAltezzaMaterialeRett = 40;
constexpr int kLarghezzaSpaziatoreRett = 20;
constexpr int kAltezzaSpaziatoreRett = 40;
// Rectangle, box, pyramid.
constexpr int kVociTipoRettangolo = 3;

// The cadastral room types, by the index the rectangle stores.
const char* const kTipologieRettangolo[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Assente"),
    QT_TRANSLATE_NOOP("MainWindow", "A1-Vani principali "),
    QT_TRANSLATE_NOOP("MainWindow", "A2-Vani accessori diretti"),
    QT_TRANSLATE_NOOP("MainWindow", "B-Vani accessori indiretti comunicanti"),
    QT_TRANSLATE_NOOP("MainWindow", "C-Vani accessori indiretti NON comunicanti"),
    QT_TRANSLATE_NOOP("MainWindow", "D-Balconi, terrazzi e simili comunicanti"),
    QT_TRANSLATE_NOOP("MainWindow", "E-Balconi, terrazzi e simili NON comunicanti"),
    QT_TRANSLATE_NOOP("MainWindow", "F-Aree scoperte o assimilabili"),
    QT_TRANSLATE_NOOP("MainWindow", "G-Superfici non rilevanti ai fini catastali"),
};

// The literals passed here must be marked with the same "MainWindow" context, or the lookup misses
// them and returns the Italian text unchanged.
QString testoRettangolo(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// Only the point size is set; the family stays the application's default. Both side fields use
// this font, so they match.
QFont fontLatoRettangolo()
{
    QFont font;
    font.setPointSize(kPuntiCampiLati);
    return font;
}

// Each call makes a new item, because a spacer can belong to one layout only. The caller must hand
// it to a layout, which then owns and deletes it. The 40 is a preferred height: the item can
// shrink below it and also grows to fill spare room.
QSpacerItem* spaziatoreRettangolo()
{
    return new QSpacerItem(kLarghezzaSpaziatoreRett, kAltezzaSpaziatoreRett, QSizePolicy::Minimum,
                           QSizePolicy::Expanding);
}

} // namespace

namespace Ui {

void MainWindow::creaPaginaRettangolo(QWidget* pagina)
{
    auto* verticale =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_rettangolo", kSpaziaturaPaginaRett, kMarginiPaginaRett);

    // The row is created without a parent because pagina already carries verticale; it gets its
    // owner when addLayout nests it there.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_rettangolo_titolo", kSpaziaturaRigaRett);
    comboBoxRettangolo = widgetNominato<QComboBox>(pagina, "comboBoxRettangolo");
    // Three empty items reserve the indexes 0, 1 and 2, which the translation method fills one by
    // one. A fourth kind needs both a larger count and another setItemText call there; with the
    // call alone the text would go nowhere, as index 3 would not exist.
    for (int i = 0; i < kVociTipoRettangolo; ++i)
        comboBoxRettangolo->addItem(QString());
    // QWIDGETSIZE_MAX means no limit on the width, so only the height is capped.
    comboBoxRettangolo->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTestaRett));
    testa->addWidget(comboBoxRettangolo);
    tiposelezione_poligoni_5 = widgetNominato<QLabel>(pagina, "tiposelezione_poligoni_5");
    tiposelezione_poligoni_5->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTestaRett));
    testa->addWidget(tiposelezione_poligoni_5);
    toolButton_altrorettangolo = pulsanteAltriParametri(pagina, "toolButton_altrorettangolo");
    // With no arrow drawn, the button shows its text, the ">" written by the translation method.
    toolButton_altrorettangolo->setArrowType(Qt::NoArrow);
    toolButton_altrorettangolo->setAutoRepeatInterval(kRipetizioneAltroRett);
    testa->addWidget(toolButton_altrorettangolo);
    verticale->addLayout(testa);

    groupBox_13 = widgetNominato<QGroupBox>(pagina, "groupBox_13");
    auto* dimensioni =
        layoutNominato<QVBoxLayout>(groupBox_13, "verticalLayout_groupBox_13", kSpaziaturaDimensioni, kMarginiPaginaRett);
    // Both side rows are nested layouts without a parent of their own, but their widgets are
    // created as children of groupBox_13, the widget that dimensioni lays out.
    auto* rigaX = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_base", kSpaziaturaRigaRett);
    label_18 = widgetNominato<QLabel>(groupBox_13, "label_18");
    label_18->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichettaX));
    rigaX->addWidget(label_18);
    lineEditBase = widgetNominato<QLineEdit>(groupBox_13, "lineEditBase");
    lineEditBase->setFont(fontLatoRettangolo());
    rigaX->addWidget(lineEditBase);
    dimensioni->addLayout(rigaX);
    auto* rigaY = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_altezza", kSpaziaturaRigaRett);
    rigaY->setSizeConstraint(QLayout::SetFixedSize);
    // Only the top margin is forced to 0, to keep the second row close to the first; -1 leaves the
    // other sides at their defaults.
    rigaY->setContentsMargins(-1, 0, -1, -1);
    label_19 = widgetNominato<QLabel>(groupBox_13, "label_19");
    label_19->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichetta));
    rigaY->addWidget(label_19);
    // This is the y side of the flat shape. The height of the solid is a different field,
    // lineEditAltezzaR, even though the caption "Altezza" belongs to that one.
    lineEditAltezza = widgetNominato<QLineEdit>(groupBox_13, "lineEditAltezza");
    lineEditAltezza->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaCampoY));
    lineEditAltezza->setFont(fontLatoRettangolo());
    rigaY->addWidget(lineEditAltezza);
    dimensioni->addLayout(rigaY);
    checkBoxCollegati_2 = widgetNominato<QCheckBox>(groupBox_13, "checkBoxCollegati_2");
    dimensioni->addWidget(checkBoxCollegati_2);
    checkBox_bordovisibileRettangolo = widgetNominato<QCheckBox>(groupBox_13, "checkBox_bordovisibileRettangolo");
    checkBox_bordovisibileRettangolo->setMinimumSize(QSize(0, kAltezzaMinimaBordo));
    dimensioni->addWidget(checkBox_bordovisibileRettangolo);
    checkBox_sfondoopacorett = widgetNominato<QCheckBox>(groupBox_13, "checkBox_sfondoopacorett");
    dimensioni->addWidget(checkBox_sfondoopacorett);
    verticale->addWidget(groupBox_13);

    stackedWidget_Rettangolo = widgetNominato<QStackedWidget>(pagina, "stackedWidget_Rettangolo");

    // The sub-page starts with no parent, and so with no owner, until addWidget on the stack
    // adopts it. An early return added between the two points would leak it with all its children.
    prismapiramide = widgetNominato<QWidget>(nullptr, "prismapiramide");
    auto* verticale3D = layoutNominato<QVBoxLayout>(prismapiramide, "verticalLayout_prismapiramide",
                                                    kSpaziaturaRigaRett, kMarginiPaginaRett);
    groupBox_17 = widgetNominato<QGroupBox>(prismapiramide, "groupBox_17");
    auto* solido =
        layoutNominato<QVBoxLayout>(groupBox_17, "verticalLayout_groupBox_17", kSpaziatura3DRett, kMarginiPaginaRett);
    label_26 = widgetNominato<QLabel>(groupBox_17, "label_26");
    label_26->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichetta));
    solido->addWidget(label_26);
    lineEditQuotaR = widgetNominato<QLineEdit>(groupBox_17, "lineEditQuotaR");
    // This starting text is set once here and not in the translation method, so a change of
    // language does not bring it back over a value entered later.
    lineEditQuotaR->setText(QStringLiteral("0123"));
    solido->addWidget(lineEditQuotaR);
    label_27 = widgetNominato<QLabel>(groupBox_17, "label_27");
    label_27->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichetta));
    solido->addWidget(label_27);
    lineEditAltezzaR = widgetNominato<QLineEdit>(groupBox_17, "lineEditAltezzaR");
    solido->addWidget(lineEditAltezzaR);
    label_28 = widgetNominato<QLabel>(groupBox_17, "label_28");
    label_28->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaEtichetta));
    solido->addWidget(label_28);
    comboBoxMaterialeR = widgetNominato<MaterialiComboBox>(groupBox_17, "comboBoxMaterialeR");
    comboBoxMaterialeR->setMinimumSize(QSize(0, kAltezzaMaterialeRett));
    solido->addWidget(comboBoxMaterialeR);
    verticale3D->addWidget(groupBox_17);
    // The order of the two addWidget calls fixes the stack indexes: prismapiramide is 0 and
    // page_docfa is 1. The first page added also becomes the current one, so the solid's fields
    // show until something switches the stack.
    stackedWidget_Rettangolo->addWidget(prismapiramide);

    page_docfa = widgetNominato<QWidget>(nullptr, "page_docfa");
    auto* griglia = layoutNominato<QGridLayout>(page_docfa, "gridLayout_page_docfa", kSpaziaturaRigaRett, kMarginiDocfa);
    groupBox_docfa_rettangoli_2 = widgetNominato<QGroupBox>(page_docfa, "groupBox_docfa_rettangoli_2");
    groupBox_docfa_rettangoli_2->setEnabled(true);
    auto* docfa = layoutNominato<QVBoxLayout>(groupBox_docfa_rettangoli_2, "verticalLayout_groupBox_docfa_rettangoli_2",
                                              kSpaziaturaRigaRett, kMarginiDocfa);
    checkBox_visualizzapoligoni_2 =
        widgetNominato<QCheckBox>(groupBox_docfa_rettangoli_2, "checkBox_visualizzapoligoni_2");
    docfa->addWidget(checkBox_visualizzapoligoni_2);
    auto* rigaTipologia = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_tipologia_rettangoli", kSpaziaturaRigaRett);
    label_80 = widgetNominato<QLabel>(groupBox_docfa_rettangoli_2, "label_80");
    rigaTipologia->addWidget(label_80);
    comboBox_tipologia_rettangoli = widgetNominato<QComboBox>(groupBox_docfa_rettangoli_2, "comboBox_tipologia_rettangoli");
    // The loop takes its length from the table, so a new entry there needs no change here. There
    // are nine items, and the index is not the position of the letter: "Assente" is 0, A1 and A2
    // take 1 and 2, and "C-" is therefore 4.
    for (std::size_t i = 0; i < std::size(kTipologieRettangolo); ++i)
        comboBox_tipologia_rettangoli->addItem(QString());
    rigaTipologia->addWidget(comboBox_tipologia_rettangoli);
    docfa->addLayout(rigaTipologia);
    griglia->addWidget(groupBox_docfa_rettangoli_2, 0, 0);
    // The spacer in row 1 takes the spare height of the sub-page, which keeps the group in row 0
    // at its natural height at the top.
    griglia->addItem(spaziatoreRettangolo(), 1, 0);
    stackedWidget_Rettangolo->addWidget(page_docfa);
    verticale->addWidget(stackedWidget_Rettangolo);

    // A second spacer is needed on the page itself, because the one in the grid acts only inside
    // its sub-page.
    verticale->addItem(spaziatoreRettangolo());
}

void MainWindow::traduciPaginaRettangolo()
{
    // Since creaPaginaRettangolo sets all the pointers in one call, this test is enough for every
    // widget used below, including those on the stack's hidden page.
    if (!groupBox_13)
        return;
    // The texts are replaced in place rather than by clearing and refilling the combo, which would
    // lose the current choice. The indexes must follow the order rectangle, box, pyramid.
    comboBoxRettangolo->setItemText(0, testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Rettangolo")));
    comboBoxRettangolo->setItemText(1, testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Parallelepipedo")));
    comboBoxRettangolo->setItemText(2, testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Piramide")));
    tiposelezione_poligoni_5->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altrorettangolo->setToolTip(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altrorettangolo->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", ">")));
    groupBox_13->setTitle(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Dimensioni")));
    // These one-letter captions go through translation like the others; label_18 stands beside
    // lineEditBase and label_19 beside lineEditAltezza.
    label_18->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "x")));
    label_19->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "y")));
    checkBoxCollegati_2->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Collegati")));
    checkBox_bordovisibileRettangolo->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Bordo visibile")));
    checkBox_sfondoopacorett->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Sfondo opaco")));
    groupBox_17->setTitle(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "3D")));
    label_26->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Quota")));
    label_27->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Altezza")));
    label_28->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Materiale")));
    // Nothing fills the material lists yet: the empty combo says so rather than stay blank.
    comboBoxMaterialeR->setPlaceholderText(
        testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Materiali non ancora disponibili")));
    groupBox_docfa_rettangoli_2->setTitle(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "DOCFA")));
    checkBox_visualizzapoligoni_2->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Visualizza poligoni")));
    label_80->setText(testoRettangolo(QT_TRANSLATE_NOOP("MainWindow", "Tipologia")));
    // Each table string is the lookup key, compared character by character, so even the space at
    // the end of the A1 entry counts: removing it would break the match with an existing
    // translation. The index is cast because setItemText takes an int, and it runs over the same 0
    // to 8 that creation added.
    for (std::size_t i = 0; i < std::size(kTipologieRettangolo); ++i)
        comboBox_tipologia_rettangoli->setItemText(int(i), testoRettangolo(kTipologieRettangolo[i]));
}

} // namespace Ui
