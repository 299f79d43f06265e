// The point-cloud import: LAS and text point files, or the program's own ".cldc" group
// files, become one cloud element on the active floor, shown in the plan and, when the
// 3D view exists, in 3D. The work runs on the GUI thread behind a window-modal progress
// window; whatever way the import ends, the window's updates come back on and the
// progress window goes.
#include "view3d/ogre3dwin.h"

#include "Dialog/dialogimportazionecloud.h"
#include "Dialog/dialogprogressbar.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "platform/las/lettorelas.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/letturapunti.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/scene.h"
#include "view3d/dockwidget3dwin.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTime>
#include <QToolButton>
#include <QStackedWidget>

#include <limits>
#include <memory>
#include <new>

namespace {

constexpr int kVistaTuttoIlModello = 6;
// Colour channels of LAS files: 16 bits, or 8 when the user says so.
constexpr float kScalaColori16 = 65535;
constexpr float kScalaColori8 = 255;
constexpr double kGiga = 1 << 30;
constexpr double kMega = 1 << 20;
constexpr int kBytePosizione = 12;
constexpr int kByteColore = 4;

struct TestiImportaNuvole {
    Q_DECLARE_TR_FUNCTIONS(Ogre3DWin)
};

// The window's updates off while the import runs, back as they were on every way out.
class AggiornamentiSospesi
{
public:
    explicit AggiornamentiSospesi(QWidget* w)
        : m_w(w)
        , m_prima(w->updatesEnabled())
    {
        m_w->setUpdatesEnabled(false);
    }
    ~AggiornamentiSospesi() { m_w->setUpdatesEnabled(m_prima); }
    AggiornamentiSospesi(const AggiornamentiSospesi&) = delete;
    AggiornamentiSospesi& operator=(const AggiornamentiSospesi&) = delete;

private:
    QWidget* m_w;
    bool m_prima;
};

// The progress window of one import: window-modal over the main window, busy at first
// (as its form has it).
std::unique_ptr<DialogProgressBar> apriAvanzamento(MainWindow* win)
{
    auto progress = std::make_unique<DialogProgressBar>(win);
    progress->setWindowModality(Qt::WindowModal);
    progress->open();
    progress->show();
    return progress;
}

// A new, empty cloud on the active floor.
CTipoCloudRec* nuovaNuvola(MainWindow* win, CTipoLucRec* piano)
{
    auto* cloud = new CTipoCloudRec(piano, win);
    cloud->setMyDocument(win);
    cloud->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
    return cloud;
}

// The cloud's rectangle becomes the plan footprint of `box` (3D axes: plan x and z),
// with the cloud placed at its centre; its points do not move.
void impostaImpronta(CTipoCloudRec* cloud, const Ogre::AxisAlignedBox& box)
{
    const QRectF impronta = QRectF(QPointF(box.getMinimum().x, box.getMinimum().z),
                                   QPointF(box.getMaximum().x, box.getMaximum().z))
                                .normalized();
    const QPointF centro = impronta.center();
    cloud->setPosNoSignal(cloud->parentItem() ? cloud->parentItem()->mapFromScene(centro) : centro);
    cloud->setRect(cloud->mapRectFromScene(impronta).normalized());
    cloud->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
}

void aggiornaCentro(CTipoCloudRec* cloud)
{
    float x = 0, y = 0, z = 0;
    cloud->baricentro(x, y, z);
    cloud->setCentro(x, y, z);
}

// The new cloud selected with its page shown, the plan zoomed on it, then the section,
// the selection state and one frame of the 3D view.
void mostraNuovaNuvola(MainWindow* win, CTipoCloudRec* cloud)
{
    cloud->setSelectableMovable();
    win->selezionaTutto = true;
    cloud->setSelected(true);
    win->on_actionZoom_su_selezione_triggered();
    win->modoDisegno = false;
    if (Scene* scena = win->getScene())
        scena->setModoDisegno(false);
    win->ui->stackedWidget_Funzioni->show();
    win->ui->stackedWidget_Palette_1->hide();
    win->ui->toolButton_cloud->setChecked(true);
    CTipoCloudRec::fillUserFields(win);
    win->ui->stackedWidget->setCurrentIndex(kCloudPanel);
    win->currentPanel = kCloudPanel;
    win->selezionaTutto = false;
    if (win->ui->dockWidget_Window3D)
        win->ui->dockWidget_Window3D->update();
    if (m_ogreApp)
        m_ogreApp->aggiornaSezione(win);
    win->verificaSelezione(false, false);
}

// The 3D entities of the cloud; a failure of the engine leaves the cloud in the plan.
void mostraIn3D(CTipoCloudRec* cloud)
{
    if (!m_ogreApp)
        return;
    try {
        m_ogreApp->addPointCloud(cloud);
    } catch (const std::exception& errore) {
        qCWarning(logNuvole) << "nuvola non mostrata in 3D:" << errore.what();
        utility::alertMessage(TestiImportaNuvole::tr("La nuvola di punti non può essere mostrata nella vista 3D."));
    }
}

void scriviTotali(const char* titolo, quint64 n, quint64 annunciati)
{
    const double compressione = annunciati ? 100.0 - double(n) * 100.0 / double(annunciati) : 0;
    qCDebug(logNuvole) << titolo << n;
    qCDebug(logNuvole) << "GB Punti" << double(n) * kBytePosizione / kGiga << "MB Punti"
                       << double(n) * kBytePosizione / kMega;
    qCDebug(logNuvole) << "Per il colore" << double(n) * kByteColore / kGiga << "GB" << double(n) * kByteColore / kMega
                       << "MB";
    qCDebug(logNuvole) << "Compressione" << compressione << "%" << n << annunciati;
}

// One file read into a group of the cloud; false, with the user told why, when it gives
// none.
bool leggiFile(MainWindow* win, CTipoCloudRec* cloud, LetturaPunti& lettura, const QString& percorso, int j,
               float scalaColori)
{
    const QFileInfo info(percorso);
    const QString suffisso = info.suffix();
    LetturaPunti::Punti punti;
    Ogre::AxisAlignedBox box;
    try {
        if (suffisso == QLatin1String("las") || suffisso == QLatin1String("laz")) {
            QString errore;
            if (!lettura.leggiLas(percorso, scalaColori, punti, box, errore)) {
                utility::alertMessage(LettoreLas::messaggioErrore(percorso, errore));
                return false;
            }
        } else if (!lettura.leggiTesto(percorso, punti, box)) {
            utility::alertMessage(TestiImportaNuvole::tr("Impossibile aprire il file %1").arg(percorso));
            return false;
        }
    } catch (const std::bad_alloc&) {
        utility::alertMessage(TestiImportaNuvole::tr("Memoria insufficiente per i punti del file %1").arg(percorso));
        return false;
    }
    qCDebug(logNuvole) << "punti totali:" << punti.annunciati;
    scriviTotali("punti effettivi:", punti.numero(), punti.annunciati);
    if (punti.numero() == 0) {
        utility::alertMessage(TestiImportaNuvole::tr("Il file %1 non contiene punti").arg(percorso));
        return false;
    }
    auto gruppo = std::make_unique<OViSEPointcloud>(win);
    bool copiati = false;
    try {
        copiati = gruppo->copiaPunti(punti.numero(), punti.posizioni.data(),
                                     punti.colori.empty() ? nullptr : punti.colori.data());
    } catch (const std::bad_alloc&) {
        copiati = false;
    }
    if (!copiati) {
        utility::alertMessage(TestiImportaNuvole::tr("Troppi punti nel file %1").arg(percorso));
        return false;
    }
    gruppo->setName(info.completeBaseName() + QLatin1Char('-') + QString::number(j));
    cloud->aggiungiGruppo(gruppo.release());
    return true;
}

} // namespace

