// The render job: frames and status texts, the stop, an empty model, a picture that
// cannot be made, the picture read back, the renderer objects it makes (camera, lights,
// renderer, image operations) and the snapshot it works from.
#include "tests/render/finestrarender.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include "app/formmainwindow.h"
#include "platform/osp/osp.h"
#include "platform/osp/ospispezione.h"
#include "render/osprayworker.h"
#include "render/renderospray.h"
#include "styles/colorbutton.h"

#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <array>
#include <cmath>
#include <limits>

namespace tst_osprayviewer_lavoro {
namespace {

constexpr QSize kDimensione(160, 120);

IstantaneaRender istantanea(FinestraRender& win, int fotogrammi = 3)
{
    win.ricostruisci();
    PreferencesOSPray prefs = win.m_ospPrefViewer;
    prefs.dimImg = kDimensione;
    prefs.nMaxIter = fotogrammi;
    IstantaneaRender dati = istantaneaRender(&win, prefs, win.m_ospImageOpt);
    dati.inizio = QTime::currentTime();
    return dati;
}

struct Esito {
    QList<QImage> fotogrammi;
    QStringList testi;
    int fine = 0;
};

Esito esegui(const IstantaneaRender& dati, bool fermo = false)
{
    std::atomic<bool> stop{fermo};
    OSPRayWorker lavoro(dati, &stop);
    Esito esito;
    QObject::connect(&lavoro, &OSPRayWorker::pixmapReady, [&esito](const QImage& i) { esito.fotogrammi << i; });
    QObject::connect(&lavoro, &OSPRayWorker::progresso, [&esito](const QString& t) { esito.testi << t; });
    QObject::connect(&lavoro, &OSPRayWorker::finished, [&esito] { ++esito.fine; });
    lavoro.run();
    return esito;
}

QString frazione(const QString& testo)
{
    return testo.section(QLatin1Char(' '), 4, 4);
}

// Where a point of the plan (x, y, height) falls in the picture, by the renderer's
// pinhole: its frame, the camera's basis from the direction and up, buffer row 0 on top.
QPointF proietta(const CameraRender& c, QSize dimensione, QVector3D punto)
{
    auto quadro = [](QVector3D p) { return QVector3D(p.x(), -p.z(), p.y()) * scalaOspray; };
    const QVector3D occhio = quadro(c.occhio);
    const QVector3D avanti = (quadro(c.osservato) - occhio).normalized();
    const QVector3D destra = QVector3D::crossProduct(avanti, QVector3D(0, 1, 0)).normalized();
    const QVector3D su = QVector3D::crossProduct(destra, avanti);
    const QVector3D v = quadro(punto) - occhio;
    const double z = QVector3D::dotProduct(v, avanti);
    const double altezzaPiano = 2 * std::tan(c.fovyRadianti / 2);
    const double aspetto = double(dimensione.width()) / dimensione.height();
    const double sx = QVector3D::dotProduct(v, destra) / z / (altezzaPiano * aspetto) + 0.5;
    const double sy = QVector3D::dotProduct(v, su) / z / altezzaPiano + 0.5;
    return QPointF(sx * dimensione.width(), sy * dimensione.height());
}

// Mean luminance and alpha of the 5 × 5 pixels around `p`.
QPair<double, double> campione(const QImage& immagine, QPointF p)
{
    double luce = 0;
    double alfa = 0;
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor c = immagine.pixelColor(int(p.x()) + dx, int(p.y()) + dy);
            luce += 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
            alfa += c.alphaF();
            ++n;
        }
    }
    return {luce / n, alfa / n};
}

// A device of the test's own, which the render leaves alone.
struct Dispositivo {
    Dispositivo()
    {
        int argc = 1;
        const char* argv[] = {"test"};
        ok = ospInit(&argc, argv) == OSP_NO_ERROR;
    }
    ~Dispositivo()
    {
        if (ok)
            ospShutdown();
    }
    bool ok = false;
};

template <class T>
T valore(OSPObject o, const char* nome, OSPDataType atteso)
{
    OSPDataType tipo = OSP_UNKNOWN;
    const void* v = nullptr;
    if (!osp::parametro(o, nome, &tipo, &v) || tipo != atteso || !v)
        return T{};
    return *static_cast<const T*>(v);
}

using Vec3 = std::array<float, 3>;

