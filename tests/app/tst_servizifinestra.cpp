// The main window's own services: how the active floor is shown, the reminder to save,
// the tracing menu of the drafting-angle button, the window layout and top-bar switches,
// a removed material cleared from every element, and the defaults block read back
// unchanged.
#include "app/bloccodefault.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDockWidget>
#include <QActionGroup>
#include <QDataStream>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <QToolButton>

namespace tst_servizifinestra {
namespace {

// Qt gives timer intervals in milliseconds: the 40 minutes expected below are 40 * 60000 =
// 2400000.
constexpr int kMillisecondiMinuto = 60000;

// Answers the reminder as told and keeps what the window asked and said.
class PrompterServizi : public Prompter
{
public:
    // The prompter is declared before the window in each case, so it is destroyed after it and can
    // still answer whatever the window asks while it closes.
    PrompterServizi() { Prompter::install(this); }
    // Uninstalled here, so that no later case reaches a destroyed prompter.
    ~PrompterServizi() override { Prompter::install(nullptr); }

    bool askSave(const QString& text, const QString& informativeText) override
    {
        // Both texts go into one entry, as in "Salvataggio automatico|Vuoi salvare?", so that one
        // comparison checks the pair and the size of the list is the number of questions.
        domande << text + QLatin1Char('|') + informativeText;
        return salva;
    }
    // The name stays empty, as from a cancelled chooser, unless a case sets it.
    QString saveFileName(const QString&, const QString&, const QString&) override { return nomeDaSalvare; }
    void alert(const QString& message) override { avvisi << message; }

    bool salva = false;
    QString nomeDaSalvare;
    QStringList domande;
    QStringList avvisi;
};

// The interval of the window's autosave timer in milliseconds; 0 when it is not running.
int intervalloAutosalvataggio(MainWindow& win)
{
    if (!win.m_timerSave.isActive())
        return 0;
    // The interval is read from the event dispatcher, which lists timers by the object that gets
    // their events. The window may have others running, so the autosave one is found by its id.
    const auto timer = QAbstractEventDispatcher::instance()->registeredTimers(&win);
    for (const auto& t : timer) {
        if (t.timerId == win.m_timerSave.timerId())
            return t.interval;
    }
    // Running but not registered for the window: -1 equals no interval a case expects, so this
    // cannot pass for a stopped timer.
    return -1;
}

// The autosave timer fires now.
void scattaTimer(MainWindow& win)
{
    // The event carries the id of the autosave timer, so the window takes it for a real timeout.
    // sendEvent delivers it directly: the handler has finished, question included, when this
    // function returns.
    QTimerEvent evento(win.m_timerSave.timerId());
    QCoreApplication::sendEvent(&win, &evento);
}

// A started window reduced to three floors, the second one active, every display switch
// off so that a case turns on only its own.
struct TrePiani {
    MainWindow win;
    QList<CTipoLucRec*> piani;

