// The frame of the main window's form: the window's own properties, the central area's
// containers, the two docks, the order in which everything is built, the keyboard focus
// chain, the pages and items shown at start and the binding of the window's slots.
#include "app/formmainwindow.h"

#include "core/categorielog.h"
#include "app/pannelloscorrevole.h"
#include "app/vociintere.h"
#include "core/globaliunit.h"
#include "scene/graphicsview.h"
#include "view3d/dockwidget3dwin.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFont>
#include <QHash>
#include <QHBoxLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMetaObject>
#include <QPushButton>
#include <QSize>
#include <QSizePolicy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBox>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

// The window as designed; the layout and the screen bound it afterwards.
constexpr int kLarghezzaFinestra = 3042;
constexpr int kAltezzaFinestra = 1117;
constexpr int kStiramentoVerticaleFinestra = 2;
constexpr int kAltezzaMinimaFinestra = 50;

constexpr int kSpaziaturaLayout = 6;
constexpr int kMarginiLayout = 11;

// The plan view takes every extra width; the properties panel keeps to 300 pixels at
// most (unless its pages need more), and the view stops growing in height at 4000.
constexpr int kLarghezzaMinimaSplitter = 298;
constexpr int kAltezzaMassimaVista = 4000;
constexpr int kLarghezzaMassimaParametri = 300;
// The characters a combo box of the panel shows at least.
constexpr int kCaratteriMinimiCombo = 8;
// Every page and control of the properties panel inherits this size unless it sets one.
constexpr int kPuntiFontPannello = 11;

// The kind palette is a fixed-width column.
constexpr int kLarghezzaDockPalette = 79;
constexpr int kAltezzaMinimaDockPalette = 710;
constexpr int kAltezzaMassimaDockPalette = 20000;
constexpr int kLarghezzaMinimaDock3D = 434;
constexpr int kAltezzaMinimaDock3D = 523;

// Tab walks these widgets in this order. A widget the form has not built is skipped and
// the chain joins its neighbours.
const char* const kOrdineFocus[] = {
    "comboBoxWeight", "stretchcomboBox", "inclinazionecomboBox", "checkBoxgrassetto",
    "checkBoxitalico", "checkBoxsottolineato", "checkBoxbarrato", "checkBoxsfondo", "font",
    "angoloTesto", "radioButtonSinistra", "radioButtonCentrato", "radioButtonDestra", "fontquote",
    "radioButtonNessuno", "radioButton5", "radioButton10", "lineEditDimensioneMarket",
    "lineEditDistanzaTesto", "markercomboBox", "checkBoxFondo", "arrotondaSlider",
    "arrotondaCheckBox", "toolButtonPoligonoChiuso", "toolButtonPoligonoAperto", "lineEditRaggioX",
    "lineEditRaggioY", "comboBox", "lineEditAltezzaC", "lineEditQuotaC", "comboBoxMaterialeC",
    "toolButton_arcoaperto", "raggioArco", "angoloIniziale", "angoloFinale",
    "graphicsViewPrincipale", "lineEdit_quotainiziale", "lineEdit_pedata", "lineEdit_numeropedate",
    "lineEdit_pedatevisibili", "lineEdit_dislivello", "lineEdit_alzata", "lineEdit_spessoresoletta",
    "lineEdit_largezza", "lineEdit_pianerottoloiniziale", "comboBox_ventaglioiniziale",
    "lineEdit_pianerottolofine", "comboBox_ventagliofinale", "checkBox_mostrafreccia",
    "lineEdit_spessorepedata", "lineEdit_aggettopedata", "checkBox_mostrastruttura",
    "comboBox_materialepedate", "comboBox_materialealzate", "comboBox_materialefianchi",
    "comboBox_materialeinferiore", "tabWidgetCoordinate", "xassolute", "yassolute", "dx", "dy",
    "lunghezza", "angolo", "tabWidgetGeometria", "colori", "tipilinea", "spessori", "sceltaColore",
    "sceltaColoreAree", "coloriAree", "fillAree", "materiali", "mostraMateriale",
    "toolButton_Agg_Vertici", "toolButton_Tecnigrafo", "toolButton_Agg_Asse",
    "toolButton_Agg_centro", "toolButton_Agg_Intersezioni", "toolButton_Agg_griglia",
    "toolButton_Agg_Tangente", "toolButton_Agg_Ortogonale", "toolButton_ortogonale_trac",
    "toolButton_parallelo_trac", "toolButton_Freccia", "toolButton_Disegna", "toolButton_testo",
    "toolButton_testoinrettangolo", "toolButton_Segmento_libero",
    "toolButton_segmento_angolo_fisso", "toolButton_cerchi3punti", "toolButton_cerchiraggio",
    "toolButton_ellisseraggio", "toolButton_ellisserettangolo", "toolButton_rettangolocentro",
    "toolButton_rettangolodiagonale_2", "toolButton_archi3punti", "toolButton_archiraggio",
    "toolButton_quotevert", "toolButton_quoteorizvert", "toolButton_quoteangolo",
    "toolButton_quoteorizz", "toolButton_quoteestremi", "toolButton_poligono",
    "toolButton_manolibera", "toolButtonScaleRettangolo", "toolButton_ScaleVariabile",
    "toolButtonScaleFissa", "toolButton_Linea", "toolButton_Testo", "toolButton_Poligoni",
    "toolButton_Cerchi", "toolButton_Dimension", "toolButton_Archi", "toolButton_Marker",
    "toolButton_Rettangolo", "toolButton_Mesh", "toolButton_Oggetti", "toolButton_Muri",
    "toolButton_Scale", "toolButton_CongiungiTaglia", "toolButton_CongiunziTagliaElimina",
    "toolButton_raccorda", "toolButton_raccordaRaggio", "pushButton_raggruppa_oggetto",
    "pushButton_separa_oggetto", "toolButton_piano_up", "toolButton_piano_down",
    "toolButton_pnAtt",
};

