// The main window's construction in its fixed order, its destruction, the save prompt
// on close, the two quit slots and the last-used folders file.
#include "app/mainwindow.h"

#include "AI/comandiai.h"
#include "AI/geminiimagegenerator.h"
#include "AI/imageprocessor.h"
#include "RemoveHidden/vectorscene.h"
#include "app/formmainwindow.h"
#include "app/myservices.h"
#include "app/myapplication.h"
#include "app/temascuro.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "render/osprayviewermain.h"
#include "editing/percorsiusati.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/ifc/importifc.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "RemoveHidden/parametrivr.h"
#include "scene/graphicsview.h"
#include "scene/myarcgraphicitem.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "styles/pushtecnigrafo.h"
#include "styles/qclickslider.h"
#include "view3d/cameraitem.h"
#include "view3d/dockwidget3dwin.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeySequence>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtDebug>

namespace {
// The program's build number (above every document series) and its version text.
constexpr int kVersioneProgramma = 3993;
const char kVersioneProgrammaTesto[] = "-  26.2.0  -";
// Undo levels until a document's parameters or the preferences set them.
constexpr int kLimiteAnnullaIniziale = 50;
// The one ambient light at start: intensity 0..1, opaque white.
constexpr qreal kIntensitaLuceAmbiente = 0.4;
constexpr QRgb kColoreLuceAmbiente = 0xFFFFFFFF;
// The ambient-intensity slider runs in hundredths.
constexpr int kScalaSliderIntensita = 100;
// The 3D container's size before the 3D view lays it out.
// The camera's heights at start, centimetres.
constexpr qreal kAltezzaCameraAvvio = 600;
constexpr qreal kAltezzaOsservatoAvvio = 200;
constexpr int kLarghezzaContenitore3D = 600;
constexpr int kAltezzaContenitore3D = 220;
constexpr qreal kCentimetriPerPollice = 2.54;
// The light-kind combo starts on its second entry.
constexpr int kTipoLuceIniziale = 1;
// Freehand sampling length as a share of the natural-scale denominator.
constexpr qreal kQuotaManoLibera = 0.5;

// A widget of the form by its object name; null while the form does not build it yet.
template <typename T>
T* delForm(const QObject* finestra, const char* nome)
{
    return finestra->findChild<T*>(QLatin1String(nome));
}

void nascondi(const QObject* finestra, const char* nome)
{
    if (auto* w = delForm<QWidget>(finestra, nome))
        w->hide();
}

// The panel's colour swatches, once the panel has them.
void mostraColore(const QObject* finestra, const char* nome, const QColor& colore)
{
    if (auto* bottone = delForm<ColorButton>(finestra, nome))
        bottone->setColor(colore);
}
}

MainWindow::Avvio MainWindow::s_avvioFinestre = MainWindow::Avvio::Completo;

void MainWindow::setAvvioFinestre(Avvio avvio)
{
    s_avvioFinestre = avvio;
}

