// The value encodings of the old document format read back from bytes the builder
// writes: big-endian numbers, both kinds of flag, the (v, h) point, strings with a
// length byte and fixed widths, colours; and short or hostile input, which every reader
// refuses with a message naming the section instead of reading past the end.
#include "document/binaryinterpretsfile.h"
#include "tests/files/costruttorevecchioformato.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QTest>

#include <functional>
#include <limits>

using namespace tavemtest;

namespace tst_vecchioformatovalori {
namespace {

// A reader over the given bytes, with no window: the value readers need none.
struct Lettore
{
    // The buffer gets its bytes before it is opened, since QBuffer ignores setData while open. The
    // section name set here is the one datiCorti looks for in the error message.
    explicit Lettore(const QByteArray& byte)
        : dati(byte)
    {
        buffer.setData(dati);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<BinaryInterpretsFile>(nullptr, &buffer);
        reader->setSection(QStringLiteral("Prova"));
    }
    // The reader is declared last so that it is destroyed first, while the buffer it points to
    // still exists.
    QByteArray dati;
    QBuffer buffer;
    std::unique_ptr<BinaryInterpretsFile> reader;
};

class TestValoriVecchioFormato : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Reads must follow the order of the writes, as the bytes carry no type marks. The negative
    // values check sign handling, and 0xFE must come back as 254, not as a negative number.
    void numeriGrandiIndiani()
    {
        CostruttoreVecchioFormato c;
        c.reale(-1234.5).reale32(0.25f).int32(-70000).int16(-2).byte(0xFE);
        // Pins the byte order itself, sign and exponent first. The round trip alone would also
        // pass if builder and reader shared the same wrong order.
        QCOMPARE(c.dati().left(8), QByteArray::fromHex("c0934a0000000000"));
        Lettore l(c.dati());
        QCOMPARE(l.reader->readDouble(), -1234.5);
        QCOMPARE(l.reader->readFloat(), 0.25f);
        QCOMPARE(l.reader->readInt32(), -70000);
        QCOMPARE(l.reader->readInt16(), qint16(-2));
        QCOMPARE(l.reader->readByte(), quint8(0xFE));
        QCOMPARE(l.reader->bytesLeft(), 0);
    }

    void flagEPunto()
    {
        CostruttoreVecchioFormato c;
        // Three bytes for the character flag, two for the byte flag, then a point given as v =
        // 100, h = 250.
        c.byte('0').byte('1').byte(0).byte(0).byte(7).punto(100, 250);
        Lettore l(c.dati());
        QCOMPARE(l.reader->readCharFlag(), false);
        QCOMPARE(l.reader->readCharFlag(), true);
        // A NUL is not the character '0'.
        QCOMPARE(l.reader->readCharFlag(), true);
        // The byte flag goes by zero or not zero, so 7 counts as true.
        QCOMPARE(l.reader->readByteFlag(), false);
        QCOMPARE(l.reader->readByteFlag(), true);
        // The horizontal value, stored second, becomes x, and the vertical one becomes y with its
        // sign turned: (100, 250) gives (250, -100).
        QCOMPARE(l.reader->readPoint(), QPointF(250, -100));
    }

    void colore()
    {
        CostruttoreVecchioFormato c;
        // Channels are 16 bits wide and come back as 8: 65535 gives 255, and 32896, which is
        // 0x8080, gives 128.
        c.colore(65535, 0, 32896);
        Lettore l(c.dati());
        QCOMPARE(l.reader->readColour(), QColor(255, 0, 128));
    }

    void stringhe()
    {
        CostruttoreVecchioFormato c;
        // The 200 characters need a length byte above 127, which a signed reading would turn
        // negative.
        c.prefissata("").prefissata(QByteArray("ab\0cd", 5)).prefissata(QByteArray(200, 'x'));
        c.fissa(12, "abcdefgh", 3).fissa31("Muro \xe8").fissa36("lungo");
        c.byte(0xAA);
        Lettore l(c.dati());
        QCOMPARE(l.reader->readPrefixedString(), QString());
        // An empty string still takes its length byte.
        QCOMPARE(l.buffer.pos(), 1);
        QCOMPARE(l.reader->readPrefixedString(), QStringLiteral("ab"));
        // The text stops at the NUL, but all five stored bytes are consumed: 1 + 1 + 5 = 7.
        // Stopping at the NUL would leave the next read out of step.
        QCOMPARE(l.buffer.pos(), 7);
        QCOMPARE(l.reader->readPrefixedString(), QString(200, QLatin1Char('x')));
        QCOMPARE(l.buffer.pos(), 208);
        // A fixed string always takes its width, whatever its length byte says.
        QCOMPARE(l.reader->readString12(), QStringLiteral("abc"));
        QCOMPARE(l.buffer.pos(), 220);
        QCOMPARE(l.reader->readString31(), QString::fromLatin1("Muro \xe8"));
        QCOMPARE(l.reader->readString36(), QStringLiteral("lungo"));
        // This marker byte comes back intact only if the 31 and 36 byte strings took exactly their
        // widths.
        QCOMPARE(l.reader->readByte(), quint8(0xAA));
    }

