// Every command of the main window answers the user: a menu entry, a toolbar button or a
// palette button either does its work or says, in a box, that it is not available yet. The commands are chosen through their actions and buttons, as the
// user chooses them, so that a command left without its connection fails here.
#include "Dialog/dialogspessori.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/nuovasessione.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipomeshrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "view3d/dockwidget3dwin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <functional>

namespace tst_comandi {
namespace {

// Records every box, question and chooser the window shows, answering each with a
// refusal, so that no command goes on to change files.
class PrompterComandi : public Prompter
{
public:
    void alert(const QString& message) override { annota(QStringLiteral("alert: ") + message); }
    void alertWithDetail(const QString& text, const QString& informativeText) override
    {
        annota(QStringLiteral("alert: ") + text + QLatin1Char(' ') + informativeText);
    }
    bool question(const QString& text, const QString&) override
    {
        annota(QStringLiteral("question: ") + text);
        return false;
    }
    SaveChoice askSaveChanges(const QString& text, const QString&) override
    {
        annota(QStringLiteral("save question: ") + text);
        return SaveChoice::Cancel;
    }
    QString openFileName(const QString& caption, const QString&, const QString&) override
    {
        annota(QStringLiteral("open chooser: ") + caption);
        return QString();
    }
    QString saveFileName(const QString& caption, const QString&, const QString&) override
    {
        annota(QStringLiteral("save chooser: ") + caption);
        return QString();
    }
    QString existingDirectory(const QString& caption, const QString&) override
    {
        annota(QStringLiteral("folder chooser: ") + caption);
        return QString();
    }
    void aboutQt(QWidget* parent) override
    {
        genitoreAboutQt = parent;
        annota(QStringLiteral("about Qt"));
    }

    void annota(const QString& voce) { voci << voce; }

    QStringList voci;
    QWidget* genitoreAboutQt = nullptr;
};

// A dummy entry for the undo commands to work on.
class ComandoProva : public QUndoCommand
{
public:
    ComandoProva() : QUndoCommand(QStringLiteral("prova")) {}
};

// The main window as the program builds it, with everything it may tell the user
// recorded: boxes and choosers through the prompter, status-bar notices, modal dialogs
// (closed as soon as they show) and the new sessions it would start.
class FinestraComandi
{
public:
    FinestraComandi()
    {
        Prompter::install(&prompter);
        nuovaSessione::imposta([this](const QString& programma, const QStringList& argomenti) {
            prompter.annota(QStringLiteral("new session: ") + programma + QLatin1Char(' ') + argomenti.join(QLatin1Char(' ')));
            return true;
        });
        win = std::make_unique<MainWindow>();
        QObject::connect(win->statusBar(), &QStatusBar::messageChanged, win.get(), [this](const QString& testo) {
            if (!testo.isEmpty())
                prompter.annota(QStringLiteral("status: ") + testo);
        });
        QObject::connect(&guardiaDialoghi, &QTimer::timeout, win.get(), [this] {
            if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                prompter.annota(QStringLiteral("dialog: ") + QString::fromLatin1(dialogo->metaObject()->className()));
                if (controllaDialogo)
                    controllaDialogo(dialogo);
                dialogo->reject();
            }
            // A menu that pops up (the floor chooser) is an answer too.
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                prompter.annota(QStringLiteral("menu: ") + QString::number(menu->actions().size()));
                menu->close();
            }
        });
        guardiaDialoghi.start(10);
        prompter.voci.clear();
    }
    ~FinestraComandi()
    {
        guardiaDialoghi.stop();
        // Nothing must ask before the test window goes.
        win->setWindowModified(false);
        win.reset();
        nuovaSessione::ripristina();
        Prompter::install(nullptr);
    }

    QStringList voci() const { return prompter.voci; }

    PrompterComandi prompter;
    std::unique_ptr<MainWindow> win;
    QTimer guardiaDialoghi;
    std::function<void(QDialog*)> controllaDialogo;
};

