// Start-up of the main window: from the empty window to one the user can draw in. The
// settings files are read here in their order; a missing one leaves the built-in
// values, a damaged one is set aside and never stops the start.
#include "app/mainwindow.h"

#include "app/etichettastato.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/temascuro.h"
#include "core/cartellaprogramma.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ctipostrato.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "render/tipoolocalita.h"
#include "scene/graphicsview.h"
#include "scene/myarcgraphicitem.h"
#include "scene/scene.h"
#include "styles/tabellacolori.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStorageInfo>
#include <QToolButton>
#include <QtDebug>

#include <cmath>
#include <utility>

namespace {

// The scale slider starts half way.
constexpr int kPosizioneSliderScala = 50;

struct ColorePredefinito {
    const char* nome;
    QColor colore;
};

const ColorePredefinito kColoriPredefiniti[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Nero"), QColor(Qt::black)},
    {QT_TRANSLATE_NOOP("MainWindow", "Rosso"), QColor(Qt::red)},
    {QT_TRANSLATE_NOOP("MainWindow", "Verde"), QColor(Qt::green)},
    {QT_TRANSLATE_NOOP("MainWindow", "Blu"), QColor(Qt::blue)},
    {QT_TRANSLATE_NOOP("MainWindow", "Ciano"), QColor(Qt::cyan)},
    {QT_TRANSLATE_NOOP("MainWindow", "Magenta"), QColor(Qt::magenta)},
    {QT_TRANSLATE_NOOP("MainWindow", "Giallo"), QColor(Qt::yellow)},
    {QT_TRANSLATE_NOOP("MainWindow", "Giallo scuro"), QColor(Qt::darkYellow)},
    {QT_TRANSLATE_NOOP("MainWindow", "Arancione"), QColor(255, 170, 0, 255)},
    {QT_TRANSLATE_NOOP("MainWindow", "Grigio chiaro"), QColor(Qt::lightGray)},
    {QT_TRANSLATE_NOOP("MainWindow", "Grigio"), QColor(Qt::gray)},
    {QT_TRANSLATE_NOOP("MainWindow", "Grigio Scuro"), QColor(Qt::darkGray)},
    {QT_TRANSLATE_NOOP("MainWindow", "Trasparente"), QColor(Qt::transparent)},
};

// Latitudes as degrees and minutes (degrees.minutes), as atlases list them.
struct LuogoPredefinito {
    const char* nome;
    double gradiPrimi;
};

const LuogoPredefinito kLuoghi[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Buenos Aires"), -34.36}, {QT_TRANSLATE_NOOP("MainWindow", "Città del Capo"), -25.45},
    {QT_TRANSLATE_NOOP("MainWindow", "Firenze"), 43.46},       {QT_TRANSLATE_NOOP("MainWindow", "Londra"), 51.3},
    {QT_TRANSLATE_NOOP("MainWindow", "Kinshasa"), -4.18},      {QT_TRANSLATE_NOOP("MainWindow", "Madrid"), 40.24},
    {QT_TRANSLATE_NOOP("MainWindow", "Milano"), 45.28},        {QT_TRANSLATE_NOOP("MainWindow", "New York"), 42.39},
    {QT_TRANSLATE_NOOP("MainWindow", "Parigi"), 48.52},        {QT_TRANSLATE_NOOP("MainWindow", "Pechino"), 39.55},
    {QT_TRANSLATE_NOOP("MainWindow", "Roma"), 41.54},          {QT_TRANSLATE_NOOP("MainWindow", "Sydney"), -33.52},
    {QT_TRANSLATE_NOOP("MainWindow", "Tokyo"), 35.42},         {QT_TRANSLATE_NOOP("MainWindow", "Washington"), 38.54},
};

constexpr double kPrimiPerGrado = 60.0;
constexpr double kCentesimiPerUnita = 100.0;

const char* const kClassiIfc[] = {
    "IfcWallStandardCase", "IfcSlab", "IfcRoof", "IfcStair", "IfcDoor", "IfcWindow", "IfcColumn", "IfcBeam",
    "IfcCovering", "IfcFooting", "IfcPile", "IfcRamp", "IfcLightFixture", "IfcCurtainWall",
    "IfcBuildingElementProxy", "IfcFlowTerminal", "IfcFurnishingElement", "IfcGrid", "IfcMember", "IfcRailing",
    "IfcSanitaryTerminalType", "IfcSite", "IfcSpace", "IfcSpaceHeaterType", "IfcWall",
};

// The drafting machine's angles; slot 0 is the free angle.
constexpr qreal kAngoliTecnigrafo[] = {0, 30, 45, 60};

// Status bar.
constexpr int kLarghezzaMinimaCoordinate = 300;
constexpr int kLarghezzaMassimaPiano = 350;
constexpr int kLarghezzaMassimaScala = 200;
constexpr int kLarghezzaMassimaSelezione = 450;
constexpr int kSeparatoriStato = 4;

// Thickness indices of the template elements.
constexpr int kSpessoreSottile = 1;
constexpr int kSpessoreMuro = 2;
constexpr int kCorpoTesto = 14;
constexpr int kCorpoQuota = 9;

constexpr qreal kFattoreArea = 0.0001;      // cm2 to m2
constexpr qreal kFattoreVolume = 0.000001;  // cm3 to m3

// Degrees.minutes to decimal degrees, sign kept.
double gradiDecimali(double gradiPrimi)
{
    const double assoluto = std::abs(gradiPrimi);
    const double gradi = std::floor(assoluto);
    const double primi = std::round((assoluto - gradi) * kCentesimiPerUnita);
    return std::copysign(gradi + primi / kPrimiPerGrado, gradiPrimi);
}

template <typename T>
T* figlio(const QObject* padre, const char* nome)
{
    return padre->findChild<T*>(QString::fromLatin1(nome));
}

void configuraFormatter(MyFormatter& formatter, qreal fattore, int decimali)
{
    formatter.setFattoreConversione(fattore);
    formatter.setNumeroDecimali(decimali);
    formatter.setCampo(0);
}

void spuntaSeEsiste(QAction* azione, bool spuntata)
{
    if (azione)
        azione->setChecked(spuntata);
}

}

