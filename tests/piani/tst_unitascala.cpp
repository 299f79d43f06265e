// Units of measure and the drawing scale as a user sets them: the formatters' units,
// factors and decimals after OK, the unit settings file after Save and at the next
// start; the view's zoom and the natural scale, and texts resized to keep their size on
// the drawing.
#include "Dialog/dialogscaladisegno.h"
#include "Dialog/dialogunitamisura.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "app/formmainwindow.h"
#include "scene/graphicsview.h"
#include "scene/labelgraphics.h"
#include "tests/piani/finestrapiani.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace tst_unitascala {
namespace {

using tavemtest::FinestraPiani;

// The single path that the dialog's Save, the next start and these tests share. It is worked out
// again at each call, so it follows whatever data location the test application has at that
// moment.
QString fileUnita()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/unit2.tvmcfg");
}

// Holds a units dialog without exec(), so a test can drive it step by step and inspect it between
// clicks. The widgets are found by object name; a name must match a child of that class, because
// findChild otherwise returns null and the helpers use the result unchecked. The window must
// outlive the dialog, which is why the tests declare the FinestraPiani first.
struct Unita {
    explicit Unita(MainWindow& win)
        : d(&win)
    {
    }
    QComboBox* combo(const char* nome) { return d.findChild<QComboBox*>(QLatin1String(nome)); }
    QLineEdit* campo(const char* nome) { return d.findChild<QLineEdit*>(QLatin1String(nome)); }
    // Typed as the user does: the field is checked when the typing ends.
    void scrivi(const char* nome, const QString& testo)
    {
        campo(nome)->setText(testo);
        // setText() never emits editingFinished, so without this line the field's own check would
        // not run.
        emit campo(nome)->editingFinished();
    }
    void premi(QDialogButtonBox::StandardButton b) { d.findChild<QDialogButtonBox*>()->button(b)->click(); }
    DialogUnitaMisura d;
};

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. The class is defined in a .cpp, so its Q_OBJECT code comes in through the
// .moc include at the end.
class TestUnitaScala : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each data row, so no row finds a file that another one
    // saved. It removes a file only, not a folder of that name.
    void init() { QFile::remove(fileUnita()); }

    void userUnitSetsEveryFactor()
    {
        FinestraPiani f({QStringLiteral("Terra")});
        Unita u(f.w());
        u.combo("comboBoxLunghezza")->setCurrentIndex(MyFormatter::KUMutente);
        // Under a user length unit the area does not follow this choice of metres: its factor is
        // still expected to be the square of the length factor.
        u.combo("comboBoxArea")->setCurrentIndex(MyFormatter::kmetri);
        // The field takes an expression: 5/2 makes the unit 2.5 long. The length factor is then 1
        // / 2.5 = 0.4, the area factor 0.4 squared = 0.16 and the volume factor 0.4 cubed = 0.064.
        u.scrivi("lineEdit_lunghezzaum", QStringLiteral("5/2"));
        u.premi(QDialogButtonBox::Ok);
        QCOMPARE(u.d.result(), int(QDialog::Accepted));
        QCOMPARE(f.w().lughezzaUM, 2.5);
        QCOMPARE(f.w().FormatLunghezza().fattoreConversione(), 0.4);
        QCOMPARE(f.w().FormatCoordinate().fattoreConversione(), 0.4);
        QCOMPARE(f.w().FormatArea().fattoreConversione(), 0.16);
        QVERIFY(qFuzzyCompare(f.w().FormatVolume().fattoreConversione(), 0.064));
        // OK writes no file.
        QVERIFY(!QFile::exists(fileUnita()));
    }

    // Millimetres, centimetres and metres force 0, 1 and 2 decimals; kilometres and fractional
    // feet leave the index that was set before, here 3.
    void metricUnitsPreselectTheirDecimals_data()
    {
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("decimali");
        QTest::newRow("mm") << int(MyFormatter::kmillimetri) << 0;
        QTest::newRow("cm") << int(MyFormatter::kcentimetri) << 1;
        QTest::newRow("m") << int(MyFormatter::kmetri) << 2;
        QTest::newRow("km keeps") << int(MyFormatter::kchilometri) << 3;
        QTest::newRow("fractions keep") << int(MyFormatter::kpiediFraz) << 3;
    }
    void metricUnitsPreselectTheirDecimals()
    {
        QFETCH(int, unita);
        QFETCH(int, decimali);
        FinestraPiani f({QStringLiteral("Terra")});
        Unita u(f.w());
        // From decimal feet, which keep the decimals as they are.
        u.combo("comboBoxLunghezza")->setCurrentIndex(MyFormatter::kpiedi);
        // 3 differs from each of the forced values 0, 1 and 2, so a kept index cannot be mistaken
        // for a preselected one.
        u.combo("comboBoxdecimalilungh")->setCurrentIndex(3);
        // The window opens in centimetres, and a combo set to the index it already has emits no
        // change; coming from feet, the centimetre row is a real change too.
        u.combo("comboBoxLunghezza")->setCurrentIndex(unita);
        QCOMPARE(u.combo("comboBoxdecimalilungh")->currentIndex(), decimali);
        // Fractional feet swap the entries of the decimals list, so the same index 3 stands for
        // 1/16" there and for three decimals in the other units.
        QCOMPARE(u.combo("comboBoxdecimalilungh")->itemText(3),
                 unita == MyFormatter::kpiediFraz ? QStringLiteral("1/16\"") : QStringLiteral("xxx.XXX"));
        const MyFormatter& lunghezze = f.w().FormatLunghezza();
        // OK has not been pressed, so the window's formatter still holds the opening unit and
        // decimals; the expected answer is worked out from them instead of being fixed per row.
        QCOMPARE(u.d.needUpdateDimension(), unita != lunghezze.unitaDiMisura() || decimali != lunghezze.numeroDecimali());
        // Back to the opening unit and decimals: nothing to update.
        u.combo("comboBoxLunghezza")->setCurrentIndex(f.w().FormatLunghezza().unitaDiMisura());
        // The decimals must be set after the unit, because choosing a metric unit puts its own
        // decimals into this combo.
        u.combo("comboBoxdecimalilungh")->setCurrentIndex(f.w().FormatLunghezza().numeroDecimali());
        QVERIFY(!u.d.needUpdateDimension());
    }

    // Save writes the record the next start reads back.
    void saveWritesTheSettingsFile()
    {
        QByteArray atteso;
        {
            QDataStream out(&atteso, QIODevice::WriteOnly);
            // Pins the encoding, so the expected bytes do not depend on the default stream version
            // of the Qt in use.
            out.setVersion(QDataStream::Qt_5_15);
            // The types matter as much as the values: five 4-byte integers, an 8-byte double and
            // three length-prefixed UTF-16 strings, in this order. Another width or order would
            // shift everything after it. "m3" is the one name the test does not type.
            out << qint32(100) << qint32(0) << qint32(2) << qint32(3) << qint32(1) << double(2.5)
                << QStringLiteral("spanna") << QStringLiteral("spanne2") << QStringLiteral("m3");
        }
        {
            // The inner block destroys this window and its dialog before the file is read and
            // before the second window opens.
            FinestraPiani f({QStringLiteral("Terra")});
            Unita u(f.w());
            u.combo("comboBoxLunghezza")->setCurrentIndex(MyFormatter::KUMutente);
            u.combo("comboBoxdecimalilungh")->setCurrentIndex(2);
            u.combo("comboBoxArea")->setCurrentIndex(MyFormatter::kmetri);
            u.combo("comboBoxdecimaliarea")->setCurrentIndex(1);
            u.scrivi("lineEdit_lunghezzaum", QStringLiteral("2.5"));
            // The names reach the file without editingFinished, unlike the length above, which
            // goes through scrivi().
            u.campo("lineEdit_nomeumlineare")->setText(QStringLiteral("spanna"));
            u.campo("lineEdit_nomeunsuperficie")->setText(QStringLiteral("spanne2"));
            u.premi(QDialogButtonBox::Save);
            QCOMPARE(u.d.result(), int(QDialog::Accepted));
            QVERIFY(f.prompter.avvisi.isEmpty());
        }
        QFile file(fileUnita());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toHex(), atteso.toHex());

        FinestraPiani dopo({QStringLiteral("Terra")});
        QVERIFY(dopo.w().leggiParametriUnitaMisuraDefault());
        QCOMPARE(dopo.w().FormatLunghezza().unitaDiMisura(), MyFormatter::KUMutente);
        QCOMPARE(dopo.w().FormatLunghezza().numeroDecimali(), 2);
        // The record holds the length 2.5 and no factor, so reading it back has to derive 1 / 2.5
        // = 0.4 and, for areas, 0.16 again.
        QCOMPARE(dopo.w().FormatLunghezza().fattoreConversione(), 0.4);
        QCOMPARE(dopo.w().FormatArea().fattoreConversione(), 0.16);
        QCOMPARE(dopo.w().nomeUMlineare, QStringLiteral("spanna"));
    }

    void invalidUserLengthKeepsTheDialog_data()
    {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QString>("testo");
        QTest::newRow("ok, zero") << int(QDialogButtonBox::Ok) << "0";
        QTest::newRow("save, too large") << int(QDialogButtonBox::Save) << "2e8";
        QTest::newRow("save, a word") << int(QDialogButtonBox::Save) << "palmo";
    }
    void invalidUserLengthKeepsTheDialog()
    {
        QFETCH(int, pulsante);
        QFETCH(QString, testo);
        FinestraPiani f({QStringLiteral("Terra")});
        const qreal fattore = f.w().FormatLunghezza().fattoreConversione();
        Unita u(f.w());
        // The dialog has to be shown, or isVisible() could not tell a dialog kept open from one
        // that was closed.
        u.d.show();
        // The chosen unit is millimetres, not the user unit: a bad user length blocks the button
        // all the same, and the millimetres must not reach the window, which stays in centimetres.
        u.combo("comboBoxLunghezza")->setCurrentIndex(MyFormatter::kmillimetri);
        u.scrivi("lineEdit_lunghezzaum", testo);
        // This first warning comes from the end of typing, before any button is pressed.
        QCOMPARE(f.prompter.avvisi.size(), 1);
        u.premi(QDialogButtonBox::StandardButton(pulsante));
        QVERIFY(u.d.isVisible());
        QCOMPARE(f.prompter.avvisi.last(), QStringLiteral("Errore: i dati non sono stati modificati"));
        if (pulsante == QDialogButtonBox::Save)
            QVERIFY(f.prompter.avvisi.contains(QStringLiteral("Errore: i dati non sono stati salvati")));
        QCOMPARE(f.w().FormatLunghezza().unitaDiMisura(), MyFormatter::kcentimetri);
        QCOMPARE(f.w().FormatLunghezza().fattoreConversione(), fattore);
        QVERIFY(!QFile::exists(fileUnita()));

        // Corrected, the same OK goes through.
        u.scrivi("lineEdit_lunghezzaum", QStringLiteral("1"));
        u.premi(QDialogButtonBox::Ok);
        QVERIFY(!u.d.isVisible());
        QCOMPARE(f.w().FormatLunghezza().unitaDiMisura(), MyFormatter::kmillimetri);
    }

    void changedLengthUnitOffersToUpdateDimensions_data()
    {
        QTest::addColumn<bool>("si");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void changedLengthUnitOffersToUpdateDimensions()
    {
        QFETCH(bool, si);
        FinestraPiani f({QStringLiteral("Terra")});
        MainWindow& w = f.w();
        auto* q = new CTipoQuoteRec(w.mainHdl.first());
        q->setMyDocument(&w);
        q->setPolygon(QPolygonF{QPointF(0, 0), QPointF(250, 0)});
        q->mz = QList<qreal>(2, 0);
        q->createSelectionPolygon();
        q->addLabels();
        QVERIFY(!q->etichette().isEmpty());
        const QString prima = q->etichette().first()->toPlainText();
        f.prompter.risposta = si;
        // Must be in place before the action is triggered, and live until trigger() returns: the
        // dialog opens and is answered inside that call.
        const tavemtest::RispostaDialogo<DialogUnitaMisura> risposta([](DialogUnitaMisura* d) {
            d->findChild<QComboBox*>(QStringLiteral("comboBoxLunghezza"))->setCurrentIndex(MyFormatter::kmillimetri);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        w.ui->actionUnit_di_misura->trigger();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(f.prompter.domande,
                 QStringList{QStringLiteral("L'unità di misura delle lunghezze è cambiato. Vuoi aggiornare le quote?")});
        const QString dopo = q->etichette().first()->toPlainText();
        // One check for both rows: after yes the label text must differ, after no it must be the
        // same.
        QVERIFY2((dopo != prima) == si, qPrintable(prima + QStringLiteral(" / ") + dopo));
        // The dimension is 250 cm long, which reads 2500 in millimetres.
        if (si)
            QVERIFY2(dopo.contains(QStringLiteral("2500")), qPrintable(dopo));
    }

    void saveThatCannotWriteSaysSo()
    {
        FinestraPiani f({QStringLiteral("Terra")});
        // A folder where the file should be: the save file cannot replace it.
        QVERIFY(QDir().mkpath(fileUnita()));
        Unita u(f.w());
        u.combo("comboBoxLunghezza")->setCurrentIndex(MyFormatter::kmetri);
        // Called directly instead of through the Save button, because the return value is part of
        // what is tested.
        QVERIFY(!u.d.salvaParametriDefault());
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY(f.prompter.avvisi.first().startsWith(QStringLiteral("Errore: le unità di misura non sono state salvate")));
        // The choice is applied all the same.
        QCOMPARE(f.w().FormatLunghezza().unitaDiMisura(), MyFormatter::kmetri);
        // init() cannot remove a folder, so it has to go here or the next tests would be unable to
        // save.
        QVERIFY(QDir(fileUnita()).removeRecursively());
    }

    void displayScaleSetsTheViewAndTheLabel()
    {
        FinestraPiani f({QStringLiteral("Terra")});
        MainWindow& w = f.w();
        DialogScalaDisegno d(&w);
        auto* visualizzazione = d.findChild<QLineEdit*>(QStringLiteral("scalavisualizzazione"));
        auto* naturale = d.findChild<QLineEdit*>(QStringLiteral("scalanaturale"));
        auto* comboNaturale = d.findChild<QComboBox*>(QStringLiteral("comboScalaNaturale"));
        comboNaturale->setCurrentIndex(3);
        QCOMPARE(naturale->text(), QStringLiteral("50"));
        comboNaturale->setCurrentIndex(27);
        QCOMPARE(naturale->text(), QStringLiteral("31680"));
        visualizzazione->setText(QStringLiteral("50*2"));
        // Typed after the combo choices, since each of them rewrites this field.
        naturale->setText(QStringLiteral("200"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The view follows the display scale, 50*2 = 100, while scalavidNaturale below follows the
        // natural scale of 200; the two must not be mixed up.
        QCOMPARE(w.m_view->transform().m11(), w.pixelCm() / 100);
        QCOMPARE(w.scalaLabel->text(), QStringLiteral("Scala 1:100"));
        QCOMPARE(w.gPOF.scalaNaturale, 200.0);
        QCOMPARE(w.lunghezzaManoLibera, 100.0);
        QCOMPARE(w.scalavidNaturale, w.pixelCm() / 200);
        QVERIFY(w.isWindowModified());
        QCOMPARE(f.prompter.domande.size(), 1);

        DialogScalaDisegno riaperto(&w);
        QCOMPARE(riaperto.findChild<QLabel*>(QStringLiteral("scalaattuale"))->text(), QStringLiteral("100"));
    }

    void refusedScaleKeepsTheDialogAndAsksNothing()
    {
        FinestraPiani f({QStringLiteral("Terra")});
        MainWindow& w = f.w();
        const QTransform prima = w.m_view->transform();
        const qreal naturalePrima = w.gPOF.scalaNaturale;
        DialogScalaDisegno d(&w);
        d.show();
        d.findChild<QLineEdit*>(QStringLiteral("scalanaturale"))->setText(QStringLiteral("0"));
        d.accept();
        QVERIFY(d.isVisible());
        QCOMPARE(f.prompter.avvisi.size(), 1);
        // The refusal comes before the question about the texts and before anything is applied, so
        // the view, the natural scale and the modified mark stay as they were.
        QVERIFY(f.prompter.domande.isEmpty());
        QCOMPARE(w.m_view->transform(), prima);
        QCOMPARE(w.gPOF.scalaNaturale, naturalePrima);
        QVERIFY(!w.isWindowModified());
    }

    void textsKeepTheirSizeOnTheDrawing_data()
    {
        QTest::addColumn<bool>("si");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void textsKeepTheirSizeOnTheDrawing()
    {
        QFETCH(bool, si);
        FinestraPiani f({QStringLiteral("Terra")});
        MainWindow& w = f.w();
        CTipoLucRec* piano = w.mainHdl.first();
        auto* testo = new CTipoTxtRec(QStringLiteral("nota"), piano);
        testo->setMyDocument(&w);
        QFont font = testo->font();
        font.setPointSizeF(10);
        testo->setFont(font);
        auto* cancellato = new CTipoTxtRec(QStringLiteral("via"), piano);
        cancellato->setMyDocument(&w);
        cancellato->setFont(font);
        // Marked as deleted, the text still exists as an item and can be read below; the resize
        // must pass over it even when the answer is yes.
        cancellato->setDeleted(true);
        f.prompter.risposta = si;

        DialogScalaDisegno d(&w);
        d.findChild<QLineEdit*>(QStringLiteral("scalanaturale"))->setText(QStringLiteral("200"));
        d.accept();
        // After yes the item's scale doubles and its font halves: 2.0 x 5 points gives the same 10
        // as 1.0 x 10 before. After no neither changes.
        QCOMPARE(testo->transform().m22(), si ? 2.0 : 1.0);
        QCOMPARE(testo->font().pointSizeF(), si ? 5.0 : 10.0);
        QCOMPARE(cancellato->transform().m22(), 1.0);
        QCOMPARE(cancellato->font().pointSizeF(), 10.0);
    }
};

TAVEM_TEST(TestUnitaScala)

} // namespace
} // namespace tst_unitascala

#include "tst_unitascala.moc"
