// The About box as the Aiuto menu opens it over the real main window: the version line,
// the build's architecture, the credits, and every way of closing it.
#include "Dialog/dialogtavemcadabout2.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

#include <memory>

namespace tst_informazioni {
namespace {

using Finestra = tavemtest::FinestraProva<>;

QString testo(const QDialog& d, const char* nome)
{
    return d.findChild<QLabel*>(QString::fromLatin1(nome))->text();
}

class TestInformazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // "Tavem.Cad" of the Aiuto menu opens the box over the window; it reads the running
    // version as it is, the architecture this copy was built for, and no web address.
    void theCommandShowsTheRunningVersion()
    {
        Finestra f;
        QWidget* genitore = nullptr;
        QString versione;
        QString architettura;
        QString indirizzo;
        const tavemtest::RispostaDialogo<DialogTavemCadAbout2> risposta([&](DialogTavemCadAbout2* d) {
            genitore = d->parentWidget();
            versione = testo(*d, "versione");
            architettura = testo(*d, "label_Arc");
            indirizzo = testo(*d, "label_2");
            d->accept();
        });
        f.win->findChild<QAction*>(QStringLiteral("actionTavem_Cad"))->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(genitore, static_cast<QWidget*>(f.win.get()));
        QCOMPARE(versione, QStringLiteral("Codice:3993 Versione:-  26.2.0  -"));
        QCOMPARE(architettura, QSysInfo::buildCpuArchitecture());
        QVERIFY2(indirizzo.isEmpty(), qPrintable(indirizzo));
        QVERIFY2(f.prompter.avvisi.isEmpty(), qPrintable(f.prompter.avvisi.join(QLatin1Char('|'))));
    }

    // The maker's logo names who made the program; the product's logo does nothing.
    void theMakersLogoShowsTheCredits()
    {
        Finestra f;
        DialogTavemCadAbout2 d(f.win.get());
        d.show();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton_3")), Qt::LeftButton);
        QVERIFY(f.prompter.avvisi.isEmpty());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton_2")), Qt::LeftButton);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY(f.prompter.avvisi.first().startsWith(QStringLiteral("This application was designed and developed by ")));
        QVERIFY(f.prompter.avvisi.first().contains(QStringLiteral("Seed 1a39696f maintainers")));
        QVERIFY(d.isVisible());
    }

    // OK, Escape and the window's close button all simply close it.
    void everyWayOutClosesIt_data()
    {
        QTest::addColumn<int>("via");
        QTest::newRow("OK") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }
    void everyWayOutClosesIt()
    {
        QFETCH(int, via);
        Finestra f;
        DialogTavemCadAbout2 d(f.win.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (via == 0)
            QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (via == 1)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), via == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(f.prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestInformazioni)

} // namespace
} // namespace tst_informazioni

#include "tst_informazioni.moc"
