// Renderer materials and textures made from material records, read back from the
// renderer's objects.
#include "core/cmatglasslosp.h"
#include "core/cmatmetalosp.h"
#include "core/cmatthinglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "render/istantaneaospray.h"
#include "render/materialeospray.h"
#include "tests/render/letturaospray.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QTest>

#include <memory>
#include <utility>

using namespace tavemtest;
using namespace letturaOspray;

namespace tst_materialeospray {
namespace {

// The material a model was given: one material in a one-item array.
OSPMaterial materialeDelModello(OSPGeometricModel modello)
{
    // Exactly one item is accepted. An array of any other length gives null, so a material set
    // twice in the list fails the test as surely as a missing one.
    const QList<OSPObject> materiali = arrayParametro<OSPObject>(modello, "material");
    return materiali.size() == 1 ? static_cast<OSPMaterial>(materiali.first()) : nullptr;
}

// The obj colours go in as one-item arrays.
float unoFloat(OSPObject materiale, const char* nome)
{
    // The fallback is -1 because 0 is a real result: the "dark" row of coloriObj expects a
    // shininess of 0, and a fallback of 0 would let a wrong array pass there.
    const QList<float> v = arrayParametro<float>(materiale, nome);
    return v.size() == 1 ? v.first() : -1.0f;
}
Terna unaTerna(OSPObject materiale, const char* nome)
{
    // No expected colour has a negative component, so {-1, -1, -1} misses each comparison by far
    // more than the 1e-5 tolerance.
    const QList<Terna> v = arrayParametro<Terna>(materiale, nome);
    return v.size() == 1 ? v.first() : Terna{-1, -1, -1};
}

QImage immagineUniforme(QImage::Format formato, QRgb colore, QSize dimensione = QSize(2, 3))
{
    // Filled while still ARGB32, where the pixel value is the QRgb itself. In an indexed format
    // fill() would take the number as an index into the colour table, so the conversion has to
    // come last.
    QImage immagine(dimensione, QImage::Format_ARGB32);
    immagine.fill(colore);
    return immagine.convertToFormat(formato);
}

// A record with a diffuse texture holding `immagine` (none when null).
std::unique_ptr<CTipoMateriale> conTexture(const QImage& immagine, bool attiva)
{
    // The texture object exists in either case; only its image is optional. Qt also treats an
    // image with a zero side as null, so a 0 x 5 image leaves hBitDiffuse unset just as QImage()
    // does. The flag is set independently, which allows a texture that is switched on but has no
    // image.
    auto materiale = std::make_unique<CTipoMateriale>(nullptr);
    materiale->textureDiffuse = new CtipoTexture(0);
    if (!immagine.isNull())
        materiale->textureDiffuse->hBitDiffuse = new QImage(immagine);
    materiale->textureAttiva = attiva;
    return materiale;
}

// Every material test takes the same path: fill a CTipoMateriale, copy it with
// MaterialeRender::da, pass the copy to materialeDi and read the parameters back from the material
// found on the model. The device is shared by all tests and its error list is emptied after each
// one, so a rejected parameter is charged to the test that set it.
class TestMaterialeOspray : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dispositivo> m_dispositivo;
    // The model of the latest materialeDi call. Tests read their material through it and never
    // release that material themselves, so a handle should not be used after the next call, which
    // releases this model.
    OSPGeometricModel m_modello = nullptr;

    // Makes the material of `record` (null: no record) on a fresh model and returns it.
    OSPMaterial materialeDi(const MaterialeRender* record)
    {
        // Null only before the first call. Afterwards the previous model is given back here, so at
        // most one is held however many data rows run.
        if (m_modello)
            ospRelease(m_modello);
        // A new model each time keeps parameters of an earlier record from showing up in a later
        // check. It needs no geometry because only its "material" parameter is read.
        m_modello = ospNewGeometricModel(nullptr);
        creaMaterialeOspray(m_modello, record);
        return materialeDelModello(m_modello);
    }

private slots:
    void initTestCase()
    {
        // The device has to exist before any other renderer call. If this check fails, Qt Test
        // runs none of the test functions.
        m_dispositivo = std::make_unique<Dispositivo>();
        QCOMPARE(m_dispositivo->errore, OSP_NO_ERROR);
    }
    // Every parameter was of a type the renderer takes.
    void cleanup()
    {
        // Runs after every data row, not just every function. The exchange empties the list before
        // comparing, so a failure here is not reported again for the next row.
        const QStringList errori = std::exchange(m_dispositivo->errori, {});
        QCOMPARE(errori, QStringList());
    }
    void cleanupTestCase()
    {
        // The model goes before the device, since ospRelease still needs a live device to work on.
        if (m_modello)
            ospRelease(m_modello);
        m_dispositivo.reset();
    }

