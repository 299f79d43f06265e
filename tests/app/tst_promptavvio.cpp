// The animated start prompt: when it greets a start, how it holds the window while it
// plays, and that it always goes away, by a click, at its last frame, or at once when it
// has nothing to play.
#include "Dialog/dialogprompt.h"
#include "app/promptavvio.h"
#include "core/globaliunit.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace tst_promptavvio {
namespace {

class TestPromptAvvio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Only a start with no argument and no update waiting gets it.
    void onlyAPlainStartIsGreeted_data()
    {
        QTest::addColumn<int>("argc");
        QTest::addColumn<bool>("aggiornamento");
        QTest::addColumn<bool>("mostrato");
        QTest::newRow("plain start") << 1 << false << true;
        QTest::newRow("a document") << 2 << false << false;
        QTest::newRow("another instance: path and new") << 3 << false << false;
        QTest::newRow("an update waiting") << 1 << true << false;
    }
    void onlyAPlainStartIsGreeted()
    {
        QFETCH(int, argc);
        QFETCH(bool, aggiornamento);
        QFETCH(bool, mostrato);
        QWidget finestra;
        finestra.show();
        QPointer<DialogPrompt> prompt = promptAvvio::mostra(&finestra, argc, aggiornamento);
        QCOMPARE(!prompt.isNull(), mostrato);
        QCOMPARE(finestra.findChildren<DialogPrompt*>().size(), mostrato ? 1 : 0);
        delete prompt;
    }

    // The shipped animation plays in a frameless prompt that holds the whole program
    // until a click, which closes it at once and gives the window back.
    void playsFramelessAndModalUntilAClick()
    {
        QWidget finestra;
        finestra.show();
        QPointer<DialogPrompt> prompt = promptAvvio::mostra(&finestra, 1, false);
        QVERIFY(prompt);
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->windowFlags(), Qt::FramelessWindowHint | Qt::Dialog);
        QCOMPARE(prompt->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), prompt.data());
        QCOMPARE(prompt->findChild<QLabel*>(QStringLiteral("label_2"))->text(),
                 QStringLiteral("   Click per interrompere"));

        QMovie* filmato = prompt->findChild<QLabel*>(QStringLiteral("label"))->movie();
        QVERIFY(filmato);
        QCOMPARE(filmato->state(), QMovie::Running);
        QCOMPARE(filmato->frameCount(), 56);
        QCOMPARE(filmato->frameRect().size(), QSize(808, 332));
        QCOMPARE(filmato->loopCount(), -1);
        // Every frame shows for 100 ms.
        QImageReader lettore(DialogPrompt::kAnimazione);
        int letti = 0;
        while (!lettore.read().isNull()) {
            ++letti;
            QCOMPARE(lettore.nextImageDelay(), 100);
        }
        QCOMPARE(letti, 56);

        QTest::mouseClick(prompt, Qt::LeftButton);
        QVERIFY(!prompt || !prompt->isVisible());
        QTRY_VERIFY(prompt.isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Left alone it closes when its 56th frame shows, after one pass (5.5 s).
    void closesByItselfAtItsLastFrame()
    {
        QWidget finestra;
        finestra.show();
        QElapsedTimer tempo;
        tempo.start();
        QPointer<DialogPrompt> prompt = promptAvvio::mostra(&finestra, 1, false);
        QVERIFY(prompt);
        QTRY_VERIFY_WITH_TIMEOUT(prompt.isNull(), 20000);
        QVERIFY2(tempo.elapsed() >= 5000, qPrintable(QString::number(tempo.elapsed())));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Nothing to play, or nothing that ends: the window takes input at once.
    void withoutAnAnimationTheWindowIsFree()
    {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        QWidget finestra;
        finestra.show();

        QVERIFY(!promptAvvio::mostra(&finestra, 1, false, cartella.filePath(QStringLiteral("manca.gif"))));
        QVERIFY(finestra.findChildren<DialogPrompt*>().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // A still picture tells no frame count: there is no last frame to wait for.
        const QString fermo = cartella.filePath(QStringLiteral("fermo.png"));
        QImage immagine(40, 20, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QVERIFY(immagine.save(fermo));
        QPointer<DialogPrompt> prompt = promptAvvio::mostra(&finestra, 1, false, fermo);
        QTRY_VERIFY_WITH_TIMEOUT(prompt.isNull(), 2000);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        // An animation cut short ends before the frame it announced as its last.
        QFile intero(DialogPrompt::kAnimazione);
        QVERIFY(intero.open(QIODevice::ReadOnly));
        const QString tronca = cartella.filePath(QStringLiteral("tronca.gif"));
        QFile parte(tronca);
        QVERIFY(parte.open(QIODevice::WriteOnly));
        parte.write(intero.readAll().left(intero.size() / 3));
        parte.close();
        prompt = promptAvvio::mostra(&finestra, 1, false, tronca);
        QVERIFY(prompt);
        QTRY_VERIFY_WITH_TIMEOUT(prompt.isNull(), 10000);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

TAVEM_TEST(TestPromptAvvio)

} // namespace
} // namespace tst_promptavvio

#include "tst_promptavvio.moc"
