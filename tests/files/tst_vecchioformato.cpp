// Old documents read whole: the smallest file (every count 0), the parameter record's
// camera, colours, line types and text scale, the floors and the active floor, the
// sheet, the colour-block and texture skips, and the lights, fills and materials with
// the pass that resolves the elements' numbers. Every fixture must be read to its last
// byte: a field of the wrong width shifts everything after it.
#include "app/tipolayout.h"
#include "document/binaryinterpretsfile.h"
#include "elements/ctipolucerec.h"
#include "scene/mypuntographicitem.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "tests/files/filevecchioformato.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace tavemtest;

namespace tst_vecchioformato {
namespace {

// Reads `byte` into `w`; the reader's progress texts are kept.
struct Lettura
{
    // Runs the whole read inside the constructor, so a test only inspects the results. The reader
    // lives no longer than this call, and everything a test needs is therefore copied into members
    // before it ends.
    Lettura(MainWindow& w, const QByteArray& byte)
        : dati(byte)
    {
        buffer.setData(dati);
        buffer.open(QIODevice::ReadOnly);
        BinaryInterpretsFile reader(&w, &buffer);
        // Connected before readDocument, otherwise the texts emitted during the read would be
        // missed. Capturing `this` is enough because the connection ends with the local reader.
        QObject::connect(&reader, &BinaryInterpretsFile::progressText,
                         [this](const QString& testo) { testi << testo; });
        riuscita = reader.readDocument(false, false);
        messaggio = reader.errorMessage();
        // True only when the reader stopped exactly on the last byte. A field read too narrow
        // leaves pos() below the size even where the read itself reports success.
        finoAllaFine = buffer.pos() == dati.size();
    }
    QByteArray dati;
    QBuffer buffer;
    QStringList testi;
    bool riuscita = false;
    bool finoAllaFine = false;
    QString messaggio;
};

// Takes the fixture by value, so the caller's copy keeps its own floors. The count and the records
// come from the same list and cannot disagree.
QByteArray conPiani(FileVecchioFormato f, const QVector<PianoVecchio>& piani)
{
    CostruttoreVecchioFormato c;
    for (const PianoVecchio& p : piani)
        p.scrivi(c);
    f.tracingCount = static_cast<qint16>(piani.size());
    f.piani = c.dati();
    return f.costruisci();
}

// `n` texture records with no image, as every texture block of a file with n materials holds.
QByteArray textureVuote(int n)
{
    // The closing int32 is the image length. With 0 no image bytes follow, so the next record
    // starts at once.
    CostruttoreVecchioFormato c;
    for (int i = 0; i < n; ++i)
        c.reali(3).salta(2).reali(2).salta(2).prefissata("").int32(0);
    return c.dati();
}

QStringList nomiTipiLinea(const MainWindow& w)
{
    QStringList nomi;
    for (CTipoLinea* tipo : w.m_listTipoLinea)
        nomi << tipo->nome();
    return nomi;
}

// Looks at direct children only. The order is that of childItems(), not of the file, so callers
// with several lights sort before comparing.
QList<CTipoLuceRec*> luciDi(QGraphicsItem* radice)
{
    QList<CTipoLuceRec*> luci;
    for (QGraphicsItem* figlio : radice->childItems()) {
        if (auto* luce = dynamic_cast<CTipoLuceRec*>(figlio))
            luci << luce;
    }
    return luci;
}

// A Q_OBJECT class defined in a .cpp needs the generated .moc included at the end of the same
// file.
class TestVecchioFormato : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileMinimo()
    {
        // Declared before the window, so it outlives it and can still take messages while the
        // window is being destroyed. The same order is kept in the other tests.
        PrompterRegistra prompter;
        FinestraDocumento w;
        const Lettura l(w, FileVecchioFormato().costruisci());
        // Checked first because a failed check leaves the test function: the reader's own message
        // is then what gets printed, not some later mismatch.
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        QVERIFY(l.messaggio.isEmpty());
        QVERIFY(w.mainHdl.isEmpty());
        // The active floor is 0 even though the floor list is empty, so 0 alone does not prove
        // that a floor exists.
        QCOMPARE(w.pnAtt, 0);
        QCOMPARE(w.gPOG.areaLavoro, QRectF(-50000, -50000, 100000, 100000));
        // Nine entries: the continuous type, then the eight from the file. Line type k of the file
        // therefore stands at k + 1 in the table.
        QStringList attesi{QStringLiteral("Continua")};
        for (int i = 0; i < 8; ++i)
            attesi << QStringLiteral("Tipo:%1").arg(i);
        QCOMPARE(nomiTipiLinea(w), attesi);
        // Starts at 1 to leave out the continuous type. A line type stored with a count of 0 ends
        // up with an empty pattern.
        for (int i = 1; i < w.m_listTipoLinea.size(); ++i)
            QVERIFY(w.m_listTipoLinea.at(i)->dashPattern()->isEmpty());
        QVERIFY(w.layoutList.isEmpty());
        QVERIFY(l.testi.contains(QStringLiteral("Fine lettura lucidi")));
        QCOMPARE(l.testi.last(), QStringLiteral("Aggiorna Luci"));
        // No material in the file: none, and the neutral one.
        QCOMPARE(w.materiale.size(), 2);
        // Slot 0 is a null pointer, so real materials start at 1 and code walking the list must
        // allow for the null.
        QCOMPARE(w.materiale.at(0), nullptr);
        QCOMPARE(w.materiale.at(1)->nomeMateriale, QStringLiteral("Materiale base"));
    }

