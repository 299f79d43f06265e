/*
 * Runs photorealistic renders from a window: it rebuilds the 3D model, takes a snapshot of what
 * the render reads, starts a worker on a thread of its own and shows the frames that come back.
 * m_thread is set from the start of a job until onRenderFinished and bars a second one, m_stop is
 * the flag the job reads to end early, and m_rendering only follows what the start/stop controls
 * show. Copy and save each start a render and leave a flag that onRenderFinished acts on. Presets
 * and spin boxes edit the main window's settings record in place.
 */
#include "render/osprayviewermain.h"

#include "app/immaginesulpiano.h"
#include "app/mainwindow.h"
#include "building/dialogcambiamateriale.h"
#include "core/categorielog.h"
#include "core/utilitytavem.h"
#include "Dialog/dialogparametrimateriali.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dialogs/dialogsetimage.h"
#include "render/dialogospraylights.h"
#include "render/dialogprefospray.h"
#include "render/filerenderpersonalizzato.h"
#include "render/formosprayviewer.h"
#include "render/osprayworker.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QPainter>
#include <QSpinBox>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const char* const kIconaRendering = ":/icone/renderingOSPRay.png";
const char* const kIconaStop = ":/icone/rendering_stop.png";
const char* const kCameraDelViewer = "myCam";
constexpr double kPassoZoom = 1.2;
constexpr int kDurataMessaggioVassoio = 10000;

// What a quality preset writes into the renderer settings. Every preset renders with
// shadows and denoising on the path tracer at 1024 x 768; the spare lists and the tone
// mapping are not a preset's.
struct PresetRender {
    qint32 aoSamples;
    float varianceThreshold;
    qint32 maxPathLength;
    float minContribution;
    qint32 pixelSamples;
    qint32 lightSamples;
    qint32 roulettePathLength;
    float volumeSamplingRate;
    qint32 nMaxIter;
    qint32 maxScatteringEvents;
};

// The values are positional, so they must follow the field order of PresetRender. From fast to
// high quality the path length limit goes 4, 20, 30 and the iterations go 3, 5, 10.
constexpr PresetRender kValoriRapido{0, 0.2f, 4, 0.01f, 1, 1, 1, 2.0f, 3, 5};
constexpr PresetRender kValoriNormale{1, 0.05f, 20, 0.005f, 1, -1, 4, 1.0f, 5, 20};
constexpr PresetRender kValoriAltaQualita{2, 0.01f, 30, 0.001f, 16, 8, 8, 0.5f, 10, 20};

void applicaPreset(PreferencesOSPray& p, const PresetRender& v)
{
    p.aoSamples = v.aoSamples;
    p.varianceThreshold = v.varianceThreshold;
    p.enableShadow = true;
    p.maxPathLength = v.maxPathLength;
    p.minContribution = v.minContribution;
    p.pixelSamples = v.pixelSamples;
    p.lightSamples = v.lightSamples;
    p.renderName = QStringLiteral("pathtracer");
    p.roulettePathLength = v.roulettePathLength;
    p.volumeSamplingRate = v.volumeSamplingRate;
    p.nMaxIter = v.nMaxIter;
    // A preset thus also replaces an image size chosen earlier for a copy or a save.
    p.dimImg = QSize(1024, 768);
    p.maxScatteringEvents = v.maxScatteringEvents;
    p.denoise = true;
}

} // namespace

// The wheel over the picture zooms it: the view itself would only scroll.
class ZoomConRotella : public QObject
{
public:
    // The viewer is also the QObject parent, so the filter is destroyed with it and needs no owner
    // of its own.
    explicit ZoomConRotella(OSPRayViewerMain* viewer)
        : QObject(viewer)
        , m_viewer(viewer)
    {
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::Wheel)
            return QObject::eventFilter(oggetto, evento);
        // sendEvent delivers at once, so the viewer's wheelEvent has run before this returns.
        // Returning true then keeps the view from scrolling as well.
        QCoreApplication::sendEvent(m_viewer, evento);
        return true;
    }

private:
    OSPRayViewerMain* m_viewer;
};

