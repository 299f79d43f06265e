// The 2D-to-3D converter as the user meets it: one table row per line thickness, a cell
// checked when the cursor leaves it, the settings record byte by byte and read back, a
// selection with nothing to convert, and a conversion that records no undo step but
// leaves the document modified.
#include "generators/dialogsuper2dto3d.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace tst_super2dto3d {
namespace {

// The record name is resolved through percorsoUtente wherever it is used, so the tests touch the
// same user file that the dialog reads and writes.
const QString kFile = QStringLiteral(SUPER2D3D_SAVE);

// The lookup goes by Qt object name, as do the radio buttons and check boxes below, so renaming a
// widget in the form breaks these tests at run time, not at compile time.
QTableWidget* tabella(QDialog& d)
{
    return d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// A window with one current floor and `spessori` line thicknesses.
class FinestraConverti
{
public:
    // Swaps the window's pen list for one of exactly `spessori` entries. Entries beyond the
    // window's own list stay null, so a count of 25 changes the list size without creating
    // thickness objects.
    explicit FinestraConverti(int spessori = 8)
    {
        MainWindow& w = f.w();
        piano = new CTipoLucRec;
        piano->setMyDocument(&w);
        w.getScene()->addItem(piano);
        w.mainHdl.append(piano);
        // pnAtt is an index into mainHdl, so it can only be taken once the floor has been
        // appended.
        w.pnAtt = int(w.mainHdl.indexOf(piano));
        originali = w.m_listSpessorePenne;
        w.m_listSpessorePenne = QVector<CSpessoreLinee*>(spessori, nullptr);
        for (int i = 0; i < spessori && i < originali.size(); ++i)
            w.m_listSpessorePenne[i] = originali.at(i);
        w.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
    }
    // The destructor body runs before the members are destroyed, so the window has its own list
    // back by the time `f` tears it down.
    ~FinestraConverti() { f.w().m_listSpessorePenne = originali; }
    tavemtest::FinestraProva<> f;
    CTipoLucRec* piano = nullptr;
    QVector<CSpessoreLinee*> originali;
};

// A file that cannot be opened reads as empty, so a size check on the result also covers a missing
// record.
QByteArray leggiTutto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TestSuper2Dto3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Opening a dialog reads the record, so one left by an earlier test would replace the defaults
    // that the next test expects.
    void init() { QFile::remove(fileImpostazioni::percorsoUtente(kFile)); }
    void cleanup() { QFile::remove(fileImpostazioni::percorsoUtente(kFile)); }

    void righePerSpessore_data()
    {
        QTest::addColumn<int>("spessori");
        QTest::addColumn<int>("righe");
        QTest::newRow("8 thicknesses") << 8 << 8;
        // The table stops at 20 rows, the same number of sections that the record holds.
        QTest::newRow("25 thicknesses") << 25 << 20;
    }
    void righePerSpessore()
    {
        QFETCH(int, spessori);
        QFETCH(int, righe);
        FinestraConverti c(spessori);
        MainWindow& w = c.f.w();
        DialogSuper2Dto3D d(&w);
        d.initTable();
        QTableWidget* t = tabella(d);
        QCOMPARE(t->rowCount(), righe);
        // The first column numbers the rows from 0.
        QCOMPARE(t->item(7, 0)->text(), QStringLiteral("7"));
        QCOMPARE(t->item(0, 1)->text(), w.FormatLunghezza().formatReal(3, 1, w.FormatLunghezza().numeroDecimali() + 2));
        // The default size of row r is 3 + 0.5·r, so row 0 gives 3 and row 7 gives 6.5.
        QCOMPARE(t->item(7, 2)->text(),
                 w.FormatLunghezza().formatReal(6.5, 1, w.FormatLunghezza().numeroDecimali() + 2));
        QCOMPARE(qobject_cast<QComboBox*>(t->cellWidget(7, 3))->currentText(), QStringLiteral("Rettangolo"));
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_verticale"))->isChecked());
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppa"))->isChecked());
    }

    // A segment converted and grouped: no undo step, the document modified, the group
    // selected; the record is 417 bytes and reads back the same table.
    void conversioneERecord()
    {
        FinestraConverti c;
        MainWindow& w = c.f.w();
        auto* s = new CTipoSegRec(QLineF(0, 0, 100, 0), c.piano, &w);
        s->setSelectableMovable();
        s->setSelected(true);
        // Cleared after the segment is set up, so a modified flag found at the end comes from the
        // conversion.
        w.setWindowModified(false);
        // The selection filter lets a group be selected.
        w.selezionaTutto = true;
        const int passi = w.undoStack->count();
        {
            DialogSuper2Dto3D d(&w);
            d.initTable();
            QTableWidget* t = tabella(d);
            t->setCurrentCell(2, 1);
            t->item(2, 1)->setText(QStringLiteral("10"));
            // Moving the cursor away from (2, 1) is what submits the typed 10; the text alone has
            // not been checked yet.
            t->setCurrentCell(2, 2);
            qobject_cast<QComboBox*>(t->cellWidget(3, 3))->setCurrentIndex(1);
            d.findChild<QRadioButton*>(QStringLiteral("radioButton_orizzontale"))->click();
            tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        }
        QCOMPARE(w.undoStack->count(), passi);
        QVERIFY(w.isWindowModified());
        QList<QGraphicsItem*> scelti = w.getScene()->selectedItems();
        QCOMPARE(scelti.size(), 1);
        QVERIFY(dynamic_cast<CTipoObjRec*>(scelti.first()));

        const QByteArray byte = leggiTutto(fileImpostazioni::percorsoUtente(kFile));
        // 4 bytes of format, 8 of height and 4 flags make 16; 20 rows of 4 + 8 + 8 add 400; the
        // grouping flag is the last byte.
        QCOMPARE(byte.size(), 417);
        QDataStream in(byte);
        in.setVersion(_DataStream_);
        qint32 formato = 0;
        double quota = -1;
        // The flags checked below start at the opposite of their expected values, so one left
        // unset cannot pass.
        bool chiuso = false, solaioChiuso = true, chiusure = true, ruota = false;
        in >> formato >> quota >> chiuso >> solaioChiuso >> chiusure >> ruota;
        QCOMPARE(formato, 100);
        QVERIFY(chiuso && ruota && !solaioChiuso);
        // All 20 rows are stored although the table showed only 8; rows 8 to 19 keep their
        // defaults.
        for (int r = 0; r < 20; ++r) {
            qint32 tipo = -1;
            double base = 0, altezza = 0;
            in >> tipo >> base >> altezza;
            QCOMPARE(tipo, r == 3 ? 1 : 0);
            // Only the edited base differs: row 2 holds 10 by 4, while row 3 keeps 4.5 by 4.5 and
            // changes kind alone.
            QCOMPARE(base, r == 2 ? 10.0 : 3 + 0.5 * r);
            QCOMPARE(altezza, 3 + 0.5 * r);
        }
        bool raggruppa = false;
        in >> raggruppa;
        QVERIFY(raggruppa);
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());

        DialogSuper2Dto3D d(&w);
        d.initTable();
        QCOMPARE(d.tubaggio().baseSezione[2], 10.0);
        QCOMPARE(qobject_cast<QComboBox*>(tabella(d)->cellWidget(3, 3))->currentIndex(), 1);
        // Every opening starts read as an elevation.
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("radioButton_verticale"))->isChecked());
    }

    // A record cut short or holding a section outside its field is set aside whole.
    void recordDanneggiato_data()
    {
        QTest::addColumn<int>("taglio");      // bytes kept, 0 for all
        QTest::addColumn<qint32>("tipo");     // section kind of row 5
        QTest::addColumn<double>("base");     // base of row 5
        // 300 bytes are the 16 of the header, 14 whole rows and the kind of row 14. Row 5 is
        // therefore intact, yet its values must not survive.
        QTest::newRow("cut short") << 300 << qint32(1) << 20.0;
        QTest::newRow("unknown section kind") << 0 << qint32(2) << 20.0;
        QTest::newRow("base of 0") << 0 << qint32(1) << 0.0;
    }
    void recordDanneggiato()
    {
        QFETCH(int, taglio);
        QFETCH(qint32, tipo);
        QFETCH(double, base);
        QByteArray byte;
        QDataStream out(&byte, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << qint32(100) << 0.0 << true << false << true << true;
        // The qint32 casts keep each kind at 4 bytes. The filler 9.0 differs from the default 3.0
        // of row 0, which shows whether any of the record was taken.
        for (int r = 0; r < 20; ++r)
            out << (r == 5 ? tipo : qint32(0)) << (r == 5 ? base : 9.0) << 9.0;
        // Grouping is stored off because the default is on, so raggruppa() tells the two apart.
        out << false;
        QCOMPARE(byte.size(), 417);
        if (taglio)
            byte.truncate(taglio);
        FinestraConverti c;
        // Opening a QFile for writing does not create missing folders.
        QDir().mkpath(fileImpostazioni::cartellaUtente());
        {
            // The inner scope closes the file, so its bytes are written out before the dialog
            // reads them.
            QFile f(fileImpostazioni::percorsoUtente(kFile));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(byte);
        }
        DialogSuper2Dto3D d(&c.f.w());
        // initTable is not called here: the constructor alone has to read the record and fall back
        // to the defaults.
        QCOMPARE(d.tubaggio().baseSezione[0], 3.0);
        QCOMPARE(d.tubaggio().tipoSezione[5], 0);
        QVERIFY(d.raggruppa());
    }

    void cellaRifiutata()
    {
        FinestraConverti c;
        MainWindow& w = c.f.w();
        DialogSuper2Dto3D d(&w);
        d.initTable();
        QTableWidget* t = tabella(d);
        t->setCurrentCell(1, 2);
        t->item(1, 2)->setText(QStringLiteral("0"));
        c.f.prompter.avvisi.clear();
        // Leaving (1, 2) triggers the check. The 0 is refused and the stored height stays at 3 +
        // 0.5·1 = 3.5.
        t->setCurrentCell(4, 1);
        QCOMPARE(c.f.prompter.avvisi, QStringList{QStringLiteral("Valore troppo piccolo")});
        QCOMPARE(d.tubaggio().altezzaSezione[1], 3.5);
        // Another cell accepted does not make the refused one good.
        t->setCurrentCell(4, 1);
        t->item(4, 1)->setText(QStringLiteral("8"));
        // Leaving (4, 1) accepts the 8; the refusal in row 1 must still block OK.
        t->setCurrentCell(5, 1);
        c.f.prompter.avvisi.clear();
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        QCOMPARE(c.f.prompter.avvisi, QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
        // A refused cell stops OK before the record is written.
        QVERIFY(!QFile::exists(fileImpostazioni::percorsoUtente(kFile)));
    }

    void selezioneSenzaLinee()
    {
        FinestraConverti c;
        MainWindow& w = c.f.w();
        DialogSuper2Dto3D d(&w);
        d.initTable();
        c.f.prompter.avvisi.clear();
        tavemtest::BancoGeneratori::premi(d, QDialogButtonBox::Ok);
        QCOMPARE(c.f.prompter.avvisi,
                 QStringList{QStringLiteral("Elementi selezionati non validi.\nSeleziona almeno una linea, una curva o un poligono")});
        // The settings are saved even though nothing could be converted, unlike after a refused
        // cell.
        QCOMPARE(leggiTutto(fileImpostazioni::percorsoUtente(kFile)).size(), 417);
        QVERIFY(!w.isWindowModified());
    }

    void comandoDelMenu()
    {
        FinestraConverti c;
        MainWindow& w = c.f.w();
        int righe = -1;
        // Queued before the trigger, because the dialog runs inside that call and the timer fires
        // from its event loop. Rejecting the dialog lets trigger() return.
        QTimer::singleShot(0, &w, [&] {
            if (auto* d = w.findChild<DialogSuper2Dto3D*>()) {
                righe = tabella(*d)->rowCount();
                d->reject();
            }
        });
        w.ui->actionSuper2Dto3D->trigger();
        // -1 would mean that no dialog was found as a child of the window. The 8 rows also show
        // that the command fills the table itself.
        QCOMPARE(righe, 8);
        QVERIFY(c.f.prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestSuper2Dto3D)

} // namespace
} // namespace tst_super2dto3d

#include "tst_super2dto3d.moc"