    TrePiani()
    {
        // Floors go from the end, so the first three keep their places. The loop only removes: the
        // window has to start with three floors or more for the cases to index them.
        while (win.mainHdl.size() > 3) {
            CTipoLucRec* piano = win.mainHdl.takeLast();
            // removeItem gives the item back to the caller, which is why the delete follows.
            if (piano->scene())
                piano->scene()->removeItem(piano);
            delete piano;
        }
        // Copied only after the trimming, so that an index in piani is also the index in mainHdl
        // and no deleted floor is listed. With pnAtt at 1 the active floor is piani.at(1).
        piani = win.mainHdl.toList();
        win.pnAtt = 1;
        win.gPOG.pnAttenuati = false;
        win.gPOG.pnAttVisAut = false;
        win.gPOG.visSoloPnAtt = false;
        win.gPOG.selezionasuTuttiPiani = false;
    }
    // One digit for each floor, in list order: "010" says that the predicate holds for the active
    // middle floor alone. A failed comparison then shows the state of all three floors at once.
    template <typename F>
    QString perPiano(F predicato) const
    {
        QString s;
        for (CTipoLucRec* p : piani)
            s += predicato(p) ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

class TestPianoAttivo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void floorsShownStackedAndEnabled_data()
    {
        QTest::addColumn<bool>("attenuati");
        QTest::addColumn<QList<qreal>>("opacita");
        QTest::newRow("plain") << false << QList<qreal>{1, 1, 1};
        // Dimming touches the other floors only; the active one keeps its full opacity.
        QTest::newRow("others dimmed") << true << QList<qreal>{0.2, 1, 0.2};
    }
    void floorsShownStackedAndEnabled()
    {
        QFETCH(bool, attenuati);
        QFETCH(QList<qreal>, opacita);
        TrePiani t;
        t.win.gPOG.pnAttenuati = attenuati;
        t.win.aggiornaPiani();
        QCOMPARE(t.perPiano([](CTipoLucRec* p) { return p->isVisible(); }), QStringLiteral("111"));
        QCOMPARE(t.perPiano([](CTipoLucRec* p) { return p->isEnabled(); }), QStringLiteral("010"));
        // The outer floors stack by their index, 0 and 2, while the active one gets 10000 in place
        // of its 1 and so lies above both.
        const QList<qreal> z{0, 10000, 2};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(t.piani.at(i)->opacity(), opacita.at(i));
            QCOMPARE(t.piani.at(i)->zValue(), z.at(i));
        }
    }

    void activeFloorNamedOnButtonsAndStatusBar_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("sulPulsante");
        // A long name is cut to its first 8 characters plus two dots, 10 in all: "Piano pr" and
        // "..". The second row is the boundary, a name of exactly 10 characters that stays whole.
        QTest::newRow("20 characters") << QStringLiteral("Piano primo rialzato") << QStringLiteral("Piano pr..");
        QTest::newRow("10 characters") << QStringLiteral("Sottotetto") << QStringLiteral("Sottotetto");
    }
    void activeFloorNamedOnButtonsAndStatusBar()
    {
        QFETCH(QString, nome);
        QFETCH(QString, sulPulsante);
        TrePiani t;
        CTipoLucRec* attivo = t.piani.at(1);
        attivo->setNomeLuc(nome);
        attivo->setQuotaLuc(320);
        t.win.aggiornaPiani();
        QCOMPARE(t.win.ui->toolButton_piani->text(), sulPulsante);
        // The button counts floors from one, so index 1 reads "2". The full name is still found in
        // its tooltip.
        QCOMPARE(t.win.ui->toolButton_pnAtt->text(), QStringLiteral("2"));
        QCOMPARE(t.win.ui->toolButton_pnAtt->toolTip(), nome);
        QVERIFY(t.win.currentLayerLabel);
        QCOMPARE(t.win.currentLayerLabel->text(), nome);
        QVERIFY(t.win.quotaLabel);
        // The expected text goes through the window's own formatter, so the case does not depend
        // on the unit or the decimals in use.
        QCOMPARE(t.win.quotaLabel->text(), QStringLiteral("Quota ") + t.win.FormatLunghezza().formatReal(320));
    }
};

// Two things can raise the reminder, the count of operations and the timer. These cases follow
// both through the same state: the modified flag, m_numOperazioni, its limit and the interval of
// the timer.
class TestSalvataggioAutomatico : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theWindowStartsTheReminder()
    {
        MainWindow win;
        QCOMPARE(intervalloAutosalvataggio(win), 40 * kMillisecondiMinuto);
    }

