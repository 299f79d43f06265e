// The further-parameters page of the main-window form: what an element carries besides
// its geometry (code, IFC class, take-off kind, category, set, print visibility). It holds
// no logic: the window's slots are bound by name and the element pages fill it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstddef>

namespace {

// These spacings and margins are pixels handed to Qt layouts, and several widgets share the same
// constant. Changing kMarginiGruppoAltro, for instance, moves the contents of the IFC class,
// take-off, category and set groups together.
constexpr int kSpaziaturaPaginaAltro = 8;
constexpr int kMarginiPaginaAltro = 2;
constexpr int kSpaziaturaRigaAltro = 6;
constexpr int kMarginiGruppoAltro = 2;
constexpr int kSpaziaturaElencoAltro = 0;
// -1 leaves a layout margin to the style.
constexpr int kMargineDelloStile = -1;
constexpr int kLatoIconaIndietro = 28;
constexpr int kPuntiTitoloAltro = 16;
constexpr int kAltezzaTitoloAltro = 20;
constexpr int kAltezzaMinimaGruppoAltro = 50;
constexpr int kLarghezzaSpaziatoreAltro = 20;
// A preferred height and not a minimum: the spacer that uses it has an Expanding policy, so it
// gives this height up in a short window and takes more in a tall one.
constexpr int kAltezzaSpaziatoreAltro = 572;

// The take-off kinds in the order of their numbers, but for the upper surface, listed
// before the lower one as the take-off menu has them.
const char* const kVociComputazione[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Ignora"),
    QT_TRANSLATE_NOOP("MainWindow", "Numero"),
    QT_TRANSLATE_NOOP("MainWindow", "Lunghezza"),
    QT_TRANSLATE_NOOP("MainWindow", "Perimetro"),
    QT_TRANSLATE_NOOP("MainWindow", "Una superficie"),
    QT_TRANSLATE_NOOP("MainWindow", "Superficie impronta"),
    QT_TRANSLATE_NOOP("MainWindow", "Superficie superiore"),
    QT_TRANSLATE_NOOP("MainWindow", "Superficie inferiore"),
    QT_TRANSLATE_NOOP("MainWindow", "Due superfici"),
    QT_TRANSLATE_NOOP("MainWindow", "Superfiie fianchi"),
    QT_TRANSLATE_NOOP("MainWindow", "Superficie totale"),
    QT_TRANSLATE_NOOP("MainWindow", "Volume"),
    QT_TRANSLATE_NOOP("MainWindow", "Contenuto"),
};

// The usual IFC classes; the window's list of class names has the same order.
const char* const kVociClasseIfc[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Muro Standard/ IfcWallStandardCasel"),
    QT_TRANSLATE_NOOP("MainWindow", "Solaio/ IfcSlab"),
    QT_TRANSLATE_NOOP("MainWindow", "Tetto/IfcRoof"),
    QT_TRANSLATE_NOOP("MainWindow", "Scala/IfcStair"),
    QT_TRANSLATE_NOOP("MainWindow", "Porta/IfcDoor"),
    QT_TRANSLATE_NOOP("MainWindow", "Finestra/ IfcWindow"),
    QT_TRANSLATE_NOOP("MainWindow", "Colonna/ IfcColumn"),
    QT_TRANSLATE_NOOP("MainWindow", "Trave/IfcBeam"),
    QT_TRANSLATE_NOOP("MainWindow", "Rivestimento/ IfcCovering"),
    QT_TRANSLATE_NOOP("MainWindow", "Pavimento / IfcFooting"),
    QT_TRANSLATE_NOOP("MainWindow", "Palo/ IfcPile"),
    QT_TRANSLATE_NOOP("MainWindow", "Rampa / IfcRamp"),
    QT_TRANSLATE_NOOP("MainWindow", "Lampada / IfcLightFixture"),
    QT_TRANSLATE_NOOP("MainWindow", "Vetrata/ IfcCurtainWall"),
    QT_TRANSLATE_NOOP("MainWindow", "Componente Intermedio Edificio / IfcBuildingElementProxy"),
    QT_TRANSLATE_NOOP("MainWindow", "Terminale-flusso/ IfcFlowTerminal"),
    QT_TRANSLATE_NOOP("MainWindow", "Mobile-arredo/ IfcFurnishingElement"),
    QT_TRANSLATE_NOOP("MainWindow", "Griglia / IfcGrid"),
    QT_TRANSLATE_NOOP("MainWindow", "Membro/ IfcMember"),
    QT_TRANSLATE_NOOP("MainWindow", "Ringhiera/ IfcRailing"),
    QT_TRANSLATE_NOOP("MainWindow", "Sanitario/ IfcSanitaryTerminalType"),
    QT_TRANSLATE_NOOP("MainWindow", "Lotto/ IfcSite"),
    QT_TRANSLATE_NOOP("MainWindow", "Vano/ IfcSpace"),
    QT_TRANSLATE_NOOP("MainWindow", "Stufa/ IfcSpaceHeaterType"),
    QT_TRANSLATE_NOOP("MainWindow", "Muro/ IfcWall"),
};

// The context "MainWindow" has to match the one in the QT_TRANSLATE_NOOP marks, because Qt looks a
// text up by context and source together. When no translation is found the source comes back as it
// is, so "Volume" stays "Volume".
QString testoAltro(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// N is deduced from the array, so a row added to a table reaches the combo with no count to
// update. Rows are appended: on a combo that already holds some, the table would not start at row
// 0, and traduciVoci, which counts from 0, would rename the wrong ones.
template <std::size_t N>
void aggiungiVoci(QComboBox* combo, const char* const (&voci)[N])
{
    for (const char* voce : voci)
        combo->addItem(testoAltro(voce));
}

// Renames rows by position and neither adds nor removes any, so the current choice survives a
// language change. The combo must still hold the rows of the same table in the same order.
template <std::size_t N>
void traduciVoci(QComboBox* combo, const char* const (&voci)[N])
{
    // Stops at the shorter of table and combo. With the 13 take-off texts and a combo of 10 rows,
    // i runs from 0 to 9 and the last three texts are left out.
    for (std::size_t i = 0; i < N && int(i) < combo->count(); ++i)
        combo->setItemText(int(i), testoAltro(voci[i]));
}

// A titled group holding one layout.
template <typename L>
QGroupBox* gruppoAltro(QWidget* pagina, const char* nome, const char* nomeLayout, int spaziatura, L*& layout)
{
    // The title is left to traduciPaginaAltro. L is deduced from the caller's pointer, so a
    // QHBoxLayout* gives a row and a QVBoxLayout* a column; layout is purely an output, and
    // whatever it held before is overwritten.
    auto* gruppo = widgetNominato<QGroupBox>(pagina, nome);
    layout = layoutNominato<L>(gruppo, nomeLayout, spaziatura);
    return gruppo;
}

} // namespace

namespace Ui {

// The order of the calls on verticale is the order on the page, top to bottom. Combo rows get
// their text here, but labels, group titles, the back button and the check box get theirs in
// traduciPaginaAltro, which therefore has to run after this.
void MainWindow::creaPaginaAltro(QWidget* pagina)
{
    auto* verticale = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_Altro", kSpaziaturaPaginaAltro,
                                                  kMarginiPaginaAltro);

