// Text point files of the cloud import: units and axes, fields and colours, the thinning
// while reading, and the centring shared by the files of one import.
#include "platform/las/lettorelas.h"
#include "pointcloud/letturapunti.h"
#include "tests/cloud/filelasprova.h"
#include "tests/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <vector>

namespace tst_letturapunti {
namespace {

using tavemtest::fileLasProva;

// The tests share one temporary folder but build their own LetturaPunti, because a reader keeps
// its centring offset from one file to the next.
class TestLetturaPunti : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the full path of a file holding exactly these bytes. QFile closes when it goes out
    // of scope, so the content is on disk before a reader opens it, and Truncate lets the data
    // rows reuse the name p.pts without leftovers from a longer one.
    QString file(const QString& nome, const QByteArray& testo)
    {
        const QString percorso = m_dir.filePath(nome);
        QFile f(percorso);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(testo);
        return percorso;
    }

private slots:
    // Positions are expected in the 3D axes: a file's x, y, z become x, z, -y, each times the
    // factor. So "1 2 3" with factor 100 gives 100, 300, -200.
    void linesGivePoints_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<double>("fattore");
        QTest::addColumn<std::vector<float>>("attesi");
        QTest::addColumn<std::vector<quint32>>("colori");
        QTest::newRow("metres") << QByteArray("1 2 3\n") << 100.0 << std::vector<float>{100, 300, -200}
                                << std::vector<quint32>{};
        // With seven fields the fourth, 50, is left out of the result and the last three are the
        // colour, each divided by 256.
        QTest::newRow("pts with intensity")
            << QByteArray("1 2 3 50 10 20 30\n") << 1.0 << std::vector<float>{1, 3, -2}
            << std::vector<quint32>{LetturaPunti::parolaColore(10 / 256.f, 20 / 256.f, 30 / 256.f)};
        // Two blanks in a row enclose an empty field instead of counting as one separator, and
        // such a line gives no point.
        QTest::newRow("empty second field") << QByteArray("1  2 3\n") << 1.0 << std::vector<float>{}
                                            << std::vector<quint32>{};
        // Words that are not numbers read as zero, so a header line adds a point at the origin.
        QTest::newRow("header line") << QByteArray("x y z\n") << 1.0 << std::vector<float>{0, 0, 0}
                                     << std::vector<quint32>{};
        QTest::newRow("too few fields") << QByteArray("7\n") << 1.0 << std::vector<float>{}
                                        << std::vector<quint32>{};
        // Colours run parallel to the points once one line has them: the earlier point is filled
        // in with black, giving two words for two points. Without a coloured line the vector stays
        // empty, as in the rows above.
        QTest::newRow("black before the first colour")
            << QByteArray("0 0 0\n10 0 0 256 0 0\n") << 1.0 << std::vector<float>{0, 0, 0, 10, 0, 0}
            << std::vector<quint32>{LetturaPunti::parolaColore(0, 0, 0), LetturaPunti::parolaColore(1, 0, 0)};
    }
    void linesGivePoints()
    {
        QFETCH(QByteArray, testo);
        QFETCH(double, fattore);
        QFETCH(std::vector<float>, attesi);
        QFETCH(std::vector<quint32>, colori);
        // A distance of 0 turns the thinning off and false turns the centring off, so each row
        // sees only the parsing.
        LetturaPunti lettura(fattore, 0, false);
        LetturaPunti::Punti punti;
        Ogre::AxisAlignedBox box;
        QVERIFY(lettura.leggiTesto(file(QStringLiteral("p.pts"), testo), punti, box));
        QCOMPARE(punti.posizioni, attesi);
        QCOMPARE(punti.colori, colori);
    }

    // Points 1 cm apart along a line with d = 2: every third survives.
    void thinningWhileReading()
    {
        QByteArray testo;
        for (int i = 0; i < 9; ++i)
            testo += QByteArray::number(i) + " 0 0\n";
        // After the point at 0, those at 1 and 2 are dropped and 3 is kept: a point exactly d away
        // still counts as too near.
        LetturaPunti lettura(1, 2, false);
        LetturaPunti::Punti punti;
        Ogre::AxisAlignedBox box;
        QVERIFY(lettura.leggiTesto(file(QStringLiteral("linea.txt"), testo), punti, box));
        QCOMPARE(punti.posizioni, (std::vector<float>{0, 0, 0, 3, 0, 0, 6, 0, 0}));
        // The count covers the points read, including the six that were thinned out.
        QCOMPARE(punti.letti, quint64(9));
    }

