// GlobalIds: the compressed form of known identifiers, the form of generated ones,
// and that no two generated ones are alike.
#include "core/globaliunit.h"
#include "platform/ifc/oddaiguid.h"
#include "tests/testrunner.h"

#include <QSet>
#include <QTest>

namespace tst_guidifc {

// Checks the compressed GlobalId from both ends. Known 16-byte values must give known texts, sound
// and damaged texts must be told apart, and a long run of generated ones must be valid without a
// repeat. Qt Test runs each checking slot once for every row of the slot with the same name ending
// in _data.
class TestGuidIfc : public QObject
{
    Q_OBJECT

private slots:
    void formaCompressa_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<QString>("guid");
        QTest::newRow("zero") << QByteArray(16, '\0') << "0000000000000000000000";
        // 22 characters of 6 bits would hold 132 bits, so the first carries only the top 2 of the
        // 128: all ones give 3 there and 63, written $, in the other 21.
        QTest::newRow("all ones") << QByteArray(16, '\xFF') << "3$$$$$$$$$$$$$$$$$$$$$";
        QTest::newRow("one") << QByteArray(15, '\0') + QByteArray(1, '\x01') << "0000000000000000000001";
        // The top bit is the higher of the first character's two, hence 2.
        QTest::newRow("top byte") << QByteArray(1, '\x80') + QByteArray(15, '\0') << "2000000000000000000000";
        // 64 is 1 * 64 + 0, so the last two characters are 1 and 0. The length is passed because
        // the literal starts with a zero byte, which would otherwise end it.
        QTest::newRow("64 in the last group") << QByteArray(14, '\0') + QByteArray("\x00\x40", 2) << "0000000000000000000010";
    }
    void formaCompressa()
    {
        QFETCH(QByteArray, byte);
        QFETCH(QString, guid);
        std::array<std::uint8_t, 16> bytes{};
        for (int i = 0; i < 16; ++i)
            bytes[std::size_t(i)] = std::uint8_t(byte[i]);
        const OdDAI::CompressedGUID compresso = OdDAI::CompressedGUID::fromBytes(bytes);
        QCOMPARE(QString::fromLatin1(compresso.c_str()), guid);
        QVERIFY(compresso.isValid());
    }

    void validita_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<bool>("valido");
        QTest::newRow("good") << QByteArray("2O2Fr$t4X7Zf8NOew3FLOH") << true;
        QTest::newRow("short") << QByteArray("2O2Fr$t4X7Zf8NOew3FLO") << false;
        QTest::newRow("long") << QByteArray("2O2Fr$t4X7Zf8NOew3FLOHH") << false;
        // A first character of 4 needs a third bit, beyond the 128 of an identifier.
        QTest::newRow("first above 3") << QByteArray("4O2Fr$t4X7Zf8NOew3FLOH") << false;
        QTest::newRow("outside the alphabet") << QByteArray("2O2Fr-t4X7Zf8NOew3FLOH") << false;
    }
    void validita()
    {
        QFETCH(QByteArray, testo);
        QFETCH(bool, valido);
        QCOMPARE(OdDAI::CompressedGUID(testo.constData()).isValid(), valido);
    }

    void nuoviTuttiDiversi()
    {
        QSet<QString> visti;
        for (int i = 0; i < 20000; ++i) {
            const OdDAI::CompressedGUID guid = OdDAI::CompressedGUID::generate();
            QVERIFY(guid.isValid());
            visti.insert(QString::fromLatin1(guid.c_str()));
        }
        // The set merges equal texts, so one repeat would leave 19999.
        QCOMPARE(visti.size(), 20000);
    }
};

TAVEM_TEST(TestGuidIfc)

} // namespace tst_guidifc

#include "tst_guidifc.moc"