    void parametri()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        // Colour channels are stored in 16 bits and come back in 8: 65535 gives 255, and 32896,
        // which is 128 * 257, gives 128.
        f.sfondo3D[0] = 65535;
        f.sfondo3D[1] = 0;
        f.sfondo3D[2] = 32896;
        // The first number says how many of the six values count. With 4, the two 7s must be read
        // past but must not reach the pattern.
        f.tipiLinea[0] = {4, {10, 5, 0, 5, 7, 7}};
        f.tipiLinea[1] = {6, {1, 2, 3, 4, 5, 6}};
        f.tipiLinea[2] = {1, {3, 0, 0, 0, 0, 0}};
        // Comes back as 9999 below, while farVicino shows that 5000 is left unchanged.
        f.lontano = 20000;
        f.occhio[0] = 10;
        f.occhio[1] = 20;
        f.soloPianoAttivo = true;
        // The settings from here to the string counts have no value check of their own below. They
        // take part through the end-of-file check, which a wrong width would upset.
        f.visibilitaAperture = true;
        f.spessoreMuri = 3;
        f.intersezioneMuri = 12.5;
        f.pendenzaSolai = 1;
        f.scalaTesti = 200;
        f.primeStringhe = 2;
        f.secondeStringhe = 1;
        const Lettura l(w, f.costruisci());
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        QCOMPARE(QColor::fromRgba(w.gPOG.coloreSfondo3D), QColor(255, 0, 128));
        // Equal to 2.54 / 72, the factor applied to stored dash lengths: 10 becomes about 0.353
        // and 5 about 0.176.
        const double pt = 0.035277777777777776;
        // The stored 0 is expected as 0.001, not as 0 * pt, so a zero-length dash keeps a small
        // positive length.
        QCOMPARE(*w.m_listTipoLinea.at(1)->dashPattern(), (QVector<qreal>{10 * pt, 5 * pt, 0.001, 5 * pt}));
        QCOMPARE(w.m_listTipoLinea.at(2)->dashPattern()->size(), 6);
        // One stored value still gives two entries, since a Qt dash pattern is made of dash and
        // gap pairs.
        QCOMPARE(w.m_listTipoLinea.at(3)->dashPattern()->size(), 2);
        cameraItem* camera = w.camera();
        QVERIFY(camera);
        QCOMPARE(camera->distanzaMassima(), 9999.0);
        // The line's ends are in the camera's own coordinates, hence the mapping to the scene. The
        // stored eye (10, 20) becomes (10, -20) because the scene's y axis points down.
        QCOMPARE(camera->mapToScene(camera->line().p1()), QPointF(10, -20));
        QCOMPARE(camera->mapToScene(camera->line().p2()), QPointF(100, 0));
        // An angle of 0.5 radians, expected in degrees as about 28.65.
        QVERIFY(qAbs(camera->angoloCampo() - 0.5 * 57.29577951308232) < 1e-9);
        QVERIFY(w.gPOG.visSoloPnAtt);
    }

