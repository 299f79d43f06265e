// The point properties page of the main-window form: the marker symbol, its scale and the
// switch that shows the point's elevation. It holds no logic: the window's slots are bound
// by name and the point fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSize>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

// The page is made in two steps that share the form's widget pointers: creaPaginaMarker creates
// the widgets without visible text, and traduciPaginaMarker writes the texts, again whenever it is
// called. kSimboliPunto ties the steps together, since one loop adds an icon item for each entry
// and the other sets the text of the item at the same index. Creation has to come first: while
// groupBox_47 is null, translation returns without doing anything.
constexpr int kSpaziaturaPaginaPunti = 2;
constexpr int kMarginiPaginaPunti = 2;
constexpr int kSpaziaturaRigaPunti = 6;
constexpr int kMargineVerticaleGruppoPunti = 5;
constexpr int kPuntiTitoloPunti = 16;
constexpr int kAltezzaTitoloPunti = 20;
constexpr int kAltezzaSelezionePunti = 15;
// This minimum and the maximum below do not conflict, because they size different widgets: 80 is
// the least height of the group box, 25 the greatest height of the combo inside it.
constexpr int kAltezzaMinimaSimbolo = 80;
constexpr int kAltezzaMassimaSimbolo = 25;
constexpr int kAltezzaMinimaScala = 60;
constexpr int kScalaMinima = 1;
constexpr int kScalaMassima = 100;
constexpr int kPassoTacche = 10;
constexpr int kAltezzaMinimaMostraAltezza = 40;
constexpr int kLarghezzaSpaziatorePunti = 20;
constexpr int kAltezzaSpaziatorePunti = 667;

// The symbols in combo order; the item's index is what the point page hands the scene.
struct VoceSimbolo {
    // The source text is kept untranslated, so that it can be looked up again for another
    // language.
    const char* testo;
    const char* icona;
};
// Reordering or inserting entries changes what an index means: Quadrato is 2, and a new entry put
// before it would make it 3. Adding at the end leaves 0 to 7 as they are.
const VoceSimbolo kSimboliPunto[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Asterisco"), ":/icone/asterisk.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Triangolo"), ":/icone/triangolo.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Quadrato"), ":/icone/quadrato.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Cerchio"), ":/icone/cerchio.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Croce"), ":/icone/crocetta.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Punto"), ":/icone/punto.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Attacco"), ":/icone/ptAgg.png"},
    {QT_TRANSLATE_NOOP("MainWindow", "Quota solaio"), ":/icone/quotasolaio.png"},
};

// The context has to match the one given to QT_TRANSLATE_NOOP, which only marks a literal for
// extraction. When no translation is found, the Italian source text comes back.
QString testoPunti(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

QVBoxLayout* layoutGruppoPunti(QGroupBox* gruppo, const char* nome)
{
    auto* l = layoutNominato<QVBoxLayout>(gruppo, nome, kSpaziaturaRigaPunti);
    // The value -1 leaves the left and right margins to the style; only top and bottom are fixed,
    // at 5.
    l->setContentsMargins(-1, kMargineVerticaleGruppoPunti, -1, kMargineVerticaleGruppoPunti);
    return l;
}

} // namespace

namespace Ui {

void MainWindow::creaPaginaMarker(QWidget* pagina)
{
    auto* verticale = layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_marker", kSpaziaturaPaginaPunti,
                                                  kMarginiPaginaPunti);

