// The light properties page of the main-window form: the title row, the kind and on/off
// switch, colour, intensity, position, the two direction dials, the spot cone, the
// attenuation and the sun buttons. It holds no logic: the window's slots are bound by
// name and the light fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "core/globaliunit.h"
#include "styles/colorbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// In the layoutNominato calls of this page the spacing comes before the margins and both are plain
// ints, so swapped arguments compile without complaint.
constexpr int kSpaziaturaPaginaLuce = 2;
constexpr int kMarginiPaginaLuce = 2;
constexpr int kSpaziaturaRigaLuce = 6;
// Shared by the intensity group and the attenuation group, so a change here moves the margins of
// both.
constexpr int kMarginiIntensitaLuce = 5;
// Used both as spacing and as margin, in the outer spot group and in its inner and outer angle
// groups.
constexpr int kSpaziaturaSpotLuce = 1;

constexpr int kPuntiTitoloLuce = 16;
constexpr int kPuntiEtichettaLuce = 11;
// The heights from here down to the attenuation one are limits given to setMaximumSize or
// setMinimumSize, not fixed sizes; the layout still picks the height inside them.
constexpr int kAltezzaTitoloLuce = 20;
constexpr int kAltezzaSelezioneLuce = 15;
constexpr int kAltezzaTipoLuce = 25;
constexpr int kAltezzaAccesaLuce = 18;
constexpr int kAltezzaColoreLuce = 50;
constexpr int kAltezzaIntensitaLuce = 60;
// The minimum and maximum work as a pair: the direction group may be 130 to 150 pixels high, the
// spot group 85 to 100. Keep the minimum at or below the maximum when changing one, so that some
// height satisfies both.
constexpr int kAltezzaMinimaDirezioneLuce = 130;
constexpr int kAltezzaMassimaDirezioneLuce = 150;
constexpr int kAltezzaMinimaSpotLuce = 85;
constexpr int kAltezzaMassimaSpotLuce = 100;
constexpr int kAltezzaAttenuazioneLuce = 170;
constexpr int kLarghezzaSpaziatoreLuce = 20;
constexpr int kAltezzaSpaziatoreLuce = 83;

// Ranges of the controls: the dials make one wrapping turn from a quarter turn in.
constexpr int kMinimoQuadranteLuce = 90;
// 450 - 90 is 360, one step per degree of a full turn. With wrapping on, both ends fall on the
// same spot of the dial, and a value of 270 lies half a turn from it. Code that reads a dial gets
// values from 90 to 450, not from 0 to 360.
constexpr int kMassimoQuadranteLuce = 450;
constexpr int kMassimoPercentoLuce = 100;
// The lower end is 1, so a spot slider cannot deliver an angle of 0. The inner and the outer
// slider share this range.
constexpr int kMinimoSpotLuce = 1;
constexpr int kMassimoSpotLuce = 150;
// Point, directional, spot.
constexpr int kVociTipoLuce = 3;

