// Snapshot names: the size of the area shown, and the first free number.
#include "istantanea.h"
#include "runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Compares the names from nomeIstantanea and the paths from primoPercorsoLibero with expected
// texts. QtTest calls each slot once for every row that its _data slot adds, and QFETCH finds the
// values by column name. Rows share nothing: measures and temporary folder are made anew in each
// run.
class TestIstantanea : public QObject
{
    Q_OBJECT

private slots:
    void nomi_data();
    void nomi();
    void numerazione_data();
    void numerazione();
};

void TestIstantanea::nomi_data()
{
    QTest::addColumn<bool>("prospettiva");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<float>("visibileW");
    QTest::addColumn<float>("visibileH");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<QString>("atteso");
    // In perspective the pixels count, at a hundred to the unit: 513 gives 5.13.
    QTest::newRow("perspective 513 x 581") << true << 513 << 581 << 0.f << 0.f << 1.f << "5.13x5.81";
    // Visible size and zoom are set to values that would change the name if perspective used them.
    QTest::newRow("perspective 100 x 100") << true << 100 << 100 << 7.f << 7.f << 3.f << "1x1";
    // Axonometric: the visible centimetres, in metres at the zoom.
    QTest::newRow("axonometric 40 x 30 zoom 2") << false << 800 << 600 << 40.f << 30.f << 2.f << "0.2x0.15";
    // 937.5 / 100 / 1 = 9.375, so three decimals must survive.
    QTest::newRow("axonometric 1250 x 937.5") << false << 800 << 600 << 1250.f << 937.5f << 1.f << "12.5x9.375";
}

void TestIstantanea::nomi()
{
    QFETCH(bool, prospettiva);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(float, visibileW);
    QFETCH(float, visibileH);
    QFETCH(float, zoom);
    QFETCH(QString, atteso);
    MisureVista m;
    m.prospettiva = prospettiva;
    m.larghezzaPixel = w;
    m.altezzaPixel = h;
    m.larghezzaVisibile = visibileW;
    m.altezzaVisibile = visibileH;
    m.zoom = zoom;
    QCOMPARE(nomeIstantanea(m), atteso);
}

void TestIstantanea::numerazione_data()
{
    QTest::addColumn<QStringList>("presenti");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("empty folder") << QStringList() << "1x1_img0.jpg";
    QTest::newRow("0 and 1") << QStringList({"1x1_img0.jpg", "1x1_img1.jpg"}) << "1x1_img2.jpg";
    QStringList dieci;
    for (int i = 0; i < 10; ++i)
        dieci << QStringLiteral("1x1_img%1.jpg").arg(i);
    QTest::newRow("0 to 9") << dieci << "1x1_img10.jpg";
    // The << here appends to dieci itself, so this row must come after "0 to 9", which took its
    // own copy.
    QTest::newRow("0 to 10") << (dieci << "1x1_img10.jpg") << "1x1_img11.jpg";
    QTest::newRow("another size") << QStringList({"2x1_img0.jpg"}) << "1x1_img0.jpg";
    // The final slash asks the test for a folder; its name counts as taken too.
    QTest::newRow("a folder of that name") << QStringList({"1x1_img0.jpg/"}) << "1x1_img1.jpg";
}

void TestIstantanea::numerazione()
{
    QFETCH(QStringList, presenti);
    QFETCH(QString, atteso);
    QTemporaryDir cartella;
    for (const QString &nome : presenti) {
        if (nome.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(cartella.path()).mkdir(nome.chopped(1)));
        } else {
            QFile f(cartella.filePath(nome));
            // Opening for writing is enough to create the file, which stays empty.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(primoPercorsoLibero(cartella.path(), QStringLiteral("1x1")), cartella.filePath(atteso));
}

NUBILO_TEST(TestIstantanea)
#include "tst_istantanea.moc"