    // Created without a parent because a widget holds one top-level layout and pagina already has
    // verticale. The addLayout call further down makes verticale its owner.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_altro_titolo", kSpaziaturaRigaAltro);
    toolButton_indietro = widgetNominato<QToolButton>(pagina, "toolButton_indietro");
    toolButton_indietro->setIcon(QIcon(QStringLiteral(":/icone/frecciasinistra.png")));
    toolButton_indietro->setIconSize(QSize(kLatoIconaIndietro, kLatoIconaIndietro));
    testa->addWidget(toolButton_indietro);
    titolotesti_2 = widgetNominato<QLabel>(pagina, "titolotesti_2");
    // Caps the height only: QWIDGETSIZE_MAX is Qt's value for no limit, so the title may still
    // spread over the width the button leaves.
    titolotesti_2->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTitoloAltro));
    titolotesti_2->setFont(fontPunti(kPuntiTitoloAltro));
    testa->addWidget(titolotesti_2);
    verticale->addLayout(testa);

    auto* riga = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_altro_codice", kSpaziaturaRigaAltro);
    label_63 = widgetNominato<QLabel>(pagina, "label_63");
    riga->addWidget(label_63);
    lineEdit_codice = widgetNominato<QLineEdit>(pagina, "lineEdit_codice");
    riga->addWidget(lineEdit_codice);
    verticale->addLayout(riga);

    QVBoxLayout* classe = nullptr;
    groupBox_14 = gruppoAltro(pagina, "groupBox_14", "verticalLayout_groupBox_14", kSpaziaturaRigaAltro, classe);
    // The arguments run left, top, right, bottom: 2 pixels at the sides, the style's own margin
    // above and below. The groups that follow use 2 on all four sides.
    classe->setContentsMargins(kMarginiGruppoAltro, kMargineDelloStile, kMarginiGruppoAltro, kMargineDelloStile);
    comboBox_3 = widgetNominato<QComboBox>(groupBox_14, "comboBox_3");
    aggiungiVoci(comboBox_3, kVociClasseIfc);
    classe->addWidget(comboBox_3);
    lineEdit_classeifc = widgetNominato<QLineEdit>(groupBox_14, "lineEdit_classeifc");
    classe->addWidget(lineEdit_classeifc);
    verticale->addWidget(groupBox_14);

    QHBoxLayout* computazione = nullptr;
    groupBox_33 = gruppoAltro(pagina, "groupBox_33", "horizontalLayout_groupBox_33", kSpaziaturaRigaAltro,
                              computazione);
    // A width of 0 sets no minimum, so only the height is held, at 50 or more.
    groupBox_33->setMinimumSize(QSize(0, kAltezzaMinimaGruppoAltro));
    computazione->setContentsMargins(kMarginiGruppoAltro, kMarginiGruppoAltro, kMarginiGruppoAltro,
                                     kMarginiGruppoAltro);
    comboBox_computazione = widgetNominato<QComboBox>(groupBox_33, "comboBox_computazione");
    aggiungiVoci(comboBox_computazione, kVociComputazione);
    computazione->addWidget(comboBox_computazione);
    verticale->addWidget(groupBox_33);

    // Category and set start with the take-off rows; the window puts the document's own
    // lists in their place, so a retranslation leaves their rows alone.
    struct Elenco {
        // Pointers to members say which form field each built widget goes into, so one loop can
        // serve both groups.
        QGroupBox* MainWindow::*gruppo;
        QComboBox* MainWindow::*combo;
        const char* nomeGruppo;
        const char* nomeLayout;
        const char* nomeCombo;
    };
    // A further row here builds another group, but its title still needs a line of its own in
    // traduciPaginaAltro, which does not walk this table.
    const Elenco elenchi[] = {
        {&MainWindow::groupBox_34, &MainWindow::comboBox_categoria, "groupBox_34", "verticalLayout_groupBox_34",
         "comboBox_categoria"},
        {&MainWindow::groupBox_35, &MainWindow::comboBox_insieme, "groupBox_35", "verticalLayout_groupBox_35",
         "comboBox_insieme"},
    };
    for (const Elenco& e : elenchi) {
        QVBoxLayout* layout = nullptr;
        QGroupBox* gruppo = gruppoAltro(pagina, e.nomeGruppo, e.nomeLayout, kSpaziaturaElencoAltro, layout);
        gruppo->setMinimumSize(QSize(0, kAltezzaMinimaGruppoAltro));
        layout->setContentsMargins(kMarginiGruppoAltro, kMarginiGruppoAltro, kMarginiGruppoAltro,
                                   kMarginiGruppoAltro);
        auto* combo = widgetNominato<QComboBox>(gruppo, e.nomeCombo);
        aggiungiVoci(combo, kVociComputazione);
        layout->addWidget(combo);
        verticale->addWidget(gruppo);
        // e.gruppo is read first and then applied to this, so the first pass sets groupBox_34 and
        // the second groupBox_35. traduciPaginaAltro reaches both groups through these fields and
        // needs them set.
        this->*e.gruppo = gruppo;
        this->*e.combo = combo;
    }

    checkBox_obj_invisibile_stampa = widgetNominato<QCheckBox>(pagina, "checkBox_obj_invisibile_stampa");
    verticale->addWidget(checkBox_obj_invisibile_stampa);

    // Has to stay the last item: it takes the free height and so keeps the rows above packed at
    // the top. Once added, the layout owns it.
    verticale->addItem(new QSpacerItem(kLarghezzaSpaziatoreAltro, kAltezzaSpaziatoreAltro, QSizePolicy::Minimum,
                                       QSizePolicy::Expanding));
}

// Can run again at every language change, since it sets texts on existing widgets and builds none.
void MainWindow::traduciPaginaAltro()
{
    // groupBox_14 stands for the whole page: creaPaginaAltro sets it together with the other
    // pointers used below, so while it is null none of them may be touched.
    if (!groupBox_14)
        return;
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and yields it unchanged;
    // the lookup happens in testoAltro at run time.
    toolButton_indietro->setText(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "<")));
    titolotesti_2->setText(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "Altro")));
    label_63->setText(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "Codice")));
    groupBox_14->setTitle(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "Classe IFC")));
    traduciVoci(comboBox_3, kVociClasseIfc);
    groupBox_33->setTitle(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "Tipo di computazione")));
    traduciVoci(comboBox_computazione, kVociComputazione);
    groupBox_34->setTitle(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "Categoria")));
    groupBox_35->setTitle(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "Insieme")));
    checkBox_obj_invisibile_stampa->setText(testoAltro(QT_TRANSLATE_NOOP("MainWindow", "Invisibile in stampa")));
}

} // namespace Ui