// What the user can see change when a command does its work without telling: the tool,
// the pages shown, the switches the commands set, the undo history, the window's frame
// and the settings the window writes. The check marks of the widgets themselves are left
// out: Qt flips them on a click whether or not anything serves it.
QString statoVisibile(MainWindow& w)
{
    Scene* s = w.getScene();
    const Ui::MainWindow& ui = *w.ui;
    QStringList parti = {
        QString::number(s->sceneMode), QString::number(s->previousMode), QString::number(w.modoDisegno),
        QString::number(w.modoOperativo), QString::number(w.modoOperativoPoligoni),
        QString::number(w.modoOperativoQuote), QString::number(w.modoOperativoTesti),
        QString::number(s->m_tipoCurve), QString::number(s->tipoArco()), QString::number(s->tipoRettangolo()),
        QString::number(s->tipoScale()), QString::number(w.m_defaultMesh ? w.m_defaultMesh->m_tipoMesh : -1),
        QString::number(ui.stackedWidget_Palette_1->currentIndex()),
        QString::number(ui.stackedWidget_Funzioni->currentIndex()), QString::number(ui.stackedWidget->currentIndex()),
        QString::number(w.currentPanel), QString::number(w.undoStack->count()), QString::number(w.undoStack->index()),
        QString::number(w.gPOG.aggancioVertici), QString::number(w.gPOG.grigliaVisibile),
        QString::number(w.gPOG.grigliaAttiva), QString::number(w.gPOG.aggancioAsse),
        QString::number(w.gPOG.assiMsVisibili), QString::number(w.gPOG.visibilitaAsseMuro),
        QString::number(w.gPOE.deformazAssialeSegMur), QString::number(w.m_mostraPos),
        QString::number(w.m_includiIntersecati), QString::number(w.m_senzaManiglie),
        QString::number(w.pnAtt), QString::number(int(w.windowState())),
        QString::number(w.gPOG.offsetAttivo), QString::number(w.gPOF.elaboraParallelo),
        QString::number(w.gPOX.origineLocale), QString::number(w.gPOG.origVisibile),
        QString::number(w.ui->dockWidget_Window3D->isVisible()), QString::number(s->minimumRenderSize()),
        QString::number(w.width()), QString::number(w.height()), QString::number(w.isWindowModified()),
        QString::number(QFile::exists(fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE)))),
        // The plan's zoom and where it looks.
        QString::number(w.m_view->transform().m11()), QString::number(w.m_view->transform().m22()),
        QString::number(w.m_view->horizontalScrollBar()->value()),
        QString::number(w.m_view->verticalScrollBar()->value()),
    };
    return parti.join(QLatin1Char(','));
}

const char kIrraggiungibile[] = "in no menu or bar: the user cannot reach it";
const char kSoloSelezioneComputo[] = "take-off kind: with nothing selected it rightly does nothing; TestPaginaAltro";

const char kSoloSelezioneAllinea[] = "alignment: with nothing selected it rightly moves nothing; TestPianiColori";
const char kSoloSelezioneConversione[] =
    "conversion: with nothing selected it rightly converts nothing; TestSelezioneConversioni";

