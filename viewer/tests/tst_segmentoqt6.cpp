// The segment as TavemCad (Qt 6) writes it, read by Nubilo (Qt 5): the two Qt versions
// must agree on the key, the lock and the bytes.
#include "clouddata.h"
#include "runner.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

namespace {

// Starts the Qt 6 writer, which creates the 48-byte segment and holds it until its
// input closes.
bool avviaScrittore(QProcess &scrittore)
{
    const QString programma = QStringLiteral(NUBILO_SEGMENT_WRITER);
    if (programma.isEmpty())
        return false;
    scrittore.start(programma, QStringList());
    if (!scrittore.waitForStarted(10000))
        return false;
    QByteArray uscita;
    while (!uscita.contains("pronto") && scrittore.waitForReadyRead(10000))
        uscita += scrittore.readAllStandardOutput();
    return uscita.contains("pronto");
}

void chiudiScrittore(QProcess &scrittore)
{
    scrittore.closeWriteChannel();
    if (!scrittore.waitForFinished(10000))
        scrittore.kill();
}

} // namespace

class TestSegmentoQt6 : public QObject
{
    Q_OBJECT

private slots:
    void dueRecordDaQt6();
};

void TestSegmentoQt6::dueRecordDaQt6()
{
    if (QStringLiteral(NUBILO_SEGMENT_WRITER).isEmpty())
        QSKIP("the Qt 6 writer of the segment was not built with this project");
    QProcess scrittore;
    QVERIFY2(avviaScrittore(scrittore), qPrintable(scrittore.readAllStandardError()));
    CloudData dati;
    NuvolaPtr nuvola = dati.loadCloud(QString(), nullptr);
    chiudiScrittore(scrittore);
    QCOMPARE(int(nuvola->width), 2);
    QCOMPARE(int(nuvola->height), 1);
    QCOMPARE(dati.count, 14);
    // The writer sends (150, -20, 300) in red and (1.5, 2.5, 3.5) in blue: colours are dropped.
    const float attesi[14] = {150, -20, 300, 0, 0, 0, 1, 1.5f, 2.5f, 3.5f, 0, 0, 0, 1};
    for (int i = 0; i < 14; ++i)
        QCOMPARE(dati.vertices[i], attesi[i]);
    QCOMPARE(int((*nuvola)[0].r), 0);
    QCOMPARE(int((*nuvola)[1].b), 0);
}

// The real program, started as TavemCad's bridge starts it, reports the two points.
class TestNubiloLeggeSegmento : public QObject
{
    Q_OBJECT

private slots:
    void programmaRealeLeggeIlSegmento();
};

void TestNubiloLeggeSegmento::programmaRealeLeggeIlSegmento()
{
    if (QStringLiteral(NUBILO_SEGMENT_WRITER).isEmpty())
        QSKIP("the Qt 6 writer of the segment was not built with this project");
    QProcess scrittore;
    QVERIFY(avviaScrittore(scrittore));
    QProcess nubilo;
    nubilo.setProcessChannelMode(QProcess::MergedChannels);
    // The program makes its data folder at start: keep it out of the user's own.
    QTemporaryDir dati;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), dati.path());
    nubilo.setProcessEnvironment(ambiente);
    nubilo.start(QStringLiteral(NUBILO_PROGRAM), QStringList());
    QVERIFY(nubilo.waitForStarted(10000));
    QByteArray uscita;
    while (!uscita.contains("Is dense") && nubilo.waitForReadyRead(20000))
        uscita += nubilo.readAll();
    nubilo.kill();
    nubilo.waitForFinished(10000);
    chiudiScrittore(scrittore);
    const QString testo = QString::fromLocal8Bit(uscita);
    QVERIFY2(testo.contains(QRegularExpression(QStringLiteral("Width:\\s+2\\b"))), qPrintable(testo));
    QVERIFY2(testo.contains(QRegularExpression(QStringLiteral("Point count:\\s+2\\b"))), qPrintable(testo));
    QVERIFY(!testo.contains(QStringLiteral("Impossibile collegarsi")));
}

NUBILO_TEST(TestSegmentoQt6)
NUBILO_TEST_GL(TestNubiloLeggeSegmento)
#include "tst_segmentoqt6.moc"