    // Two centred files keep their relative place: the second moves by the first's offset.
    void centringKeepsFilesTogether()
    {
        // One reader must serve both files, since it holds the offset. In the 3D axes the first
        // file spans x 100 to 300, y 50 to 70, z 200 to 400; the offset is the middle in x and z
        // but the lowest y, that is (200, 50, 300). The second file's (1000, 50, 0) then becomes
        // (800, 0, -300).
        LetturaPunti lettura(1, 0, true);
        LetturaPunti::Punti a, b;
        Ogre::AxisAlignedBox boxA, boxB;
        QVERIFY(lettura.leggiTesto(file(QStringLiteral("a.txt"), "100 -200 50\n300 -400 70\n"), a, boxA));
        QVERIFY(lettura.leggiTesto(file(QStringLiteral("b.txt"), "1000 0 50\n"), b, boxB));
        QCOMPARE(a.posizioni, (std::vector<float>{-100, 0, -100, 100, 20, 100}));
        QCOMPARE(b.posizioni, (std::vector<float>{800, 0, -300}));
        QCOMPARE(boxB.getMinimum(), Ogre::Vector3(800, 0, -300));
    }

    // Metres: positions in centimetres in the 3D axes, the box from the points in the
    // same axes, colours scaled by 16 bits; a compressed file is refused with its reason.
    void lasFiles()
    {
        LetturaPunti lettura(100, 0, false);
        LetturaPunti::Punti punti;
        Ogre::AxisAlignedBox box;
        QString errore;
        const QString percorso =
            file(QStringLiteral("a.las"), fileLasProva({{{100, 200, 300, 65535, 0, 0}}, {{-100, 400, 0, 0, 65535, 0}}}));
        // 65535 is the value that counts as full colour, so a red of 65535 becomes 1.
        QVERIFY2(lettura.leggiLas(percorso, 65535, punti, box, errore), qPrintable(errore));
        QCOMPARE(punti.posizioni, (std::vector<float>{100, 300, -200, -100, 0, -400}));
        QCOMPARE(punti.colori, (std::vector<quint32>{LetturaPunti::parolaColore(1, 0, 0),
                                                     LetturaPunti::parolaColore(0, 1, 0)}));
        QCOMPARE(box.getMinimum(), Ogre::Vector3(-100, 0, -400));
        QCOMPARE(box.getMaximum(), Ogre::Vector3(100, 300, -200));

        LetturaPunti::Punti compressi;
        // The 0x80 bit on the point format marks the records as compressed. The name still ends in
        // .las, so the refusal has to come from the header. A fresh Punti keeps the earlier two
        // points out of the final count.
        const QString laz = file(QStringLiteral("b.las"), fileLasProva({{{1, 2, 3, 0, 0, 0}}}, 2 | 0x80));
        QVERIFY(!lettura.leggiLas(laz, 65535, compressi, box, errore));
        QVERIFY(!errore.isEmpty());
        QCOMPARE(compressi.numero(), quint64(0));
    }

    // A readable file with only blank lines succeeds but leaves the box null and the offset at
    // zero, even with centring on; a file that does not exist returns false. Callers must
    // therefore test the box before using it.
    void fileWithoutPointsGivesNoBox()
    {
        LetturaPunti lettura(1, 0, true);
        LetturaPunti::Punti punti;
        Ogre::AxisAlignedBox box;
        QVERIFY(lettura.leggiTesto(file(QStringLiteral("vuoto.txt"), "\n\n"), punti, box));
        QVERIFY(!box.isFinite());
        QCOMPARE(lettura.offset(), Ogre::Vector3::ZERO);
        QVERIFY(!lettura.leggiTesto(m_dir.filePath(QStringLiteral("manca.txt")), punti, box));
        QCOMPARE(punti.numero(), quint64(0));
    }
};

TAVEM_TEST(TestLetturaPunti)

} // namespace
} // namespace tst_letturapunti

#include "tst_letturapunti.moc"