// Commands left out of the sweep, each with the reason.
const QHash<QString, const char*>& esclusi()
{
    static const QHash<QString, const char*> voci = {
        {QStringLiteral("actionEsci"), "closes the window; TestStartup covers the close"},
        {QStringLiteral("actionGenera_computoi"),
         "opens the take-off window, a window of its own, and brings it forward again; TestComputo"},
        {QStringLiteral("actionVerifica_RAI"),
         "opens the R.A.I. window, a window of its own, and brings it forward again; TestComputo"},
        {QStringLiteral("actionRendring_avanzato"),
         "opens the render viewer, a window of its own, and raises it again; TestOSPRayViewer"},
        {QStringLiteral("actionRaccorda_con_parabola"),
         "needs two segments and rightly does nothing without them; TestRaccordi"},
        {QStringLiteral("actionRaccordo_segmento_arco"),
         "needs a segment and an arc and rightly does nothing without them; TestRaccordi"},
        {QStringLiteral("actionCancella"), "the delete command, tested with the selection it deletes"},
        {QStringLiteral("actionSeleziona_piano_attivo"), "the select-all command, tested with the selection it makes"},
        {QStringLiteral("actionCopia"), "clipboard: with nothing selected it rightly does nothing; TestAppunti"},
        {QStringLiteral("actionCopia_disegno"), "clipboard: with nothing selected it rightly does nothing; TestAppunti"},
        {QStringLiteral("actionTaglia"), "clipboard: with nothing selected it rightly does nothing; TestAppunti"},
        {QStringLiteral("actionIncolla"), "clipboard: with nothing on it it rightly adds nothing; TestAppunti"},
        {QStringLiteral("actionAcquisisci_angolo"),
         "takes the angle of the selected segment or wall: with nothing selected it rightly does nothing; "
         "TestComandiStrumenti"},
        {QStringLiteral("actionCentra_vista_3D_su_elemento"),
         "aims the 3D view: without one, or without a selected element, it has nothing to aim; TestCamera3D aims it"},
        {QStringLiteral("action1"), "the recent-documents placeholder: its entries open documents on disk"},
        {QStringLiteral("actionStampa"),
         "opens the print-layout window, which stays open over the plan; TestFinestraStampa"},
        {QStringLiteral("toolButton_deletecloudpoints"),
         "opens the point management window, which stays open beside the plan; TestGestionePunti"},
        {QStringLiteral("actionIn_cima"), "stacking: with nothing selected it rightly does nothing; TestStrumentiVista"},
        {QStringLiteral("actionIn_fondo"), "stacking: with nothing selected it rightly does nothing; TestStrumentiVista"},
        {QStringLiteral("actionSopra"), "stacking: with nothing selected it rightly does nothing; TestStrumentiVista"},
        {QStringLiteral("actionSotto"), "stacking: with nothing selected it rightly does nothing; TestStrumentiVista"},
        {QStringLiteral("actionZoom_su_selezione"), "zoom on the selection: with nothing selected it rightly does nothing; TestDbDumper"},
        {QStringLiteral("actionShow_Pgre3D_boxes"),
         "switches the 3D view's boxes: without a 3D view it rightly does nothing; TestComandiVista"},
        {QStringLiteral("actionAggiungi_vertice"),
         "with no grip selected it rightly does nothing and adds no entry; TestAggiungiVertici"},
        {QStringLiteral("actionSepara_in_segmenti"),
         "with nothing selected it rightly does nothing and adds no entry; TestSeparaSegmenti"},
        {QStringLiteral("actionSepara_oggetto"),
         "with no object selected it rightly does nothing and adds no entry; TestRaggruppa"},
        {QStringLiteral("pushButton_separa_oggetto"),
         "with no object selected it rightly does nothing and adds no entry; TestRaggruppa"},
        {QStringLiteral("actionCongiungi_segmenti_contigui"),
         "with fewer than two segments selected it rightly does nothing; TestCongiungi"},
        {QStringLiteral("actionCongiungi_spezzate_contigue"),
         "with fewer than two polylines selected it rightly does nothing; TestCongiungi"},
        {QStringLiteral("actionCompatta_segmenti"),
         "with fewer than two polylines selected it rightly does nothing; TestCongiungi"},
        {QStringLiteral("actionIngora"), kSoloSelezioneComputo},
        {QStringLiteral("actionNumero"), kSoloSelezioneComputo},
        {QStringLiteral("actionLughezza"), kSoloSelezioneComputo},
        {QStringLiteral("actionPerimetro"), kSoloSelezioneComputo},
        {QStringLiteral("actionUna_superficie"), kSoloSelezioneComputo},
        {QStringLiteral("actionSuperficie_impronta"), kSoloSelezioneComputo},
        {QStringLiteral("actionsuperficie_superiore"), kSoloSelezioneComputo},
        {QStringLiteral("actionSuperficie_inferiore"), kSoloSelezioneComputo},
        {QStringLiteral("actionSuperficie_superiore"), kSoloSelezioneComputo},
        {QStringLiteral("actionSuperficie_fianchi"), kSoloSelezioneComputo},
        {QStringLiteral("actionSuperficie_totale"), kSoloSelezioneComputo},
        {QStringLiteral("actionVolume"), kSoloSelezioneComputo},
        {QStringLiteral("actionContenuto"), kSoloSelezioneComputo},
        {QStringLiteral("toolButton_suddividi_porzioni"),
         "with nothing selected it rightly asks nothing; TestPalette subdivides a selection"},
        {QStringLiteral("toolButton_spezzoni_ptAgg"),
         "with nothing selected it rightly asks nothing; TestPalette subdivides a selection"},
        {QStringLiteral("actionSinistra"), kSoloSelezioneAllinea},
        {QStringLiteral("actionCentra_Oriz"), kSoloSelezioneAllinea},
        {QStringLiteral("actionDestra"), kSoloSelezioneAllinea},
        {QStringLiteral("actionSopra_2"), kSoloSelezioneAllinea},
        {QStringLiteral("actionCentra_Vert"), kSoloSelezioneAllinea},
        {QStringLiteral("actionSotto_2"), kSoloSelezioneAllinea},
        {QStringLiteral("actionInclusi"), "sets the lasso's mode, which the next lasso uses; TestSelezioneConversioni"},
        {QStringLiteral("actionIntersecati"), "sets the lasso's mode, which the next lasso uses; TestSelezioneConversioni"},
        {QStringLiteral("actionSolo_piano_attivo"),
         "shows only the active floor: on a fresh drawing nothing changes visibly"},
        {QStringLiteral("actionAbilita_tutti_gli_elementi"),
         "makes every item selectable and movable: nothing to see on a fresh drawing"},
        {QStringLiteral("actionDisegno_in_formato_IFC"),
         "asks the schema in a dialog of its own; TestEsportaIfc walks the menu path"},
        {QStringLiteral("actionGuida_Tavem_Cad"),
         "without a link file it only writes to the log, as it must; TestGuidaOnline opens the guide"},
        {QStringLiteral("actionAction_provvisoria"),
         "Empty GC: a fresh window has no open macro and nothing to dispose of; TestLanciatori"},
        {QStringLiteral("actionTest_1"),
         "reloading without a defaults file rightly says nothing; TestLanciatori reloads one"},
        {QStringLiteral("actionTest_AI_Image"),
         "the image service's test routine: it only logs, and the service lies outside; TestComandiAI"},
        {QStringLiteral("actionProva_AI"),
         "the local image server's test routine: it only logs, and the server lies outside; TestComandiAI"},
        {QStringLiteral("actionProva_action"),
         "writes the process's memory figures to the log, and only there; TestPercorsoComandi"},
        {QStringLiteral("actionOpen"), kIrraggiungibile},
        {QStringLiteral("actionIntersezione_coppia_di_elementi"), kIrraggiungibile},
        {QStringLiteral("action0"), kIrraggiungibile},
        {QStringLiteral("actionA"), kIrraggiungibile},
        {QStringLiteral("actionB"), kIrraggiungibile},
    };
    return voci;
}