    void askedAfterTheLimitOnAModifiedDocument()
    {
        PrompterServizi prompter;
        MainWindow win;
        win.setWindowModified(true);
        // The count has to pass the limit, not just reach it: calls 1 to 300 return false, and
        // call 301 asks and returns true. The limit is the one the window starts with.
        for (int i = 0; i < 300; ++i)
            QVERIFY(!win.incrementaOperazioni());
        QVERIFY(prompter.domande.isEmpty());
        QVERIFY(win.incrementaOperazioni());
        QCOMPARE(prompter.domande, QStringList{QStringLiteral("Salvataggio automatico|Vuoi salvare?")});
        // Cancel saves nothing, and the count and the timer start again.
        QVERIFY(win.isWindowModified());
        // A refusal resets the count as well; otherwise the very next operation would ask again.
        QCOMPARE(win.m_numOperazioni, 0);
        QCOMPARE(intervalloAutosalvataggio(win), 40 * kMillisecondiMinuto);
    }

    void anUnmodifiedDocumentCountsWithoutAsking()
    {
        PrompterServizi prompter;
        MainWindow win;
        win.setWindowModified(false);
        // 305 calls go beyond the limit of 300, yet the count is neither reset nor stopped while
        // nothing needs saving. Once the document is modified, the next call finds the limit
        // already passed and asks at once.
        for (int i = 0; i < 305; ++i)
            QVERIFY(!win.incrementaOperazioni());
        QVERIFY(prompter.domande.isEmpty());
        QCOMPARE(win.m_numOperazioni, 305);
        win.setWindowModified(true);
        QVERIFY(win.incrementaOperazioni());
        QCOMPARE(prompter.domande.size(), 1);
    }

    void switchedOffOrWithoutALimit_data()
    {
        QTest::addColumn<bool>("attivo");
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("domandeDalTimer");
        // A limit of 0 means no limit, not a question at each operation: 400 operations stay
        // silent, then the timer asks and brings the count back to 0.
        QTest::newRow("no operation limit: only the timer asks") << true << 0 << 1;
        // Here 400 operations do pass the limit of 300, and a timer event is sent too, but neither
        // asks and the count stays at 400.
        QTest::newRow("autosave off: nothing asks") << false << 300 << 0;
    }
    void switchedOffOrWithoutALimit()
    {
        QFETCH(bool, attivo);
        QFETCH(int, limite);
        QFETCH(int, domandeDalTimer);
        PrompterServizi prompter;
        MainWindow win;
        win.setWindowModified(true);
        win.setSalvataggioAutomatico(attivo);
        win.m_maxNumOperazioni = limite;
        for (int i = 0; i < 400; ++i)
            win.incrementaOperazioni();
        QVERIFY(prompter.domande.isEmpty());
        QCOMPARE(win.m_numOperazioni, 400);
        // Sent by hand in both rows: with autosave off, the window must ignore even a timeout that
        // reaches it.
        scattaTimer(win);
        QCOMPARE(prompter.domande.size(), domandeDalTimer);
        QCOMPARE(win.m_numOperazioni, domandeDalTimer ? 0 : 400);
    }

    void saveAnsweredSavesTheDocument()
    {
        // Declared first and so destroyed last: the folder and the saved file are removed only
        // after the window is gone.
        QTemporaryDir cartella;
        PrompterServizi prompter;
        prompter.salva = true;
        // The window gets this name through saveFileName, so finding the file there shows that the
        // yes led to a real save and not just to a cleared flag.
        prompter.nomeDaSalvare = cartella.filePath(QStringLiteral("promemoria.tvmc"));
        MainWindow win;
        win.setWindowModified(true);
        scattaTimer(win);
        QCOMPARE(prompter.domande.size(), 1);
        QVERIFY(QFileInfo(prompter.nomeDaSalvare).isFile());
        QVERIFY(!win.isWindowModified());
        QCOMPARE(intervalloAutosalvataggio(win), 40 * kMillisecondiMinuto);
    }

