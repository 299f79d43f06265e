// The floors of a new drawing, the overlay layer above them, and the small services
// around floors that every subsystem uses.
#include "app/mainwindow.h"

#include "app/etichettastato.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"

#include <OgreSharedPtr.h>

#include <QGraphicsView>
#include <QLabel>
#include <QPen>
#include <QProgressBar>
#include <QToolButton>

namespace {
// A new drawing has this many floors, one storey height apart.
constexpr int kPianiIniziali = 10;
// Floor i lies at 295 * i: "Piano 1" at 0, "Piano 2" at 295, "Piano 10" at 2655.
constexpr qreal kAltezzaPiano = 295;   // cm
// The overlay layer sits above every floor.
constexpr qreal kZOverlay = 1000000;
// The live camera of a new drawing: its eye south-west of the origin, looking at it.
const QLineF kLineaCameraIniziale(-600, 600, 0, 0);
// Ranks the camera only among the children of the overlay layer; its place above the floors comes
// from the layer's own Z.
constexpr qreal kZCamera = 100000;
// With 600 for the camera and 200 for the observed point, the view drops 400 along a plan line
// about 849 long.
constexpr qreal kAltezzaCameraNuova = 600;
constexpr qreal kAltezzaOsservatoNuova = 200;
// Its pen is two pixels wide at the thickness table's 28 pixels per centimetre.
constexpr qreal kPixelPennaCameraNuova = 2;
// The width scales with m_pixelCm: 28 gives a pen of 2, 56 a pen of 4.
constexpr qreal kPixelCmPennaCameraNuova = 28;
// The two markers of the overlay layer.
constexpr qreal kMezzoLatoMarcatore = 8;
// Applied to the blue marker alone; the red one stays opaque.
constexpr qreal kOpacitaMarcatore = 0.3;

// Builds a marker as a child of `overlay`, which therefore deletes it. It takes no mouse buttons,
// so a press on it can reach what lies beneath.
MyMarkerGraphicItem* marcatoreOverlay(CTipoLucRec* overlay, const QColor& colore)
{
    auto* marcatore = new MyMarkerGraphicItem(0, posizione, QPointF(0, 0), overlay);
    marcatore->setAcceptedMouseButtons(Qt::NoButton);
    QPen penna(colore);
    penna.setWidth(0);
    penna.setCosmetic(true);
    marcatore->setPen(penna);
    // The rectangle is thus measured in view pixels, 16 by 16 around the marker's position, at any
    // zoom.
    marcatore->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    marcatore->setRect(-kMezzoLatoMarcatore, -kMezzoLatoMarcatore, 2 * kMezzoLatoMarcatore, 2 * kMezzoLatoMarcatore);
    return marcatore;
}
}

// Must run before createCamera(), which hangs the camera on this layer, and after gPOF has its
// values, since the blue marker's visibility is read from there. The layer goes into the scene but
// not into mainHdl, so loops over the floors, indexes and floor numbers do not meet it.
void MainWindow::createOverlayLayer()
{
    overlayLayer = new CTipoLucRec(nullptr);
    const QString nome = tr("Overlay Layer");
    overlayLayer->setNomeLuc(nome);
    overlayLayer->setObjectName(nome);
    overlayLayer->setQuotaLuc(0);
    overlayLayer->setQuotaSezioneCloud(0);
    overlayLayer->setIxSfondo(-1);
    overlayLayer->setLcVis3D(false);
    overlayLayer->setSfondoVis(false);
    overlayLayer->setLcVis(true);
    overlayLayer->setMyDocument(this);
    if (m_scene)
        m_scene->addItem(overlayLayer);
    overlayLayer->setZValue(kZOverlay);

    mpuntoOrigine = marcatoreOverlay(overlayLayer, QColor(0, 0, 255));
    mpuntoOrigine->setOpacity(kOpacitaMarcatore);
    mpuntoOrigine->setVisible(gPOF.posizioneAttualeVisibile);
    m_puntoEnd = marcatoreOverlay(overlayLayer, QColor(255, 0, 0));
    m_puntoEnd->setVisible(false);
}