MainWindow::Avvio MainWindow::avvioFinestre()
{
    return s_avvioFinestre;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // 1. The form, the theme, the version.
    qCDebug(logApp) << "INIZIO mainwindow";
    costruisciForm();
    isDarkTheme();
    m_currentVersion = kVersioneProgramma;
    m_currentStringVersion = QString::fromLatin1(kVersioneProgrammaTesto);

    // 2. The "Exit" entry and the joining shortcuts.
    QAction* esci = ui->menuFile->addAction(tr("Exit"));
    esci->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(esci, &QAction::triggered, this, &MainWindow::quit);
    // Two actions on one shortcut cancel each other out: Ctrl+Q belongs to "Exit" alone.
    ui->actionEsci->setShortcut(QKeySequence());
    ui->actionCongiungi_e_taglia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    ui->actionCongiungi_e_elimina->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backslash));

    // 3. Images of any size can be read.
    QImageReader::setAllocationLimit(0);

    // 4.
    if (MyApplication* app = MyApplication::istanza())
        app->m_MainWindow = this;
    // The clients of the outside image services live as long as the window.
    generatore = new GeminiImageGenerator(this);
    m_processor = creaImageProcessor(this);
    comandiAI::collega(this);

    // 5.
    ui->dockWidget_Window3D->hide();
    nascondi(this, "groupBox_larghezza");
    nascondi(this, "groupBox_distanza");
    nascondi(this, "progressBar_vr");
    setUpdatesEnabled(true);
    if (auto* geometria = delForm<QTabWidget>(this, "tabWidgetGeometria"))
        geometria->setCurrentIndex(0);
    m_apertoFile = false;

    // 6.
    m_vectorScene = new VectorScene(this);
    ui->graphicsView->setScene(m_vectorScene);
    m_dockWidget = ui->dockWidget;
    m_listdefaultPath = QVector<QString>(totDefaultPath);

    // 7. The properties dock stays.
    ui->dockWidget->setFeatures(ui->dockWidget->features() & ~QDockWidget::DockWidgetClosable);

    // 8.
    m_mostraPos = false;
    qCDebug(logApp) << "Init POG,POF,POX,POE";
    initPOG();
    initPOF();
    initPOX();
    initPOE();

    // 9.
    nascondi(this, "toolButton_altroimmagini");
    nascondi(this, "toolButton_altroluce");
    nascondi(this, "groupBox_mazzette");
    ui->actionRitaglia_immagine->setVisible(false);

    // 10.
    luceAmbiente.intensita = kIntensitaLuceAmbiente;
    luceAmbiente.colore = kColoreLuceAmbiente;
    // Degrees, centimetres, square and cubic metres and plain numbers until the unit
    // settings say otherwise.
    mformatAngle.setUnitaAngoli(MyFormatter::ksessadecimali);
    mformatAngle.setNumeroDecimali(kDecimaliAngoli);
    mformatLunghezza.setUnitaDiMisura(MyFormatter::kcentimetri);
    mformatLunghezza.setNumeroDecimali(kDecimaliLunghezze);
    mformatCoordinate.setUnitaDiMisura(MyFormatter::kcentimetri);
    mformatCoordinate.setNumeroDecimali(kDecimaliLunghezze);
    mformatArea.setUnitaDiMisuraArea(MyFormatter::kmetri);
    mformatArea.setNumeroDecimali(kDecimaliAreeVolumi);
    mformatVolume.setUnitaDiMisuraVolume(MyFormatter::kmetri);
    mformatVolume.setNumeroDecimali(kDecimaliAreeVolumi);
    mformatCoefficienti.setNumeroDecimali(kDecimaliCoefficienti);

    // 11. The 3D container, and the field-of-view slider that applies its value on
    // every release.
    if (auto* contenitore = delForm<QWidget>(this, "widget3DContainer")) {
        contenitore->show();
        contenitore->resize(kLarghezzaContenitore3D, kAltezzaContenitore3D);
    }
    if (ui->horizontalSlider_angolocampo)
        ui->horizontalSlider_angolocampo->setMainWin(this);

    // 12. Owned by the window, so that every window built frees its own.
    undoStack = new QUndoStack(this);
    undoStack->setUndoLimit(kLimiteAnnullaIniziale);
    collegaSegnoModificato();

    // 13. Resolution of the first screen.
    if (const QScreen* schermo = QGuiApplication::screens().value(0)) {
        dotsPerInch = schermo->physicalDotsPerInch();
        m_pixelCm = dotsPerInch / kCentimetriPerPollice;
        m_pixelCmLogical = schermo->logicalDotsPerInchX() / kCentimetriPerPollice;
        qCDebug(logApp) << dotsPerInch << dotsPerInch / kCentimetriPerPollice;
        qCDebug(logApp) << "Un cm quanti pixel:" << m_pixelCm;
    }

    // 14. The plan view and its scene.
    m_view = ui->graphicsViewPrincipale;
    m_view->m_win = this;
    m_view->setRubberBandSelectionMode(Qt::ContainsItemShape);
    m_scene = new Scene(this);
    m_view->setScene(m_scene);
    m_view->setRenderHint(QPainter::Antialiasing, gPOE.antialiasing);
    // The view's area too: the scroll values a document stores are measured on it.
    impostaAreaLavoro();
    m_defaultPolygon = new CTipoSolSpezRec(nullptr, this);
    m_defaultDimension = new CTipoQuoteRec(nullptr);
    m_defaultDimension->setMyDocument(this);
    m_defaultPixMap = new CTipoPixmapRec(nullptr);
    m_defaultPixMap->setMyDocument(this);
    m_defaultCircle = new CTipoEllisseRec(nullptr, this);
    m_defaultArcPat = new CTipoArcoRec(nullptr, this);
    m_defaulteArc = new MyArcGraphicItem(nullptr);
    m_defaulteArc->setMyDocument(this);
    creaElementiDefault();

    // 15.
    scalavidNaturale = m_pixelCm / gPOF.scalaNaturale;

    // 16. The slab part boxes are bound by the polygon page.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &MainWindow::quitMyApp);
    connect(ui->menuTracciamento, &QMenu::triggered, this, &MainWindow::actionReaction);
    connect(m_scene->timer(), &QTimer::timeout, m_view, &GraphicsView::upDateScroll);
    connect(undoStack, &QUndoStack::undoTextChanged, this, &MainWindow::updateUndoMenu);
    connect(undoStack, &QUndoStack::redoTextChanged, this, &MainWindow::updateRedoMenu);
    if (QWindow* finestraNativa = windowHandle()) {
        connect(finestraNativa, &QWindow::screenChanged, this, [](QScreen* schermo) {
            if (schermo)
                qCDebug(logApp) << "Cambio monitor" << schermo->physicalDotsPerInch() << schermo->logicalDotsPerInch()
                                << schermo->name();
        });
    }

    // 17.
    imagesPath = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    dwgPath = utility::cartellaDocumenti();

    // 18.
    const bool avvioCompleto = s_avvioFinestre == Avvio::Completo;
    if (avvioCompleto) {
        qCDebug(logApp) << "Init Global";
        initGlobal();
    }

    // 19. A press on the imported drawing's layer table applies that row's check box.
    if (ui->tableWidget)
        connect(ui->tableWidget, &QTableWidget::itemPressed, this, &MainWindow::myItemPressed);
    // 20. The drafting-angle button drops the tracing menu and paints this window's angle.
    angoloAttuale = 0;
    if (PushTecnigrafo* tecnigrafo = ui->toolButton_Tecnigrafo) {
        tecnigrafo->setMenu(ui->menuTracciamento);
        tecnigrafo->setDocument(this);
    }

    // 21.
    m_isEscapePressed = false;
    if (avvioCompleto) {
        initInspector();
        initTopBar();
    }

    // 22–24. The camera's colours and heights.
    if (mycamera) {
        mycamera->setColoreFondo(QColor::fromRgba(gPOG.coloreSfondo3D));
        mycamera->setColoreFondoVettoriale(QColor::fromRgba(gPOG.coloreSfondoVR));
        mycamera->setAltezzaCamera(kAltezzaCameraAvvio);
        mycamera->setAltezzaOsservato(kAltezzaOsservatoAvvio);
    }
    mostraColore(this, "pushButton_ColoreSfondo", QColor::fromRgba(gPOG.coloreSfondo3D));
    mostraColore(this, "pushButton_ColoreSfondo_2", QColor::fromRgba(gPOG.coloreSfondoVR));
    m_vectorScene->setBackgroundBrush(QColor::fromRgba(gPOG.coloreSfondoVR));
    mostraColore(this, "pushButton_ColoreLuceAmbiente", QColor::fromRgba(luceAmbiente.colore));
    if (auto* intensita = delForm<QAbstractSlider>(this, "horizontalSlider_IntensitaLuceAmbiene")) {
        const QSignalBlocker blocco(intensita);
        intensita->setValue(qRound(luceAmbiente.intensita * kScalaSliderIntensita));
    }

    // 25. The printer and its page set-up.
    const QPrinterInfo stampantePredefinita = QPrinterInfo::defaultPrinter();
    printer = stampantePredefinita.isNull()
                  ? new QPrinter(QPrinter::ScreenResolution)
                  : new QPrinter(stampantePredefinita, QPrinter::ScreenResolution);
    qCDebug(logApp) << "Stampante valida:" << printer->isValid();
    printSetup = new QPageSetupDialog(printer, this);

    // 26.
    layoutList.clear();

    // 27. The hidden-line engine: default parameters and an empty state, then the
    // parameters saved by the user.
    initGlobalVR();
    leggiParametriDefaultVR();

    // 28. Natural scale.
    m_view->resetTransform();
    m_view->scale(pixelCm() / gPOF.scalaNaturale, pixelCm() / gPOF.scalaNaturale);
    m_view->updateScala();
    m_naturalTransform = m_view->transform();

    // 29.
    if (auto* tipoLuce = delForm<QComboBox>(this, "comboBox_tipodiluce")) {
        const QSignalBlocker blocco(tipoLuce);
        if (tipoLuce->count() > kTipoLuceIniziale)
            tipoLuce->setCurrentIndex(kTipoLuceIniziale);
    }

    // 30.
    m_statoSelezione = kNessuna;

    // 31. The coordinate fields' Tab rings are set with the form (collegaInspector); the
    // cloud table's events pass through eventFilter.
    if (auto* tabellaCloud = delForm<QWidget>(this, "tableWidget_cloud"))
        tabellaCloud->installEventFilter(this);

    // 32. The drawing toolkit.
    g_svcs.init(this);

    // 33. First run: the 3D dock shows and the window fills the screen.
    if (!m_esisteDefault) {
        ui->dockWidget_Window3D->show();
        allineaComandoVista3D();
        on_actionMassimizza_triggered();
    }

    // 34.
    setVisible(true);

    // 35. Autosave.
    riarmaTimerSalvataggio();

    // 36. The 3D view, where the platform gives a window to draw into; test windows
    // that check single elements go without it.
    if (avvioCompleto)
        startOgre3D();

    // 37. A short file leaves the other folders empty, so every index stays valid.
    m_listdefaultPath = loadListdefaultPath(percorsoCartelleUsate());
    if (m_listdefaultPath.size() < totDefaultPath)
        m_listdefaultPath.resize(totDefaultPath);

    // 38. Ctrl+Tab goes back to focus navigation. Alt and backslash are pressed together:
    // a sequence that starts with the Alt key alone could never match, since a modifier
    // pressed by itself never reaches a shortcut.
    ui->actionCongiungi_e_taglia->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Backslash));

    // 39–41.
    m_naturalTransform = m_view->transform();
    m_scene->controlloStatoIconeBlocco();
    lunghezzaManoLibera = gPOF.scalaNaturale * kQuotaManoLibera;
}

