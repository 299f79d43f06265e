// Material records live in every document and in the materials settings file: the
// bytes must stay exactly as older files have them, and a damaged record must fail
// cleanly without taking the material it was read into down with it.
#include "app/mainwindow.h"
#include "core/cmatalloyosp.h"
#include "core/cmatglasslosp.h"
#include "core/cmatliminousosp.h"
#include "core/cmatmetalosp.h"
#include "core/cmatthinglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipomaterialeospray.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace tst_materials {
namespace {

// Multiplying by 0x101 repeats the byte in both halves of the 16-bit value: 128 becomes 0x8080 and
// 255 becomes 0xFFFF.
constexpr quint16 kCanale16 = 0x101;   // QColor keeps each 8-bit channel as c * 0x101
constexpr qint8 kSpecRgb = 1;          // QColor::Rgb
// Seven doubles, for eta (3), roughness (1) and k (3), plus the metal kind: 56 + 4 = 60 bytes.
// recordTroncato_data counts back from the end with it, so it must change along with the metal
// layout.
constexpr int kByteRecordMetallo = 7 * int(sizeof(double)) + int(sizeof(qint32));

// A QColor as QDataStream stores it: colour model, alpha, red, green, blue, padding.
void scriviColore(QDataStream& s, int r, int g, int b, int a = 255)
{
    // The products are ints, so without the quint16 casts each channel would take four bytes. One
    // colour comes to 1 + 5 * 2 = 11 bytes.
    s << kSpecRgb << quint16(a * kCanale16) << quint16(r * kCanale16) << quint16(g * kCanale16)
      << quint16(b * kCanale16) << quint16(0);
}

// Every float parameter occupies an IEEE double on disk.
void scriviFloat(QDataStream& s, float valore)
{
    // Widening keeps the float's rounding: 0.1f does not give the bytes of the double 0.1.
    // Expected values must therefore be written with the f suffix wherever the field is a float.
    s << double(valore);
}

// Writes a QVector3D's components in x, y, z order, 24 bytes in all.
void scriviTripla(QDataStream& s, float x, float y, float z)
{
    scriviFloat(s, x);
    scriviFloat(s, y);
    scriviFloat(s, z);
}

// The head shared by the records of these tests: colour (200,100,50) with alpha 128,
// specular (40,50,60), transparency grey 128.
void scriviTesta(QDataStream& s, qint32 serie, const QString& nome, bool textureAttiva)
{
    // The format number comes first because the reader needs it to know which later fields are
    // present.
    s << serie;
    scriviColore(s, 200, 100, 50, 128);
    scriviColore(s, 40, 50, 60);
    scriviColore(s, 128, 128, 128);
    // The two coefficients are double literals and take eight bytes each. The flag ends the head,
    // and when it is true a texture record must follow straight after it.
    s << nome << 0.8 << 0.5 << textureAttiva;
}

// Gives an object the same values scriviTesta writes as bytes, so the two must be changed
// together. It leaves textureAttiva alone; a case with a texture sets that itself. Alpha 128 and
// grey 128 belong together, as trasparenzaNormalizzata shows.
void impostaTesta(CTipoMateriale& m, const QString& nome)
{
    m.coloreMatRGB = QColor(200, 100, 50, 128);
    m.coloreSpeculareRGB = QColor(40, 50, 60);
    m.coloreTrasparenzaRGB = QColor(128, 128, 128);
    m.nomeMateriale = nome;
    m.coefficienteAmbientale = 0.8;
    m.controlloSpeculare = 0.5;
}

QImage immaginePiccola()
{
    QImage img(2, 2, QImage::Format_ARGB32);
    // A QImage built from a size has uninitialised pixels, so it is filled first. The odd pixel
    // set below is partly transparent, so lost alpha or swapped pixels show up in a comparison.
    img.fill(QColor(10, 200, 30));
    img.setPixelColor(1, 1, QColor(250, 0, 0, 100));
    return img;
}

// The object form of what scriviTexture writes with offsets on. ripetiX is not set here, so the
// expected bytes rely on the constructor leaving it true. The caller receives ownership and
// usually passes it on to a material.
CtipoTexture* nuovaTexture(bool conImmagine)
{
    auto* t = new CtipoTexture(CTipoMateriale::kSerieCorrente);
    t->altezza = 200;
    t->larghezza = 150;
    t->angolo = 0.5;
    t->ripetiY = false;
    t->proporzioni = false;
    if (conImmagine)
        t->hBitDiffuse = new QImage(immaginePiccola());
    t->ixTexture = 7;
    t->nomeTexture = QStringLiteral("legno.jpg");
    t->offsetX = 12.5;
    t->offsetY = -3;
    return t;
}

void scriviTexture(QDataStream& s, bool conImmagine, bool conOffset)
{
    // Order on disk: height, width, angle, repeat in x, repeat in y, proportions, then whether an
    // image follows. The sizes are written as 200.0 and 150.0 because an int literal would take
    // four bytes instead of eight.
    s << 200.0 << 150.0 << 0.5 << true << false << false << conImmagine;
    if (conImmagine)
        s << immaginePiccola();
    s << qint16(7) << QStringLiteral("legno.jpg");
    // The offsets are in the records of formats 101 and 102 but not in those of format 100.
    if (conOffset)
        s << 12.5 << -3.0;
}

// Takes a non-const reference because saving may change the material: textureAttivaSenzaTexture
// expects the flag to be cleared by it.
QByteArray scrivi(CTipoMateriale& m)
{
    return tavemtest::writeBytes([&](QDataStream& s) { s << m; });
}

void confrontaByte(const QByteArray& scritti, const QByteArray& attesi)
{
    // The dump is printed just on a mismatch, ahead of the comparison, because QCOMPARE shortens
    // long byte arrays and would hide where they differ.
    if (scritti != attesi)
        qWarning().noquote() << "written:\n" << tavemtest::hexDump(scritti) << "expected:\n"
                             << tavemtest::hexDump(attesi);
    QCOMPARE(scritti, attesi);
}

// Reads `bytes` into `m`; fails the test unless the record is read whole.
void leggiTutto(const QByteArray& bytes, CTipoMateriale& m)
{
    bool tuttoLetto = false;
    // The status alone would miss a reader that stops too early, since leftover bytes are no
    // stream error. tuttoLetto catches that case.
    const auto stato = tavemtest::readBytes(bytes, [&](QDataStream& s) { s >> m; }, &tuttoLetto);
    QCOMPARE(stato, QDataStream::Ok);
    QVERIFY(tuttoLetto);
}

// A metal material with a texture: the richest record, used to cut at every point.
QByteArray recordCompleto()
{
    // Head, texture with image and offsets, rendering kind, then eta, roughness, metal kind and k.
    // The row lengths in recordTroncato_data are counted on this layout and on the seven letters
    // of "acciaio", so a change here moves the cuts.
    return tavemtest::writeBytes([](QDataStream& s) {
        scriviTesta(s, 102, QStringLiteral("acciaio"), true);
        scriviTexture(s, true, true);
        s << qint32(METAL);
        scriviTripla(s, 1.5f, 0.98f, 0.6f);
        scriviFloat(s, 0.1f);
        s << qint32(ALLUMINIO);
        scriviTripla(s, 7.6f, 6.6f, 5.4f);
    });
}

// Most cases build the expected bytes by hand and check writing and reading separately against
// them. A mistake made the same way in both directions would pass a plain round trip but fails
// here.
class TestMateriali : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordSenzaTexture()
    {
        CTipoMateriale m(nullptr);
        impostaTesta(m, QStringLiteral("mattone"));
        const QByteArray attesi = tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 102, QStringLiteral("mattone"), false);
            // OBJ carries no parameters, so the record ends with the four bytes of the kind.
            s << qint32(OBJ);
        });
        confrontaByte(scrivi(m), attesi);

        CTipoMateriale letto(nullptr);
        leggiTutto(attesi, letto);
        QCOMPARE(letto.nomeMateriale, QStringLiteral("mattone"));
        QCOMPARE(letto.coloreMatRGB, QColor(200, 100, 50, 128));
        QCOMPARE(letto.coloreSpeculareRGB, QColor(40, 50, 60));
        QCOMPARE(letto.coloreTrasparenzaRGB, QColor(128, 128, 128));
        QCOMPARE(letto.coefficienteAmbientale, 0.8);
        QCOMPARE(letto.controlloSpeculare, 0.5);
        QVERIFY(!letto.textureDiffuse);
        // No texture makes isValid() false, although the rest of the material was read correctly;
        // recordConTexture shows the opposite case.
        QVERIFY(!letto.isValid());
        QCOMPARE(letto.matOsp, OBJ);
        QVERIFY(!letto.matOSP);
        // After a read this holds the format number found in the record.
        QCOMPARE(letto.m_serieDocMat, 102);
    }

    void recordConTexture()
    {
        CTipoMateriale m(nullptr);
        impostaTesta(m, QStringLiteral("parquet"));
        // The texture is handed to the material, and the test does not delete it.
        m.textureDiffuse = nuovaTexture(true);
        m.textureAttiva = true;
        const QByteArray attesi = tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 102, QStringLiteral("parquet"), true);
            scriviTexture(s, true, true);
            s << qint32(OBJ);
        });
        confrontaByte(scrivi(m), attesi);

        CTipoMateriale letto(nullptr);
        leggiTutto(attesi, letto);
        QVERIFY(letto.isValid());
        const CtipoTexture* t = letto.textureDiffuse;
        QCOMPARE(t->altezza, 200.0);
        QCOMPARE(t->larghezza, 150.0);
        QCOMPARE(t->angolo, 0.5);
        QVERIFY(t->ripetiX && !t->ripetiY && !t->proporzioni);
        QVERIFY(t->hBitDiffuse);
        // The image may come back from its stored form in another pixel format, so it is converted
        // before the pixels are compared.
        QCOMPARE(t->hBitDiffuse->convertToFormat(QImage::Format_ARGB32), immaginePiccola());
        QCOMPARE(t->ixTexture, short(7));
        QCOMPARE(t->nomeTexture, QStringLiteral("legno.jpg"));
        QCOMPARE(t->offsetX, 12.5);
        QCOMPARE(t->offsetY, -3.0);
        QCOMPARE(t->m_serieDocMatText, 102);
    }

    // Saved for the previous version: format 101, no rendering kind.
    void recordVersionePrecedente()
    {
        MainWindow finestra;
        // The material finds this flag through its window, which is why it is built with &finestra
        // and not with nullptr like the others.
        finestra.salvaVersione25 = true;
        CTipoMateriale m(&finestra);
        QCOMPARE(m.win, &finestra);
        impostaTesta(m, QStringLiteral("vetrata"));
        m.textureDiffuse = nuovaTexture(false);
        m.textureAttiva = true;
        // Glass parameters are set on purpose: the expected bytes end after the texture, so any
        // rendering data written in format 101 would show.
        m.matOsp = GLASS;
        m.matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(GLASS);
        const QByteArray attesi = tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 101, QStringLiteral("vetrata"), true);
            scriviTexture(s, false, true);
        });
        confrontaByte(scrivi(m), attesi);

        CTipoMateriale letto(nullptr);
        // The target starts as metal with parameters. Ending as OBJ with none shows that a record
        // without a kind resets them and does not leave the old ones behind.
        letto.matOsp = METAL;
        letto.matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(METAL);
        leggiTutto(attesi, letto);
        QCOMPARE(letto.m_serieDocMat, 101);
        QCOMPARE(letto.matOsp, OBJ);
        QVERIFY(!letto.matOSP);
        QVERIFY(letto.textureDiffuse);
        // The texture exists without an image: the record's image flag is false, but its name,
        // sizes and offsets are still read.
        QVERIFY(!letto.textureDiffuse->hBitDiffuse);
        QCOMPARE(letto.textureDiffuse->offsetX, 12.5);
        QCOMPARE(letto.textureDiffuse->offsetY, -3.0);

        // Back to the current format as soon as the flag is off.
        finestra.salvaVersione25 = false;
        // Comparing the first four bytes is enough, as they hold the format number. The same
        // object is saved again, so the choice is made at each save.
        QCOMPARE(scrivi(m).left(int(sizeof(qint32))),
                 tavemtest::writeBytes([](QDataStream& s) { s << qint32(102); }));
    }

    // The oldest format ends the texture after its name.
    void recordFormato100()
    {
        const QByteArray record = tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 100, QStringLiteral("intonaco"), true);
            scriviTexture(s, false, false);
        });
        CTipoMateriale letto(nullptr);
        leggiTutto(record, letto);
        QCOMPARE(letto.m_serieDocMat, 100);
        QCOMPARE(letto.matOsp, OBJ);
        QVERIFY(letto.textureDiffuse);
        QCOMPARE(letto.textureDiffuse->m_serieDocMatText, 100);
        QCOMPARE(letto.textureDiffuse->nomeTexture, QStringLiteral("legno.jpg"));
        // With no offsets in the record, they must come out as zero. leggiTutto would also fail if
        // the reader tried to take the missing 16 bytes.
        QCOMPARE(letto.textureDiffuse->offsetX, 0.0);
        QCOMPARE(letto.textureDiffuse->offsetY, 0.0);
    }

    void parametriRendering_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("metallo") << int(METAL);
        QTest::newRow("vetro") << int(GLASS);
        QTest::newRow("luminoso") << int(LUMINOUS);
        QTest::newRow("vetro sottile") << int(THINGLASS);
    }
    void parametriRendering()
    {
        QFETCH(int, tipo);
        const auto kind = TipoMatOsp(tipo);
        CTipoMateriale m(nullptr);
        impostaTesta(m, QStringLiteral("render"));
        // Kind and parameter object are two separate fields and must be set to match;
        // tipoConParametriMancanti covers a kind without its object.
        m.matOsp = kind;
        m.matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(kind);
        QByteArray attesi = tavemtest::writeBytes([&](QDataStream& s) {
            scriviTesta(s, 102, QStringLiteral("render"), false);
            s << qint32(kind);
            // Parameter layout for each kind, in bytes: metal 60, glass 40, luminous 40, thin
            // glass 48. Thin glass is the default branch, so a new row in the data table needs a
            // case of its own here.
            switch (kind) {
            case METAL:
                scriviTripla(s, 0.2f, 0.3f, 0.4f);
                scriviFloat(s, 0.25f);
                s << qint32(ORO);
                scriviTripla(s, 3.0f, 2.5f, 2.0f);
                break;
            case GLASS:
                scriviFloat(s, 1.45f);
                scriviTripla(s, 0.9f, 0.8f, 0.7f);
                scriviFloat(s, 2.0f);
                break;
            case LUMINOUS:
                scriviTripla(s, 1.0f, 0.9f, 0.5f);
                scriviFloat(s, 4.0f);
                scriviFloat(s, 0.3f);
                break;
            default:
                scriviFloat(s, 1.2f);
                scriviTripla(s, 0.9f, 0.8f, 0.7f);
                scriviFloat(s, 2.0f);
                scriviFloat(s, 3.0f);
                break;
            }
        });
        // The object's real class decides which fields are filled, with the values the switch
        // above wrote. If the factory returned a wrong class, the bytes would not match.
        if (auto* metallo = qobject_cast<CMatMetalOsp*>(m.matOSP)) {
            metallo->eta = QVector3D(0.2f, 0.3f, 0.4f);
            metallo->roughness = 0.25f;
            metallo->tipoMetal = ORO;
            metallo->k = QVector3D(3.0f, 2.5f, 2.0f);
        } else if (auto* vetro = qobject_cast<CMatGlasslOsp*>(m.matOSP)) {
            vetro->eta = 1.45f;
            vetro->attenuationColor = QVector3D(0.9f, 0.8f, 0.7f);
            vetro->attenuationDistance = 2.0f;
        } else if (auto* luce = qobject_cast<CMatLiminousOsp*>(m.matOSP)) {
            luce->color = QVector3D(1.0f, 0.9f, 0.5f);
            luce->intensity = 4.0f;
            luce->transparency = 0.3f;
        } else if (auto* sottile = qobject_cast<CMatThinGlasslOsp*>(m.matOSP)) {
            sottile->eta = 1.2f;
            sottile->attenuationColor = QVector3D(0.9f, 0.8f, 0.7f);
            sottile->attenuationDistance = 2.0f;
            sottile->thickness = 3.0f;
        }
        confrontaByte(scrivi(m), attesi);

        CTipoMateriale letto(nullptr);
        leggiTutto(attesi, letto);
        QCOMPARE(letto.matOsp, kind);
        QVERIFY(letto.matOSP);
        QCOMPARE(letto.matOSP->tipo(), kind);
        // Written again, the record read must give the same bytes.
        confrontaByte(scrivi(letto), attesi);
        // Thin glass is also checked field by field: it starts like glass and adds a thickness at
        // the end.
        if (kind == THINGLASS) {
            auto* sottile = qobject_cast<CMatThinGlasslOsp*>(letto.matOSP);
            QVERIFY(sottile);
            QCOMPARE(sottile->eta, 1.2f);
            QCOMPARE(sottile->thickness, 3.0f);
        }
        if (kind == METAL)
            QCOMPARE(qobject_cast<CMatMetalOsp*>(letto.matOSP)->k, QVector3D(3.0f, 2.5f, 2.0f));
    }

    // Kinds defined but never given parameters: the kind alone, both ways.
    void tipoSenzaRecordParametri()
    {
        CTipoMateriale m(nullptr);
        // ALLOY has no parameter class, so NewMaterialeOSP gives null for it. The reader must keep
        // the kind and accept the null object as normal, not as damage.
        m.matOsp = ALLOY;
        const QByteArray bytes = scrivi(m);
        CTipoMateriale letto(nullptr);
        leggiTutto(bytes, letto);
        QCOMPARE(letto.matOsp, ALLOY);
        QVERIFY(!letto.matOSP);
    }

    // A kind set without its parameter object must still give a readable record.
    void tipoConParametriMancanti()
    {
        CTipoMateriale m(nullptr);
        m.matOsp = METAL;
        // Has to come before the write that triggers the warning. Qt Test also fails the case if
        // the expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("parametri di rendering mancanti")));
        const QByteArray bytes = scrivi(m);
        CTipoMateriale letto(nullptr);
        leggiTutto(bytes, letto);
        auto* metallo = qobject_cast<CMatMetalOsp*>(letto.matOSP);
        QVERIFY(metallo);
        // The writer filled the gap with the default metal parameters, aluminium with this k, so
        // the reader finds the 60 bytes that the kind METAL promises.
        QCOMPARE(metallo->k, QVector3D(7.6f, 6.6f, 5.4f));
        QCOMPARE(metallo->tipoMetal, ALLUMINIO);
    }

    void trasparenzaNormalizzata()
    {
        const QByteArray record = tavemtest::writeBytes([](QDataStream& s) {
            s << qint32(102);
            scriviColore(s, 200, 100, 50);
            scriviColore(s, 40, 50, 60);
            // Grey is expected, but this has red 128 and the others 0, while the main colour is
            // fully opaque. Red wins: it becomes the main colour's alpha and is copied to green
            // and blue.
            scriviColore(s, 128, 0, 0);
            s << QStringLiteral("velo") << 1.0 << 1.0 << false << qint32(OBJ);
        });
        CTipoMateriale letto(nullptr);
        leggiTutto(record, letto);
        QCOMPARE(letto.coloreMatRGB, QColor(200, 100, 50, 128));
        QCOMPARE(letto.coloreTrasparenzaRGB, QColor(128, 128, 128));

        CTipoMateriale sorgente(nullptr);
        sorgente.coloreMatRGB = QColor(1, 2, 3);
        sorgente.coloreTrasparenzaRGB = QColor(64, 10, 20);
        CTipoMateriale assegnato(nullptr);
        // Assignment applies the same rule as reading: red 64 gives alpha 64 and grey (64, 64,
        // 64), and the 10 and 20 are dropped.
        assegnato = sorgente;
        QCOMPARE(assegnato.coloreMatRGB, QColor(1, 2, 3, 64));
        QCOMPARE(assegnato.coloreTrasparenzaRGB, QColor(64, 64, 64));
    }

    void textureAttivaSenzaTexture()
    {
        CTipoMateriale m(nullptr);
        impostaTesta(m, QStringLiteral("vuoto"));
        m.textureAttiva = true;
        const QByteArray attesi = tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 102, QStringLiteral("vuoto"), false);
            s << qint32(OBJ);
        });
        confrontaByte(scrivi(m), attesi);
        // Saving also corrects the object itself, so memory and file agree that there is no
        // texture.
        QVERIFY(!m.textureAttiva);
    }

    void indexOfRinominaEConfronta()
    {
        CTipoMateriale base(nullptr);
        CTipoMateriale rosso(nullptr);
        rosso.nomeMateriale = QStringLiteral("mat");
        rosso.coloreMatRGB = Qt::red;
        // Entry 0 is the base material and entry 1 the red one. The indices expected below depend
        // on the order of the calls, since each material without a match is added at the end.
        QVector<CTipoMateriale*> tabella { &base, &rosso };

        // The base material is never matched, even when equal.
        CTipoMateriale comeBase(nullptr);
        QCOMPARE(comeBase.indexOf(tabella), 2);
        QCOMPARE(comeBase.nomeMateriale, QStringLiteral("materiale"));

        CTipoMateriale uguale(&rosso, nullptr);
        // An equal material returns the index of the existing entry and adds nothing.
        QCOMPARE(uguale.indexOf(tabella), 1);

        CTipoMateriale blu(nullptr);
        blu.nomeMateriale = QStringLiteral("mat");
        blu.coloreMatRGB = Qt::blue;
        // Same name but another colour: no match, so it is added at index 3 and renamed to keep
        // names distinct.
        QCOMPARE(blu.indexOf(tabella), 3);
        QCOMPARE(blu.nomeMateriale, QStringLiteral("mat_1"));

        CTipoMateriale verde(nullptr);
        verde.nomeMateriale = QStringLiteral("mat");
        verde.coloreMatRGB = Qt::green;
        QCOMPARE(verde.indexOf(tabella), 4);
        // "mat" and "mat_1" are both taken by now, so the next free number is used.
        QCOMPARE(verde.nomeMateriale, QStringLiteral("mat_2"));
        // Two at the start plus comeBase, blu and verde; uguale was found and not added.
        QCOMPARE(tabella.size(), 5);

        // Found again under the name it was renamed to.
        CTipoMateriale ancoraBlu(nullptr);
        ancoraBlu.nomeMateriale = QStringLiteral("mat");
        ancoraBlu.coloreMatRGB = Qt::blue;
        // Its name is still "mat", while the stored blue one is "mat_1". Without looking past the
        // added number, each new search would append another copy.
        QCOMPARE(ancoraBlu.indexOf(tabella), 3);
        QCOMPARE(tabella.size(), 5);

        // A different texture is a different material.
        CTipoMateriale conTexture(&rosso, nullptr);
        conTexture.textureDiffuse = nuovaTexture(false);
        conTexture.textureAttiva = true;
        QCOMPARE(conTexture.indexOf(tabella), 5);
    }

    void indexOfTieneAggiornatoIlConteggio()
    {
        MainWindow finestra;
        CTipoMateriale base(&finestra);
        finestra.materiale.append(&base);
        // The count is kept apart from the list, so the test has to set it to match the one entry
        // added by hand.
        finestra.numMateriali = 1;
        auto* nuovo = new CTipoMateriale(&finestra);
        nuovo->nomeMateriale = QStringLiteral("pietra");
        QCOMPARE(nuovo->indexOf(finestra.materiale), 1);
        QCOMPARE(finestra.numMateriali, 2);
        // base is declared after the window and so is destroyed before it. Emptying the list keeps
        // the window from holding a pointer to a material that is gone.
        finestra.materiale.clear();
    }

    void confrontoTexture()
    {
        std::unique_ptr<CtipoTexture> a(nuovaTexture(true));
        std::unique_ptr<CtipoTexture> b(new CtipoTexture(a.get()));
        // Offset, index and texture colour take no part in the comparison, so changing all three
        // leaves the textures equal.
        b->offsetX = 99;
        b->ixTexture = 3;
        b->coloreTexture = Qt::red;
        QVERIFY(*a == *b);
        QVERIFY(textureUguali(nullptr, nullptr));
        QVERIFY(!textureUguali(a.get(), nullptr));
        b->angolo = 0.6;
        QVERIFY(!(*a == *b));
        // The angle is put back first, so that the next difference can come from the image alone.
        b->angolo = a->angolo;
        // The copy has an image of its own: painting b's pixel leaves a's as it was, which is what
        // makes them differ.
        b->hBitDiffuse->setPixelColor(0, 0, Qt::black);
        QVERIFY(!(*a == *b));
        delete b->hBitDiffuse;
        // Set to null after the delete so that the comparison, and later b's destruction, do not
        // touch freed memory. One texture with an image and one without are not equal.
        b->hBitDiffuse = nullptr;
        QVERIFY(!(*a == *b));
    }

    void copiaEAssegnazioneMetallo()
    {
        CTipoMateriale sorgente(nullptr);
        sorgente.nomeMateriale = QStringLiteral("rame");
        sorgente.matOsp = METAL;
        auto* metallo = new CMatMetalOsp;
        metallo->tipoMetal = RAME;
        metallo->eta = QVector3D(0.2f, 1.1f, 1.2f);
        metallo->k = QVector3D(3.9f, 2.6f, 2.3f);
        metallo->roughness = 0.05f;
        metallo->ior = { QVector3D(500.0f, 1.1f, 2.6f) };
        sorgente.matOSP = metallo;
        sorgente.textureDiffuse = nuovaTexture(true);
        sorgente.textureAttiva = true;

        // Checks for a deep copy: equal values but different addresses for both texture and
        // parameters. Shared pointers would leave two materials owning one object.
        auto verifica = [&](const CTipoMateriale& m) {
            auto* copia = qobject_cast<const CMatMetalOsp*>(m.matOSP);
            QVERIFY(copia);
            QVERIFY(copia != metallo);
            QCOMPARE(copia->tipo(), METAL);
            QCOMPARE(copia->tipoMetal, RAME);
            QCOMPARE(copia->eta, metallo->eta);
            QCOMPARE(copia->k, metallo->k);
            QCOMPARE(copia->roughness, metallo->roughness);
            QCOMPARE(copia->ior, metallo->ior);
            QVERIFY(m.textureDiffuse && m.textureDiffuse != sorgente.textureDiffuse);
            QVERIFY(*m.textureDiffuse == *sorgente.textureDiffuse);
        };

        CTipoMateriale copia(&sorgente, nullptr);
        verifica(copia);

        // Assignment frees the texture and parameters it replaces.
        CTipoMateriale assegnato(nullptr);
        assegnato.textureDiffuse = nuovaTexture(false);
        assegnato.matOsp = GLASS;
        assegnato.matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(GLASS);
        // Watches the old objects, since the fields are about to be overwritten. They turn null
        // once the objects are destroyed.
        QPointer<CtipoTexture> vecchiaTexture = assegnato.textureDiffuse;
        QPointer<CTipoMaterialeOspRay> vecchiParametri = assegnato.matOSP;
        assegnato = sorgente;
        verifica(assegnato);
        QVERIFY(vecchiaTexture.isNull());
        QVERIFY(vecchiParametri.isNull());

        CMatMetalOsp diretto;
        // The assignment goes through the base class reference, yet the metal fields must still
        // arrive; a plain base class copy would leave k and tipoMetal at their defaults.
        static_cast<CTipoMaterialeOspRay&>(diretto) = *metallo;
        QCOMPARE(diretto.k, metallo->k);
        QCOMPARE(diretto.tipoMetal, RAME);

        // Without textureAttiva the assignment takes no texture.
        sorgente.textureAttiva = false;
        // The target still holds the texture from the earlier assignment, so this also shows that
        // it is removed and not just left uncopied.
        assegnato = sorgente;
        QVERIFY(!assegnato.textureDiffuse);
    }

    void letturaSostituisceELibera()
    {
        CTipoMateriale m(nullptr);
        m.textureDiffuse = nuovaTexture(false);
        m.textureAttiva = true;
        m.matOsp = GLASS;
        m.matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(GLASS);
        QPointer<CtipoTexture> vecchiaTexture = m.textureDiffuse;
        QPointer<CTipoMaterialeOspRay> vecchiParametri = m.matOSP;
        // The material already has a texture and glass parameters. A successful read must free
        // both and put the record's own in their place.
        leggiTutto(recordCompleto(), m);
        QVERIFY(vecchiaTexture.isNull());
        QVERIFY(vecchiParametri.isNull());
        QVERIFY(qobject_cast<CMatMetalOsp*>(m.matOSP));
        QVERIFY(m.textureDiffuse);
    }

    void nuoviParametri_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QByteArray>("classe");
        // An empty class name stands for a kind without parameters, for which the factory must
        // return null.
        QTest::newRow("OBJ") << int(OBJ) << QByteArray();
        QTest::newRow("METAL") << int(METAL) << QByteArray("CMatMetalOsp");
        QTest::newRow("GLASS") << int(GLASS) << QByteArray("CMatGlasslOsp");
        QTest::newRow("LUMINOUS") << int(LUMINOUS) << QByteArray("CMatLiminousOsp");
        QTest::newRow("THINGLASS") << int(THINGLASS) << QByteArray("CMatThinGlasslOsp");
        QTest::newRow("ALLOY") << int(ALLOY) << QByteArray();
        QTest::newRow("CARPAINT") << int(CARPAINT) << QByteArray();
        QTest::newRow("METALLICPAINT") << int(METALLICPAINT) << QByteArray();
        QTest::newRow("PRINCIPLED") << int(PRINCIPLED) << QByteArray();
    }
    void nuoviParametri()
    {
        QFETCH(int, tipo);
        QFETCH(QByteArray, classe);
        std::unique_ptr<CTipoMaterialeOspRay> p(CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(tipo)));
        if (classe.isEmpty()) {
            QVERIFY(!p);
            return;
        }
        QVERIFY(p);
        QCOMPARE(QByteArray(p->metaObject()->className()), classe);
        QCOMPARE(int(p->tipo()), tipo);
        // With no QObject parent, nothing else frees the object, so whoever calls the factory must
        // delete it; here the unique_ptr does.
        QVERIFY(!p->parent());
    }

    // Cut anywhere, the record fails with an error status and the material is kept.
    void recordTroncato_data()
    {
        QTest::addColumn<int>("lunghezza");
        // Measured and not written as a number, because the stored image's size depends on how it
        // is encoded.
        const int intero = recordCompleto().size();
        QTest::newRow("vuoto") << 0;
        QTest::newRow("formato") << 2;
        // Format (4) and first colour (11) end at byte 15, so this stops inside the second colour.
        QTest::newRow("colori") << 20;
        // The three colours end at byte 37 and the name's length takes four more, so the cut
        // leaves three bytes of that length.
        QTest::newRow("nome") << 40;
        // The head ends at byte 72, and three doubles with four flags end at 100. The texture has
        // announced an image of which no byte follows.
        QTest::newRow("texture") << 100;
        QTest::newRow("immagine") << 150;
        // Removes the 60 bytes of metal parameters and half of the four-byte kind before them.
        QTest::newRow("tipo di rendering") << intero - kByteRecordMetallo - 2;
        QTest::newRow("parametri") << intero - 1;
    }
    void recordTroncato()
    {
        QFETCH(int, lunghezza);
        const QByteArray record = recordCompleto().left(lunghezza);
        CTipoMateriale m(nullptr);
        // Differs from the default name "materiale", so a reader that reset the material before
        // failing would be noticed.
        m.nomeMateriale = QStringLiteral("intatto");
        // Which warning appears depends on where the cut falls, so any of the three words will do.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Materiale|Texture|Record")));
        const auto stato = tavemtest::readBytes(record, [&](QDataStream& s) { s >> m; });
        QVERIFY(stato != QDataStream::Ok);
        QCOMPARE(m.nomeMateriale, QStringLiteral("intatto"));
        // Some cuts come after the texture was read in full. It must not reach the material, so
        // the reader may hand over its results only once the whole record is good.
        QVERIFY(!m.textureDiffuse);
        QVERIFY(!m.matOSP);
    }

    void recordDanneggiato_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("tipo di rendering sconosciuto") << tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 102, QStringLiteral("x"), false);
            // The two doubles leave data after the unknown kind, so the failure cannot be blamed
            // on the stream running out.
            s << qint32(42) << 1.0 << 2.0;
        });
        QTest::newRow("tipo di rendering negativo") << tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 102, QStringLiteral("x"), false);
            s << qint32(-1);
        });
        QTest::newRow("formato sconosciuto") << tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 7, QStringLiteral("x"), false);
        });
        QTest::newRow("nome gigante") << tavemtest::writeBytes([](QDataStream& s) {
            s << qint32(102);
            scriviColore(s, 1, 2, 3);
            scriviColore(s, 1, 2, 3);
            scriviColore(s, 1, 2, 3);
            // The name claims 0x7ffffff0 bytes, about 2 GB, but four follow. The length has to be
            // checked against what is left before it is used.
            s << quint32(0x7ffffff0) << quint32(0);
        });
        QTest::newRow("tipo di metallo sconosciuto") << tavemtest::writeBytes([](QDataStream& s) {
            scriviTesta(s, 102, QStringLiteral("x"), false);
            s << qint32(METAL);
            scriviTripla(s, 1, 1, 1);
            scriviFloat(s, 0);
            // The number of bytes is right for a metal record; 77 is the one thing wrong, so the
            // value itself must be checked.
            s << qint32(77);
            scriviTripla(s, 1, 1, 1);
        });
    }
    void recordDanneggiato()
    {
        QFETCH(QByteArray, record);
        CTipoMateriale m(nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sconosciut|oltre la fine")));
        const auto stato = tavemtest::readBytes(record, [&](QDataStream& s) { s >> m; });
        // Stricter than recordTroncato, which accepts any error: the status must say corrupt data,
        // not read past the end.
        QCOMPARE(stato, QDataStream::ReadCorruptData);
        // The default name and kind are still there, so nothing of the rejected record, whose name
        // was "x" in most rows, has been taken over.
        QCOMPARE(m.nomeMateriale, QStringLiteral("materiale"));
        QCOMPARE(m.matOsp, OBJ);
        QVERIFY(!m.matOSP);
    }
};

TAVEM_TEST(TestMateriali)

} // namespace
} // namespace tst_materials

#include "tst_materials.moc"