    // No parent is passed because pagina already has its layout; addLayout below gives the row to
    // verticale.
    auto* testa = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_punti_titolo", kSpaziaturaRigaPunti);
    labeloggetto_8 = widgetNominato<QLabel>(pagina, "labeloggetto_8");
    QFont fontTitolo;
    fontTitolo.setPointSize(kPuntiTitoloPunti);
    labeloggetto_8->setFont(fontTitolo);
    labeloggetto_8->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTitoloPunti));
    testa->addWidget(labeloggetto_8);
    tiposelezione_Punti = widgetNominato<QLabel>(pagina, "tiposelezione_Punti");
    tiposelezione_Punti->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaSelezionePunti));
    testa->addWidget(tiposelezione_Punti);
    toolButton_altropunti = pulsanteAltriParametri(pagina, "toolButton_altropunti");
    testa->addWidget(toolButton_altropunti);
    verticale->addLayout(testa);

    groupBox_47 = widgetNominato<QGroupBox>(pagina, "groupBox_47");
    groupBox_47->setMinimumSize(QSize(0, kAltezzaMinimaSimbolo));
    auto* simbolo = layoutGruppoPunti(groupBox_47, "verticalLayout_groupBox_47");
    comboBox_tipodipunto = widgetNominato<QComboBox>(groupBox_47, "comboBox_tipodipunto");
    comboBox_tipodipunto->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaSimbolo));
    // The items are added with empty texts but must exist by now, since setItemText has no effect
    // on a missing index.
    for (const VoceSimbolo& voce : kSimboliPunto)
        comboBox_tipodipunto->addItem(QIcon(QString::fromLatin1(voce.icona)), QString());
    simbolo->addWidget(comboBox_tipodipunto);
    verticale->addWidget(groupBox_47);

    groupBox_48 = widgetNominato<QGroupBox>(pagina, "groupBox_48");
    groupBox_48->setMinimumSize(QSize(0, kAltezzaMinimaScala));
    auto* scala = layoutGruppoPunti(groupBox_48, "verticalLayout_groupBox_48");
    horizontalSliderScala = widgetNominato<QSlider>(groupBox_48, "horizontalSliderScala");
    horizontalSliderScala->setOrientation(Qt::Horizontal);
    // A new slider stands at 0, so setting the range also moves its value up to 1.
    horizontalSliderScala->setRange(kScalaMinima, kScalaMassima);
    horizontalSliderScala->setTickPosition(QSlider::TicksAbove);
    horizontalSliderScala->setTickInterval(kPassoTacche);
    scala->addWidget(horizontalSliderScala);
    verticale->addWidget(groupBox_48);

    checkBoxMostraALtezza = widgetNominato<QCheckBox>(pagina, "checkBoxMostraALtezza");
    checkBoxMostraALtezza->setMinimumSize(QSize(0, kAltezzaMinimaMostraAltezza));
    verticale->addWidget(checkBoxMostraALtezza);

    // The 667 is a preferred height, not a minimum: the Expanding policy lets the spacer shrink in
    // a low window and absorb the spare height in a tall one, which keeps the controls at the top.
    verticale->addItem(new QSpacerItem(kLarghezzaSpaziatorePunti, kAltezzaSpaziatorePunti, QSizePolicy::Minimum,
                                       QSizePolicy::Expanding));
}

void MainWindow::traduciPaginaMarker()
{
    // One pointer answers for the whole page, because creaPaginaMarker sets all the others in the
    // same call.
    if (!groupBox_47)
        return;
    labeloggetto_8->setText(testoPunti(QT_TRANSLATE_NOOP("MainWindow", "Punti")));
    tiposelezione_Punti->setText(testoPunti(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altropunti->setToolTip(testoPunti(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altropunti->setText(testoPunti(QT_TRANSLATE_NOOP("MainWindow", ">")));
    groupBox_47->setTitle(testoPunti(QT_TRANSLATE_NOOP("MainWindow", "Simbolo")));
    groupBox_48->setTitle(testoPunti(QT_TRANSLATE_NOOP("MainWindow", "Scala")));
    checkBoxMostraALtezza->setText(testoPunti(QT_TRANSLATE_NOOP("MainWindow", "Mostra altezza")));
    for (std::size_t i = 0; i < std::size(kSimboliPunto); ++i)
        comboBox_tipodipunto->setItemText(int(i), testoPunti(kSimboliPunto[i].testo));
}

} // namespace Ui
