// The program's main window as it starts and stops: the state construction leaves,
// the save question on close, the last-used folders file, the keys and the undo menu,
// and the start-up helpers around the window (translations, theme, help cache).
#include "app/avvioprogramma.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/temascuro.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "editing/percorsiusati.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"
#include "view3d/dockwidget3dwin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>

namespace tst_startup {
namespace {

// Answers the close question as told and remembers what the window asked and said.
// Installed for the whole class: a first start tells about the settings files it lacks.
class PrompterProva : public Prompter
{
public:
    // Both texts go into one entry, joined by a bar, so a single comparison checks the question
    // and its hint, and the number of entries is the number of times the window asked.
    SaveChoice askSaveChanges(const QString& text, const QString& informativeText) override
    {
        domande << text + QLatin1Char('|') + informativeText;
        return risposta;
    }
    // An empty name, the value after azzera(), plays the part of a file chooser that was
    // cancelled.
    QString saveFileName(const QString&, const QString&, const QString&) override { return nomeDaSalvare; }
    void alert(const QString& message) override { avvisi << message; }

    // Clears the file name too, so a test that needs one must set it after this call. Cancel is
    // the default because an unexpected question then keeps the window open and makes the test
    // fail.
    void azzera(SaveChoice nuovaRisposta = SaveChoice::Cancel)
    {
        risposta = nuovaRisposta;
        domande.clear();
        avvisi.clear();
        nomeDaSalvare.clear();
    }

    SaveChoice risposta = SaveChoice::Cancel;
    QStringList domande;
    QStringList avvisi;
    QString nomeDaSalvare;
};

// A command that only counts, to give the undo stack a text.
class ComandoProva : public QUndoCommand
{
public:
    // Without children the base class's undo() and redo() do nothing, so only the stack's index
    // and texts change.
    explicit ComandoProva(const QString& testo) : QUndoCommand(testo) {}
};

// A failed QVERIFY here marks the test as failed but returns only from this helper, and the caller
// goes on. The file is closed when f goes out of scope, so the content is on disk before anything
// reads it.
void scriviFile(const QString& percorso, const QByteArray& contenuto)
{
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenuto);
}

// A file that is missing or cannot be opened gives the same empty array as an empty file.
QByteArray leggiFile(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Looks through all the actions below the window, at any depth, and at every shortcut each one
// has, not just the first. Two actions sharing the keys therefore both appear in the result.
QList<QAction*> azioniConScorciatoia(const QWidget& finestra, const QKeySequence& tasti)
{
    QList<QAction*> trovate;
    const auto azioni = finestra.findChildren<QAction*>();
    for (QAction* a : azioni) {
        if (a->shortcuts().contains(tasti))
            trovate << a;
    }
    return trovate;
}

// Each test builds its own window, but all share one prompter and one last-used folders file on
// disk. A test that writes that file removes it again, or the next window would start with its
// paths.
class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before any window exists. The data folder is created because a file cannot be
    // written into a missing one, and a folders file left from an earlier run is removed so that
    // the first window starts with empty paths.
    void initTestCase()
    {
        // A closed test window must not end anything.
        QApplication::setQuitOnLastWindowClosed(false);
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QFile::remove(MainWindow::percorsoCartelleUsate());
        Prompter::install(&m_prompter);
    }
    // The prompter is a member of this object, so the installed pointer is taken back before the
    // object goes.
    void cleanupTestCase() { Prompter::install(nullptr); }
    // QTest calls this before each test function and again before each data row, so answers and
    // recorded texts never pass from one row to the next.
    void init() { m_prompter.azzera(); }

    void constructedWindowIsReadyToDraw()
    {
        MainWindow w;
        QVERIFY(w.isVisible());
        QCOMPARE(w.undoStack->undoLimit(), 50);
        QCOMPARE(w.getCurrentVersion(), 3993);

        // The plan view is the form's, at natural scale, on the window's scene.
        QCOMPARE(w.m_view, w.ui->graphicsViewPrincipale);
        QCOMPARE(w.m_view->scene(), w.getScene());
        QCOMPARE(w.m_view->m_win, &w);
        // Worked out from the window's own pixel density and scale, so the check does not depend
        // on the screen the test runs on.
        const qreal naturale = w.pixelCm() / w.gPOF.scalaNaturale;
        QVERIFY(w.pixelCm() > 0);
        QCOMPARE(w.m_naturalTransform.m11(), naturale);
        QCOMPARE(w.lunghezzaManoLibera, w.gPOF.scalaNaturale * 0.5);

        // Drawing mode with the line tool, and the status bar's labels in place.
        QCOMPARE(w.getScene()->sceneMode, kDrawLine);
        QVERIFY(w.modoDisegno);
        for (QLabel* etichetta : {w.coordinateLabel, w.scalaLabel, w.currentLayerLabel, w.quotaLabel, w.selezioneLabel}) {
            QVERIFY(etichetta);
            QCOMPARE(etichetta->parentWidget(), w.statusBar());
        }
        QCOMPARE(w.coordinateLabel->text(), QStringLiteral("Coordinate"));

        // Ctrl+Q is "Exit" alone: two actions on it would both stay dead.
        const QList<QAction*> esci = azioniConScorciatoia(w, QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(esci.size(), 1);
        QCOMPARE(esci.first()->text(), QStringLiteral("Exit"));
        QVERIFY(w.ui->menuFile->actions().contains(esci.first()));
        QCOMPARE(w.ui->actionCongiungi_e_taglia->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backslash));
        QCOMPARE(w.ui->actionCongiungi_e_elimina->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Backslash));

        // First run: the 3D dock shows; the properties dock cannot be closed.
        QVERIFY(w.ui->dockWidget_Window3D->isVisible());
        QVERIFY(!(w.ui->dockWidget->features() & QDockWidget::DockWidgetClosable));
        QVERIFY(w.m_timerSave.isActive());
        // With no folders file to read, the list still has its full length, with an empty string
        // in every place.
        QCOMPARE(w.m_listdefaultPath, QVector<QString>(totDefaultPath));
    }

