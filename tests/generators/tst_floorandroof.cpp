// The floor-and-roof generator as the user meets it: the built-in values, the settings
// record byte by byte and read back, the program folder's copy, Cancel, a refused field,
// an expression in metres, one undo step, and a run too large refused before anything.
#include "generators/dialogfloorandroof.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"
#include "tests/generators/bancogeneratori.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace tst_floorandroof {
namespace {

const QString kFile = QStringLiteral(FLOORANDROOF_SAVE);

// Removes both the user's and the program's copy. It runs before each test as well as after, so a
// file left by an interrupted run cannot change the starting values. A missing file is no error
// here.
void togliFile()
{
    QFile::remove(fileImpostazioni::percorsoUtente(kFile));
    QFile::remove(cartellaProgramma::file(kFile));
}

// A file that cannot be opened gives an empty array, so a missing record fails the comparison of
// its bytes instead of stopping the test here.
QByteArray leggiTutto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The record the built-in values give, written field by field as the table orders them.
QByteArray recordAtteso(double larghezza, bool ruota90, qint32 materialeTravi)
{
    // The record takes 4 bytes for the leading integer, 12 doubles (96), 3 flags (3) and 3
    // integers (12): 115 in all.
    QByteArray byte;
    QDataStream out(&byte, QIODevice::WriteOnly);
    // The stream version decides how values are encoded, so it must be the one the program uses
    // for the bytes to be comparable.
    out.setVersion(_DataStream_);
    // The decimal points matter: 400.0 is written as a double of 8 bytes, while a plain 400 would
    // go out as an int of 4 and shift every field after it.
    out << qint32(100) << larghezza << 400.0 << 0.0 << 10.0 << 12.0 << 30.0 << 25.0 << 25.0 << 200.0 << 12.0 << 3.0
        << 13.0 << ruota90 << true << true << qint32(0) << materialeTravi << qint32(0);
    return byte;
}

QLineEdit* campo(QDialog& d, const char* nome)
{
    return d.findChild<QLineEdit*>(QLatin1String(nome));
}

void scrivi(QDialog& d, const char* nome, const QString& testo)
{
    QLineEdit* c = campo(d, nome);
    QVERIFY(c);
    c->setText(testo);
    // setText does not send editingFinished, which Qt sends when the user leaves the field or
    // presses Enter. It is emitted here so that the dialog evaluates the new text.
    emit c->editingFinished();
}

// A test window with one floor made current, on which the generator places its elements.
class FinestraTetto
{
public:
    FinestraTetto()
    {
        MainWindow& w = f.w();
        piano = new CTipoLucRec;
        piano->setMyDocument(&w);
        // The scene takes ownership of the floor here, so the plain pointer kept in this class
        // must not be deleted by hand.
        w.getScene()->addItem(piano);
        w.mainHdl.append(piano);
        // The floor must already be in mainHdl at this point; looked up earlier, the index would
        // be -1 and no floor would be current.
        w.pnAtt = int(w.mainHdl.indexOf(piano));
        w.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
    }
    tavemtest::FinestraProva<> f;
    CTipoLucRec* piano = nullptr;
};

class TestFloorAndRoof : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { togliFile(); }
    void cleanup() { togliFile(); }

