// The XYZ point import: its format dialog and the format's settings file, and the
// "XYZ ..." command chosen from the real main window.
#include "Dialog/dialogimportazionexyz.h"
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "scene/mypuntographicitem.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace tst_importazionexyz {
namespace {

// Meanings of five fields, separator choice: what the dialog's combos show.
using Scelte = QList<int>;

// A point of the plan and its elevation, in centimetres.
struct Punto {
    // The order matches the braces in the expected values: {150, 200, 30} is x, y and elevation.
    qreal x, y, z;
};

} // namespace
} // namespace tst_importazionexyz

// The macro specialises a Qt template and must stand at global scope, so both namespaces are
// closed before it and reopened after it. It also has to come before the first use of the list as
// a test column.
Q_DECLARE_METATYPE(QList<tst_importazionexyz::Punto>)

namespace tst_importazionexyz {
namespace {

using tavemtest::RispostaDialogo;

// Answers the file chooser with the path the test sets.
class PrompterXYZ : public tavemtest::PrompterProva
{
public:
    // Caption and filter are recorded together and the proposed folder is ignored. An empty
    // daAprire acts as a cancelled chooser.
    QString openFileName(const QString& caption, const QString&, const QString& filter) override
    {
        richieste << caption + QLatin1Char(' ') + filter;
        return daAprire;
    }
    QStringList richieste;
    QString daAprire;
};

using Finestra = tavemtest::FinestraProva<PrompterXYZ>;

// The path is fixed and shared by all the tests, so a file left by one would become the starting
// format of the next. Besides the file itself, its siblings go too: those whose name is the same
// followed by a dot and more.
void togliFileFormato()
{
    const QString percorso = DialogImportazioneXYZ::percorsoFormato();
    QFile::remove(percorso);
    const QDir cartella = QFileInfo(percorso).dir();
    for (const QString& accantonato : cartella.entryList({QFileInfo(percorso).fileName() + QStringLiteral(".*")}))
        QFile::remove(cartella.filePath(accantonato));
}

// No settings file before and after each test.
struct SenzaFile {
    // Declared first in each test, it clears the file before a window or dialog can read it. Being
    // destroyed last, it clears again after they are gone, also when a check returns early.
    SenzaFile() { togliFileFormato(); }
    ~SenzaFile() { togliFileFormato(); }
};

// QDataStream writes big-endian unless told otherwise, four bytes a number: 100 becomes 00 00 00
// 64. A complete format is seven numbers, 28 bytes: a version, five field meanings and the
// separator.
QByteArray record(const QList<qint32>& numeri)
{
    QByteArray byte;
    QDataStream out(&byte, QIODevice::WriteOnly);
    for (qint32 n : numeri)
        out << n;
    return byte;
}

bool scriviFile(const QString& percorso, const QByteArray& byte)
{
    // The settings folder may not exist yet, and opening a file does not create it.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    // A write that stores fewer bytes than given also counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(byte) == byte.size();
}

QByteArray leggiFile(const QString& percorso)
{
    QFile file(percorso);
    // A file that cannot be read looks the same as an empty one, so callers compare the result
    // with contents that are not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QComboBox* combo(QDialog* d, const QString& nome)
{
    return d->findChild<QComboBox*>(nome);
}

// Reads campo1 to campo5 and then the separator, the order of Scelte. The unit is left out because
// it is not part of the saved format.
Scelte mostrate(QDialog* d)
{
    Scelte s;
    for (int i = 0; i < 5; ++i)
        s << combo(d, QStringLiteral("campo%1").arg(i + 1))->currentIndex();
    s << combo(d, QStringLiteral("separatore"))->currentIndex();
    return s;
}

// Sets all seven combos, so the result does not depend on what the dialog showed when it opened.
void scegli(QDialog* d, const Scelte& s, int unita)
{
    for (int i = 0; i < 5; ++i)
        combo(d, QStringLiteral("campo%1").arg(i + 1))->setCurrentIndex(s.at(i));
    combo(d, QStringLiteral("separatore"))->setCurrentIndex(s[5]);
    combo(d, QStringLiteral("comboBox"))->setCurrentIndex(unita);
}

void premi(QDialog* d, QDialogButtonBox::StandardButton tasto)
{
    // A real click on the button takes the same way through the dialog as the user's.
    QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(tasto), Qt::LeftButton);
}

// The live points of the current floor, in the order they were added.
QList<Punto> puntiDelPiano(MainWindow& w)
{
    QList<Punto> punti;
    for (QGraphicsItem* figlio : w.currentLayer()->childItems()) {
        auto* p = dynamic_cast<MyPuntoGraphicItem*>(figlio);
        // Children flagged as deleted or hidden are skipped, so an undone import counts as no
        // points even if its items still hang on the floor.
        if (p && !p->deleted() && p->isVisible())
            punti << Punto{p->pos().x(), p->pos().y(), p->quotaElemento()};
    }
    return punti;
}

bool uguali(const QList<Punto>& a, const QList<Punto>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // qFuzzyCompare works with a relative tolerance and is of no use near 0. Adding 1 to both
        // sides lets an elevation of 0 match a tiny rounding error.
        if (!qFuzzyCompare(1 + a[i].x, 1 + b[i].x) || !qFuzzyCompare(1 + a[i].y, 1 + b[i].y)
            || !qFuzzyCompare(1 + a[i].z, 1 + b[i].z))
            return false;
    }
    return true;
}

// Meanings count 0 for X, 1 for Y, 2 for Z and 3 for an ignored field; separators count 0 for tab,
// 1 comma, 2 semicolon, 3 colon and 4 blank. This is therefore X, Y, Z, two ignored fields, and
// tabs.
const Scelte kXYZTab = {0, 1, 2, 3, 3, 0};

class TestImportazioneXYZ : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each file gives its points on the current floor in one undo step, which takes them
    // all away and brings them all back.
    void importAddsOnePointPerReadableLine_data()
    {
        QTest::addColumn<Scelte>("scelte");
        QTest::addColumn<int>("unita");
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QList<Punto>>("attesi");
        QTest::addColumn<int>("unitaDisegno");
        const int cm = MyFormatter::kcentimetri;
        // Unit 2 is metres, 100 cm each: 1.5, 2 and 0.3 become 150, 200 and 30.
        QTest::newRow("metres") << kXYZTab << 2 << QByteArray("1.5\t2\t0.3\n") << QList<Punto>{{150, 200, 30}} << cm;
        // The file's unit is the dialog's alone: the drawing's does not convert again.
        QTest::newRow("metres, drawing in feet and fractions")
            << kXYZTab << 2 << QByteArray("1.5\t2\t0.3\n") << QList<Punto>{{150, 200, 30}}
            << int(MyFormatter::kpiediFraz);
        // The first field is Y: 1 ft gives y = 30.48, 2 ft give x = 60.96 and 3 ft give an
        // elevation of 91.44.
        QTest::newRow("feet, Y X Z, semicolon")
            << Scelte{1, 0, 2, 3, 3, 2} << 3 << QByteArray("1;2;3\n") << QList<Punto>{{60.96, 30.48, 91.44}} << cm;
        // The third field is ignored, so the 7 is dropped and the elevation stays 0.
        QTest::newRow("inches, blank, Z ignored")
            << Scelte{0, 1, 3, 3, 3, 4} << 4 << QByteArray("10 -1 7") << QList<Punto>{{25.4, -2.54, 0}} << cm;
        // Text in ignored fields does not spoil a line, and the sixth field lies beyond the five
        // that have a meaning. The rest is millimetres: 10, 20, 30 become 1, 2, 3.
        QTest::newRow("mm, comma, six fields, last line unended")
            << Scelte{3, 3, 0, 1, 2, 1} << 0 << QByteArray("x,x,10,20,30,99\na,b,0,0,-10")
            << QList<Punto>{{1, 2, 3}, {0, 0, -1}} << cm;
        // The heading, the line with a single field, the blank one and the one with abc give no
        // point. A field may hold a sum to work out: 2*3, 1+1 and (1) give 6, 2 and 1.
        QTest::newRow("lines skipped, empty fields are 0")
            << kXYZTab << 1 << QByteArray("X\tY\tZ\n7\n\n1\tabc\t2\n1\t2\t3\n\t4\t\n2*3\t1+1\t(1)\n")
            << QList<Punto>{{1, 2, 3}, {0, 4, 0}, {6, 2, 1}} << cm;
    }
    void importAddsOnePointPerReadableLine()
    {
        QFETCH(Scelte, scelte);
        QFETCH(int, unita);
        QFETCH(QByteArray, testo);
        QFETCH(QList<Punto>, attesi);
        QFETCH(int, unitaDisegno);
        SenzaFile senzaFile;
        QTemporaryDir cartella;
        Finestra f;
        MainWindow& w = f.w();
        w.FormatCoordinate().setUnitaDiMisura(MyFormatter::UnitOfMeasure(unitaDisegno));
        w.FormatLunghezza().setUnitaDiMisura(MyFormatter::UnitOfMeasure(unitaDisegno));
        f.prompter.daAprire = cartella.filePath(QStringLiteral("punti.xyz"));
        QVERIFY(scriviFile(f.prompter.daAprire, testo));
        const int voci = w.undoStack->count();
        // Has to be in place before the command is triggered, since the command returns only after
        // the dialog is closed.
        const RispostaDialogo<DialogImportazioneXYZ> risposta([&](DialogImportazioneXYZ* d) {
            scegli(d, scelte, unita);
            premi(d, QDialogButtonBox::Ok);
        });

        tavemtest::azione(w, "actionXYZ")->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(f.prompter.richieste, QStringList{QStringLiteral("Apri XYZ File (*.xyz *.txt)")});
        QVERIFY(uguali(puntiDelPiano(w), attesi));
        // One entry however many points were read; the last row adds three.
        QCOMPARE(w.undoStack->count(), voci + 1);
        QCOMPARE(w.undoStack->undoText(), QStringLiteral("Importa XYZ"));
        QVERIFY(w.isWindowModified());
        QVERIFY(f.prompter.avvisi.isEmpty());
        // Ok uses the choices for this import without writing them to disk, unlike Save.
        QVERIFY(!QFileInfo::exists(DialogImportazioneXYZ::percorsoFormato()));
        w.undoStack->undo();
        QVERIFY(puntiDelPiano(w).isEmpty());
        w.undoStack->redo();
        QVERIFY(uguali(puntiDelPiano(w), attesi));
    }