    void exitActionClosesTheWindow()
    {
        MainWindow w;
        // The document is unmodified, so nothing should be asked. If the window did ask, the
        // prompter's Cancel would keep it visible and the next check would fail.
        azioniConScorciatoia(w, QKeySequence(QStringLiteral("Ctrl+Q"))).value(0)->trigger();
        QVERIFY(!w.isVisible());
        QVERIFY(w.closeEventRequest);
    }

    // The columns give the answer, whether the document already has a file name, whether the
    // chooser returns one, and then whether the window closes and the file exists. In the last row
    // Save finds no name, the chooser returns none, nothing is written and the window stays open.
    void closingAModifiedDocument_data()
    {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("conNome");
        QTest::addColumn<bool>("fileScelto");
        QTest::addColumn<bool>("chiusa");
        QTest::addColumn<bool>("salvato");

        // Converted to int to match the column type; the test casts the value back to SaveChoice.
        const int salva = int(Prompter::SaveChoice::Save);
        const int scarta = int(Prompter::SaveChoice::Discard);
        const int annulla = int(Prompter::SaveChoice::Cancel);
        QTest::newRow("cancel keeps it open") << annulla << true << false << false << false;
        QTest::newRow("discard closes unsaved") << scarta << true << false << true << false;
        QTest::newRow("save writes, then closes") << salva << true << false << true << true;
        QTest::newRow("untitled, save as chosen") << salva << false << true << true << true;
        QTest::newRow("untitled, save as cancelled stays open") << salva << false << false << false << false;
    }
    void closingAModifiedDocument()
    {
        QFETCH(int, risposta);
        QFETCH(bool, conNome);
        QFETCH(bool, fileScelto);
        QFETCH(bool, chiusa);
        QFETCH(bool, salvato);

        tavemtest::BloccoDefaultProva bloccoDefault;
        // Declared before the window, so the folder and the file saved in it are deleted only
        // after the window is destroyed.
        QTemporaryDir cartella;
        const QString documento = cartella.filePath(QStringLiteral("casa.tvmc"));
        MainWindow w;
        PrompterProva& prompter = m_prompter;
        // Called once the window is built, which also drops anything it said while starting. The
        // file name is set afterwards because this call empties it.
        prompter.azzera(static_cast<Prompter::SaveChoice>(risposta));
        if (fileScelto)
            prompter.nomeDaSalvare = documento;
        if (conNome)
            w.m_documentFileName = documento;
        // Nothing is drawn: the modified flag by itself is enough to make closing ask.
        w.setWindowModified(true);

        QCOMPARE(w.close(), chiusa);
        QCOMPARE(w.isVisible(), !chiusa);
        QCOMPARE(prompter.domande.size(), 1);
        // An untitled document appears in the question under a fixed name in quotes, a named one
        // with its full path.
        const QString nome = conNome ? documento : QStringLiteral("\"Senza Nome\"");
        QCOMPARE(prompter.domande.first(),
                 QStringLiteral("Il documento %1 e' stato modificato.|Vuoi salvarlo?").arg(nome));
        QCOMPARE(QFile::exists(documento), salvato);
        // Only a completed save clears the flag. After a discard the window is closed but still
        // marked as modified.
        QCOMPARE(w.isWindowModified(), !salvato);
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void closingAnUnmodifiedDocumentAsksNothing()
    {
        MainWindow w;
        // The prompter would answer Cancel, so close() returning true already shows that no
        // question held the window back.
        QVERIFY(w.close());
        QVERIFY(m_prompter.domande.isEmpty());
    }

    // The file has one line per entry, in index order and in UTF-8, with an empty line for an
    // unset folder. The expected text is the document path, two empty lines, the image path and
    // five more empty lines: nine in all.
    void lastUsedFoldersAreWrittenAtQuit()
    {
        MainWindow w;
        w.m_listdefaultPath[pathDocumentOpen] = QStringLiteral("/case/progetti");
        w.m_listdefaultPath[pathImageSave] = QStringLiteral("/case/immagini è qui");
        w.quitMyApp();
        QByteArray atteso = "/case/progetti\n\n\n";
        atteso += QStringLiteral("/case/immagini è qui").toUtf8() + "\n\n\n\n\n\n";
        QCOMPARE(leggiFile(MainWindow::percorsoCartelleUsate()), atteso);
        // Removed so that windows built by later tests do not read these paths.
        QFile::remove(MainWindow::percorsoCartelleUsate());
    }

    // A file with fewer lines than there are entries fills the first places and leaves the rest
    // empty. Here three lines are read, one with a space that must survive, and the remaining
    // totDefaultPath - 3 entries are empty strings.
    void lastUsedFoldersAreReadAtStart()
    {
        scriviFile(MainWindow::percorsoCartelleUsate(), "/a\n/b b\n/c\n");
        MainWindow w;
        // The window has read the file in its constructor, so it can go now. Doing it before the
        // checks matters because a failed check returns at once and would leave the file for the
        // next test.
        QFile::remove(MainWindow::percorsoCartelleUsate());
        QCOMPARE(w.m_listdefaultPath.size(), int(totDefaultPath));
        QCOMPARE(w.m_listdefaultPath.mid(0, 3), (QVector<QString>{"/a", "/b b", "/c"}));
        QCOMPARE(w.m_listdefaultPath.mid(3), QVector<QString>(totDefaultPath - 3));
    }

    void lastUsedFoldersFileMissingOrUnreadable()
    {
        QTemporaryDir cartella;
        // The loader itself returns an empty list for a missing file; the full-length list of
        // empty strings is seen only in the window.
        QVERIFY(loadListdefaultPath(cartella.filePath(QStringLiteral("manca.tvmcfg"))).isEmpty());
        // A folder in place of the file cannot be written.
        QVERIFY(!saveListdefaultPath(cartella.path(), {QStringLiteral("/x")}));
    }

    void modifierFlagsFollowTheKeys()
    {
        MainWindow w;
        QTest::keyPress(&w, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(w.controlPremuto());
        // Another key released while Ctrl is still held clears the flag too.
        QTest::keyPress(&w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyRelease(&w, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!w.controlPremuto());

        QTest::keyPress(&w, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(w.shiftPremuto());
        QTest::keyRelease(&w, Qt::Key_Shift, Qt::NoModifier);
        QVERIFY(!w.shiftPremuto());
    }

    // The tool to return to is written straight into the scene and differs from the current one,
    // so ending in wall mode shows that Escape read previousMode.
    void escapeReturnsToThePreviousTool()
    {
        MainWindow w;
        w.getScene()->previousMode = kDrawWall;
        w.getScene()->setMode(kDrawCircle);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.getScene()->sceneMode, kDrawWall);
    }

    void undoEntriesFollowTheStack()
    {
        MainWindow w;
        // The stack takes ownership of the command and calls its redo() on pushing, which leaves
        // the index at 1. Undo brings it to 0 and moves the command's text from the undo entry to
        // the redo entry.
        w.undoStack->push(new ComandoProva(QStringLiteral("Sposta")));
        QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla Sposta"));
        w.on_actionAnnulla_triggered();
        QCOMPARE(w.undoStack->index(), 0);
        // With nothing left to undo the command text is empty, but the space after the fixed word
        // remains.
        QCOMPARE(w.ui->actionAnnulla->text(), QStringLiteral("Annulla "));
        QCOMPARE(w.ui->actionRipristina->text(), QStringLiteral("Ripeti Sposta"));
        w.on_actionRipristina_triggered();
        QCOMPARE(w.undoStack->index(), 1);
    }

    // An available area of 1920 by 1050 starting at y = 30 gives a window of 1920 by 986, that is
    // 1050 - 30 - 34. The window's minimum size wins where the result would be smaller.
    void maximiseLeavesRoomForTheTaskBar()
    {
        MainWindow w;
        w.showNormal();
        w.on_actionMassimizza_triggered();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(w.size(), QSize(area.width(), area.height() - area.top() - 34).expandedTo(w.minimumSize()));
        QCOMPARE(w.pos(), QPoint(0, 0));
    }

    // The theme is dark when the text is lighter than the background: 221 against 48 in the dark
    // row, 0 against 240 in the light one. Equal values must count as light, so the comparison has
    // to be strict.
    void darkThemeFromThePalette_data()
    {
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<QColor>("testo");
        QTest::addColumn<bool>("scuro");
        QTest::newRow("light desktop") << QColor(240, 240, 240) << QColor(Qt::black) << false;
        QTest::newRow("dark desktop") << QColor(0x30, 0x30, 0x30) << QColor(0xDD, 0xDD, 0xDD) << true;
        QTest::newRow("same lightness is light") << QColor(Qt::gray) << QColor(Qt::gray) << false;
    }
    void darkThemeFromThePalette()
    {
        QFETCH(QColor, sfondo);
        QFETCH(QColor, testo);
        QFETCH(bool, scuro);
        QPalette palette;
        palette.setColor(QPalette::Window, sfondo);
        palette.setColor(QPalette::WindowText, testo);
        QCOMPARE(temaScuroDaPalette(palette), scuro);
    }

    // The C locale names no language and is treated like an Italian system.
    void qtDialogsSpeakTheProgramsLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("italiano");
        QTest::newRow("an Italian system") << QLocale(QLocale::Italian, QLocale::Italy) << true;
        QTest::newRow("the C locale") << QLocale::c() << true;
        QTest::newRow("an English system") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
    }
    // The program's texts are Italian: Qt's own boxes and choosers are too, unless the
    // system asks for English (then the program's English texts are loaded instead).
    void qtDialogsSpeakTheProgramsLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, italiano);
        // Local on purpose: a QTranslator removes itself from the application when destroyed, so
        // no row inherits the language of the one before.
        QTranslator qtItaliano;
        QTranslator inglese;
        // Comes before the boxes below are built, since they take their button texts at that
        // moment. The result is required only for Italian; for English it depends on a file that
        // the next test deals with.
        const bool installato = avvioProgramma::installaTraduttori(locale, qtItaliano, inglese);
        if (italiano)
            QVERIFY2(installato, "Qt's Italian translations are missing: scripts/install-deps.sh installs them");

        QMessageBox domanda;
        domanda.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        auto testo = [&](QMessageBox::StandardButton tasto) {
            // The ampersand marks the keyboard shortcut within a button's text and is taken out
            // before comparing.
            return domanda.button(tasto)->text().remove(QLatin1Char('&'));
        };
        QCOMPARE(testo(QMessageBox::Save), italiano ? QStringLiteral("Salva") : QStringLiteral("Save"));
        QCOMPARE(testo(QMessageBox::Discard), italiano ? QStringLiteral("Scarta") : QStringLiteral("Discard"));

        QFileDialog scelta;
        // The native chooser has no Qt widgets to look into. The label is found by the object name
        // Qt gives it in its own dialog.
        scelta.setOption(QFileDialog::DontUseNativeDialog);
        auto* cercaIn = scelta.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(cercaIn);
        QCOMPARE(cercaIn->text(), italiano ? QStringLiteral("Cerca in:") : QStringLiteral("Look in:"));
    }

