/*
 * Builds the render viewer's window by hand: actions first, then the bar row and the picture area
 * inside a vertical splitter, then the menus that show the actions. setupUi() gives each object
 * its name as it goes, lets retranslateUi() fill in the texts and connects the slots by name last,
 * so both steps find every object in place. The widgets hang from the window through their parents
 * or layouts, and the members here are plain pointers into that tree.
 */
#include "render/formosprayviewer.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QSize kDimensioneFinestra(1100, 800);
constexpr int kAltezzaMassimaBarra = 30;
constexpr int kMargineBarra = 2;
constexpr int kMargineImmagine = 2;
const QSize kIconaPulsante(24, 24);
const QSize kMinimoStartStop(32, 28);
const QSize kMassimoStartStop(32, 32);
constexpr int kPuntiStartStop = 13;
constexpr int kPuntiPulsanti = 12;
constexpr int kAltezzaMinimaPulsanti = 25;
constexpr int kLarghezzaMinimaMateriali = 30;
// No maximum goes with it: the spin box keeps Qt's default upper limit of 99.
constexpr int kRiflessioniMinime = 1;
constexpr int kRiflessioniIniziali = 3;
constexpr int kIterazioniMinime = 1;
constexpr int kIterazioniMassime = 200;
constexpr int kIterazioniIniziali = 3;
constexpr int kLarghezzaMinimaQualita = 130;
// Must match the rows retranslateUi() names, 0 to 4: a row added only there would not appear, and
// one added only here would stay blank.
constexpr int kVociQualita = 5; // the presets, the custom settings, the values in use
const QSize kSpaziatoreStretto(40, 20);
const QSize kSpaziatoreLargo(247, 20);

// The button belongs to `genitore`. `nome` is also what connectSlotsByName() looks for, so
// renaming a button cuts it off from its on_<object>_<signal> slot. An empty `famiglia` leaves the
// application's default font family and changes the size alone.
QToolButton* pulsante(QWidget* genitore, const char* nome, int punti, const QString& famiglia = QString())
{
    auto* b = new QToolButton(genitore);
    b->setObjectName(QString::fromLatin1(nome));
    QFont font;
    if (!famiglia.isEmpty())
        font.setFamilies({famiglia});
    font.setPointSize(punti);
    b->setFont(font);
    b->setMinimumHeight(kAltezzaMinimaPulsanti);
    return b;
}

// The action belongs to the window and gets no text here; as with the buttons, its name is what
// binds it to a slot.
QAction* azione(QMainWindow* finestra, const char* nome, bool spuntabile = false)
{
    auto* a = new QAction(finestra);
    a->setObjectName(QString::fromLatin1(nome));
    a->setCheckable(spuntabile);
    return a;
}

// The form class is no QObject and has no tr() of its own. This supplies one whose translation
// context is "OSPRayViewerMain"; changing that word would detach the texts below from their
// translations.
struct TestiViewerRender {
    Q_DECLARE_TR_FUNCTIONS(OSPRayViewerMain)
};

} // namespace

