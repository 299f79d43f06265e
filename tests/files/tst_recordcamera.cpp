// The camera's record, field by field: the nineteen items it writes (item 12 repeating
// item 5, one flag and one name in its lists), a record of series 105 that ends after
// item 14, lists that leave the camera's name and line switch alone, and damaged records
// that leave the camera as it was.
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"
#include "view3d/cameraitem.h"

#include <QDataStream>
#include <QTest>

#include <limits>

using namespace tavemtest;

namespace tst_recordcamera {
namespace {

const QLineF kLinea(-250, 400, 80, -30);
const QPointF kPosizione(12, -7);

void prepara(cameraItem* c)
{
    c->setLine(kLinea);
    c->setPosNoSignal(kPosizione);
    c->setAltezzaCamera(320);
    c->setAltezzaOsservato(95);
    c->setIntervalloRiservato(QPointF(-3, 4));
    c->setValoreRiservato(77);
    c->setAngoloCampo(45);
    c->setAmpiezzaCampo(1800);
    c->setDistanzaMinima(8);
    c->setDistanzaMassima(15000);
    c->setColoreFondo(QColor(1, 2, 3));
    c->setTipoProiezione(cameraItem::kAssonometria);
    c->setVedicamera(true);
    c->setColoreFondoVettoriale(QColor(4, 5, 6));
    c->setVediLineeCamera(false);
    c->setNomeVista(QStringLiteral("Salotto"));
}

// The first fourteen items of a record, as a series 105 document holds them.
QByteArray primiQuattordici(QLineF linea, double altezza)
{
    return writeBytes([&](QDataStream& s) {
        s << linea << QPointF(0, 0) << altezza << 90.0 << QPointF(-1, 1) << 300.0 << 50.0 << 2500.0 << 10.0
          << 12000.0 << QColor(9, 9, 9) << QPointF(-1, 1) << qint32(0) << true;
    });
}

class TestRecordCamera : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nineteenItems()
    {
        FinestraDocumento win;
        cameraItem* c = win.camera();
        prepara(c);
        const QByteArray bytes = writeBytes([&](QDataStream& s) { c->serialize(s); });
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        QLineF linea;
        QPointF posizione, intervallo, ripetuto;
        double altezzaCamera, altezzaOsservato, riservato, angolo, ampiezza, minima, massima;
        QColor fondo, vettoriale;
        qint32 proiezione;
        bool vedi;
        in >> linea >> posizione >> altezzaCamera >> altezzaOsservato >> intervallo >> riservato >> angolo >> ampiezza
            >> minima >> massima >> fondo >> ripetuto >> proiezione >> vedi >> vettoriale;
        QCOMPARE(linea, kLinea);
        QCOMPARE(posizione, kPosizione);
        QCOMPARE(altezzaCamera, 320.0);
        QCOMPARE(altezzaOsservato, 95.0);
        QCOMPARE(intervallo, QPointF(-3, 4));
        QCOMPARE(riservato, 77.0);
        QCOMPARE(angolo, 45.0);
        QCOMPARE(ampiezza, 1800.0);
        QCOMPARE(minima, 8.0);
        QCOMPARE(massima, 15000.0);
        QCOMPARE(fondo, QColor(1, 2, 3));
        QCOMPARE(ripetuto, intervallo);
        QCOMPARE(proiezione, qint32(cameraItem::kAssonometria));
        QVERIFY(vedi);
        QCOMPARE(vettoriale, QColor(4, 5, 6));
        QList<bool> booleani;
        QList<qint32> interi;
        QList<double> reali;
        QList<QString> testi;
        in >> booleani >> interi >> reali >> testi;
        QCOMPARE(booleani, QList<bool>{false});
        QVERIFY(interi.isEmpty());
        QVERIFY(reali.isEmpty());
        QCOMPARE(testi, QList<QString>{QStringLiteral("Salotto")});
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());

        // Read into another camera, written again: the same bytes.
        FinestraDocumento altra;
        bool tutto = false;
        QCOMPARE(readBytes(bytes, [&](QDataStream& s) { altra.camera()->deserialize(s); }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(writeBytes([&](QDataStream& s) { altra.camera()->serialize(s); }), bytes);
        QVERIFY(!altra.camera()->vediLineeCamera());
    }

    // Series 105 and below: items 1 to 14; the rest keeps what the camera had.
    void series105()
    {
        FinestraDocumento win;
        win.setFileVersion(cameraItem::kSerieSenzaListe);
        cameraItem* c = win.camera();
        c->setNomeVista(QStringLiteral("Prima"));
        bool tutto = false;
        QCOMPARE(readBytes(primiQuattordici(kLinea, 333), [&](QDataStream& s) { c->deserialize(s); }, &tutto),
                 QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(c->line(), kLinea);
        QCOMPARE(c->altezzaCamera(), 333.0);
        QCOMPARE(c->distanzaMassima(), 12000.0);
        QCOMPARE(c->coloreFondo(), QColor(9, 9, 9));
        QCOMPARE(c->coloreFondoVettoriale(), QColor(0xAAAAAA));
        QVERIFY(c->vediLineeCamera());
        QCOMPARE(c->nomeVista(), QStringLiteral("Prima"));
    }

    // Empty lists leave the name and the line switch as they were.
    void emptyLists()
    {
        FinestraDocumento win;
        cameraItem* c = win.camera();
        c->setNomeVista(QStringLiteral("Resta"));
        const QByteArray bytes = primiQuattordici(kLinea, 200) + writeBytes([](QDataStream& s) {
                                     s << QColor(7, 7, 7) << QList<bool>() << QList<qint32>() << QList<double>()
                                       << QList<QString>();
                                 });
        QCOMPARE(readBytes(bytes, [&](QDataStream& s) { c->deserialize(s); }), QDataStream::Ok);
        QCOMPARE(c->nomeVista(), QStringLiteral("Resta"));
        QVERIFY(c->vediLineeCamera());
        QCOMPARE(c->coloreFondoVettoriale(), QColor(7, 7, 7));
    }

    // Cut short anywhere, or holding a number that is none, the record is damage: the
    // stream says so and the camera keeps every value it had.
    void damagedRecords()
    {
        FinestraDocumento win;
        cameraItem* c = win.camera();
        const QByteArray prima = writeBytes([&](QDataStream& s) { c->serialize(s); });
        FinestraDocumento sorgente;
        prepara(sorgente.camera());
        const QByteArray buono = writeBytes([&](QDataStream& s) { sorgente.camera()->serialize(s); });
        QList<QByteArray> guasti;
        for (qsizetype n = 0; n < buono.size(); ++n)
            guasti << buono.left(n);
        guasti << primiQuattordici(kLinea, std::numeric_limits<double>::quiet_NaN());
        guasti << primiQuattordici(QLineF(0, 0, std::numeric_limits<double>::infinity(), 0), 100);
        for (const QByteArray& guasto : std::as_const(guasti)) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged camera record")));
            QVERIFY(readBytes(guasto, [&](QDataStream& s) { c->deserialize(s); }) != QDataStream::Ok);
            QCOMPARE(writeBytes([&](QDataStream& s) { c->serialize(s); }), prima);
        }
    }
};

TAVEM_TEST(TestRecordCamera)

} // namespace
} // namespace tst_recordcamera

#include "tst_recordcamera.moc"
