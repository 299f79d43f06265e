// A coloured point cloud in the 3D view on a real display: its points show in their own
// colours in a frame read back. Needs a display with OpenGL (label gl).
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "tests/gl/fotogramma.h"
#include "tests/gl/vistasuospite.h"
#include "tests/mesh/finestramesh.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <OgreRenderWindow.h>

#include <QGuiApplication>
#include <QTest>

#include <memory>
#include <vector>

namespace tst_nuvola3d_gl {
namespace {

constexpr int kLarghezza = 320;
constexpr int kAltezza = 240;
// A square of 400 cm on the floor, points 2 cm apart: red on the west half, green on the
// east one.
constexpr int kPassi = 200;
constexpr float kPasso = 2;
constexpr quint32 kRosso = 0xFF0000FFu; // bytes red, green, blue, alpha
constexpr quint32 kVerde = 0xFF00FF00u;

class TestNuvola3DGL : public QObject
{
    Q_OBJECT

    std::unique_ptr<FinestraMesh> m_finestra;
    std::unique_ptr<myWindowOgre> m_host;
    MainWindow::Avvio m_avvioPrima = MainWindow::Avvio::Completo;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        m_avvioPrima = MainWindow::avvioFinestre();
        MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
        m_finestra = std::make_unique<FinestraMesh>();
        FinestraMesh& f = *m_finestra;
        f.gPOG.elaborazioneInterattiva3D = true;
        f.gPOG.proiettaOmbre3D = false;
        f.m_apertoFile = true;

        // The group's mesh comes with the view, when the model is built.
        auto* gruppo = new OViSEPointcloud(&f);
        gruppo->allocaPunti(kPassi * kPassi);
        float* p = gruppo->getPoints();
        quint32* c = gruppo->getColours();
        for (int i = 0; i < kPassi; ++i) {
            for (int j = 0; j < kPassi; ++j, p += 3) {
                p[0] = i * kPasso;
                p[1] = 0;
                p[2] = j * kPasso;
                *c++ = i < kPassi / 2 ? kRosso : kVerde;
            }
        }
        gruppo->setNumPoints(kPassi * kPassi);
        auto* cloud = new CTipoCloudRec(f.piano, &f);
        cloud->aggiungiGruppo(gruppo);

        f.overlayLayer = new CTipoLucRec;
        f.overlayLayer->setMyDocument(&f);
        f.getScene()->addItem(f.overlayLayer);
        f.createCamera();
        // From the south, above: the whole square in view.
        f.camera()->setLine(QLineF(200, 900, 200, 200));
        f.camera()->setAltezzaCamera(600);
        f.camera()->setAltezzaOsservato(0);
        f.camera()->UpdateNearFar();
        f.camera()->updateHandle();

        QVERIFY(tavemtest::avviaVistaSuOspite(f, m_host, QSize(kLarghezza, kAltezza)));
        QVERIFY(m_ogreApp && m_ogreApp->inizializzato());
        QVERIFY(cloud->get3DOgreModel());
    }

    void cleanupTestCase()
    {
        tavemtest::chiudiVistaSuOspite(m_finestra, m_host);
        MainWindow::setAvvioFinestre(m_avvioPrima);
    }

    void pointsShowTheirColours()
    {
        Ogre::RenderWindow* rw = m_ogreApp->getRenderWindow();
        const std::vector<Ogre::uchar> pixel = tavemtest::leggiFotogramma(rw);
        int rossi = 0;
        int verdi = 0;
        for (size_t y = 0; y < rw->getHeight(); ++y) {
            for (size_t x = 0; x < rw->getWidth(); ++x) {
                const Ogre::ColourValue c = tavemtest::coloreIn(rw, pixel, x, y);
                rossi += c.r > 0.8f && c.g < 0.2f && c.b < 0.2f ? 1 : 0;
                verdi += c.g > 0.8f && c.r < 0.2f && c.b < 0.2f ? 1 : 0;
            }
        }
        QVERIFY2(rossi > 100 && verdi > 100, qPrintable(QStringLiteral("red %1, green %2").arg(rossi).arg(verdi)));
    }
};

TAVEM_TEST(TestNuvola3DGL)

} // namespace
} // namespace tst_nuvola3d_gl

#include "tst_nuvola3d_gl.moc"