// Without an overlay layer it logs a warning and leaves mycamera unchanged. The new camera belongs
// to the layer as its child; mycamera only points to it.
void MainWindow::createCamera()
{
    if (!overlayLayer) {
        qCWarning(logApp) << "createCamera: no overlay layer to put the camera on";
        return;
    }
    auto* camera = new cameraItem(kLineaCameraIniziale, overlayLayer);
    camera->setMyDocument(this);
    QPen penna(Qt::red, kPixelPennaCameraNuova * m_pixelCm / kPixelCmPennaCameraNuova, Qt::DashLine, Qt::SquareCap,
               Qt::BevelJoin);
    // A cosmetic pen keeps its width in pixels when the view is zoomed.
    penna.setCosmetic(true);
    camera->setPen(penna);
    camera->setPosNoSignal(QPointF(0, 0));
    camera->setZValue(kZCamera);
    camera->setFlag(QGraphicsItem::ItemIsSelectable, true);
    camera->setFlag(QGraphicsItem::ItemIsMovable, true);
    camera->addHandles();
    camera->CreateNearFar();
    camera->setAltezzaCamera(kAltezzaCameraNuova);
    camera->setAltezzaOsservato(kAltezzaOsservatoNuova);
    mycamera = camera;
}

// Appends the floors in ascending order, so a floor's index in mainHdl matches its height and its
// number. It does not empty the list first: a second call would add ten more. Which floors are
// dimmed or enabled on screen is settled by aggiornaPiani().
void MainWindow::createLayer()
{
    for (int i = 0; i < kPianiIniziali; ++i) {
        auto* piano = new CTipoLucRec(nullptr);
        const QString nome = tr("Piano %1").arg(i + 1);
        piano->setNomeLuc(nome);
        piano->setObjectName(nome);
        piano->setQuotaLuc(kAltezzaPiano * i);
        piano->setQuotaSezioneCloud(0);
        piano->setIxSfondo(-1);
        piano->setLcVis3D(true);
        // Every floor but the first starts dimmed.
        piano->setLucAttenuato(i != 0);
        piano->setSfondoVis(false);
        piano->setLcVis(true);
        piano->setMyDocument(this);
        mainHdl.append(piano);
        if (m_scene)
            m_scene->addItem(piano);
    }
    if (ui && ui->toolButton_pnAtt)
        ui->toolButton_pnAtt->setToolTip(mainHdl.first()->getNomeLuc());
}

// An index outside the list is logged and changes nothing, so pnAtt stays valid.
void MainWindow::chooseLayer(int index)
{
    if (index < 0 || index >= mainHdl.size()) {
        qCWarning(logApp) << "chooseLayer: no floor" << index;
        return;
    }
    // Set before aggiornaPiani(), which reads pnAtt to decide which floor to raise and enable.
    pnAtt = index;
    const QString nome = mainHdl.at(index)->getNomeLuc();
    if (ui && ui->toolButton_pnAtt) {
        ui->toolButton_pnAtt->setText(QString::number(index + 1));
        ui->toolButton_pnAtt->setToolTip(nome);
    }
    if (currentLayerLabel)
        EtichettaStato::scrivi(currentLayerLabel, nome);
    aggiornaPiani(false);
}

// Gives -1 for a floor that is not in the list, such as the overlay layer; check it before using
// it as an index.
int MainWindow::indexLayer(CTipoLucRec* piano) const
{
    return int(mainHdl.indexOf(piano));
}

// The pointer is shared: the caller's copy keeps the material alive even after another is set.
Ogre::MaterialPtr MainWindow::colorSection() const
{
    return m_colorSection;
}

void MainWindow::setColorSection(const Ogre::MaterialPtr& materiale)
{
    m_colorSection = materiale;
}

// Looked up by object name among all descendants at each call: null when there is none, so
// renaming the widget breaks this without a compile error.
QProgressBar* MainWindow::getProgressBarVR() const
{
    return findChild<QProgressBar*>(QStringLiteral("progressBar_vr"));
}

// Depends on the object name in the same way, and callers must allow for null.
QGraphicsView* MainWindow::getVRGraphicsView() const
{
    return findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
}
