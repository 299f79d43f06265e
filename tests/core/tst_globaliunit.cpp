// The shared numbers are file format: documents and settings files carry them, so a
// renumbering would silently misread every stored file.
#include "core/globaliunit.h"
#include "tests/testrunner.h"

#include <QTest>

namespace tst_globaliunit {
namespace {

// Pins constants that end up in stored files, and the values a parameter record has before
// anything is loaded into it. The item kinds run as table rows through tipoItem, while the
// enumerations, document constants and settings file names are compared with literals written out
// here, so a changed header cannot move the expected value along with it. The slots share no
// state; the first failed comparison ends its slot or row and leaves the later ones unchecked.
class TestGlobaliUnit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void itemKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("typeValue");
        // The expected numbers count up from QGraphicsItem::UserType, 65536: the floor is 65536 +
        // 1 and the cloud 65536 + 30.
        QTest::newRow("floor") << TYPE_PIANI << 65537;
        QTest::newRow("object") << TYPE_OGGETTI << 65538;
        QTest::newRow("segment") << TYPE_SEGMENTI << 65540;
        QTest::newRow("grip") << TYPE_HANDLE << 65542;
        QTest::newRow("polygon-ext reserved") << TYPE_POLYGON_EXT << 65547;
        QTest::newRow("snap point reserved") << TYPE_SNAP_POINT << 65551;
        QTest::newRow("rect") << TYPE_RECT << 65553;
        QTest::newRow("wall") << TYPE_WALL << 65560;
        QTest::newRow("opening") << TYPE_OPENING << 65561;
        QTest::newRow("dxf item") << TYPE_DXFGRAPHICITEM << 65563;
        QTest::newRow("handle dxf reserved") << TYPE_HANDLEDXF << 65564;
        QTest::newRow("frame") << TYPE_INFISSO << 65565;
        QTest::newRow("cloud") << TYPE_CLOUD << 65566;
    }
    void itemKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, typeValue);
        QCOMPARE(tipoItem(kind), typeValue);
    }

    void storedEnumerationValues()
    {
        // QCOMPARE wants both sides of the same type, hence the casts from enumerators to int.
        QCOMPARE(int(kDrawLine), 3);
        QCOMPARE(int(kDrawWall), 4);
        QCOMPARE(int(kSelectCloud), 39);
        QCOMPARE(int(kSetClickMouseOpening_2), 55);
        QCOMPARE(int(kAggHandle), 12);
        QCOMPARE(int(kImmagine), 11);
        QCOMPARE(int(kCloud), 25);
        QCOMPARE(int(modoArco3Pt), 43);
        QCOMPARE(int(kPuntiEstremi), 48);
        QCOMPARE(int(posizione), 12);
        QCOMPARE(int(tetto), 8);
        QCOMPARE(int(gradiente), 6);
        QCOMPARE(int(kContenuto), 12);
        QCOMPARE(kNumTipiComputazione, 13);
        QCOMPARE(int(PRINCIPLED), 8);
        QCOMPARE(int(RAME), 4);
        QCOMPARE(int(totDefaultPath), 9);
    }

    void documentConstants()
    {
        QCOMPARE(serieDocumento, 123);
        QCOMPARE(int(_DataStream_), 19);
        // QStringLiteral takes nothing but a string literal, so this line compiles only while
        // MIME_DATA is a macro for one.
        QCOMPARE(QStringLiteral(MIME_DATA), QStringLiteral("Tavem.Cad"));
        QCOMPARE(convPixelToCm, 0.035277777777777776);
    }

    void settingsFileNames()
    {
        const QStringList names = {COLOR_SAVE, ANGLE_SAVE, MATERIALS_SAVE, SPESSORI_SAVE,
                                   FILLS_SAVE, DEFAULT_SAVE, STRATI_SAVE, STRATIGRAFIE_SAVE,
                                   LAST_PATH, OSPRAY_PATH, MODULOK_SAVE};
        for (const QString& n : names) {
            // On a case-sensitive file system another casing would be another file.
            QCOMPARE(n, n.toLower());
            QVERIFY2(n.endsWith(QLatin1String(".tvmcfg")), qPrintable(n));
        }
        QCOMPARE(QStringLiteral(SPESSORI_SAVE), QStringLiteral("thikness3.tvmcfg"));
    }

    void parameterRecordDefaults()
    {
        tipoPOE poe;
        QCOMPARE(poe.numeroLivelliAnnullaRipeti, 20);
        QCOMPARE(poe.colorePianoSezione, QColor(0, 0, 255, 100));
        tipoPOF pof;
        QCOMPARE(pof.applicaComputoA, kSoloPianoAttivo);
        QCOMPARE(pof.limite_apertura_vuotoxpieno, 15000.0);
        // The latitude is kept as stored (degrees); radians only where it is used.
        QCOMPARE(pof.latitudineRad, 40.0);
        // 40 degrees come out as about 0.698 radians.
        QVERIFY(qFuzzyCompare(pof.latitudineInRadianti(), 40.0 * M_PI / 180.0));
        tipoPOX pox;
        QCOMPARE(pox.orientamentoNord, 270.0);
        tipoLuceAmbiente luce;
        QCOMPARE(luce.intensita, 0.4);
        QCOMPARE(luce.colore, QRgb(0xFFFFFFFF));
        PreferencesOSPray osp;
        QCOMPARE(osp.dimImg, QSize(1024, 768));
        QCOMPARE(osp.renderName, QStringLiteral("pathtracer"));
        tipoCompTotRec tot;
        // Dividing the two sizes gives the number of array elements, 13 here, so the array has to
        // grow together with the count.
        QCOMPARE(int(sizeof(tot.tot) / sizeof(tot.tot[0])), kNumTipiComputazione);
    }
};

TAVEM_TEST(TestGlobaliUnit)

} // namespace
} // namespace tst_globaliunit

#include "tst_globaliunit.moc"