    void theTimerOnAnUnmodifiedDocumentOnlyStartsAgain()
    {
        PrompterServizi prompter;
        MainWindow win;
        win.setWindowModified(false);
        // A count other than 0, so that a wrong reset by the timer would show.
        win.m_numOperazioni = 7;
        scattaTimer(win);
        QVERIFY(prompter.domande.isEmpty());
        QCOMPARE(win.m_numOperazioni, 7);
        QCOMPARE(intervalloAutosalvataggio(win), 40 * kMillisecondiMinuto);
    }

    // The argument only switches the timer; the interval is the window's, and an
    // interval of 0 would fire without pause.
    void theTimerTakesTheWindowsInterval()
    {
        PrompterServizi prompter;
        MainWindow win;
        // If the argument were taken as minutes the interval would be 5 * 60000 = 300000; the
        // starting 40 minutes are expected instead.
        win.setTimerSave(5);
        QCOMPARE(intervalloAutosalvataggio(win), 40 * kMillisecondiMinuto);
        // Storing new minutes leaves the running timer alone. They take effect at the next
        // setTimerSave, which then gives 3 * 60000 = 180000.
        win.setMinuteSave(3);
        QCOMPARE(win.minuteSave(), 3);
        QCOMPARE(intervalloAutosalvataggio(win), 40 * kMillisecondiMinuto);
        win.setTimerSave(win.minuteSave());
        QCOMPARE(intervalloAutosalvataggio(win), 3 * kMillisecondiMinuto);
        // An argument of 0 switches the timer off, although the window still holds 3 minutes.
        win.setTimerSave(0);
        QCOMPARE(intervalloAutosalvataggio(win), 0);

        // With 0 minutes in the window, even an argument that asks for the timer must leave it
        // stopped.
        win.setMinuteSave(0);
        win.setTimerSave(5);
        QCOMPARE(intervalloAutosalvataggio(win), 0);
        win.setWindowModified(true);
        // With a limit of 1 the first operation only counts and the second asks. The reminder
        // restarts the timer after its question, so this path too must respect the interval of 0.
        win.m_maxNumOperazioni = 1;
        win.incrementaOperazioni();
        QVERIFY(win.incrementaOperazioni());
        QCOMPARE(intervalloAutosalvataggio(win), 0);
        // The same check for an operation on an unmodified document, which counts without asking.
        win.setWindowModified(false);
        win.incrementaOperazioni();
        QCOMPARE(intervalloAutosalvataggio(win), 0);
    }

    void aReleaseInThePlanCountsOneOperation()
    {
        PrompterServizi prompter;
        MainWindow win;
        win.m_view->resize(400, 300);
        const int prima = win.m_numOperazioni;
        // The window is never shown, so the view is given a size first and the click falls at its
        // middle. Press and release together must add exactly one operation.
        QTest::mouseClick(win.m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        QCOMPARE(win.m_numOperazioni, prima + 1);
    }
};

class TestMenuTracciamento : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oneEntryPerFavouriteBetweenFreeAndChoose()
    {
        MainWindow win;
        // Three favourites between the two fixed entries make the five expected below.
        win.angoliPreferiti = {0, 30, 45};
        win.aggiornaMenuAngoliTecnigrafo();
        const QList<QAction*> voci = win.ui->menuTracciamento->actions();
        QCOMPARE(voci.size(), 5);
        QStringList testi;
        QList<int> dati;
        for (QAction* voce : voci) {
            testi << voce->text();
            dati << voce->data().toInt();
            // The last entry opens a choice and is no tracing state, so it alone carries no tick.
            QCOMPARE(voce->isCheckable(), voce != voci.last());
        }
        const MyFormatter& angolo = win.FormatAngle();
        QCOMPARE(testi, (QStringList{QStringLiteral("Libero"), angolo.formatReal(0) + QStringLiteral("°"),
                                     angolo.formatReal(30) + QStringLiteral("°"),
                                     angolo.formatReal(45) + QStringLiteral("°"), QStringLiteral("Scegli...")}));
        // The data is 0 for the free entry, the favourite's index plus one for the angles, and -1
        // for the last entry: 30 has index 1 and so carries 2.
        QCOMPARE(dati, (QList<int>{0, 1, 2, 3, -1}));
    }

