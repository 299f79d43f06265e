// The 3D dock of the main-window form: the camera strip (views, projection, field angle,
// section plane, turning about the observed point), the place of the 3D view and its
// tool bar above the hidden-line view with its progress bar and option strip, the two
// parts in one splitter. The window's slots are bound by name; the main window puts the
// 3D view into widget3D.
#include "app/formmainwindow.h"
#include "app/widgetnominati.h"

#include "RemoveHidden/graphicsviewvr.h"

#include "app/vistepredefinite.h"
#include "core/globaliunit.h"
#include "styles/qclickslider.h"
#include "view3d/dockwidget3dwin.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDial>
#include <QFont>
#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QLocale>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QSizePolicy>
#include <QSlider>
#include <QSpacerItem>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <iterator>

namespace {

// Assembles the dock from the outside in: a strip of limited height on top, then a vertical
// splitter that takes the remaining room and holds two containers. creaVista3D needs
// dockWidgetVector3d to exist; it builds the strip and the upper container, then calls
// creaVistaVettoriale, which hangs the lower container on the splitter just made. Both keep their
// widgets in members of the form and leave the combo entries blank. traduciVista3D fills in texts
// and tooltips through those members, renaming entries by index, so it can run again without
// disturbing the selections.
constexpr int kAltezzaMassimaStrisciaCamera = 50;
constexpr int kPuntiComboDock = 10;
constexpr int kPuntiRadioDock = 11;
constexpr int kLatoPulsanteStriscia = 30;
const QSize kIconaAngoloCampo(24, 24);
const QSize kIconaSezione(22, 22);
constexpr int kLarghezzaMinimaSliderDock = 120;
constexpr int kMinimoAngoloCampoDock = 10;
constexpr int kValoreAngoloCampoDock = 50;
constexpr int kMassimoDialCamera = 360;
// In a full turn of 360, a single step of 15 gives 24 positions and a page step of 90 gives 4.
constexpr int kPassoDialCamera = 15;
constexpr int kPaginaDialCamera = 90;
// Qt takes the notch target as the wanted distance in pixels between two notches, not as a number
// of notches or of degrees.
constexpr qreal kTaccheDialCamera = 1.0;
constexpr int kManigliaSplitter3D = 7;
constexpr int kMargineLato3D = 2;
constexpr int kAltezzaBaseVista3D = 400;
constexpr int kAltezzaMinimaBarra3D = 32;
constexpr int kAltezzaMassimaBarra3D = 40;
constexpr int kSpaziaturaBarra3D = 4;
constexpr int kMargineBassoBarra3D = 1;
constexpr int kAltezzaMinimaCopia = 26;
// Far above the 40 pixels allowed to the whole bar, so in practice the bar is what limits this
// button's height.
constexpr int kAltezzaMassimaCopia = 2222222;
const QSize kMinimoSalva(26, 26);
constexpr int kStiramentoOrizzontaleCM = 9;
constexpr int kStiramentoVerticaleCM = 30;
constexpr int kLarghezzaMinimaCM = 41;
constexpr int kAltezzaMassimaCM = 32;
const QSize kIconaCM(35, 25);
const QSize kMinimoRigenera(25, 26);
// Equal to the minimum width in kMinimoRigenera, which fixes the button at 25 pixels wide while
// its height may grow from 26. Change the two together.
constexpr int kLarghezzaMassimaRigenera = 25;
const QSize kIconaRigenera(22, 22);
const QSize kLatoRendering(22, 22);
const QSize kIconaRendering(15, 15);
const QSize kLatoSeleziona3D(25, 25);
const QSize kIconaSeleziona3D(22, 22);
constexpr int kSpazioRadioDock = 20;
// The hidden-line part.
constexpr int kAvanzamentoInizialeVR = 24;
constexpr int kAltezzaMinimaStrisciaVR = 22;
constexpr int kAltezzaMassimaStrisciaVR = 30;
const QSize kLatoPulsanteVR(22, 22);
const QSize kIconaRigeneraVR(22, 22);
constexpr int kLarghezzaMassimaCopiaVR = 100;

// This must match the context named in the QT_TRANSLATE_NOOP marks and the one traduciVoci spells
// out itself. A string looked up under a context that lacks it comes back untranslated.
const char kContestoDock[] = "MainWindow";
// The size of this array also decides how many blank entries creaVista3D adds, so a new text
// brings its own entry with it.
const char* const kTipiProiezioneDock[] = {QT_TRANSLATE_NOOP("MainWindow", "Prospettiva"),
                                           QT_TRANSLATE_NOOP("MainWindow", "Assonometria")};
// The index in the array is the index in the combo box. Inserting a text in the middle shifts the
// later ones, so code that reads the current index has to follow.
const char* const kTipiVettoriale[] = {QT_TRANSLATE_NOOP("MainWindow", "Wireframe"),
                                      QT_TRANSLATE_NOOP("MainWindow", "Facce nascoste"),
                                      QT_TRANSLATE_NOOP("MainWindow", "Facce unificate")};
const char* const kSezioneProspetto[] = {QT_TRANSLATE_NOOP("MainWindow", "Sez/Prosp."),
                                         QT_TRANSLATE_NOOP("MainWindow", "Solo Sez.")};
const char* const kCopieVettoriale[] = {QT_TRANSLATE_NOOP("MainWindow", "Copia"), QT_TRANSLATE_NOOP("MainWindow", "Linee"),
                                        QT_TRANSLATE_NOOP("MainWindow", "Ibrida")};

// Names the items of `combo` by index.
void traduciVoci(QComboBox* combo, const char* const* testi, int quanti)
{
    // Stops at the shorter of the two lengths: with three texts and two entries, the third text is
    // ignored, and with more entries than texts the surplus keeps its old wording.
    for (int i = 0; i < quanti && i < combo->count(); ++i)
        combo->setItemText(i, QCoreApplication::translate("MainWindow", testi[i]));
}

// Looks up a source string in the installed translators at the moment of the call. When there is
// no match Qt returns the string itself, so the dock still shows readable text without a
// translation.
QString traduciDock(const char* testo)
{
    return QCoreApplication::translate(kContestoDock, testo);
}

// A flat button of fixed width with its icon: the strip's pictures beside the sliders.
QPushButton* pulsanteStriscia(QWidget* parent, const char* nome, const char* icona, QSize latoIcona)
{
    auto* b = widgetNominato<QPushButton>(parent, nome);
    // Equal minimum and maximum fix the width at 30, so the two sliders beside these buttons start
    // at the same horizontal position; the height stays with the layout.
    b->setMinimumWidth(kLatoPulsanteStriscia);
    b->setMaximumWidth(kLatoPulsanteStriscia);
    b->setFlat(true);
    b->setIcon(QIcon(QString::fromLatin1(icona)));
    b->setIconSize(latoIcona);
    return b;
}

// Creates a tool bar button, with a picture only if `icona` is given. For a null `icona` the size
// argument is ignored and callers pass an empty QSize; such a button shows the text that
// traduciVista3D sets, because a QToolButton without an icon falls back to its text.
QToolButton* pulsanteBarra(QWidget* parent, const char* nome, const char* icona, QSize latoIcona)
{
    auto* b = widgetNominato<QToolButton>(parent, nome);
    if (icona) {
        b->setIcon(QIcon(QString::fromLatin1(icona)));
        b->setIconSize(latoIcona);
    }
    return b;
}

} // namespace