void Ui::OSPRayViewerMain::setupUi(QMainWindow* finestra)
{
    finestra->setObjectName(QStringLiteral("OSPRayViewerMain"));
    finestra->resize(kDimensioneFinestra);

    actionRefresh = azione(finestra, "actionRefresh");
    actionCentra = azione(finestra, "actionCentra");
    actionCopia = azione(finestra, "actionCopia");
    actionPreferenze = azione(finestra, "actionPreferenze");
    actionStop_rendering = azione(finestra, "actionStop_rendering");
    actionSalva = azione(finestra, "actionSalva");
    // The one checkable action: each trigger flips its check mark.
    actionLuci = azione(finestra, "actionLuci", true);
    actionMaterali = azione(finestra, "actionMaterali");
    actionCambia_materiali = azione(finestra, "actionCambia_materiali");
    actionChiudi = azione(finestra, "actionChiudi");

    centralwidget = new QWidget(finestra);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    horizontalLayout = new QHBoxLayout(centralwidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    splitter = new QSplitter(Qt::Vertical, centralwidget);
    splitter->setObjectName(QStringLiteral("splitter"));

    widget = new QWidget(splitter);
    widget->setObjectName(QStringLiteral("widget"));
    // 30 less the margins of 2 above and below leaves 26, just enough for the minimum height of 25
    // set by pulsante(). Dragging the splitter cannot make the row taller than this.
    widget->setMaximumHeight(kAltezzaMassimaBarra);
    horizontalLayout_2 = new QHBoxLayout(widget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Starts from the style's margins so that only top and bottom change; left and right stay as
    // the style gives them.
    QMargins margini = horizontalLayout_2->contentsMargins();
    margini.setTop(kMargineBarra);
    margini.setBottom(kMargineBarra);
    horizontalLayout_2->setContentsMargins(margini);

    toolButton_startstop = pulsante(widget, "toolButton_startstop", kPuntiStartStop, QStringLiteral("Arial"));
    toolButton_startstop->setIcon(QIcon(QStringLiteral(":/icone/renderingOSPRay.png")));
    toolButton_startstop->setIconSize(kIconaPulsante);
    // Replaces the minimum height of 25 from pulsante(). With the maximum below, the width is
    // fixed at 32 and the height can run from 28 to 32.
    toolButton_startstop->setMinimumSize(kMinimoStartStop);
    toolButton_startstop->setMaximumSize(kMassimoStartStop);
    toolButton_startstop->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    toolButton_startstop->setCheckable(false);
    horizontalLayout_2->addWidget(toolButton_startstop);
    // The layout takes ownership of the spacer. The Maximum policy makes 40 an upper limit, so
    // this gap may shrink but does not grow.
    horizontalLayout_2->addItem(new QSpacerItem(kSpaziatoreStretto.width(), kSpaziatoreStretto.height(),
                                                QSizePolicy::Maximum, QSizePolicy::Minimum));

    toolButton_copy = pulsante(widget, "toolButton_copy", kPuntiPulsanti);
    horizontalLayout_2->addWidget(toolButton_copy);
    toolButton_save = pulsante(widget, "toolButton_save", kPuntiPulsanti);
    horizontalLayout_2->addWidget(toolButton_save);

    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout_2->addWidget(label);
    spinBox_numRIflessioni = new QSpinBox(widget);
    spinBox_numRIflessioni->setObjectName(QStringLiteral("spinBox_numRIflessioni"));
    spinBox_numRIflessioni->setMinimum(kRiflessioniMinime);
    spinBox_numRIflessioni->setValue(kRiflessioniIniziali);
    horizontalLayout_2->addWidget(spinBox_numRIflessioni);

    label_2 = new QLabel(widget);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout_2->addWidget(label_2);
    spinBox_numIterazioni = new QSpinBox(widget);
    spinBox_numIterazioni->setObjectName(QStringLiteral("spinBox_numIterazioni"));
    // The range comes before the value because a spin box clamps what it is given: an initial
    // value of 150 set first would be cut to Qt's default limit of 99.
    spinBox_numIterazioni->setRange(kIterazioniMinime, kIterazioniMassime);
    spinBox_numIterazioni->setValue(kIterazioniIniziali);
    horizontalLayout_2->addWidget(spinBox_numIterazioni);

    comboBox = new QComboBox(widget);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setMinimumWidth(kLarghezzaMinimaQualita);
    // Blank rows for retranslateUi() to fill: setItemText() does nothing for a row that does not
    // exist. Adding the first row also makes it the current one.
    for (int i = 0; i < kVociQualita; ++i)
        comboBox->addItem(QString());
    horizontalLayout_2->addWidget(comboBox);

    toolButton_preferenze = pulsante(widget, "toolButton_preferenze", kPuntiPulsanti, QStringLiteral("Arial"));
    horizontalLayout_2->addWidget(toolButton_preferenze);
    toolButton_materiali = pulsante(widget, "toolButton_materiali", kPuntiPulsanti);
    toolButton_materiali->setMinimumWidth(kLarghezzaMinimaMateriali);
    toolButton_materiali->setIconSize(kIconaPulsante);
    horizontalLayout_2->addWidget(toolButton_materiali);
    toolButton_cambiaMat = pulsante(widget, "toolButton_cambiaMat", kPuntiPulsanti);
    horizontalLayout_2->addWidget(toolButton_cambiaMat);
    // The Expanding policy lets this spacer take the spare width, which keeps the controls
    // together on the left.
    horizontalLayout_2->addItem(new QSpacerItem(kSpaziatoreLargo.width(), kSpaziatoreLargo.height(),
                                                QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The panes follow the order of the addWidget() calls: the bar row on top, the picture area
    // below.
    splitter->addWidget(widget);

    scrollArea = new QScrollArea(splitter);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // Lets the contents grow with the area, so the graphics view fills it instead of staying at
    // its preferred size.
    scrollArea->setWidgetResizable(true);
    // Created without a parent; setWidget() below hands it to the scroll area.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    verticalLayout_2 = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(kMargineImmagine, kMargineImmagine, kMargineImmagine, kMargineImmagine);
    graphicsView = new QGraphicsView(scrollAreaWidgetContents);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    verticalLayout_2->addWidget(graphicsView);
    // Comes after the layout is in place: Qt does not show contents whose layout is added after
    // setWidget().
    scrollArea->setWidget(scrollAreaWidgetContents);
    splitter->addWidget(scrollArea);

    horizontalLayout->addWidget(splitter);
    finestra->setCentralWidget(centralwidget);

    menubar = new QMenuBar(finestra);
    menubar->setObjectName(QStringLiteral("menubar"));
    menuFile = new QMenu(menubar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuModifica = new QMenu(menubar);
    menuModifica->setObjectName(QStringLiteral("menuModifica"));
    menuRendering = new QMenu(menubar);
    menuRendering->setObjectName(QStringLiteral("menuRendering"));
    finestra->setMenuBar(menubar);
    statusbar = new QStatusBar(finestra);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    finestra->setStatusBar(statusbar);

    // Being a child of the bar does not put a menu on it; these calls do, and their order is the
    // order shown.
    menubar->addAction(menuFile->menuAction());
    menubar->addAction(menuModifica->menuAction());
    menubar->addAction(menuRendering->menuAction());
    // The menus only refer to the actions, which stay owned by the window, so changing an action's
    // text or enabled state shows in its menu at once.
    menuFile->addAction(actionSalva);
    menuFile->addSeparator();
    menuFile->addAction(actionChiudi);
    menuModifica->addAction(actionCopia);
    menuModifica->addAction(actionCentra);
    menuModifica->addAction(actionLuci);
    menuRendering->addAction(actionRefresh);
    menuRendering->addAction(actionPreferenze);
    menuRendering->addAction(actionMaterali);
    menuRendering->addAction(actionCambia_materiali);

    // Needs everything above to exist, since it uses the members without testing them for null.
    retranslateUi(finestra);
    // Stays last: it connects only the named children that exist now. It also means that the
    // initial values set above, such as the 3 iterations, reach no slot bound here.
    QMetaObject::connectSlotsByName(finestra);
}

// Sets texts and one shortcut and creates nothing, so it can run again after a language change;
// the chosen quality row and the spin box values stay as they are.
void Ui::OSPRayViewerMain::retranslateUi(QMainWindow* finestra)
{
    finestra->setWindowTitle(TestiViewerRender::tr("Rendering"));
    actionRefresh->setText(TestiViewerRender::tr("Start rendering"));
    actionCentra->setText(TestiViewerRender::tr("Centra"));
    actionCopia->setText(TestiViewerRender::tr("Copia ..."));
    actionPreferenze->setText(TestiViewerRender::tr("Preferenze ..."));
    actionStop_rendering->setText(TestiViewerRender::tr("Stop rendering"));
    actionSalva->setText(TestiViewerRender::tr("Salva"));
    actionLuci->setText(TestiViewerRender::tr("Luci"));
    actionMaterali->setText(TestiViewerRender::tr("Materali ..."));
    actionCambia_materiali->setText(TestiViewerRender::tr("Cambia materiali ..."));
    actionChiudi->setText(TestiViewerRender::tr("Chiudi"));
    // The key sequence is translated as well, so a translation must remain a sequence Qt can
    // parse.
    actionChiudi->setShortcut(QKeySequence(TestiViewerRender::tr("Ctrl+W")));

    // A tool button shows only its icon by default, so this text appears in its place only when
    // there is no icon; the tool tip is what explains the button.
    toolButton_startstop->setText(TestiViewerRender::tr("Start rendering"));
    toolButton_startstop->setToolTip(TestiViewerRender::tr("Start - Stop Rendering"));
    toolButton_copy->setText(TestiViewerRender::tr("Copia"));
    toolButton_copy->setToolTip(TestiViewerRender::tr("COpia il renderig sul piano corrente"));
    toolButton_save->setText(TestiViewerRender::tr("Salva"));
    toolButton_save->setToolTip(TestiViewerRender::tr("Salva il rendering in un file"));
    label->setText(TestiViewerRender::tr("Num. riflessioni"));
    spinBox_numRIflessioni->setToolTip(TestiViewerRender::tr("Numero di riflessioni"));
    label_2->setText(TestiViewerRender::tr("Num. iterazioni"));
    spinBox_numIterazioni->setToolTip(TestiViewerRender::tr("Numero di iterazioni"));
    // Rows are addressed by position: changing the order here changes which index each quality
    // has.
    comboBox->setItemText(0, TestiViewerRender::tr("Rapido"));
    comboBox->setItemText(1, TestiViewerRender::tr("Normale"));
    comboBox->setItemText(2, TestiViewerRender::tr("Alta qualità"));
    comboBox->setItemText(3, TestiViewerRender::tr("Personalizzato"));
    comboBox->setItemText(4, TestiViewerRender::tr("Valori correnti"));
    comboBox->setToolTip(TestiViewerRender::tr("Qualità del rendering"));
    toolButton_preferenze->setText(TestiViewerRender::tr("Preferenze"));
    toolButton_preferenze->setToolTip(TestiViewerRender::tr("Apre i parametri delle preferenze"));
    toolButton_materiali->setText(TestiViewerRender::tr("Mat"));
    toolButton_materiali->setToolTip(TestiViewerRender::tr("Apre la tabella dei materiali"));
    toolButton_cambiaMat->setText(TestiViewerRender::tr("Cambia Mat"));
    toolButton_cambiaMat->setToolTip(TestiViewerRender::tr("Cambia i materiali nel progetto"));

    menuFile->setTitle(TestiViewerRender::tr("File"));
    menuModifica->setTitle(TestiViewerRender::tr("Modifica"));
    menuRendering->setTitle(TestiViewerRender::tr("Rendering"));
}