OSPRayViewerMain::OSPRayViewerMain(MainWindow* parent)
    : QMainWindow(parent)
    , ui(new Ui::OSPRayViewerMain)
    , m_startTime(QTime::currentTime())
{
    ui->setupUi(this);
    m_mainWin = parent;
    // Pointers, not copies: edits made here change the main window's own records. The parent must
    // therefore not be null and must outlive this window.
    m_prefs = &parent->m_ospPrefViewer;
    m_imageOpt = &parent->m_ospImageOpt;

    m_scene = new QGraphicsScene(this);
    m_view = ui->graphicsView;
    m_view->setScene(m_scene);
    // Sets a brush on m_scene, so the scene must exist by now.
    updateSceneBackground();
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Installed on the viewport because that is the widget of a scroll area that receives the
    // wheel events.
    m_view->viewport()->installEventFilter(new ZoomConRotella(this));

    // Opening the viewer puts the renderer settings in use on "Normale".
    applyNormalPreset();
    // Setting the index from code does not emit activated, so on_comboBox_activated does not run;
    // that is why the preset is applied separately.
    ui->comboBox->setCurrentIndex(kNormale);
    mostraRecordNegliSpinBox();

    ui->actionLuci->setVisible(false);

    connect(&m_trayIcon, &QSystemTrayIcon::messageClicked, this, &OSPRayViewerMain::messageClicked);
    connect(ui->toolButton_materiali, &QToolButton::clicked, this, &OSPRayViewerMain::on_actionMaterali_triggered);
    connect(ui->toolButton_cambiaMat, &QToolButton::clicked, this,
            &OSPRayViewerMain::on_actionCambia_materiali_triggered);
}

OSPRayViewerMain::~OSPRayViewerMain()
{
    // The job reads m_stop: it must end before the flag goes.
    fermaEAttendi();
    delete m_lightsDialog;
    m_lightsDialog = nullptr;
    // The window owns the lights in this list.
    qDeleteAll(m_renderLights);
    m_renderLights.clear();
    delete ui;
}

void OSPRayViewerMain::raiseAll()
{
    raise();
    if (m_lightsDialog && ui->actionLuci->isChecked()) {
        m_lightsDialog->show();
        m_lightsDialog->raise();
    }
}

void OSPRayViewerMain::updatePreferencesMainWin()
{
    mostraRecordNegliSpinBox();
}

void OSPRayViewerMain::applyNormalPreset()
{
    applicaPreset(*m_prefs, kValoriNormale);
}

void OSPRayViewerMain::resetImageOptions()
{
    *m_imageOpt = ImageOptionOSPray();
}

bool OSPRayViewerMain::leggiRenderPersonalizzato()
{
    // A damaged file counts as missing: the reader then leaves both records as they were.
    return leggiFileRenderPersonalizzato(m_prefs, m_imageOpt);
}

// Stays true after a stop request too, until onRenderFinished has seen the thread end and cleared
// m_thread.
bool OSPRayViewerMain::jobInCorso() const
{
    return !m_thread.isNull();
}

void OSPRayViewerMain::fermaEAttendi()
{
    if (m_thread.isNull())
        return;
    // The flag must be set before the wait, or the caller would sit through the whole render. The
    // wait blocks the calling thread until the job's thread has ended.
    m_stop = true;
    m_thread->wait();
}

// ---- presets and spin boxes --------------------------------------------------------

void OSPRayViewerMain::mostraRecordNegliSpinBox()
{
    // When the number changes, setValue runs the valueChanged slot, which already writes the shown
    // value into the record.
    ui->spinBox_numIterazioni->setValue(m_prefs->nMaxIter);
    ui->spinBox_numRIflessioni->setValue(m_prefs->maxPathLength);
    // A value out of the spin boxes' range is shown limited; the record takes what is
    // shown even when the spin box had that value already.
    m_prefs->nMaxIter = ui->spinBox_numIterazioni->value();
    m_prefs->maxPathLength = ui->spinBox_numRIflessioni->value();
}

// Runs when the user picks an entry. The three built-in presets reset the image options and then
// write the renderer settings, while the personal one takes both records from its file. The spin
// boxes are refreshed in every case, because they show values that may just have been replaced.
void OSPRayViewerMain::on_comboBox_activated(int index)
{
    switch (index) {
    case kRapido:
        resetImageOptions();
        applicaPreset(*m_prefs, kValoriRapido);
        break;
    case kNormale:
        resetImageOptions();
        applyNormalPreset();
        break;
    case kAltaQualita:
        resetImageOptions();
        applicaPreset(*m_prefs, kValoriAltaQualita);
        break;
    case kPersonalizzato:
        if (!leggiRenderPersonalizzato()) {
            utility::alertMessage(tr("Non è presente un render personalizzato. Verranno utilizzati i parametri del "
                                     "render di default"));
            // This does not emit activated, so the slot does not call itself and the preset has to
            // be applied by the next line.
            ui->comboBox->setCurrentIndex(kNormale);
            applyNormalPreset();
        }
        break;
    default:
        break;
    }
    mostraRecordNegliSpinBox();
}

