// The hidden-line view block of documents: read record by record as far as its mode
// says, kept as read and written back unchanged; damaged blocks refused.
#include "document/bloccovistavettoriale.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QTest>

using namespace tavemtest;

namespace tst_vistavettoriale {
namespace {

void testa(QDataStream& o, qint16 modo, bool soloSezione)
{
    o << modo << soloSezione << 2.5 << 0.0 << 0.0;
}

// The fixed part of a face record, ending with its contour count.
void facciaFissa(QDataStream& o, qint32 contorni)
{
    o << qint16(0);
    for (int i = 0; i < 4; ++i)
        o << 0.5;
    o << qint16(0) << qint16(0) << qint32(7) << qint16(0) << qint32(1) << qint32(2) << qint32(3);
    for (int i = 0; i < 14; ++i)
        o << 1.0;
    o << contorni;
}

// A face record with `contorni` contours of `vertici` vertices each.
void faccia(QDataStream& o, qint32 contorni, qint32 vertici)
{
    facciaFissa(o, contorni);
    for (int c = 0; c < contorni; ++c) {
        o << vertici << qint32(0);
        for (int v = 0; v < vertici; ++v)
            o << 1.0 << 2.0 << 3.0 << qint16(0);
    }
}

void segmento(QDataStream& o)
{
    for (int i = 0; i < 8; ++i)
        o << 0.25;
    o << qint16(0) << qint32(4) << qint32(5);
}

class TestVistaVettoriale : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { bloccoVistaVettoriale::adotta(QByteArray()); }

    void blocks_data()
    {
        QTest::addColumn<QByteArray>("blocco");
        QTest::addColumn<bool>("valido");
        QTest::newRow("empty wireframe") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(0) << qint32(0);
        }) << true;
        QTest::newRow("wireframe: a face, two segments") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(1);
            faccia(o, 2, 3);
            o << qint32(2);
            segmento(o);
            segmento(o);
        }) << true;
        QTest::newRow("wireframe, section only: segments alone") << writeBytes([](QDataStream& o) {
            testa(o, 0, true);
            o << qint32(1);
            segmento(o);
        }) << true;
        QTest::newRow("hidden faces and sections") << writeBytes([](QDataStream& o) {
            testa(o, 1, false);
            o << qint32(1);
            faccia(o, 1, 4);
            o << qint32(1);
            faccia(o, 0, 0);
        }) << true;
        QTest::newRow("hidden faces, section only") << writeBytes([](QDataStream& o) {
            testa(o, 1, true);
            o << qint32(1);
            faccia(o, 1, 3);
        }) << true;
        QTest::newRow("unified faces carry the union flag") << writeBytes([](QDataStream& o) {
            testa(o, 2, false);
            o << true << qint32(1);
            faccia(o, 1, 3);
            o << qint32(0);
        }) << true;
        QTest::newRow("another mode ends after the head") << writeBytes([](QDataStream& o) { testa(o, 5, false); })
                                                       << true;
        QTest::newRow("more faces than the data holds") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(0x7fffffff);
        }) << false;
        QTest::newRow("negative segment count") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(0) << qint32(-1);
        }) << false;
        QTest::newRow("more vertices than the data holds") << writeBytes([](QDataStream& o) {
            testa(o, 1, true);
            o << qint32(1);
            facciaFissa(o, 1);
            o << qint32(1000) << qint32(0) << 1.0 << 2.0 << 3.0 << qint16(0);
        }) << false;
    }

    void blocks()
    {
        QFETCH(QByteArray, blocco);
        QFETCH(bool, valido);
        QByteArray letto;
        bool tutto = false;
        if (!valido)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Damaged hidden-line view.*")));
        const QDataStream::Status stato =
            readBytes(blocco, [&](QDataStream& in) { bloccoVistaVettoriale::leggi(in, letto); }, &tutto);
        QCOMPARE(stato == QDataStream::Ok, valido);
        if (!valido)
            return;
        QVERIFY(tutto);
        QCOMPARE(letto, blocco);
        // Kept and written back unchanged.
        bloccoVistaVettoriale::adotta(letto);
        QCOMPARE(writeBytes([](QDataStream& o) { saveVR(nullptr, o); }), blocco);
    }

    void everyCutIsRefused()
    {
        const QByteArray blocco = writeBytes([](QDataStream& o) {
            testa(o, 2, false);
            o << false << qint32(1);
            faccia(o, 2, 3);
            o << qint32(1);
            faccia(o, 1, 2);
        });
        for (qsizetype taglio = 0; taglio < blocco.size(); ++taglio) {
            QByteArray letto;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Damaged hidden-line view.*")));
            const QDataStream::Status stato =
                readBytes(blocco.left(taglio), [&](QDataStream& in) { bloccoVistaVettoriale::leggi(in, letto); });
            QVERIFY2(stato != QDataStream::Ok, qPrintable(QStringLiteral("cut at %1").arg(taglio)));
        }
    }

    void withoutAResultTheEmptyEngineIsWritten()
    {
        const QByteArray vuoto = writeBytes([](QDataStream& o) {
            o << qint16(0) << false << 1.0 << 0.0 << 0.0 << qint32(0) << qint32(0);
        });
        QCOMPARE(writeBytes([](QDataStream& o) { saveVR(nullptr, o); }), vuoto);
    }
};

TAVEM_TEST(TestVistaVettoriale)

} // namespace
} // namespace tst_vistavettoriale

#include "tst_vistavettoriale.moc"