enum class Impostazione { Indice, Spaziatura, NonPredefinito };

struct StatoIniziale {
    const char* nome;
    Impostazione impostazione;
    int valore;
};

// What the paged widgets and combo boxes show at start, applied in this order. The main
// window switches the three stacks by index: they start on page_marker, page_1 and
// page_Clouds.
const StatoIniziale kStatoIniziale[] = {
    {"stackedWidget", Impostazione::Indice, kMarkerPanel},
    {"comboBoxWeight", Impostazione::Indice, 3},
    {"stretchcomboBox", Impostazione::Indice, 4},
    {"tabWidget_2", Impostazione::Indice, 0},
    {"comboBox_modificaestremo", Impostazione::Indice, 1},
    {"toolBox_Poligono3D", Impostazione::Indice, 0},
    {"toolBox_dati", Impostazione::Indice, 0},
    {"stackedWidgetCerchio", Impostazione::Indice, 1},
    {"stackedWidget_Rettangolo", Impostazione::Indice, 0},
    {"toolBox", Impostazione::Spaziatura, 0},
    {"toolBox_Tipoproiezione", Impostazione::Indice, 0},
    {"pushButton_ColoreSfondo", Impostazione::NonPredefinito, 0},
    {"pushButton_ColoreSfondo_2", Impostazione::NonPredefinito, 0},
    {"pushButton_ColoreLuceAmbiente", Impostazione::NonPredefinito, 0},
    {"comboBox_tipoTracciamentoMuro", Impostazione::Indice, 0},
    {"comboBox_spessoreMuro", Impostazione::Indice, 0},
    {"comboBox_estremodamodificare", Impostazione::Indice, 1},
    {"toolBox_estremi_muro", Impostazione::Indice, 2},
    {"toolBox_estremi_muro", Impostazione::Spaziatura, kSpaziaturaLayout},
    {"pushButton_Coloreluce_4", Impostazione::NonPredefinito, 0},
    {"tabWidgetCoordinate", Impostazione::Indice, 0},
    {"tabWidgetGeometria", Impostazione::Indice, 0},
    {"stackedWidget_Palette_1", Impostazione::Indice, 0},
    {"stackedWidget_Funzioni", Impostazione::Indice, 1},
    {"pushButton_raggruppa_oggetto", Impostazione::NonPredefinito, 0},
    {"comboBox_copyVrToPlane", Impostazione::Indice, 0},
};

