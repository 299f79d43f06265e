// The drafting-angle chooser: editing the favourites, their settings file, and what Ok
// and the tracing menu's "Scegli..." do to the tracing.
#include "Dialog/dialogsceltaangolo.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace tst_sceltaangolo {
namespace {

// Drives the angle chooser through its own widgets, found by object name, and checks what reaches
// the main window. One fixture puts a dialog over a window with known favourites, for the tests of
// list editing, the settings file and the closing buttons; the other holds just the window, for
// tests that open the dialog from the tracing menu. Edits stay in the dialog's list until Ok hands
// them to the window, while Save and Restore Defaults exchange that list with the file on disk.
// All tests share that one file path, so the fixtures clear it before a test relies on it.
QString percorsoAngoli()
{
    return fileImpostazioni::percorsoUtente(QStringLiteral(ANGLE_SAVE));
}

// Removes the settings file, or a folder standing in its place, before and after a test.
void togliFileAngoli()
{
    // Each call handles one case and does nothing in the other: remove() does not delete a folder,
    // and removeRecursively() finds no folder when the path is a plain file or missing.
    QFile::remove(percorsoAngoli());
    QDir(percorsoAngoli()).removeRecursively();
}

// The main window started without a settings file, its tracing menu listing the
// favourites 0, 30 and 45; what the start told is forgotten.
struct FinestraAngoli {
    FinestraAngoli()
    {
        // The members are already built when this body runs, so messages from the window's start
        // are in the list by now and would upset tests that expect it empty.
        prompter.avvisi.clear();
        win.angoliPreferiti = {0, 30, 45};
        win.aggiornaMenuAngoliTecnigrafo();
    }
    // Removed before the window starts, which reads it.
    struct SenzaFile {
        // The removal sits in a member's constructor because the outer constructor's body runs
        // only after win exists, which is too late. Members are built in declaration order, so
        // senzaFile has to stay above win.
        SenzaFile() { togliFileAngoli(); }
    } senzaFile;
    tavemtest::PrompterProva prompter;
    MainWindow win;
};

// A window with the favourites 0, 30 and 45, no settings file, and the dialog over it.
struct Banco {
    Banco()
    {
        togliFileAngoli();
        // The favourites must be set before the dialog is created, since it lists those it finds
        // in the window. Setting them here also replaces whatever list the window started with.
        win.angoliPreferiti = {0, 30, 45};
        win.aggiornaMenuAngoliTecnigrafo();
        dialogo = std::make_unique<DialogSceltaAngolo>(&win);
        dialogo->show();
        prompter.avvisi.clear();
    }
    // Runs also when a check fails, because a failed QCOMPARE returns from the test function and
    // the fixture goes out of scope. No saved file or blocking folder is left for the next test.
    ~Banco() { togliFileAngoli(); }

    QComboBox* combo() const { return dialogo->findChild<QComboBox*>(QStringLiteral("comboAngoli")); }
    QLineEdit* campo() const { return dialogo->findChild<QLineEdit*>(QStringLiteral("nomeAngolo")); }
    void premi(const char* nome) const
    {
        // A simulated click goes through the button's event handling, so a disabled button would
        // not react, as for a user.
        QTest::mouseClick(dialogo->findChild<QPushButton*>(QLatin1String(nome)), Qt::LeftButton);
    }
    void premi(QDialogButtonBox::StandardButton tasto) const
    {
        auto* box = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(tasto), Qt::LeftButton);
    }
    void scrivi(const QString& testo) const { campo()->setText(testo); }
    // The angles listed after "Libero", as the angle formatter reads them back.
    QVector<qreal> elencati()
    {
        QVector<qreal> angoli;
        for (int k = 1; k < combo()->count(); ++k) {
            qreal a = 0;
            // An entry that cannot be read becomes NaN, which equals no expected angle, so the
            // comparison fails. Leaving it at 0 could pass for the real favourite 0.
            if (!win.FormatAngle().stringToReal(combo()->itemText(k), a, false))
                a = qQNaN();
            angoli << a;
        }
        return angoli;
    }

    tavemtest::PrompterProva prompter;
    MainWindow win;
    // Declared last so that it is destroyed first, while the window it was given still exists.
    std::unique_ptr<DialogSceltaAngolo> dialogo;
};

