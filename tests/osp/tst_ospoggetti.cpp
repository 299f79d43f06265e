// The renderer layer's objects: parameters read back as set, data arrays shared and
// copied, reference counts, and the errors it reports instead of failing.
#include "platform/osp/osp.h"
#include "platform/osp/ospispezione.h"
#include "tests/osp/scenaprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cmath>

using namespace ospprova;

namespace tst_ospoggetti {
namespace {

// Calls the renderer layer's API directly and reads the state of the objects back through the
// osp:: inspection calls, without rendering a picture. The init slot starts a device that reports
// into m_errori and empties that list, so a test can compare the number of errors with exactly
// what it provoked; cleanup stops the device. Tests share nothing but m_errori and build their own
// objects, which they release by hand because the reference counts are themselves under test.
// Slots ending in _data supply the rows for the slot of the same name.
class TestOspOggetti : public QObject
{
    Q_OBJECT

    Errori m_errori;

private slots:
    void init()
    {
        QVERIFY(avvia(m_errori));
        m_errori.svuota();
    }
    // No check for an empty error list here, since several tests provoke errors on purpose; those
    // that expect none check it themselves.
    void cleanup() { ferma(); }

    void parametriLettiComeImpostati()
    {
        OSPMaterial m = ospNewMaterial("obj");
        QCOMPARE(osp::categoria(m), OSP_MATERIAL);
        QCOMPARE(QString(osp::tipo(m)), QString("obj"));
        const float kd[3] = {0.25f, 0.5f, 1.0f};
        OSPData dati = copia(kd, OSP_VEC3F, 1);
        ospSetParam(m, "kd", OSP_DATA, &dati);
        const float ns = 64.0f;
        ospSetParam(m, "ns", OSP_FLOAT, &ns);

        OSPDataType tipo;
        const void *valore;
        QVERIFY(osp::parametro(m, "kd", &tipo, &valore));
        QCOMPARE(tipo, OSP_DATA);
        // For an object parameter the value points to the stored handle, not to the object, hence
        // the extra dereference. The handle must be the very one that was set, not a duplicate.
        OSPData letto = *static_cast<const OSPData *>(valore);
        QCOMPARE(letto, dati);
        QCOMPARE(osp::tipoElementi(letto), OSP_VEC3F);
        QCOMPARE(osp::numeroElementi(letto), uint64_t(1));
        const auto *v = static_cast<const float *>(osp::elementi(letto));
        QCOMPARE(v[0], 0.25f);
        QCOMPARE(v[2], 1.0f);
        QVERIFY(osp::parametro(m, "ns", &tipo, &valore));
        QCOMPARE(tipo, OSP_FLOAT);
        QCOMPARE(*static_cast<const float *>(valore), 64.0f);
        // "d" was not set on this material, so the lookup must say so rather than hand back a
        // default.
        QVERIFY(!osp::parametro(m, "d", &tipo, &valore));

        ospRemoveParam(m, "ns");
        QVERIFY(!osp::parametro(m, "ns", &tipo, &valore));
        ospRelease(dati);
        ospRelease(m);
        QVERIFY2(m_errori.messaggi.isEmpty(), qPrintable(m_errori.messaggi.join('\n')));
    }