// The form's widgets by object name, gathered in one walk of the window.
QHash<QString, QWidget*> widgetPerNome(QMainWindow* finestra)
{
    QHash<QString, QWidget*> perNome;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty())
            perNome.insert(w->objectName(), w);
    }
    return perNome;
}

void impostaOrdineFocus(const QHash<QString, QWidget*>& perNome)
{
    QWidget* precedente = nullptr;
    for (const char* nome : kOrdineFocus) {
        QWidget* widget = perNome.value(QString::fromLatin1(nome));
        if (!widget)
            continue;
        if (precedente)
            QWidget::setTabOrder(precedente, widget);
        precedente = widget;
    }
}

// Pages and items are counted by the container; one whose contents are not built yet has
// none and is left alone.
int quantiElementi(QWidget* w)
{
    if (auto* s = qobject_cast<QStackedWidget*>(w))
        return s->count();
    if (auto* t = qobject_cast<QTabWidget*>(w))
        return t->count();
    if (auto* b = qobject_cast<QToolBox*>(w))
        return b->count();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->count();
    return -1;
}

void impostaIndice(QWidget* w, int indice)
{
    const int quanti = quantiElementi(w);
    if (quanti == 0)
        return;
    if (quanti < 0 || indice >= quanti) {
        qCWarning(logApp, "Form: %s cannot show entry %d at start", qPrintable(w->objectName()), indice);
        return;
    }
    if (auto* s = qobject_cast<QStackedWidget*>(w))
        s->setCurrentIndex(indice);
    else if (auto* t = qobject_cast<QTabWidget*>(w))
        t->setCurrentIndex(indice);
    else if (auto* b = qobject_cast<QToolBox*>(w))
        b->setCurrentIndex(indice);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(indice);
}

void impostaStatoIniziale(const QHash<QString, QWidget*>& perNome)
{
    for (const StatoIniziale& s : kStatoIniziale) {
        QWidget* w = perNome.value(QString::fromLatin1(s.nome));
        if (!w)
            continue;
        switch (s.impostazione) {
        case Impostazione::Indice:
            impostaIndice(w, s.valore);
            break;
        case Impostazione::Spaziatura:
            if (w->layout())
                w->layout()->setSpacing(s.valore);
            break;
        case Impostazione::NonPredefinito:
            if (auto* p = qobject_cast<QPushButton*>(w))
                p->setDefault(false);
            break;
        }
    }
}

} // namespace