    // Shininess from the specular control; diffuse and specular colours linearised from
    // sRGB, the transparency colour as it is.
    void coloriObj_data()
    {
        QTest::addColumn<double>("controllo");
        QTest::addColumn<QColor>("diffuso");
        QTest::addColumn<float>("ns");
        QTest::addColumn<float>("kdRosso");
        QTest::addColumn<float>("kdVerde");
        // The expected shininess is the control times 128: 0.5 gives 64, 1.0 gives 128 and 0 gives
        // 0.
        QTest::newRow("half specular, red") << 0.5 << QColor(255, 0, 0) << 64.0f << 1.0f << 0.0f;
        // 128/255 is 0.50196, above the knee, so ((0.50196 + 0.055) / 1.055)^2.4 = 0.21586.
        QTest::newRow("mid grey") << 1.0 << QColor(128, 128, 128) << 128.0f << 0.2158605f << 0.2158605f;
        // Below the knee of the curve the conversion is linear: 10/255/12.92.
        QTest::newRow("dark") << 0.0 << QColor(10, 10, 10) << 0.0f << 0.0030353f << 0.0030353f;
    }
    void coloriObj()
    {
        QFETCH(double, controllo);
        QFETCH(QColor, diffuso);
        QFETCH(float, ns);
        QFETCH(float, kdRosso);
        QFETCH(float, kdVerde);
        CTipoMateriale record(nullptr);
        record.controlloSpeculare = controllo;
        record.coloreMatRGB = diffuso;
        record.coloreSpeculareRGB = QColor(255, 255, 255);
        record.coloreTrasparenzaRGB = QColor(128, 0, 255);
        const MaterialeRender copia = MaterialeRender::da(record);
        OSPMaterial materiale = materialeDi(&copia);
        QVERIFY(materiale);
        QCOMPARE(QByteArray(osp::tipo(materiale)), QByteArray("obj"));
        QCOMPARE(unoFloat(materiale, "ns"), ns);
        const Terna kd = unaTerna(materiale, "kd");
        // Green stands in for blue as well, because every row uses a colour whose green and blue
        // are equal. A row that breaks this needs a column of its own for blue.
        QVERIFY2(vicine(kd, Terna{kdRosso, kdVerde, kdVerde}, 1e-5f), qPrintable(QString::number(kd[0], 'g', 8)));
        QVERIFY(vicine(unaTerna(materiale, "ks"), Terna{1, 1, 1}, 1e-5f));
        // The red of 128 is what tells the two treatments apart: as it is, it reads 0.50196, while
        // linearised it would read 0.21586. The 0 and 255 channels come out the same either way.
        QVERIFY(vicine(unaTerna(materiale, "tf"), Terna{128 / 255.0f, 0, 1}, 1e-5f));
        QVERIFY(!haParametro(materiale, "map_kd"));
    }

    // Geometry without a material, an alloy, and a kind whose parameters are missing all
    // get the neutral grey: never a model without a material.
    void materialeNeutro_data()
    {
        QTest::addColumn<bool>("conRecord");
        QTest::addColumn<int>("tipo");
        // The kind is only a filler in this row: the test passes null instead of the copy, so the
        // record is never looked at.
        QTest::newRow("no record") << false << int(OBJ);
        QTest::newRow("alloy") << true << int(ALLOY);
        QTest::newRow("metal without parameters") << true << int(METAL);
        QTest::newRow("glass without parameters") << true << int(GLASS);
        QTest::newRow("luminous without parameters") << true << int(LUMINOUS);
        QTest::newRow("thin glass without parameters") << true << int(THINGLASS);
    }
    void materialeNeutro()
    {
        QFETCH(bool, conRecord);
        QFETCH(int, tipo);
        CTipoMateriale record(nullptr);
        // Two members differ only in case: matOsp is the kind, matOSP the object with that kind's
        // parameters. Only the kind is set here, which is what makes the parameters missing.
        record.matOsp = TipoMatOsp(tipo);
        // A strong red, so that a material built from the record's own colour would give a kd of
        // {1, 0, 0} and fail against the grey.
        record.coloreMatRGB = QColor(255, 0, 0);
        const MaterialeRender copia = MaterialeRender::da(record);
        OSPMaterial materiale = materialeDi(conRecord ? &copia : nullptr);
        QVERIFY(materiale);
        QCOMPARE(QByteArray(osp::tipo(materiale)), QByteArray("obj"));
        QCOMPARE(unoFloat(materiale, "ns"), 32.0f);
        QVERIFY(vicine(unaTerna(materiale, "kd"), Terna{0.3185468f, 0.3185468f, 0.3185468f}, 1e-5f));
        QVERIFY(vicine(unaTerna(materiale, "ks"), Terna{0.3185468f, 0.3185468f, 0.3185468f}, 1e-5f));
        // An obj material made from a record's colours does carry "tf", as coloriObj checks, so
        // its absence confirms the neutral material.
        QVERIFY(!haParametro(materiale, "tf"));
    }

