// The point-cloud properties page of the main-window form: the point count, the switches
// of the points above and below the section, the three rotation dials, the cloud's
// height, the section's height, thickness and colours, the point size, where the section
// shows and the three generators. It holds no logic: the window's slots are bound by
// name and the cloud fills it.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/colorbutton.h"

#include <QByteArray>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDial>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRect>
#include <QSize>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpaziaturaCloud = 6;
constexpr int kMarginiPaginaCloud = 11;
// Inner margin of the groups, much tighter than the 11 pixels around the page, so nested groups
// lose little width.
constexpr int kMarginiGruppoCloud = 2;
constexpr int kPuntiTitoloCloud = 16;
constexpr int kAltezzaTestaCloud = 20;
constexpr int kRipetizioneAltroCloud = 97;

constexpr int kAltezzaVisibile3d = 45;
// The dials: one wrapping turn in degrees; a quarter turn per page, 15 degrees per step.
// 270 stands for the cloud's own orientation (no rotation).
constexpr int kMassimoQuadrante = 360;
// From 0 to 360 this gives 24 single steps per turn; the page step of 90 equals six of them. The
// starting value 270 is a multiple of both, so stepping from it stays on the same grid.
constexpr int kPassoQuadranteCloud = 15;
constexpr int kPaginaQuadranteCloud = 90;
constexpr int kQuadranteInizialeCloud = 270;

constexpr int kAltezzaQuota = 30;
constexpr int kMarginiQuota = 2;
constexpr int kLarghezzaCampo = 150;
constexpr int kAltezzaQuotaSezione = 97;
constexpr int kMargineSottoQuotaSezione = 6;
// The section height above the floor and the section thickness, in centimetres.
constexpr int kMassimoQuotaSezione = 500;
// With ticks every 100 on a range of 0 to 500 there are six marks, and the starting height of 150
// lies halfway between the second and the third.
constexpr int kQuotaSezioneIniziale = 150;
constexpr int kTacchePerQuotaSezione = 100;
// The slider starts at 1, so it cannot yield a section of zero thickness; Qt raises a lower value
// passed to setValue to this minimum.
constexpr int kMinimoSpessoreSezione = 1;
constexpr int kMassimoSpessoreSezione = 100;
constexpr int kSpessoreSezioneIniziale = 5;

constexpr int kLarghezzaColore = 140;
constexpr int kLarghezzaSpuntaPianta = 20;
constexpr int kLarghezzaDimensione = 60;
constexpr double kMassimoDimensionePunti = 10.0;
constexpr double kDimensionePuntiIniziale = 2.0;
constexpr int kAltezzaSpazioVisibilita = 5;
constexpr int kLarghezzaSpazio = 20;
constexpr int kSpaziaturaVisibilita = 10;
constexpr int kAltezzaLinea8 = 10;
constexpr int kLatoGenera = 32;
constexpr int kAltezzaSpazioFinale = 20;

