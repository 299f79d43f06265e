// Reading points: the shared-memory segment and PCD files into one CloudData.
#include "clouddata.h"
#include "pcdprova.h"
#include "runner.h"

#include <QFile>
#include <QProgressBar>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

#include <cmath>
#include <cstring>
#include <limits>

// The tests share one temporary folder, so their file names must differ; it is deleted with the
// object. Each test loads into a CloudData of its own, so no counts or errors carry over.
class TestCloudData : public QObject
{
    Q_OBJECT

private slots:
    void senzaSegmentoNuvolaVuota();
    void segmentoConRecordTroncato_data();
    void segmentoConRecordTroncato();
    void pcdColoriENaN_data();
    void pcdColoriENaN();
    void progressoUnaVoltaPerPercentuale();
    void coordinateNegativeDannoMassimoNegativo();
    void fileIlleggibiliSonoSegnalati_data();
    void fileIlleggibiliSonoSegnalati();

private:
    QTemporaryDir cartella;
};

// An empty file name sends loadCloud to the shared memory. A missing segment is no error there:
// the cloud is empty but not null and readError() stays empty, unlike after a broken file.
void TestCloudData::senzaSegmentoNuvolaVuota()
{
    CloudData dati;
    // Must come before the call that logs; the test also fails if the message never arrives.
    QTest::ignoreMessage(QtDebugMsg, "Impossibile collegarsi alla memoria condivisa");
    NuvolaPtr nuvola = dati.loadCloud(QString(), nullptr);
    QVERIFY(nuvola);
    QCOMPARE(int(nuvola->size()), 0);
    QCOMPARE(dati.count, 0);
    QVERIFY(dati.readError().isEmpty());
}

void TestCloudData::segmentoConRecordTroncato_data()
{
    // A record is six floats, 24 bytes, and counts once its x, y and z are inside. 60 bytes are
    // two records and 12 bytes, so three points; 56 leave only 8 bytes over, so two.
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("punti");
    QTest::newRow("two whole records") << 48 << 2;
    QTest::newRow("x, y, z of a third inside") << 60 << 3;
    QTest::newRow("a third without its z") << 56 << 2;
    QTest::newRow("fewer than four trailing bytes") << 51 << 2;
}

// The segment lives as long as this local object, so it must stay in scope during loadCloud; its
// end frees the key for the next row.
void TestCloudData::segmentoConRecordTroncato()
{
    QFETCH(int, byte);
    QFETCH(int, punti);
    QSharedMemory segmento(QStringLiteral("QSharedMemoryPCL"));
    QVERIFY2(segmento.create(byte), qPrintable(segmento.errorString()));
    // The extra float covers sizes that are no multiple of four: 51 bytes give 13 floats, 52
    // bytes, so the copy does not read past the end.
    QVector<float> valori(byte / 4 + 1);
    // Each float holds its position counted from 1, so record p starts at 6p + 1 and the third x
    // is 13.
    for (int i = 0; i < valori.size(); ++i)
        valori[i] = float(i + 1);
    segmento.lock();
    std::memcpy(segmento.data(), valori.constData(), size_t(byte));
    segmento.unlock();

    CloudData dati;
    NuvolaPtr nuvola = dati.loadCloud(QString(), nullptr);
    QCOMPARE(int(nuvola->size()), punti);
    QCOMPARE(int(nuvola->width), punti);
    QCOMPARE(int(nuvola->height), 1);
    // count is in floats, not points: seven to a vertex, so two points make 14.
    QCOMPARE(dati.count, punti * 7);
    for (int p = 0; p < punti; ++p) {
        const float *v = dati.vertices.constData() + 7 * p;
        QCOMPARE(v[0], float(6 * p + 1));
        QCOMPARE(v[2], float(6 * p + 3));
        // The colour floats of the segment play no part: every point is black and opaque.
        QCOMPARE(v[3], 0.0f);
        QCOMPARE(v[4], 0.0f);
        QCOMPARE(v[5], 0.0f);
        QCOMPARE(v[6], 1.0f);
    }
}

void TestCloudData::pcdColoriENaN_data()
{
    QTest::addColumn<bool>("binario");
    QTest::newRow("ascii") << false;
    QTest::newRow("binary") << true;
}