void OSPRayViewerMain::on_spinBox_numRIflessioni_valueChanged(int)
{
    m_prefs->maxPathLength = ui->spinBox_numRIflessioni->value();
}

void OSPRayViewerMain::on_spinBox_numIterazioni_valueChanged(int)
{
    m_prefs->nMaxIter = ui->spinBox_numIterazioni->value();
}

// ---- start, stop and frames --------------------------------------------------------

void OSPRayViewerMain::updateSceneBackground()
{
    // White remains when there is no 3D view, or no camera of that name in it.
    QColor fondo = Qt::white;
    // hasCamera is asked first because Ogre's getCamera throws for an unknown name.
    if (m_ogreApp && m_ogreApp->sceneManager() && m_ogreApp->sceneManager()->hasCamera(kCameraDelViewer)) {
        const Ogre::Camera* camera = m_ogreApp->sceneManager()->getCamera(kCameraDelViewer);
        if (const Ogre::Viewport* vista = camera->getViewport()) {
            const Ogre::ColourValue c = vista->getBackgroundColour();
            // The alpha is dropped, so the background is opaque; immagineFinale relies on this
            // colour to fill behind a picture.
            fondo = QColor::fromRgbF(c.r, c.g, c.b);
        } else if (m_mainWin->camera()) {
            // A 3D view without a window shows nothing: its background is the camera's.
            fondo = m_mainWin->camera()->coloreFondo();
        }
    }
    m_scene->setBackgroundBrush(QBrush(fondo));
}

void OSPRayViewerMain::startRender()
{
    // The geometry tables and the 3D lights are refilled from the whole model.
    if (m_ogreApp) {
        // The old model goes before the new one is built, because the geometry tables grow by
        // appending and the render takes them as they stand afterwards.
        m_ogreApp->clear3DModel();
        m_ogreApp->create3DModel();
    }
    updateSceneBackground();
    statusBar()->showMessage(tr("Sto generando il rendering..."));
    startRenderRay();
}

