/*
 * Builds the widget tree of the print-layout window and gives it its texts. setupUi creates the
 * actions first, then the preview above a strip of controls, then the menus and the tool bar that
 * share those actions; retranslateUi fills in the texts once the widgets exist, and connecting
 * slots by object name comes last. Qt parents own what is created, while the class keeps plain
 * pointers for the window to use. Two parallel tables serve the print-scale combo: one with the
 * texts shown, one with the denominators that denominatoreScala returns for the same index.
 */
#include "print/formprintlayoutwindow.h"

#include "print/graphicsviewprintpreview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Position is the only link to the text table: index 13 is 48 here and 1/4"=1' there, since 12
// inches hold 48 quarter inches. Insert, remove or move entries in both tables together and adjust
// kNumeroScale; a list that is too short still compiles and leaves zeros at the end.
constexpr qreal kDenominatori[Ui_PrintLayoutWindow::kNumeroScale] = {
    10, 20, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 12, 24, 48, 64,
    96, 128, 192, 120, 240, 360, 480, 600, 1200, 2400, 4800, 9600, 31680, 63360};

// Source strings for translation, indexed like the denominators. The number in the text is not
// parsed in this code; the scale comes from the index, so a translated wording does not alter it.
const char* const kTestiScale[Ui_PrintLayoutWindow::kNumeroScale] = {
    "1:10", "1:20", "1:25", "1:50", "1:100", "1:200", "1:500", "1:1000", "1:2000", "1:5000", "1:10000",
    "1\"=1' - 1:12", "1/2\"=1' - 1:24", "1/4\"=1' - 1:48", "3/16\"=1' - 1:64", "1/8\"=1' - 1:96",
    "3/32\"=1' - 1:128", "1/16\"=1' - 1:192", "1\"=10' - 1:120", "1\"=20' - 1:240", "1\"=30' - 1:360",
    "1\"=40' - 1:480", "1\"=50' - 1:600", "1\"=100' - 1:1200", "1\"=200' - 1:2400", "1\"=400' - 1:4800",
    "1\"=800' - 1:9600", "1\"=1/2 mi  - 1:31680", "1\"=1mi - 1:63360"};

// The denominator of an entry outside the list.
constexpr qreal kDenominatoreFuoriLista = 100;
// Point sizes: the larger one for some of the actions, the smaller for the scale combo.
constexpr int kCorpoGrande = 14;
constexpr int kCorpoCombo = 10;

// Creates an action owned by the window. The object name has to equal the member's name, because
// slots are found through it; a null icon or a size of 0 leaves Qt's default in place.
QAction* azione(QMainWindow* w, const char* nome, const char* icona = nullptr, int corpo = 0)
{
    auto* a = new QAction(w);
    a->setObjectName(QString::fromLatin1(nome));
    if (icona)
        a->setIcon(QIcon(QString::fromLatin1(icona)));
    // setPointSize needs a value above zero, so 0 serves as the mark for no font of its own.
    if (corpo > 0) {
        QFont f;
        f.setPointSize(corpo);
        a->setFont(f);
    }
    return a;
}

// Lends tr() to a form class that is not a QObject. The translation context is PrintLayoutWindow,
// so another name here would cut the texts off from translations stored under it.
struct TestiStampa {
    Q_DECLARE_TR_FUNCTIONS(PrintLayoutWindow)
};

}

// Index 3 gives 50. An index of -1, which a combo reports when nothing is selected, or one of 29
// and above falls back to 100, so the result is never zero.
qreal Ui_PrintLayoutWindow::denominatoreScala(int indice)
{
    return indice >= 0 && indice < kNumeroScale ? kDenominatori[indice] : kDenominatoreFuoriLista;
}