// Translates in the "MainWindow" context, which must stay equal to the context in the
// QT_TRANSLATE_NOOP calls. If no translation is installed, or the text is missing from it, the
// Italian source text is returned.
QString testoCloud(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// The separator is a QFrame drawn as a sunken horizontal line. It is returned without being
// placed: the caller adds it to a layout, and the parent passed in should be the widget that
// layout belongs to.
QFrame* lineaOrizzontale(QWidget* parent, const char* nome)
{
    auto* linea = widgetNominato<QFrame>(parent, nome);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    return linea;
}

// Returns a row with no parent. The caller must pass it to addLayout, which makes the outer layout
// its owner; a row left out would neither be shown nor be freed with the page.
QHBoxLayout* rigaCloud(const char* nome)
{
    return layoutNominato<QHBoxLayout>(nullptr, nome, kSpaziaturaCloud);
}

// One tab of the rotations: a page whose layout holds a row of the dial and its field,
// so the tab is as tall as the dial needs.
QWidget* schedaRotazione(QTabWidget* schede, const char* nomeScheda, const char* nomeContenitore,
                         const char* nomeQuadrante, const char* nomeCampo, QWidget*& contenitore, QDial*& quadrante,
                         QLineEdit*& campo)
{
    // The page is created without a parent because addTab at the end reparents it into the tab
    // widget's own stack.
    auto* scheda = widgetNominato<QWidget>(nullptr, nomeScheda);
    // Object names of the layouts are derived from the names passed in: "tab" gives
    // "verticalLayout_tab" and, further down, "layoutWidget1" gives
    // "horizontalLayout_layoutWidget1". The QByteArray is a named local so that the pointer from
    // constData stays valid during the call.
    const QByteArray nomePagina = QByteArray("verticalLayout_") + nomeScheda;
    auto* pagina = layoutNominato<QVBoxLayout>(scheda, nomePagina.constData(), 0, 0);
    // The container, the dial and the field are returned through references to pointers, so the
    // assignments here set the form's members directly. The tab page itself is the return value.
    contenitore = widgetNominato<QWidget>(scheda, nomeContenitore);
    pagina->addWidget(contenitore);
    const QByteArray nomeFila = QByteArray("horizontalLayout_") + nomeContenitore;
    auto* fila = layoutNominato<QHBoxLayout>(contenitore, nomeFila.constData(), 0, 0);
    quadrante = widgetNominato<QDial>(contenitore, nomeQuadrante);
    // The range must come before the value. A new QDial runs from 0 to 99, so setting 270 first
    // would be cut to 99, and widening the range later would not bring it back.
    quadrante->setRange(0, kMassimoQuadrante);
    quadrante->setSingleStep(kPassoQuadranteCloud);
    quadrante->setPageStep(kPaginaQuadranteCloud);
    quadrante->setValue(kQuadranteInizialeCloud);
    // Wrapping joins the two ends: 0 and 360 share one position, and turning past the end carries
    // on from the start instead of stopping. Code reading the dial has to accept both values for
    // the same angle.
    quadrante->setWrapping(true);
    quadrante->setNotchesVisible(true);
    fila->addWidget(quadrante);
    campo = widgetNominato<QLineEdit>(contenitore, nomeCampo);
    fila->addWidget(campo);
    // The tab is added without a label, which traduciPaginaCloud sets later. The order of the
    // calls to this helper is the order of the tabs on screen.
    schede->addTab(scheda, QString());
    return scheda;
}

// Equal minimum and maximum sizes fix the button at 32 by 32 pixels, whatever width the row
// offers. The icon size is the same, so the picture may use the whole face. The icon argument is a
// resource path and must be plain Latin-1.
QToolButton* pulsanteGenera(QWidget* parent, const char* nome, const char* icona)
{
    auto* pulsante = widgetNominato<QToolButton>(parent, nome);
    pulsante->setMinimumSize(QSize(kLatoGenera, kLatoGenera));
    pulsante->setMaximumSize(QSize(kLatoGenera, kLatoGenera));
    pulsante->setIcon(QIcon(QString::fromLatin1(icona)));
    pulsante->setIconSize(QSize(kLatoGenera, kLatoGenera));
    return pulsante;
}

} // namespace