void OSPRayViewerMain::startRenderRay()
{
    // One job at a time: the renderer's device belongs to the whole process.
    if (jobInCorso()) {
        qCWarning(logRender) << "A render job is still running: no new one is started";
        return;
    }
    // Only the first frame of a job is fitted to the view, so a zoom made by the user while later
    // frames arrive is kept.
    m_fitNextFrame = true;
    // Made once and then reused: each frame only replaces its pixmap, and the scene owns the item.
    if (!m_pixmapItem) {
        m_pixmapItem = new QGraphicsPixmapItem();
        m_scene->addItem(m_pixmapItem);
    }
    // The previous job is known to have ended here. A flag left true from it would look like a
    // stop request to the new one.
    m_stop = false;
    m_startTime = QTime::currentTime();

    // Taken on the GUI thread before the job's thread starts, and after startRender has refilled
    // the geometry tables.
    IstantaneaRender dati = istantaneaRender(m_mainWin, *m_prefs, *m_imageOpt);
    dati.inizio = m_startTime;
    auto* thread = new QThread();
    // Made without a parent, because Qt does not move an object that has one to another thread.
    auto* worker = new OSPRayWorker(std::move(dati), &m_stop);
    worker->moveToThread(thread);
    // The worker now lives in the new thread, so run is executed there and the window stays
    // responsive.
    connect(thread, &QThread::started, worker, &OSPRayWorker::run);
    connect(worker, &OSPRayWorker::finished, this, &OSPRayViewerMain::onRenderFinished);
    // The thread's loop ends from the job's own thread, so that a GUI thread waiting for
    // the thread (a closing window) is never needed to end it.
    connect(worker, &OSPRayWorker::finished, thread, &QThread::quit, Qt::DirectConnection);
    // The worker is deleted by its own thread; the thread object, which lives in the GUI thread,
    // goes only after it has finished.
    connect(worker, &OSPRayWorker::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Frames and progress cross from the job's thread, so Qt queues them and the slots run on the
    // GUI thread, the only one allowed to touch widgets.
    connect(worker, &OSPRayWorker::pixmapReady, this, &OSPRayViewerMain::mostraFotogramma);
    connect(worker, &OSPRayWorker::progresso, this, &OSPRayViewerMain::mostraProgresso);
    m_thread = thread;
    thread->start(QThread::InheritPriority);
}

// Frames travel as QImage, which can be used outside the GUI thread; the QPixmap is made only
// here.
void OSPRayViewerMain::mostraFotogramma(const QImage& immagine)
{
    updatePixmap(QPixmap::fromImage(immagine));
}

void OSPRayViewerMain::mostraProgresso(const QString& testo)
{
    statusBar()->showMessage(testo);
}

void OSPRayViewerMain::updatePixmap(QPixmap pixmap)
{
    qCDebug(logRender) << "Aggiorno pixmap!!";
    if (m_pixmapItem) {
        m_pixmapItem->setPixmap(pixmap);
        m_scene->update();
    }
    // Comes after setPixmap, because the fit measures the item at its new size.
    if (m_fitNextFrame) {
        centerImage();
        m_fitNextFrame = false;
    }
}

void OSPRayViewerMain::centerImage()
{
    const QRectF rettangolo = m_scene->itemsBoundingRect();
    qCDebug(logRender) << "sceneRect" << rettangolo;
    // Replaces whatever zoom the view had, keeping the picture's proportions.
    m_view->fitInView(rettangolo, Qt::KeepAspectRatio);
}

// Menu actions and tool buttons are switched together, so both ways to copy or save are open or
// shut at the same time.
void OSPRayViewerMain::abilitaCopiaSalva(bool abilita)
{
    ui->actionCopia->setEnabled(abilita);
    ui->actionSalva->setEnabled(abilita);
    ui->toolButton_copy->setEnabled(abilita);
    ui->toolButton_save->setEnabled(abilita);
}

// Changes only the controls and m_rendering; starting the job is left to the caller.
void OSPRayViewerMain::mostraStatoRendering()
{
    abilitaCopiaSalva(false);
    ui->toolButton_startstop->setText(tr("Stop rendering"));
    ui->actionRefresh->setText(tr("Stop rendering"));
    ui->toolButton_startstop->setIcon(QIcon(QLatin1String(kIconaStop)));
    m_rendering = true;
}

// Starts or stops according to m_rendering. A stop only raises the flag and returns at once: the
// job ends later, and onRenderFinished then enables the controls again.
void OSPRayViewerMain::on_toolButton_startstop_clicked()
{
    if (!m_rendering) {
        abilitaCopiaSalva(false);
        startRender();
        mostraStatoRendering();
        return;
    }
    statusBar()->clearMessage();
    m_stop = true;
    statusBar()->showMessage(tr("Sto terminando..."));
    m_rendering = false;
    ui->toolButton_startstop->setIcon(QIcon(QLatin1String(kIconaRendering)));
    // Stopping: nothing starts again before the job has ended.
    ui->toolButton_startstop->setEnabled(false);
    ui->actionRefresh->setEnabled(false);
}

// When idle it does exactly what the button does. While rendering it stops the job itself and puts
// the start texts back immediately, without waiting for the end.
void OSPRayViewerMain::on_actionRefresh_triggered()
{
    if (!m_rendering) {
        on_toolButton_startstop_clicked();
        return;
    }
    statusBar()->clearMessage();
    m_stop = true;
    ui->toolButton_startstop->setText(tr("Start rendering"));
    ui->actionRefresh->setText(tr("Start rendering"));
    ui->toolButton_startstop->setIcon(QIcon(QLatin1String(kIconaRendering)));
    m_rendering = false;
    // The controls look idle at once, but a new start (also by copy or save) waits for
    // the job to end: two jobs would share the one renderer device.
    ui->toolButton_startstop->setEnabled(false);
    ui->actionRefresh->setEnabled(false);
}

// Only raises the flag; m_rendering and the controls change when the job has ended and
// onRenderFinished runs.
void OSPRayViewerMain::stop()
{
    statusBar()->clearMessage();
    m_stop = true;
}

void OSPRayViewerMain::on_actionStop_rendering_triggered()
{
    stop();
}

// Reached through the GUI thread's event queue when the job ends, whether completed or stopped. It
// first frees the place for another job, then restores the controls, and then carries out a copy
// or save that was waiting for this picture.
void OSPRayViewerMain::onRenderFinished()
{
    const QString titolo = tr("Tavem.Cad Render");
    const QString terminato = tr("Render Terminato");
    const QIcon icona{QString::fromLatin1(kIconaRendering)};
    // The thread is ending its loop: once it has, another job may start.
    if (m_thread) {
        // The thread's quit is called from the job's own thread, so this wait does not depend on
        // the event loop it is blocking.
        m_thread->wait();
        // From here on jobInCorso() is false. The thread object is not deleted here, since it has
        // its own deleteLater.
        m_thread = nullptr;
    }
    m_trayIcon.setIcon(icona);
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon.setVisible(true);
    qCDebug(logRender) << "----Rendering terminato!";
    m_scene->update();

    ui->actionRefresh->setText(tr("Start rendering"));
    ui->toolButton_startstop->setText(tr("Start rendering"));
    ui->toolButton_startstop->setIcon(icona);
    ui->toolButton_startstop->setEnabled(true);
    ui->actionRefresh->setEnabled(true);

    // Set by copyImage before the render. placeRenderOnPlan clears it, so the next ordinary render
    // is not placed on the plan too.
    if (m_copyWhenDone) {
        placeRenderOnPlan();
        m_trayIcon.showMessage(titolo, tr("Il render è stato copiato sulla pianta"), icona, kDurataMessaggioVassoio);
    }
    if (m_saveWhenDone) {
        saveRenderToFile();
        m_trayIcon.showMessage(titolo, tr("Il render è stato salvato sul disco"), icona, kDurataMessaggioVassoio);
    } else {
        m_trayIcon.showMessage(titolo, terminato, icona, kDurataMessaggioVassoio);
        raise();
        activateWindow();
    }

    m_rendering = false;
    statusBar()->clearMessage();
    abilitaCopiaSalva(true);
    statusBar()->showMessage(terminato);
}

// ---- copy and save -----------------------------------------------------------------

bool OSPRayViewerMain::chiediDimensioneImmagine()
{
    if (m_ogreApp && m_mainWin->camera())
        m_ogreApp->setCameraUpdate(m_mainWin->camera());
    DialogSetImage dialogo(m_mainWin);
    // Cancelling leaves both the size and the transparency as they were. An accepted size goes
    // into the shared settings, so later renders use it as well until something else replaces it.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    m_transparentBackground = dialogo.sfondoTrasparente();
    m_prefs->dimImg = QSize(dialogo.pixelX(), dialogo.pixelY());
    return true;
}

void OSPRayViewerMain::copyImage()
{
    // The running job is tested first, so the dialog does not even open while one is active.
    if (jobInCorso() || !chiediDimensioneImmagine())
        return;
    // Set only after the dialog was accepted and before the job starts, so that onRenderFinished
    // finds it.
    m_copyWhenDone = true;
    startRender();
    statusBar()->showMessage(tr("Sto generando il rendering..."));
    mostraStatoRendering();
}

void OSPRayViewerMain::on_actionSalva_triggered()
{
    if (jobInCorso() || !chiediDimensioneImmagine())
        return;
    // As with a copy, a cancelled dialog must leave no request behind; the file name is asked for
    // only when the picture is ready.
    m_saveWhenDone = true;
    statusBar()->showMessage(tr("Sto generando il rendering..."));
    mostraStatoRendering();
    startRender();
}

// Gives a null image until a first frame has been shown. The frame keeps its alpha only if
// transparency was chosen and the caller wants it; otherwise it is painted over the scene's
// background. Pure red at alpha 128 over white, for example, comes out as about (255, 127, 127).
QImage OSPRayViewerMain::immagineFinale(bool conTrasparenza) const
{
    if (!m_pixmapItem || m_pixmapItem->pixmap().isNull())
        return QImage();
    const QPixmap foto = m_pixmapItem->pixmap();
    if (m_transparentBackground && conTrasparenza)
        return foto.toImage();
    QImage immagine(foto.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must come before the frame is drawn; it is
    // also what shows through the transparent parts.
    immagine.fill(m_scene->backgroundBrush().color());
    QPainter pittore(&immagine);
    pittore.drawPixmap(0, 0, foto);
    return immagine;
}

void OSPRayViewerMain::placeRenderOnPlan()
{
    // Not an undo entry, but a change of the document all the same.
    if (immagineSulPiano::posa(m_mainWin, immagineFinale()))
        m_mainWin->setWindowModified(true);
    // Cleared even when nothing was placed, so that a later render does not try again.
    m_copyWhenDone = false;
    abilitaCopiaSalva(true);
}

void OSPRayViewerMain::saveRenderToFile()
{
    // Cleared before the early returns below, so that a missing picture or a cancelled file dialog
    // leaves no save pending for the next render.
    m_saveWhenDone = false;
    const QImage immagine = immagineFinale();
    if (immagine.isNull()) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return;
    }
    abilitaCopiaSalva(true);
    // The path is needed before writing because the file format, judged from it, decides which
    // version of the picture is written.
    const QString percorso = immagineSulPiano::chiediFile(m_mainWin);
    if (percorso.isEmpty()) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return;
    }
    // A format that keeps no alpha would write the transparent sky as black: there the
    // picture goes over the 3D view's background, as with transparency off.
    const bool conAlfa = immagineSulPiano::formatoConTrasparenza(percorso);
    if (!utility::writeImageToFile(conAlfa ? immagine : immagineFinale(false), percorso))
        utility::alertMessage(tr("Immagine non esportata!"));
}