MainWindow::~MainWindow()
{
    // A focused field that goes with the window still reports its edit as finished: its
    // handlers would run on a window half gone (its form already freed).
    const QList<QWidget*> campi = findChildren<QWidget*>();
    for (QWidget* campo : campi)
        campo->blockSignals(true);
    // A command still being gathered (a dial held, a step not yet recorded) was never
    // pushed: it is the window's own.
    delete changeUndoAction;
    changeUndoAction = nullptr;
    // Commands hand their deleted elements over while the scene is whole.
    chiudiAnnulla();
    // The saved views stand in no scene: they are the window's alone.
    qDeleteAll(savedView);
    savedView.clear();
    // The scene and its elements go first, while the window they point to is whole.
    delete m_scene;
    m_scene = nullptr;
    delete m_defaultPolygon;
    m_defaultPolygon = nullptr;
    delete m_defaultDimension;
    m_defaultDimension = nullptr;
    delete m_defaultPixMap;
    m_defaultPixMap = nullptr;
    delete m_defaultCircle;
    m_defaultCircle = nullptr;
    delete m_defaultArcPat;
    m_defaultArcPat = nullptr;
    delete m_defaulteArc;
    m_defaulteArc = nullptr;
    // The 3D view goes once no element refers to its entities, before its host window.
    chiudiVista3D();
    // The page set-up refers to the printer: it goes first.
    delete printSetup;
    printSetup = nullptr;
    delete printer;
    printer = nullptr;
    // The form's objects belong to the window; only the form object itself is ours.
    delete ui;
    ui = nullptr;
}

