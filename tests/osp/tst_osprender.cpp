// Pictures from the renderer layer: a box on a floor seen where it projects, lit where
// the light falls, transparent where nothing is hit, converging frame by frame and the
// same on every run; textures, materials, lights and the image operations.
#include "platform/osp/ospframebuffer.h"
#include "platform/osp/ospispezione.h"
#include "tests/osp/scenaprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cmath>
#include <cstring>

using namespace ospprova;

namespace tst_osprender {
namespace {

// Renders small scenes through the whole API and judges the pictures by pixels whose place in the
// scene is known, mostly as ratios between a lit and an unlit spot so that absolute brightness
// hardly matters. The tests keep their camera, world, renderer and frame buffer in m_scena: the
// scene is built first, then the renderer and the frame buffer, and frame() must run before
// colore() is read. Height runs towards negative y, so a camera at y = -3 is above the floor.
// Fixed pixel positions such as (80, 60) rely on the default picture of 160 × 120.
float daSrgb(float c)
{
    // The sRGB decoding curve, a straight line near black and a power above it. A byte of 128 is
    // 0.502, which gives about 0.216 in linear light.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The tests look at a few spots, so a NaN or an infinity elsewhere in the picture would go
// unnoticed without this pass. An empty vector counts as finite.
bool tuttiFiniti(const std::vector<float> &v)
{
    for (float x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

class TestOspRender : public QObject
{
    Q_OBJECT

    Errori m_errori;
    // Replaced by a new object before each test, so a camera or light direction set by one does
    // not reach the next. Some tests call rilascia themselves and cleanup calls it again, so it
    // has to be repeatable.
    ScenaProva m_scena;

    // Averages a small square of the picture around the pixel where the scene point p lands;
    // canale 3 reads alpha. It uses the camera settings in m_scena, which must still be those of
    // the render. The caller picks a point in plain view, as anything in front of it would be
    // measured instead.
    float media(const std::vector<float> &c, Vec3 p, int raggio = 2, int canale = -1) const
    {
        const auto q = m_scena.proietta(p);
        return mediaRegione(c, m_scena.larghezza, int(q[0]), int(q[1]), raggio, canale);
    }

    // The floor alone seen from above, with the material given.
    void pavimentoCon(OSPMaterial mat)
    {
        MeshProva m;
        m.pavimento(0.0f, 5.0f);
        OSPGeometry g = m.geometria();
        OSPGeometricModel modello = ospNewGeometricModel(g);
        ospSetParam(modello, "material", OSP_MATERIAL, &mat);
        ospCommit(modello);
        // Almost straight above the floor; the half unit in z keeps the line of sight from being
        // parallel to the height axis.
        m_scena.posizioneCamera = {0.0f, -3.0f, -0.5f};
        m_scena.bersaglio = {0.0f, 0.0f, 0.0f};
        m_scena.costruisci({modello});
        // The world keeps what it needs, so the local references can go before the render. The
        // material's reference stays with the caller, who releases it.
        ospRelease(modello);
        ospRelease(g);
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
        // The scene's objects are let go while the device still runs, and the device stops after
        // them.
        m_scena.rilascia();
        ferma();
    }

    void scatolaSulPavimento()
    {
        m_scena.costruisciScatola();
        m_scena.nuovoRenderer("pathtracer");
        m_scena.nuovoFrameBuffer();
        // The ray counter runs on from earlier work, so only the difference between two readings
        // says anything about these three frames.
        const uint64_t raggiPrima = osp::raggiTracciati();
        m_scena.frame();
        // One frame gives nothing to compare with, so there is no estimate yet. From the second
        // frame on it is finite, and it must fall as frames accumulate.
        QVERIFY(std::isinf(ospGetVariance(m_scena.fb)));
        m_scena.frame();
        const float v2 = ospGetVariance(m_scena.fb);
        m_scena.frame();
        const float v3 = ospGetVariance(m_scena.fb);
        QVERIFY2(std::isfinite(v2) && v3 < v2, qPrintable(QString("%1 %2").arg(v2).arg(v3)));
        // Camera rays alone are 3 × 160 × 120; bounces and shadow rays come on top.
        QVERIFY(osp::raggiTracciati() - raggiPrima > 3u * 160u * 120u);

        const auto c = m_scena.colore();
        QVERIFY(tuttiFiniti(c));
        const float lit = media(c, {0.5f, -0.5f, 0.0f});     // +x face, facing the light
        const float ombra = media(c, {0.0f, -0.5f, -0.5f});  // -z face, turned away
        // The lower bound matters too: the face turned away still gets some light, so pure black
        // there would be wrong.
        QVERIFY2(lit > 2.0f * ombra && ombra > 0.0f,
                 qPrintable(QString("lit %1 away %2").arg(lit).arg(ombra)));
        QCOMPARE(media(c, {0.0f, -0.5f, -0.5f}, 2, 3), 1.0f); // the box is opaque
        // The sky above the horizon (row 0 is the top) is transparent; the floor at the
        // bottom is hit.
        for (int x = 0; x < m_scena.larghezza; ++x) {
            QCOMPARE(c[4 * size_t(x) + 3], 0.0f);
            // Rows follow one another from the top, four floats a pixel. The bottom row starts at
            // pixel 119 × 160 = 19040, and the 3 picks its alpha.
            QCOMPARE(c[4 * (size_t(m_scena.altezza - 1) * m_scena.larghezza + size_t(x)) + 3], 1.0f);
        }
        QVERIFY(m_errori.messaggi.isEmpty());
    }

    void dueRenderUguali()
    {
        m_scena.costruisciScatola();
        m_scena.nuovoRenderer("pathtracer", 2);
        std::vector<float> prima;
        for (int giro = 0; giro < 2; ++giro) {
            // A fresh buffer restarts the accumulation while scene and renderer stay, so both
            // rounds take the same frames.
            m_scena.nuovoFrameBuffer();
            m_scena.frame();
            m_scena.frame();
            const auto c = m_scena.colore();
            if (giro == 0)
                prima = c;
            else
                QVERIFY(std::memcmp(prima.data(), c.data(), c.size() * sizeof(float)) == 0);
        }
    }

    // Values given as one-element arrays (a material's "kd", a model's material list)
    // render as the values themselves.
    void arrayDiUnoComeValore()
    {
        std::vector<std::vector<float>> immagini;
        for (bool comeArray : {false, true}) {
            OSPMaterial mat = ospNewMaterial("obj");
            const float kd[3] = {0.9f, 0.3f, 0.1f};
            // Both arrays are made in either round, used or not, so that the same release loop
            // serves both.
            OSPData kdDati = copia(kd, OSP_VEC3F, 1);
            if (comeArray)
                ospSetParam(mat, "kd", OSP_DATA, &kdDati);
            else
                ospSetParam(mat, "kd", OSP_VEC3F, kd);
            ospCommit(mat);
            MeshProva m;
            m.pavimento(0.0f, 5.0f);
            OSPGeometry g = m.geometria();
            OSPGeometricModel modello = ospNewGeometricModel(g);
            OSPData lista = copia(&mat, OSP_MATERIAL, 1);
            if (comeArray)
                ospSetParam(modello, "material", OSP_DATA, &lista);
            else
                ospSetParam(modello, "material", OSP_MATERIAL, &mat);
            ospCommit(modello);
            m_scena.costruisci({modello});
            for (OSPObject o : {OSPObject(mat), OSPObject(kdDati), OSPObject(g),
                                OSPObject(modello), OSPObject(lista)})
                ospRelease(o);
            m_scena.nuovoRenderer("pathtracer");
            m_scena.nuovoFrameBuffer();
            m_scena.frame();
            immagini.push_back(m_scena.colore());
            // The next round builds a whole new scene into m_scena, so this one is let go first.
            m_scena.rilascia();
        }
        // Exact equality is fair here because equal scenes give equal samples.
        QVERIFY(immagini[0] == immagini[1]);
        // Red dominates where the floor is seen: the colour did reach the picture.
        const size_t centro = 4 * (size_t(m_scena.altezza - 10) * m_scena.larghezza + 80);
        QVERIFY(immagini[0][centro] > 2.0f * immagini[0][centro + 2]);
        QVERIFY(m_errori.messaggi.isEmpty());
    }

    // A frame runs while the caller goes on; a cancelled one ends early; shutting the
    // device down waits for the frame under way.
    void futuri()
    {
        m_scena.costruisciScatola();
        m_scena.nuovoRenderer("pathtracer", 64);
        m_scena.nuovoFrameBuffer();
        OSPFuture f = ospRenderFrame(m_scena.fb, m_scena.renderer, m_scena.camera, m_scena.mondo);
        QVERIFY(f);
        // The checks below also hold if the frame happens to finish before the cancel reaches it,
        // so the test does not depend on timing.
        ospCancel(f);
        ospWait(f, OSP_FRAME_FINISHED);
        QVERIFY(ospIsReady(f));
        // A cancelled frame still counts as complete, so code that waits for full progress does
        // not hang on it. Its duration may be zero, unlike that of the full frame below.
        QCOMPARE(ospGetProgress(f), 1.0f);
        QVERIFY(ospGetTaskDuration(f) >= 0.0f);
        ospRelease(f);

        f = ospRenderFrame(m_scena.fb, m_scena.renderer, m_scena.camera, m_scena.mondo);
        m_scena.rilascia(); // the frame holds what it renders
        ferma();
        // There is no ospWait before this: the future is ready only because the shutdown waited
        // for the frame. The future itself must stay usable after the device is gone.
        QVERIFY(ospIsReady(f));
        QVERIFY(ospGetTaskDuration(f) > 0.0f);
        ospRelease(f);
        QVERIFY(avvia(m_errori)); // for cleanup
    }

    // An sRGB texture of one grey is that grey as a colour; read as linear it is not.
    void textureSrgbComeColore()
    {
        const float grigioLineare = daSrgb(128.0f / 255.0f);
        std::vector<float> medie;
        // Case 0 is the plain linear grey, case 1 a texture of bytes 128 marked as sRGB, case 2
        // the same bytes marked as linear.
        for (int caso = 0; caso < 3; ++caso) {
            OSPMaterial mat = ospNewMaterial("obj");
            // White, so that in the texture cases the texture alone decides the colour; case 0
            // overwrites it with the grey.
            const float kd[3] = {1, 1, 1};
            ospSetParam(mat, "kd", OSP_VEC3F, kd);
            if (caso == 0) {
                const float g[3] = {grigioLineare, grigioLineare, grigioLineare};
                ospSetParam(mat, "kd", OSP_VEC3F, g);
            } else {
                std::vector<unsigned char> texel(4 * 4 * 4, 128);
                // The fourth byte of each texel is alpha and is set to opaque, leaving the grey in
                // the other three.
                for (size_t i = 3; i < texel.size(); i += 4)
                    texel[i] = 255;
                OSPData dati = copia(texel.data(), OSP_VEC4UC, 4, 4);
                OSPTexture t = ospNewTexture("texture2d");
                ospSetParam(t, "data", OSP_DATA, &dati);
                const uint32_t formato = caso == 1 ? OSP_TEXTURE_SRGBA : OSP_TEXTURE_RGBA8;
                ospSetParam(t, "format", OSP_UINT, &formato);
                const uint32_t filtro = OSP_TEXTURE_FILTER_NEAREST;
                ospSetParam(t, "filter", OSP_UINT, &filtro);
                ospCommit(t);
                ospSetParam(mat, "map_kd", OSP_TEXTURE, &t);
                ospRelease(t);
                ospRelease(dati);
            }
            ospCommit(mat);
            pavimentoCon(mat);
            ospRelease(mat);
            m_scena.nuovoRenderer("pathtracer");
            m_scena.nuovoFrameBuffer();
            m_scena.frame();
            medie.push_back(mediaRegione(m_scena.colore(), m_scena.larghezza, 80, 60, 20));
            m_scena.rilascia();
        }
        QVERIFY2(std::fabs(medie[1] - medie[0]) < 1e-3f * medie[0],
                 qPrintable(QString("%1 %2").arg(medie[0]).arg(medie[1])));
        // Read as linear, 128 is 0.502 instead of 0.216, about 2.3 times as bright, well over the
        // limit of 1.5.
        QVERIFY(medie[2] > 1.5f * medie[0]);
        QVERIFY(m_errori.messaggi.isEmpty());
    }

    void sfondo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<float>("rosso");
        QTest::addColumn<float>("alpha");
        // OSP_UNKNOWN stands for not setting the parameter at all, so the renderer's own default
        // is seen.
        QTest::newRow("none") << int(OSP_UNKNOWN) << 0.0f << 0.0f;
        QTest::newRow("a double: reported, left transparent") << int(OSP_DOUBLE) << 0.0f << 0.0f;
        QTest::newRow("opaque red") << int(OSP_VEC4F) << 1.0f << 1.0f;
        // Three components carry no alpha, and the background must then come out opaque. The test
        // passes the same four floats, of which this type covers the first three.
        QTest::newRow("red without alpha") << int(OSP_VEC3F) << 1.0f << 1.0f;
    }
    void sfondo()
    {
        QFETCH(int, tipo);
        QFETCH(float, rosso);
        QFETCH(float, alpha);
        m_scena.costruisciScatola();
        m_scena.nuovoRenderer("pathtracer");
        const double doppio = 0.8;
        const float colore[4] = {1, 0, 0, 1};
        if (tipo == OSP_DOUBLE)
            ospSetParam(m_scena.renderer, "backgroundColor", OSP_DOUBLE, &doppio);
        else if (tipo != OSP_UNKNOWN)
            ospSetParam(m_scena.renderer, "backgroundColor", OSPDataType(tipo), colore);
        ospCommit(m_scena.renderer);
        QCOMPARE(m_errori.codici.size(), size_t(tipo == OSP_DOUBLE ? 1 : 0));
        m_scena.nuovoFrameBuffer();
        m_scena.frame();
        const auto c = m_scena.colore();
        // The first pixel is the top left corner, where the box scene shows nothing but sky.
        QCOMPARE(c[0], rosso);
        QCOMPARE(c[3], alpha);
    }

    // Eight-bit frame buffers: linear, or sRGB-encoded colour with linear alpha.
    void formatiOttoBit_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("atteso");
        // The grey 0.2158 gives 0.2158 × 255 = 55.03, so 55. Encoded as sRGB it is about 0.5019,
        // or 127.98, which must be rounded to 128 and not cut to 127.
        QTest::newRow("RGBA8") << int(OSP_FB_RGBA8) << 55;
        QTest::newRow("SRGBA") << int(OSP_FB_SRGBA) << 128;
    }
    void formatiOttoBit()
    {
        QFETCH(int, formato);
        QFETCH(int, atteso);
        // A luminous surface shows its own colour whatever light falls on it, so the expected byte
        // follows from the colour alone.
        OSPMaterial mat = ospNewMaterial("luminous");
        const float grigio[3] = {0.2158f, 0.2158f, 0.2158f}, opaco = 0.0f;
        ospSetParam(mat, "color", OSP_VEC3F, grigio);
        ospSetParam(mat, "transparency", OSP_FLOAT, &opaco);
        ospCommit(mat);
        pavimentoCon(mat);
        ospRelease(mat);
        m_scena.nuovoRenderer("pathtracer");
        m_scena.nuovoFrameBuffer(OSPFrameBufferFormat(formato));
        m_scena.frame();
        const auto *p = static_cast<const unsigned char *>(ospMapFrameBuffer(m_scena.fb));
        const size_t centro = 4 * (size_t(60) * m_scena.larghezza + 80);
        QCOMPARE(int(p[centro]), atteso);
        // Alpha is 255 in both formats, as the sRGB encoding leaves it alone.
        QCOMPARE(int(p[centro + 3]), 255);
        // The pointer belongs to the mapping, so the pixels are read before this call.
        ospUnmapFrameBuffer(p, m_scena.fb);
    }

    void rendererSemplici_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("scivis") << "scivis";
        QTest::newRow("ao") << "ao";
    }
    void rendererSemplici()
    {
        QFETCH(QString, tipo);
        m_scena.costruisciScatola();
        m_scena.nuovoRenderer(qPrintable(tipo));
        m_scena.nuovoFrameBuffer();
        m_scena.frame();
        const auto c = m_scena.colore();
        QVERIFY(tuttiFiniti(c));
        const float lit = media(c, {0.5f, -0.5f, 0.0f});
        const float ombra = media(c, {0.0f, -0.5f, -0.5f});
        QVERIFY(ombra > 0.0f);
        if (tipo == "scivis")
            QVERIFY(lit > 2.0f * ombra); // ambient occlusion alone lights both alike
        QCOMPARE(c[3], 0.0f);
    }

    // Each material kind shades without NaN; a luminous one glows, glass lets light on.
    void materiali_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("metal") << "metal";
        QTest::newRow("glass") << "glass";
        QTest::newRow("thinGlass") << "thinGlass";
        QTest::newRow("luminous") << "luminous";
    }
    void materiali()
    {
        QFETCH(QString, tipo);
        OSPMaterial mat = ospNewMaterial(qPrintable(tipo));
        const float intensita = 4.0f, trasparenza = 0.0f;
        ospSetParam(mat, "intensity", OSP_FLOAT, &intensita);
        if (tipo == "luminous")
            ospSetParam(mat, "transparency", OSP_FLOAT, &trasparenza);
        ospCommit(mat);
        QCOMPARE(m_errori.codici.size(), size_t(0)); // names a kind does not know pass unchecked
        pavimentoCon(mat);
        ospRelease(mat);
        m_scena.nuovoRenderer("pathtracer", 4);
        m_scena.nuovoFrameBuffer();
        m_scena.frame();
        const auto c = m_scena.colore();
        QVERIFY(tuttiFiniti(c));
        const float centro = mediaRegione(c, m_scena.larghezza, 80, 60, 10);
        // The intensity of 4 must arrive whole: a float frame buffer keeps values above 1 without
        // clamping.
        if (tipo == "luminous")
            QCOMPARE(centro, 4.0f);
        else if (tipo == "metal")
            QVERIFY(centro > 0.0f);
        else
            QVERIFY(centro < 0.5f); // mostly seen through, onto nothing
    }

