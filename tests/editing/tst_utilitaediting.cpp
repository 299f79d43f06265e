// The small helpers of the editing commands: the folder of a file path, the link file's
// path, the cloud-section switches and the display lines of a laid-out text.
#include "core/cartellaprogramma.h"
#include "editing/utilitaediting.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QTest>
#include <QTextDocument>

namespace tst_utilitaediting {
namespace {

class TestUtilitaEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderOfAFilePath_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QString>("cartella");
        QTest::newRow("file in a sub-folder") << "/dati/progetti/villa/pianta.tvmc" << "/dati/progetti/villa";
        QTest::newRow("bare file name") << "pianta.tvmc" << QDir::currentPath();
        QTest::newRow("relative path") << "villa/pianta.tvmc" << QDir::currentPath() + QStringLiteral("/villa");
        QTest::newRow("file at the root") << "/pianta.tvmc" << "/";
    }
    void folderOfAFilePath()
    {
        QFETCH(QString, percorso);
        QFETCH(QString, cartella);
        QCOMPARE(getDirectoryFromFilePath(percorso), cartella);
    }

    // Beside the executable, unless the program folder was set elsewhere (as the tests do).
    void linkFileLiesBesideTheProgram()
    {
        const QString provvisoria = cartellaProgramma::percorso();
        QCOMPARE(getConfigPath(), provvisoria + QStringLiteral("/linkUpdate.json"));
        cartellaProgramma::imposta(QString());
        const QString eseguibile = getConfigPath();
        cartellaProgramma::imposta(provvisoria);
        QCOMPARE(eseguibile, QCoreApplication::applicationDirPath() + QStringLiteral("/linkUpdate.json"));
    }

    // Both switches land in the window, each on its own.
    void cloudSectionSwitchesAreStored()
    {
        FinestraTrasforma win;
        for (const auto& [sopra, sotto] : {std::pair{true, false}, {false, true}, {true, true}, {false, false}}) {
            showCloudPoints(&win, sopra, sotto);
            QCOMPARE(win.view3dSopra(), sopra);
            QCOMPARE(win.view3dSotto(), sotto);
        }
        showCloudPoints(nullptr, true, true);
    }

    // A paragraph wrapped into three lines gives three strings that put together are the
    // paragraph, trailing blanks included; an empty paragraph gives one empty string.
    void textSplitsIntoItsDisplayLines()
    {
        QTextDocument doc;
        const QString paragrafo = QStringLiteral("uno due tre quattro cinque sei");
        doc.setPlainText(paragrafo + QStringLiteral("\n\nfine"));
        const qreal larghezza = QFontMetricsF(doc.defaultFont()).horizontalAdvance(QStringLiteral("quattro cinque"));
        doc.setTextWidth(larghezza + doc.documentMargin() * 2 + 1);
        doc.documentLayout();
        doc.size();
        const QStringList righe = splitByLines(&doc);
        QVERIFY2(righe.size() >= 5, qPrintable(righe.join(QLatin1Char('|'))));
        const int nelParagrafo = int(righe.size()) - 2;
        QCOMPARE(nelParagrafo, 3);
        QCOMPARE(righe.mid(0, nelParagrafo).join(QString()), paragrafo);
        QCOMPARE(righe.mid(nelParagrafo), (QStringList{QString(), QStringLiteral("fine")}));
        QVERIFY(splitByLines(nullptr).isEmpty());
    }
};

TAVEM_TEST(TestUtilitaEditing)

} // namespace
} // namespace tst_utilitaediting

#include "tst_utilitaediting.moc"