    void aRefillFreesThePreviousEntries()
    {
        MainWindow win;
        win.aggiornaMenuAngoliTecnigrafo();
        // Counted after a first fill, so that one group is already there. If each refill left its
        // old group behind, the second count would be higher by one.
        const qsizetype gruppi = win.findChildren<QActionGroup*>().size();
        // The QPointer turns null when its action is destroyed. No event loop runs before the
        // check, so the refill has to delete the old entries directly; with deleteLater this one
        // would still be alive.
        const QPointer<QAction> vecchia = win.ui->menuTracciamento->actions().constFirst();
        win.aggiornaMenuAngoliTecnigrafo();
        QCOMPARE(win.findChildren<QActionGroup*>().size(), gruppi);
        QVERIFY(vecchia.isNull());
    }

    void choosingAnEntrySetsTheTracing_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("modo");
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<int>("angoloAttuale");
        QTest::newRow("free") << 0 << int(modoSegmentoLibero) << 0.0 << 0;
        // A favourite of 0 degrees selects the orthogonal mode, not an oblique one at angle 0.
        // What tells it from the free entry is the mode and angoloAttuale, as the angle is 0 in
        // both.
        QTest::newRow("favourite 0: orthogonal") << 1 << int(modoSegOrtog) << 0.0 << 1;
        QTest::newRow("favourite 30: oblique") << 2 << int(modoSegObliquo) << 30.0 << 2;
    }
    void choosingAnEntrySetsTheTracing()
    {
        QFETCH(int, voce);
        QFETCH(int, modo);
        QFETCH(qreal, angolo);
        QFETCH(int, angoloAttuale);
        MainWindow win;
        win.angoliPreferiti = {0, 30, 45};
        win.aggiornaMenuAngoliTecnigrafo();
        // Start from another angle, so that every entry has something to change.
        win.ui->menuTracciamento->actions().at(3)->trigger();
        // Position 3 holds 45, since position 0 is the free entry. This check makes sure that the
        // starting angle differs from the one each row expects.
        QCOMPARE(win.gPOF.angoloTecnigrafoUtente, 45.0);
        // The entry is taken from the menu again and not from a kept list, because a refill
        // destroys the old actions.
        win.ui->menuTracciamento->actions().at(voce)->trigger();
        QCOMPARE(int(win.modoOperativo), modo);
        QCOMPARE(win.gPOF.angoloTecnigrafoUtente, angolo);
        QCOMPARE(win.angoloAttuale, angoloAttuale);
        // QGraphicsItem turns clockwise for positive values, so an angle of 30 is expected as a
        // rotation of -30 on both mouse axes.
        QCOMPARE(win.getScene()->getAxisMouseX()->rotation(), -angolo);
        QCOMPARE(win.getScene()->getAxisMouseY()->rotation(), -angolo);
    }

    void theStartingWindowListsTheBuiltInAngles()
    {
        MainWindow win;
        // The two extra entries are the free one and the one to choose another angle.
        QCOMPARE(win.ui->menuTracciamento->actions().size(), win.angoliPreferiti.size() + 2);
    }
};

