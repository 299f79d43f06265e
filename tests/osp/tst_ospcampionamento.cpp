// How much the path tracer samples and how far a path goes: with a variance threshold the
// tiles that have converged stop taking samples while the noisy ones go on, and the path
// length and the diffuse bounces each bound the light a path gathers.
#include "platform/osp/ospispezione.h"
#include "tests/osp/scenaprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cmath>

using namespace ospprova;

namespace tst_ospcampionamento {
namespace {

void quad(MeshProva &m, Vec3 a, Vec3 b, Vec3 c, Vec3 d)
{
    const uint32_t base = uint32_t(m.posizioni.size() / 3);
    for (const Vec3 &v : {a, b, c, d}) {
        m.posizioni.insert(m.posizioni.end(), v.begin(), v.end());
        m.uv.insert(m.uv.end(), {0.0f, 0.0f});
    }
    m.indici.insert(m.indici.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

OSPMaterial materiale(const char *tipo)
{
    OSPMaterial mat = ospNewMaterial(tipo);
    if (std::strcmp(tipo, "metal") == 0) {
        const float ruvidita = 0.0f;
        ospSetParam(mat, "roughness", OSP_FLOAT, &ruvidita);
    } else {
        const Vec3 kd{0.6f, 0.6f, 0.6f};
        ospSetParam(mat, "kd", OSP_VEC3F, kd.data());
    }
    ospCommit(mat);
    return mat;
}

OSPGeometricModel modello(const MeshProva &m, const char *tipo)
{
    OSPGeometry g = m.geometria();
    OSPGeometricModel mod = ospNewGeometricModel(g);
    OSPMaterial mat = materiale(tipo);
    ospSetParam(mod, "material", OSP_MATERIAL, &mat);
    ospCommit(mod);
    ospRelease(mat);
    ospRelease(g);
    return mod;
}

struct Limiti {
    int campioni = 1;
    float soglia = 0.0f;
    int percorso = 20, diffusioni = 20;
};

void nuovoRenderer(ScenaProva &s, const Limiti &l, float cielo)
{
    if (s.renderer)
        ospRelease(s.renderer);
    s.renderer = ospNewRenderer("pathtracer");
    const float sfondo[4] = {cielo, cielo, cielo, 1.0f};
    const int roulette = 1000; // no early ends by chance: only the limits under test
    ospSetParam(s.renderer, "backgroundColor", OSP_VEC4F, sfondo);
    ospSetParam(s.renderer, "pixelSamples", OSP_INT, &l.campioni);
    ospSetParam(s.renderer, "varianceThreshold", OSP_FLOAT, &l.soglia);
    ospSetParam(s.renderer, "maxPathLength", OSP_INT, &l.percorso);
    ospSetParam(s.renderer, "maxScatteringEvents", OSP_INT, &l.diffusioni);
    ospSetParam(s.renderer, "roulettePathLength", OSP_INT, &roulette);
    ospCommit(s.renderer);
}

// The picture after `frame` frames from a fresh frame buffer.
std::vector<float> rendi(ScenaProva &s, const Limiti &l, int frame, float cielo = 0.0f)
{
    nuovoRenderer(s, l, cielo);
    s.nuovoFrameBuffer();
    for (int i = 0; i < frame; ++i)
        s.frame();
    return s.colore();
}

double mediaLuce(const std::vector<float> &c)
{
    double somma = 0;
    for (size_t i = 0; i < c.size(); i += 4)
        somma += (c[i] + c[i + 1] + c[i + 2]) / 3.0;
    return somma / double(c.size() / 4);
}

double scartoQuadratico(const std::vector<float> &a, const std::vector<float> &b)
{
    double somma = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3)
            somma += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(somma / double(a.size() / 4 * 3));
}

class TestOspCampionamento : public QObject
{
    Q_OBJECT

    Errori m_errori;
    ScenaProva m_scena;

    // A nook (walls on three sides and a roof, open towards the camera) on a floor in the
    // sun, under an open sky that fills the top of the picture: its inside is lit only
    // by the light the floor throws back.
    void nicchiaSottoIlCielo()
    {
        MeshProva m;
        m.pavimento(0.0f, 5.0f);
        const float x0 = -0.5f, x1 = 0.5f, z0 = 0.0f, z1 = 1.2f, h = -1.2f;
        quad(m, {x0, 0, z0}, {x0, h, z0}, {x0, h, z1}, {x0, 0, z1});
        quad(m, {x1, 0, z0}, {x1, 0, z1}, {x1, h, z1}, {x1, h, z0});
        quad(m, {x0, 0, z1}, {x0, h, z1}, {x1, h, z1}, {x1, 0, z1});
        quad(m, {x0, h, z0}, {x1, h, z0}, {x1, h, z1}, {x0, h, z1});
        m_scena.larghezza = 64;
        m_scena.altezza = 48;
        m_scena.posizioneCamera = {0.0f, -0.6f, -3.0f};
        m_scena.bersaglio = {0.0f, -2.05f, 0.6f};
        m_scena.direzioneLuce = {0.0f, 1.0f, -0.8f};
        m_scena.intensitaAmbiente = 0.0f;
        OSPGeometricModel mod = modello(m, "obj");
        m_scena.costruisci({mod});
        ospRelease(mod);
    }

    // A closed room of 4 × 4 × 2.5 m with a window in one wall, the sun shining in
    // through it onto the floor.
    void stanzaConFinestra()
    {
        MeshProva m;
        const float l = 2.0f, h = -2.5f;
        const float fx0 = -0.6f, fx1 = 0.6f, fh0 = -0.8f, fh1 = -1.8f;
        quad(m, {-l, 0, -l}, {l, 0, -l}, {l, 0, l}, {-l, 0, l});
        quad(m, {-l, h, -l}, {-l, h, l}, {l, h, l}, {l, h, -l});
        quad(m, {-l, 0, -l}, {-l, h, -l}, {l, h, -l}, {l, 0, -l});
        quad(m, {-l, 0, -l}, {-l, 0, l}, {-l, h, l}, {-l, h, -l});
        quad(m, {l, 0, -l}, {l, h, -l}, {l, h, l}, {l, 0, l});
        // The wall at z = l, around its window.
        quad(m, {-l, 0, l}, {l, 0, l}, {l, fh0, l}, {-l, fh0, l});
        quad(m, {-l, fh1, l}, {l, fh1, l}, {l, h, l}, {-l, h, l});
        quad(m, {-l, fh0, l}, {fx0, fh0, l}, {fx0, fh1, l}, {-l, fh1, l});
        quad(m, {fx1, fh0, l}, {l, fh0, l}, {l, fh1, l}, {fx1, fh1, l});
        m_scena.larghezza = 48;
        m_scena.altezza = 36;
        m_scena.posizioneCamera = {1.5f, -1.6f, 1.5f};
        m_scena.bersaglio = {-2.0f, -0.6f, -2.0f};
        m_scena.direzioneLuce = {0.2f, 0.8f, -1.0f};
        m_scena.intensitaAmbiente = 0.0f;
        OSPGeometricModel mod = modello(m, "obj");
        m_scena.costruisci({mod});
        ospRelease(mod);
    }

    // A mirror hung face down above a sunlit floor, and the camera looking up into it:
    // all it sees is the floor, by one mirror reflection.
    void specchioSulPavimento()
    {
        MeshProva pavimento, specchio;
        pavimento.pavimento(0.0f, 5.0f);
        const float h = -3.0f;
        quad(specchio, {-0.5f, h, -0.5f}, {0.5f, h, -0.5f}, {0.5f, h, 0.5f}, {-0.5f, h, 0.5f});
        m_scena.larghezza = 48;
        m_scena.altezza = 36;
        m_scena.posizioneCamera = {0.0f, -2.5f, -0.4f};
        m_scena.bersaglio = {0.0f, -3.0f, 0.1f};
        m_scena.direzioneLuce = {0.5f, 1.0f, 0.3f};
        m_scena.intensitaAmbiente = 0.0f;
        OSPGeometricModel a = modello(pavimento, "obj"), b = modello(specchio, "metal");
        m_scena.costruisci({a, b});
        ospRelease(a);
        ospRelease(b);
    }

private slots:
    void init()
    {
        QVERIFY(avvia(m_errori));
        m_errori.svuota();
        m_scena = ScenaProva();
    }
    void cleanup()
    {
        QVERIFY2(m_errori.messaggi.isEmpty(), qPrintable(m_errori.messaggi.join('\n')));
        m_scena.rilascia();
        ferma();
    }

    // The sky and the sunlit floor converge at once and stop; the nook goes on to the last
    // frame. Against a picture of 4,096 samples a pixel, the threshold costs no accuracy
    // and saves at least 40% of the samples.
    void sogliaFermaLeTileConvergenti()
    {
        nicchiaSottoIlCielo();
        const int frame = 32;
        const auto riferimento = rendi(m_scena, {64, 0.0f, 2, 2}, 64, 1.0f);
        const auto pieno = rendi(m_scena, {1, 0.0f, 2, 2}, frame, 1.0f);
        const double campioniPieno = double(frame) * m_scena.larghezza * m_scena.altezza;
        const auto adattivo = rendi(m_scena, {1, 0.01f, 2, 2}, frame, 1.0f);
        const float *campioni = osp::campioniPixel(m_scena.fb);
        QVERIFY(campioni);
        double campioniAdattivo = 0;
        for (int i = 0; i < m_scena.larghezza * m_scena.altezza; ++i)
            campioniAdattivo += campioni[i];

        // Row 2, the top of the sky; the nook's inner corner under its roof.
        const std::array<float, 2> cielo{float(m_scena.larghezza / 2), 2.0f};
        const auto angolo = m_scena.proietta({-0.4f, -1.1f, 1.1f});
        auto campioniA = [&](std::array<float, 2> p) {
            return campioni[int(p[1]) * m_scena.larghezza + int(p[0])];
        };
        const double errorePieno = scartoQuadratico(pieno, riferimento);
        const double erroreAdattivo = scartoQuadratico(adattivo, riferimento);
        const QString cifre = QStringLiteral("sky %1 samples, nook %2; samples %3 of %4; error %5 against %6")
                                  .arg(campioniA(cielo))
                                  .arg(campioniA(angolo))
                                  .arg(campioniAdattivo)
                                  .arg(campioniPieno)
                                  .arg(erroreAdattivo)
                                  .arg(errorePieno);
        QVERIFY2(campioniA(cielo) < frame / 4, qPrintable(cifre));
        QVERIFY2(campioniA(angolo) == frame, qPrintable(cifre));
        QVERIFY2(campioniAdattivo <= 0.6 * campioniPieno, qPrintable(cifre));
        QVERIFY2(erroreAdattivo <= errorePieno, qPrintable(cifre));
        // Without the variance channel there is no estimate to stop by.
        nuovoRenderer(m_scena, {1, 0.01f, 2, 2}, 1.0f);
        ospRelease(m_scena.fb);
        m_scena.fb = ospNewFrameBuffer(m_scena.larghezza, m_scena.altezza, OSP_FB_RGBA32F,
                                       OSP_FB_COLOR | OSP_FB_ACCUM);
        for (int i = 0; i < 8; ++i)
            m_scena.frame();
        QCOMPARE(osp::campioniPixel(m_scena.fb)[0], 8.0f);
    }

    // Each limit, the other held high, darkens the corners of a room lit through its
    // window: at one the corner sees no sun and gets nothing.
    void limitiDelPercorso_data()
    {
        QTest::addColumn<int>("percorsoBasso");
        QTest::addColumn<int>("diffusioniBasse");
        QTest::addColumn<int>("percorsoAlto");
        QTest::addColumn<int>("diffusioniAlte");
        QTest::newRow("path length") << 1 << 20 << 8 << 20;
        QTest::newRow("scattering events") << 20 << 1 << 20 << 8;
    }
    void limitiDelPercorso()
    {
        QFETCH(int, percorsoBasso);
        QFETCH(int, diffusioniBasse);
        QFETCH(int, percorsoAlto);
        QFETCH(int, diffusioniAlte);
        stanzaConFinestra();
        const auto angolo = m_scena.proietta({-1.9f, -0.1f, -1.9f});
        auto luceAngolo = [&](const std::vector<float> &c) {
            return mediaRegione(c, m_scena.larghezza, int(angolo[0]), int(angolo[1]), 2);
        };
        const float basso = luceAngolo(rendi(m_scena, {16, 0.0f, percorsoBasso, diffusioniBasse}, 2));
        const float alto = luceAngolo(rendi(m_scena, {16, 0.0f, percorsoAlto, diffusioniAlte}, 2));
        QVERIFY2(alto > 1e-3f && basso < 0.1f * alto,
                 qPrintable(QStringLiteral("corner %1 at the low limit, %2 at the high").arg(basso).arg(alto)));
    }

    // Seen in a mirror, the floor needs a path of two surfaces; the mirror is no diffuse
    // bounce, so one of those is enough.
    void specchioNonEUnaDiffusione()
    {
        specchioSulPavimento();
        const double corto = mediaLuce(rendi(m_scena, {16, 0.0f, 1, 20}, 1));
        const double lungo = mediaLuce(rendi(m_scena, {16, 0.0f, 8, 20}, 1));
        const double unaDiffusione = mediaLuce(rendi(m_scena, {16, 0.0f, 20, 1}, 1));
        const double otto = mediaLuce(rendi(m_scena, {16, 0.0f, 20, 8}, 1));
        const QString cifre = QStringLiteral("path 1: %1, path 8: %2, scattering 1: %3, scattering 8: %4")
                                  .arg(corto).arg(lungo).arg(unaDiffusione).arg(otto);
        QVERIFY2(lungo > 0.05 && corto < 0.05 * lungo, qPrintable(cifre));
        QVERIFY2(std::abs(unaDiffusione - otto) <= 0.02 * otto, qPrintable(cifre));
    }
};

TAVEM_TEST(TestOspCampionamento)

} // namespace
} // namespace tst_ospcampionamento

#include "tst_ospcampionamento.moc"