    // Each kind with its parameters gets its own material type and values, and its
    // texture parameter whenever a diffuse texture exists, used or not.
    void tipiConParametri()
    {
        CTipoMateriale metallo(nullptr);
        metallo.matOsp = METAL;
        auto* parametriMetallo = new CMatMetalOsp;
        parametriMetallo->eta = QVector3D(0.1f, 0.2f, 0.3f);
        parametriMetallo->k = QVector3D(4, 5, 6);
        parametriMetallo->roughness = 0.25f;
        metallo.matOSP = parametriMetallo;
        metallo.textureDiffuse = new CtipoTexture(0);
        metallo.textureDiffuse->hBitDiffuse = new QImage(immagineUniforme(QImage::Format_ARGB32, 0xFF808080));
        // With the textures off, "map_roughness" must still be there while "map_kd" must not: only
        // the second depends on this flag.
        metallo.textureAttiva = false;
        MaterialeRender copia = MaterialeRender::da(metallo);
        OSPMaterial materiale = materialeDi(&copia);
        QCOMPARE(QByteArray(osp::tipo(materiale)), QByteArray("metal"));
        // The type is checked apart from the value because "eta" is not the same everywhere: three
        // floats for metal, a single float for glass and thin glass.
        QCOMPARE(tipoParametro(materiale, "eta"), OSP_VEC3F);
        QVERIFY(vicine(valoreParametro<Terna>(materiale, "eta"), Terna{0.1f, 0.2f, 0.3f}, 1e-5f));
        QVERIFY(vicine(valoreParametro<Terna>(materiale, "k"), Terna{4, 5, 6}, 1e-5f));
        QCOMPARE(valoreParametro<float>(materiale, "roughness"), 0.25f);
        QCOMPARE(tipoParametro(materiale, "map_roughness"), OSP_TEXTURE);
        QVERIFY(!haParametro(materiale, "map_kd"));

        // The same metal with its textures on also takes the texture as "map_kd".
        metallo.textureAttiva = true;
        // The copy does not follow the record, so changing the flag has no effect until a new copy
        // is taken.
        copia = MaterialeRender::da(metallo);
        materiale = materialeDi(&copia);
        QCOMPARE(tipoParametro(materiale, "map_roughness"), OSP_TEXTURE);
        QCOMPARE(tipoParametro(materiale, "map_kd"), OSP_TEXTURE);

        CTipoMateriale lastra(nullptr);
        lastra.matOsp = THINGLASS;
        auto* parametriLastra = new CMatThinGlasslOsp;
        parametriLastra->thickness = 0.5f;
        parametriLastra->eta = 1.4f;
        lastra.matOSP = parametriLastra;
        copia = MaterialeRender::da(lastra);
        materiale = materialeDi(&copia);
        QCOMPARE(QByteArray(osp::tipo(materiale)), QByteArray("thinGlass"));
        QCOMPARE(valoreParametro<float>(materiale, "thickness"), 0.5f);
        QCOMPARE(valoreParametro<float>(materiale, "eta"), 1.4f);
        // Only the type is checked, as the test leaves the colour at its default. This record has
        // no texture, so the matching map parameter must be absent.
        QCOMPARE(tipoParametro(materiale, "attenuationColor"), OSP_VEC3F);
        QVERIFY(!haParametro(materiale, "map_attenuationColor"));

        // A glass's own texture parameter is "map_kd": set once.
        CTipoMateriale vetro(nullptr);
        vetro.matOsp = GLASS;
        vetro.matOSP = new CMatGlasslOsp;
        vetro.textureDiffuse = new CtipoTexture(0);
        vetro.textureDiffuse->hBitDiffuse = new QImage(immagineUniforme(QImage::Format_ARGB32, 0xFF204060));
        vetro.textureAttiva = true;
        copia = MaterialeRender::da(vetro);
        materiale = materialeDi(&copia);
        QCOMPARE(QByteArray(osp::tipo(materiale)), QByteArray("glass"));
        QCOMPARE(tipoParametro(materiale, "map_kd"), OSP_TEXTURE);
        QCOMPARE(tipoParametro(materiale, "eta"), OSP_FLOAT);

        // The paints render as obj, and so does a kind number nobody knows.
        for (int tipo : {int(CARPAINT), int(PRINCIPLED), 42}) {
            CTipoMateriale vernice(nullptr);
            vernice.matOsp = TipoMatOsp(tipo);
            vernice.controlloSpeculare = 0.5;
            copia = MaterialeRender::da(vernice);
            materiale = materialeDi(&copia);
            QCOMPARE(QByteArray(osp::tipo(materiale)), QByteArray("obj"));
            // 64 is 0.5 times 128, from the record's own control. The neutral material would give
            // 32, so this also shows that these kinds keep their own values without a parameter
            // object.
            QCOMPARE(unoFloat(materiale, "ns"), 64.0f);
        }
    }