// Each test builds its own fixture, so no list, mode or angle carries over from one to the next.
class TestSceltaAngolo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensOnFreeThenTheFavourites()
    {
        Banco b;
        QCOMPARE(b.combo()->itemText(0), QStringLiteral("Libero"));
        QCOMPARE(b.elencati(), (QVector<qreal>{0, 30, 45}));
    }

    // An added angle is folded into one quadrant; an edited one is kept as typed.
    void addFoldsModifyKeeps_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<qreal>("aggiunto");
        QTest::addColumn<qreal>("modificato");
        // Adding takes off a quarter turn, 120 - 90 = 30, which is already a favourite: the list
        // becomes 0, 30, 45, 30, so duplicates are kept. A negative angle goes the other way, -30
        // + 90 = 60.
        QTest::newRow("120") << QStringLiteral("120") << 30.0 << 120.0;
        QTest::newRow("-30") << QStringLiteral("-30") << 60.0 << -30.0;
        // The upper end is excluded: 90 folds to 0, not to itself.
        QTest::newRow("90") << QStringLiteral("90") << 0.0 << 90.0;
        // The sum is worked out first, 112.5, and only then folded to 22.5.
        QTest::newRow("expression") << QStringLiteral("100+12.5") << 22.5 << 112.5;
    }
    void addFoldsModifyKeeps()
    {
        QFETCH(QString, scritto);
        QFETCH(qreal, aggiunto);
        QFETCH(qreal, modificato);
        {
            Banco b;
            b.scrivi(scritto);
            b.premi("aggiungi");
            QCOMPARE(b.elencati(), (QVector<qreal>{0, 30, 45, aggiunto}));
            // The new entry becomes the current one. "Libero" holds index 0 and the three
            // favourites 1 to 3, so it lands at 4.
            QCOMPARE(b.combo()->currentIndex(), 4);
        }
        {
            Banco b;
            // Index 2 is the favourite 30. It is chosen before typing because choosing an entry
            // overwrites the field.
            b.combo()->setCurrentIndex(2);
            b.scrivi(scritto);
            b.premi("modifica");
            QCOMPARE(b.elencati(), (QVector<qreal>{0, modificato, 45}));
        }
    }

    void choosingAnEntryCopiesItIntoTheField()
    {
        Banco b;
        b.combo()->setCurrentIndex(3);
        QCOMPARE(b.campo()->text(), b.combo()->itemText(3));
    }

    // "-" takes out the chosen favourite, never "Libero".
    void minusRemovesTheChosenFavouriteOnly()
    {
        Banco b;
        b.combo()->setCurrentIndex(0);
        b.premi("cancella");
        QCOMPARE(b.elencati(), (QVector<qreal>{0, 30, 45}));
        b.combo()->setCurrentIndex(2);
        b.premi("cancella");
        QCOMPARE(b.elencati(), (QVector<qreal>{0, 45}));

        // With no favourites a new dialog lists "Libero" alone, so the click falls on the last
        // remaining entry and must still leave it.
        b.win.angoliPreferiti.clear();
        DialogSceltaAngolo soloLibero(&b.win);
        soloLibero.show();
        auto* combo = soloLibero.findChild<QComboBox*>(QStringLiteral("comboAngoli"));
        QTest::mouseClick(soloLibero.findChild<QPushButton*>(QStringLiteral("cancella")), Qt::LeftButton);
        QCOMPARE(combo->count(), 1);
    }

    // Text that is not an angle is told and changes neither the list nor the tracing.
    void badTextBlocksAddModifyAndOk()
    {
        Banco b;
        // A real favourite is made current so that "modifica" has something it could change. The
        // text is typed afterwards, or the choice would replace it.
        b.combo()->setCurrentIndex(1);
        b.scrivi(QStringLiteral("trenta"));
        b.premi("aggiungi");
        b.premi("modifica");
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.elencati(), (QVector<qreal>{0, 30, 45}));
        // One message for each of the three clicks.
        QCOMPARE(b.prompter.avvisi.size(), 3);
        // A dialog's result starts as Rejected; Ok on bad text must not turn it into Accepted.
        QCOMPARE(b.dialogo->result(), int(QDialog::Rejected));
        QCOMPARE(b.win.angoliPreferiti, (QVector<qreal>{0, 30, 45}));
        QCOMPARE(b.win.gPOF.angoloTecnigrafoUtente, 0.0);
    }

    // Ok with the list as it was traces at the typed angle and keeps the favourites.
    void okUnchangedTracesAtTheTypedAngle()
    {
        Banco b;
        b.scrivi(QStringLiteral("37.5"));
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        QCOMPARE(b.dialogo->angolo(), 37.5);
        QCOMPARE(b.win.gPOF.angoloTecnigrafoUtente, 37.5);
        QCOMPARE(int(b.win.modoOperativo), int(modoSegObliquo));
        QCOMPARE(b.win.angoliPreferiti, (QVector<qreal>{0, 30, 45}));
    }

    // Ok after an edit makes the list the window's favourites and its menu.
    void okChangedReplacesTheFavouritesAndTheMenu()
    {
        Banco b;
        b.scrivi(QStringLiteral("120"));
        b.premi("aggiungi");
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.dialogo->result(), int(QDialog::Accepted));
        // 120 is folded to 30 on adding, and the second 30 reaches the window too.
        QCOMPARE(b.win.angoliPreferiti, (QVector<qreal>{0, 30, 45, 30}));
        // Counted with "Libero" as 0, so 4 is the added favourite and not the equal angle at 2.
        QCOMPARE(b.win.angoloAttuale, 4);
        // "Libero", four favourites and "Scegli..." make six; the three original favourites would
        // give five.
        QCOMPARE(b.win.ui->menuTracciamento->actions().size(), 6);
    }

    void cancelChangesNothing()
    {
        Banco b;
        // Read before the edits, so the check does not depend on which mode the window starts in.
        const int modo = b.win.modoOperativo;
        b.scrivi(QStringLiteral("120"));
        b.premi("aggiungi");
        b.premi(QDialogButtonBox::Cancel);
        QCOMPARE(b.dialogo->result(), int(QDialog::Rejected));
        QCOMPARE(b.win.angoliPreferiti, (QVector<qreal>{0, 30, 45}));
        QCOMPARE(int(b.win.modoOperativo), modo);
        QCOMPARE(b.win.gPOF.angoloTecnigrafoUtente, 0.0);
    }

    // The settings file: a 32-bit count, then each angle as a double.
    void saveWritesTheGoldenBytes()
    {
        Banco b;
        // Attached before the click, because a spy counts only signals emitted after it is made.
        QSignalSpy chiuso(b.dialogo.get(), &QDialog::finished);
        b.premi(QDialogButtonBox::Save);
        QFile file(percorsoAngoli());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file is compared, 4 + 3 * 8 = 28 bytes, so an extra header or trailing data
        // would fail as well.
        QCOMPARE(file.readAll().toHex(), QByteArray("00000003"
                                                     "0000000000000000"
                                                     "403e000000000000"
                                                     "4046800000000000"));
        QVERIFY(b.prompter.avvisi.isEmpty());
        // Saving leaves the dialog open.
        QCOMPARE(chiuso.count(), 0);
    }

    void saveThenRestoreGivesTheSameList()
    {
        Banco b;
        b.scrivi(QStringLiteral("10"));
        b.premi("aggiungi");
        b.premi(QDialogButtonBox::Save);
        // After the first removal the next entry moves into index 1 and stays current, so two
        // clicks take out 0 and then 30.
        b.combo()->setCurrentIndex(1);
        b.premi("cancella");
        b.premi("cancella");
        // The list must differ from the saved one here, otherwise the restore below would prove
        // nothing.
        QCOMPARE(b.elencati(), (QVector<qreal>{45, 10}));
        b.premi(QDialogButtonBox::RestoreDefaults);
        QCOMPARE(b.combo()->itemText(0), QStringLiteral("Libero"));
        QCOMPARE(b.elencati(), (QVector<qreal>{0, 30, 45, 10}));
    }

    // A file whose count is more than its bytes hold, or negative, leaves the list as it
    // was; so does a missing file.
    void aDamagedOrMissingFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        // Empty content stands for no file at all: the test then skips the writing.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("huge count") << QByteArray::fromHex("7fffffff" "4024000000000000");
        QTest::newRow("negative count") << QByteArray::fromHex("ffffffff");
        QTest::newRow("one angle short") << QByteArray::fromHex("00000002" "4024000000000000");
    }
    void aDamagedOrMissingFileChangesNothing()
    {
        QFETCH(QByteArray, contenuto);
        Banco b;
        if (!contenuto.isEmpty()) {
            // Written only after the fixture is built, as its constructor deletes the file. The
            // inner block closes the file, so its bytes are on disk before Restore Defaults reads
            // them.
            QDir().mkpath(QFileInfo(percorsoAngoli()).absolutePath());
            QFile file(percorsoAngoli());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contenuto);
        }
        b.premi(QDialogButtonBox::RestoreDefaults);
        QCOMPARE(b.elencati(), (QVector<qreal>{0, 30, 45}));
        // A copy set aside under this suffix has a different name from the settings file, so the
        // fixture's own cleanup would not reach it.
        QFile::remove(percorsoAngoli() + fileImpostazioni::kSuffissoDanneggiato);
    }

    // A file that cannot be written (its name taken by a folder) is told, and the list
    // in the dialog stays.
    void aFailedSaveIsToldAndKeepsTheList()
    {
        Banco b;
        QVERIFY(QDir().mkpath(percorsoAngoli()));
        // Called directly, not through the Save button, to check the returned value too.
        QVERIFY(!b.dialogo->salvaParametriDefault());
        QCOMPARE(b.prompter.avvisi,
                 QStringList{QStringLiteral("Non Posso archiviare la lista degli angoli di tracciamento")});
        QCOMPARE(b.elencati(), (QVector<qreal>{0, 30, 45}));
        QVERIFY(QFileInfo(percorsoAngoli()).isDir());
    }
};