// Three of ten points have a NaN. The cloud keeps all ten, but only seven are drawn: count is 7 *
// 7 = 49, while the vertex array has room for 70 and its last 21 floats stay 0.
void TestCloudData::pcdColoriENaN()
{
    QFETCH(bool, binario);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<PuntoProva> punti;
    for (int i = 0; i < 10; ++i)
        punti.push_back({float(i), float(2 * i), float(-i), 255, 128, 0});
    // A different axis each time, so a check of x alone would let points 5 and 9 through.
    punti[2].x = nan;
    punti[5].y = nan;
    punti[9].z = nan;
    const QString nome = cartella.filePath(binario ? "b.pcd" : "a.pcd");
    QVERIFY(scriviPcd(nome, punti, binario));

    CloudData dati;
    NuvolaPtr nuvola = dati.loadCloud(nome, nullptr);
    QCOMPARE(int(nuvola->size()), 10);
    QCOMPARE(dati.count, 49);
    QCOMPARE(dati.vertices.size(), 70);
    for (int i = 49; i < 70; ++i)
        QCOMPARE(dati.vertices[i], 0.0f);
    // Colours are divided by 256, not 255: 255 gives 0.99609375 and 128 gives 0.5. The first three
    // entries are not compared.
    const float atteso[7] = {0, 0, 0, 0.99609375f, 0.5f, 0.0f, 1.0f};
    for (int k = 3; k < 7; ++k)
        QCOMPARE(dati.vertices[k], atteso[k]);
    float mn[3], mx[3];
    dati.getBoundingBox(mn, mx);
    // The valid points are 0, 1, 3, 4, 6, 7, 8.
    QCOMPARE(mn[0], 0.0f);
    // Point 9 would raise these to 9 and 18, but its z is NaN, so point 8 sets both.
    QCOMPARE(mx[0], 8.0f);
    QCOMPARE(mx[1], 16.0f);
    QCOMPARE(mn[2], -8.0f);
    QCOMPARE(mx[2], 0.0f);
}

// A thousand points must give 99 signals, the values 1 to 99 once each, and neither 0 nor 100.
void TestCloudData::progressoUnaVoltaPerPercentuale()
{
    std::vector<PuntoProva> punti;
    for (int i = 0; i < 1000; ++i)
        punti.push_back({float(i), 0, 0});
    const QString nome = cartella.filePath("mille.pcd");
    QVERIFY(scriviPcd(nome, punti, true));
    QProgressBar barra;
    barra.setRange(0, 100);
    // Attached after setRange, so it records only what the load does.
    QSignalSpy valori(&barra, &QProgressBar::valueChanged);
    CloudData dati;
    dati.loadCloud(nome, &barra);
    QCOMPARE(valori.count(), 99);
    for (int i = 0; i < 99; ++i)
        QCOMPARE(valori[i][0].toInt(), i + 1);
}

// With both points below zero, a maximum that started from 0 would stay there and fail here.
void TestCloudData::coordinateNegativeDannoMassimoNegativo()
{
    const QString nome = cartella.filePath("negativi.pcd");
    QVERIFY(scriviPcd(nome, {{-5, -6, -7}, {-2, -3, -4}}, false));
    CloudData dati;
    dati.loadCloud(nome, nullptr);
    float mn[3], mx[3];
    dati.getBoundingBox(mn, mx);
    QCOMPARE(mx[0], -2.0f);
    QCOMPARE(mx[1], -3.0f);
    QCOMPARE(mx[2], -4.0f);
    QCOMPARE(mn[0], -5.0f);
}

// The rows fail at different stages: opening the file, reading its header, reading its data, and
// finding coordinates in it.
void TestCloudData::fileIlleggibiliSonoSegnalati_data()
{
    QTest::addColumn<QByteArray>("contenuto");
    // Empty content means that no file is written at all.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a PCD") << QByteArray("just some words\n");
    const QByteArray intestazione("VERSION 0.7\nFIELDS x y z\nSIZE 4 4 4\nTYPE F F F\nCOUNT 1 1 1\n"
                                  "WIDTH 3\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS 3\n");
    // The header promises 3 points of 12 bytes, 36 in all, and only 20 follow.
    QTest::newRow("binary data cut short") << intestazione + "DATA binary\n" + QByteArray(20, '\1');
    QTest::newRow("sizes and fields disagree") << QByteArray("FIELDS x y z\nSIZE 4 4\nTYPE F F F\nWIDTH 1\n"
                                                             "POINTS 1\nDATA ascii\n1 2 3\n");
    QTest::newRow("unknown data kind") << intestazione + "DATA zipped\n";
    // Well formed and complete, but with nothing to place a point by.
    QTest::newRow("no x, y, z") << QByteArray("# .PCD v0.7\nVERSION 0.7\nFIELDS intensity\nSIZE 4\nTYPE F\n"
                                              "COUNT 1\nWIDTH 2\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\n"
                                              "POINTS 2\nDATA ascii\n1\n2\n");
}

// A failed read still returns a cloud that can be dereferenced, empty, and the reason is in
// readError().
void TestCloudData::fileIlleggibiliSonoSegnalati()
{
    QFETCH(QByteArray, contenuto);
    // The row's tag makes the name, so rows do not meet each other's files: "no x, y, z" becomes
    // rotto_no_x_y_z.pcd.
    const QString nome = cartella.filePath(QStringLiteral("rotto_%1.pcd").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').remove(',')));
    if (!contenuto.isEmpty()) {
        // The block closes the file, and so flushes it, before loadCloud opens it.
        QFile f(nome);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    CloudData dati;
    NuvolaPtr nuvola = dati.loadCloud(nome, nullptr);
    QVERIFY(nuvola);
    QCOMPARE(int(nuvola->size()), 0);
    QCOMPARE(dati.count, 0);
    QVERIFY(!dati.readError().isEmpty());
}

// The class name is the argument that selects these tests on the command line.
NUBILO_TEST(TestCloudData)
#include "tst_clouddata.moc"