    // A shadow ray passes glass (losing what the glass reflects) and stops at an opaque
    // pane: the sun's patch under a glass pane stays lit.
    void ombraDelVetro_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<float>("minimo");
        QTest::addColumn<float>("massimo");
        // An opaque pane need not leave full darkness, since light other than the sun's can still
        // reach the patch; hence a limit of 0.4 rather than zero.
        QTest::newRow("obj") << "obj" << 0.0f << 0.4f;
        QTest::newRow("thinGlass") << "thinGlass" << 0.8f << 1.2f;
        QTest::newRow("glass") << "glass" << 0.8f << 1.2f;
    }
    void ombraDelVetro()
    {
        QFETCH(QString, tipo);
        QFETCH(float, minimo);
        QFETCH(float, massimo);
        MeshProva pavimento, lastra;
        pavimento.pavimento(0.0f, 5.0f);
        lastra.pavimento(-1.0f, 1.0f);
        OSPGeometry g[] = {pavimento.geometria(), lastra.geometria()};
        OSPMaterial mat = ospNewMaterial(qPrintable(tipo));
        ospCommit(mat);
        OSPGeometricModel modelli[] = {ospNewGeometricModel(g[0]), ospNewGeometricModel(g[1])};
        // The floor has no material set and is drawn with the default, so the kind under test
        // affects the pane alone.
        ospCommit(modelli[0]);
        ospSetParam(modelli[1], "material", OSP_MATERIAL, &mat);
        ospCommit(modelli[1]);
        m_scena.direzioneLuce = {1.0f, 1.0f, 0.0f}; // the pane's shadow falls at x in [0, 2]
        // From here the line to (1.5, 0, 0) crosses the pane's height, y = -1, at x = 5 - 0.75 ×
        // 3.5 = 2.375, beyond the pane's edge at 1. The patch is thus seen directly and not
        // through the glass.
        m_scena.posizioneCamera = {5.0f, -4.0f, 0.5f};
        m_scena.bersaglio = {1.5f, 0.0f, 0.0f};
        m_scena.costruisci({modelli[0], modelli[1]});
        for (OSPObject o : {OSPObject(g[0]), OSPObject(g[1]), OSPObject(mat),
                            OSPObject(modelli[0]), OSPObject(modelli[1])})
            ospRelease(o);
        m_scena.nuovoRenderer("pathtracer", 16);
        m_scena.nuovoFrameBuffer();
        m_scena.frame();
        const auto c = m_scena.colore();
        // The patch at x = 1.5 lies in the pane's shadow and the one at 3.5 outside it, so the
        // ratio is the share of light that gets through, whatever the sun's strength.
        const float rapporto = media(c, {1.5f, 0.0f, 0.0f}) / media(c, {3.5f, 0.0f, 0.0f});
        QVERIFY2(rapporto >= minimo && rapporto <= massimo, qPrintable(QString::number(rapporto)));
    }

