// The user's renderer settings file: the block alone, read back whole or not at all.
#include "render/filerenderpersonalizzato.h"
#include "render/preferenzeospray.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tavemtest;

namespace tst_preferenzeospray {
namespace {

// Records that differ from the construction values in every stored field.
void impostaDiversi(PreferencesOSPray& p, ImageOptionOSPray& o)
{
    p.aoSamples = 3;
    p.varianceThreshold = 0.25f;
    p.enableShadow = false;
    p.maxPathLength = 7;
    p.minContribution = 0.01f;
    p.pixelSamples = 4;
    p.lightSamples = 2;
    p.renderName = QStringLiteral("scivis");
    p.roulettePathLength = 9;
    p.volumeSamplingRate = 0.5f;
    p.nMaxIter = 200;
    p.dimImg = QSize(640, 480);
    p.maxScatteringEvents = 11;
    p.denoise = false;
    p.listaReal = {1.5, -2};
    p.listaInt = {4};
    p.listaBool = {true, false};
    p.listaString = {QStringLiteral("uno")};
    o.exposure = 1.25f;
    o.contrast = 1.5f;
    o.shoulder = 0.75f;
    o.midIn = 0.2f;
    o.midOut = 0.3f;
    o.hdrMax = 9.5f;
    o.acesColor = false;
}

QByteArray blocco(const PreferencesOSPray& p, const ImageOptionOSPray& o)
{
    return writeBytes([&](QDataStream& s) { salvaPreferenzeOspray(s, &p, &o); });
}

QByteArray contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TestPreferenzeOspray : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void fileNelCartellaUtente()
    {
        QCOMPARE(percorsoRenderPersonalizzato(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/ospray.tvmcfg"));
    }

    // The folder is made on the first save; the file is the block alone, 143 bytes with
    // the construction values, and reads back into records that held other values.
    void scritturaERilettura()
    {
        const PreferencesOSPray iniziali;
        const ImageOptionOSPray opzioniIniziali;
        QString errore = QStringLiteral("not cleared");
        QVERIFY(scriviFileRenderPersonalizzato(&iniziali, &opzioniIniziali, &errore));
        QVERIFY(errore.isEmpty());
        const QByteArray scritto = contenuto(percorsoRenderPersonalizzato());
        QCOMPARE(scritto.size(), 143);
        QCOMPARE(hexDump(scritto), hexDump(blocco(iniziali, opzioniIniziali)));

        PreferencesOSPray p;
        ImageOptionOSPray o;
        impostaDiversi(p, o);
        QVERIFY(scriviFileRenderPersonalizzato(&p, &o));

        PreferencesOSPray letta;
        ImageOptionOSPray lette;
        lette.midOut = 0.7f;
        QVERIFY(leggiFileRenderPersonalizzato(&letta, &lette));
        QCOMPARE(hexDump(blocco(letta, lette)), hexDump(blocco(p, o)));
        QCOMPARE(letta.nMaxIter, 200);
        QCOMPARE(letta.listaString, p.listaString);
        // The mid-tone output is no part of the file: the value in memory stays.
        QCOMPARE(lette.midOut, 0.7f);
    }

    void fileMancante()
    {
        PreferencesOSPray p;
        p.nMaxIter = 33;
        ImageOptionOSPray o;
        o.exposure = 2;
        QVERIFY(!leggiFileRenderPersonalizzato(&p, &o));
        QCOMPARE(p.nMaxIter, 33);
        QCOMPARE(o.exposure, 2.0f);
    }

    // A file cut anywhere counts as missing: the records keep every value, and the file
    // is set aside so the next reading does not meet it again.
    void fileDanneggiato_data()
    {
        QTest::addColumn<int>("lunghezza");
        QTest::newRow("empty") << 0;
        QTest::newRow("inside the numbers") << 40;
        // 4 + 8 + 1 + 4 + 8 + 4 + 4 + ("scivis": 4 + 12) bytes: cut right after the name.
        QTest::newRow("after the renderer name") << 49;
        QTest::newRow("inside the tone mapping") << 120;
        QTest::newRow("one byte short") << -1;
    }
    void fileDanneggiato()
    {
        QFETCH(int, lunghezza);
        PreferencesOSPray diversi;
        ImageOptionOSPray opzioniDiverse;
        impostaDiversi(diversi, opzioniDiverse);
        diversi.listaReal.clear();
        diversi.listaInt.clear();
        diversi.listaBool.clear();
        diversi.listaString.clear();
        const QByteArray intero = blocco(diversi, opzioniDiverse);
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        {
            QFile file(percorsoRenderPersonalizzato());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(intero.left(lunghezza < 0 ? intero.size() + lunghezza : lunghezza));
        }
        PreferencesOSPray p;
        ImageOptionOSPray o;
        const QByteArray prima = blocco(p, o);
        QVERIFY(!leggiFileRenderPersonalizzato(&p, &o));
        QCOMPARE(hexDump(blocco(p, o)), hexDump(prima));
        QVERIFY(!QFile::exists(percorsoRenderPersonalizzato()));
        QVERIFY(QFile::exists(percorsoRenderPersonalizzato() + QStringLiteral(".damaged")));
    }

    // A folder that cannot be made (a file stands in its place) is reported, with a
    // reason; nothing is written.
    void cartellaNonScrivibile()
    {
        QTemporaryDir radice;
        QVERIFY(radice.isValid());
        const QString ostacolo = radice.filePath(QStringLiteral("file"));
        {
            QFile file(ostacolo);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        const QString percorso = ostacolo + QStringLiteral("/sotto/ospray.tvmcfg");
        const PreferencesOSPray p;
        const ImageOptionOSPray o;
        QString errore;
        QVERIFY(!scriviFileRenderPersonalizzato(&p, &o, &errore, percorso));
        QVERIFY(!errore.isEmpty());
        QVERIFY(!QFile::exists(percorso));
        QCOMPARE(contenuto(ostacolo), QByteArray("x"));
    }
};

TAVEM_TEST(TestPreferenzeOspray)

} // namespace
} // namespace tst_preferenzeospray

#include "tst_preferenzeospray.moc"