    void farVicino()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        f.lontano = 5000;
        const Lettura l(w, f.costruisci());
        QVERIFY(l.riuscita);
        QCOMPARE(w.camera()->distanzaMassima(), 5000.0);
    }

    // The blocks sized by the colour count and the texture records: a wrong width would
    // leave bytes behind or run past the end.
    void saltiColoriETexture_data()
    {
        // QFETCH needs exactly the type declared for the column. That is why the counts are cast
        // to qint16 in every row, while a plain int literal already fits qint32.
        QTest::addColumn<qint16>("colori");
        QTest::addColumn<qint16>("materiali");
        QTest::addColumn<qint32>("lunghezzaTexture");
        QTest::newRow("98 colori") << qint16(98) << qint16(0) << 0;
        QTest::newRow("10 colori") << qint16(10) << qint16(0) << 0;
        QTest::newRow("texture L 0") << qint16(0) << qint16(1) << 0;
        QTest::newRow("texture L 10") << qint16(0) << qint16(2) << 10;
        // A negative length is treated like 0: no image bytes follow the record.
        QTest::newRow("texture L negativa") << qint16(0) << qint16(1) << -5;
    }

    void saltiColoriETexture()
    {
        QFETCH(qint16, colori);
        QFETCH(qint16, materiali);
        QFETCH(qint32, lunghezzaTexture);
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        f.colourCount = colori;
        f.materialCount = materiali;
        CostruttoreVecchioFormato texture;
        // One record per material: the file has no separate texture count here, so materialCount
        // must match the number of records written.
        for (int i = 0; i < materiali; ++i) {
            texture.reali(3).salta(2).reali(2).salta(2).prefissata("tex").int32(lunghezzaTexture);
            // A positive length L is followed by L + 50 bytes, so the row with 10 writes 60 after
            // each of its two records. Skipping only L would start the second record 50 bytes too
            // early.
            if (lunghezzaTexture > 0)
                texture.salta(lunghezzaTexture + 50);
        }
        f.texture = texture.dati();
        const Lettura l(w, f.costruisci());
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        // The null slot plus the materials, or plus the neutral one when the file has none: 0 and
        // 1 materials both give 2 entries, 2 materials give 3. The explicit int lets qMax take a
        // qint16 beside an int literal.
        QCOMPARE(w.materiale.size(), 1 + qMax<int>(1, materiali));
    }

    void pianiEAttivo()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        // Floors are numbered from 20 in the file: 20 is index 0, so 21 selects index 1, the
        // second floor.
        f.pianoAttivo = 21;
        // Stored with the vertical coordinate first: (100, 250) means v = 100 and h = 250, which
        // lands at (250, -100) in the scene.
        f.punti = {QPointF(100, 250)};
        PianoVecchio terra;
        PianoVecchio primo;
        primo.nome = "Primo";
        primo.quota = 300;
        primo.nelModello3D = false;
        primo.master = 21;
        const Lettura l(w, conPiani(f, {terra, primo}));
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        QCOMPARE(w.mainHdl.size(), 2);
        QCOMPARE(w.mainHdl.at(0)->getNomeLuc(), QStringLiteral("Piano terra"));
        QCOMPARE(w.mainHdl.at(1)->getNomeLuc(), QStringLiteral("Primo"));
        QCOMPARE(w.mainHdl.at(1)->getQuotaLuc(), 300.0);
        QVERIFY(w.mainHdl.at(0)->getLcVis3D());
        QVERIFY(!w.mainHdl.at(1)->getLcVis3D());
        QCOMPARE(w.mainHdl.at(0)->scene(), w.getScene());
        QCOMPARE(w.pnAtt, 1);
        QVERIFY(l.testi.contains(QStringLiteral("Piano:2")));
        // The stored point, in the scene (h, -v).
        QList<MyPuntoGraphicItem*> punti;
        // Points belong to the overlay layer, not to a floor, so they are looked for among its
        // children.
        for (QGraphicsItem* figlio : w.overlayLayer->childItems()) {
            if (auto* p = dynamic_cast<MyPuntoGraphicItem*>(figlio))
                punti << p;
        }
        QCOMPARE(punti.size(), 1);
        QCOMPARE(punti.first()->scenePos(), QPointF(250, -100));
    }

    // An active floor or a sheet placement naming no floor of the file selects none.
    void indiciFuoriDalleTabelle()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        // 25 - 20 is index 5, past the single floor, and the active floor falls back to 0.
        f.pianoAttivo = 25;
        // Each placement gives scale, two offsets and floor number. The first names floor 20,
        // index 0, which exists; the second names 27, index 7, which does not.
        f.piazzamenti = {{50, 1, 2, 20}, {100, 3, 4, 27}};
        const Lettura l(w, conPiani(f, {PianoVecchio()}));
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QCOMPARE(w.pnAtt, 0);
        QCOMPARE(w.layoutList.size(), 1);
        TipoLayout* foglio = w.layoutList.first();
        QCOMPARE(foglio->nome, QStringLiteral("Senza Titolo"));
        // The placement of a floor the file does not hold leaves the sheet with the
        // floor menus' refresh.
        QCOMPARE(foglio->layoutPiano.size(), 1);
        QCOMPARE(foglio->layoutPiano.at(0)->piano, w.mainHdl.first());
        QCOMPARE(foglio->layoutPiano.at(0)->scala, 50.0);
        // Compares the two offsets with each other, not with fixed numbers, so the test does not
        // depend on the unit conversion. The stored 1 and 2 must keep their ratio, with the y sign
        // turned.
        QCOMPARE(foglio->layoutPiano.at(0)->offset.y(), -2 * foglio->layoutPiano.at(0)->offset.x());
    }

    void luci()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        CostruttoreVecchioFormato c;
        // Ambient light first: its intensity and colour, then the number of light records, which
        // must match the loop below.
        c.interi16(2).byte(1).byte(0).reale32(0.7f).colore(65535, 65535, 0).int16(3);
        const qint16 tipi[] = {3, 2, 0};
        for (qint16 tipo : tipi) {
            c.int16(tipo).reale32(0.8f).colore(0, 65535, 0).flag(true).byte(0).int16(0);
            c.reale32(100).reale32(50).reale32(250).interi16(2);
            // The direction is deliberately not of unit length: (0, 2, 0) must come back as (0, 1,
            // 0).
            c.reale32(0).reale32(2).reale32(0).interi32(2).reale32(0).reale32(0.5f);
        }
        f.luci = c.dati();
        const Lettura l(w, conPiani(f, {PianoVecchio()}));
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        // Expected as a widened float, because the file holds 32-bit reals: 0.7f is about
        // 0.69999999 and would not match the double 0.7.
        QCOMPARE(w.luceAmbiente.intensita, qreal(0.7f));
        QCOMPARE(QColor::fromRgba(w.luceAmbiente.colore), QColor(255, 255, 0));
        // Point and spot lights stand on the floor, the directional one on the overlay.
        const QList<CTipoLuceRec*> sulPiano = luciDi(w.mainHdl.first());
        const QList<CTipoLuceRec*> sopra = luciDi(w.overlayLayer);
        QCOMPARE(sulPiano.size(), 2);
        QCOMPARE(sopra.size(), 1);
        QCOMPARE(sopra.first()->lightType(), int(kDirectionLight));
        QList<int> tipiLetti;
        for (CTipoLuceRec* luce : sulPiano)
            tipiLetti << luce->lightType();
        // Child order depends on the scene, not on the file, so the types are sorted before being
        // compared.
        std::sort(tipiLetti.begin(), tipiLetti.end());
        QCOMPARE(tipiLetti, (QList<int>{kPointLight, kSpotLight}));
        CTipoLuceRec* luce = sopra.first();
        QCOMPARE(luce->scenePos(), QPointF(100, -50));
        QCOMPARE(luce->getDirection(), QVector3D(0, 1, 0));
        // Direction (0, 1, 0) lies in the plane: -90 degrees horizontally and 0 vertically. The
        // item's rotation below must agree with the horizontal angle.
        QVERIFY(qAbs(luce->angoloOrizzontale() + 90) < 1e-9);
        QVERIFY(qAbs(luce->angoloVerticale()) < 1e-9);
        // The stored 0.5 comes back as one radian in degrees, twice the stored value. The
        // tolerance is wide because the constant is rounded to five decimals.
        QVERIFY(qAbs(luce->angolo() - 57.29578) < 1e-4);
        QCOMPARE(luce->rotation(), -90.0);
        QCOMPARE(luce->lightColor(), QColor(0, 255, 0));
    }

    void materiali()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        f.materialCount = 3;
        CostruttoreVecchioFormato c;
        // The block is laid out by field, not by material: three values of one field, then three
        // of the next. Material i takes the i-th value of each group.
        c.reale(0).int16(0).colore(65535, 0, 0).colore(0, 65535, 0).colore(0, 0, 65535);
        c.colore(257 * 10, 0, 0).colore(257 * 20, 0, 0).colore(257 * 30, 0, 0);
        // Names must end up unique. The second "Legno" becomes "Legnox", and "Materiale base" also
        // gets an x although no other material in this file bears it, since it is the neutral
        // material's name.
        c.fissa31("Legno").fissa31("Legno").fissa31("Materiale base");
        c.interi16(3).salta(21).reale32(0.5f).reale32(0.6f).reale32(0.7f).salta(12);
        c.colore(0, 0, 0).colore(0, 0, 0).colore(0, 0, 0).reali32(3, 0.3f).salta(12);
        // The first channel of this group gives the opacity: 257 * 128 becomes alpha 128 in the
        // first material's colour, while 65535 means fully opaque.
        c.colore(257 * 128, 0, 0).colore(65535, 0, 0).colore(65535, 0, 0);
        c.salta(3 * 42).int16(3);
        f.materiali = c.dati();
        // Three materials also need three texture records, or the read would run out of step after
        // this block.
        f.texture = textureVuote(3);
        const Lettura l(w, f.costruisci());
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        QCOMPARE(w.materiale.size(), 4);
        QCOMPARE(w.materiale.at(1)->nomeMateriale, QStringLiteral("Legno"));
        QCOMPARE(w.materiale.at(2)->nomeMateriale, QStringLiteral("Legnox"));
        QCOMPARE(w.materiale.at(3)->nomeMateriale, QStringLiteral("Materiale basex"));
        QCOMPARE(w.materiale.at(1)->coloreMatRGB, QColor(10, 0, 0, 128));
        QCOMPARE(w.materiale.at(2)->coefficienteAmbientale, double(0.6f));
        QCOMPARE(w.materiale.at(3)->controlloSpeculare, double(0.3f));
    }

    void riempimenti()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        CostruttoreVecchioFormato c;
        // The pattern count is stored negative: -3 announces three patterns.
        c.reale(0).int16(-3);
        // Pattern 0: diagonal lines, five line records of which three are kept.
        c.int16(0).prefissata("Diag").salta(8, '\0').int16(5);
        // Every line record is five 16-bit numbers, and all five records must be read even though
        // only three are kept.
        for (int k = 0; k < 5; ++k)
            c.int16(45).int16(10).int16(2).int16(k + 1).int16(1);
        // Pattern 1: hatch, line count 0 gives two records.
        c.int16(1).prefissata("Hatch").salta(8, '\0').int16(0).interi16(10);
        // Pattern 2: kind 7, no entry; line count 1 gives one record.
        c.int16(7).prefissata("Altro").salta(8, '\0').int16(1).interi16(5);
        // A second part follows, again with one record per pattern. Its leading 0 means no tile
        // segments.
        c.reale(0);
        for (int p = 0; p < 3; ++p)
            c.int16(0).reali(2).reali(8, 1);
        // Hatch part.
        for (int p = 0; p < 3; ++p) {
            // The angle is in radians, pi / 2 here, and is expected as 90 degrees. The last number
            // counts the dash records that follow; only pattern 1 has one.
            c.reale(1.5707963267948966).reale(1).reale(0).reale(0).int16(p == 1 ? 1 : 0);
            if (p == 1)
                c.reali(5).int16(10).int16(20).int16(30).reale(0).int16(2).reali(6, 0.5);
        }
        f.riempimenti = c.dati();
        const Lettura l(w, f.costruisci());
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        QCOMPARE(w.bitmapFill.size(), 3);
        QCOMPARE(w.bitmapFill.at(0)->nomeFill(), QStringLiteral("Diag"));
        QCOMPARE(w.diagonaleFill.size(), 1);
        QCOMPARE(w.diagonaleFill.first()->diag.size(), 3);
        // The hatch part gives an entry for each of the three patterns, whatever its kind, so the
        // index here is the pattern number.
        QCOMPARE(w.hatchFill.size(), 3);
        QCOMPARE(w.hatchFill.at(1)->arrDash.size(), 1);
        QCOMPARE(w.hatchFill.at(1)->arrDash.first().color, QColor(10, 20, 30));
        QCOMPARE(w.hatchFill.at(0)->angle, 90.0);
        QVERIFY(w.tasselloFill.isEmpty());
    }

    // A tile pattern's segments become its drawing, rendered into its image; a tile
    // pattern with no segment keeps no tile.
    void tasselli()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        FileVecchioFormato f;
        CostruttoreVecchioFormato c;
        c.reale(0).int16(-2);
        c.int16(2).prefissata("Piastrelle").salta(8, '\0').int16(1).interi16(5);
        c.int16(2).prefissata("Vuoto").salta(8, '\0').int16(1).interi16(5);
        c.reale(0);
        // The leading number counts the tile's segments: 2 for the first pattern, 0 for the
        // second. The segments themselves come only after both records.
        c.int16(2).reali(2).reale(1).reali(4).reale(1).reale(1).reale(0);
        c.int16(0).reali(2).reale(1).reali(4).reale(1).reale(1).reale(0);
        // The drawing of the first pattern: a square's two sides, one of zero length.
        c.punto(0, 0).punto(0, 20).interi16(4).int16(0x0012).int16(3);
        // A segment whose ends coincide is still kept, which is why two are expected below.
        c.punto(5, 5).punto(5, 5).interi16(4).int16(0x0021).int16(0);
        for (int p = 0; p < 2; ++p)
            c.reali(4).int16(0);
        f.riempimenti = c.dati();
        const Lettura l(w, f.costruisci());
        QVERIFY2(l.riuscita, qPrintable(l.messaggio));
        QVERIFY(l.finoAllaFine);
        QCOMPARE(w.tasselloFill.size(), 1);
        CTipoTasselloFill* tassello = w.tasselloFill.first();
        QVERIFY(tassello->oggetto);
        // The drawing must have left the scene: it belongs to the fill and must not show up in the
        // document.
        QVERIFY(!tassello->oggetto->scene());
        QList<CTipoSegRec*> tratti;
        for (QGraphicsItem* figlio : tassello->oggetto->childItems()) {
            if (auto* s = dynamic_cast<CTipoSegRec*>(figlio))
                tratti << s;
        }
        QCOMPARE(tratti.size(), 2);
        QVERIFY(!tassello->image.isNull());
        // No temporary floor is left in the scene.
        for (QGraphicsItem* item : w.getScene()->items())
            QVERIFY(item->type() != tipoItem(TYPE_PIANI) || item == w.overlayLayer);
    }

    // Colour numbers beyond the list take its first colour; material and fill numbers
    // outside their tables select nothing.
    void risoluzioneFuoriTabella()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        auto* piano = new CTipoLucRec(nullptr);
        piano->setMyDocument(&w);
        w.getScene()->addItem(piano);
        w.mainHdl.append(piano);
        auto* lontano = new CTipoSegRec(QLineF(0, 0, 10, 0), piano, &w);
        // Data key 0 carries the colour number that resolveMaterials turns into a pen colour.
        lontano->setData(0, 500);
        auto* negativo = new CTipoSegRec(QLineF(0, 0, 10, 0), piano, &w);
        negativo->setData(0, -3);
        QVector<QColor> colori;
        // The red channel equals the index, so the pen colour tells which entry was picked: 500
        // takes entry 0, and -3 takes entry 3, its absolute value.
        for (int i = 0; i < 20; ++i)
            colori << QColor(i, 0, 0);
        // No bytes are needed: resolveMaterials is called directly on elements built by hand, and
        // the reader only has to be given an open device.
        QBuffer vuoto;
        vuoto.open(QIODevice::ReadOnly);
        BinaryInterpretsFile reader(&w, &vuoto);
        reader.resolveMaterials(colori, {});
        QCOMPARE(lontano->pen().color(), QColor(0, 0, 0));
        QCOMPARE(negativo->pen().color(), QColor(3, 0, 0));
    }

    // Elements grouped in objects, an object inside another included, take their
    // numbers' colours and materials like those on the floor.
    void risoluzioneNeiGruppi()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        CTipoLucRec* piano = w.nuovoPiano(QStringLiteral("Terra"));
        // Two levels of nesting: the segment sits in the outer object and the polygon in the inner
        // one. A pass that went down a single level would miss the polygon.
        auto* esterno = new CTipoObjRec(piano, &w);
        auto* interno = new CTipoObjRec(esterno, &w);
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 10, 0), esterno, &w);
        segmento->setData(0, 3);
        auto* poligono = new CTipoSolSpezRec(interno, &w);
        poligono->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
        poligono->setData(0, 1);
        poligono->setData(2, 0);
        const QVector<QColor> colori{Qt::black, Qt::red, Qt::green, Qt::blue};
        QBuffer vuoto;
        vuoto.open(QIODevice::ReadOnly);
        BinaryInterpretsFile reader(&w, &vuoto);
        reader.resolveMaterials(colori, {});
        QCOMPARE(segmento->pen().color(), QColor(Qt::blue));
        QCOMPARE(poligono->getColorItem(), QColor(Qt::red));
        QCOMPARE(poligono->coloreArea(), QColor(Qt::red));
        QCOMPARE(poligono->solaioMat(0), w.materiale.at(1));
        QCOMPARE(poligono->solaioMat(1), w.materiale.at(2));
    }

    // A failure partway leaves the open document as it was: floors, tables, undo stack.
    void fallimentoLasciaIlDocumento()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        auto* piano = new CTipoLucRec(nullptr);
        piano->setMyDocument(&w);
        piano->setNomeLuc(QStringLiteral("Mio"));
        w.getScene()->addItem(piano);
        w.mainHdl.append(piano);
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 10, 0), piano, &w);
        w.undoStack->push(new QUndoCommand(QStringLiteral("prova")));
        // These copies hold pointers, so the later comparisons check that the same objects are
        // still in the tables, not merely equal ones.
        const auto tipiLinea = w.m_listTipoLinea;
        const auto materiali = w.materiale;
        const QRectF area = w.gPOG.areaLavoro;
        const QByteArray intero = conPiani(FileVecchioFormato(), {PianoVecchio()});
        // Cutting just three bytes makes the read fail near its end, when most of the new document
        // has already been read and there is the most to undo.
        const Lettura l(w, intero.left(intero.size() - 3));
        QVERIFY(!l.riuscita);
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY(!prompter.messaggi.first().isEmpty());
        // Comes before the checks that use the old floor: if the list had changed, the test ends
        // here without touching a pointer that may have been freed.
        QCOMPARE(w.mainHdl, QList<CTipoLucRec*>{piano});
        QCOMPARE(segmento->parentItem(), piano);
        QCOMPARE(piano->scene(), w.getScene());
        QCOMPARE(w.m_listTipoLinea, tipiLinea);
        QCOMPARE(w.materiale, materiali);
        QCOMPARE(w.gPOG.areaLavoro, area);
        QCOMPARE(w.undoStack->count(), 1);
    }

    // Success frees the old floors and clears the undo stack that pointed at them.
    void riuscitaSvuotaAnnulla()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        auto* vecchio = new CTipoLucRec(nullptr);
        vecchio->setMyDocument(&w);
        w.getScene()->addItem(vecchio);
        w.mainHdl.append(vecchio);
        w.undoStack->push(new QUndoCommand(QStringLiteral("prova")));
        const Lettura l(w, conPiani(FileVecchioFormato(), {PianoVecchio()}));
        QVERIFY(l.riuscita);
        QCOMPARE(w.mainHdl.size(), 1);
        // The old floor is freed, so a new one may be given the same address. The pointers are
        // therefore allowed to be equal if the name is the one read from the file; `vecchio` is
        // compared but not dereferenced.
        QVERIFY(w.mainHdl.first() != vecchio || w.mainHdl.first()->getNomeLuc() == QStringLiteral("Piano terra"));
        QCOMPARE(w.undoStack->count(), 0);
        int piani = 0;
        // Counts floors in the scene itself, since an old one could be gone from mainHdl and still
        // be drawn. The overlay layer passes the cast as well and is left out.
        for (QGraphicsItem* item : w.getScene()->items()) {
            if (dynamic_cast<CTipoLucRec*>(item) && item != w.overlayLayer)
                ++piani;
        }
        QCOMPARE(piani, 1);
    }
};

TAVEM_TEST(TestVecchioFormato)

} // namespace
} // namespace tst_vecchioformato

#include "tst_vecchioformato.moc"