    // Lights light the floor where they point and fade with distance.
    void luci_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("sphere") << "sphere";
        QTest::newRow("spot") << "spot";
        QTest::newRow("quad") << "quad";
    }
    void luci()
    {
        QFETCH(QString, tipo);
        MeshProva m;
        m.pavimento(0.0f, 5.0f);
        OSPGeometry g = m.geometria();
        OSPGeometricModel modello = ospNewGeometricModel(g);
        ospCommit(modello);
        OSPGroup gruppo = ospNewGroup();
        ospSetParam(gruppo, "geometry", OSP_GEOMETRIC_MODEL, &modello);
        ospCommit(gruppo);
        OSPInstance istanza = ospNewInstance(gruppo);
        ospCommit(istanza);
        OSPLight luce = ospNewLight(qPrintable(tipo));
        const float sopra[3] = {-1.0f, -1.0f, 0.0f}, giu[3] = {0.0f, 1.0f, 0.0f};
        const float raggio = 0.1f, intensita = 5.0f, apertura = 60.0f;
        // The quad emits on the side of edge1 × edge2: down.
        const float lato1[3] = {0.0f, 0.0f, 0.4f}, lato2[3] = {0.4f, 0.0f, 0.0f};
        // The parameters of all three kinds are set on whichever light is made; those it has no
        // use for must raise no error, as the check at the end of the test confirms.
        ospSetParam(luce, "position", OSP_VEC3F, sopra);
        ospSetParam(luce, "direction", OSP_VEC3F, giu);
        ospSetParam(luce, "radius", OSP_FLOAT, &raggio);
        ospSetParam(luce, "intensity", OSP_FLOAT, &intensita);
        ospSetParam(luce, "openingAngle", OSP_FLOAT, &apertura);
        ospSetParam(luce, "edge1", OSP_VEC3F, lato1);
        ospSetParam(luce, "edge2", OSP_VEC3F, lato2);
        ospCommit(luce);
        // The world is put together by hand so that the light under test is the only one in it.
        // The camera must then be made explicitly too, after its position and target are set.
        m_scena.mondo = ospNewWorld();
        ospSetParam(m_scena.mondo, "instance", OSP_INSTANCE, &istanza);
        ospSetParam(m_scena.mondo, "light", OSP_LIGHT, &luce);
        ospCommit(m_scena.mondo);
        for (OSPObject o : {OSPObject(g), OSPObject(modello), OSPObject(gruppo),
                            OSPObject(istanza), OSPObject(luce)})
            ospRelease(o);
        m_scena.posizioneCamera = {0.0f, -6.0f, -1.0f};
        m_scena.bersaglio = {0.0f, 0.0f, 0.0f};
        m_scena.nuovaCamera();
        m_scena.nuovoRenderer("pathtracer", 4);
        m_scena.nuovoFrameBuffer();
        m_scena.frame();
        const auto c = m_scena.colore();
        QVERIFY(tuttiFiniti(c));
        // The floor right below the middle of the quad: (-1, -1, 0) plus half of both edges is
        // (-0.8, -1, 0.2). It also lies within the spot's cone, 0.28 from its axis where the cone
        // is about 0.58 wide.
        const float sotto = media(c, {-0.8f, 0.0f, 0.2f}, 1);
        const float lontano = media(c, {2.5f, 0.0f, 0.0f}, 1);
        // The far point may be fully dark, as it is outside the spot's cone, so the near one is
        // also required to be above zero.
        QVERIFY2(sotto > 3.0f * lontano && sotto > 0.0f,
                 qPrintable(QString("%1 %2").arg(sotto).arg(lontano)));
        QVERIFY(m_errori.messaggi.isEmpty());
    }

    // One group committed as two instances, one turned a quarter round the height axis
    // and moved, the other only moved: each is drawn where its transform puts it, and
    // nothing is left where the group itself lies.
    void dueIstanzeDiUnGruppo()
    {
        // A bar from the origin along +x.
        MeshProva m;
        m.scatola({0.0f, -0.4f, -0.2f}, {1.0f, 0.0f, 0.2f});
        OSPGeometry g = m.geometria();
        OSPGeometricModel modello = ospNewGeometricModel(g);
        ospCommit(modello);
        m_scena.posizioneCamera = {0.0f, -6.0f, -3.0f};
        m_scena.bersaglio = {0.0f, 0.0f, 0.0f};
        // x -> -z: the turned bar runs from (-1.5, 0, 0) towards -z.
        const std::array<float, 12> girata = {0, 0, -1, 0, 1, 0, 1, 0, 0, -1.5f, 0, 0};
        // No turn, only a shift: (0.5, -0.4, 0) becomes (1.7, -0.4, 0.5), the middle of the moved
        // bar.
        const std::array<float, 12> spostata = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1.2f, 0, 0.5f};
        m_scena.costruisci({modello}, {girata, spostata});
        ospRelease(modello);
        ospRelease(g);
        m_scena.nuovoRenderer("pathtracer", 1);
        m_scena.nuovoFrameBuffer();
        m_scena.frame();
        const auto c = m_scena.colore();
        const int A = 3;
        struct Punto {
            const char *dove;
            Vec3 p;
            float alpha;
        };
        const Punto punti[] = {{"turned, near its end", {-1.5f, -0.4f, -0.85f}, 1.0f},
                               {"turned, near its start", {-1.5f, -0.4f, -0.15f}, 1.0f},
                               {"moved, middle", {1.7f, -0.4f, 0.5f}, 1.0f},
                               {"the turned one had it not turned", {-0.8f, -0.4f, 0.0f}, 0.0f},
                               {"the group untransformed", {0.5f, -0.4f, 0.0f}, 0.0f}};
        // There is no floor in this scene, so alpha alone tells bar from nothing. The comparison
        // is exact, hence the small radius: a square that touched an edge of a bar would average
        // to something between 0 and 1.
        for (const Punto &pt : punti)
            QVERIFY2(media(c, pt.p, 1, A) == pt.alpha, pt.dove);
        QVERIFY2(m_errori.messaggi.isEmpty(), qPrintable(m_errori.messaggi.join('\n')));
    }

    // The filmic curve passes through (midIn, midOut), reaches 1 at hdrMax and rises.
    void curvaTonemapper()
    {
        osp::interno::StatoOperazione op;
        // Without the colour transform each channel follows the curve on its own, which lets the
        // third pixel test three inputs at once.
        op.acesColor = false;
        op.midOut = 0.25f;
        std::vector<float> v = {0.18f, 0.18f, 0.18f, 0.5f, op.hdrMax, 0, 0, 1,
                                0.05f, 0.5f, 2.0f, 1};
        osp::interno::tonemapper(op, v);
        QVERIFY(std::fabs(v[0] - 0.25f) < 1e-4f);
        QCOMPARE(v[3], 0.5f); // alpha kept
        // The red of the second pixel is hdrMax itself, the input that must come out as full
        // white.
        QVERIFY(std::fabs(v[4] - 1.0f) < 1e-4f);
        QVERIFY(v[8] < v[9] && v[9] < v[10] && v[10] < 1.0f);
    }

    // The smoothing filter brings a picture of one sample per pixel closer to a converged
    // one, and keeps the transparent background transparent.
    void filtroAvvicinaAlConvergente()
    {
        m_scena.costruisciScatola();
        m_scena.nuovoRenderer("pathtracer", 64);
        m_scena.nuovoFrameBuffer();
        m_scena.frame();
        const auto riferimento = m_scena.colore();
        m_scena.nuovoRenderer("pathtracer", 1);
        std::vector<float> errori;
        for (bool filtro : {false, true}) {
            // A new buffer in each round keeps the filtered picture from accumulating on the
            // unfiltered one; both start from the same noisy samples.
            m_scena.nuovoFrameBuffer();
            if (filtro) {
                OSPImageOperation op = ospNewImageOperation("denoiser");
                ospCommit(op);
                OSPData lista = copia(&op, OSP_IMAGE_OPERATION, 1);
                ospSetParam(m_scena.fb, "imageOperation", OSP_DATA, &lista);
                // The list of operations takes effect with this commit, so it has to come before
                // the frame.
                ospCommit(m_scena.fb);
                ospRelease(lista);
                ospRelease(op);
            }
            m_scena.frame();
            const auto c = m_scena.colore();
            double e = 0;
            // Sums the absolute difference over all four channels, alpha included, so a filter
            // that smeared the box's outline into the background would pay for it here.
            for (size_t i = 0; i < c.size(); ++i)
                e += std::fabs(c[i] - riferimento[i]);
            errori.push_back(float(e));
            QCOMPARE(c[3], 0.0f);
        }
        // The first entry is the unfiltered error: the filter must remove at least 30% of it.
        QVERIFY2(errori[1] < 0.7f * errori[0],
                 qPrintable(QString("%1 %2").arg(errori[0]).arg(errori[1])));
    }
};

TAVEM_TEST(TestOspRender)

} // namespace
} // namespace tst_osprender

#include "tst_osprender.moc"