// Looks the text up at run time in the "MainWindow" context and returns the source text itself
// when no translation is loaded. The callers wrap their literal in QT_TRANSLATE_NOOP, which leaves
// the string unchanged but lets the translation tools collect it. The context named in the macro
// must match the one used here, or the lookup misses the translation.
QString testoPaginaLuce(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// Creates a group box with optional height limits, where 0 means that the limit is not set. The
// colour group passes 0 and 50 and gets a ceiling without a floor, the direction group passes 130
// and 150 and gets both, and the position group passes 0 and 0 and keeps Qt's defaults. The title
// stays empty until traduciPaginaLuce runs.
QGroupBox* gruppoPaginaLuce(QWidget* parent, const char* nome, int altezzaMinima, int altezzaMassima)
{
    auto* g = widgetNominato<QGroupBox>(parent, nome);
    if (altezzaMinima > 0)
        g->setMinimumSize(QSize(0, altezzaMinima));
    // QWIDGETSIZE_MAX is Qt's value for no limit, so the cap affects the height and leaves the
    // width free to follow the panel.
    if (altezzaMassima > 0)
        g->setMaximumSize(QSize(QWIDGETSIZE_MAX, altezzaMassima));
    return g;
}

// Makes the horizontal sliders of the page, so that intensity, spot angles and attenuation look
// alike and differ in range alone.
QSlider* cursorePaginaLuce(QWidget* parent, const char* nome, int minimo, int massimo)
{
    auto* c = widgetNominato<QSlider>(parent, nome);
    c->setOrientation(Qt::Horizontal);
    // Setting the range also pulls the current value into it. A new slider stands at 0, so one
    // with the range 1 to 150 starts at 1, while one with 0 to 100 stays at 0.
    c->setRange(minimo, massimo);
    c->setTickPosition(QSlider::TicksAbove);
    return c;
}

// Makes the two direction dials with the same range and behaviour. After setRange a new dial
// stands at 90, because its initial 0 lies below the minimum.
QDial* quadrantePaginaLuce(QWidget* parent, const char* nome)
{
    auto* d = widgetNominato<QDial>(parent, nome);
    d->setRange(kMinimoQuadranteLuce, kMassimoQuadranteLuce);
    // Without wrapping the dial would stop at its two ends and leave a gap between them; with it
    // the pointer passes from 450 straight on to 90.
    d->setWrapping(true);
    d->setNotchesVisible(false);
    return d;
}

// Gives the direction and attenuation captions their 11 point font. The x, y and z labels are made
// directly in the position loop and keep the inherited font.
QLabel* etichettaPaginaLuce(QWidget* parent, const char* nome)
{
    auto* l = widgetNominato<QLabel>(parent, nome);
    l->setFont(fontPunti(kPuntiEtichettaLuce));
    return l;
}

} // namespace