    // Cancelling the format or the file, an unreadable file or one without a point adds
    // nothing and leaves the document unmodified, without a word.
    void nothingToImportChangesNothing_data()
    {
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<QString>("file");
        // The format is asked first, so cancelling it means the file is never asked for.
        QTest::newRow("format cancelled") << false << QStringLiteral("punti.xyz");
        QTest::newRow("file cancelled") << true << QString();
        QTest::newRow("file missing") << true << QStringLiteral("manca.xyz");
        QTest::newRow("no point in the file") << true << QStringLiteral("vuoto.xyz");
    }
    void nothingToImportChangesNothing()
    {
        QFETCH(bool, conferma);
        QFETCH(QString, file);
        SenzaFile senzaFile;
        QTemporaryDir cartella;
        QVERIFY(scriviFile(cartella.filePath(QStringLiteral("punti.xyz")), "1\t2\t3\n"));
        // Letters, a blank line and a single field: no line here can give a point.
        QVERIFY(scriviFile(cartella.filePath(QStringLiteral("vuoto.xyz")), "x\ty\n\n1\n"));
        Finestra f;
        MainWindow& w = f.w();
        // An empty name must stay empty. Joined to the folder it would become a path, and the
        // chooser would no longer count as cancelled.
        f.prompter.daAprire = file.isEmpty() ? QString() : cartella.filePath(file);
        const int voci = w.undoStack->count();
        const RispostaDialogo<DialogImportazioneXYZ> risposta(
            [&](DialogImportazioneXYZ* d) { premi(d, conferma ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel); });

        tavemtest::azione(w, "actionXYZ")->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(f.prompter.richieste.size(), conferma ? 1 : 0);
        QVERIFY(puntiDelPiano(w).isEmpty());
        QCOMPARE(w.undoStack->count(), voci);
        QVERIFY(!w.isWindowModified());
        QVERIFY(f.prompter.avvisi.isEmpty());
    }