namespace Ui {

// Builds the page from top to bottom, adding each block to the page layout as soon as it is
// complete, so the order of the statements is the order on screen. Run it once per page, before
// traduciPaginaCloud, which needs the members set here. The object names must keep matching the
// members, since the slots are bound by name.
void MainWindow::creaPaginaCloud(QWidget* pagina)
{
    // Set explicitly on two labels and on the section height slider, which therefore do not follow
    // the application's default locale. The other widgets get no locale of their own here.
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    verticalLayout_page_Cloud =
        layoutNominato<QVBoxLayout>(pagina, "verticalLayout_page_Cloud", kSpaziaturaCloud, kMarginiPaginaCloud);

    // 1. Head row.
    auto* testa = rigaCloud("horizontalLayout_cloud_titolo");
    // The title and the selection label are capped at 20 pixels in height but not in width, so
    // they share the row's width without making it taller.
    titolocloud = widgetNominato<QLabel>(pagina, "titolocloud");
    titolocloud->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTestaCloud));
    titolocloud->setFont(fontPunti(kPuntiTitoloCloud));
    testa->addWidget(titolocloud);
    tiposelezione_cloud = widgetNominato<QLabel>(pagina, "tiposelezione_cloud");
    tiposelezione_cloud->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaTestaCloud));
    tiposelezione_cloud->setLocale(italiano);
    testa->addWidget(tiposelezione_cloud);
    toolButton_altrosegmento_2 = pulsanteAltriParametri(pagina, "toolButton_altrosegmento_2");
    toolButton_altrosegmento_2->setAutoRepeatInterval(kRipetizioneAltroCloud);
    testa->addWidget(toolButton_altrosegmento_2);
    verticalLayout_page_Cloud->addLayout(testa);

    // 2. Point count.
    auto* conteggio = rigaCloud("horizontalLayout_cloud_punti");
    label_88 = widgetNominato<QLabel>(pagina, "label_88");
    // Zero minimum and QWIDGETSIZE_MAX maximum impose no limit, so the layout alone sizes this
    // caption.
    label_88->setMinimumSize(QSize(0, 0));
    label_88->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    conteggio->addWidget(label_88);
    label_numerodipunti = widgetNominato<QLabel>(pagina, "label_numerodipunti");
    label_numerodipunti->setLocale(italiano);
    conteggio->addWidget(label_numerodipunti);
    verticalLayout_page_Cloud->addLayout(conteggio);

    // 3. Points above and below the section in 3D.
    groupBox_visibile3d = widgetNominato<QGroupBox>(pagina, "groupBox_visibile3d");
    groupBox_visibile3d->setMinimumHeight(kAltezzaVisibile3d);
    groupBox_visibile3d->setFlat(false);
    auto* visibile = layoutNominato<QHBoxLayout>(groupBox_visibile3d, "horizontalLayout_visibile3d", kSpaziaturaCloud, 0);
    checkBox_3dView = widgetNominato<QCheckBox>(groupBox_visibile3d, "checkBox_3dView");
    // Both halves of the cloud start visible. The two boxes are independent, so a user can hide
    // the points on either side of the section or on both.
    checkBox_3dView->setChecked(true);
    visibile->addWidget(checkBox_3dView);
    checkBox_3dView_sotto = widgetNominato<QCheckBox>(groupBox_visibile3d, "checkBox_3dView_sotto");
    checkBox_3dView_sotto->setChecked(true);
    visibile->addWidget(checkBox_3dView_sotto);
    verticalLayout_page_Cloud->addWidget(groupBox_visibile3d);

    // This line and the ones named line_7 and line_8 only separate blocks and carry no state.
    line_10 = lineaOrizzontale(pagina, "line_10");
    verticalLayout_page_Cloud->addWidget(line_10);

    // 5. Rotations.
    groupBox_rotXYZ = widgetNominato<QGroupBox>(pagina, "groupBox_rotXYZ");
    auto* rotazioni = layoutNominato<QHBoxLayout>(groupBox_rotXYZ, "horizontalLayout_rotXYZ", 0, 0);
    tabWidget_2 = widgetNominato<QTabWidget>(groupBox_rotXYZ, "tabWidget_2");
    // The tabs appear in the order X, Y, Z, but the members do not follow their numbers: tab is X,
    // tab_3 is Y and tab_2 is Z. Go by the dial passed in the same call when changing one axis.
    tab = schedaRotazione(tabWidget_2, "tab", "layoutWidget1", "dial_cloud_rotX", "lineEdit_cloud_rotX", layoutWidget1,
                          dial_cloud_rotX, lineEdit_cloud_rotX);
    tab_3 = schedaRotazione(tabWidget_2, "tab_3", "layoutWidget2", "dial_cloud_rotY", "lineEdit_cloud_rotY",
                            layoutWidget2, dial_cloud_rotY, lineEdit_cloud_rotY);
    tab_2 = schedaRotazione(tabWidget_2, "tab_2", "layoutWidget3", "dial_cloud_rotZ", "lineEdit_cloud_rotZ",
                            layoutWidget3, dial_cloud_rotZ, lineEdit_cloud_rotZ);
    rotazioni->addWidget(tabWidget_2);
    verticalLayout_page_Cloud->addWidget(groupBox_rotXYZ);

    line_7 = lineaOrizzontale(pagina, "line_7");
    verticalLayout_page_Cloud->addWidget(line_7);

    // 7. The cloud's height.
    frame_quotariferimento = widgetNominato<QFrame>(pagina, "frame_quotariferimento");
    frame_quotariferimento->setFrameShape(QFrame::StyledPanel);
    frame_quotariferimento->setFrameShadow(QFrame::Raised);
    frame_quotariferimento->setMinimumHeight(kAltezzaQuota);
    auto* quota = layoutNominato<QHBoxLayout>(frame_quotariferimento, "horizontalLayout_quotariferimento",
                                              kSpaziaturaCloud, kMarginiQuota);
    label_72 = widgetNominato<QLabel>(frame_quotariferimento, "label_72");
    quota->addWidget(label_72);
    lineEdit_quotariferimento = widgetNominato<QLineEdit>(frame_quotariferimento, "lineEdit_quotariferimento");
    // Caps the field at 150 pixels; when the panel is widened, the extra space goes to the label
    // beside it.
    lineEdit_quotariferimento->setMaximumWidth(kLarghezzaCampo);
    quota->addWidget(lineEdit_quotariferimento);
    verticalLayout_page_Cloud->addWidget(frame_quotariferimento);

    // 8. Section height.
    groupBox_53 = widgetNominato<QGroupBox>(pagina, "groupBox_53");
    groupBox_53->setMinimumHeight(kAltezzaQuotaSezione);
    // The spacing of 1 packs the slider and its two rows closely. The margins are then set
    // separately because the bottom one is 6 pixels, while the other three are 2.
    auto* sezione = layoutNominato<QVBoxLayout>(groupBox_53, "verticalLayout_groupBox_53", 1);
    sezione->setContentsMargins(kMarginiGruppoCloud, kMarginiGruppoCloud, kMarginiGruppoCloud,
                                kMargineSottoQuotaSezione);
    horizontalSlider_quotasezione = widgetNominato<QSlider>(groupBox_53, "horizontalSlider_quotasezione");
    horizontalSlider_quotasezione->setOrientation(Qt::Horizontal);
    // Range first, then value: a new QSlider ends at 99, so the starting 150 would be cut to 99 if
    // the two lines were swapped.
    horizontalSlider_quotasezione->setRange(0, kMassimoQuotaSezione);
    horizontalSlider_quotasezione->setValue(kQuotaSezioneIniziale);
    horizontalSlider_quotasezione->setTickPosition(QSlider::TicksAbove);
    horizontalSlider_quotasezione->setTickInterval(kTacchePerQuotaSezione);
    horizontalSlider_quotasezione->setLocale(italiano);
    sezione->addWidget(horizontalSlider_quotasezione);
    // The first row pairs a caption with an editable field for the height on the floor. The
    // second, for the absolute height, ends in a plain label, so that figure can be read but not
    // typed.
    auto* sulPiano = rigaCloud("horizontalLayout_quotasezione_piano");
    label_84 = widgetNominato<QLabel>(groupBox_53, "label_84");
    sulPiano->addWidget(label_84);
    lineEdit_quotasezione = widgetNominato<QLineEdit>(groupBox_53, "lineEdit_quotasezione");
    lineEdit_quotasezione->setMaximumWidth(kLarghezzaCampo);
    sulPiano->addWidget(lineEdit_quotasezione);
    sezione->addLayout(sulPiano);
    auto* assoluta = rigaCloud("horizontalLayout_quotasezione_assoluta");
    label_83 = widgetNominato<QLabel>(groupBox_53, "label_83");
    assoluta->addWidget(label_83);
    label_quotasezione = widgetNominato<QLabel>(groupBox_53, "label_quotasezione");
    assoluta->addWidget(label_quotasezione);
    sezione->addLayout(assoluta);
    verticalLayout_page_Cloud->addWidget(groupBox_53);

    // 9. Section thickness.
    groupBox_54 = widgetNominato<QGroupBox>(pagina, "groupBox_54");
    auto* spessore = layoutNominato<QVBoxLayout>(groupBox_54, "verticalLayout_groupBox_54", kSpaziaturaCloud,
                                                 kMarginiGruppoCloud);
    auto* filaSpessore = rigaCloud("horizontalLayout_spessoresezione");
    horizontalSlider_spessoresezione = widgetNominato<QSlider>(groupBox_54, "horizontalSlider_spessoresezione");
    horizontalSlider_spessoresezione->setOrientation(Qt::Horizontal);
    // The thickness runs from 1 to 100 and starts at 5. Nothing here ties the slider to the field
    // on its right; keeping the two in agreement is left to the window's slots.
    horizontalSlider_spessoresezione->setRange(kMinimoSpessoreSezione, kMassimoSpessoreSezione);
    horizontalSlider_spessoresezione->setValue(kSpessoreSezioneIniziale);
    filaSpessore->addWidget(horizontalSlider_spessoresezione);
    lineEdit_spessoresezione = widgetNominato<QLineEdit>(groupBox_54, "lineEdit_spessoresezione");
    filaSpessore->addWidget(lineEdit_spessoresezione);
    spessore->addLayout(filaSpessore);
    verticalLayout_page_Cloud->addWidget(groupBox_54);

    // 10. How the section shows, and the generators.
    groupBox_55 = widgetNominato<QGroupBox>(pagina, "groupBox_55");
    auto* vedi = layoutNominato<QVBoxLayout>(groupBox_55, "verticalLayout_groupBox_55", kSpaziaturaCloud,
                                             kMarginiGruppoCloud);
    auto* colore3d = rigaCloud("horizontalLayout_coloresezione");
    label_86 = widgetNominato<QLabel>(groupBox_55, "label_86");
    colore3d->addWidget(label_86);
    pushButton_coloresezione = widgetNominato<ColorButton>(groupBox_55, "pushButton_coloresezione");
    pushButton_coloresezione->setMaximumWidth(kLarghezzaColore);
    colore3d->addWidget(pushButton_coloresezione);
    vedi->addLayout(colore3d);
    auto* colorePianta = rigaCloud("horizontalLayout_coloresezione_pianta");
    // The box has no caption and is held to 20 pixels, so it sits tight against label_85. Clicking
    // that label does not toggle it, because a QLabel is not part of the check box.
    checkBox_coloreinpianta = widgetNominato<QCheckBox>(groupBox_55, "checkBox_coloreinpianta");
    checkBox_coloreinpianta->setMaximumWidth(kLarghezzaSpuntaPianta);
    checkBox_coloreinpianta->setChecked(true);
    colorePianta->addWidget(checkBox_coloreinpianta);
    label_85 = widgetNominato<QLabel>(groupBox_55, "label_85");
    colorePianta->addWidget(label_85);
    pushButton_coloresezione_pianta = widgetNominato<ColorButton>(groupBox_55, "pushButton_coloresezione_pianta");
    pushButton_coloresezione_pianta->setMaximumWidth(kLarghezzaColore);
    colorePianta->addWidget(pushButton_coloresezione_pianta);
    vedi->addLayout(colorePianta);
    auto* dimensione = rigaCloud("horizontalLayout_dimensionepunti");
    label_87 = widgetNominato<QLabel>(groupBox_55, "label_87");
    dimensione->addWidget(label_87);
    doubleSpinBox_dimensionepunti = widgetNominato<QDoubleSpinBox>(groupBox_55, "doubleSpinBox_dimensionepunti");
    doubleSpinBox_dimensionepunti->setMaximumWidth(kLarghezzaDimensione);
    // The spin box limits typed and stepped values to 0.0 through 10.0, so a size of zero is a
    // possible input for the code that reads it. With Qt's default step of 1.0, one click from the
    // starting 2.0 gives 3.0 or 1.0.
    doubleSpinBox_dimensionepunti->setRange(0.0, kMassimoDimensionePunti);
    doubleSpinBox_dimensionepunti->setValue(kDimensionePuntiIniziale);
    dimensione->addWidget(doubleSpinBox_dimensionepunti);
    vedi->addLayout(dimensione);
    // Fixed height makes this a constant gap of 5 pixels between the point size and the visibility
    // group; it does not grow with the panel.
    vedi->addItem(new QSpacerItem(kLarghezzaSpazio, kAltezzaSpazioVisibilita, QSizePolicy::Minimum, QSizePolicy::Fixed));

    groupBox_52 = widgetNominato<QGroupBox>(groupBox_55, "groupBox_52");
    groupBox_52->setMinimumSize(QSize(0, 0));
    auto* visibilita = layoutNominato<QHBoxLayout>(groupBox_52, "horizontalLayout_groupBox_52", kSpaziaturaVisibilita);
    // The value -1 leaves the left and right edges to the widget style, while top and bottom are
    // set to 2 pixels to keep the group low.
    visibilita->setContentsMargins(-1, kMarginiGruppoCloud, -1, kMarginiGruppoCloud);
    checkBox_abilitasezione = widgetNominato<QCheckBox>(groupBox_52, "checkBox_abilitasezione");
    checkBox_abilitasezione->setChecked(true);
    visibilita->addWidget(checkBox_abilitasezione);
    checkBox_abilitasezione3D = widgetNominato<QCheckBox>(groupBox_52, "checkBox_abilitasezione3D");
    checkBox_abilitasezione3D->setChecked(true);
    visibilita->addWidget(checkBox_abilitasezione3D);
    vedi->addWidget(groupBox_52);

    line_8 = lineaOrizzontale(groupBox_55, "line_8");
    line_8->setMinimumHeight(kAltezzaLinea8);
    vedi->addWidget(line_8);

    // This group and the visibility group are children of groupBox_55, not of the page, so hiding
    // or disabling that box affects them as well.
    groupBox_creaoggetto = widgetNominato<QGroupBox>(groupBox_55, "groupBox_creaoggetto");
    auto* genera = layoutNominato<QHBoxLayout>(groupBox_creaoggetto, "horizontalLayout_creaoggetto", kSpaziaturaCloud,
                                               kMarginiGruppoCloud);
    // The generators stand left to right as points, polygons and image. Each icon is a resource
    // path, so it has to be present in the resources linked into the program.
    toolButton_puntioggetto = pulsanteGenera(groupBox_creaoggetto, "toolButton_puntioggetto", ":/icone/cloud_immagine.png");
    genera->addWidget(toolButton_puntioggetto);
    toolButton_poligonicloud = pulsanteGenera(groupBox_creaoggetto, "toolButton_poligonicloud", ":/icone/polygonfreeopen.png");
    genera->addWidget(toolButton_poligonicloud);
    toolButton_immaginecloud = pulsanteGenera(groupBox_creaoggetto, "toolButton_immaginecloud", ":/icone/Immagine.png");
    genera->addWidget(toolButton_immaginecloud);
    vedi->addWidget(groupBox_creaoggetto);
    verticalLayout_page_Cloud->addWidget(groupBox_55);

    // MinimumExpanding takes the spare height, which keeps the groups at the top, but never
    // shrinks below 20 pixels. A gap therefore remains under the last group even when the page is
    // at its smallest.
    verticalLayout_page_Cloud->addItem(
        new QSpacerItem(kLarghezzaSpazio, kAltezzaSpazioFinale, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
}

// Sets texts, tooltips and one shortcut on widgets that already exist, so it may run again when
// the language changes. Dial, slider and check box states are left as they are.
void MainWindow::traduciPaginaCloud()
{
    // The rotation tabs stand for the whole page here. The test relies on the pointer being null
    // until creaPaginaCloud has run, and it keeps an early call from touching widgets that do not
    // exist.
    if (!tabWidget_2)
        return;
    titolocloud->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Cloud")));
    tiposelezione_cloud->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Selezione")));
    toolButton_altrosegmento_2->setToolTip(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Altri parametri")));
    toolButton_altrosegmento_2->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", ">")));
    label_88->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Numero di punti: ")));
    // This text holds the place of the point count. A repeated call puts it back, so the count has
    // to be written again after a translation; the same goes for the "0" in label_quotasezione.
    label_numerodipunti->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Numero di punti:")));
    groupBox_visibile3d->setTitle(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Visibile in 3D")));
    checkBox_3dView->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Vedi sopra")));
    checkBox_3dView->setToolTip(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Mostra i punti sopra il piano di sezione")));
    checkBox_3dView_sotto->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Vedi sotto")));
    checkBox_3dView_sotto->setToolTip(
        testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Mostra i punti sotto il piano di sezione")));
    groupBox_rotXYZ->setTitle(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Rotazioni")));
    // The table ties each axis to its page, dial and field, so one loop labels all three. The
    // literals need QT_TRANSLATE_NOOP here because the loop passes them to testoCloud as
    // variables, and the extraction tool can only collect literals it sees marked.
    const struct {
        QWidget* scheda;
        QDial* quadrante;
        QLineEdit* campo;
        const char* asse;
        const char* suggerimento;
    } assi[] = {
        {tab, dial_cloud_rotX, lineEdit_cloud_rotX, QT_TRANSLATE_NOOP("MainWindow", "X"),
         QT_TRANSLATE_NOOP("MainWindow", "Ruota attorno all'asse X")},
        {tab_3, dial_cloud_rotY, lineEdit_cloud_rotY, QT_TRANSLATE_NOOP("MainWindow", "Y"),
         QT_TRANSLATE_NOOP("MainWindow", "Ruota attorno all'asse Y")},
        {tab_2, dial_cloud_rotZ, lineEdit_cloud_rotZ, QT_TRANSLATE_NOOP("MainWindow", "Z"),
         QT_TRANSLATE_NOOP("MainWindow", "Ruota attorno all'asse Z")},
    };
    for (const auto& a : assi) {
        // The index is looked up from the page instead of being assumed, so the labels stay right
        // if the tabs are reordered. For a page not in the widget, indexOf gives -1 and setTabText
        // does nothing.
        tabWidget_2->setTabText(tabWidget_2->indexOf(a.scheda), testoCloud(a.asse));
        a.quadrante->setToolTip(testoCloud(a.suggerimento));
        // The field gets the same tooltip as its dial, since both refer to the rotation about the
        // same axis.
        a.campo->setToolTip(testoCloud(a.suggerimento));
    }
    label_72->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Quota")));
    lineEdit_quotariferimento->setToolTip(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Quota della nuvola di punti")));
    groupBox_53->setTitle(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Quota sezione")));
    horizontalSlider_quotasezione->setToolTip(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Quota di sezionamento")));
    label_84->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Sul piano")));
    lineEdit_quotasezione->setToolTip(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Quota di sezionamento")));
    label_83->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Assoluta")));
    label_quotasezione->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "0")));
    groupBox_54->setTitle(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Spessore sezione")));
    horizontalSlider_spessoresezione->setToolTip(
        testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Spessore dei punti per la sezione")));
    lineEdit_spessoresezione->setToolTip(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Spessore dei punti per la sezione")));
    groupBox_55->setTitle(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Vedi sezione")));
    label_86->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Colore in 3D")));
    // The colour buttons carry no caption of their own; label_86 and label_85 beside them name
    // what they set.
    pushButton_coloresezione->setText(QString());
    pushButton_coloresezione->setToolTip(
        testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Colore del piano di sezionamento in 3D")));
    checkBox_coloreinpianta->setText(QString());
    label_85->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Colore in pianta")));
    pushButton_coloresezione_pianta->setText(QString());
    pushButton_coloresezione_pianta->setToolTip(
        testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Colore della sezione in pianta")));
    label_87->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Dimensione punti")));
    groupBox_52->setTitle(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Visibilità")));
    checkBox_abilitasezione->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Piano attuale")));
    checkBox_abilitasezione3D->setText(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "3D")));
    groupBox_creaoggetto->setTitle(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Genera")));
    // Translated once and shared by the three generators. A QToolButton shows only its icon by
    // default, so in that style the dots are not drawn.
    const QString puntini = testoCloud(QT_TRANSLATE_NOOP("MainWindow", "..."));
    toolButton_puntioggetto->setText(puntini);
    toolButton_puntioggetto->setToolTip(
        testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Crea un oggetto con i punti della sezione")));
    toolButton_poligonicloud->setText(puntini);
    toolButton_poligonicloud->setToolTip(
        testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Genera poligoni dalla nuvola selezionata")));
    toolButton_immaginecloud->setText(puntini);
    toolButton_immaginecloud->setToolTip(
        testoCloud(QT_TRANSLATE_NOOP("MainWindow", "Genera un'immagine dalla nuvola selezionata")));
    // This must stay after the setText call on the same button: QAbstractButton::setText replaces
    // the shortcut with the mnemonic found in the text, or clears it when there is none. The
    // literal is a single backslash once C++ has read the escape. It passes through translation,
    // so a language can choose another key.
    toolButton_immaginecloud->setShortcut(QKeySequence(testoCloud(QT_TRANSLATE_NOOP("MainWindow", "\\"))));
}

} // namespace Ui