    // Each reader over one byte too few: a message naming the section, nothing read.
    void datiCorti_data()
    {
        // servono is the full size of the field in bytes, lettore the position of its reader in
        // the array of datiCorti; the two lists have to be changed together.
        QTest::addColumn<int>("servono");
        QTest::addColumn<int>("lettore");
        QTest::newRow("double") << 8 << 0;
        QTest::newRow("float") << 4 << 1;
        QTest::newRow("int32") << 4 << 2;
        QTest::newRow("int16") << 2 << 3;
        QTest::newRow("byte") << 1 << 4;
        QTest::newRow("punto") << 16 << 5;
        QTest::newRow("stringa12") << 12 << 6;
        QTest::newRow("stringa31") << 31 << 7;
        QTest::newRow("stringa36") << 36 << 8;
        QTest::newRow("colore") << 6 << 9;
    }

    void datiCorti()
    {
        QFETCH(int, servono);
        QFETCH(int, lettore);
        const std::function<void(BinaryInterpretsFile&)> lettori[] = {
            [](BinaryInterpretsFile& r) { r.readDouble(); },     [](BinaryInterpretsFile& r) { r.readFloat(); },
            [](BinaryInterpretsFile& r) { r.readInt32(); },      [](BinaryInterpretsFile& r) { r.readInt16(); },
            [](BinaryInterpretsFile& r) { r.readByte(); },       [](BinaryInterpretsFile& r) { r.readPoint(); },
            [](BinaryInterpretsFile& r) { r.readString12(); },   [](BinaryInterpretsFile& r) { r.readString31(); },
            [](BinaryInterpretsFile& r) { r.readString36(); },   [](BinaryInterpretsFile& r) { r.readColour(); },
        };
        // Filled with 1 so that a string's length byte asks for a single character: the refusal
        // then comes from the missing last byte, not from an excessive length.
        Lettore l(QByteArray(servono - 1, '\x01'));
        try {
            lettori[lettore](*l.reader);
            QFAIL("a short field was read");
        } catch (const ErroreVecchioFormato& e) {
            QVERIFY2(e.messaggio().contains(QStringLiteral("Prova")), qPrintable(e.messaggio()));
        }
        // The counterpart: with exactly the full size the same reader succeeds and leaves nothing
        // behind, which confirms the sizes in the table.
        Lettore pieno(QByteArray(servono, '\x01'));
        lettori[lettore](*pieno.reader);
        QCOMPARE(pieno.reader->bytesLeft(), 0);
    }

    void stringaPrefissataOltreLaFine()
    {
        CostruttoreVecchioFormato c;
        // The length byte claims 200 bytes, more than the buffer still holds.
        c.byte(200).salta(10);
        Lettore l(c.dati());
        QVERIFY_THROWS_EXCEPTION(ErroreVecchioFormato, l.reader->readPrefixedString());
    }

    // A refused skip leaves the position alone: after -1 and 61 are rejected, the 60 bytes are
    // still there and can be skipped exactly.
    void saltiEConteggi()
    {
        Lettore l(QByteArray(100, '\0'));
        l.reader->skipBytes(0);
        l.reader->skipBytes(40);
        QCOMPARE(l.reader->bytesLeft(), 60);
        QVERIFY_THROWS_EXCEPTION(ErroreVecchioFormato, l.reader->skipBytes(-1));
        QVERIFY_THROWS_EXCEPTION(ErroreVecchioFormato, l.reader->skipBytes(61));
        QCOMPARE(l.reader->bytesLeft(), 60);
        l.reader->skipBytes(60);
        QCOMPARE(l.reader->bytesLeft(), 0);

        // With 120 bytes left, 12 records of 10 just fit and 13 do not; zero and negative counts
        // pass. For the last case below, a wrapped product would be -4 and look as if it fitted.
        Lettore conti(QByteArray(120, '\0'));
        conti.reader->checkCount(0, 10);
        conti.reader->checkCount(-1, 10);
        conti.reader->checkCount(12, 10);
        QVERIFY_THROWS_EXCEPTION(ErroreVecchioFormato, conti.reader->checkCount(13, 10));
        QVERIFY_THROWS_EXCEPTION(ErroreVecchioFormato, conti.reader->checkCount(32767, 120));
        // No overflow: the product of these would wrap.
        QVERIFY_THROWS_EXCEPTION(ErroreVecchioFormato,
                                 conti.reader->checkCount(std::numeric_limits<qint64>::max() / 2, 4));
    }
};

TAVEM_TEST(TestValoriVecchioFormato)

} // namespace
} // namespace tst_vecchioformatovalori

#include "tst_vecchioformatovalori.moc"