void OSPRayViewerMain::on_actionCopia_triggered()
{
    copyImage();
}

void OSPRayViewerMain::on_toolButton_copy_clicked()
{
    copyImage();
}

void OSPRayViewerMain::on_toolButton_save_clicked()
{
    on_actionSalva_triggered();
}

// ---- dialogs -----------------------------------------------------------------------

void OSPRayViewerMain::preferenze()
{
    DialogPrefOspray dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    mostraRecordNegliSpinBox();
    // Moves the combo box off the preset names without emitting activated, so no preset overwrites
    // the values just accepted.
    ui->comboBox->setCurrentIndex(kValoriCorrenti);
}

void OSPRayViewerMain::on_actionPreferenze_triggered()
{
    preferenze();
}

void OSPRayViewerMain::on_toolButton_preferenze_clicked()
{
    preferenze();
}

void OSPRayViewerMain::on_actionLuci_triggered()
{
    // Made on first use and afterwards only hidden and shown, so the same dialog lasts until the
    // window's destructor deletes it.
    if (!m_lightsDialog) {
        m_lightsDialog = new DialogOSPRayLights(this);
        m_lightsDialog->show();
    } else if (m_lightsDialog->isVisible()) {
        m_lightsDialog->hide();
        ui->actionLuci->setChecked(false);
    } else {
        m_lightsDialog->show();
        m_lightsDialog->raise();
    }
}

