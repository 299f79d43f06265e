// The 3D view from end to end on a real display: a document with walls (a door and a
// window cut into one), a slab and a directional light is built, drawn and read back;
// a click on a wall in the view selects it in the plan, a click on the sky nothing.
// Needs a display with OpenGL (label gl).
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "tests/mesh/finestramesh.h"
#include "tests/gl/fotogramma.h"
#include "tests/gl/vistasuospite.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "view3d/mywindowogre.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <QGuiApplication>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace tst_vista3d {
namespace {

constexpr int kLarghezza = 320;
constexpr int kAltezza = 240;
// Wall along the plan's x axis, with a window and a door; the other along y, apart.
constexpr double kLunghezzaMuro = 400;
constexpr double kMezzoSpessore = 15;
constexpr double kAltezzaMuro = 300;
const QPointF kInizioMuroX(0, 0);
const QPointF kInizioMuroY(-150, 100);
constexpr double kDistanzaFinestra = 40;
constexpr double kLarghezzaFinestra = 80;
constexpr double kDavanzale = 90;
constexpr double kAltezzaFinestra = 120;
constexpr double kDistanzaPorta = 160;
constexpr double kLarghezzaPorta = 90;
constexpr double kAltezzaPorta = 210;
// A solid stretch of each wall, clear of the openings, half-way up.
constexpr double kAscissaPiena = 320;
constexpr double kMetaAltezza = kAltezzaMuro / 2;
constexpr double kSpessoreSolaio = 20;
constexpr double kAngoloLuceVerticale = 30;
// A light's plan angle that points it along the plan's +y, or its -y.
constexpr double kVersoPianoYPositivo = 90;
constexpr double kVersoPianoYNegativo = 270;
// The view's corner: the model is framed well inside it.
const QPointF kPuntoCielo(1, 1);
constexpr double kTolleranzaColore = 0.03;
// A face the light meets head-on is clearly brighter than one it grazes.
constexpr double kScartoLuce = 0.1;
// The plan's camera looks at the model from the south-west and above, far enough for
// the whole of it to show with sky around.
const QLineF kVisuale(-360, 735, 125, 250);
constexpr double kAltezzaOcchio = 635;
constexpr double kAltezzaOsservato = 150;

double luminosita(const Ogre::ColourValue& c) { return (c.r + c.g + c.b) / 3; }

bool coloreVicino(const Ogre::ColourValue& a, const Ogre::ColourValue& b)
{
    return std::abs(a.r - b.r) < kTolleranzaColore && std::abs(a.g - b.g) < kTolleranzaColore
           && std::abs(a.b - b.b) < kTolleranzaColore;
}

class TestVista3D : public QObject
{
    Q_OBJECT

    std::unique_ptr<FinestraMesh> m_finestra;
    std::unique_ptr<myWindowOgre> m_host;
    Ogre3DWin* m_vista = nullptr;
    MainWindow::Avvio m_avvioPrima = MainWindow::Avvio::Completo;
    CTipoMurRec* m_muroX = nullptr;
    CTipoMurRec* m_muroY = nullptr;
    CTipoLuceRec* m_luce = nullptr;
    std::vector<Ogre::uchar> m_pixel;

    CTipoMurRec* muro(QPointF inizio, QPointF fine)
    {
        auto* m = new CTipoMurRec(m_finestra->piano, m_finestra.get());
        m->setPosNoSignal(inizio);
        m->setLine(QLineF(QPointF(0, 0), fine - inizio));
        m->setSpessP(kMezzoSpessore, kMezzoSpessore);
        m->refreshSelectionPolygon(-1);
        m->setAltezze(kAltezzaMuro, kAltezzaMuro);
        return m;
    }

    static void vano(CTipoMurRec* m, double distanza, double larghezza, double davanzale, double altezza, bool porta)
    {
        CTipoAperturaRec modello(nullptr, m->myDocument());
        CTipoAperturaRec* a = m->addOpeningNew(distanza, larghezza, &modello);
        a->setPortaSI(porta);
        a->setDavSoglia(davanzale);
        a->setAltezza(altezza);
        m->updateOpening();
    }

    Ogre::Camera* camera() const { return m_vista->sceneManager()->getCamera("myCam"); }

