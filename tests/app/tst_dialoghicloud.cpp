// The small dialogs of the point-cloud import: the group name, the progress window and
// the import options.
#include "Dialog/dialogimportazionecloud.h"
#include "Dialog/dialognomegruppocloud.h"
#include "Dialog/dialogprogressbar.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTime>

namespace tst_dialoghicloud {
namespace {

using tavemtest::RispostaDialogo;

// Drives the three dialogs of the point-cloud import through their own widgets and checks what
// they return, show or store. A modal dialog is answered by a RispostaDialogo made before exec():
// its callback fills the field and presses a button through the helper below, which ends exec().
// The progress window is not run modally; its calls are made in the order of a real import, file
// start, points, end, and its labels are read after them. The refresh step, the time left and the
// unit factors are static functions, checked from tables without opening a dialog.
void premi(QDialog* d, QDialogButtonBox::StandardButton tasto)
{
    QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(tasto), Qt::LeftButton);
}

// The label is found by its object name in the form, so renaming it there must be followed in the
// strings here; the compiler cannot notice a mismatch.
QString testo(QDialog* d, const char* etichetta)
{
    return d->findChild<QLabel*>(QLatin1String(etichetta))->text();
}

class TestNomeGruppoCloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The name is taken as typed, an empty one too; Cancel leaves it empty.
    void okTakesTheNameAsTyped_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<QString>("nome");
        // The blanks at both ends would be lost if the dialog trimmed the text, so this row tells
        // "as typed" from "tidied".
        QTest::newRow("typed") << QStringLiteral(" abc ") << true << QStringLiteral(" abc ");
        QTest::newRow("empty") << QString() << true << QString();
        // Text is typed here too, so an empty result shows that the name is taken on OK and not
        // while typing.
        QTest::newRow("cancelled") << QStringLiteral("abc") << false << QString();
    }
    void okTakesTheNameAsTyped()
    {
        QFETCH(QString, scritto);
        QFETCH(bool, conferma);
        QFETCH(QString, nome);
        DialogNomeGruppoCLoud d(nullptr);
        // Must exist before exec(), which blocks until the dialog closes; the callback is what
        // closes it.
        const RispostaDialogo<DialogNomeGruppoCLoud> risposta([&](DialogNomeGruppoCLoud* aperto) {
            aperto->findChild<QLineEdit*>(QStringLiteral("lineEdit_nomegruppo"))->setText(scritto);
            premi(aperto, conferma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });

        QCOMPARE(d.exec(), conferma ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(d.nomeGruppo, nome);
        QCOMPARE(d.windowTitle(), QStringLiteral("Nome del gruppo"));
    }
};

class TestProgressoImportazione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One refresh every max(200, announced / 200) points.
    void stepFollowsTheAnnouncedCount_data()
    {
        QTest::addColumn<qint64>("annunciati");
        QTest::addColumn<qint64>("passo");
        // 0 / 200 is 0, so the floor of 200 applies; a step of 0 could not be used to test for
        // multiples.
        QTest::newRow("none") << qint64(0) << qint64(200);
        // 40,000 / 200 is exactly 200, the count at which the quotient meets the floor.
        QTest::newRow("40,000") << qint64(40000) << qint64(200);
        QTest::newRow("1,000,000") << qint64(1000000) << qint64(5000);
        // The count does not fit a signed 32-bit integer, so this row fails if it is narrowed on
        // the way: 3,000,000,000 / 200 = 15,000,000.
        QTest::newRow("3,000,000,000") << qint64(3000000000) << qint64(15000000);
    }
    void stepFollowsTheAnnouncedCount()
    {
        QFETCH(qint64, annunciati);
        QFETCH(qint64, passo);
        QCOMPARE(DialogProgressBar::passo(annunciati), passo);
    }

    // The time left is a time of day, or nothing.
    void timeLeftIsATimeOfDayOrNothing_data()
    {
        QTest::addColumn<qint64>("trascorsi");
        QTest::addColumn<qint64>("letti");
        QTest::addColumn<qint64>("annunciati");
        QTest::addColumn<QString>("tempo");
        // 250 points took 1000 ms, 4 ms a point; the 750 left need 3000 ms.
        QTest::newRow("a quarter read") << qint64(1000) << qint64(250) << qint64(1000) << QStringLiteral("00:00:03");
        QTest::newRow("all read") << qint64(1000) << qint64(1000) << qint64(1000) << QStringLiteral("00:00:00");
        // One point took an hour and two are left: 7,200,000 ms.
        QTest::newRow("hours") << qint64(3600000) << qint64(1) << qint64(3) << QStringLiteral("02:00:00");
        // 24 points at an hour each make 24 hours, one step past the last time of day, so the text
        // is empty.
        QTest::newRow("a day") << qint64(3600000) << qint64(1) << qint64(25) << QString();
        // The points left would be 10 - 20 = -10, and a negative time is not shown.
        QTest::newRow("more read than announced") << qint64(1000) << qint64(20) << qint64(10) << QString();
        // With no point read there is no rate to estimate from.
        QTest::newRow("nothing read") << qint64(1000) << qint64(0) << qint64(10) << QString();
    }
    void timeLeftIsATimeOfDayOrNothing()
    {
        QFETCH(qint64, trascorsi);
        QFETCH(qint64, letti);
        QFETCH(qint64, annunciati);
        QFETCH(QString, tempo);
        QCOMPARE(DialogProgressBar::tempoRimanente(trascorsi, letti, annunciati), tempo);
    }

    // The second of three files: its name and number, counts of 0 and a busy bar; the
    // first point turns the bar to percent, and only a multiple of the step refreshes
    // the counts; the end is busy again.
    void windowFollowsTheFiles()
    {
        DialogProgressBar d(nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Importa"));
        auto* barra = d.findChild<QProgressBar*>(QStringLiteral("progressBar"));

        // The file index counts from 0 and the label from 1: index 1 of 3 reads "2/3".
        d.iniziaFile(1, 3, QStringLiteral("/dati/b.las"));
        QCOMPARE(testo(&d, "label_nomefile"), QStringLiteral("/dati/b.las"));
        QCOMPARE(testo(&d, "label_numfile"), QStringLiteral("2/3"));
        QCOMPARE(testo(&d, "label_puntiLetti"), QStringLiteral("0 / 0"));
        QCOMPARE(testo(&d, "label_puntiInseriti"), QStringLiteral("0"));
        // A QProgressBar whose minimum and maximum are both 0 shows the busy indicator.
        QCOMPARE(barra->maximum(), 0);

        const int inizio = QTime::currentTime().msecsSinceStartOfDay();
        // The step for 40,000 announced points is 200. Point 1 is no multiple of it, so the counts
        // stay at "0 / 0" although the bar already has its percent range.
        d.aggiorna(1, 40000, inizio, 1);
        QCOMPARE(testo(&d, "label_progressbar"), QStringLiteral("Importazione..."));
        QCOMPARE(barra->maximum(), 100);
        QCOMPARE(testo(&d, "label_puntiLetti"), QStringLiteral("0 / 0"));
        // 20,000 is a multiple of 200, so this call refreshes: 20,000 of 40,000 is 50 %.
        d.aggiorna(20000, 40000, inizio, 150);
        QCOMPARE(barra->value(), 50);
        // %L groups the digits by the default locale, so the expected text follows the machine's
        // settings as the label does.
        QCOMPARE(testo(&d, "label_puntiLetti"), QStringLiteral("%L1 / %L2").arg(20000).arg(40000));
        QCOMPARE(testo(&d, "label_puntiInseriti"), QStringLiteral("150"));
        // One point past the multiple: the 151 inserted points are not shown until a later
        // refresh.
        d.aggiorna(20001, 40000, inizio, 151);
        QCOMPARE(testo(&d, "label_puntiInseriti"), QStringLiteral("150"));

        d.fine();
        QCOMPARE(testo(&d, "label_progressbar"), QStringLiteral("Impostazioni finali..."));
        QCOMPARE(barra->maximum(), 0);
    }
};

using Finestra = tavemtest::FinestraProva<>;

class TestOpzioniCloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The stored distance in the drawing's unit, the unit's name, centring on and 8-bit
    // colours off; the import's metres.
    void opensOnTheStoredDistance()
    {
        Finestra f;
        MainWindow& w = f.w();
        // Kilometres differ from the metres set below, so a field that took the wrong one of the
        // two units would show.
        w.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
        DialogImportazioneCloud d(&w);
        d.setUM(DialogImportazioneCloud::kMetri);

        // 2 is the distance a new window holds; the unreadable entry in the next test falls back
        // to the same value.
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), w.FormatLunghezza().formatReal(2));
        QCOMPARE(testo(&d, "label_unitadimisura"), w.FormatLunghezza().unitaDiMisuraStr());
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->currentText(), QStringLiteral("Metri (m)"));
        QVERIFY(d.centra());
        QVERIFY(!d.colore8bit());
        QCOMPARE(d.fattoreUM(), 100.0);
    }

    // OK stores a distance that reads; one that does not is told, the old one kept, and
    // the dialog is accepted all the same.
    void okStoresTheDistance_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<qreal>("distanza");
        QTest::addColumn<QStringList>("avvisi");
        QTest::newRow("5") << QStringLiteral("5") << 5.0 << QStringList();
        QTest::newRow("expression") << QStringLiteral("1+0.5") << 1.5 << QStringList();
        QTest::newRow("not a number") << QStringLiteral("due") << 2.0 << QStringList{QStringLiteral("Errore nrl dato")};
    }
    void okStoresTheDistance()
    {
        QFETCH(QString, scritto);
        QFETCH(qreal, distanza);
        QFETCH(QStringList, avvisi);
        Finestra f;
        MainWindow& w = f.w();
        // With centimetres as the drawing's unit the typed number is stored unchanged, 5 as 5.0.
        w.FormatLunghezza().setUnitaDiMisura(MyFormatter::kcentimetri);
        DialogImportazioneCloud d(&w);
        const RispostaDialogo<DialogImportazioneCloud> risposta([&](DialogImportazioneCloud* aperto) {
            aperto->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(scritto);
            premi(aperto, QDialogButtonBox::Ok);
        });

        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(w.gPOE.distanzaMinimaCLoud, distanza);
        QCOMPARE(f.prompter.avvisi, avvisi);
    }

    // Centimetres in one unit of the list; the user's unit is the drawing formatter's.
    void unitFactors_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<qreal>("fattoreUtente");
        QTest::addColumn<qreal>("fattore");
        QTest::newRow("mm") << 0 << 1.0 << 0.1;
        QTest::newRow("cm") << 1 << 1.0 << 1.0;
        QTest::newRow("m") << 2 << 1.0 << 100.0;
        QTest::newRow("inches") << 3 << 1.0 << 2.54;
        QTest::newRow("feet") << 4 << 1.0 << 30.48;
        // The user's factor is inverted: 1 / 0.25 = 4 cm.
        QTest::newRow("user") << 5 << 0.25 << 4.0;
        // 0 cannot be inverted, so the result is 1.
        QTest::newRow("user without a factor") << 5 << 0.0 << 1.0;
        // -1 is the index of a combo box without a current entry; the user's factor must not be
        // applied to it.
        QTest::newRow("none") << -1 << 0.25 << 1.0;
    }
    void unitFactors()
    {
        QFETCH(int, voce);
        QFETCH(qreal, fattoreUtente);
        QFETCH(qreal, fattore);
        QCOMPARE(DialogImportazioneCloud::fattoreUM(voce, fattoreUtente), fattore);
    }
};

TAVEM_TEST(TestNomeGruppoCloud)
TAVEM_TEST(TestProgressoImportazione)
TAVEM_TEST(TestOpzioniCloud)

} // namespace
} // namespace tst_dialoghicloud

#include "tst_dialoghicloud.moc"
