// The side panel as the user sees it when the viewer starts: at the window's starting
// size every control shows whole, none cut by the panel or lying over another.
#include "disposizionewidget.h"
#include "formmainwindow.h"
#include "mainwindow.h"
#include "runner.h"

#include <QPushButton>
#include <QTest>

class TestPannello : public QObject
{
    Q_OBJECT

private slots:
    void intieroAllAvvio();
};

void TestPannello::intieroAllAvvio()
{
    MainWindow finestra;
    const QSize iniziale = finestra.size();
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    // The window keeps the size it starts at: the panel fits in it.
    QCOMPARE(finestra.size(), iniziale);
    const QStringList difetti = disposizionewidget::difetti(finestra.centralWidget());
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QLatin1Char('\n'))));
    QVERIFY(finestra.form()->pushButton_exit->isVisible());
}

NUBILO_TEST_GL(TestPannello)
#include "tst_pannello.moc"