namespace Ui {

QString MainWindow::traduci(const char* testo)
{
    return QCoreApplication::translate("MainWindow", testo);
}

void MainWindow::setupUi(QMainWindow* finestra)
{
    if (finestra->objectName().isEmpty())
        finestra->setObjectName(QStringLiteral("MainWindow"));
    impostaFinestra(finestra);
    creaAzioni(finestra);
    creaAreaCentrale(finestra);
    creaMenu(finestra);
    creaBarraStrumenti(finestra);
    creaBarraStato(finestra);
    creaDockPalette(finestra);
    creaDock3D(finestra);
    // Menus, texts and start pages add no named widget: one walk serves both steps.
    const QHash<QString, QWidget*> perNome = widgetPerNome(finestra);
    impostaOrdineFocus(perNome);
    riempiMenuEBarra();
    retranslateUi(finestra);
    impostaStatoIniziale(perNome);

    // No handler of the window serves the quit command, which closes it. The window binds
    // its handlers itself (MainWindow::collegaGestori), at compile time.
    QObject::connect(actionEsci, &QAction::triggered, finestra, &QWidget::close);
}

void MainWindow::retranslateUi(QMainWindow* finestra)
{
    finestra->setWindowTitle(QString());
    dockWidget->setWindowTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "1")));
    traduciPalette();
    traduciInspector();
    dockWidget_Window3D->setWindowTitle(traduci(QT_TRANSLATE_NOOP("MainWindow", "3D")));
    traduciVista3D();
    traduciAzioni();
    traduciPaginaCamera();
    traduciPaginaMuro();
    traduciPaginaApertura();
    traduciPaginaLuce();
    traduciPaginaCerchi();
    traduciPaginaArchi();
    traduciPaginaSegmenti();
    traduciPaginaRettangolo();
    traduciPaginaScale();
    traduciPaginaMarker();
    traduciPaginaImmagini();
    traduciPaginaTesto();
    traduciPaginaQuote();
    traduciGeometria();
    traduciPaginaAltro();
    traduciPaginaPoligono();
    traduciPaginaMesh();
    traduciPaginaOggetto();
    traduciPaginaDWGDXF();
    traduciPaginaCloud();
    traduciPaginaAltroCloud();
    traduciMenu();
}

void MainWindow::impostaFinestra(QMainWindow* finestra)
{
    finestra->resize(kLarghezzaFinestra, kAltezzaFinestra);
    QSizePolicy politica(QSizePolicy::Fixed, QSizePolicy::Fixed);
    politica.setHorizontalStretch(0);
    politica.setVerticalStretch(kStiramentoVerticaleFinestra);
    politica.setHeightForWidth(finestra->sizePolicy().hasHeightForWidth());
    finestra->setSizePolicy(politica);
    finestra->setMinimumSize(QSize(0, kAltezzaMinimaFinestra));
    finestra->setFocusPolicy(Qt::ClickFocus);
    finestra->setAutoFillBackground(false);
    finestra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Only the animation flag changes; the other dock options stay Qt's.
    finestra->setAnimated(false);
}