class TestServiziFinestra : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rememberedFoldersGrowToEveryKind()
    {
        MainWindow win;
        QCOMPARE(win.listdefaultPath(pathObjSave), QString());
        // A list shorter than the number of kinds, as it could be left by other code: setting one
        // folder must bring it to full length, and not just up to the index written.
        win.m_listdefaultPath.resize(2);
        win.setListdefaultPath(pathImageOpen, QStringLiteral("/immagini"));
        QCOMPARE(win.m_listdefaultPath.size(), qsizetype(totDefaultPath));
        QCOMPARE(win.listdefaultPath(pathImageOpen), QStringLiteral("/immagini"));
        // totDefaultPath is the size of the list and so the first index outside it. Writing there
        // is ignored without growing the list, and reading gives an empty string.
        win.setListdefaultPath(totDefaultPath, QStringLiteral("/fuori"));
        QCOMPARE(win.m_listdefaultPath.size(), qsizetype(totDefaultPath));
        QCOMPARE(win.listdefaultPath(totDefaultPath), QString());
    }

    // A load applies its layout once; the layouts of later loads are not applied.
    void theLayoutOfALoadIsAppliedOnce()
    {
        MainWindow win;
        // The text panel serves as a marker: an applied layout switches to the segments panel, so
        // the current index tells whether setupWindows did anything.
        win.ui->stackedWidget->setCurrentIndex(kTestoPanel);
        win.setupWindows(false);
        QCOMPARE(win.ui->stackedWidget->currentIndex(), kSegmentiPanel);
        win.ui->stackedWidget->setCurrentIndex(kTestoPanel);
        // The first call with true still applies the layout. From then on neither true nor false
        // does, as the last two calls show by leaving the marker in place.
        win.setupWindows(true);
        QCOMPARE(win.ui->stackedWidget->currentIndex(), kSegmentiPanel);
        // isVisibleTo is used because the window itself is never shown, and isVisible would be
        // false for all its children.
        QVERIFY(win.ui->dockWidget->isVisibleTo(&win));
        win.ui->stackedWidget->setCurrentIndex(kTestoPanel);
        win.setupWindows(true);
        win.setupWindows(false);
        QCOMPARE(win.ui->stackedWidget->currentIndex(), kTestoPanel);
    }

    void theTopBarFollowsTheParameters_data()
    {
        QTest::addColumn<bool>("acceso");
        QTest::addColumn<bool>("parallelo");
        QTest::newRow("all on, parallel offset") << true << true;
        QTest::newRow("all off") << false << false;
        QTest::newRow("all on, offset by coordinates") << true << false;
    }
    void theTopBarFollowsTheParameters()
    {
        QFETCH(bool, acceso);
        QFETCH(bool, parallelo);
        MainWindow win;
        win.gPOE.deformazAssialeSegMur = acceso;
        win.gPOG.origVisibile = acceso;
        win.gPOX.origineLocale = acceso;
        win.gPOG.visSoloPnAtt = acceso;
        win.gPOG.assiMsVisibili = acceso;
        win.gPOG.visibilitaAsseMuro = acceso;
        win.gPOG.offsetAttivo = acceso;
        win.gPOF.elaboraParallelo = parallelo;
        for (QAction* a : {win.ui->actionDeformazione_assiale, win.ui->actionmostraAssi, win.ui->actionSetOrigineLocale,
                           win.ui->actionSolo_piano_attivo, win.ui->actionMouse_con_assi, win.ui->actionAsse_muri,
                           win.ui->actionOffset_Coordinate, win.ui->actionOffset_Parallelo}) {
            // An action that is not checkable ignores setChecked. Each one starts in the state
            // opposite to the expected one, so an action that initTopBar forgets makes the case
            // fail.
            a->setCheckable(true);
            a->setChecked(!acceso);
        }
        win.initTopBar();
        for (QAction* a : {win.ui->actionDeformazione_assiale, win.ui->actionmostraAssi, win.ui->actionSetOrigineLocale,
                           win.ui->actionSolo_piano_attivo, win.ui->actionMouse_con_assi, win.ui->actionAsse_muri})
            QVERIFY2(a->isChecked() == acceso, qPrintable(a->objectName()));
        // The two offset actions exclude each other: with the offset on, elaboraParallelo picks
        // which one is ticked, and with it off neither is.
        QCOMPARE(win.ui->actionOffset_Coordinate->isChecked(), acceso && !parallelo);
        QCOMPARE(win.ui->actionOffset_Parallelo->isChecked(), acceso && parallelo);
        // Ticking by code runs no command: the parameters stay as they were.
        QCOMPARE(win.gPOG.offsetAttivo, acceso);
        QCOMPARE(win.gPOG.visSoloPnAtt, acceso);
    }

    // Deleted elements too: undo would bring them back pointing at the material.
    void aRemovedMaterialLeavesEveryElement()
    {
        MainWindow win;
        CTipoMateriale* via = new CTipoMateriale(&win);
        // This second material stays in use: the slots that hold it must survive, which shows that
        // only pointers to the removed material are cleared.
        CTipoMateriale* resta = new CTipoMateriale(&win);
        auto* poligono = new CTipoSolSpezRec(win.currentLayer(), &win);
        poligono->setSolaioMat(0, via);
        poligono->setSolaioMat(1, resta);
        auto* cancellato = new CTipoMurRec(win.currentLayer(), &win);
        // Slot 4 of a wall marked deleted covers two things at once: slots after the first are
        // searched, and elements kept only for undo are not skipped.
        cancellato->setMuroMat(4, via);
        cancellato->setDeleted(true);
        // The templates are held by the window itself, so a search through the elements of the
        // floors alone could miss them.
        win.m_defaultWall->setMuroMat(0, via);
        win.m_defaultStair->setScalFianchiMat(via);
        win.m_defaultStair->setScalMat(resta);

        win.testMaterialAllEntities(via);

        QCOMPARE(poligono->solaioMat(0), nullptr);
        QCOMPARE(poligono->solaioMat(1), resta);
        QCOMPARE(cancellato->muroMat(4), nullptr);
        QCOMPARE(win.m_defaultWall->muroMat(0), nullptr);
        QCOMPARE(win.m_defaultStair->scalFianchiMat, nullptr);
        QCOMPARE(win.m_defaultStair->getScalMat(), resta);
    }

    void noPointCloudToChange()
    {
        MainWindow win;
        // With no point cloud loaded, both updates report false instead of reaching for a missing
        // object.
        QVERIFY(!win.updateQuotaCloud(120));
        QVERIFY(!win.updateRotazioneCloud(30, 1));
    }
};