// Call once on a fresh window, before using the member pointers. The order within matters: parents
// before children, widgets before texts, names before the connection of slots.
void Ui_PrintLayoutWindow::setupUi(QMainWindow* w)
{
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("PrintLayoutWindow"));
    w->resize(1088, 593);
    w->setMinimumSize(0, 200);

    actionFormato_di_stampa = azione(w, "actionFormato_di_stampa");
    actionStampa = azione(w, "actionStampa", ":/icone/stampa.png");
    actionDWH_DXF = azione(w, "actionDWH_DXF", ":/icone/DWG.png", kCorpoGrande);
    actionImmagine = azione(w, "actionImmagine", nullptr, kCorpoGrande);
    // The desktop theme's picture icon wins when there is one; where the theme has none, the
    // bundled image is used.
    actionImmagine->setIcon(QIcon::hasThemeIcon(QStringLiteral("image-x-generic"))
                                ? QIcon::fromTheme(QStringLiteral("image-x-generic"))
                                : QIcon(QStringLiteral(":/icone/Immagine.png")));
    actionPDF = azione(w, "actionPDF", ":/icone/pdf.png", kCorpoGrande);
    actionPorta_sopra = azione(w, "actionPorta_sopra", ":/icone/bringtofront.png");
    actionPorta_sotto = azione(w, "actionPorta_sotto", ":/icone/sendtoback.png");
    actionCancella = azione(w, "actionCancella", ":/icone/delete.png");
    actionDimensione_disegno = azione(w, "actionDimensione_disegno", ":/icone/Tavola di stampa.png");
    actionSVG = azione(w, "actionSVG");
    actionAggiorna = azione(w, "actionAggiorna", ":/icone/aggiorna.png");
    actionTavola = azione(w, "actionTavola", ":/icone/Tavola.png");
    actionDimensione_reale = azione(w, "actionDimensione_reale", ":/icone/scalanaturale.png");
    actionZoom_Piu = azione(w, "actionZoom_Piu", ":/icone/piu.png");
    actionZoom_Meno = azione(w, "actionZoom_Meno", ":/icone/meno.png");
    actionZoom_selezione = azione(w, "actionZoom_selezione");
    actionChiudi = azione(w, "actionChiudi");
    actionRiporta_dentro = azione(w, "actionRiporta_dentro", nullptr, kCorpoGrande);
    actionCambia_piano_selezionato = azione(w, "actionCambia_piano_selezionato");
    actionDuplica_tavola = azione(w, "actionDuplica_tavola");

    centralwidget = new QWidget(w);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    splitter = new QSplitter(centralwidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    // With a vertical splitter the view comes on top and the controls below, in the order they are
    // added.
    splitter->setOrientation(Qt::Vertical);
    graphicsView = new GraphicsViewPrintPreview(splitter);
    graphicsView->setObjectName(QStringLiteral("graphicsView"));
    graphicsView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    splitter->addWidget(graphicsView);
    parametri = new QWidget(splitter);
    parametri->setObjectName(QStringLiteral("parametri"));
    parametri->setMinimumSize(0, 28);
    parametri->setBaseSize(0, 120);
    horizontalLayout = new QHBoxLayout(parametri);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(2, 2, 2, 2);
    // Names a control and appends it to the strip, so the order of the calls below is the order
    // from left to right.
    auto aggiungi = [this](QWidget* widget, const char* nome) {
        widget->setObjectName(QString::fromLatin1(nome));
        horizontalLayout->addWidget(widget);
    };
    aggiungi(label = new QLabel(parametri), "label");
    aggiungi(lineEdit_x = new QLineEdit(parametri), "lineEdit_x");
    aggiungi(label_2 = new QLabel(parametri), "label_2");
    aggiungi(lineEdit_y = new QLineEdit(parametri), "lineEdit_y");
    aggiungi(label_3 = new QLabel(parametri), "label_3");
    aggiungi(lineEdit_scala = new QLineEdit(parametri), "lineEdit_scala");
    aggiungi(comboScalaStampa = new QComboBox(parametri), "comboScalaStampa");
    comboScalaStampa->setMaximumSize(16777215, 25);
    QFont corpoCombo;
    corpoCombo.setPointSize(kCorpoCombo);
    comboScalaStampa->setFont(corpoCombo);
    // Empty entries reserve the indexes: retranslateUi sets the texts by index, and setItemText
    // ignores an index that does not exist.
    for (int i = 0; i < kNumeroScale; ++i)
        comboScalaStampa->addItem(QString());
    aggiungi(checkBox_mostrapagine = new QCheckBox(parametri), "checkBox_mostrapagine");
    aggiungi(comboBox_pianiimpaginati = new QComboBox(parametri), "comboBox_pianiimpaginati");
    comboBox_pianiimpaginati->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    aggiungi(pushButton_cambiaPiano = new QPushButton(parametri), "pushButton_cambiaPiano");
    aggiungi(pushButtonAggiungiPiano = new QPushButton(parametri), "pushButtonAggiungiPiano");
    aggiungi(comboBox_Tavole = new QComboBox(parametri), "comboBox_Tavole");
    comboBox_Tavole->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    aggiungi(pushButtonAggiungiPiano_2 = new QPushButton(parametri), "pushButtonAggiungiPiano_2");
    // The stretch at the end takes the spare width, which keeps the controls packed to the left.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    splitter->addWidget(parametri);
    verticalLayout->addWidget(splitter);
    w->setCentralWidget(centralwidget);

    menubar = new QMenuBar(w);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setGeometry(QRect(0, 0, 1088, 24));
    menuFile = new QMenu(menubar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    // A submenu is a child of the menu that shows it; its entry there comes from menuAction()
    // below.
    menuEsporta = new QMenu(menuFile);
    menuEsporta->setObjectName(QStringLiteral("menuEsporta"));
    menuModifica = new QMenu(menubar);
    menuModifica->setObjectName(QStringLiteral("menuModifica"));
    menuTavola = new QMenu(menubar);
    menuTavola->setObjectName(QStringLiteral("menuTavola"));
    menuZoom = new QMenu(menuTavola);
    menuZoom->setObjectName(QStringLiteral("menuZoom"));
    w->setMenuBar(menubar);
    statusbar = new QStatusBar(w);
    statusbar->setObjectName(QStringLiteral("statusbar"));
    w->setStatusBar(statusbar);
    toolBar = new QToolBar(w);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    w->addToolBar(Qt::TopToolBarArea, toolBar);

    menubar->addAction(menuFile->menuAction());
    menubar->addAction(menuModifica->menuAction());
    menubar->addAction(menuTavola->menuAction());
    menuFile->addAction(menuEsporta->menuAction());
    menuFile->addSeparator();
    menuFile->addAction(actionDimensione_disegno);
    menuFile->addAction(actionStampa);
    menuFile->addSeparator();
    menuFile->addAction(actionChiudi);
    menuEsporta->addAction(actionDWH_DXF);
    menuEsporta->addAction(actionImmagine);
    menuEsporta->addAction(actionPDF);
    menuEsporta->addAction(actionSVG);
    menuModifica->addAction(actionPorta_sopra);
    menuModifica->addAction(actionPorta_sotto);
    menuModifica->addAction(actionCancella);
    menuModifica->addSeparator();
    menuModifica->addAction(actionCambia_piano_selezionato);
    menuTavola->addAction(actionAggiorna);
    menuTavola->addAction(menuZoom->menuAction());
    menuTavola->addAction(actionDuplica_tavola);
    menuZoom->addAction(actionTavola);
    menuZoom->addAction(actionDimensione_reale);
    menuZoom->addAction(actionZoom_Piu);
    menuZoom->addAction(actionZoom_Meno);
    menuZoom->addAction(actionZoom_selezione);
    // The tool bar reuses the same action objects, so a change of icon or enabled state shows in
    // menu and tool bar alike.
    toolBar->addAction(actionStampa);
    toolBar->addAction(actionDimensione_disegno);
    toolBar->addSeparator();
    toolBar->addAction(actionDWH_DXF);
    toolBar->addAction(actionImmagine);
    toolBar->addAction(actionPDF);
    toolBar->addSeparator();
    toolBar->addAction(actionCancella);
    toolBar->addAction(actionPorta_sopra);
    toolBar->addAction(actionPorta_sotto);
    toolBar->addAction(actionAggiorna);
    toolBar->addSeparator();
    toolBar->addAction(actionTavola);
    toolBar->addAction(actionDimensione_reale);
    toolBar->addAction(actionZoom_Piu);
    toolBar->addAction(actionZoom_Meno);
    toolBar->addAction(actionRiporta_dentro);

    // The texts go in before the connections, so changes made while filling the form reach no slot
    // connected by name.
    retranslateUi(w);
    // Connects window slots such as on_actionTavola_triggered, whose name is built from the
    // child's object name and the signal. A child created or renamed after this point is not
    // connected.
    QMetaObject::connectSlotsByName(w);
}

// Needs the widgets of setupUi. It can run again after a change of language: it replaces texts on
// existing widgets, and the scale combo keeps its entries and its current index.
void Ui_PrintLayoutWindow::retranslateUi(QMainWindow* w)
{
    w->setWindowTitle(TestiStampa::tr("Layout di stampa"));
    actionFormato_di_stampa->setText(TestiStampa::tr("Formato di stampa"));
    actionStampa->setText(TestiStampa::tr("Stampa"));
    // Shortcuts pass through the translation too, so a translated text must still be a key
    // sequence that Qt can parse.
    actionStampa->setShortcut(QKeySequence(TestiStampa::tr("Ctrl+P")));
    actionDWH_DXF->setText(TestiStampa::tr("DWG-DXF ..."));
    // The short text is what a tool button shows; without it Qt derives one from the menu text.
    actionDWH_DXF->setIconText(TestiStampa::tr("DWG"));
    actionDWH_DXF->setToolTip(TestiStampa::tr("Esporta in DWG-DXF-DWF"));
    actionDWH_DXF->setStatusTip(TestiStampa::tr("Esporta tavola in DWG, DXF, DWF"));
    actionImmagine->setText(TestiStampa::tr("Immagine ..."));
    actionImmagine->setToolTip(TestiStampa::tr("Esporta tavola come Immagine"));
    // The leading no-break space is part of the translation key; dropping it would lose the match
    // with an existing translation.
    actionPDF->setText(TestiStampa::tr("\u00a0PDF ..."));
    actionPDF->setToolTip(TestiStampa::tr("Esporta PDF"));
    actionPorta_sopra->setText(TestiStampa::tr("Porta sopra"));
    actionPorta_sotto->setText(TestiStampa::tr("Porta sotto"));
    actionCancella->setText(TestiStampa::tr("Cancella"));
    actionCancella->setShortcut(QKeySequence(TestiStampa::tr("Backspace")));
    actionDimensione_disegno->setText(TestiStampa::tr("Dimensione disegno"));
    actionSVG->setText(TestiStampa::tr("SVG ..."));
    actionSVG->setToolTip(TestiStampa::tr("Esporta in formato SVG"));
    actionAggiorna->setText(TestiStampa::tr("Aggiorna"));
    actionAggiorna->setToolTip(TestiStampa::tr("Aggiorna la tavola"));
    actionTavola->setText(TestiStampa::tr("Tavola"));
    actionDimensione_reale->setText(TestiStampa::tr("Dimensione reale"));
    actionZoom_Piu->setText(TestiStampa::tr("Zoom +"));
    actionZoom_Piu->setShortcut(QKeySequence(TestiStampa::tr("+")));
    actionZoom_Meno->setText(TestiStampa::tr("Zoom -"));
    actionZoom_Meno->setShortcut(QKeySequence(TestiStampa::tr("-")));
    actionZoom_selezione->setText(TestiStampa::tr("Zoom selezione"));
    actionChiudi->setText(TestiStampa::tr("Chiudi"));
    actionChiudi->setShortcut(QKeySequence(TestiStampa::tr("Ctrl+W")));
    actionRiporta_dentro->setText(TestiStampa::tr("Riporta dentro"));
    actionRiporta_dentro->setToolTip(TestiStampa::tr("Riporta il piano selezionato all'interno del foglio"));
    actionCambia_piano_selezionato->setText(TestiStampa::tr("Cambia piano selezionato"));
    actionDuplica_tavola->setText(TestiStampa::tr("Duplica tavola"));
    label->setText(TestiStampa::tr("x:"));
    label_2->setText(TestiStampa::tr("y:"));
    label_3->setText(TestiStampa::tr("scala:"));
    // Text i has to describe denominator i; the loop covers the entries setupUi created.
    for (int i = 0; i < kNumeroScale; ++i)
        comboScalaStampa->setItemText(i, TestiStampa::tr(kTestiScale[i]));
    checkBox_mostrapagine->setText(TestiStampa::tr("Mostra pagine"));
    pushButton_cambiaPiano->setText(TestiStampa::tr("Cambia piano"));
    pushButton_cambiaPiano->setToolTip(TestiStampa::tr("Cambia il piano selezionato"));
    pushButtonAggiungiPiano->setText(TestiStampa::tr("+ Piano"));
    pushButtonAggiungiPiano_2->setText(TestiStampa::tr("Tavole"));
    menuFile->setTitle(TestiStampa::tr("File"));
    menuEsporta->setTitle(TestiStampa::tr("Esporta"));
    menuModifica->setTitle(TestiStampa::tr("Modifica"));
    menuTavola->setTitle(TestiStampa::tr("Tavola"));
    menuZoom->setTitle(TestiStampa::tr("Zoom"));
    toolBar->setWindowTitle(TestiStampa::tr("toolBar"));
}