    // The first row uses the translation file made by the build, so the test also fails if that
    // file was not produced. An empty content means that no file is written at all.
    void englishTextsBesideTheProgram_data()
    {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("inglese");
        QFile costruito(QStringLiteral(TAVEM_QM_PROGRAMMA));
        QVERIFY2(costruito.open(QIODevice::ReadOnly), TAVEM_QM_PROGRAMMA);
        QTest::newRow("as built") << costruito.readAll() << true;
        QTest::newRow("damaged") << QByteArray("not a translation file") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }
    // On a system in another language the English texts come from the program's folder;
    // a file that is missing or damaged leaves the Italian texts, says so once and never
    // stops the start.
    void englishTextsBesideTheProgram()
    {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, inglese);
        // applicationDirPath() is the folder of the running test executable, so this file is
        // placed beside the test.
        const QString accanto = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TavemCad_EN.qm"));
        // A copy left by an interrupted run would make the "missing" row find a file.
        QFile::remove(accanto);
        // Runs on every way out, including the early return of a failed check, so the file cannot
        // affect the other language tests.
        const auto pulisci = qScopeGuard([&] { QFile::remove(accanto); });
        if (!contenuto.isEmpty()) {
            // The block ends before the translators are installed, so the file is closed and
            // complete when it is read.
            QFile file(accanto);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contenuto), contenuto.size());
        }
        // Besides hiding the warning, this makes the test fail if the message never comes. The
        // text has to match the program's warning exactly.
        if (!inglese)
            QTest::ignoreMessage(QtWarningMsg, "English texts (TavemCad_EN) not found or damaged: the interface stays in Italian");
        QTranslator qtItaliano;
        QTranslator traduttore;
        QCOMPARE(avvioProgramma::installaTraduttori(QLocale(QLocale::English, QLocale::UnitedKingdom), qtItaliano, traduttore),
                 inglese);
        // translate() returns the source text when no translation is installed, which is why the
        // Italian words are expected in the failing rows.
        QCOMPARE(QCoreApplication::translate("MainWindow", "Salva col nome..."),
                 inglese ? QStringLiteral("Save as...") : QStringLiteral("Salva col nome..."));
    }

    // The name comes from a translatable text, so it may hold any path; only its last part is
    // kept. "/../../../home/x.qhc" becomes "x.qhc" in the cache folder, while "/.." and an empty
    // text leave no file name.
    void helpCacheStaysInTheCacheFolder_data()
    {
        QTest::addColumn<QString>("nomeTradotto");
        QTest::addColumn<QString>("nomeAtteso");
        QTest::newRow("as shipped") << QStringLiteral("/tavemcadita.qhc") << QStringLiteral("tavemcadita.qhc");
        QTest::newRow("a translation climbing out") << QStringLiteral("/../../../home/x.qhc") << QStringLiteral("x.qhc");
        QTest::newRow("a folder only") << QStringLiteral("/..") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void helpCacheStaysInTheCacheFolder()
    {
        QFETCH(QString, nomeTradotto);
        QFETCH(QString, nomeAtteso);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        const QString percorso = avvioProgramma::percorsoCacheGuida(nomeTradotto);
        // Without a usable name the result must be an empty path and not the cache folder itself.
        QCOMPARE(percorso, nomeAtteso.isEmpty() ? QString() : QDir(cache).filePath(nomeAtteso));
    }

    void helpCacheIsRemoved()
    {
        const QString percorso = avvioProgramma::percorsoCacheGuida(QStringLiteral("tavemcadita.qhc"));
        // The cache folder may not exist yet, and writing the file below would then fail.
        QVERIFY(QDir().mkpath(QFileInfo(percorso).absolutePath()));
        scriviFile(percorso, "cache");
        avvioProgramma::cancellaCacheGuida();
        QVERIFY(!QFile::exists(percorso));
        // Nothing there: no error either.
        avvioProgramma::cancellaCacheGuida();
    }

private:
    // Prompter holds a pointer to this object from initTestCase() to cleanupTestCase(). The
    // windows are locals of the test functions, so none of them outlives it.
    PrompterProva m_prompter;
};

TAVEM_TEST(TestStartup)

} // namespace
} // namespace tst_startup

#include "tst_startup.moc"