    // A textured record gets "map_kd" only when its texture is in use and has an image.
    void texturaDiffusa_data()
    {
        QTest::addColumn<bool>("attiva");
        QTest::addColumn<QImage>("immagine");
        QTest::addColumn<bool>("mapKd");
        const QImage grigia = immagineUniforme(QImage::Format_ARGB32, 0xFF808080);
        QTest::newRow("in use") << true << grigia << true;
        QTest::newRow("switched off") << false << grigia << false;
        QTest::newRow("no image") << true << QImage() << false;
        QTest::newRow("empty image") << true << QImage(0, 5, QImage::Format_ARGB32) << false;
    }
    void texturaDiffusa()
    {
        QFETCH(bool, attiva);
        QFETCH(QImage, immagine);
        QFETCH(bool, mapKd);
        auto record = conTexture(immagine, attiva);
        const MaterialeRender copia = MaterialeRender::da(*record);
        OSPMaterial materiale = materialeDi(&copia);
        QVERIFY(materiale);
        // Compared with the expected flag in both directions, so a map set when it should not be
        // fails as well.
        QCOMPARE(haParametro(materiale, "map_kd"), mapKd);
        QCOMPARE(QByteArray(osp::tipo(materiale)), QByteArray("obj"));
    }

    // Texels row by row from the top, red, green, blue, alpha; any image format comes
    // in as ARGB32 (opaque pixels alpha 255); sRGB-encoded like the colours.
    void texture_data()
    {
        QTest::addColumn<int>("formato");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
    }
    void texture()
    {
        QFETCH(int, formato);
        // Made as an indexed image, which converts exactly into every other format.
        const QList<QRgb> colori = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};
        QImage sorgente(3, 2, QImage::Format_Indexed8);
        sorgente.setColorTable(colori);
        // Index i goes to column i % 3 and row i / 3: index 4 lands at column 1, row 1. The six
        // colours differ from each other and in their three channels, so swapped rows, columns or
        // channels would show.
        for (int i = 0; i < colori.size(); ++i)
            sorgente.setPixel(i % 3, i / 3, uint(i));
        const QImage immagine = sorgente.convertToFormat(QImage::Format(formato));
        OSPTexture texture = creaTexturaOspray(immagine);
        QVERIFY(texture);
        QCOMPARE(QByteArray(osp::tipo(texture)), QByteArray("texture2d"));
        QCOMPARE(valoreParametro<uint32_t>(texture, "width"), 3u);
        QCOMPARE(valoreParametro<uint32_t>(texture, "height"), 2u);
        QCOMPARE(tipoParametro(texture, "format"), OSP_UINT);
        QCOMPARE(valoreParametro<uint32_t>(texture, "format"), uint32_t(OSP_TEXTURE_SRGBA));
        QCOMPARE(valoreParametro<uint32_t>(texture, "filter"), uint32_t(OSP_TEXTURE_FILTER_NEAREST));
        // The array is reached through the texture, so all reading of it comes before the texture
        // is released below.
        auto* dati = static_cast<OSPData>(oggettoParametro(texture, "data"));
        QVERIFY(dati);
        QCOMPARE(osp::tipoElementi(dati), OSP_VEC4UC);
        // Dimension 0 is the width and dimension 1 the height. The image is not square, so
        // exchanging them would fail.
        QCOMPARE(osp::numeroElementi(dati, 0), uint64_t(3));
        QCOMPARE(osp::numeroElementi(dati, 1), uint64_t(2));
        const QList<std::array<uint8_t, 4>> texel = elementi<std::array<uint8_t, 4>>(dati);
        QCOMPARE(texel.size(), 6);
        for (int i = 0; i < colori.size(); ++i) {
            const QRgb atteso = colori[i];
            // The alpha can be fixed at 255 because every table colour is opaque, and for opaque
            // pixels premultiplying changes nothing. The first texel, 0xFF102030, must read {16,
            // 32, 48, 255} in every format.
            const std::array<uint8_t, 4> voce{uint8_t(qRed(atteso)), uint8_t(qGreen(atteso)), uint8_t(qBlue(atteso)), 255};
            QCOMPARE(texel[i], voce);
        }
        ospRelease(texture);

        // An image without pixels gives no texture object at all, so there is nothing to release
        // here.
        QVERIFY(!creaTexturaOspray(QImage()));
        QVERIFY(!creaTexturaOspray(QImage(4, 0, QImage::Format_RGB32)));
    }
};

TAVEM_TEST(TestMaterialeOspray)

} // namespace
} // namespace tst_materialeospray

#include "tst_materialeospray.moc"