    // Save keeps the choices in the settings file, the seven numbers big-endian, and goes
    // on to the import with them.
    void saveWritesTheFormatAndImports()
    {
        SenzaFile senzaFile;
        QTemporaryDir cartella;
        Finestra f;
        MainWindow& w = f.w();
        f.prompter.daAprire = cartella.filePath(QStringLiteral("punti.txt"));
        QVERIFY(scriviFile(f.prompter.daAprire, "1;2;3\n"));
        const RispostaDialogo<DialogImportazioneXYZ> risposta([](DialogImportazioneXYZ* d) {
            // The last argument is the unit, centimetres here, so the values are imported as they
            // stand: 1;2;3 read as Y, X, Z is the point (2, 1, 3).
            scegli(d, {1, 0, 2, 3, 3, 2}, 1);
            premi(d, QDialogButtonBox::Save);
        });

        tavemtest::azione(w, "actionXYZ")->trigger();

        // 0x64 is the version 100, followed by the five meanings and the separator. The unit does
        // not appear.
        QCOMPARE(leggiFile(DialogImportazioneXYZ::percorsoFormato()),
                 QByteArray::fromHex("00000064" "00000001" "00000000" "00000002" "00000003" "00000003" "00000002"));
        // Saving also hands the format to the window.
        QCOMPARE(w.separatore(), QLatin1Char(';'));
        QCOMPARE(w.formatoXYZ(0), 1);
        QCOMPARE(w.formatoXYZ(5), 3);
        QVERIFY(uguali(puntiDelPiano(w), QList<Punto>{{2, 1, 3}}));
    }