    // A copy owns its items: the source may change or go; objects in it are held.
    void datiCopiatiECondivisi()
    {
        std::vector<float> sorgente = {1, 2, 3, 4, 5, 6};
        OSPData condivisi = ospNewSharedData(sorgente.data(), OSP_VEC3F, 2);
        // Shared data keeps the caller's address, so the vector must neither move nor go while the
        // array is in use.
        QCOMPARE(osp::elementi(condivisi), static_cast<const void *>(sorgente.data()));
        OSPData propri = ospNewData(OSP_VEC3F, 2);
        ospCopyData(condivisi, propri);
        // The shared array is released and its source zeroed before the copy is read, so a copy
        // that still leaned on either would show 0 instead of 1 and 6.
        ospRelease(condivisi);
        sorgente.assign(6, 0.0f);
        const auto *v = static_cast<const float *>(osp::elementi(propri));
        QCOMPARE(v[0], 1.0f);
        QCOMPARE(v[5], 6.0f);

        // Two dimensions, texels of four bytes.
        const unsigned char texel[2 * 3 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
        OSPData tex = copia(texel, OSP_VEC4UC, 2, 3);
        QCOMPARE(osp::numeroElementi(tex, 0), uint64_t(2));
        QCOMPARE(osp::numeroElementi(tex, 1), uint64_t(3));
        // Byte 4 is the first byte of the second texel, so the value 5 shows that texels are
        // packed four bytes apart along the first dimension.
        QCOMPARE(static_cast<const unsigned char *>(osp::elementi(tex))[4], 5);

        // A copy into a part of a larger array, and one that does not fit.
        OSPData grande = ospNewData(OSP_VEC3F, 5);
        // The third argument is the first item to write: two items go to places 3 and 4 of five,
        // and item 3 starts at float 3 × 3 = 9. Starting at 4 would need a place 5, so the next
        // copy must be refused with one error.
        ospCopyData(propri, grande, 3);
        QCOMPARE(static_cast<const float *>(osp::elementi(grande))[9], 1.0f);
        QVERIFY(m_errori.messaggi.isEmpty());
        ospCopyData(propri, grande, 4);
        QCOMPARE(m_errori.codici.size(), size_t(1));
        QCOMPARE(m_errori.codici[0], OSP_INVALID_ARGUMENT);

        for (OSPObject o : {OSPObject(propri), OSPObject(tex), OSPObject(grande)})
            ospRelease(o);
    }

    void riferimentiLiberati()
    {
        OSPMaterial m = ospNewMaterial("obj");
        ospCommit(m);
        // Creation gives the caller one reference, and the commit adds none.
        QCOMPARE(osp::riferimenti(m), 1);
        OSPData lista = copia(&m, OSP_MATERIAL, 1);
        QCOMPARE(osp::riferimenti(m), 2); // the array holds it

        OSPGeometry g = ospNewGeometry("mesh");
        OSPGeometricModel modello = ospNewGeometricModel(g);
        QCOMPARE(osp::riferimenti(g), 2); // the model holds its geometry
        ospSetParam(modello, "material", OSP_DATA, &lista);
        QCOMPARE(osp::riferimenti(lista), 2);
        ospRelease(lista);
        ospRelease(m);
        QCOMPARE(osp::riferimenti(m), 1); // now held only through the model's list

        // Setting another value lets the old one go.
        ospRetain(m);
        // Before this call m has two references, the list's and the one just retained. The model
        // takes a third, and dropping the old list frees it along with its hold on m, which leaves
        // two.
        ospSetParam(modello, "material", OSP_MATERIAL, &m);
        QCOMPARE(osp::riferimenti(m), 2);
        // Freeing the model must let go of both its parameter and its geometry, so that just the
        // test's own references remain.
        ospRelease(modello);
        QCOMPARE(osp::riferimenti(m), 1);
        QCOMPARE(osp::riferimenti(g), 1);
        ospRelease(m);
        ospRelease(g);
    }

    void tipiSconosciuti_data()
    {
        QTest::addColumn<QString>("genere");
        QTest::addColumn<QString>("nome");
        QTest::newRow("camera") << "camera" << "fisheye";
        QTest::newRow("geometry") << "geometry" << "sphere";
        QTest::newRow("material") << "material" << "principled";
        QTest::newRow("texture") << "texture" << "volume";
        QTest::newRow("light") << "light" << "hdri";
        QTest::newRow("renderer") << "renderer" << "raycast";
        QTest::newRow("image operation") << "imageop" << "blur";
        QTest::newRow("null name") << "material" << QString();
    }
    void tipiSconosciuti()
    {
        QFETCH(QString, genere);
        QFETCH(QString, nome);
        // The bytes stay in a named variable because t points into them until the object is
        // created. A null QString becomes a null pointer, which is a different case from an empty
        // name.
        const QByteArray n = nome.toUtf8();
        const char *t = nome.isNull() ? nullptr : n.constData();
        OSPObject o = nullptr;
        if (genere == "camera") o = ospNewCamera(t);
        else if (genere == "geometry") o = ospNewGeometry(t);
        else if (genere == "material") o = ospNewMaterial(t);
        else if (genere == "texture") o = ospNewTexture(t);
        else if (genere == "light") o = ospNewLight(t);
        else if (genere == "renderer") o = ospNewRenderer(t);
        else o = ospNewImageOperation(t);
        QVERIFY(!o);
        QCOMPARE(m_errori.codici.size(), size_t(1));
        QCOMPARE(m_errori.codici[0], OSP_INVALID_ARGUMENT);
        // The error must also stay readable from the device, apart from the callback's list. The
        // handle obtained here is released at the end.
        OSPDevice d = ospGetCurrentDevice();
        QCOMPARE(ospDeviceGetLastErrorCode(d), OSP_INVALID_ARGUMENT);
        QVERIFY(QString(ospDeviceGetLastErrorMsg(d)).contains("unknown type"));
        ospDeviceRelease(d);
    }

    // A value of the wrong type is reported with both types and left out at commit.
    void tipoErratoRiferito()
    {
        OSPRenderer r = ospNewRenderer("pathtracer");
        const double grigio = 0.8;
        ospSetParam(r, "backgroundColor", OSP_DOUBLE, &grigio);
        // The error comes from the set call itself: no commit has happened yet.
        QCOMPARE(m_errori.codici.size(), size_t(1));
        QVERIFY(m_errori.messaggi[0].contains("backgroundColor"));
        QVERIFY(m_errori.messaggi[0].contains("DOUBLE"));
        QVERIFY(m_errori.messaggi[0].contains("VEC4F"));
        // A one-element array of a right type is no error.
        const float colore[4] = {1, 1, 1, 1};
        OSPData uno = copia(colore, OSP_VEC4F, 1);
        ospSetParam(r, "backgroundColor", OSP_DATA, &uno);
        OSPCamera c = ospNewCamera("perspective");
        const float fovy = 40.0f;
        ospSetParam(c, "fovy", OSP_FLOAT, &fovy);
        OSPMaterial m = ospNewMaterial("obj");
        OSPData ns = copia(&fovy, OSP_FLOAT, 1);
        ospSetParam(m, "ns", OSP_DATA, &ns);
        // Still the one error from the double above: the arrays of one VEC4F and one FLOAT, and
        // the plain fovy, have added none.
        QCOMPARE(m_errori.codici.size(), size_t(1));
        for (OSPObject o : {OSPObject(r), OSPObject(uno), OSPObject(c), OSPObject(m), OSPObject(ns)})
            ospRelease(o);
    }

    void frameBufferVuotoRifiutato_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::newRow("0 x 0") << 0 << 0;
        QTest::newRow("0 x 10") << 0 << 10;
        QTest::newRow("10 x -1") << 10 << -1;
    }
    void frameBufferVuotoRifiutato()
    {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QVERIFY(!ospNewFrameBuffer(larghezza, altezza, OSP_FB_RGBA32F, OSP_FB_COLOR));
        QCOMPARE(m_errori.codici.size(), size_t(1));
        QVERIFY(m_errori.messaggi[0].contains("below 1 x 1"));
        // Calls on the missing frame buffer are reported, not followed.
        QVERIFY(!ospMapFrameBuffer(nullptr));
        // Infinity is also what a frame buffer without an estimate gives, so a caller waiting for
        // the variance to fall does not take a missing buffer for a converged one.
        QVERIFY(std::isinf(ospGetVariance(nullptr)));
        QVERIFY(!ospRenderFrame(nullptr, nullptr, nullptr, nullptr));
    }

