// The guarded reads of stored fonts, pens and brushes: a value that passes is read exactly as
// Qt wrote it; names or stops announced beyond the end of the data are damage that
// leaves the value untouched.
#include "core/globaliunit.h"
#include "core/letturagrafica.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QTest>
#include <QtEndian>

namespace tst_letturagrafica {
namespace {

using namespace tavemtest;

QByteArray carattereScritto(const QFont& carattere)
{
    return writeBytes([&](QDataStream& s) { s << carattere; });
}

// `bytes` with the 32-bit count at `posizione` replaced.
QByteArray conConteggio(QByteArray bytes, qsizetype posizione, quint32 conteggio)
{
    qToBigEndian(conteggio, bytes.data() + posizione);
    return bytes;
}

class TestLetturaGrafica : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontReadAsWritten()
    {
        QFont carattere(QStringLiteral("Sans"), 13, QFont::Bold, true);
        carattere.setFamilies({QStringLiteral("Sans"), QStringLiteral("Serif")});
        carattere.setStyleName(QStringLiteral("Grassetto"));
        carattere.setUnderline(true);
        const QByteArray bytes = carattereScritto(carattere);
        QFont letto;
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& s) { QVERIFY(letturaGrafica::leggiCarattere(s, letto)); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(letto, carattere);
        QCOMPARE(letto.families(), carattere.families());
    }

    void fontNamesBeyondTheDataRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFont carattere(QStringLiteral("Sans"));
        carattere.setFamilies({QStringLiteral("Sans"), QStringLiteral("Serif")});
        carattere.setStyleName(QStringLiteral("Normale"));
        const QByteArray intero = carattereScritto(carattere);
        // Family "Sans" (4 + 8 bytes), then the style name "Normale" (4 + 14 bytes).
        QTest::newRow("family") << conConteggio(intero, 0, 0x7ffffffe);
        QTest::newRow("style name") << conConteggio(intero, 12, 0x7ffffffe);
        QTest::newRow("odd name length") << conConteggio(intero, 0, 7);
        // The families after the first close the record: their count, then "Serif".
        const qsizetype famiglie = intero.size() - 4 - 10 - 4;
        QTest::newRow("families count") << conConteggio(intero, famiglie, 0x7fffffff);
        QTest::newRow("a family's name") << conConteggio(intero, famiglie + 4, 0x7ffffffe);
        QTest::newRow("truncated") << intero.left(intero.size() - 1);
    }
    void fontNamesBeyondTheDataRefused()
    {
        QFETCH(QByteArray, bytes);
        const QFont prima(QStringLiteral("Mono"), 7);
        QFont letto = prima;
        QVERIFY(readBytes(bytes, [&](QDataStream& s) { QVERIFY(!letturaGrafica::leggiCarattere(s, letto)); })
                != QDataStream::Ok);
        QCOMPARE(letto, prima);
    }

    // A pen's or brush's colour whose kind byte Qt does not know is damage; the same
    // bytes with a sound kind read as written.
    void penAndBrushColourOfUnknownKindRefused()
    {
        const QColor colore(0x12, 0x34, 0x56);
        const QByteArray kindColore = QByteArray::fromHex("01ffff1212343456560000");
        const QPen penna(QBrush(colore), 2.5, Qt::DashLine);
        const QBrush pennello(colore, Qt::Dense3Pattern);
        const QByteArray pennaScritta = writeBytes([&](QDataStream& s) { s << penna; });
        const QByteArray pennelloScritto = writeBytes([&](QDataStream& s) { s << pennello; });

        QPen pennaLetta;
        QCOMPARE(readBytes(pennaScritta, [&](QDataStream& s) { QVERIFY(letturaGrafica::leggiPenna(s, pennaLetta)); }),
                 QDataStream::Ok);
        QCOMPARE(pennaLetta, penna);
        QBrush pennelloLetto;
        QCOMPARE(readBytes(pennelloScritto,
                           [&](QDataStream& s) { QVERIFY(letturaGrafica::leggiPennello(s, pennelloLetto)); }),
                 QDataStream::Ok);
        QCOMPARE(pennelloLetto, pennello);

        QByteArray pennaRotta = pennaScritta;
        pennaRotta[pennaScritta.indexOf(kindColore)] = char(0xff);
        QByteArray pennelloRotto = pennelloScritto;
        pennelloRotto[pennelloScritto.indexOf(kindColore)] = char(0xff);
        QPen pennaIntatta;
        QVERIFY(readBytes(pennaRotta, [&](QDataStream& s) { QVERIFY(!letturaGrafica::leggiPenna(s, pennaIntatta)); })
                != QDataStream::Ok);
        QCOMPARE(pennaIntatta, QPen());
        QBrush pennelloIntatto;
        QVERIFY(readBytes(pennelloRotto,
                          [&](QDataStream& s) { QVERIFY(!letturaGrafica::leggiPennello(s, pennelloIntatto)); })
                != QDataStream::Ok);
        QCOMPARE(pennelloIntatto, QBrush());
    }
};

TAVEM_TEST(TestLetturaGrafica)

} // namespace
} // namespace tst_letturagrafica

#include "tst_letturagrafica.moc"