    // The dialog opens on the settings file's format; without one, on the window's; a
    // damaged one gives the first format and is set aside, its bytes kept.
    void openingReadsTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<Scelte>("attese");
        QTest::addColumn<bool>("danneggiato");
        // The same format that the test gives the window below, with 3 for the colon.
        const Scelte finestra = {2, 1, 0, 3, 3, 3};
        QTest::newRow("none") << QByteArray() << finestra << false;
        QTest::newRow("saved") << record({100, 3, 2, 0, 1, 3, 4}) << Scelte{3, 2, 0, 1, 3, 4} << false;
        // The first number is not a condition: 7 in place of 100 is read just the same.
        QTest::newRow("other version") << record({7, 1, 0, 2, 3, 3, 1}) << Scelte{1, 0, 2, 3, 3, 1} << false;
        // Three numbers, 12 bytes where 28 are needed.
        QTest::newRow("short") << record({100, 1, 0}) << kXYZTab << true;
        // The meanings end at 3, so a 4 makes the whole record damaged and not just that field.
        QTest::newRow("meaning out of the list") << record({100, 1, 0, 4, 3, 3, 1}) << kXYZTab << true;
        QTest::newRow("separator out of the list") << record({100, 1, 0, 2, 3, 3, -1}) << kXYZTab << true;
    }
    void openingReadsTheSettingsFile()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(Scelte, attese);
        QFETCH(bool, danneggiato);
        SenzaFile senzaFile;
        const QString percorso = DialogImportazioneXYZ::percorsoFormato();
        if (!contenuto.isEmpty())
            QVERIFY(scriviFile(percorso, contenuto));
        Finestra f;
        MainWindow& w = f.w();
        // The separator is given twice, as the character and as its place in the dialog's list;
        // the two must agree.
        w.mformatoxyz = {{2, 1, 0, 3, 3}, QLatin1Char(':'), 3};

        DialogImportazioneXYZ d(&w);

        QCOMPARE(mostrate(&d), attese);
        // Opening on a good file changes only what the dialog shows, and the window keeps its
        // colon until the choice is confirmed. A damaged file resets the window to tab as well.
        QCOMPARE(w.separatore(), danneggiato ? QLatin1Char('\t') : QLatin1Char(':'));
        // A damaged file no longer stands under its usual name, so the next opening does not meet
        // it again.
        QCOMPARE(QFileInfo::exists(percorso), !contenuto.isEmpty() && !danneggiato);
        if (danneggiato)
            QCOMPARE(leggiFile(percorso + fileImpostazioni::kSuffissoDanneggiato), contenuto);
    }

    // Restore Defaults brings back the saved choices, or the window's without a file,
    // and the dialog stays open.
    void restoreDefaultsBringsBackTheSavedChoices_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<Scelte>("attese");
        QTest::newRow("saved") << record({100, 1, 2, 0, 3, 3, 4}) << Scelte{1, 2, 0, 3, 3, 4};
        QTest::newRow("none") << QByteArray() << kXYZTab;
    }
    void restoreDefaultsBringsBackTheSavedChoices()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(Scelte, attese);
        SenzaFile senzaFile;
        if (!contenuto.isEmpty())
            QVERIFY(scriviFile(DialogImportazioneXYZ::percorsoFormato(), contenuto));
        Finestra f;
        DialogImportazioneXYZ d(&f.w());
        // Shown so that the visibility check after the click can tell an open dialog from a closed
        // one.
        d.show();
        // Differs from both expected results in all six places, so no combo can pass without
        // having been set back.
        scegli(&d, {3, 3, 3, 0, 1, 2}, 0);

        premi(&d, QDialogButtonBox::RestoreDefaults);

        QCOMPARE(mostrate(&d), attese);
        QVERIFY(d.isVisible());
        // Rejected is also the value a dialog starts with. Together with the visibility check it
        // means that the button neither accepted nor closed it.
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // The unit list opens on the drawing's length unit when it lists it.
    void unitFollowsTheDrawing_data()
    {
        QTest::addColumn<int>("unitaDisegno");
        QTest::addColumn<int>("voce");
        QTest::newRow("mm") << int(MyFormatter::kmillimetri) << 0;
        QTest::newRow("cm") << int(MyFormatter::kcentimetri) << 1;
        QTest::newRow("m") << int(MyFormatter::kmetri) << 2;
        // Kilometres have no entry of their own and open on metres.
        QTest::newRow("km") << int(MyFormatter::kchilometri) << 2;
        QTest::newRow("feet") << int(MyFormatter::kpiedi) << 3;
        QTest::newRow("inches") << int(MyFormatter::kpollici) << 4;
        // No entry fits, so none is selected and the index is -1.
        QTest::newRow("user unit") << int(MyFormatter::KUMutente) << -1;
        QTest::newRow("feet and fractions") << int(MyFormatter::kpiediFraz) << -1;
    }
    void unitFollowsTheDrawing()
    {
        QFETCH(int, unitaDisegno);
        QFETCH(int, voce);
        SenzaFile senzaFile;
        Finestra f;
        // Set before the dialog is built, because the dialog takes the unit over when it is
        // constructed.
        f.w().FormatLunghezza().setUnitaDiMisura(MyFormatter::UnitOfMeasure(unitaDisegno));

        DialogImportazioneXYZ d(&f.w());

        QCOMPARE(d.getIndexUM(), voce);
        const QList<qreal> fattori = {0.1, 1, 100, 30.48, 2.54};
        // For the index -1 value() returns its default of 1, so without a chosen unit the file's
        // numbers count as centimetres.
        QCOMPARE(DialogImportazioneXYZ::fattoreUM(voce), fattori.value(voce, 1));
    }
};

TAVEM_TEST(TestImportazioneXYZ)

} // namespace
} // namespace tst_importazionexyz

#include "tst_importazionexyz.moc"