    // Where a plan point at a height falls in the view, in logical pixels.
    QPointF proietta(QPointF pianta, double quota) const
    {
        Ogre::Camera* cam = camera();
        const Ogre::Vector3 schermo = cam->getProjectionMatrix() * (cam->getViewMatrix()
                                      * Ogre::Vector3(Ogre::Real(pianta.x()), Ogre::Real(quota), Ogre::Real(pianta.y())));
        return QPointF((schermo.x + 1) / 2 * m_host->width(), (1 - schermo.y) / 2 * m_host->height());
    }

    // Draws a frame and keeps it for colourAt.
    void disegna() { m_pixel = tavemtest::leggiFotogramma(m_vista->getRenderWindow()); }

    Ogre::ColourValue coloreIn(QPointF logico) const
    {
        const qreal rapporto = m_host->devicePixelRatio();
        return tavemtest::coloreIn(m_vista->getRenderWindow(), m_pixel, size_t(logico.x() * rapporto),
                                   size_t(logico.y() * rapporto));
    }

    Ogre::ColourValue sfondo() const { return camera()->getViewport()->getBackgroundColour(); }

    // The side of a wall the camera sees, as a plan offset from its axis.
    QPointF latoVisto(CTipoMurRec* m) const
    {
        const Ogre::Vector3 occhio = camera()->getDerivedPosition();
        const QLineF asse = m->line().translated(m->pos());
        const QPointF normale(-asse.dy() / asse.length(), asse.dx() / asse.length());
        const QPointF versoOcchio = QPointF(occhio.x, occhio.z) - asse.center();
        const double verso = normale.x() * versoOcchio.x() + normale.y() * versoOcchio.y();
        return (verso >= 0 ? 1.0 : -1.0) * kMezzoSpessore * normale;
    }

    QPointF puntoPieno(CTipoMurRec* m) const
    {
        const QLineF asse = m->line().translated(m->pos());
        return asse.pointAt(kAscissaPiena / asse.length()) + latoVisto(m);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        // The window starts no view of its own while it is built: the view comes on the
        // small host window below, once the document is there.
        m_avvioPrima = MainWindow::avvioFinestre();
        MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
        m_finestra = std::make_unique<FinestraMesh>();
        FinestraMesh& f = *m_finestra;
        f.gPOG.elaborazioneInterattiva3D = true;
        f.gPOG.proiettaOmbre3D = false;
        // A document is open: the view adds no default light of its own.
        f.m_apertoFile = true;

        m_muroX = muro(kInizioMuroX, kInizioMuroX + QPointF(kLunghezzaMuro, 0));
        vano(m_muroX, kDistanzaFinestra, kLarghezzaFinestra, kDavanzale, kAltezzaFinestra, false);
        vano(m_muroX, kDistanzaPorta, kLarghezzaPorta, 0, kAltezzaPorta, true);
        m_muroY = muro(kInizioMuroY, kInizioMuroY + QPointF(0, kLunghezzaMuro));
        f.poligono(QPolygonF({{0, 50}, {200, 50}, {200, 250}, {0, 250}}), solaio, 0, kSpessoreSolaio);
        m_luce = new CTipoLuceRec(kDirectionLight, f.piano);
        m_luce->setMyDocument(&f);
        f.overlayLayer = new CTipoLucRec;
        f.overlayLayer->setMyDocument(&f);
        f.getScene()->addItem(f.overlayLayer);
        f.createCamera();
        f.camera()->setLine(kVisuale);
        f.camera()->setAltezzaCamera(kAltezzaOcchio);
        f.camera()->setAltezzaOsservato(kAltezzaOsservato);
        f.camera()->UpdateNearFar();
        f.camera()->updateHandle();

        QVERIFY(tavemtest::avviaVistaSuOspite(f, m_host, QSize(kLarghezza, kAltezza)));
        m_vista = m_ogreApp;
        QVERIFY(m_vista);
        QVERIFY(m_vista->inizializzato());
        QVERIFY(m_vista->getRenderWindow());
        QVERIFY(m_muroX->get3DOgreModel());
        QVERIFY(m_muroY->get3DOgreModel());
        QVERIFY(m_luce->getLightOgre3d());
    }