bool vicini(const Vec3& a, const Vec3& b)
{
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > 1e-5f)
            return false;
    }
    return true;
}

QList<OSPObject> oggetti(OSPObject o, const char* nome)
{
    const auto dati = valore<OSPData>(o, nome, OSP_DATA);
    QList<OSPObject> lista;
    if (!dati)
        return lista;
    const auto* primo = static_cast<const OSPObject*>(osp::elementi(dati));
    for (uint64_t i = 0; i < osp::numeroElementi(dati); ++i)
        lista << primo[i];
    return lista;
}

// One triangle of the null material: the least model that renders.
IstantaneaRender triangolo()
{
    IstantaneaRender dati;
    TriangoloOspray t;
    // (plan x, height, plan y) per vertex: upright in the plane y = 0, facing the camera.
    t.vertici = {0, 0, 0, 100, 0, 0, 0, 100, 0};
    dati.geometria.soup[GeometriaRender::kChiaveNeutra] << t;
    dati.prefs.dimImg = QSize(32, 24);
    dati.camera.occhio = QVector3D(50, -500, 100);
    dati.camera.osservato = QVector3D(50, 0, 50);
    return dati;
}

class TestOSPRayViewerLavoro : public QObject
{
    Q_OBJECT

private slots:
    // Three frames, three pictures, the status texts 0/3 to 2/3, then the end.
    void threeFrames()
    {
        FinestraRender win;
        win.modelloDiProva();
        const Esito esito = esegui(istantanea(win));
        QCOMPARE(esito.fotogrammi.size(), 3);
        QCOMPARE(esito.testi.size(), 3);
        QCOMPARE(frazione(esito.testi.at(0)), QStringLiteral("0/3"));
        QCOMPARE(frazione(esito.testi.at(1)), QStringLiteral("1/3"));
        QCOMPARE(frazione(esito.testi.at(2)), QStringLiteral("2/3"));
        QVERIFY(esito.testi.at(0).startsWith(QStringLiteral("Sto generando il rendering..... 0/3 - ")));
        QCOMPARE(esito.fine, 1);
        for (const QImage& i : esito.fotogrammi)
            QCOMPARE(i.size(), kDimensione);
    }

    // A stop set before the first frame: that frame is the last, marked N/N.
    void stopBeforeTheFirstFrame()
    {
        FinestraRender win;
        win.modelloDiProva();
        const Esito esito = esegui(istantanea(win), true);
        QCOMPARE(esito.fotogrammi.size(), 1);
        QCOMPARE(esito.testi.size(), 1);
        QCOMPARE(frazione(esito.testi.first()), QStringLiteral("3/3"));
        QCOMPARE(esito.fine, 1);
    }

    // No geometry: no picture, no text, and the end all the same. A picture below 1 × 1
    // is told on the status bar before anything is made.
    void nothingToRender_data()
    {
        QTest::addColumn<bool>("modello");
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<int>("testi");
        QTest::newRow("empty model") << false << kDimensione << 0;
        QTest::newRow("no width") << true << QSize(0, 120) << 1;
        QTest::newRow("no height") << true << QSize(160, -1) << 1;
    }

    void nothingToRender()
    {
        QFETCH(bool, modello);
        QFETCH(QSize, dimensione);
        QFETCH(int, testi);
        FinestraRender win;
        if (modello)
            win.modelloDiProva();
        IstantaneaRender dati = istantanea(win);
        dati.prefs.dimImg = dimensione;
        const Esito esito = esegui(dati);
        QCOMPARE(esito.fotogrammi.size(), 0);
        QCOMPARE(esito.testi.size(), testi);
        QCOMPARE(esito.fine, 1);
        QVERIFY(!ospGetCurrentDevice());
    }

