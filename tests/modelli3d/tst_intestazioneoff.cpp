// The OFF count check that runs before the model library reads a file: counts the file
// cannot hold are refused before the library allocates them; sound files pass.
#include "exchange/modelli3d/intestazioneoff.h"
#include "tests/testrunner.h"

#include <QtTest>

namespace tst_intestazioneoff {
namespace {

class TestIntestazioneOff : public QObject
{
    Q_OBJECT

private slots:
    void riconosciutoComeLaLibreria()
    {
        QVERIFY(sembraOff(QStringLiteral("OFF"), "3 1 0\n"));
        QVERIFY(sembraOff(QStringLiteral("xyz"), "off\n3 1 0\n"));
        QVERIFY(!sembraOff(QStringLiteral("obj"), "COFF\n"));
        QVERIFY(!sembraOff(QStringLiteral("obj"), "# off\n"));
    }

    void contiGiudicati_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("rifiutato");
        const QByteArray corpo("0 0 0\n1 0 0\n0 1 0\n3 0 1 2");
        QTest::newRow("triangle") << "OFF\n3 1 0\n" + corpo << false;
        QTest::newRow("comments, colours, no keyword") << "# made by hand\n\n3 1 0\n" + corpo << false;
        QTest::newRow("coloured, 2D") << "COFF\n" + QByteArray("3 1 0\n0 0 0 1 0 0\n1 0 0 0 1 0\n0 1 0 0 0 1\n3 0 1 2") << false;
        QTest::newRow("two dimensions") << QByteArray("nOFF\n2\n3 1 0\n0 0\n1 0\n0 1\n3 0 1 2") << false;
        QTest::newRow("no counts: the library says") << QByteArray("OFF\nhello\n") << false;
        QTest::newRow("400 million vertices") << "OFF\n400000000 1 0\n" + corpo << true;
        QTest::newRow("400 million faces") << "OFF\n3 400000000 0\n" + corpo << true;
        QTest::newRow("counts past 32 bits") << "OFF\n3 99999999999 0\n" + corpo << true;
        // The library ends a comment at a carriage return too, and reads the count after it.
        QTest::newRow("comment ended by a carriage return") << "#\r600000000 1 0\n" + corpo << true;
        // ... and at a NUL, where it then stops: no count for it, the header is its to refuse.
        QTest::newRow("comment ended by a NUL") << QByteArray("#\0" "600000000 1 0\n", 16) + corpo << false;
        QTest::newRow("comments ended by carriage returns") << "# hand made\r\r3 1 0\r" + corpo << false;
    }

    void contiGiudicati()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, rifiutato);
        const QString detto = difettoIntestazioneOff(file, file.size());
        QCOMPARE(!detto.isEmpty(), rifiutato);
    }
};

TAVEM_TEST(TestIntestazioneOff)

} // namespace
} // namespace tst_intestazioneoff

#include "tst_intestazioneoff.moc"