// "Scegli..." of the tracing menu, as the user reaches it.
class TestMenuScegliAngolo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theChosenAngleSetsTheTracing_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<int>("modo");
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<int>("angoloAttuale");
        // -1 marks an angle that belongs to no menu entry.
        QTest::newRow("37.5: oblique") << QStringLiteral("37.5") << int(modoSegObliquo) << 37.5 << -1;
        // A typed 0 means free tracing, entry 0, even though 0 is also a favourite with an entry
        // of its own.
        QTest::newRow("0: free") << QStringLiteral("0") << int(modoSegmentoLibero) << 0.0 << 0;
    }
    void theChosenAngleSetsTheTracing()
    {
        QFETCH(QString, scritto);
        QFETCH(int, modo);
        QFETCH(qreal, angolo);
        QFETCH(int, angoloAttuale);
        FinestraAngoli finestra;
        MainWindow& win = finestra.win;
        // Entry 2 is the favourite 30, so tracing starts oblique and the "0: free" row has to
        // change the mode really, not just find it already free.
        win.ui->menuTracciamento->actions().at(2)->trigger();
        // Prepared before the menu entry is triggered, so that the answer is ready when the dialog
        // appears.
        tavemtest::RispostaDialogo<DialogSceltaAngolo> risposta([&scritto](DialogSceltaAngolo* d) {
            d->findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(scritto);
            auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });

        win.ui->menuTracciamento->actions().last()->trigger();

        // Exactly one dialog was answered; without this check a menu entry that opened nothing
        // could go unnoticed.
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(int(win.modoOperativo), modo);
        QCOMPARE(win.gPOF.angoloTecnigrafoUtente, angolo);
        QCOMPARE(win.angoloAttuale, angoloAttuale);
        // The axis item turns with the opposite sign: 37.5 gives a rotation of -37.5.
        QCOMPARE(win.getScene()->getAxisMouseX()->rotation(), -angolo);
    }

    // An edited list rebuilds the menu while its own entry is being served.
    void anEditedListRebuildsTheMenuFromItsOwnEntry()
    {
        FinestraAngoli finestra;
        MainWindow& win = finestra.win;
        tavemtest::PrompterProva& prompter = finestra.prompter;
        tavemtest::RispostaDialogo<DialogSceltaAngolo> risposta([](DialogSceltaAngolo* d) {
            d->findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(QStringLiteral("15"));
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("aggiungi")), Qt::LeftButton);
            auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });

        win.ui->menuTracciamento->actions().last()->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(win.angoliPreferiti, (QVector<qreal>{0, 30, 45, 15}));
        // The actions are asked for again, since those fetched before the rebuild may no longer
        // exist.
        QCOMPARE(win.ui->menuTracciamento->actions().size(), 6);
        QCOMPARE(win.gPOF.angoloTecnigrafoUtente, 15.0);
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void cancelledChangesNothing()
    {
        FinestraAngoli finestra;
        MainWindow& win = finestra.win;
        tavemtest::PrompterProva& prompter = finestra.prompter;
        // Starting from entry 2, at 30 degrees, makes the kept values differ both from the typed
        // 12 and from the initial 0.
        win.ui->menuTracciamento->actions().at(2)->trigger();
        tavemtest::RispostaDialogo<DialogSceltaAngolo> risposta([](DialogSceltaAngolo* d) {
            d->findChild<QLineEdit*>(QStringLiteral("nomeAngolo"))->setText(QStringLiteral("12"));
            d->reject();
        });

        win.ui->menuTracciamento->actions().last()->trigger();

        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(int(win.modoOperativo), int(modoSegObliquo));
        QCOMPARE(win.gPOF.angoloTecnigrafoUtente, 30.0);
        QCOMPARE(win.angoloAttuale, 2);
        QVERIFY(prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestSceltaAngolo)
TAVEM_TEST(TestMenuScegliAngolo)

} // namespace
} // namespace tst_sceltaangolo

#include "tst_sceltaangolo.moc"