// The opening insertion modes stand on a page that no kind shows.
bool suPaginaNascosta(const QAbstractButton* pulsante, const MainWindow& w)
{
    return w.ui->page_13->isAncestorOf(pulsante);
}

// The state some commands need to have something to act on: a step to undo, a step
// to redo, a window that is not already as the command makes it.
void prepara(MainWindow& w, const QString& nome)
{
    if (nome == QLatin1String("actionAnnulla")) {
        w.undoStack->push(new ComandoProva);
    } else if (nome == QLatin1String("actionRipristina")) {
        w.undoStack->push(new ComandoProva);
        w.undoStack->undo();
    } else if (nome == QLatin1String("actionMassimizza")) {
        w.resize(300, 200);
    } else if (nome == QLatin1String("actionMinimizza")) {
        w.showNormal();
    } else if (nome == QLatin1String("actionNormale")) {
        w.showMinimized();
    } else if (nome == QLatin1String("actionFitAll") || nome == QLatin1String("actionScala_Auromatica")) {
        w.m_view->scale(3, 3);
    } else if (nome == QLatin1String("actionCentra_qui")) {
        w.m_view->scale(3, 3);
        w.getScene()->setCurrentPos(w.m_view->mapToScene(w.m_view->viewport()->rect().bottomRight()));
    } else if (nome.contains(QLatin1String("tira")) || nome.startsWith(QLatin1String("toolButton_stiramento"))) {
        // A stretch left armed by the entry before is ended, so that this one is seen to arm it.
        w.getScene()->setMode(kSelectObject);
        w.getScene()->previousMode = kSelectObject;
    } else if (nome == QLatin1String("actionSetMinimumRendedSize_1")) {
        w.getScene()->setMinimumRenderSize(0);
    }
    // A notice repeated word for word must be seen again.
    w.statusBar()->clearMessage();
    // The environment command writes this file: it must be seen written anew.
    QFile::remove(fileImpostazioni::percorsoUtente(QStringLiteral(DEFAULT_SAVE)));
}