void Ogre3DWin::readFileXYZClouds(MainWindow* win)
{
    if (!win || !win->currentLayer())
        return;
    const QString documenti = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
    const QStringList files = Prompter::current()->openFileNames(
        win, TestiImportaNuvole::tr("Apri cloud"), documenti,
        TestiImportaNuvole::tr("(*.txt *.pts *.cldc *.las *.laz);;Tutti i file (*)"));
    if (files.isEmpty())
        return;
    if (QFileInfo(files.first()).suffix() == QLatin1String("cldc")) {
        loadPointCloud(win, files);
        return;
    }
    DialogImportazioneCloud opzioni(win);
    opzioni.setUM(DialogImportazioneCloud::kMetri);
    if (opzioni.exec() != QDialog::Accepted)
        return;
    const float distanza = float(win->gPOE.distanzaMinimaCLoud);
    const float scalaColori = opzioni.colore8bit() ? kScalaColori8 : kScalaColori16;
    const double fattore = opzioni.fattoreUM();

    AggiornamentiSospesi aggiornamenti(win);
    const std::unique_ptr<DialogProgressBar> progress = apriAvanzamento(win);
    CTipoCloudRec* cloud = nuovaNuvola(win, win->currentLayer());
    LetturaPunti lettura(fattore, distanza, opzioni.centra());
    quint64 tenutiPrima = 0;
    for (int j = 0; j < files.size(); ++j) {
        const QString& percorso = files.at(j);
        if (percorso.isEmpty())
            continue;
        qCDebug(logNuvole) << "Massimo valore di size_t " << std::numeric_limits<qint64>::max();
        qCDebug(logNuvole) << "Massimo valore di int con segno: " << std::numeric_limits<int>::max();
        initProgress(progress.get(), 0, percorso, j, int(files.size()), 0);
        const QTime adesso = QTime::currentTime();
        const int inizioMs = adesso.isValid() ? adesso.msecsSinceStartOfDay() : 0;
        lettura.setAvanzamento([&](quint64 letti, quint64 annunciati, quint64 tenuti) {
            updateProgress(progress.get(), qint64(letti), qint64(annunciati), inizioMs, qint64(tenutiPrima + tenuti),
                           DialogProgressBar::passo(qint64(annunciati)));
        });
        if (leggiFile(win, cloud, lettura, percorso, j, scalaColori))
            tenutiPrima += cloud->pointClouds().constLast()->pointCount();
    }
    progress->fine();

    // Nothing read: no empty element is left on the floor (each file has said why).
    if (cloud->pointClouds().isEmpty()) {
        delete cloud;
        return;
    }
    // The footprint of the points themselves: a header's bounds may not hold them.
    const Ogre::AxisAlignedBox box = cloud->calcolaBoundingBox();
    impostaImpronta(cloud, box);
    cloud->setBoundingVolume(box);
    qCDebug(logNuvole) << "ingombro:" << cloud->rect();
    // The thinning runs before the 3D view is made: only the kept points go to it.
    cloud->semplificaPunti(distanza);
    cloud->setNumeroDiPunti(int(std::min<quint64>(cloud->numeroTotalePunti(), std::numeric_limits<int>::max())));
    aggiornaCentro(cloud);
    cloud->setMyDocument(win);
    qCDebug(logNuvole) << "END";
    mostraIn3D(cloud);
    win->getScene()->clearSelection();
    mostraNuovaNuvola(win, cloud);
    win->cambiaVista3D(kVistaTuttoIlModello);
    win->usaRenderOneFrame();
    win->setWindowModified(true);
}

