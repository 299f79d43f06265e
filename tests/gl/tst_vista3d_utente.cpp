// What a user sees in the 3D dock of the program as it starts: two walls drawn with the
// mouse on the plan show within a second once the view centres on them, lit and
// whole in view, on the screen itself (read back from the display, not from a frame the
// test draws); a wheel notch over the dock changes the picture and the plan's camera
// follows it. Needs a display with OpenGL (label gl).
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipomurrec.h"
#include "scene/graphicsview.h"
#include "tests/gl/avviocompleto.h"
#include "tests/gl/dock3d.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QVector3D>
#include <QWheelEvent>
#include <QWindow>

#include <memory>

namespace tst_vista3d_utente {
namespace {

// The drag of the user's walkthrough, in the plan's viewport: right, then down.
const QPoint kInizio(150, 150);
const QPoint kAngolo(450, 150);
const QPoint kFine(450, 400);
constexpr int kPassiTrascinamento = 10;
constexpr int kAttesaMassimaMs = 1000;
constexpr int kTolleranzaColore = 8;
constexpr double kMetaAltezzaMuro = 150;
// "Autocentra" in the view combo.
constexpr int kVistaAutocentra = 7;

bool coloreVicino(QRgb a, QRgb b) { return tavemtest::coloriVicini(a, b, kTolleranzaColore); }

int luminosita(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; }

void inviaMouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton tasto, Qt::MouseButtons premuti)
{
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), tasto, premuti, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A drag as the hand makes it: press, moves on the way, release.
void trascina(QWidget* w, QPoint da, QPoint a)
{
    inviaMouse(w, QEvent::MouseMove, da, Qt::NoButton, Qt::NoButton);
    inviaMouse(w, QEvent::MouseButtonPress, da, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= kPassiTrascinamento; ++i)
        inviaMouse(w, QEvent::MouseMove, da + (a - da) * i / kPassiTrascinamento, Qt::NoButton, Qt::LeftButton);
    inviaMouse(w, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
}

class TestVista3DUtente : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;
    QList<CTipoMurRec*> m_muri;

    QWindow* host() const { return m_finestra->mainOgre3D(); }

    // The dock's picture as the display shows it.
    QImage schermata() const { return tavemtest::immagineDock(host()); }

    QPoint proietta(QPointF pianta, double quota) const { return tavemtest::proiettaNelDock(host(), pianta, quota); }

    QRgb sfondo() const { return QColor::fromRgb(m_finestra->gPOG.coloreSfondo3D).rgb(); }

    // Every wall shows where it projects, the sky in the corners.
    bool muriInVista(QString& perche) const
    {
        const QImage immagine = schermata();
        for (CTipoMurRec* muro : m_muri) {
            const QPoint p = proietta(muro->getAxeScene().center(), kMetaAltezzaMuro);
            if (!immagine.rect().contains(p)) {
                perche = QStringLiteral("a wall is out of view at %1,%2").arg(p.x()).arg(p.y());
                return false;
            }
            if (coloreVicino(immagine.pixel(p), sfondo())) {
                perche = QStringLiteral("sky where a wall projects (%1,%2)").arg(p.x()).arg(p.y());
                return false;
            }
        }
        if (!coloreVicino(immagine.pixel(2, 2), sfondo())) {
            perche = QStringLiteral("no sky in the corner");
            return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        // The engine's context takes the buffers of the window's visual: one without
        // depth draws every face over the nearer ones.
        QVERIFY(host()->format().depthBufferSize() >= 24);
        QVERIFY(host()->format().stencilBufferSize() >= 8);
    }

    void cleanupTestCase()
    {
        tavemtest::chiudiFinestraCompleta(m_finestra);
    }

    void wallsDrawnOnThePlanShowInTheDock()
    {
        MainWindow& w = *m_finestra;
        w.ui->toolButton_Muri->click();
        QWidget* vista = w.ui->graphicsViewPrincipale->viewport();
        trascina(vista, kInizio, kAngolo);
        trascina(vista, kAngolo, kFine);
        for (QGraphicsItem* item : w.currentLayer()->childItems()) {
            auto* muro = dynamic_cast<CTipoMurRec*>(item);
            if (muro && !muro->deleted() && muro->isVisible())
                m_muri << muro;
        }
        QCOMPARE(m_muri.size(), 2);
        for (CTipoMurRec* muro : qAsConst(m_muri))
            QVERIFY2(muro->get3DOgreModel(), "each wall has its entity");
        // The view combo centres the camera on the model.
        emit w.ui->comboBox_vista->activated(kVistaAutocentra);

        QString perche;
        QTRY_VERIFY2_WITH_TIMEOUT(muriInVista(perche), qPrintable(perche), kAttesaMassimaMs);
    }

    void wallsAreLitFaceByFace()
    {
        // The two walls stand at a right angle: the light meets their seen faces at
        // different angles, so a lit view tells them apart; unlit, or without depth
        // (a face drawn over the nearer one), they look the same.
        const QImage immagine = schermata();
        const QRgb a = immagine.pixel(proietta(m_muri.at(0)->getAxeScene().center(), kMetaAltezzaMuro));
        const QRgb b = immagine.pixel(proietta(m_muri.at(1)->getAxeScene().center(), kMetaAltezzaMuro));
        QVERIFY2(std::abs(luminosita(a) - luminosita(b)) > kTolleranzaColore,
                 qPrintable(QStringLiteral("%1 against %2").arg(luminosita(a)).arg(luminosita(b))));
    }

    void aWheelNotchChangesThePicture()
    {
        const QImage prima = schermata();
        const cameraItem* pianta = m_finestra->camera();
        QVERIFY(pianta);
        const QVector3D occhio = pianta->getPositionCamera();
        const float distanza = occhio.distanceToPoint(pianta->getObservedPoint());
        const QPointF centro(host()->width() / 2.0, host()->height() / 2.0);
        QWheelEvent rotella(centro, QPointF(host()->mapToGlobal(centro.toPoint())), QPoint(),
                            QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(host(), &rotella);
        QTRY_VERIFY_WITH_TIMEOUT(schermata() != prima, kAttesaMassimaMs);
        // The plan's camera follows the notch, keeping its distance to the target.
        const cameraItem* dopo = m_finestra->camera();
        QVERIFY(dopo->getPositionCamera() != occhio);
        QVERIFY(qAbs(dopo->getPositionCamera().distanceToPoint(dopo->getObservedPoint()) - distanza) < 0.01f);
    }
};

TAVEM_TEST(TestVista3DUtente)

} // namespace
} // namespace tst_vista3d_utente

#include "tst_vista3d_utente.moc"
