// The inspector strip under the plan view: numeric point entry, the transparency slider,
// the drafting angle and snap switches, the rotation dial, the quarter turns and mirroring,
// and the lock buttons. The strip has no layout: its parts keep the places the form gives
// them when it widens. The style tabs are built apart. The window's slots are bound by name.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "styles/mylineedit.h"
#include "styles/pushtecnigrafo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDial>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstddef>
#include <iterator>

namespace {

// The strip is as tall as the tallest part: moving the splitter cannot stretch it.
constexpr int kAltezzaMinimaInspector = 80;
// Upper bound applied to the height alone; the width stays unlimited, so a wider window gives
// empty space to the right of the parts.
constexpr int kAltezzaMassimaInspector = 100;
constexpr int kPuntiInspector = 10;
constexpr int kPuntiTrasparenza = 11;
constexpr int kPuntiTracciamento = 11;

// Transparency in hundredths of full opacity; fully opaque at start.
constexpr int kTrasparenzaMassima = 100;
// One key step moves the slider by a tenth of the range and one page step by half of it: from 100,
// a page step down gives 50 and the next gives 0.
constexpr int kPassoTrasparenza = 10;
constexpr int kPaginaTrasparenza = 50;

// The rotation dial turns once over its range and starts a quarter turn back, where
// the selection's angle reads 0.
constexpr int kGiroQuadrante = 360;
// A single step is 15, which divides the turn into 360 / 15 = 24 positions; a page step is 90.
// Both divide 270 exactly, so stepping from the starting value passes through 0 and every quarter
// turn.
constexpr int kPassoQuadrante = 15;
constexpr int kPaginaQuadrante = 90;
constexpr int kQuadranteIniziale = 270;
// Wanted distance in pixels between notches. QDial treats it as a target and picks a notch spacing
// in whole single steps that comes near it, so the drawn distance can differ.
constexpr qreal kDistanzaTaccheQuadrante = 3.15;
constexpr int kSpaziaturaRotazione = 1;
constexpr int kMargineLateraleRotazione = 2;

constexpr int kLatoAggancio = 22;
constexpr int kLarghezzaMinimaOrto = 50;
constexpr int kLatoTecnigrafo = 32;
constexpr int kSpaziaturaPrimaRigaAgganci = 6;

constexpr int kLatoRapido = 32;
constexpr int kSpaziaturaRapidi = 2;
constexpr int kMarginiRapidi = 2;

constexpr int kLatoBlocco = 32;
constexpr int kLatoIconaBlocco = 30;
constexpr int kSpaziaturaBlocco = 1;

// The rectangles are x, y, width and height in the strip's own pixels, and nothing recalculates
// them. Moving one part means checking its neighbours by hand: the slider starts at 362, exactly
// where its label ends (270 + 92), and the slider's end at 571 leaves 19 pixels before the snap
// group at 590.
const QRect kGeometriaCoordinate(0, 0, 241, 81);
// Wide enough for "Trasparenza" at its 11 points; the slider gives up the difference.
const QRect kGeometriaEtichettaTrasparenza(270, 60, 92, 20);
const QRect kGeometriaTrasparenza(362, 60, 209, 22);
const QRect kGeometriaAgganci(590, 0, 121, 81);
// From here on each group starts on the last pixel column of the one before it: 720 + 71 = 791
// against 790, then 790 + 81 = 871 against 870. The last one ends at 911, which is the width
// needed to show the whole strip.
const QRect kGeometriaRotazione(720, 0, 71, 81);
const QRect kGeometriaRapidi(790, 0, 81, 81);
const QRect kGeometriaBlocco(870, 0, 41, 81);

// Looks a source text up in the current language. The context has to be the same "MainWindow" that
// the QT_TRANSLATE_NOOP marks carry, otherwise the lookup finds nothing and the Italian source
// text comes back unchanged.
QString testoInspector(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

// ---- numeric point entry ---------------------------------------------------------------

// One control of a coordinate tab, placed by geometry; its texts come with the language.
struct VoceCoordinata {
    // Becomes the object name of the control, so it must match the name that slots and style rules
    // refer to.
    const char* nome;
    QRect geometria;
    // Null for entry fields, whose content belongs to the user; traduciVoceCoordinata then leaves
    // the text alone.
    const char* testo;
    // Null where no tooltip is wanted, as for the two polar labels.
    const char* suggerimento;
};

// The row order X, Y, Z is a contract: creaCoordinateInspector picks rows by index, and
// traduciInspector pairs the same index with its own widget arrays. Swapping two rows here would
// put the wrong caption and place on a control without any compile error.
const VoceCoordinata kCaselleAssolute[] = {
    {"checkBox_modificaX", QRect(6, 2, 31, 20), QT_TRANSLATE_NOOP("MainWindow", "X"),
     QT_TRANSLATE_NOOP("MainWindow", "Abilita modifica X")},
    {"checkBox_modificaY", QRect(125, 2, 31, 20), QT_TRANSLATE_NOOP("MainWindow", "Y"),
     QT_TRANSLATE_NOOP("MainWindow", "Abilita modifica Y")},
    {"checkBox_modificaZ", QRect(6, 20, 31, 20), QT_TRANSLATE_NOOP("MainWindow", "Z"),
     QT_TRANSLATE_NOOP("MainWindow", "Abilita modifica Z")},
};
const VoceCoordinata kCampiAssoluti[] = {
    {"xassolute", QRect(42, 2, 71, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Coordinata X")},
    {"yassolute", QRect(160, 2, 71, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Coordinata Y")},
    {"zassolute", QRect(42, 20, 71, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Coordinata Z")},
};
const VoceCoordinata kConfermaAssolute = {"pushButtonAssolute", QRect(159, 21, 71, 21),
                                          QT_TRANSLATE_NOOP("MainWindow", "Conferma"),
                                          QT_TRANSLATE_NOOP("MainWindow", "Conferma modifica coordinate")};

// Same X, Y, Z order and index rule as the absolute tables. These captions are two letters long,
// so the boxes are 36 pixels wide instead of 31.
const VoceCoordinata kCaselleRelative[] = {
    {"checkBox_modificadX", QRect(4, 0, 36, 20), QT_TRANSLATE_NOOP("MainWindow", "dX"),
     QT_TRANSLATE_NOOP("MainWindow", "Modifica differenza X")},
    {"checkBox_modificadY", QRect(120, 0, 36, 20), QT_TRANSLATE_NOOP("MainWindow", "dY"),
     QT_TRANSLATE_NOOP("MainWindow", "Modifica differenza Y")},
    {"checkBox_modificadZ", QRect(4, 18, 36, 20), QT_TRANSLATE_NOOP("MainWindow", "dZ"),
     QT_TRANSLATE_NOOP("MainWindow", "Modifica differenza Z")},
};
const VoceCoordinata kCampiRelativi[] = {
    {"dx", QRect(42, 2, 71, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Differenza X")},
    {"dy", QRect(155, 2, 71, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Differenza Y")},
    {"dz", QRect(42, 20, 71, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Differenza Z")},
};
const VoceCoordinata kConfermaRelative = {"pushButtonRelative", QRect(155, 22, 71, 21),
                                          QT_TRANSLATE_NOOP("MainWindow", "Conferma"),
                                          QT_TRANSLATE_NOOP("MainWindow", "Conferema misure inserite")};

// Length comes first and angle second, here and in kCampiPolari. The label numbers run the other
// way: row 0 is label_8 and row 1 is label_7.
const VoceCoordinata kEtichettePolari[] = {
    {"label_8", QRect(10, 2, 31, 16), QT_TRANSLATE_NOOP("MainWindow", "Lungh."), nullptr},
    {"label_7", QRect(120, 2, 31, 16), QT_TRANSLATE_NOOP("MainWindow", "Ang."), nullptr},
};
const VoceCoordinata kCampiPolari[] = {
    {"lunghezza", QRect(50, 2, 60, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Lunghezza")},
    {"angolo", QRect(153, 2, 71, 18), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Angolo")},
};
const VoceCoordinata kConfermaPolari = {"pushButtonPolari", QRect(152, 22, 71, 21),
                                        QT_TRANSLATE_NOOP("MainWindow", "Conferma"),
                                        QT_TRANSLATE_NOOP("MainWindow", "Conferma lunghezza e angolo")};

// Caption and tooltip of one tab. The position in the table is the tab index, so the rows must
// follow the order of the addTab calls in creaCoordinateInspector.
struct SchedaCoordinate {
    const char* titolo;
    const char* suggerimento;
};
const SchedaCoordinate kSchedeCoordinate[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Assolute"), QT_TRANSLATE_NOOP("MainWindow", "Coordinate assolute")},
    {QT_TRANSLATE_NOOP("MainWindow", "Relative"), QT_TRANSLATE_NOOP("MainWindow", "Coordinate relative")},
    {QT_TRANSLATE_NOOP("MainWindow", "Polari"), QT_TRANSLATE_NOOP("MainWindow", "Distanza e angolo")},
};

// Creates one control of a coordinate page and places it. The pages get no layout, so the
// rectangle set here stays in force. With fontPiccolo the control gets the strip's 10 point font
// explicitly; the entry fields pass false and keep the font they would have anyway.
template <typename T>
T* piazzaInspector(QWidget* pagina, const VoceCoordinata& voce, bool fontPiccolo)
{
    T* w = widgetNominato<T>(pagina, voce.nome);
    w->setGeometry(voce.geometria);
    if (fontPiccolo)
        w->setFont(fontPunti(kPuntiInspector));
    return w;
}

// Applies the translated texts of one row and can be repeated at every language change. The
// tooltip comes first because an entry field leaves right after it: for row 0 of kCampiAssoluti
// the tooltip becomes "Coordinata X", testo is null, and the number typed in the field is not
// touched.
void traduciVoceCoordinata(QWidget* w, const VoceCoordinata& voce)
{
    if (voce.suggerimento)
        w->setToolTip(testoInspector(voce.suggerimento));
    if (!voce.testo)
        return;
    // QAbstractButton covers both the check boxes and the confirm buttons. It shares no setText
    // with QLabel through a common base, hence the two casts; a widget of another kind is left
    // without text.
    if (auto* pulsante = qobject_cast<QAbstractButton*>(w))
        pulsante->setText(testoInspector(voce.testo));
    else if (auto* etichetta = qobject_cast<QLabel*>(w))
        etichetta->setText(testoInspector(voce.testo));
}

// ---- snap switches ---------------------------------------------------------------------------

struct PulsanteAggancio {
    // Pointer to the window field that receives the button. It lets one loop create all the
    // buttons and another translate them, while the rest of the window still reaches each one
    // through its own named field.
    QToolButton* Ui::MainWindow::*membro;
    const char* nome;
    // The letters are the same in every language; the longer names are translated.
    const char* lettera;
    // Each row sets either lettera or testo and leaves the other null. A letter is written once at
    // creation; a testo is written by traduciInspector, so such a button is blank until that has
    // run.
    const char* testo;
    const char* suggerimento;
    // Size limits handed to the layout. Equal minimum and maximum fix the button at 22 by 22; a
    // maximum of QWIDGETSIZE_MAX in one direction lets it grow that way.
    QSize minimo;
    QSize massimo;
    int puntiFont;   // 0: the strip's font
    bool manina;
};

// Expands to the first two initialisers of a row, the field pointer and the same identifier as a
// string, so the field and the object name cannot drift apart.
#define AGGANCIO(nome) &Ui::MainWindow::nome, #nome
// QWIDGETSIZE_MAX is Qt's value for no limit. The table below copies these sizes, so they have to
// be defined before it in this file.
const QSize kAggancioLibero(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
const QSize kQuadratoAggancio(kLatoAggancio, kLatoAggancio);
const QSize kLarghezzaAggancio(kLatoAggancio, QWIDGETSIZE_MAX);

// In the order of the block: the first two rows of three, then the tracking row.
const PulsanteAggancio kPulsantiAggancio[] = {
    {AGGANCIO(toolButton_Agg_Vertici), "V", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Aggancio sui vertici"),
     kQuadratoAggancio, kQuadratoAggancio, kPuntiInspector, true},
    {AGGANCIO(toolButton_Agg_Asse), "A", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Aggancio su assi e bordi"),
     kQuadratoAggancio, kQuadratoAggancio, 0, true},
    {AGGANCIO(toolButton_Agg_centro), "C", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Aggancio su centro"),
     kQuadratoAggancio, kQuadratoAggancio, 0, true},
    {AGGANCIO(toolButton_Agg_Intersezioni), "I", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Aggancio su intersezioni"),
     kQuadratoAggancio, kLarghezzaAggancio, 0, true},
    {AGGANCIO(toolButton_Agg_griglia), "G", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Aggancio su griglia"),
     kQuadratoAggancio, kLarghezzaAggancio, 0, true},
    {AGGANCIO(toolButton_Agg_Tangente), "T", nullptr, QT_TRANSLATE_NOOP("MainWindow", "Aggancio tangente"),
     kQuadratoAggancio, kAggancioLibero, 0, true},
    {AGGANCIO(toolButton_ortogonale_trac), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Orto"),
     QT_TRANSLATE_NOOP("MainWindow", "Trova ortigonalità su partenza"), QSize(kLarghezzaMinimaOrto, kLatoAggancio),
     kAggancioLibero, kPuntiTracciamento, false},
    {AGGANCIO(toolButton_parallelo_trac), nullptr, QT_TRANSLATE_NOOP("MainWindow", "Paral"),
     QT_TRANSLATE_NOOP("MainWindow", "Trova parallelismo"), QSize(0, kLatoAggancio), kAggancioLibero, kPuntiTracciamento, false},
    {AGGANCIO(toolButton_Agg_Ortogonale), "O", nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "Aggancio ortogonale a linee e bordi"), QSize(0, 0), kLarghezzaAggancio, 0, true},
};
#undef AGGANCIO
// The first six rows of the table fill a grid of three columns and the remaining three go to the
// row beneath. Inserting a button among the first six pushes the sixth one out into the tracking
// row unless the count below changes too.
constexpr int kColonneAgganci = 3;
constexpr int kPulsantiGrigliaAgganci = 6;

// ---- quarter turns and mirroring ------------------------------------------------------------

struct PulsanteRapido {
    // Same use as in PulsanteAggancio: creaRotazioneInspector stores the button through it and
    // traduciInspector reads it back.
    QToolButton* Ui::MainWindow::*membro;
    const char* nome;
    const char* icona;
    const char* testo;
    const char* suggerimento;
};

// Keeps the field and the object name the same identifier, as AGGANCIO does for the snap table.
#define RAPIDO(nome) &Ui::MainWindow::nome, #nome
// Two rows of two.
const PulsanteRapido kPulsantiRapidi[] = {
    {RAPIDO(toolButton_antiorario), ":/icone/rotazionesx90.png", QT_TRANSLATE_NOOP("MainWindow", "<-"),
     QT_TRANSLATE_NOOP("MainWindow", "Ruota 90 antiorario")},
    {RAPIDO(toolButton_orario), ":/icone/rotazionesdx90.png", QT_TRANSLATE_NOOP("MainWindow", "->"),
     QT_TRANSLATE_NOOP("MainWindow", "Ruota 90 orario")},
    {RAPIDO(toolButton_specchioverticale), ":/icone/specchiaV.png", QT_TRANSLATE_NOOP("MainWindow", "<|>"),
     QT_TRANSLATE_NOOP("MainWindow", "Inverti orizzontale")},
    {RAPIDO(toolButton_specchioorizzontale), ":/icone/specchiaO.png", QT_TRANSLATE_NOOP("MainWindow", "---"),
     QT_TRANSLATE_NOOP("MainWindow", "Inverti verticale")},
};
#undef RAPIDO

// ---- lock ---------------------------------------------------------------------------------------

struct PulsanteBlocco {
    QToolButton* Ui::MainWindow::*membro;
    const char* nome;
    // Picture for the unchecked state; the next field holds the one for the checked state.
    const char* iconaSpenta;
    const char* iconaAccesa;
    const char* suggerimento;
};

// Unlock above lock.
const PulsanteBlocco kPulsantiBlocco[] = {
    {&Ui::MainWindow::toolButton_unlock, "toolButton_unlock", ":/icone/lucchetto_aperto_off.png",
     ":/icone/lucchetto_aperto.png", QT_TRANSLATE_NOOP("MainWindow", "Sblocca gli elementi selezionati")},
    {&Ui::MainWindow::toolButton_lock, "toolButton_lock", ":/icone/lucchetto_chiuso_off.png",
     ":/icone/lucchetto_chiuso.png", QT_TRANSLATE_NOOP("MainWindow", "Blocca gli elementi selezionati")},
};
const char kIconaTemaBlocco[] = "system-lock-screen";

// A theme's lock icon serves both buttons; without one each shows its own pictures, lit
// while checked.
QIcon iconaBlocco(const PulsanteBlocco& p)
{
    // The test comes first because fromTheme gives a null icon for a name the theme lacks, and the
    // buttons would then have no picture. When the theme has it, lock and unlock look alike and
    // differ by position and tooltip.
    if (QIcon::hasThemeIcon(QLatin1String(kIconaTemaBlocco)))
        return QIcon::fromTheme(QLatin1String(kIconaTemaBlocco));
    // One icon holds both pictures, keyed by state. A tool button draws the On picture while
    // checked, so this works only because creaBloccoInspector makes the buttons checkable; no code
    // has to swap icons on a toggle.
    QIcon icona;
    icona.addFile(QString::fromLatin1(p.iconaSpenta), QSize(), QIcon::Normal, QIcon::Off);
    icona.addFile(QString::fromLatin1(p.iconaAccesa), QSize(), QIcon::Normal, QIcon::On);
    return icona;
}

// Makes a group as a direct child of the strip and fixes its place there. The group has no title;
// its contents are arranged by the layout each caller installs in it.
QGroupBox* gruppoInspector(QWidget* inspector, const char* nome, const QRect& geometria)
{
    auto* gruppo = widgetNominato<QGroupBox>(inspector, nome);
    gruppo->setGeometry(geometria);
    return gruppo;
}

} // namespace

namespace Ui {

// Builds the whole strip. The inspector widget must already exist, and traduciInspector has to run
// afterwards, since captions, tooltips and tab titles are not set here.
void MainWindow::creaComandiInspector()
{
    // The zero minimum width lets the window become narrower than the strip's contents; the parts
    // on the right are then cut off instead of holding the window open.
    inspector->setMinimumSize(QSize(0, kAltezzaMinimaInspector));
    inspector->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaInspector));
    inspector->setContextMenuPolicy(Qt::DefaultContextMenu);
    inspector->setAutoFillBackground(true);

    creaCoordinateInspector();

    label_3 = widgetNominato<QLabel>(inspector, "label_3");
    label_3->setGeometry(kGeometriaEtichettaTrasparenza);
    label_3->setFont(fontPunti(kPuntiTrasparenza));
    horizontalSliderTrasparenza = widgetNominato<QSlider>(inspector, "horizontalSliderTrasparenza");
    horizontalSliderTrasparenza->setGeometry(kGeometriaTrasparenza);
    horizontalSliderTrasparenza->setOrientation(Qt::Horizontal);
    // The range has to precede the value: a new slider runs from 0 to 99, so setting 100 first
    // would be clamped to 99 and the elements would not start at full opacity.
    horizontalSliderTrasparenza->setRange(0, kTrasparenzaMassima);
    horizontalSliderTrasparenza->setSingleStep(kPassoTrasparenza);
    horizontalSliderTrasparenza->setPageStep(kPaginaTrasparenza);
    horizontalSliderTrasparenza->setValue(kTrasparenzaMassima);
    horizontalSliderTrasparenza->setTickPosition(QSlider::NoTicks);

    creaAgganciInspector();
    creaRotazioneInspector();
    creaBloccoInspector();
}

// Builds the three tabs, each with its entry fields and its own confirm button. Within a page, box
// and field are created in pairs, X, Y, Z, and since Qt's default tab order follows creation, the
// keyboard moves from a box to its own field.
void MainWindow::creaCoordinateInspector()
{
    tabWidgetCoordinate = widgetNominato<QTabWidget>(inspector, "tabWidgetCoordinate");
    tabWidgetCoordinate->setGeometry(kGeometriaCoordinate);
    tabWidgetCoordinate->setFont(fontPunti(kPuntiInspector));

    // The page is created without a parent; addTab below places it in the tab widget, which from
    // then on owns and deletes it together with its controls.
    assolute = widgetNominato<QWidget>(nullptr, "assolute");
    checkBox_modificaX = piazzaInspector<QCheckBox>(assolute, kCaselleAssolute[0], true);
    xassolute = piazzaInspector<myLineEdit>(assolute, kCampiAssoluti[0], false);
    checkBox_modificaY = piazzaInspector<QCheckBox>(assolute, kCaselleAssolute[1], true);
    yassolute = piazzaInspector<myLineEdit>(assolute, kCampiAssoluti[1], false);
    checkBox_modificaZ = piazzaInspector<QCheckBox>(assolute, kCaselleAssolute[2], true);
    zassolute = piazzaInspector<myLineEdit>(assolute, kCampiAssoluti[2], false);
    pushButtonAssolute = piazzaInspector<QPushButton>(assolute, kConfermaAssolute, true);
    // The title is empty until traduciInspector writes it by index. The order of the three addTab
    // calls therefore fixes which row of kSchedeCoordinate each page gets: absolute 0, relative 1,
    // polar 2.
    tabWidgetCoordinate->addTab(assolute, QString());

    relative = widgetNominato<QWidget>(nullptr, "relative");
    checkBox_modificadX = piazzaInspector<QCheckBox>(relative, kCaselleRelative[0], true);
    dx = piazzaInspector<QLineEdit>(relative, kCampiRelativi[0], false);
    checkBox_modificadY = piazzaInspector<QCheckBox>(relative, kCaselleRelative[1], true);
    dy = piazzaInspector<QLineEdit>(relative, kCampiRelativi[1], false);
    checkBox_modificadZ = piazzaInspector<QCheckBox>(relative, kCaselleRelative[2], true);
    dz = piazzaInspector<QLineEdit>(relative, kCampiRelativi[2], false);
    pushButtonRelative = piazzaInspector<QPushButton>(relative, kConfermaRelative, true);
    tabWidgetCoordinate->addTab(relative, QString());

    polari = widgetNominato<QWidget>(nullptr, "polari");
    label_8 = piazzaInspector<QLabel>(polari, kEtichettePolari[0], true);
    lunghezza = piazzaInspector<QLineEdit>(polari, kCampiPolari[0], false);
    label_7 = piazzaInspector<QLabel>(polari, kEtichettePolari[1], true);
    angolo = piazzaInspector<QLineEdit>(polari, kCampiPolari[1], false);
    pushButtonPolari = piazzaInspector<QPushButton>(polari, kConfermaPolari, true);
    tabWidgetCoordinate->addTab(polari, QString());

    // The confirm handlers read the boxes: every component is taken until unticked.
    for (QCheckBox* casella : {checkBox_modificaX, checkBox_modificaY, checkBox_modificaZ, checkBox_modificadX,
                               checkBox_modificadY, checkBox_modificadZ})
        casella->setChecked(true);
    tabWidgetCoordinate->setCurrentIndex(0);
}

// Nests the layouts: a column holds a first row, with the drafting button beside the grid of
// snaps, and a second row with the three remaining switches.
void MainWindow::creaAgganciInspector()
{
    groupBox_15 = gruppoInspector(inspector, "groupBox_15", kGeometriaAgganci);
    auto* colonna = layoutNominato<QVBoxLayout>(groupBox_15, "verticalLayout_groupBox_15", 0, 0);
    // The rows and the grid start without a parent. Their buttons are created as children of the
    // group box, so they have an owner even before the layouts are joined at the end.
    auto* primaRiga = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_agganci_1", kSpaziaturaPrimaRigaAgganci);
    auto* griglia = layoutNominato<QGridLayout>(nullptr, "gridLayout_agganci", 0);
    auto* secondaRiga = layoutNominato<QHBoxLayout>(nullptr, "horizontalLayout_agganci_2", 0);

    toolButton_Tecnigrafo = widgetNominato<PushTecnigrafo>(groupBox_15, "toolButton_Tecnigrafo");
    toolButton_Tecnigrafo->setCursor(QCursor(Qt::PointingHandCursor));
    toolButton_Tecnigrafo->setText(QString());
    toolButton_Tecnigrafo->setIconSize(QSize(kLatoTecnigrafo, kLatoTecnigrafo));
    // A press opens the button's menu at once, with no delay, and does not trigger the button's
    // own action.
    toolButton_Tecnigrafo->setPopupMode(QToolButton::InstantPopup);
    toolButton_Tecnigrafo->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolButton_Tecnigrafo->setAutoRaise(false);
    toolButton_Tecnigrafo->setArrowType(Qt::NoArrow);
    primaRiga->addWidget(toolButton_Tecnigrafo);

    // Builds the buttons in table order, which is also their order on screen.
    for (std::size_t i = 0; i < std::size(kPulsantiAggancio); ++i) {
        const PulsanteAggancio& p = kPulsantiAggancio[i];
        auto* pulsante = widgetNominato<QToolButton>(groupBox_15, p.nome);
        pulsante->setMinimumSize(p.minimo);
        pulsante->setMaximumSize(p.massimo);
        if (p.puntiFont > 0)
            pulsante->setFont(fontPunti(p.puntiFont));
        if (p.manina)
            pulsante->setCursor(QCursor(Qt::PointingHandCursor));
        if (p.lettera)
            pulsante->setText(QString::fromLatin1(p.lettera));
        // Each switch toggles by itself. Exclusive buttons under the same parent would untick one
        // another, and several snaps could not be on together.
        pulsante->setCheckable(true);
        pulsante->setAutoExclusive(false);
        // The field must be filled here: the code after the loop and traduciInspector both use it
        // without a check.
        this->*p.membro = pulsante;
        const int n = int(i);
        // Integer division gives the row and the remainder the column: n = 4, the "G" button,
        // lands in row 1, column 1. From n = 6, "Orto", the buttons are appended to the second
        // row.
        if (n < kPulsantiGrigliaAgganci)
            griglia->addWidget(pulsante, n / kColonneAgganci, n % kColonneAgganci);
        else
            secondaRiga->addWidget(pulsante);
    }
    // font() hands back a copy, so the changes count only after setFont. Starting from the current
    // font keeps the 10 points given in the loop.
    QFont fontVertici = toolButton_Agg_Vertici->font();
    fontVertici.setBold(false);
    fontVertici.setKerning(true);
    toolButton_Agg_Vertici->setFont(fontVertici);
    toolButton_Agg_Vertici->setAutoFillBackground(true);
    // No icon is set on this button here, and a tool button without one draws its text even in
    // this style, which is how the "V" appears.
    toolButton_Agg_Vertici->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolButton_Agg_Vertici->setAutoRaise(false);
    toolButton_Agg_Intersezioni->setToolButtonStyle(Qt::ToolButtonFollowStyle);

    // Joining the layouts hands over their ownership: the first row takes the grid, and the
    // column, already installed on the group box, takes both rows.
    primaRiga->addLayout(griglia);
    colonna->addLayout(primaRiga);
    colonna->addLayout(secondaRiga);
}

// Builds two groups: the dial with its angle field, then the four buttons for quarter turns and
// mirroring.
void MainWindow::creaRotazioneInspector()
{
    groupBox_23 = gruppoInspector(inspector, "groupBox_23", kGeometriaRotazione);
    auto* colonna = layoutNominato<QVBoxLayout>(groupBox_23, "verticalLayout_groupBox_23", kSpaziaturaRotazione);
    colonna->setContentsMargins(kMargineLateraleRotazione, 0, kMargineLateraleRotazione, 0);
    dial_Rotazione = widgetNominato<QDial>(groupBox_23, "dial_Rotazione");
    // Set before the value for the same reason as on the slider: the default range ends at 99 and
    // would clamp 270.
    dial_Rotazione->setRange(0, kGiroQuadrante);
    dial_Rotazione->setSingleStep(kPassoQuadrante);
    dial_Rotazione->setPageStep(kPaginaQuadrante);
    dial_Rotazione->setValue(kQuadranteIniziale);
    dial_Rotazione->setSliderPosition(kQuadranteIniziale);
    // Joins the two ends of the range, so 0 and 360 are the same point on the dial and a drag can
    // pass through it instead of stopping there.
    dial_Rotazione->setWrapping(true);
    dial_Rotazione->setNotchTarget(kDistanzaTaccheQuadrante);
    dial_Rotazione->setNotchesVisible(true);
    colonna->addWidget(dial_Rotazione);
    lineEditAngoloRotazione = widgetNominato<QLineEdit>(groupBox_23, "lineEditAngoloRotazione");
    lineEditAngoloRotazione->setFont(fontPunti(kPuntiInspector));
    colonna->addWidget(lineEditAngoloRotazione);

    groupBox_40 = gruppoInspector(inspector, "groupBox_40", kGeometriaRapidi);
    auto* righe = layoutNominato<QVBoxLayout>(groupBox_40, "verticalLayout_groupBox_40", kSpaziaturaRapidi,
                                              kMarginiRapidi);
    QHBoxLayout* riga = nullptr;
    for (std::size_t i = 0; i < std::size(kPulsantiRapidi); ++i) {
        const PulsanteRapido& p = kPulsantiRapidi[i];
        // Every even index opens a new row, so index 0 also gives riga its first value before
        // addWidget uses it. Indices 0 and 1 share the first row, 2 and 3 the second; a fifth
        // button would open a third row under the second row's name.
        if (i % 2 == 0) {
            riga = layoutNominato<QHBoxLayout>(nullptr, i == 0 ? "horizontalLayout_rapidi_1" : "horizontalLayout_rapidi_2",
                                               0);
            righe->addLayout(riga);
        }
        auto* pulsante = widgetNominato<QToolButton>(groupBox_40, p.nome);
        // With the sides fixed, two rows take 32 + 2 + 32 pixels plus a margin of 2 above and
        // below, 70 in all, within the group's height of 81.
        pulsante->setFixedSize(QSize(kLatoRapido, kLatoRapido));
        pulsante->setIcon(QIcon(QString::fromLatin1(p.icona)));
        pulsante->setIconSize(QSize(kLatoRapido, kLatoRapido));
        // These are one-shot commands with no state to show, unlike the snap and lock buttons.
        pulsante->setCheckable(false);
        this->*p.membro = pulsante;
        riga->addWidget(pulsante);
    }
}

void MainWindow::creaBloccoInspector()
{
    groupBox_lockUnlock = gruppoInspector(inspector, "groupBox_lockUnlock", kGeometriaBlocco);
    auto* colonna =
        layoutNominato<QVBoxLayout>(groupBox_lockUnlock, "verticalLayout_groupBox_lockUnlock", kSpaziaturaBlocco, 0);
    for (const PulsanteBlocco& p : kPulsantiBlocco) {
        auto* pulsante = widgetNominato<QToolButton>(groupBox_lockUnlock, p.nome);
        pulsante->setFixedSize(QSize(kLatoBlocco, kLatoBlocco));
        pulsante->setIcon(iconaBlocco(p));
        pulsante->setIconSize(QSize(kLatoIconaBlocco, kLatoIconaBlocco));
        // Being checkable is what selects the lit picture built by iconaBlocco. Without
        // exclusivity neither button changes the other: both can be off, and ticking one does not
        // clear its partner.
        pulsante->setCheckable(true);
        pulsante->setAutoExclusive(false);
        this->*p.membro = pulsante;
        colonna->addWidget(pulsante);
    }
}

// Writes every translated text of the strip and can be called again whenever the language changes;
// typed numbers, ticks and slider positions are left as they are.
void MainWindow::traduciInspector()
{
    // Allows a call before the strip exists. This one pointer stands for all the controls, which
    // holds because creaComandiInspector builds them in a single run, so it must not be
    // interrupted by a call to this method.
    if (!tabWidgetCoordinate)
        return;
    // The mark lets Qt's extraction tool find the literal, since the tool does not see through
    // testoInspector. A new text passed without it would never reach the translation files.
    tabWidgetCoordinate->setToolTip(testoInspector(QT_TRANSLATE_NOOP("MainWindow", "Inserimento e modifiche misure")));
    for (int i = 0; i < int(std::size(kSchedeCoordinate)); ++i) {
        tabWidgetCoordinate->setTabText(i, testoInspector(kSchedeCoordinate[i].titolo));
        tabWidgetCoordinate->setTabToolTip(i, testoInspector(kSchedeCoordinate[i].suggerimento));
    }
    const QString assoluteTesto = testoInspector(kSchedeCoordinate[0].suggerimento);
    assolute->setToolTip(assoluteTesto);
    assolute->setAccessibleName(testoInspector(kSchedeCoordinate[0].titolo));
    assolute->setAccessibleDescription(assoluteTesto);

    // Arrays parallel to the tables at the top, in the same order. They hold plain QWidget
    // pointers so that boxes, fields and labels can all go through traduciVoceCoordinata.
    QWidget* const caselleAssolute[] = {checkBox_modificaX, checkBox_modificaY, checkBox_modificaZ};
    QWidget* const campiAssoluti[] = {xassolute, yassolute, zassolute};
    QWidget* const caselleRelative[] = {checkBox_modificadX, checkBox_modificadY, checkBox_modificadZ};
    QWidget* const campiRelativi[] = {dx, dy, dz};
    QWidget* const etichettePolari[] = {label_8, label_7};
    QWidget* const campiPolari[] = {lunghezza, angolo};
    // The bound matches the three rows of each of these four tables and arrays; the polar ones
    // have two and get their own loop.
    for (int i = 0; i < 3; ++i) {
        traduciVoceCoordinata(caselleAssolute[i], kCaselleAssolute[i]);
        traduciVoceCoordinata(campiAssoluti[i], kCampiAssoluti[i]);
        traduciVoceCoordinata(caselleRelative[i], kCaselleRelative[i]);
        traduciVoceCoordinata(campiRelativi[i], kCampiRelativi[i]);
    }
    for (int i = 0; i < 2; ++i) {
        traduciVoceCoordinata(etichettePolari[i], kEtichettePolari[i]);
        traduciVoceCoordinata(campiPolari[i], kCampiPolari[i]);
    }
    traduciVoceCoordinata(pushButtonAssolute, kConfermaAssolute);
    traduciVoceCoordinata(pushButtonRelative, kConfermaRelative);
    traduciVoceCoordinata(pushButtonPolari, kConfermaPolari);

    label_3->setText(testoInspector(QT_TRANSLATE_NOOP("MainWindow", "Trasparenza")));
    horizontalSliderTrasparenza->setToolTip(testoInspector(QT_TRANSLATE_NOOP("MainWindow", "Trasparenza degli elementi")));

    toolButton_Tecnigrafo->setToolTip(testoInspector(QT_TRANSLATE_NOOP("MainWindow", "Angolo di tracciamento")));
    for (const PulsanteAggancio& p : kPulsantiAggancio) {
        QToolButton* pulsante = this->*p.membro;
        pulsante->setToolTip(testoInspector(p.suggerimento));
        // The lettered buttons have no testo and keep the letter set at creation; only "Orto" and
        // "Paral" are rewritten here.
        if (p.testo)
            pulsante->setText(testoInspector(p.testo));
    }

    const QString suggerimentoRotazione = testoInspector(QT_TRANSLATE_NOOP("MainWindow", "Rotazione elementi selezionati"));
    dial_Rotazione->setToolTip(suggerimentoRotazione);
    lineEditAngoloRotazione->setToolTip(suggerimentoRotazione);
    for (const PulsanteRapido& p : kPulsantiRapidi) {
        (this->*p.membro)->setText(testoInspector(p.testo));
        (this->*p.membro)->setToolTip(testoInspector(p.suggerimento));
    }
    // Both buttons share the same dots as text. In a tool button's default style the icon is drawn
    // alone, so the dots stay hidden as long as there is an icon, and the tooltip tells the two
    // apart.
    for (const PulsanteBlocco& p : kPulsantiBlocco) {
        (this->*p.membro)->setText(testoInspector(QT_TRANSLATE_NOOP("MainWindow", "...")));
        (this->*p.membro)->setToolTip(testoInspector(p.suggerimento));
    }
}

} // namespace Ui