void MainWindow::creaAreaCentrale(QMainWindow* finestra)
{
    centralWidget = new QWidget(finestra);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    verticalLayout_centralWidget = new QVBoxLayout(centralWidget);
    verticalLayout_centralWidget->setObjectName(QStringLiteral("verticalLayout_centralWidget"));
    verticalLayout_centralWidget->setSpacing(kSpaziaturaLayout);
    verticalLayout_centralWidget->setContentsMargins(kMarginiLayout, kMarginiLayout, kMarginiLayout,
                                                     kMarginiLayout);

    splitter_2 = new QSplitter(centralWidget);
    splitter_2->setObjectName(QStringLiteral("splitter_2"));
    splitter_2->setOrientation(Qt::Vertical);
    splitter = new QSplitter(splitter_2);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Horizontal);
    QSizePolicy politicaSplitter(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politicaSplitter.setHorizontalStretch(0);
    politicaSplitter.setVerticalStretch(0);
    politicaSplitter.setHeightForWidth(splitter->sizePolicy().hasHeightForWidth());
    splitter->setSizePolicy(politicaSplitter);
    splitter->setMinimumSize(QSize(kLarghezzaMinimaSplitter, 0));
    splitter->setBaseSize(QSize(0, 0));

    graphicsViewPrincipale = new GraphicsView(splitter);
    graphicsViewPrincipale->setObjectName(QStringLiteral("graphicsViewPrincipale"));
    graphicsViewPrincipale->setMaximumSize(QSize(QWIDGETSIZE_MAX, kAltezzaMassimaVista));
    graphicsViewPrincipale->setAutoFillBackground(true);
    graphicsViewPrincipale->setStyleSheet(QString());
    graphicsViewPrincipale->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    splitter->addWidget(graphicsViewPrincipale);

    parametri = new QWidget(splitter);
    parametri->setObjectName(QStringLiteral("parametri"));
    // Neither it nor the page stack has a size limit of its own: the stack's frame asks for
    // what the widest page needs (far more than a floor of 100 or 20 pixels), and scrolls
    // the page that is taller than the window allows. A fixed floor let the splitter and
    // the window squeeze the pages over themselves.
    horizontalLayout_parametri = new QHBoxLayout(parametri);
    horizontalLayout_parametri->setObjectName(QStringLiteral("horizontalLayout_parametri"));
    horizontalLayout_parametri->setSpacing(kSpaziaturaLayout);
    horizontalLayout_parametri->setContentsMargins(0, 0, 0, 0);
    // The panel takes its frame's width limit.
    horizontalLayout_parametri->setSizeConstraint(QLayout::SetMaximumSize);
    scrollArea_parametri = new PannelloScorrevole(parametri);
    scrollArea_parametri->setObjectName(QStringLiteral("scrollArea_parametri"));
    // The panel's width limit is its frame's, which lets it past 300 only for a page
    // whose texts would be cut at the screen's font.
    scrollArea_parametri->setLarghezzaMassima(kLarghezzaMassimaParametri);
    stackedWidget = new QStackedWidget();
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    QFont fontPannello;
    fontPannello.setPointSize(kPuntiFontPannello);
    stackedWidget->setFont(fontPannello);
    creaPannelloProprieta(finestra);
    // Set before anything has asked their size (Qt keeps the first minimum it works out).
    // The panel's combo boxes ask for a width of their own rather than their longest
    // entry's (materials and build-ups are filled in later, with long names): the pages
    // then keep to the panel's width, and the open list still shows each entry whole.
    for (QComboBox* combo : stackedWidget->findChildren<QComboBox*>()) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(kCaratteriMinimiCombo);
    }
    for (QToolBox* box : stackedWidget->findChildren<QToolBox*>())
        vociIntere::applica(box);
    scrollArea_parametri->setWidget(stackedWidget);
    horizontalLayout_parametri->addWidget(scrollArea_parametri);
    splitter->addWidget(parametri);
    splitter_2->addWidget(splitter);

    inspector = new QWidget(splitter_2);
    inspector->setObjectName(QStringLiteral("inspector"));
    creaInspector(finestra);
    splitter_2->addWidget(inspector);

    verticalLayout_centralWidget->addWidget(splitter_2);
    finestra->setCentralWidget(centralWidget);
}

void MainWindow::creaDockPalette(QMainWindow* finestra)
{
    dockWidget = new QDockWidget(finestra);
    dockWidget->setObjectName(QStringLiteral("dockWidget"));
    QSizePolicy politica(QSizePolicy::Expanding, QSizePolicy::Preferred);
    politica.setHorizontalStretch(0);
    politica.setVerticalStretch(0);
    politica.setHeightForWidth(dockWidget->sizePolicy().hasHeightForWidth());
    dockWidget->setSizePolicy(politica);
    dockWidget->setMinimumSize(QSize(kLarghezzaDockPalette, kAltezzaMinimaDockPalette));
    dockWidget->setMaximumSize(QSize(kLarghezzaDockPalette, kAltezzaMassimaDockPalette));
    dockWidget->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dockWidgetContents = new QWidget();
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    creaPaletteTipi(finestra);
    dockWidget->setWidget(dockWidgetContents);
    finestra->addDockWidget(Qt::LeftDockWidgetArea, dockWidget);
}

void MainWindow::creaDock3D(QMainWindow* finestra)
{
    dockWidget_Window3D = new DockWidget3DWin(finestra);
    dockWidget_Window3D->setObjectName(QStringLiteral("dockWidget_Window3D"));
    dockWidget_Window3D->setMinimumSize(QSize(kLarghezzaMinimaDock3D, kAltezzaMinimaDock3D));
    dockWidget_Window3D->setAllowedAreas(Qt::AllDockWidgetAreas);
    dockWidgetVector3d = new QWidget();
    dockWidgetVector3d->setObjectName(QStringLiteral("dockWidgetVector3d"));
    creaVista3D(finestra);
    dockWidget_Window3D->setWidget(dockWidgetVector3d);
    finestra->addDockWidget(Qt::RightDockWidgetArea, dockWidget_Window3D);
}