namespace Ui {

// Builds the strip, then the splitter with its two halves. Since it calls creaVistaVettoriale
// itself, both parts of the dock exist once it returns, and traduciVista3D relies on that.
void MainWindow::creaVista3D(QMainWindow*)
{
    QWidget* dock = dockWidgetVector3d;
    // Constructing the layout with the dock as argument installs it there. A widget accepts one
    // layout only, so this must run once for a given dock.
    verticalLayout_dockWidgetVector3d = new QVBoxLayout(dock);
    verticalLayout_dockWidgetVector3d->setObjectName(QStringLiteral("verticalLayout_dockWidgetVector3d"));
    verticalLayout_dockWidgetVector3d->setSpacing(0);
    verticalLayout_dockWidgetVector3d->setContentsMargins(0, 0, 0, 0);

    // ---- the camera strip ----
    frame = widgetNominato<QFrame>(dock, "frame");
    // The strip's margins of 1 above and below leave at most 48 pixels. With a spacing of 6, the
    // two stacked combo boxes share 42, or 21 each if split evenly.
    frame->setMaximumHeight(kAltezzaMassimaStrisciaCamera);
    auto* rigaStriscia = new QHBoxLayout(frame);
    rigaStriscia->setSpacing(1);
    rigaStriscia->setContentsMargins(1, 1, 1, 1);

    auto* colonnaCombo = new QVBoxLayout();
    colonnaCombo->setSpacing(6);
    comboBox_vista = widgetNominato<QComboBox>(frame, "comboBox_vista");
    comboBox_vista->setFont(fontPunti(kPuntiComboDock));
    // Blank entries reserve the positions that traduciVista3D names from the same table of views,
    // so both loops use the same count.
    for (int i = 0; i < vistePredefinite::kNumero; ++i)
        comboBox_vista->addItem(QString());
    comboBox_tipoproiezione = widgetNominato<QComboBox>(frame, "comboBox_tipoproiezione");
    comboBox_tipoproiezione->setFont(fontPunti(kPuntiComboDock));
    for (std::size_t i = 0; i < std::size(kTipiProiezioneDock); ++i)
        comboBox_tipoproiezione->addItem(QString());
    colonnaCombo->addWidget(comboBox_vista);
    colonnaCombo->addWidget(comboBox_tipoproiezione);
    rigaStriscia->addLayout(colonnaCombo);

    auto* colonnaSlider = new QVBoxLayout();
    colonnaSlider->setSpacing(0);
    auto* rigaAngolo = new QHBoxLayout();
    rigaAngolo->setSpacing(6);
    pushButton = pulsanteStriscia(frame, "pushButton", ":/icone/Angolo_di_campo.png", kIconaAngoloCampo);
    horizontalSlider_angolocampo = widgetNominato<QClickSlider>(frame, "horizontalSlider_angolocampo");
    horizontalSlider_angolocampo->setMinimumWidth(kLarghezzaMinimaSliderDock);
    horizontalSlider_angolocampo->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    horizontalSlider_angolocampo->setOrientation(Qt::Horizontal);
    // The ticks go above this slider and below the next one, which puts them on the outer sides of
    // the stacked pair.
    horizontalSlider_angolocampo->setTickPosition(QSlider::TicksAbove);
    horizontalSlider_angolocampo->setMinimum(kMinimoAngoloCampoDock);
    horizontalSlider_angolocampo->setValue(kValoreAngoloCampoDock);
    rigaAngolo->addWidget(pushButton);
    rigaAngolo->addWidget(horizontalSlider_angolocampo);
    auto* rigaSezione = new QHBoxLayout();
    rigaSezione->setSpacing(6);
    pushButton_2 = pulsanteStriscia(frame, "pushButton_2", ":/icone/quadrato.png", kIconaSezione);
    horizontalSlider_sezione = widgetNominato<QSlider>(frame, "horizontalSlider_sezione");
    // The same minimum width as the slider above, behind a button of the same width, keeps the two
    // rows aligned.
    horizontalSlider_sezione->setMinimumWidth(kLarghezzaMinimaSliderDock);
    horizontalSlider_sezione->setOrientation(Qt::Horizontal);
    // No range is set here, so this slider starts with Qt's default of 0 to 99.
    horizontalSlider_sezione->setTickPosition(QSlider::TicksBelow);
    rigaSezione->addWidget(pushButton_2);
    rigaSezione->addWidget(horizontalSlider_sezione);
    colonnaSlider->addLayout(rigaAngolo);
    colonnaSlider->addLayout(rigaSezione);
    rigaStriscia->addLayout(colonnaSlider);

    dial_angolocamera = widgetNominato<QDial>(frame, "dial_angolocamera");
    dial_angolocamera->setMaximum(kMassimoDialCamera);
    dial_angolocamera->setSingleStep(kPassoDialCamera);
    dial_angolocamera->setPageStep(kPaginaDialCamera);
    // Wrapping lets the dial pass through the end of its range: a step of 15 beyond 360 continues
    // at 15 instead of stopping. The values 0 and 360 stand for the same direction.
    dial_angolocamera->setWrapping(true);
    dial_angolocamera->setNotchTarget(kTaccheDialCamera);
    dial_angolocamera->setNotchesVisible(true);
    rigaStriscia->addWidget(dial_angolocamera);
    verticalLayout_dockWidgetVector3d->addWidget(frame);

    // ---- the 3D part of the splitter ----
    splitter_3D = widgetNominato<QSplitter>(dock, "splitter_3D");
    splitter_3D->setOrientation(Qt::Vertical);
    splitter_3D->setHandleWidth(kManigliaSplitter3D);
    splitter_3D->setFrameShape(QFrame::NoFrame);
    splitter_3D->setLineWidth(1);

    // The container is created as a child of the splitter, but its place there is settled by the
    // addWidget calls at the end of this method.
    widget3DContainer = widgetNominato<QWidget>(splitter_3D, "widget3DContainer");
    auto* colonna3D = new QVBoxLayout(widget3DContainer);
    colonna3D->setSpacing(2);
    colonna3D->setContentsMargins(kMargineLato3D, 0, kMargineLato3D, 0);
    // Keeps the layout from writing a minimum size of its own onto the container.
    colonna3D->setSizeConstraint(QLayout::SetNoConstraint);
    widget3D = widgetNominato<QWidget>(widget3DContainer, "widget3D");
    // With the Ignored policy the layout disregards the size hint and gives the widget as much
    // room as it can. The tool bar below is capped, so extra height in this half goes to widget3D.
    QSizePolicy ignorata(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ignorata.setHorizontalStretch(0);
    ignorata.setVerticalStretch(0);
    widget3D->setSizePolicy(ignorata);
    // A base size is neither a minimum nor an opening height; the height that widget3D gets comes
    // from its share of the splitter.
    widget3D->setBaseSize(QSize(0, kAltezzaBaseVista3D));
    colonna3D->addWidget(widget3D);

    toolbar3D = widgetNominato<QFrame>(widget3DContainer, "toolbar3D");
    toolbar3D->setFrameShape(QFrame::StyledPanel);
    toolbar3D->setFrameShadow(QFrame::Raised);
    toolbar3D->setMinimumHeight(kAltezzaMinimaBarra3D);
    toolbar3D->setMaximumHeight(kAltezzaMassimaBarra3D);
    auto* colonnaBarra = new QVBoxLayout(toolbar3D);
    colonnaBarra->setSpacing(0);
    // With 2 above and 1 below, a bar at its full 40 pixels leaves at most 37 for the row of
    // buttons and the line under it.
    colonnaBarra->setContentsMargins(kMargineLato3D, kMargineLato3D, kMargineLato3D, kMargineBassoBarra3D);
    auto* rigaBarra = new QHBoxLayout();
    rigaBarra->setSpacing(kSpaziaturaBarra3D);

    toolButton_copia = pulsanteBarra(toolbar3D, "toolButton_copia", nullptr, QSize());
    toolButton_copia->setMinimumHeight(kAltezzaMinimaCopia);
    toolButton_copia->setMaximumHeight(kAltezzaMassimaCopia);
    toolButton_save = pulsanteBarra(toolbar3D, "toolButton_save", nullptr, QSize());
    toolButton_save->setMinimumSize(kMinimoSalva);
    toolButton_cambimateriali = pulsanteBarra(toolbar3D, "toolButton_cambimateriali", nullptr, QSize());
    // The stretch factors live in the size policy, and a box layout uses them when a widget is
    // added without a stretch of its own, as the loop below does. In a horizontal row only the
    // horizontal factor counts.
    QSizePolicy fissa(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fissa.setHorizontalStretch(kStiramentoOrizzontaleCM);
    fissa.setVerticalStretch(kStiramentoVerticaleCM);
    toolButton_cambimateriali->setSizePolicy(fissa);
    toolButton_cambimateriali->setMinimumWidth(kLarghezzaMinimaCM);
    toolButton_cambimateriali->setMaximumHeight(kAltezzaMassimaCM);
    toolButton_cambimateriali->setIconSize(kIconaCM);
    toolButton = pulsanteBarra(toolbar3D, "toolButton", ":/icone/aggiorna.png", kIconaRigenera);
    toolButton->setMinimumSize(kMinimoRigenera);
    toolButton->setMaximumWidth(kLarghezzaMassimaRigenera);
    toolButton_renderingAvanzato =
        pulsanteBarra(toolbar3D, "toolButton_renderingAvanzato", ":/icone/renderingOSPRay.png", kIconaRendering);
    toolButton_renderingAvanzato->setFixedSize(kLatoRendering);
    toolButton_seleziona3D = pulsanteBarra(toolbar3D, "toolButton_seleziona3D", ":/icone/select.png", kIconaSeleziona3D);
    toolButton_seleziona3D->setFixedSize(kLatoSeleziona3D);
    toolButton_seleziona3D->setCheckable(true);
    // This button shares its parent with the two radio buttons. Were it auto-exclusive it would
    // join their group, and checking it would clear the navigation mode; left out, it switches on
    // and off by itself.
    toolButton_seleziona3D->setAutoExclusive(false);
    toolButton_seleziona3D->setChecked(false);
    // The order in this list is the order from left to right in the bar; the order of creation
    // above does not matter.
    for (QToolButton* b : {toolButton_copia, toolButton_save, toolButton_cambimateriali, toolButton,
                           toolButton_renderingAvanzato, toolButton_seleziona3D})
        rigaBarra->addWidget(b);
    rigaBarra->addItem(new QSpacerItem(kSpazioRadioDock, kSpazioRadioDock, QSizePolicy::Fixed, QSizePolicy::Minimum));
    radioButton_Orbital = widgetNominato<QRadioButton>(toolbar3D, "radioButton_Orbital");
    radioButton_Orbital->setFont(fontPunti(kPuntiRadioDock));
    radioButton_Personal = widgetNominato<QRadioButton>(toolbar3D, "radioButton_Personal");
    radioButton_Personal->setFont(fontPunti(kPuntiRadioDock));
    // The program starts in the manual style: the right button turns, the others move.
    radioButton_Personal->setChecked(true);
    rigaBarra->addWidget(radioButton_Orbital);
    rigaBarra->addWidget(radioButton_Personal);
    colonnaBarra->addLayout(rigaBarra);
    line_3 = widgetNominato<QFrame>(toolbar3D, "line_3");
    line_3->setFrameShape(QFrame::HLine);
    line_3->setFrameShadow(QFrame::Plain);
    line_3->setLineWidth(1);
    colonnaBarra->addWidget(line_3);
    colonna3D->addWidget(toolbar3D);

    // addWidget moves a widget already in the splitter to the end, so these calls fix the order:
    // the 3D half on top, the vector half below. creaVistaVettoriale has to run between them,
    // because it sets widgetVRContainer.
    splitter_3D->addWidget(widget3DContainer);
    creaVistaVettoriale();
    splitter_3D->addWidget(widgetVRContainer);
    verticalLayout_dockWidgetVector3d->addWidget(splitter_3D);
}

// Fills the lower half: the drawing, the progress bar and the option strip in one column without
// gaps. It must run after splitter_3D has been created, since the container becomes its child, and
// it leaves the final addWidget to creaVista3D.
void MainWindow::creaVistaVettoriale()
{
    widgetVRContainer = widgetNominato<QWidget>(splitter_3D, "widgetVRContainer");
    widgetVRContainer->setMinimumSize(0, 0);
    auto* colonnaVR = new QVBoxLayout(widgetVRContainer);
    colonnaVR->setSpacing(0);
    colonnaVR->setContentsMargins(kMargineLato3D, kMargineLato3D, kMargineLato3D, 0);

    graphicsView = widgetNominato<GraphicsViewVR>(widgetVRContainer, "graphicsView");
    graphicsView->setMinimumSize(0, 0);
    graphicsView->setMouseTracking(true);
    graphicsView->setFrameShape(QFrame::NoFrame);
    graphicsView->setFrameShadow(QFrame::Plain);
    graphicsView->setLineWidth(1);
    colonnaVR->addWidget(graphicsView);

    progressBar_vr = widgetNominato<QProgressBar>(widgetVRContainer, "progressBar_vr");
    // In QProgressBar's default range of 0 to 100 this draws the bar about a quarter full until
    // another value is set.
    progressBar_vr->setValue(kAvanzamentoInizialeVR);
    progressBar_vr->setTextVisible(false);
    colonnaVR->addWidget(progressBar_vr);

    frame_paletteVR = widgetNominato<QFrame>(widgetVRContainer, "frame_paletteVR");
    frame_paletteVR->setFrameShape(QFrame::StyledPanel);
    frame_paletteVR->setFrameShadow(QFrame::Raised);
    frame_paletteVR->setMinimumHeight(kAltezzaMinimaStrisciaVR);
    frame_paletteVR->setMaximumHeight(kAltezzaMassimaStrisciaVR);
    auto* rigaVR = new QHBoxLayout(frame_paletteVR);
    rigaVR->setSpacing(2);
    // The margins of 2 above and 1 below take 3 of the strip's 30 pixels at most, leaving up to
    // 27, enough for the buttons capped at 22.
    rigaVR->setContentsMargins(1, 2, 1, 1);

    comboBox_remove_hidden = widgetNominato<QComboBox>(frame_paletteVR, "comboBox_remove_hidden");
    comboBox_remove_hidden->setFont(fontPunti(kPuntiComboDock));
    for (std::size_t i = 0; i < std::size(kTipiVettoriale); ++i)
        comboBox_remove_hidden->addItem(QString());
    toolButton_RefreshVR = pulsanteBarra(frame_paletteVR, "toolButton_RefreshVR", ":/icone/refresh.png", kIconaRigeneraVR);
    toolButton_RefreshVR->setMaximumSize(kLatoPulsanteVR);
    toolButton_Section = pulsanteBarra(frame_paletteVR, "toolButton_Section", nullptr, QSize());
    toolButton_Section->setMaximumSize(kLatoPulsanteVR);
    comboBox_Sez_Prosp = widgetNominato<QComboBox>(frame_paletteVR, "comboBox_Sez_Prosp");
    comboBox_Sez_Prosp->setFont(fontPunti(kPuntiComboDock));
    comboBox_Sez_Prosp->setMaximumHeight(kLatoPulsanteVR.height());
    for (std::size_t i = 0; i < std::size(kSezioneProspetto); ++i)
        comboBox_Sez_Prosp->addItem(QString());
    comboBox_copyVrToPlane = widgetNominato<QComboBox>(frame_paletteVR, "comboBox_copyVrToPlane");
    // Setting bold to false makes the weight an explicit part of this font, so a bold font on a
    // parent widget does not carry over to the box.
    QFont arial(QStringLiteral("Arial"), kPuntiComboDock);
    arial.setBold(false);
    comboBox_copyVrToPlane->setFont(arial);
    comboBox_copyVrToPlane->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    comboBox_copyVrToPlane->setMaximumWidth(kLarghezzaMassimaCopiaVR);
    for (std::size_t i = 0; i < std::size(kCopieVettoriale); ++i)
        comboBox_copyVrToPlane->addItem(QString());
    toolButton_opzioni = pulsanteBarra(frame_paletteVR, "toolButton_opzioni", nullptr, QSize());
    toolButton_opzioni->setMinimumSize(0, 0);
    toolButton_opzioni->setMaximumHeight(kLatoPulsanteVR.height());
    // The list type is written out because the elements are pointers to different classes, from
    // which the compiler could not deduce a common one. The strip shows them in this order from
    // left to right.
    for (QWidget* w : std::initializer_list<QWidget*>{comboBox_remove_hidden, toolButton_RefreshVR, toolButton_Section,
                                                      comboBox_Sez_Prosp, comboBox_copyVrToPlane, toolButton_opzioni})
        rigaVR->addWidget(w);
    colonnaVR->addWidget(frame_paletteVR);
}

// Sets the wording and tooltips for both halves of the dock. One test of comboBox_vista covers
// them all, because creaVista3D builds everything in a single call; before that call the method
// leaves without doing anything.
void MainWindow::traduciVista3D()
{
    if (!comboBox_vista)
        return;
    // The view names are looked up in the "MainWindow" context as well, so a name not translated
    // there appears as it is written in the table.
    for (int i = 0; i < vistePredefinite::kNumero && i < comboBox_vista->count(); ++i)
        comboBox_vista->setItemText(i, traduciDock(vistePredefinite::kNomi[i]));
    comboBox_vista->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "VIste predefinite")));
    // The array size is cast to int so that it compares with the signed count() without mixing
    // signedness.
    for (int i = 0; i < int(std::size(kTipiProiezioneDock)) && i < comboBox_tipoproiezione->count(); ++i)
        comboBox_tipoproiezione->setItemText(i, traduciDock(kTipiProiezioneDock[i]));
    comboBox_tipoproiezione->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Tipo di rendering")));
    // The two strip buttons show only their pictures, and an empty text keeps any wording from
    // appearing beside them.
    pushButton->setText(QString());
    pushButton_2->setText(QString());
    horizontalSlider_angolocampo->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Angolo o ampiezza di campo")));
    horizontalSlider_sezione->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Piano di sezionamento")));
    dial_angolocamera->setToolTip(
        traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Ruota camera attorno a punto osservato")));
    toolButton_copia->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Copia")));
    toolButton_copia->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Copia immagine sul piano corrente")));
    toolButton_save->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Salva")));
    toolButton_save->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Salva l'immagne")));
    toolButton_cambimateriali->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "CM")));
    toolButton_cambimateriali->setToolTip(
        traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Cambia un materiale con un altro in tutto il progetto")));
    // One text serves three buttons that have icons. A QToolButton shows only its icon by default,
    // so the dots appear just when the picture cannot be loaded.
    const QString puntini = traduciDock(QT_TRANSLATE_NOOP("MainWindow", "..."));
    toolButton->setText(puntini);
    toolButton->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Rigenera il modello 3D")));
    toolButton_renderingAvanzato->setText(puntini);
    toolButton_renderingAvanzato->setToolTip(
        traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Apre la finestra del rendering avanzato")));
    toolButton_seleziona3D->setText(puntini);
    toolButton_seleziona3D->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Seleziona elementi 3D")));
    radioButton_Orbital->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Orbitale")));
    radioButton_Orbital->setToolTip(
        traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Tipo di navigazione orbitale attorno al modello")));
    radioButton_Personal->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Soggettiva")));
    radioButton_Personal->setToolTip(
        traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Tipo di navigazione soggettiva all'interno del progetto")));

    // The same array gave the box its number of entries, so each one gets a text here; the double
    // limit in traduciVoci matters only if the box has been changed since.
    traduciVoci(comboBox_remove_hidden, kTipiVettoriale, int(std::size(kTipiVettoriale)));
    comboBox_remove_hidden->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Tipo di rendering vettoriale")));
    toolButton_RefreshVR->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "R")));
    toolButton_RefreshVR->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Genera rendering vettoriale")));
    toolButton_Section->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "S")));
    toolButton_Section->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Sezione con linea selezionata")));
    traduciVoci(comboBox_Sez_Prosp, kSezioneProspetto, int(std::size(kSezioneProspetto)));
    comboBox_Sez_Prosp->setToolTip(
        traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Scelta tra sezione e sezione e prospetto")));
    traduciVoci(comboBox_copyVrToPlane, kCopieVettoriale, int(std::size(kCopieVettoriale)));
    comboBox_copyVrToPlane->setToolTip(
        traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Copia sul piano attuale il disegno vettoriale o ibrido")));
    toolButton_opzioni->setText(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Opzioni")));
    // The trailing space makes this a different source string from the button's text, so a
    // translation file needs a separate entry for it.
    toolButton_opzioni->setToolTip(traduciDock(QT_TRANSLATE_NOOP("MainWindow", "Opzioni ")));
}

} // namespace Ui