    // Without a device nothing is made, and a second ospInit or a bad option is refused.
    void dispositivo()
    {
        // With argc at 1 the bad option in argv[1] is out of sight, so this refusal comes from the
        // device already running. Further down argc becomes 2 with no device left, and there the
        // option itself is the reason.
        int argc = 1;
        const char *argv[] = {"tavemcad", "--osp:colori=tanti"};
        QCOMPARE(ospInit(&argc, argv), OSP_INVALID_OPERATION);
        OSPDevice d = ospGetCurrentDevice();
        QVERIFY(d);
        QVERIFY(ospDeviceGetProperty(d, OSP_DEVICE_VERSION_MAJOR) >= 1);
        ospDeviceRelease(d);
        ospShutdown();
        QVERIFY(!ospGetCurrentDevice());
        QVERIFY(!ospNewMaterial("obj"));
        QVERIFY(!ospNewData(OSP_FLOAT, 4));
        argc = 2;
        QVERIFY(ospInit(&argc, argv) != OSP_NO_ERROR);
        // A failed start must not leave a half-made device behind as the current one.
        QVERIFY(!ospGetCurrentDevice());
        QVERIFY(avvia(m_errori)); // for cleanup
    }
};

TAVEM_TEST(TestOspOggetti)

} // namespace
} // namespace tst_ospoggetti

#include "tst_ospoggetti.moc"