void Ogre3DWin::loadPointCloud(MainWindow* win, const QStringList& files)
{
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    if (!piano)
        return;
    CTipoCloudRec* cloud = nuovaNuvola(win, piano);
    quint64 punti = 0;
    for (const QString& percorso : files) {
        auto gruppo = std::make_unique<OViSEPointcloud>(win);
        gruppo->setItemCloud(cloud);
        // The reader tells the user what went wrong; the other files go on.
        if (!gruppo->loadCloudFile(percorso, win))
            continue;
        punti += gruppo->pointCount();
        cloud->aggiungiGruppo(gruppo.release());
    }
    if (cloud->pointClouds().isEmpty()) {
        delete cloud;
        return;
    }
    cloud->setNumeroDiPunti(int(std::min<quint64>(punti, std::numeric_limits<int>::max())));
    cloud->setZSez(piano->quotaSezioneCLoud());
    // Footprint and 3D once for all the files: one node holds every group.
    const Ogre::AxisAlignedBox box = cloud->calcolaBoundingBox();
    cloud->setBoundingVolume(box);
    impostaImpronta(cloud, box);
    aggiornaCentro(cloud);
    mostraIn3D(cloud);
    mostraNuovaNuvola(win, cloud);
    win->usaRenderOneFrame();
    win->setWindowModified(true);
}

int Ogre3DWin::scanFileXYZ(const QString& path, Ogre::AxisAlignedBox& box, float fattore)
{
    return LetturaPunti::scanFileXYZ(path, box, fattore);
}

Ogre::AxisAlignedBox Ogre3DWin::calcolaBoxLas(LettoreLas& lettore, qreal fattore)
{
    return LetturaPunti::calcolaBoxLas(lettore, float(fattore));
}

void Ogre3DWin::initProgress(DialogProgressBar* progress, int letti, const QString& path, int file, int numeroFile,
                             int inseriti)
{
    Q_UNUSED(letti);
    Q_UNUSED(inseriti);
    if (progress)
        progress->iniziaFile(file, numeroFile, path);
}

void Ogre3DWin::updateProgress(DialogProgressBar* progress, qint64 letti, qint64 totale, int inizioMs,
                               qint64 inseriti, qint64 passo)
{
    // Most points only count: the window follows at every step.
    if (progress && (letti < 2 || (passo > 0 && letti % passo == 0)))
        progress->aggiorna(letti, totale, inizioMs, inseriti);
}