    void valoriPredefinitiERecord()
    {
        FinestraTetto t;
        MainWindow& w = t.f.w();
        {
            // The inner block destroys this dialog before the file is examined and before a second
            // one is opened.
            DialogFloorAndRoof d(&w);
            QCOMPARE(campo(d, "lineEdit_larghezza")->text(), w.FormatLunghezza().formatReal(400));
            QCOMPARE(campo(d, "lineEdit_altezzasuperiori")->text(), w.FormatLunghezza().formatReal(3));
            QCOMPARE(campo(d, "lineEdit_angolo")->text(), w.FormatAngle().formatReal(0));
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_smussaspigoli"))->isChecked());
            QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppaoggetto"))->isChecked());
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("checkBox_ruota90"))->isChecked());
            auto* travi = d.findChild<QComboBox*>(QStringLiteral("comboBox_materialetravi"));
            QCOMPARE(travi->currentIndex(), 0);
            QCOMPARE(travi->count(), int(w.materiale.size()));
            scrivi(d, "lineEdit_larghezza", QStringLiteral("300"));
            d.findChild<QCheckBox*>(QStringLiteral("checkBox_ruota90"))->setChecked(true);
            // The choice needs a second material. The expected index computed after the block
            // follows the same condition, so the test holds with any material list.
            if (w.materiale.size() > 1)
                travi->setCurrentIndex(1);
            tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        }
        const qint32 materiale = w.materiale.size() > 1 ? 1 : 0;
        const QByteArray byte = leggiTutto(fileImpostazioni::percorsoUtente(kFile));
        QCOMPARE(byte.size(), 115);
        QCOMPARE(byte, recordAtteso(300, true, materiale));
        // One undo step holds the group with every member.
        QCOMPARE(w.undoStack->count(), 1);
        QCOMPARE(w.undoStack->text(0), QStringLiteral("Floor and Roof"));
        QList<CTipoObjRec*> gruppi;
        // The group is looked for among the floor's children, since the dialog is already gone.
        // Exactly one is expected, however many members it has.
        for (QGraphicsItem* i : t.piano->childItems())
            if (auto* g = dynamic_cast<CTipoObjRec*>(i))
                gruppi << g;
        QCOMPARE(gruppi.size(), 1);
        QVERIFY(gruppi.first()->isVisible());
        w.undoStack->undo();
        // Undo hides the group without destroying it, so the pointer collected before is still
        // good.
        QVERIFY(!gruppi.first()->isVisible());
        // Read back, the form shows the same.
        DialogFloorAndRoof d(&w);
        QCOMPARE(d.parametri().larghezza, 300.0);
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_ruota90"))->isChecked());
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_materialetravi"))->currentIndex(), materiale);
    }

    void cartellaProgrammaEAnnulla()
    {
        FinestraTetto t;
        MainWindow& w = t.f.w();
        QDir().mkpath(cartellaProgramma::percorso());
        {
            // The block closes the file, and so flushes its bytes, before the dialog opens it.
            QFile f(cartellaProgramma::file(kFile));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(recordAtteso(250, false, 0));
        }
        {
            DialogFloorAndRoof d(&w);
            QCOMPARE(d.parametri().larghezza, 250.0);
            // This edit is thrown away by reject. The next dialog must show length 400 again,
            // along with the width 250 from the program's copy.
            scrivi(d, "lineEdit_lunghezza", QStringLiteral("800"));
            d.reject();
        }
        QVERIFY(!QFile::exists(fileImpostazioni::percorsoUtente(kFile)));
        QCOMPARE(w.undoStack->count(), 0);
        {
            DialogFloorAndRoof d(&w);
            QCOMPARE(d.parametri().lunghezza, 400.0);
            tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        }
        // The record written by OK carries the 250 that came from the program's copy: values read
        // there become the user's own.
        QCOMPARE(leggiTutto(fileImpostazioni::percorsoUtente(kFile)), recordAtteso(250, false, 0));
    }

    // A record cut short or holding a non-number is set aside: the built-in values stay.
    void recordDanneggiato_data()
    {
        QTest::addColumn<QByteArray>("byte");
        // Sixty bytes end exactly after the integer and seven doubles (4 + 7 x 8). The width of
        // 250 is whole and readable, but the form must still show the built-in 400.
        QTest::newRow("cut short") << recordAtteso(250, false, 0).left(60);
        QByteArray nan = recordAtteso(250, false, 0);
        QDataStream out(&nan, QIODevice::ReadWrite);
        out.setVersion(_DataStream_);
        // Skips the 4-byte integer, so the NaN overwrites the width in place. The record keeps its
        // full length and is refused for its value alone.
        out.device()->seek(4);
        out << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("not a number") << nan;
    }
    void recordDanneggiato()
    {
        QFETCH(QByteArray, byte);
        FinestraTetto t;
        QDir().mkpath(fileImpostazioni::cartellaUtente());
        {
            QFile f(fileImpostazioni::percorsoUtente(kFile));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(byte);
        }
        DialogFloorAndRoof d(&t.f.w());
        QCOMPARE(d.parametri().larghezza, 400.0);
        QCOMPARE(d.parametri().altezzaTravi, 25.0);
    }

    void campoRifiutatoEMetri()
    {
        FinestraTetto t;
        MainWindow& w = t.f.w();
        w.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
        DialogFloorAndRoof d(&w);
        // In metres 2*3 gives 6, stored as 600 centimetres. The field keeps the expression as
        // typed and is not replaced by its result.
        scrivi(d, "lineEdit_basetravi", QStringLiteral("2*3"));
        QCOMPARE(d.parametri().baseTravi, 600.0);
        QCOMPARE(campo(d, "lineEdit_basetravi")->text(), QStringLiteral("2*3"));
        // A refused field stays refused while a later one is accepted.
        scrivi(d, "lineEdit_altezzatravi", QStringLiteral("abc"));
        scrivi(d, "lineEdit_larghezza", QStringLiteral("3"));
        // The refused text leaves the earlier height in place, so the parameters alone do not
        // reveal the refusal; pressing OK must.
        QCOMPARE(d.parametri().altezzaTravi, 25.0);
        t.f.prompter.avvisi.clear();
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        QCOMPARE(t.f.prompter.avvisi, QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
        QCOMPARE(w.undoStack->count(), 0);
        QVERIFY(!QFile::exists(fileImpostazioni::percorsoUtente(kFile)));
    }

    void troppiElementi()
    {
        FinestraTetto t;
        MainWindow& w = t.f.w();
        DialogFloorAndRoof d(&w);
        // A spacing of 0.001 over 400 makes 400000 joists. With 31 upper elements and 2 beams of 3
        // parts each the total is 400037, the number the warning must contain.
        scrivi(d, "lineEdit_interassetravicelli", QStringLiteral("0.001"));
        t.f.prompter.avvisi.clear();
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        QCOMPARE(t.f.prompter.avvisi.size(), 1);
        QVERIFY(t.f.prompter.avvisi.first().contains(QStringLiteral("400037")));
        QCOMPARE(w.undoStack->count(), 0);
        QVERIFY(t.piano->childItems().isEmpty());
    }

    // The menu command opens the real dialog.
    void comandoDelMenu()
    {
        FinestraTetto t;
        MainWindow& w = t.f.w();
        bool aperto = false;
        // Queued before the trigger because the dialog runs its own event loop inside it. The zero
        // timer fires in that loop, finds the dialog among the window's children and closes it,
        // which lets the trigger return.
        QTimer::singleShot(0, &w, [&] {
            if (auto* d = w.findChild<DialogFloorAndRoof*>()) {
                aperto = true;
                d->reject();
            }
        });
        w.ui->actionFloorAndRoof->trigger();
        QVERIFY(aperto);
        QVERIFY(t.f.prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestFloorAndRoof)

} // namespace
} // namespace tst_floorandroof

#include "tst_floorandroof.moc"