void OSPRayViewerMain::on_actionMaterali_triggered()
{
    DialogParametriMateriali dialogo(m_mainWin);
    dialogo.initTable();
    dialogo.exec();
}

void OSPRayViewerMain::on_actionCambia_materiali_triggered()
{
    DialogCambiaMateriale dialogo(m_mainWin);
    dialogo.initTable();
    // A cancelled dialog neither updates the 3D model nor touches the render.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    m_mainWin->aggiornaModello3D();
    on_toolButton_startstop_clicked();
}

// A click on the tray message brings the render window to the front.
void OSPRayViewerMain::messageClicked()
{
    raise();
    activateWindow();
}

void OSPRayViewerMain::on_actionCentra_triggered()
{
    centerImage();
}

// As the window's close button: the window hides, the main window keeps it for the next
// opening.
void OSPRayViewerMain::on_actionChiudi_triggered()
{
    close();
}

// ---- window events -----------------------------------------------------------------

void OSPRayViewerMain::closeEvent(QCloseEvent* event)
{
    // Hidden, not deleted. Its action keeps its check mark, so raiseAll can bring the dialog back
    // together with the window.
    if (m_lightsDialog)
        m_lightsDialog->hide();
    QMainWindow::closeEvent(event);
}

void OSPRayViewerMain::mousePressEvent(QMouseEvent* event)
{
    QMainWindow::mousePressEvent(event);
}

void OSPRayViewerMain::wheelEvent(QWheelEvent* event)
{
    // Only the direction counts, not the size of the turn. Three events up scale by 1.2 * 1.2 *
    // 1.2 = 1.728, and three down bring the scale back to where it was.
    const double passo = event->angleDelta().y() > 0 ? kPassoZoom : 1.0 / kPassoZoom;
    m_view->scale(passo, passo);
    // Accepting the event keeps it from travelling on to the parent window.
    event->accept();
}
