// The hidden-line options dialog: what it shows in the user's unit, what it refuses,
// what it stores and when it writes the settings file.
#include "RemoveHidden/dialogoptionhiddenremove.h"
#include "RemoveHidden/parametrivr.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace tst_opzionivr {
namespace {

using Finestra = tavemtest::FinestraProva<>;

QString fileParametri()
{
    return fileImpostazioni::percorsoUtente(QStringLiteral(VECTORIAL_SAVE));
}

// The seven parameters as the getters give them, in the order they are stored.
QList<double> parametri()
{
    return {getAreaMinima(), getTolleranzaPlanarita(), getAngoloUnione(), getTolleranzaX(),
            getTolleranzaY(), getTolleranzaZ(), double(getUnioneReale())};
}

const QList<double> kPredefiniti = {0.5, 0.001, 20.0, 0.01, 0.01, 0.01, 1.0};

void impostaNonPredefiniti()
{
    setAreaMinima(2);
    setTolleranzaPlanarita(0.5);
    setAngoloUnione(33);
    setTolleranzaX(0.25);
    setTolleranzaY(0.125);
    setTolleranzaZ(0.0625);
    setUnioneReale(false);
}

QLineEdit* campo(QDialog& d, const char* nome)
{
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

void premi(QDialog& d, QDialogButtonBox::StandardButton quale)
{
    auto* pulsanti = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(pulsanti->button(quale), Qt::LeftButton);
}

class TestOpzioniVR : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetGlobalVR();
        QFile::remove(fileParametri());
        QDir(fileParametri()).removeRecursively();
    }
    void cleanup() { init(); }

    // The form as the user meets it: title, fields, buttons, and the values in memory.
    void showsTheParametersInMemory()
    {
        Finestra f;
        impostaNonPredefiniti();
        DialogOptionHiddenRemove d(&f.w());
        QCOMPARE(d.windowTitle(), QStringLiteral("Opzioni vista vettoriale"));
        QCOMPARE(d.size(), QSize(393, 364));
        auto* pulsanti = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QCOMPARE(pulsanti->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Save | QDialogButtonBox::Cancel
                                                  | QDialogButtonBox::RestoreDefaults);
        QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_realunion"))->isChecked());
        // Centimetres: the numbers as they are, seven decimals.
        QCOMPARE(campo(d, "lineEdit_areaminima")->text(), QStringLiteral("2.0000000"));
        QCOMPARE(campo(d, "lineEdit_tolplanarita")->text(), QStringLiteral("0.5000000"));
        QCOMPARE(campo(d, "lineEdit_angolo")->text(), QStringLiteral("33.0000000"));
        QCOMPARE(campo(d, "lineEdit_x")->text(), QStringLiteral("0.2500000"));
        QCOMPARE(campo(d, "lineEdit_y")->text(), QStringLiteral("0.1250000"));
        QCOMPARE(campo(d, "lineEdit_z")->text(), QStringLiteral("0.0625000"));
    }

    // Every number goes through the length unit, the angle too; reading divides by the
    // same factor, so the stored value comes back unchanged. The formatter keeps its
    // own decimals.
    void millimetresScaleTheFieldsNotTheValues()
    {
        Finestra f;
        f.w().FormatLunghezza().setUnitaDiMisura(MyFormatter::kmillimetri);
        const int decimali = f.w().FormatLunghezza().numeroDecimali();
        DialogOptionHiddenRemove d(&f.w());
        QCOMPARE(f.w().FormatLunghezza().numeroDecimali(), decimali);
        QCOMPARE(campo(d, "lineEdit_angolo")->text(), QStringLiteral("200.0000000"));
        QCOMPARE(campo(d, "lineEdit_areaminima")->text(), QStringLiteral("5.0000000"));
        d.show();
        premi(d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(parametri(), kPredefiniti);
        QVERIFY2(f.prompter.avvisi.isEmpty(), qPrintable(f.prompter.avvisi.join(QLatin1Char('\n'))));
    }

    // Ok stores the fields in their order and stops at the first one the user must
    // mend: its message, the focus on it, the dialog open, the fields before it stored.
    void okStopsAtTheFirstBadField_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("tolleranza");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<QString>("campoFallito");
        QTest::addColumn<double>("areaMemoria");
        QTest::newRow("zero area") << "0" << "0.001" << "Valore troppo piccolo" << "lineEdit_areaminima" << 0.5;
        QTest::newRow("negative area") << "-3" << "0.001" << "Valore troppo piccolo" << "lineEdit_areaminima" << 0.5;
        QTest::newRow("area too large") << QStringLiteral("1") + QString(100, QLatin1Char('0')) << "0.001" << "Valore troppo grande" << "lineEdit_areaminima" << 0.5;
        QTest::newRow("expression, bad tolerance")
            << "1/4" << "abc" << "errore espressione algebrica" << "lineEdit_tolplanarita" << 0.25;
        QTest::newRow("decimal comma, zero tolerance")
            << "0,75" << "0" << "Valore troppo piccolo" << "lineEdit_tolplanarita" << 0.75;
    }
    void okStopsAtTheFirstBadField()
    {
        QFETCH(QString, area);
        QFETCH(QString, tolleranza);
        QFETCH(QString, avviso);
        QFETCH(QString, campoFallito);
        QFETCH(double, areaMemoria);
        Finestra f;
        DialogOptionHiddenRemove d(&f.w());
        d.show();
        campo(d, "lineEdit_areaminima")->setText(area);
        campo(d, "lineEdit_tolplanarita")->setText(tolleranza);
        campo(d, "lineEdit_angolo")->setText(QStringLiteral("45"));
        d.findChild<QCheckBox*>(QStringLiteral("checkBox_realunion"))->setChecked(false);

        premi(d, QDialogButtonBox::Ok);

        QCOMPARE(f.prompter.avvisi, QStringList{avviso});
        QVERIFY(d.isVisible());
        QCOMPARE(d.focusWidget(), campo(d, campoFallito.toLatin1().constData()));
        QList<double> attesi = kPredefiniti;
        attesi[0] = areaMemoria;
        QCOMPARE(parametri(), attesi);
    }