void MainWindow::isDarkTheme()
{
    DARK_MODE_ENABLED = temaScuroDaPalette(QApplication::palette());
    qCDebug(logApp) << "qt schema" << (DARK_MODE_ENABLED ? "Dark" : "Light");
}

QString MainWindow::percorsoCartelleUsate()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QStringLiteral(LAST_PATH);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    qCDebug(logApp) << "close event!";
    // Both stay set even when the close is cancelled.
    closeEventRequest = true;
    if (MyApplication* app = MyApplication::istanza())
        app->chiusaMainWindow = true;

    if (isWindowModified()) {
        const Prompter::SaveChoice scelta = Prompter::current()->askSaveChanges(
            tr("Il documento %1 e' stato modificato.").arg(nomeDocumentoPerDomanda()), tr("Vuoi salvarlo?"));
        if (scelta == Prompter::SaveChoice::Cancel) {
            event->ignore();
            return;
        }
        if (scelta == Prompter::SaveChoice::Save) {
            on_actionSalva_Disegno_triggered();
            // No file chosen, or the writer failed: closing now would lose the changes.
            if (isWindowModified()) {
                event->ignore();
                return;
            }
        }
    }

    // A render job reads nothing of the window, but its thread must not outlive it.
    if (m_viewerOSPRay)
        m_viewerOSPRay->fermaEAttendi();
    // A running 3D render loop ends first.
    terminaRendering3D();
    if (ui && ui->dockWidget_Window3D)
        ui->dockWidget_Window3D->setFloating(false);
    event->accept();
    if (needLaunchUpdater)
        launchUpdater();
}

void MainWindow::quit()
{
    qCDebug(logApp) << "quit!!";
    close();
}

void MainWindow::quitMyApp()
{
    // The drawing toolkit, then the IFC toolkit when an import started it.
    g_svcs.uninit();
    if (m_needDestroyIFC) {
        deinitializeIFC();
        m_needDestroyIFC = false;
    }
    saveListdefaultPath(percorsoCartelleUsate(), m_listdefaultPath);
}