    void cleanupTestCase()
    {
        tavemtest::chiudiVistaSuOspite(m_finestra, m_host);
        m_vista = nullptr;
        MainWindow::setAvvioFinestre(m_avvioPrima);
    }

    void wallsShowWhereTheyProject()
    {
        disegna();
        for (CTipoMurRec* m : {m_muroX, m_muroY}) {
            const QPointF punto = proietta(puntoPieno(m), kMetaAltezza);
            QVERIFY2(QRectF(0, 0, kLarghezza, kAltezza).contains(punto), "the wall is in view");
            QVERIFY2(!coloreVicino(coloreIn(punto), sfondo()), m == m_muroX ? "x wall" : "y wall");
        }
        QVERIFY(coloreVicino(coloreIn(kPuntoCielo), sfondo()));
        // Nothing stands behind the wall: through its window and its door the sky shows.
        const QLineF asse = m_muroX->line().translated(m_muroX->pos());
        const struct { double centro; double quota; const char* nome; } vani[] = {
            {kDistanzaFinestra + kLarghezzaFinestra / 2, kDavanzale + kAltezzaFinestra / 2, "window"},
            {kDistanzaPorta + kLarghezzaPorta / 2, kAltezzaPorta / 2, "door"}};
        for (const auto& v : vani) {
            const QPointF centro = asse.pointAt(v.centro / asse.length()) + latoVisto(m_muroX);
            QVERIFY2(coloreVicino(coloreIn(proietta(centro, v.quota)), sfondo()), v.nome);
        }
    }

    void faceTowardsTheLightIsBrighter()
    {
        // The light meets the seen face of the x wall head-on and runs along the seen
        // face of the y wall.
        const QPointF lato = latoVisto(m_muroX);
        m_luce->setAngoloOrizzontale(lato.y() > 0 ? kVersoPianoYNegativo : kVersoPianoYPositivo);
        m_luce->setAngoloVerticale(kAngoloLuceVerticale);
        m_vista->updateLight(m_luce->getLightOgre3d(), m_luce);
        disegna();
        const Ogre::ColourValue illuminata = coloreIn(proietta(puntoPieno(m_muroX), kMetaAltezza));
        const Ogre::ColourValue radente = coloreIn(proietta(puntoPieno(m_muroY), kMetaAltezza));
        QVERIFY2(luminosita(illuminata) > luminosita(radente) + kScartoLuce,
                 qPrintable(QStringLiteral("%1 against %2").arg(luminosita(illuminata)).arg(luminosita(radente))));
    }

    void clickSelectsTheWallInThePlan_data()
    {
        QTest::addColumn<bool>("cielo");
        QTest::addColumn<bool>("shift");
        QTest::newRow("on the wall") << false << false;
        QTest::newRow("on the sky") << true << false;
        QTest::newRow("on the wall with Shift held") << false << true;
    }
    void clickSelectsTheWallInThePlan()
    {
        QFETCH(bool, cielo);
        QFETCH(bool, shift);
        FinestraMesh& f = *m_finestra;
        m_muroY->selectItem();
        QVERIFY(m_muroY->isSelected());
        f.m_selezione3d = true;
        const QPointF punto = cielo ? kPuntoCielo : proietta(puntoPieno(m_muroX), kMetaAltezza);
        const Ogre::Vector3 occhio = camera()->getDerivedPosition();
        if (shift)
            QTest::keyPress(m_host.get(), Qt::Key_Shift);
        QTest::mouseClick(m_host.get(), Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                          punto.toPoint());
        if (shift)
            QTest::keyRelease(m_host.get(), Qt::Key_Shift, Qt::ShiftModifier);
        f.m_selezione3d = false;

        QCOMPARE(m_muroX->isSelected(), !cielo);
        QCOMPARE(m_muroY->isSelected(), shift);
        // A pick never moves the camera.
        QCOMPARE(camera()->getDerivedPosition(), occhio);
        m_muroX->deselectItem();
        m_muroY->deselectItem();
    }
};

TAVEM_TEST(TestVista3D)

} // namespace
} // namespace tst_vista3d

#include "tst_vista3d.moc"