QByteArray scriviDefault(MainWindow& win)
{
    QByteArray dati;
    QDataStream out(&dati, QIODevice::WriteOnly);
    // The stream version decides how Qt types are encoded, so it has to be the same here and in
    // leggiDefault.
    out.setVersion(QDataStream::Qt_5_15);
    win.serializeDefault(out);
    return dati;
}

void leggiDefault(MainWindow& win, const QByteArray& dati)
{
    QDataStream in(dati);
    in.setVersion(QDataStream::Qt_5_15);
    win.deserializeDefault(in);
    // The two checks complete each other: the status catches a reader that runs past the end,
    // atEnd one that leaves bytes unread. A failure here returns only from this helper, and the
    // caller goes on.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
}

// Where two blocks part, for the failure message.
QByteArray dovePartono(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    // Stops at the first differing byte or at the end of the shorter block. For "abc" and "abcd"
    // it reports sizes 3 4 and byte 3, so an index equal to the smaller size means that one block
    // just continues the other.
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    return QByteArray("sizes ") + QByteArray::number(a.size()) + ' ' + QByteArray::number(b.size())
           + ", first difference at byte " + QByteArray::number(i);
}

class TestBloccoDefaultRiletto : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Written, read and written again, by the window that wrote it and by a window just
    // started, as the defaults file is at the next start.
    void writtenReadAndWrittenAgainIsTheSame()
    {
        MainWindow win;
        // Templates that took geometry from an element keep only its style.
        win.m_defaultPolygon->setPolygon(QPolygonF({{0, 0}, {100, 0}, {100, 50}}));
        win.m_defaultPolygon->mz = {1, 2, 3};
        win.m_defaultPolygon->m_listCountour = {3};
        const QByteArray primo = scriviDefault(win);
        leggiDefault(win, primo);
        const QByteArray secondo = scriviDefault(win);
        QVERIFY2(secondo == primo, dovePartono(primo, secondo).constData());
        // A second round from the block already read back, to catch a value that settles or drifts
        // only after the first reading.
        leggiDefault(win, secondo);
        QVERIFY2(scriviDefault(win) == secondo, "a second round changes the block");

        // In the window that wrote the block, a value the reader skips would still be there and go
        // unnoticed. A new window holds its own starting value instead, so the skip shows wherever
        // the two differ.
        MainWindow nuova;
        leggiDefault(nuova, primo);
        const QByteArray terzo = scriviDefault(nuova);
        QVERIFY2(terzo == primo, dovePartono(primo, terzo).constData());
    }

    void theStairTemplateKeepsItsWidthAndTread()
    {
        MainWindow win;
        CTipoScalaRec* scala = win.m_defaultStair;
        scala->largScal = 140;
        scala->pedata = 31;
        leggiDefault(win, scriviDefault(win));
        QCOMPARE(scala->largScal, 140.0);
        // The tread is not stored as it is but worked out from the plan rectangle, so it may come
        // back with a rounding error.
        QVERIFY(qAbs(scala->pedata - 31) < 1e-9);
    }

    // Earlier versions wrote the stair template with an empty plan rectangle, from which
    // the stair's reader takes width and tread: the window's own stay.
    void aBlockWithoutTheStairsRectangleKeepsTheWindowsStair()
    {
        MainWindow scrittrice;
        // The case rests on this: if the starting template had a real rectangle, the block written
        // below would not be one without it.
        QCOMPARE(scrittrice.m_defaultStair->rect(), QRectF());
        QByteArray dati;
        {
            // The inner scope ends the stream before the array is read.
            QDataStream out(&dati, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            out << qint32(serieDocumento);
            // The format has no names, only positions, so this order has to match the one
            // deserializeDefault reads. The arc template stands twice in a row and both entries
            // count: dropping one would shift all that follows.
            CTipiElementi* const sagome[] = {
                scrittrice.m_defaultPolygon, scrittrice.m_defaultText,    scrittrice.m_defaultDimension,
                scrittrice.m_defaultSegment, scrittrice.m_defaultCircle,  scrittrice.m_defaultArcPat,
                scrittrice.m_defaultArcPat,  scrittrice.m_defaultRect,    scrittrice.m_defaultStair,
                scrittrice.m_defaultLight,   scrittrice.m_defaultPunto,   scrittrice.m_defaultOpening,
                scrittrice.m_defaultMesh,    scrittrice.m_defaultWall};
            for (CTipiElementi* sagoma : sagome)
                sagoma->serialize(out);
            // The settings come last, after the templates.
            BloccoDefault::scriviImpostazioni(out, &scrittrice);
        }
        MainWindow win;
        // Noted before the reading, since these are the values that must survive it.
        const double larghezza = win.m_defaultStair->largScal;
        const double pedata = win.m_defaultStair->pedata;
        // An empty rectangle would give 0 for both, so only starting values above 0 can show that
        // they were kept.
        QVERIFY(larghezza > 0 && pedata > 0);
        leggiDefault(win, dati);
        QCOMPARE(win.m_defaultStair->largScal, larghezza);
        QVERIFY(qAbs(win.m_defaultStair->pedata - pedata) < 1e-9);
    }
};

TAVEM_TEST(TestPianoAttivo)
TAVEM_TEST(TestSalvataggioAutomatico)
TAVEM_TEST(TestMenuTracciamento)
TAVEM_TEST(TestServiziFinestra)
TAVEM_TEST(TestBloccoDefaultRiletto)

} // namespace
} // namespace tst_servizifinestra

#include "tst_servizifinestra.moc"