namespace Ui {

// Builds the page from top to bottom and stores each widget in its form member. The order of the
// calls on verticalLayout_page_luce is the order on screen, and the order of creation gives Qt's
// default tab order, so moving a block changes both. Captions and combo entries are still blank at
// the end; traduciPaginaLuce has to run afterwards. Call it once for a page, since a widget can
// hold a single layout and a second run would overwrite the member pointers.
void MainWindow::creaPaginaLuce(QWidget* pagina)
{
    verticalLayout_page_luce =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_luce", kSpaziaturaPaginaLuce, kMarginiPaginaLuce);

    // The rows are created with a null parent because pagina already has its layout; addLayout
    // then attaches the row to the column. Their margins are 0 since the page layout supplies the
    // outer ones.
    horizontalLayout_luce_titolo = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_luce_titolo",
                                                                  kSpaziaturaRigaLuce, 0);
    labeloggetto_7 = widgetNominato<QLabel>(pagina, "labeloggetto_7");
    labeloggetto_7->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTitoloLuce));
    labeloggetto_7->setFont(fontPunti(kPuntiTitoloLuce));
    horizontalLayout_luce_titolo->addWidget(labeloggetto_7);
    tiposelezione_luci = widgetNominato<QLabel>(pagina, "tiposelezione_luci");
    tiposelezione_luci->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaSelezioneLuce));
    horizontalLayout_luce_titolo->addWidget(tiposelezione_luci);
    toolButton_altroluce = pulsanteAltriParametri(pagina, "toolButton_altroluce");
    horizontalLayout_luce_titolo->addWidget(toolButton_altroluce);
    verticalLayout_page_luce->addLayout(horizontalLayout_luce_titolo);

    horizontalLayout_luce_tipo =
        layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_luce_tipo", kSpaziaturaRigaLuce, 0);
    comboBox_tipodiluce = widgetNominato<QComboBox>(pagina, "comboBox_tipodiluce");
    // The entries are added blank because setItemText changes existing items and does nothing for
    // a missing index. The count therefore has to cover the indices that traduciPaginaLuce fills,
    // which are the light kind constants.
    for (int i = 0; i < kVociTipoLuce; ++i)
        comboBox_tipodiluce->addItem(QString());
    comboBox_tipodiluce->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTipoLuce));
    horizontalLayout_luce_tipo->addWidget(comboBox_tipodiluce);
    checkBox_luceaccesa = widgetNominato<QCheckBox>(pagina, "checkBox_luceaccesa");
    checkBox_luceaccesa->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaAccesaLuce));
    horizontalLayout_luce_tipo->addWidget(checkBox_luceaccesa);
    verticalLayout_page_luce->addLayout(horizontalLayout_luce_tipo);

    groupBox_60 = gruppoPaginaLuce(pagina, "groupBox_60", 0, kAltezzaColoreLuce);
    verticalLayout_groupBox_60 = layoutNominato<QVBoxLayout>(groupBox_60, "verticalLayout_groupBox_60",
                                                                kSpaziaturaRigaLuce, kMarginiPaginaLuce);
    pushButton_Coloreluce_4 = widgetNominato<ColorButton>(groupBox_60, "pushButton_Coloreluce_4");
    pushButton_Coloreluce_4->setFlat(true);
    // With autoDefault off, the Enter key does not pick this button as the default one if the page
    // is ever hosted in a dialog.
    pushButton_Coloreluce_4->setAutoDefault(false);
    verticalLayout_groupBox_60->addWidget(pushButton_Coloreluce_4);
    verticalLayout_page_luce->addWidget(groupBox_60);

    groupBox_intensita_luce = gruppoPaginaLuce(pagina, "groupBox_intensita_luce", 0, kAltezzaIntensitaLuce);
    horizontalLayout_groupBox_intensita_luce = layoutNominato<QHBoxLayout>(
        groupBox_intensita_luce, "horizontalLayout_groupBox_intensita_luce", kSpaziaturaRigaLuce,
        kMarginiIntensitaLuce);
    horizontalSliderLuce_4 =
        cursorePaginaLuce(groupBox_intensita_luce, "horizontalSliderLuce_4", 0, kMassimoPercentoLuce);
    horizontalLayout_groupBox_intensita_luce->addWidget(horizontalSliderLuce_4);
    verticalLayout_page_luce->addWidget(groupBox_intensita_luce);

    // Position: a label beside each field.
    groupBox_12 = gruppoPaginaLuce(pagina, "groupBox_12", 0, 0);
    verticalLayout_groupBox_12 =
        layoutNominato<QVBoxLayout>(groupBox_12, "verticalLayout_groupBox_12", 0, kMarginiPaginaLuce);
    // One row of the table describes one coordinate: the members that receive the layout, the
    // label and the field, and their object names in the same order. The second entry, for
    // example, fills horizontalLayout_luce_y, label_21 and lineEdit_y. Slots are bound by object
    // name, so the strings must stay equal to the member names.
    const struct {
        QHBoxLayout* MainWindow::*riga;
        QLabel* MainWindow::*etichetta;
        QLineEdit* MainWindow::*campo;
        const char* nomi[3];
    } righePosizione[] = {
        {&MainWindow::horizontalLayout_luce_x, &MainWindow::label_20, &MainWindow::lineEdit_x,
         {"horizontalLayout_luce_x", "label_20", "lineEdit_x"}},
        {&MainWindow::horizontalLayout_luce_y, &MainWindow::label_21, &MainWindow::lineEdit_y,
         {"horizontalLayout_luce_y", "label_21", "lineEdit_y"}},
        {&MainWindow::horizontalLayout_luce_z, &MainWindow::label_22, &MainWindow::lineEdit_z,
         {"horizontalLayout_luce_z", "label_22", "lineEdit_z"}},
    };
    for (const auto& r : righePosizione) {
        // In this->*r.riga the part r.riga is evaluated first and yields the member pointer, which
        // is then applied to this form. Calling a method on the result needs the parentheses seen
        // in the addWidget lines, because -> binds tighter than ->*.
        this->*r.riga = layoutNominato<QHBoxLayout>(nullptr, r.nomi[0], kSpaziaturaRigaLuce, 0);
        this->*r.etichetta = widgetNominato<QLabel>(groupBox_12, r.nomi[1]);
        this->*r.campo = widgetNominato<QLineEdit>(groupBox_12, r.nomi[2]);
        (this->*r.riga)->addWidget(this->*r.etichetta);
        (this->*r.riga)->addWidget(this->*r.campo);
        verticalLayout_groupBox_12->addLayout(this->*r.riga);
    }
    verticalLayout_page_luce->addWidget(groupBox_12);

    // Direction: each dial beside its label and field.
    groupBox_Direzione =
        gruppoPaginaLuce(pagina, "groupBox_Direzione", kAltezzaMinimaDirezioneLuce, kAltezzaMassimaDirezioneLuce);
    // Each of the two rows in this group is a horizontal layout with the dial on the left and a
    // nested vertical layout, label over field, on the right. The inner column has to be added
    // after the dial to end up at its side.
    verticalLayout_groupBox_Direzione =
        layoutNominato<QVBoxLayout>(groupBox_Direzione, "verticalLayout_groupBox_Direzione", 0, kMarginiPaginaLuce);
    horizontalLayout_luce_orizzontale =
        layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_luce_orizzontale", kSpaziaturaRigaLuce, 0);
    dial_direzioneLuceorizzontale_3 = quadrantePaginaLuce(groupBox_Direzione, "dial_direzioneLuceorizzontale_3");
    horizontalLayout_luce_orizzontale->addWidget(dial_direzioneLuceorizzontale_3);
    verticalLayout_luce_orizzontale =
        layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_luce_orizzontale", kSpaziaturaRigaLuce, 0);
    label_148 = etichettaPaginaLuce(groupBox_Direzione, "label_148");
    verticalLayout_luce_orizzontale->addWidget(label_148);
    lineEdit_direzioneLuceOrizzontale_3 =
        widgetNominato<QLineEdit>(groupBox_Direzione, "lineEdit_direzioneLuceOrizzontale_3");
    verticalLayout_luce_orizzontale->addWidget(lineEdit_direzioneLuceOrizzontale_3);
    horizontalLayout_luce_orizzontale->addLayout(verticalLayout_luce_orizzontale);
    verticalLayout_groupBox_Direzione->addLayout(horizontalLayout_luce_orizzontale);

    horizontalLayout_luce_verticale =
        layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_luce_verticale", kSpaziaturaRigaLuce, 0);
    dial_direzioneLuceVerticale_3 = quadrantePaginaLuce(groupBox_Direzione, "dial_direzioneLuceVerticale_3");
    horizontalLayout_luce_verticale->addWidget(dial_direzioneLuceVerticale_3);
    verticalLayout_luce_verticale =
        layoutNominato<QVBoxLayout>(nullptr, "verticalLayout_luce_verticale", kSpaziaturaRigaLuce, 0);
    label_149 = etichettaPaginaLuce(groupBox_Direzione, "label_149");
    verticalLayout_luce_verticale->addWidget(label_149);
    lineEdit_direzioneLuceVerticale_3 =
        widgetNominato<QLineEdit>(groupBox_Direzione, "lineEdit_direzioneLuceVerticale_3");
    verticalLayout_luce_verticale->addWidget(lineEdit_direzioneLuceVerticale_3);
    horizontalLayout_luce_verticale->addLayout(verticalLayout_luce_verticale);
    verticalLayout_groupBox_Direzione->addLayout(horizontalLayout_luce_verticale);
    verticalLayout_page_luce->addWidget(groupBox_Direzione);

    // Spot cone: inner and outer angle, each a slider above its field.
    groupBox_angolospot =
        gruppoPaginaLuce(pagina, "groupBox_angolospot", kAltezzaMinimaSpotLuce, kAltezzaMassimaSpotLuce);
    // Two group boxes stand side by side inside the outer one, the inner angle on the left and the
    // outer angle on the right. Each needs a vertical layout of its own, parented to that box and
    // not to the outer group.
    horizontalLayout_groupBox_angolospot = layoutNominato<QHBoxLayout>(
        groupBox_angolospot, "horizontalLayout_groupBox_angolospot", kSpaziaturaSpotLuce, kSpaziaturaSpotLuce);
    groupBox_38 = gruppoPaginaLuce(groupBox_angolospot, "groupBox_38", 0, 0);
    verticalLayout_groupBox_38 = layoutNominato<QVBoxLayout>(groupBox_38, "verticalLayout_groupBox_38",
                                                                kSpaziaturaSpotLuce, kSpaziaturaSpotLuce);
    horizontalSlider_angoloSpot_3 =
        cursorePaginaLuce(groupBox_38, "horizontalSlider_angoloSpot_3", kMinimoSpotLuce, kMassimoSpotLuce);
    verticalLayout_groupBox_38->addWidget(horizontalSlider_angoloSpot_3);
    lineEdit_angoloSpot_3 = widgetNominato<QLineEdit>(groupBox_38, "lineEdit_angoloSpot_3");
    verticalLayout_groupBox_38->addWidget(lineEdit_angoloSpot_3);
    horizontalLayout_groupBox_angolospot->addWidget(groupBox_38);
    groupBox_39 = gruppoPaginaLuce(groupBox_angolospot, "groupBox_39", 0, 0);
    verticalLayout_groupBox_39 = layoutNominato<QVBoxLayout>(groupBox_39, "verticalLayout_groupBox_39",
                                                                kSpaziaturaSpotLuce, kSpaziaturaSpotLuce);
    horizontalSlider_angoloSpot_Esterno =
        cursorePaginaLuce(groupBox_39, "horizontalSlider_angoloSpot_Esterno", kMinimoSpotLuce, kMassimoSpotLuce);
    verticalLayout_groupBox_39->addWidget(horizontalSlider_angoloSpot_Esterno);
    lineEdit_angoloSpot_Esterno = widgetNominato<QLineEdit>(groupBox_39, "lineEdit_angoloSpot_Esterno");
    verticalLayout_groupBox_39->addWidget(lineEdit_angoloSpot_Esterno);
    horizontalLayout_groupBox_angolospot->addWidget(groupBox_39);
    verticalLayout_page_luce->addWidget(groupBox_angolospot);

    groupBox_attenuazione = gruppoPaginaLuce(pagina, "groupBox_attenuazione", 0, kAltezzaAttenuazioneLuce);
    verticalLayout_groupBox_attenuazione = layoutNominato<QVBoxLayout>(
        groupBox_attenuazione, "verticalLayout_groupBox_attenuazione", kSpaziaturaRigaLuce, kMarginiIntensitaLuce);
    label_150 = etichettaPaginaLuce(groupBox_attenuazione, "label_150");
    horizontalSlider_attCostante =
        cursorePaginaLuce(groupBox_attenuazione, "horizontalSlider_attCostante", 0, kMassimoPercentoLuce);
    label_151 = etichettaPaginaLuce(groupBox_attenuazione, "label_151");
    horizontalSlider_AttLineare =
        cursorePaginaLuce(groupBox_attenuazione, "horizontalSlider_AttLineare", 0, kMassimoPercentoLuce);
    label_152 = etichettaPaginaLuce(groupBox_attenuazione, "label_152");
    horizontalSlider_AttQuadratica =
        cursorePaginaLuce(groupBox_attenuazione, "horizontalSlider_AttQuadratica", 0, kMassimoPercentoLuce);
    // The braced list must have a single element type, and labels and sliders are different
    // classes, hence the casts to QWidget. The order pairs each label with the slider below it:
    // constant, linear, quadratic.
    for (QWidget* w : {static_cast<QWidget*>(label_150), static_cast<QWidget*>(horizontalSlider_attCostante),
                       static_cast<QWidget*>(label_151), static_cast<QWidget*>(horizontalSlider_AttLineare),
                       static_cast<QWidget*>(label_152), static_cast<QWidget*>(horizontalSlider_AttQuadratica)})
        verticalLayout_groupBox_attenuazione->addWidget(w);
    verticalLayout_page_luce->addWidget(groupBox_attenuazione);

    groupBox_lucesolare = gruppoPaginaLuce(pagina, "groupBox_lucesolare", 0, 0);
    horizontalLayout_groupBox_lucesolare = layoutNominato<QHBoxLayout>(
        groupBox_lucesolare, "horizontalLayout_groupBox_lucesolare", kSpaziaturaRigaLuce, kMarginiPaginaLuce);
    pushButton_crealuce = widgetNominato<QPushButton>(groupBox_lucesolare, "pushButton_crealuce");
    horizontalLayout_groupBox_lucesolare->addWidget(pushButton_crealuce);
    pushButton_animazioneluce = widgetNominato<QPushButton>(groupBox_lucesolare, "pushButton_animazioneluce");
    horizontalLayout_groupBox_lucesolare->addWidget(pushButton_animazioneluce);
    verticalLayout_page_luce->addWidget(groupBox_lucesolare);

    // The spacer takes the height left over, so the groups stay packed at the top when the panel
    // is tall. Its 20 by 83 is a size hint: vertically it can grow, or shrink below 83. It must
    // remain the last item, and the layout owns it once added.
    verticalLayout_page_luce->addItem(new QSpacerItem(kLarghezzaSpaziatoreLuce, kAltezzaSpaziatoreLuce,
                                                      QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Sets the visible texts of the page from the source strings, not from what the widgets currently
// show, so it can run again after a change of language.
void MainWindow::traduciPaginaLuce()
{
    // groupBox_lucesolare is the last group the builder creates, which makes it the sign that the
    // page exists; the widgets used below are then set too. This relies on the member being null
    // before creaPaginaLuce runs. A widget created after this group would not be covered entirely
    // by the test.
    if (!groupBox_lucesolare)
        return;
    labeloggetto_7->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Luci")));
    tiposelezione_luci->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altroluce->setToolTip(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altroluce->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", ">")));
    // The light kind constants serve directly as combo indices, so the index of the current entry
    // is the kind of light. Reordering the entries means changing the constants, not these lines.
    comboBox_tipodiluce->setItemText(kPointLight, testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Puntiforme")));
    comboBox_tipodiluce->setItemText(kDirectionLight,
                                     testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Direzionale")));
    comboBox_tipodiluce->setItemText(kSpotLight, testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Spot")));
    checkBox_luceaccesa->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Accesa")));
    groupBox_60->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Colore")));
    pushButton_Coloreluce_4->setText(QString());
    // translate decodes its source text as UTF-8, so the file must stay saved in that encoding for
    // the accented letter to display and to match its translation.
    groupBox_intensita_luce->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Intensità")));
    groupBox_12->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Posizione")));
    label_20->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "x:")));
    label_21->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "y:")));
    label_22->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "z:")));
    groupBox_Direzione->setToolTip(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Direzione della luce")));
    groupBox_Direzione->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Direzione")));
    label_148->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Orizzontale")));
    lineEdit_direzioneLuceOrizzontale_3->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "0")));
    label_149->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Verticale")));
    lineEdit_direzioneLuceVerticale_3->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "0")));
    groupBox_angolospot->setToolTip(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Angolo della luce spot")));
    groupBox_angolospot->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Angoli spot")));
    groupBox_38->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Interno")));
    groupBox_39->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Esterno")));
    groupBox_attenuazione->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Attenuazione")));
    label_150->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Costante")));
    label_151->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Lineare")));
    label_152->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Quadratica")));
    groupBox_lucesolare->setTitle(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Luce solare")));
    pushButton_crealuce->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Crea luce")));
    pushButton_animazioneluce->setText(testoPaginaLuce(QT_TRANSLATE_NOOP("MainWindow", "Animazione")));
}

} // namespace Ui