void MainWindow::initGlobal()
{
    // The view and the tool.
    if (auto* slider = figlio<QSlider>(this, "horizontalSliderScala"))
        slider->setValue(kPosizioneSliderScala);
    modoOperativo = modoSegmentoLibero;
    pnAtt = 0;

    // The overlay layer, then the floors.
    createOverlayLayer();
    createLayer();

    // Writers put the language tables in the language folder.
    QDir().mkpath(fileImpostazioni::percorsoUtente(LINGUAGGIO_SAVE));

    // Unit formatters until the unit file says otherwise.
    qCDebug(logApp) << "Format";
    configuraFormatter(mformatAngle, 1.0, kDecimaliAngoli);
    mformatAngle.setUnitaAngoli(MyFormatter::ksessadecimali);
    configuraFormatter(mformatLunghezza, 1.0, kDecimaliLunghezze);
    mformatLunghezza.setUnitaDiMisura(MyFormatter::kcentimetri);
    configuraFormatter(mformatCoordinate, 1.0, kDecimaliLunghezze);
    mformatCoordinate.setUnitaDiMisura(MyFormatter::kcentimetri);
    configuraFormatter(mformatArea, kFattoreArea, kDecimaliAreeVolumi);
    mformatArea.setUnitaDiMisuraArea(MyFormatter::kmetri);
    configuraFormatter(mformatVolume, kFattoreVolume, kDecimaliAreeVolumi);
    mformatVolume.setUnitaDiMisuraVolume(MyFormatter::kmetri);
    configuraFormatter(mformatCoefficienti, 1.0, kDecimaliCoefficienti);

    // The test menu is for development only.
    if (ui && ui->menuTest)
        ui->menuTest->menuAction()->setVisible(false);

    // Units.
    qCDebug(logApp) << "Leggo unità di misura";
    leggiParametriUnitaMisuraDefault();

    // Selection and take-off lists.
    m_statoSelezione = kNessuna;
    listaCategorie.append(tr("absent"));
    listaInsieme.append(tr("absent"));

    // Style tables, each followed by the refill of its combos.
    qCDebug(logApp) << "Colori preferiti";
    creaColoriPreferiti();
    materialiDefault();
    menuColori();
    initSpessoriLinee();
    menuSpessoriLinee();
    lineeDefault();
    aggiornaMenuTipiLinea();
    menuTerminatori();
    aggiornaMenuMateriali();

    // No fill is current yet.
    m_fillAttualeIndex = 0;
    myfillAttuale = nullptr;

    // The template of each kind.
    creaElementiDefault();
    m_defaultText->setRotation(0);
    m_defaultText->setColorItem(coloreAttuale);
    m_defaultText->setFont(QFont(QStringLiteral("Arial"), kCorpoTesto));
    m_defaultDimension->setFont(QFont(QStringLiteral("Arial"), kCorpoQuota));
    m_defaultSegment->setPenSpessore(kSpessoreSottile);
    m_defaultWall->setPenSpessore(kSpessoreMuro);
    m_defaultCircle->setPenSpessore(kSpessoreSottile);
    if (m_defaulteArc)
        m_defaulteArc->setPenSpessore(kSpessoreSottile);
    m_defaultArcPat->setPenSpessore(kSpessoreSottile);
    m_defaultRect->setPenSpessore(kSpessoreSottile);
    // The polygon and the dimension start at the thin thickness already.

    // The camera of the 3D view.
    qCDebug(logApp) << "Crea camera";
    createCamera();

    // Fills.
    qCDebug(logApp) << "Leggi Riempimenti Default";
    leggiRiempimentiDefault();

    // Places for the sun.
    qDeleteAll(localitaLatitudine);
    localitaLatitudine.clear();
    for (const LuogoPredefinito& luogo : kLuoghi) {
        auto* localita = new TipooLocalita(this);
        localita->Localita = tr(luogo.nome);
        localita->latititudine = gradiDecimali(luogo.gradiPrimi);
        localitaLatitudine.append(localita);
    }

    // The working environment.
    qCDebug(logApp) << "Leggi  Default";
    leggiDefault();
    allineaComandoVista3D();

    // Sun.
    qCDebug(logApp) << "Leggi  Parametri Sole Default";
    leggiParametriSoleDefault();

    // No current fill; how new doors and windows are placed.
    myfillAttuale = nullptr;
    if (auto* combo = figlio<QComboBox>(this, "comboBox_2")) {
        const QSignalBlocker blocco(combo);
        // The combo does not list the ways in their own order.
        combo->setCurrentIndex(CTipoAperturaRec::vocePosizionamento(gPOX.tipoTracciamentoPorFin));
    }

    // Material layers and stratigraphies.
    strato.clear();
    if (!leggiStratiDefault())
        strato.append(new CtipoStrato(this, this));
    leggiStratigrafieDefault();

    // The lists the menus show.
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
    aggiornaMenuPiani();

    // Drafting machine.
    angoliPreferiti.clear();
    for (qreal angolo : kAngoliTecnigrafo)
        angoliPreferiti.append(angolo);
    aggiornaMenuAngoliTecnigrafo();

    // Coordinates offset from the origin; a fixed-width status bar.
    if (ui && ui->actionOffset_Coordinate)
        ui->actionOffset_Coordinate->setChecked(true);
    statusBar()->setFont(QFont(QStringLiteral("Courier")));

    // IFC classes.
    classiIfc.clear();
    for (const char* classe : kClassiIfc)
        classiIfc.append(QString::fromLatin1(classe));

    // Drawing mode, with the line tool.
    on_toolButton_Disegna_clicked();
    on_toolButton_Linea_clicked();

    // Status bar labels.
    QLabel* separatori[kSeparatoriStato];
    const QString stileSeparatore = DARK_MODE_ENABLED ? QStringLiteral("QLabel { color : #BBBBBB; }")
                                                      : QStringLiteral("QLabel { color : blue; }");
    for (QLabel*& separatore : separatori) {
        separatore = new QLabel(QStringLiteral("|"), this);
        separatore->setStyleSheet(stileSeparatore);
    }
    CTipoLucRec* attivo = currentLayer();
    const QString quota = tr("Quota ") + (attivo ? mformatLunghezza.formatReal(attivo->getQuotaLuc()) : QString());
    coordinateLabel = new EtichettaStato(tr("Coordinate"), kLarghezzaMinimaCoordinate, this);
    coordinateLabel->setFont(QFont(QStringLiteral("Courier")));
    scalaLabel = new EtichettaStato(QStringLiteral("1:100.00"), 0, this, kLarghezzaMassimaScala);
    scalaLabel->setBackgroundRole(QPalette::Light);
    quotaLabel = new EtichettaStato(quota, 0, this);
    currentLayerLabel = new EtichettaStato(QStringLiteral("Layer"), 0, this, kLarghezzaMassimaPiano);
    selezioneLabel = new EtichettaStato(QStringLiteral("Selezione;"), 0, this, kLarghezzaMassimaSelezione);

    // The scale label follows the view.
    if (m_view)
        m_view->updateScala();

    // Side panel and drawing, in the user's order.
    disponiPannelloElementi();

    // The status bar, left to right.
    QStatusBar* barra = statusBar();
    barra->addWidget(coordinateLabel);
    barra->addWidget(separatori[0]);
    barra->addWidget(currentLayerLabel);
    barra->addWidget(separatori[1]);
    barra->addWidget(scalaLabel);
    barra->addWidget(quotaLabel);
    barra->addWidget(separatori[2]);
    barra->addWidget(selezioneLabel);
    barra->addWidget(separatori[3]);
    EtichettaStato::scrivi(currentLayerLabel, attivo ? attivo->getNomeLuc() : QString());
    EtichettaStato::scrivi(quotaLabel, quota);
    EtichettaStato::scrivi(selezioneLabel, tr("Selezione: Nessuna"));

    // A new document is untitled, and saved among the documents.
    setWindowFilePath(percorsoSenzaNome());

    // The bucket and cut menus.
    if (ui && ui->toolButton_secchiello && ui->actionEsegui_Secchiello && ui->actionPreferenze_secchiello) {
        secchielloMenu = new QMenu(this);
        secchielloMenu->addAction(ui->actionEsegui_Secchiello);
        secchielloMenu->addAction(ui->actionPreferenze_secchiello);
        ui->toolButton_secchiello->setMenu(secchielloMenu);
        ui->toolButton_secchiello->setDefaultAction(ui->actionEsegui_Secchiello);
    }
    if (ui && ui->toolButton_suddividi_porzioni_2 && ui->actionTaglia_tutto && ui->actionElementi_attivi) {
        tagliaMenu = new QMenu(this);
        tagliaMenu->addAction(ui->actionTaglia_tutto);
        tagliaMenu->addAction(ui->actionElementi_attivi);
        ui->toolButton_suddividi_porzioni_2->setMenu(tagliaMenu);
        ui->toolButton_suddividi_porzioni_2->setDefaultAction(ui->actionElementi_attivi);
    }

    // Wall axes shown.
    if (gPOG.visibilitaAsseMuro && ui && ui->actionAsse_muri)
        ui->actionAsse_muri->setChecked(true);

    // Standard folders and the file dialogs' side bar.
    const QString programma = cartellaProgramma::percorso();
    const QString esempi = programma + tr("/Esempi");
    const QString texture = programma + tr("/Texture");
    const QString librerie = programma + tr("/Librerie");
    urls.clear();
    for (QStandardPaths::StandardLocation luogo :
         {QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation, QStandardPaths::DesktopLocation,
          QStandardPaths::DownloadLocation, QStandardPaths::PicturesLocation})
        urls.append(QUrl::fromLocalFile(QStandardPaths::standardLocations(luogo).value(0)));
    for (const QString& cartella : {texture, esempi, librerie})
        urls.append(QUrl::fromLocalFile(cartella));
    urls.append(QUrl::fromLocalFile(QStorageInfo::root().rootPath()));

    // The mouse-following axes.
    if (m_scene) {
        for (QGraphicsLineItem* asse : {m_scene->getAxisMouseX(), m_scene->getAxisMouseY()}) {
            if (asse)
                asse->setVisible(gPOG.assiMsVisibili);
        }
    }
    if (ui)
        spuntaSeEsiste(ui->actionMouse_con_assi, gPOG.assiMsVisibili);

    // From now on element readers read by this program's series.
    setFileVersion(m_currentVersion);

    // Recent documents and their menu, which binds its own slot.
    leggiFileRecenti();
    updateMenuRecenti();

    // The section colour button and the image server's client wait for their
    // widget and class.
}