// Lets a click animation end: the palette entries of the menus and the curve kinds click
// their buttons with it, and its button stays down until the click lands.
void attendiClic(MainWindow& w)
{
    const auto pulsanti = w.findChildren<QAbstractButton*>();
    const bool finito = QTest::qWaitFor([&] {
        return std::none_of(pulsanti.cbegin(), pulsanti.cend(), [](QAbstractButton* p) { return p->isDown(); });
    }, 1000);
    QVERIFY2(finito, "a click animation did not end");
}

// An option or kind already chosen is chosen again to no effect: another of its group
// is chosen first, as a user would have done.
void scegliAltroDelGruppo(MainWindow& w, QAbstractButton* pulsante)
{
    if (!pulsante->autoExclusive() || !pulsante->parentWidget())
        return;
    const auto fratelli = pulsante->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractButton* altro : fratelli) {
        if (altro != pulsante && altro->autoExclusive()) {
            altro->click();
            attendiClic(w);
            return;
        }
    }
}

struct Comando {
    QString nome;
    std::function<void()> primaDiSceglierlo;
    std::function<void()> scegli;
};

QList<Comando> comandiDaProvare(MainWindow& w)
{
    QList<Comando> comandi;
    const auto azioni = w.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction* a : azioni) {
        if (!a->objectName().isEmpty() && !esclusi().contains(a->objectName()))
            comandi.append({a->objectName(), [] {}, [a] { a->trigger(); }});
    }
    const auto pulsanti = w.ui->dockWidget->findChildren<QAbstractButton*>();
    for (QAbstractButton* p : pulsanti) {
        const QString nome = p->objectName();
        const bool delForm = nome.startsWith(QLatin1String("toolButton")) || nome.startsWith(QLatin1String("pushButton"));
        if (delForm && !suPaginaNascosta(p, w) && !esclusi().contains(nome))
            comandi.append({nome, [&w, p] { scegliAltroDelGruppo(w, p); }, [p] { p->click(); }});
    }
    return comandi;
}