// The regions below are not built yet: their containers exist and stay empty, the focus
// chain and the start pages skip what is missing.

void MainWindow::creaPannelloProprieta(QMainWindow*)
{
    // The rest of the program selects pages by index: this order is kTestoPanel ..
    // kDWGDXFPanel. Each page's contents come from its own builder.
    QWidget* MainWindow::*const pagine[] = {
        &MainWindow::page_testo,     &MainWindow::page_Cloud,      &MainWindow::page_segmenti,
        &MainWindow::page_quote,     &MainWindow::page_poligono,   &MainWindow::page_mesh,
        &MainWindow::page_cerchi,    &MainWindow::page_archi,      &MainWindow::page_rettangolo,
        &MainWindow::page_scale,     &MainWindow::page_Immagini,   &MainWindow::page_oggetto,
        &MainWindow::page_Camera,    &MainWindow::page_muro,       &MainWindow::page_aperture,
        &MainWindow::page_luce,      &MainWindow::page_marker,     &MainWindow::page_Altro,
        &MainWindow::page_altroCLoud, &MainWindow::page_DWGDXF,
    };
    const char* const nomi[] = {
        "page_testo", "page_Cloud", "page_segmenti", "page_quote", "page_poligono", "page_mesh",
        "page_cerchi", "page_archi", "page_rettangolo", "page_scale", "page_Immagini", "page_oggetto",
        "page_Camera", "page_muro", "page_aperture", "page_luce", "page_marker", "page_Altro",
        "page_altroCLoud", "page_DWGDXF",
    };
    static_assert(std::size(pagine) == std::size(nomi), "one name per page");
    static_assert(std::size(pagine) == kDWGDXFPanel + 1, "one page per panel index");
    for (std::size_t i = 0; i < std::size(pagine); ++i) {
        QWidget* pagina = new QWidget();
        pagina->setObjectName(QString::fromLatin1(nomi[i]));
        this->*pagine[i] = pagina;
        if (pagina == page_muro)
            creaPaginaMuro(pagina);
        else if (pagina == page_aperture)
            creaPaginaApertura(pagina);
        else if (pagina == page_Camera)
            creaPaginaCamera(pagina);
        else if (pagina == page_luce)
            creaPaginaLuce(pagina);
        else if (pagina == page_cerchi)
            creaPaginaCerchi(pagina);
        else if (pagina == page_archi)
            creaPaginaArchi(pagina);
        else if (pagina == page_segmenti)
            creaPaginaSegmenti(pagina);
        else if (pagina == page_rettangolo)
            creaPaginaRettangolo(pagina);
        else if (pagina == page_scale)
            creaPaginaScale(pagina);
        else if (pagina == page_marker)
            creaPaginaMarker(pagina);
        else if (pagina == page_Immagini)
            creaPaginaImmagini(pagina);
        else if (pagina == page_testo)
            creaPaginaTesto(pagina);
        else if (pagina == page_quote)
            creaPaginaQuote(pagina);
        else if (pagina == page_Altro)
            creaPaginaAltro(pagina);
        else if (pagina == page_poligono)
            creaPaginaPoligono(pagina);
        else if (pagina == page_mesh)
            creaPaginaMesh(pagina);
        else if (pagina == page_oggetto)
            creaPaginaOggetto(pagina);
        else if (pagina == page_DWGDXF)
            creaPaginaDWGDXF(pagina);
        else if (pagina == page_Cloud)
            creaPaginaCloud(pagina);
        else if (pagina == page_altroCLoud)
            creaPaginaAltroCloud(pagina);
        stackedWidget->addWidget(pagina);
    }
}

void MainWindow::creaInspector(QMainWindow*)
{
    // The style tabs take their place between the point entry and the transparency.
    creaComandiInspector();
    creaGeometria(inspector);
}


} // namespace Ui