    // Save writes the 49-byte record and says so; the dialog closes. Nothing is written
    // by Ok.
    void saveWritesTheSettingsFile()
    {
        Finestra f;
        DialogOptionHiddenRemove d(&f.w());
        d.show();
        d.findChild<QCheckBox*>(QStringLiteral("checkBox_realunion"))->setChecked(false);
        premi(d, QDialogButtonBox::Ok);
        QVERIFY(!QFile::exists(fileParametri()));
        QVERIFY(!getUnioneReale());

        DialogOptionHiddenRemove salva(&f.w());
        salva.show();
        campo(salva, "lineEdit_angolo")->setText(QStringLiteral("12.5"));
        premi(salva, QDialogButtonBox::Save);

        QCOMPARE(f.prompter.avvisi, QStringList{QStringLiteral("Parametri finestra vettoriale archiviati!")});
        QCOMPARE(salva.result(), int(QDialog::Accepted));
        QFile file(fileParametri());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray attesi = tavemtest::writeBytes(
            [](QDataStream& s) { s << 0.5 << 0.001 << 12.5 << 0.01 << 0.01 << 0.01 << false; });
        QCOMPARE(attesi.size(), 49);
        QCOMPARE(file.readAll(), attesi);
    }

    // A file that cannot be written is told; the dialog stays, with the new values in
    // memory.
    void saveThatFailsKeepsTheDialogOpen()
    {
        Finestra f;
        // A folder in place of the file cannot be written.
        QVERIFY(QDir().mkpath(fileParametri()));
        DialogOptionHiddenRemove d(&f.w());
        d.show();
        campo(d, "lineEdit_x")->setText(QStringLiteral("0.5"));
        premi(d, QDialogButtonBox::Save);

        QCOMPARE(f.prompter.avvisi,
                 QStringList{QStringLiteral("Non è stato possibile archiviare i parametri della vista vettoriale!")});
        QVERIFY(d.isVisible());
        QCOMPARE(getTolleranzaX(), 0.5);
    }

    // Restore Defaults acts at once and for good: the fields show the defaults, Cancel
    // afterwards keeps them, and the settings file is not written.
    void restoreDefaultsThenCancel()
    {
        Finestra f;
        impostaNonPredefiniti();
        DialogOptionHiddenRemove d(&f.w());
        d.show();
        premi(d, QDialogButtonBox::RestoreDefaults);
        QVERIFY(d.isVisible());
        QCOMPARE(parametri(), kPredefiniti);
        QCOMPARE(campo(d, "lineEdit_areaminima")->text(), QStringLiteral("0.5000000"));
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_realunion"))->isChecked());
        campo(d, "lineEdit_areaminima")->setText(QStringLiteral("9"));

        premi(d, QDialogButtonBox::Cancel);

        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(parametri(), kPredefiniti);
        QVERIFY(!QFile::exists(fileParametri()));
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // The strip's "Opzioni" opens the dialog modally over the main window.
    void optionsButtonOpensTheDialog()
    {
        Finestra f;
        QWidget* genitore = nullptr;
        tavemtest::RispostaDialogo<DialogOptionHiddenRemove> risposta([&](DialogOptionHiddenRemove* d) {
            genitore = d->parentWidget();
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_z"))->setText(QStringLiteral("0.3"));
            premi(*d, QDialogButtonBox::Ok);
        });
        f.w().ui->toolButton_opzioni->click();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(genitore, &f.w());
        QCOMPARE(getTolleranzaZ(), 0.3);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestOpzioniVR)

} // namespace
} // namespace tst_opzionivr

#include "tst_opzionivr.moc"