void MainWindow::initInspector()
{
    const std::pair<const char*, bool> aggancio[] = {
        {"toolButton_Agg_Vertici", gPOG.aggancioVertici},
        {"toolButton_Agg_Asse", gPOG.aggancioAsse},
        {"toolButton_Agg_centro", gPOG.aggancioBaricentro},
        {"toolButton_Agg_Intersezioni", gPOG.aggancioIntersezioni},
        {"toolButton_Agg_griglia", gPOG.grigliaAttiva},
        {"toolButton_Agg_Tangente", gPOG.aggancioTangente},
        {"toolButton_Agg_Ortogonale", gPOG.aggancioOrtogonale},
        {"toolButton_ortogonale_trac", gPOG.tracciamentoOrtogonale},
        {"toolButton_parallelo_trac", gPOG.tracciamentoParallelo},
    };
    for (const auto& [nome, acceso] : aggancio) {
        if (auto* pulsante = figlio<QToolButton>(this, nome))
            pulsante->setChecked(acceso);
    }
    const QString zero = mformatCoordinate.formatReal(0);
    for (const char* nome : {"xassolute", "yassolute", "zassolute", "angolo", "lunghezza", "dx", "dy", "dz"}) {
        if (auto* campo = figlio<QLineEdit>(this, nome))
            campo->setText(zero);
    }
}

void MainWindow::creaColoriPreferiti()
{
    const QString percorso = fileImpostazioni::percorsoLingua(LINGUAGGIO_SAVE, QStringLiteral(COLOR_SAVE));
    QVector<QColor> colori;
    QVector<QString> nomi;
    if (fileImpostazioni::leggi(percorso, [&](QDataStream& in) { return tabellaColori::leggi(in, colori, nomi); })
        == fileImpostazioni::Esito::Letto) {
        coloriPreferiti = colori;
        nomiColoriPreferiti = nomi;
        return;
    }
    coloriPreferiti.clear();
    nomiColoriPreferiti.clear();
    for (const ColorePredefinito& voce : kColoriPredefiniti) {
        coloriPreferiti.append(voce.colore);
        nomiColoriPreferiti.append(tr(voce.nome));
    }
}