class TestComandi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A closed test window must not end anything.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Each command is chosen twice over the whole sweep: a switch or a choice already as
    // it makes it answers on the second round, after the others moved it.
    void ogniComandoRisponde()
    {
        FinestraComandi f;
        MainWindow& w = *f.win;
        const QList<Comando> comandi = comandiDaProvare(w);
        // The form's actions and the palette's buttons, those left out counted: a sweep that
        // found neither proves nothing.
        QVERIFY(comandi.size() + esclusi().size() > 300);
        QStringList silenziosi;
        for (int giro = 0; giro < 2; ++giro) {
            for (const Comando& c : comandi) {
                // An entry the edit menu has greyed out for the selection cannot be chosen.
                if (const QAction* azione = w.findChild<QAction*>(c.nome); azione && !azione->isEnabled())
                    continue;
                c.primaDiSceglierlo();
                prepara(w, c.nome);
                const QString prima = statoVisibile(w);
                const qsizetype vociPrima = f.prompter.voci.size();
                c.scegli();
                // The palette entries of the menus click their button with its animation.
                const bool risposto = QTest::qWaitFor(
                    [&] { return f.prompter.voci.size() > vociPrima || statoVisibile(w) != prima; }, 400);
                if (giro == 1 && !risposto)
                    silenziosi << c.nome;
                attendiClic(w);
            }
        }
        QVERIFY2(silenziosi.isEmpty(), qPrintable(QStringLiteral("silent: ") + silenziosi.join(QLatin1Char(' '))));
    }

    // What the sweep leaves out is really out of the user's reach, or served elsewhere.
    void esclusiFuoriPortata()
    {
        FinestraComandi f;
        for (auto it = esclusi().cbegin(); it != esclusi().cend(); ++it) {
            QObject* comando = f.win->findChild<QObject*>(it.key());
            QVERIFY2(comando, qPrintable(it.key()));
            if (it.value() == kIrraggiungibile) {
                auto* azione = qobject_cast<QAction*>(comando);
                QVERIFY2(azione && azione->associatedObjects().isEmpty(), qPrintable(it.key()));
            }
        }
    }

    void comandoNonDisponibile_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("Test > Test Server") << "actionMovie" << "Funzione non ancora disponibile: Test Server";
    }

    // The box names the command, and nothing else happens: a switch keeps its check.
    void comandoNonDisponibile()
    {
        QFETCH(QString, azione);
        QFETCH(QString, avviso);
        FinestraComandi f;
        QAction* a = f.win->findChild<QAction*>(azione);
        QVERIFY(a);
        const bool spunta = a->isChecked();
        const QString prima = statoVisibile(*f.win);
        a->trigger();
        QCOMPARE(f.voci(), QStringList{QStringLiteral("alert: ") + avviso});
        QCOMPARE(a->isChecked(), spunta);
        QCOMPARE(statoVisibile(*f.win), prima);
    }

    void comandoApreIlDialogo_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("Opzioni > Unità di misura") << "actionUnit_di_misura" << "DialogUnitaMisura";
        QTest::newRow("Piani > Piani") << "actionPiani" << "DialogCaratPiani";
        QTest::newRow("Vista > Imposta Scala") << "actionImposta_Scala" << "DialogScalaDisegno";
        QTest::newRow("Elabora > Genera Stato Sovrapposto") << "actionGenera_Stato_Sovrapposto"
                                                            << "DialogSovrapposto";
    }

    // The command opens its dialog, and Cancel leaves everything as it was.
    void comandoApreIlDialogo()
    {
        QFETCH(QString, azione);
        QFETCH(QString, dialogo);
        FinestraComandi f;
        QAction* a = f.win->findChild<QAction*>(azione);
        QVERIFY(a);
        // The dialog runs the event loop: the window's pending layout is settled first.
        QTest::qWait(50);
        const QString prima = statoVisibile(*f.win);
        a->trigger();
        QCOMPARE(f.voci(), QStringList{QStringLiteral("dialog: ") + dialogo});
        QCOMPARE(statoVisibile(*f.win), prima);
        QVERIFY(!f.win->isWindowModified());
    }

    void spessoriApreLEditor()
    {
        FinestraComandi f;
        int righe = -1;
        f.controllaDialogo = [&](QDialog* d) {
            if (auto* editor = qobject_cast<DialogSpessori*>(d)) {
                auto* tabella = editor->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
                righe = tabella ? tabella->rowCount() : -2;
            }
        };
        f.win->ui->actionSpessori->trigger();
        QCOMPARE(f.voci(), QStringList{QStringLiteral("dialog: DialogSpessori")});
        // The editor shows the window's table.
        QCOMPARE(righe, int(f.win->m_listSpessorePenne.size()));
    }

    void aiutoQtMostraIlRiquadroDiQt()
    {
        FinestraComandi f;
        f.win->ui->actionQt->trigger();
        QCOMPARE(f.voci(), QStringList{QStringLiteral("about Qt")});
        QCOMPARE(f.prompter.genitoreAboutQt, f.win.get());
    }

    // Parametri > Muri chooses the wall tool as its palette button does.
    void parametriMuriSceglieIlMuro()
    {
        FinestraComandi f;
        f.win->ui->toolButton_Linea->click();
        f.win->ui->actionMuri->trigger();
        QTRY_COMPARE(f.win->getScene()->sceneMode, kDrawWall);
        QVERIFY(f.win->ui->toolButton_Muri->isChecked());
        QCOMPARE(f.voci(), QStringList());
    }
};

TAVEM_TEST(TestComandi)

} // namespace
} // namespace tst_comandi

#include "tst_comandi.moc"