    // The picture read back: the walls where they project, the face the light falls on
    // brighter than the one it grazes, nothing (alpha 0) where no ray hits; two runs
    // give the same picture.
    void pictureReadBack()
    {
        FinestraRender win;
        win.modelloDiProva();
        const IstantaneaRender dati = istantanea(win);
        const Esito primo = esegui(dati);
        QCOMPARE(primo.fotogrammi.size(), 3);
        const QImage immagine = primo.fotogrammi.last();

        const auto illuminata = campione(immagine, proietta(dati.camera, kDimensione,
                                                            QVector3D(-FinestraRender::kMezzoSpessore, 250, 150)));
        const auto radente = campione(immagine, proietta(dati.camera, kDimensione,
                                                         QVector3D(200, -FinestraRender::kMezzoSpessore, 150)));
        // Hit (the smoothing filter may soften an edge pixel of the sample a little).
        QVERIFY(illuminata.second > 0.99);
        QVERIFY(radente.second > 0.99);
        QVERIFY2(illuminata.first > radente.first + 0.05,
                 qPrintable(QStringLiteral("%1 vs %2").arg(illuminata.first).arg(radente.first)));
        // The top corners look above the horizon.
        QCOMPARE(immagine.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(immagine.pixelColor(kDimensione.width() - 1, 0).alpha(), 0);

        const Esito secondo = esegui(dati);
        QCOMPARE(secondo.fotogrammi.last(), immagine);
    }

    // The frames add to one picture: its estimated error falls from frame to frame.
    void varianceFalls()
    {
        FinestraRender win;
        win.modelloDiProva();
        const IstantaneaRender dati = istantanea(win);
        Dispositivo dispositivo;
        QVERIFY(dispositivo.ok);
        const ScenaOspray scena(dati);
        QVERIFY(!scena.vuota());
        QList<float> varianze;
        for (int i = 0; i < 4; ++i) {
            OSPFuture f = ospRenderFrame(scena.frameBuffer(), scena.renderer(), scena.camera(), scena.world());
            ospWait(f, OSP_FRAME_FINISHED);
            ospRelease(f);
            varianze << ospGetVariance(scena.frameBuffer());
        }
        QVERIFY(std::isfinite(varianze.at(1)));
        QVERIFY2(varianze.at(3) < varianze.at(1), qPrintable(QStringLiteral("%1 then %2").arg(varianze.at(1)).arg(varianze.at(3))));
    }

    void pointAndSpotIntensity_data()
    {
        QTest::addColumn<double>("attenuazione");
        QTest::addColumn<double>("fattore");
        QTest::newRow("none") << 0.0 << 600.0;
        QTest::newRow("one") << 1.0 << 325.0;
        QTest::newRow("two") << 2.0 << 50.0;
        // Beyond 2 the light would turn negative: held at 2.
        QTest::newRow("three") << 3.0 << 50.0;
        QTest::newRow("negative") << -1.0 << 600.0;
    }

    void pointAndSpotIntensity()
    {
        QFETCH(double, attenuazione);
        QFETCH(double, fattore);
        QCOMPARE(fattoreIntensita(attenuazione), fattore);
    }

    // The lights as the renderer gets them: point and spot lights with their element's
    // colour and intensity times the factor, the directional one with the 3D light's
    // colour, positions and directions in the renderer's frame, the ambient light last.
    void lightsReadBack()
    {
        Dispositivo dispositivo;
        QVERIFY(dispositivo.ok);
        IstantaneaRender dati = triangolo();
        LuceRender punto;
        punto.tipo = LuceRender::kPunto;
        punto.posizione = QVector3D(100, 250, -30);
        punto.attenuazioneCostante = 2;
        punto.coloreElemento = QColor(255, 0, 0);
        punto.intensitaElemento = 2;
        LuceRender direzionale;
        direzionale.tipo = LuceRender::kDirezionale;
        direzionale.direzione = QVector3D(0.6f, -0.8f, 0);
        direzionale.coloreDiffuso = QColor(0, 0, 255);
        direzionale.coloreElemento = QColor(255, 255, 255);
        direzionale.intensitaElemento = 3;
        LuceRender spot;
        spot.tipo = LuceRender::kSpot;
        spot.posizione = QVector3D(0, 300, 0);
        spot.direzione = QVector3D(0, -1, 0);
        spot.angoloInternoRadianti = qDegreesToRadians(30.0);
        spot.angoloEsternoRadianti = qDegreesToRadians(40.0);
        spot.attenuazioneCostante = 0;
        spot.coloreElemento = QColor(0, 255, 0);
        dati.luci = {punto, direzionale, spot};
        dati.cursoreAmbiente = 40;
        dati.coloreAmbiente = QColor(255, 255, 0);
        const ScenaOspray scena(dati);

        const QList<OSPObject> luci = oggetti(scena.world(), "light");
        QCOMPARE(luci.size(), 4);
        QCOMPARE(QByteArray(osp::tipo(luci.at(0))), QByteArray("sphere"));
        QCOMPARE(valore<float>(luci.at(0), "intensity", OSP_FLOAT), 100.0f);
        QCOMPARE(valore<uint32_t>(luci.at(0), "intensityQuantity", OSP_UINT), 2u);
        QVERIFY(vicini(valore<Vec3>(luci.at(0), "position", OSP_VEC3F), Vec3{1.0f, -2.5f, -0.3f}));
        QVERIFY(vicini(valore<Vec3>(luci.at(0), "color", OSP_VEC3F), Vec3{1, 0, 0}));

        QCOMPARE(QByteArray(osp::tipo(luci.at(1))), QByteArray("distant"));
        QCOMPARE(valore<float>(luci.at(1), "intensity", OSP_FLOAT), 15.0f);
        QVERIFY(vicini(valore<Vec3>(luci.at(1), "direction", OSP_VEC3F), Vec3{0.6f, 0.8f, 0.0f}));
        QVERIFY(vicini(valore<Vec3>(luci.at(1), "color", OSP_VEC3F), Vec3{0, 0, 1}));

        QCOMPARE(QByteArray(osp::tipo(luci.at(2))), QByteArray("spot"));
        QCOMPARE(valore<float>(luci.at(2), "intensity", OSP_FLOAT), 600.0f);
        QVERIFY(qAbs(valore<float>(luci.at(2), "openingAngle", OSP_FLOAT) - 40.0f) < 1e-4f);
        QVERIFY(qAbs(valore<float>(luci.at(2), "penumbraAngle", OSP_FLOAT) - 5.0f) < 1e-4f);

        QCOMPARE(QByteArray(osp::tipo(luci.at(3))), QByteArray("ambient"));
        QCOMPARE(valore<float>(luci.at(3), "intensity", OSP_FLOAT), 2.0f);
        QCOMPARE(valore<uint32_t>(luci.at(3), "intensityQuantity", OSP_UINT), 1u);
        QVERIFY(vicini(valore<Vec3>(luci.at(3), "color", OSP_VEC3F), Vec3{1, 1, 0}));
    }

    // A perspective 3D camera gives its vertical field in degrees; an orthographic one
    // its window height in metres. The position is the plan camera's, mirrored.
    void cameraReadBack()
    {
        Dispositivo dispositivo;
        QVERIFY(dispositivo.ok);
        IstantaneaRender dati = triangolo();
        dati.camera.fovyRadianti = qDegreesToRadians(45.0);
        {
            const ScenaOspray scena(dati);
            QCOMPARE(QByteArray(osp::tipo(scena.camera())), QByteArray("perspective"));
            QVERIFY(qAbs(valore<float>(scena.camera(), "fovy", OSP_FLOAT) - 45.0f) < 1e-4f);
            QVERIFY(vicini(valore<Vec3>(scena.camera(), "position", OSP_VEC3F), Vec3{0.5f, -1.0f, -5.0f}));
            QVERIFY(vicini(valore<Vec3>(scena.camera(), "direction", OSP_VEC3F), Vec3{0.0f, 50.0f, 500.0f}));
            QCOMPARE(valore<float>(scena.camera(), "aspect", OSP_FLOAT), 32.0f / 24.0f);
        }
        dati.camera.prospettiva = false;
        dati.camera.altezzaOrtogonale = 1234;
        const ScenaOspray scena(dati);
        QCOMPARE(QByteArray(osp::tipo(scena.camera())), QByteArray("orthographic"));
        QVERIFY(qAbs(valore<float>(scena.camera(), "height", OSP_FLOAT) - 12.34f) < 1e-4f);
    }

    // The renderer takes the settings; the denoiser is an image operation only when
    // asked, after the tone mapper.
    void rendererAndImageOperations_data()
    {
        QTest::addColumn<bool>("denoise");
        QTest::addColumn<QByteArrayList>("operazioni");
        QTest::newRow("denoised") << true << QByteArrayList{"tonemapper", "denoiser"};
        QTest::newRow("not denoised") << false << QByteArrayList{"tonemapper"};
    }

    void rendererAndImageOperations()
    {
        QFETCH(bool, denoise);
        QFETCH(QByteArrayList, operazioni);
        Dispositivo dispositivo;
        QVERIFY(dispositivo.ok);
        IstantaneaRender dati = triangolo();
        dati.prefs.denoise = denoise;
        dati.prefs.maxPathLength = 7;
        dati.opzioni.contrast = 1.5f;
        const ScenaOspray scena(dati);
        QCOMPARE(QByteArray(osp::tipo(scena.renderer())), QByteArray("pathtracer"));
        QCOMPARE(valore<bool>(scena.renderer(), "denoising", OSP_BOOL), denoise);
        QCOMPARE(valore<int>(scena.renderer(), "maxPathLength", OSP_INT), 7);
        QByteArrayList tipi;
        const QList<OSPObject> lista = oggetti(scena.frameBuffer(), "imageOperation");
        for (OSPObject o : lista)
            tipi << QByteArray(osp::tipo(o));
        QCOMPARE(tipi, operazioni);
        QCOMPARE(valore<float>(lista.first(), "contrast", OSP_FLOAT), 1.5f);
    }

    // The snapshot: the visible 3D light with its element's colour and intensity, the
    // ambient controls, the settings as copies.
    void snapshot()
    {
        tavemtest::PrompterProva prompter;
        FinestraRender win;
        win.modelloDiProva();
        win.luce->setLightColor(QColor(200, 100, 50));
        win.luce->setIntensita(0.7);
        win.ui->horizontalSlider_IntensitaLuceAmbiene->setValue(30);
        win.ui->pushButton_ColoreLuceAmbiente->setColor(QColor(1, 2, 3));
        IstantaneaRender dati = istantanea(win);
        QCOMPARE(dati.luci.size(), 1);
        QCOMPARE(dati.luci.first().tipo, LuceRender::kDirezionale);
        QCOMPARE(dati.luci.first().coloreElemento, QColor(200, 100, 50));
        QCOMPARE(dati.luci.first().intensitaElemento, 0.7);
        QVERIFY(qAbs(dati.luci.first().direzione.y() + 0.5f) < 1e-4f);
        QCOMPARE(dati.cursoreAmbiente, 30);
        QCOMPARE(dati.coloreAmbiente, QColor(1, 2, 3));
        QVERIFY(!dati.geometria.soup.isEmpty());
        win.m_ospPrefViewer.nMaxIter = 99;
        QCOMPARE(dati.prefs.nMaxIter, 3);
        // A switched-off light is not rendered.
        win.luce->setAccesa(false);
        QVERIFY(istantanea(win).luci.isEmpty());
    }

    // A variance threshold in the settings stops the tiles that have converged (the open
    // sky first): the job traces fewer rays, with the same frames and status texts.
    void varianceThresholdSavesRays()
    {
        FinestraRender win;
        win.modelloDiProva();
        Dispositivo dispositivo;
        QVERIFY(dispositivo.ok);
        const int n = 8;
        uint64_t raggi[2] = {};
        for (int i = 0; i < 2; ++i) {
            IstantaneaRender dati = istantanea(win, n);
            dati.prefs.varianceThreshold = i == 0 ? 0.0f : 0.05f;
            const uint64_t prima = osp::raggiTracciati();
            const Esito esito = esegui(dati);
            raggi[i] = osp::raggiTracciati() - prima;
            QCOMPARE(esito.fotogrammi.size(), n);
            QCOMPARE(esito.testi.size(), n);
            QCOMPARE(frazione(esito.testi.last()), QStringLiteral("7/8"));
        }
        QVERIFY2(raggi[1] < 0.8 * raggi[0], qPrintable(QStringLiteral("%1 rays with the threshold, %2 without").arg(raggi[1]).arg(raggi[0])));
    }

    void progressText_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<qint64>("trascorsi");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("first of three") << 0 << 3 << qint64(1500) << "Sto generando il rendering..... 0/3 - 00:00:03";
        QTest::newRow("last of three") << 2 << 3 << qint64(3000) << "Sto generando il rendering..... 2/3 - 00:00:00";
        QTest::newRow("stopped") << 3 << 3 << qint64(4000) << "Sto generando il rendering..... 3/3 - ";
        QTest::newRow("a day or more") << 0 << 2 << qint64(90000000) << "Sto generando il rendering..... 0/2 - ";
    }

    void progressText()
    {
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(qint64, trascorsi);
        QFETCH(QString, atteso);
        QCOMPARE(testoProgresso(k, n, trascorsi), atteso);
    }
};

TAVEM_TEST(TestOSPRayViewerLavoro)

} // namespace
} // namespace tst_osprayviewer_lavoro

#include "tst_osprayviewer_lavoro.moc"
