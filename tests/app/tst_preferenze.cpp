// The preferences dialog and the preference reset, on the real main window: the values
// the dialog writes back, the fields it refuses, and the settings files a reset deletes.
#include "Dialog/dialogpreference.h"
#include "Dialog/dialogresetpreferences.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>

#include <memory>

namespace tst_preferenze {
namespace {

using tavemtest::RispostaDialogo;

// Answers the OK-or-Cancel questions as the test sets, counting them, and the folder
// chooser with the test's folder.
class PrompterPreferenze : public tavemtest::PrompterProva
{
public:
    // Records only the informative text, not the first argument, so a test can check both how many
    // questions were asked and how they were worded. The reply is whatever conferma holds at that
    // moment, and a test may change it between two questions.
    bool confirm(const QString&, const QString& informativeText) override
    {
        domande << informativeText;
        return conferma;
    }
    // Clearing cartellaScelta plays a cancelled chooser, since Qt's own folder chooser returns a
    // null string in that case.
    QString existingDirectory(const QString&, const QString&) override { return cartellaScelta; }

    bool conferma = true;
    QStringList domande;
    QString cartellaScelta;
};

using Finestra = tavemtest::FinestraProva<PrompterPreferenze>;

// Finds a widget at any depth below `d`. Both the object name and the class must match the form:
// otherwise findChild() returns null and, in a build with asserts, the run stops here instead of
// at a later null access.
template <class W>
W* figlio(QWidget* d, const char* nome)
{
    W* w = d->findChild<W*>(QLatin1String(nome));
    Q_ASSERT(w);
    return w;
}

QLineEdit* campo(QWidget* d, const char* nome)
{
    return figlio<QLineEdit>(d, nome);
}

// What the user's typing ends in: the text, then the field's end of editing.
void scrivi(QLineEdit* campo, const QString& testo)
{
    // QLineEdit::setText() never emits editingFinished(), so it is emitted by hand. Without it the
    // checks and the immediate writes that the dialog makes when a field is left would not run.
    campo->setText(testo);
    Q_EMIT campo->editingFinished();
}

// Clicks the real button, so the dialog's own OK and Cancel handling runs, refusals included. The
// button must be part of the box, as button() returns null for one that is not.
void premi(QDialog* d, QDialogButtonBox::StandardButton tasto)
{
    figlio<QDialogButtonBox>(d, "buttonBox")->button(tasto)->click();
}

// One undoable step, so that a cleared history shows.
void unPasso(MainWindow& w)
{
    // The stack takes ownership of the command. A plain QUndoCommand does nothing on undo or redo,
    // so only the count tells: 1 after this push on an empty stack, 0 once the history is cleared.
    w.undoStack->push(new QUndoCommand(QStringLiteral("passo")));
}

// Follows a user's path through the main window. Every test builds its own window, so no setting
// leaks from one to the next through the window's members.
class TestPreferenzeUtente : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The grid step and the panel's side chosen through the menu command: snapping lands
    // on the new grid and the drawing view moves left of the panel.
    void gridStepAndPanelSideThroughTheCommand()
    {
        Finestra f;
        MainWindow& w = f.w();
        // The panel has to start on the first side, or the swap checked at the end would prove
        // nothing.
        QCOMPARE(w.ui->splitter->widget(0), w.ui->parametri);
        // Set up before the trigger, because the dialog is answered while trigger() is still
        // running: the count of answers is already 1 when it returns.
        RispostaDialogo<DialogPreference> risposta([](DialogPreference* d) {
            scrivi(campo(d, "lineEdit_passogrigliax"), QStringLiteral("25"));
            figlio<QRadioButton>(d, "radioButton_destra")->click();
            premi(d, QDialogButtonBox::Ok);
        });
        w.ui->actionPreferenze->trigger();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(f.prompter.avvisi, QStringList());

        QCOMPARE(w.gPOG.grigliaPassoX, 25.0);
        w.gPOG.grigliaAttiva = true;
        // Leaves the grid as the only aid that can move the point. Any other snap, the tracking or
        // a visible or local origin could otherwise pull it elsewhere and hide a wrong grid step.
        for (bool* aggancio : {&w.gPOG.aggancioVertici, &w.gPOG.aggancioAsse, &w.gPOG.aggancioBaricentro,
                               &w.gPOG.aggancioIntersezioni, &w.gPOG.aggancioTangente, &w.gPOG.aggancioOrtogonale,
                               &w.gPOG.tracciamentoOrtogonale, &w.gPOG.tracciamentoParallelo, &w.gPOG.origVisibile,
                               &w.gPOX.origineLocale})
            *aggancio = false;
        w.getScene()->setMode(kDrawLine);
        TipoSelezione tipo = kNulla;
        // With the step at 25, x = 37 is 1.48 steps and goes to the nearest grid line, 1 step, so
        // 25. Only the x step was typed in this test.
        QCOMPARE(w.getScene()->aggiustaPunto(QPointF(0, 0), QPointF(37, -61), tipo, nullptr), QPointF(25, -50));

        // The stored position and the order of the splitter's widgets have to agree: 0 means the
        // panel comes first, 1 means the view does.
        QCOMPARE(w.posizionePannelloElementi, 1);
        QCOMPARE(w.ui->splitter->widget(0), static_cast<QWidget*>(w.ui->graphicsViewPrincipale));
        QCOMPARE(w.ui->splitter->widget(1), w.ui->parametri);
    }

    // Cancel keeps the copies out of the window; what the fields applied at once stays.
    void cancelKeepsOnlyWhatWasAppliedAtOnce()
    {
        Finestra f;
        MainWindow& w = f.w();
        const qreal passo = w.gPOG.grigliaPassoX;
        // The history must hold a step beforehand, so that a count of 0 after Cancel shows it was
        // really cleared.
        unPasso(w);
        RispostaDialogo<DialogPreference> risposta([](DialogPreference* d) {
            scrivi(campo(d, "lineEdit_passogrigliax"), QStringLiteral("40"));
            scrivi(campo(d, "lineEdit_maxBackup"), QStringLiteral("7"));
            figlio<QRadioButton>(d, "radioButton_destra")->click();
            // The first entry stands for one level. Changing it raises the confirmation, which the
            // prompter accepts by default, and the history is then cleared and limited before the
            // dialog closes.
            figlio<QComboBox>(d, "comboBox_numeroivelli")->setCurrentIndex(0);
            premi(d, QDialogButtonBox::Cancel);
        });
        w.ui->actionPreferenze->trigger();
        QCOMPARE(risposta.risposte, 1);
        // The grid step and the panel's side live in the dialog's copies until OK, so Cancel drops
        // both. The backup count and the undo limit below were written as soon as they were
        // edited, and Cancel does not take them back.
        QCOMPARE(w.gPOG.grigliaPassoX, passo);
        QCOMPARE(w.posizionePannelloElementi, 0);
        QCOMPARE(w.ui->splitter->widget(0), w.ui->parametri);
        QCOMPARE(w.gPOG.nMaxBackup, short(7));
        QCOMPARE(w.undoStack->count(), 0);
        // QUndoStack only accepts a new limit while it is empty, so a limit of 1 also shows that
        // the clearing came first.
        QCOMPARE(w.undoStack->undoLimit(), 1);
    }

    // With a drawing tool running, OK starts it again under the new insertion setting.
    void okRestartsTheRunningWallTool()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.ui->toolButton_Muri->click();
        QVERIFY(w.ui->toolButton_Muri->isChecked());
        QCOMPARE(w.getScene()->sceneMode, kDrawWall);
        // Built directly and never shown: a click on OK still runs accept() and sets result(), so
        // no modal loop is needed here.
        DialogPreference d(&w);
        figlio<QCheckBox>(&d, "checkBox_insert_2_click")->setChecked(true);
        premi(&d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(w.m_insert2Click);
        // QTRY_COMPARE keeps processing events until the mode changes or its time runs out, so the
        // tool may restart after the OK click has returned.
        QTRY_COMPARE(w.getScene()->sceneMode, kSetClickMouseMur_1);
    }
};

class TestDialogPreference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Calculate takes the bounds of the visible items, enlarges them one and a half times around
    // their centre and fills in the fields. Nothing reaches the window until OK, which also sets
    // the rectangles of the scene and of the view.
    void workAreaAroundTheVisibleContent()
    {
        Finestra f;
        MainWindow& w = f.w();
        for (CTipoLucRec* piano : std::as_const(w.mainHdl)) {
            for (QGraphicsItem* item : piano->childItems())
                item->setVisible(false);
        }
        // With every item hidden there are no bounds to measure, and the width already in the
        // field must stay as it was.
        DialogPreference d(&w);
        const QString larghezza = campo(&d, "lineEdit_larghezzaarea")->text();
        figlio<QPushButton>(&d, "pushButton_calculate_workArea")->click();
        QCOMPARE(campo(&d, "lineEdit_larghezzaarea")->text(), larghezza);

        // Plain items, without a pen that would widen their bounds; gone before the window.
        std::unique_ptr<QGraphicsRectItem> contenuto(new QGraphicsRectItem(0, 0, 100, 40, w.mainHdl.first()));
        // Hidden and far away on purpose: if it counted, the bounds would start near -500 and the
        // width would come out at about 900 instead of 150.
        std::unique_ptr<QGraphicsRectItem> nascosto(new QGraphicsRectItem(-500, -500, 10, 10, w.mainHdl.first()));
        contenuto->setPen(Qt::NoPen);
        nascosto->setVisible(false);
        figlio<QPushButton>(&d, "pushButton_calculate_workArea")->click();
        // The content is 100 by 40, so the area is 150 by 60. The default pen, 1 wide, would have
        // made the bounds 101 by 41 and the area 151.5 by 61.5.
        QCOMPARE(campo(&d, "lineEdit_larghezzaarea")->text(), w.FormatLunghezza().formatReal(150));
        QCOMPARE(campo(&d, "lineEdit_altezzaarea")->text(), w.FormatLunghezza().formatReal(60));
        QCOMPARE(campo(&d, "lineEdit_centrodisegnox")->text(), w.FormatCoordinate().formatReal(50));
        // The centre lies at y = 20 in the scene, where y grows downwards. The field shows
        // coordinates with y growing upwards, hence -20.
        QCOMPARE(campo(&d, "lineEdit_centrodisegnoy")->text(), w.FormatCoordinate().formatReal(-20));
        premi(&d, QDialogButtonBox::Ok);
        // Back in scene coordinates: the centre is (50, 20), so the corner is 50 - 75 = -25 and 20
        // - 30 = -10.
        QCOMPARE(w.gPOG.areaLavoro, QRectF(-25, -10, 150, 60));
        QCOMPARE(w.getScene()->sceneRect(), QRectF(-25, -10, 150, 60));
        // The view gets a margin of a fifth more around the same centre: 150 becomes 180 and 60
        // becomes 72, so the corner is 50 - 90 = -40 and 20 - 36 = -16.
        QCOMPARE(w.m_view->sceneRect(), QRectF(-40, -16, 180, 72));
    }

    // A stored count may be missing from the combo's entries. 7 is such a count and the combo then
    // shows 20, while 0 is the unlimited entry, as 0 also means no limit to QUndoStack.
    void undoLevelsOpenOnTheStoredEntry_data()
    {
        QTest::addColumn<int>("livelli");
        QTest::addColumn<QString>("voce");
        QTest::newRow("an entry") << 50 << "50";
        QTest::newRow("not an entry") << 7 << "20";
        QTest::newRow("unlimited") << 0 << "Illimitato";
    }
    void undoLevelsOpenOnTheStoredEntry()
    {
        QFETCH(int, livelli);
        QFETCH(QString, voce);
        Finestra f;
        MainWindow& w = f.w();
        w.gPOE.numeroLivelliAnnullaRipeti = livelli;
        DialogPreference d(&w);
        QCOMPARE(figlio<QComboBox>(&d, "comboBox_numeroivelli")->currentText(), voce);
        // Placing the combo on its entry while the dialog is being built must not pass for a
        // change by the user, which would ask to clear the history.
        QVERIFY(f.prompter.domande.isEmpty());
        premi(&d, QDialogButtonBox::Ok);
        // The row with 7 matters most: the combo shows 20, but an OK without a change must keep 7
        // and not store the entry on display.
        QCOMPARE(w.gPOE.numeroLivelliAnnullaRipeti, livelli);
    }

    // Confirmed, a new level count clears the history at once; declined, the combo goes
    // back and the history and the stored count stay.
    void undoLevelsAskFirst()
    {
        Finestra f;
        MainWindow& w = f.w();
        // 7 is not an entry, so the combo opens on 20, and 20 is what it must go back to after a
        // refusal.
        w.gPOE.numeroLivelliAnnullaRipeti = 7;
        unPasso(w);
        DialogPreference d(&w);
        auto* combo = figlio<QComboBox>(&d, "comboBox_numeroivelli");

        f.prompter.conferma = false;
        combo->setCurrentIndex(0);
        // Exactly one question: putting the combo back is itself a change of index and must not
        // ask again.
        QCOMPARE(f.prompter.domande.size(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("20"));
        QCOMPARE(w.undoStack->count(), 1);

        f.prompter.conferma = true;
        // The last entry is the unlimited one, so both the stack's limit and, after OK, the stored
        // count become 0.
        combo->setCurrentIndex(combo->count() - 1);
        QCOMPARE(f.prompter.domande.size(), 2);
        QCOMPARE(w.undoStack->count(), 0);
        QCOMPARE(w.undoStack->undoLimit(), 0);
        // The history and its limit change on confirmation, but the stored count waits for OK and
        // is still 7 here.
        QCOMPARE(w.gPOE.numeroLivelliAnnullaRipeti, 7);
        premi(&d, QDialogButtonBox::Ok);
        QCOMPARE(w.gPOE.numeroLivelliAnnullaRipeti, 0);
    }

    // A wrong field is told when it is left; OK then keeps the dialog open on the first
    // wrong field and applies nothing, even after a later field was right.
    void aWrongFieldKeepsTheDialogOpen_data()
    {
        // Each row names a field and a text it must refuse. 30001 is one more than the highest
        // backup count accepted in countsAndTimer().
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        QTest::newRow("letters as grid step") << "lineEdit_passogrigliax" << "abc";
        QTest::newRow("zero grid step") << "lineEdit_passogrigliay" << "0";
        QTest::newRow("negative width") << "lineEdit_larghezzaarea" << "-5";
        QTest::newRow("zero arrow step") << "lineEdit_passotraslazione" << "0";
        QTest::newRow("letters as centre") << "lineEdit_centrodisegnoy" << "x";
        QTest::newRow("30001 backups") << "lineEdit_maxBackup" << "30001";
        QTest::newRow("negative minutes") << "lineEdit_tempo" << "-1";
    }
    // The warnings count the two moments of refusal: one when the field is left, a second when OK
    // is pressed. The other edits are valid and must be held back as well, then applied together
    // once the field is mended.
    void aWrongFieldKeepsTheDialogOpen()
    {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        Finestra f;
        MainWindow& w = f.w();
        const tipoPOG prima = w.gPOG;
        const short backup = w.gPOG.nMaxBackup;
        DialogPreference d(&w);
        // The dialog has to be shown, or isVisible() could not tell an OK that was refused from
        // one that closed it.
        d.show();
        QLineEdit* errato = campo(&d, qPrintable(nome));
        scrivi(errato, testo);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        // A valid field edited after the wrong one: its success must not wipe out the memory of
        // the earlier error.
        scrivi(campo(&d, "lineEdit_altezzaarea"), QStringLiteral("300"));
        figlio<QCheckBox>(&d, "checkBox_visibile")->setChecked(!prima.grigliaVisibile);
        premi(&d, QDialogButtonBox::Ok);
        QCOMPARE(f.prompter.avvisi.size(), 2);
        QCOMPARE(f.prompter.avvisi.last(), QStringLiteral("Errore nei dati"));
        QVERIFY(d.isVisible());
        // The focus has to return to the wrong field, not stay on the height, which was edited
        // last.
        QCOMPARE(d.focusWidget(), errato);
        QCOMPARE(w.gPOG.grigliaVisibile, prima.grigliaVisibile);
        QCOMPARE(w.gPOG.areaLavoro, prima.areaLavoro);
        QCOMPARE(w.gPOG.grigliaPassoX, prima.grigliaPassoX);
        QCOMPARE(w.gPOG.nMaxBackup, backup);

        // Mended, the same OK applies.
        scrivi(errato, QStringLiteral("30"));
        // 30 is valid for every field in the rows, be it a step, a width, a coordinate, a backup
        // count or minutes, so one value mends them all.
        premi(&d, QDialogButtonBox::Ok);
        QCOMPARE(f.prompter.avvisi.size(), 2);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The height typed before the refused OK was kept in the dialog and needs no retyping.
        QCOMPARE(w.gPOG.areaLavoro.height(), 300.0);
    }

    // The counts and the minutes are written to the window as the fields are left, but the running
    // timer is only brought into line at OK.
    void countsAndTimer()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.setSalvataggioAutomatico(true);
        w.setMinuteSave(5);
        w.setTimerSave(w.minuteSave());
        QVERIFY(w.m_timerSave.isActive());
        DialogPreference d(&w);
        scrivi(campo(&d, "lineEdit_maxBackup"), QStringLiteral("30000"));
        QCOMPARE(w.gPOG.nMaxBackup, short(30000));
        // Far above the 32767 a short can hold, so this count must not be narrowed the way the
        // backup count is, which stops at 30000.
        scrivi(campo(&d, "lineEdit_numerooperazioni"), QStringLiteral("3000000"));
        QCOMPARE(w.m_maxNumOperazioni, 3000000);
        // Zero minutes is a valid entry, unlike -1, and it means no timed saving: the timer still
        // runs until OK and is stopped there.
        scrivi(campo(&d, "lineEdit_tempo"), QStringLiteral("0"));
        QCOMPARE(w.minuteSave(), 0);
        QVERIFY(f.prompter.avvisi.isEmpty());
        QVERIFY(w.m_timerSave.isActive());
        premi(&d, QDialogButtonBox::Ok);
        QVERIFY(!w.m_timerSave.isActive());
    }

    // Switched off, the autosave fields cannot be put right, so a wrong one no longer
    // holds OK back.
    void autosaveOffDisablesItsFields()
    {
        Finestra f;
        MainWindow& w = f.w();
        // Set before the dialog is built, since the dialog takes the enabled state of the two
        // fields from it when it opens.
        w.setSalvataggioAutomatico(false);
        DialogPreference d(&w);
        auto* attivo = figlio<QCheckBox>(&d, "checkBox_attivasalvataggioautomatico");
        QVERIFY(!campo(&d, "lineEdit_numerooperazioni")->isEnabled());
        QVERIFY(!campo(&d, "lineEdit_tempo")->isEnabled());
        attivo->setChecked(true);
        QVERIFY(campo(&d, "lineEdit_numerooperazioni")->isEnabled());
        QVERIFY(campo(&d, "lineEdit_tempo")->isEnabled());

        // The field is enabled at this point, so the wrong text counts as an error. Unticking the
        // box then disables the field, and OK must leave it out of its check.
        scrivi(campo(&d, "lineEdit_tempo"), QStringLiteral("x"));
        attivo->setChecked(false);
        premi(&d, QDialogButtonBox::Ok);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!w.salvataggioAutomatico());
    }

    // A cancelled chooser keeps the folder there was; a chosen one is stored at OK.
    void backupFolder()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.gPOG.pathFolderBackup = QStringLiteral("/copie/vecchie");
        DialogPreference d(&w);
        // Copying the chooser's result into the field without a check would wipe the old folder
        // here.
        f.prompter.cartellaScelta.clear();
        figlio<QPushButton>(&d, "pushButton_sfoglia")->click();
        QCOMPARE(campo(&d, "lineEdit_pathBackup")->text(), QStringLiteral("/copie/vecchie"));
        f.prompter.cartellaScelta = QStringLiteral("/copie/nuove");
        figlio<QPushButton>(&d, "pushButton_sfoglia")->click();
        premi(&d, QDialogButtonBox::Ok);
        QCOMPARE(w.gPOG.pathFolderBackup, QStringLiteral("/copie/nuove"));
    }
};

// The settings files by group, as the user's folder holds them.
const QStringList kAmbiente = {
    QStringLiteral(DEFAULT_SAVE),      QStringLiteral(SPESSORI_SAVE),  QStringLiteral(ANGLE_SAVE),
    QStringLiteral(COLOR_SAVE),        QStringLiteral("italian/" COLOR_SAVE),
    QStringLiteral(UNIT_SAVE),         QStringLiteral(SUNLIGHT_SAVE),  QStringLiteral(VECTORIAL_SAVE),
    QStringLiteral(CAMERA_SAVE),       QStringLiteral(STRATI_SAVE),    QStringLiteral("italian/" STRATI_SAVE),
    QStringLiteral(STRATIGRAFIE_SAVE), QStringLiteral("italian/" STRATIGRAFIE_SAVE),
    QStringLiteral(RECENT_SAVE),       QStringLiteral(LAST_PATH),      QStringLiteral(OSPRAY_PATH),
};
// The picture stands for the whole textures folder: creating it creates the folder too, which a
// reset of the materials must remove along with its content.
const QStringList kMateriali = {QStringLiteral(MATERIALS_SAVE), QStringLiteral("italian/" MATERIALS_SAVE),
                                QStringLiteral(TEXTURE_FOLDER "/legno.png")};
// Two files, the user's own and the language copy, so that a failure on the first can show whether
// the second is still tried.
const QStringList kRiempimenti = {QStringLiteral(FILLS_SAVE), QStringLiteral("italian/" FILLS_SAVE)};
const QStringList kModuli = {
    QStringLiteral(SUPERROT_SAVE),    QStringLiteral(SUPERPIPE_SAVE),    QStringLiteral(ESTRUSION_SAVE),
    QStringLiteral(SUPER2D3D_SAVE),   QStringLiteral(SUPERRAIL_SAVE),    QStringLiteral(SPIRALSTAIR_SAVE),
    QStringLiteral(FLOORANDROOF_SAVE), QStringLiteral(ROOFTALES_SAVE),
};
// Never touched by a reset.
const QStringList kAltri = {QStringLiteral("materials2.tvmcfg"), QStringLiteral("Advanced_materials.mats"),
                            QStringLiteral("modulok.tvmcfg"), QStringLiteral("xyzformat.tvmcfg")};

// Names are relative to the user's settings folder and may include a subfolder, such as the
// language one.
QString nelleImpostazioni(const QString& nome)
{
    return fileImpostazioni::percorsoUtente(nome);
}

// Opening a file does not create its folders, so mkpath() comes first for the names in a
// subfolder. A failed QVERIFY only returns from this helper: the test is marked as failed but its
// body goes on.
void creaFile(const QString& nome)
{
    const QString percorso = nelleImpostazioni(nome);
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Tests compare the size of this set with that of the list, so the names in a group must be
// distinct: a duplicate would be counted once here and twice there. A folder with the same name
// counts as present too.
QSet<QString> presenti(const QStringList& nomi)
{
    QSet<QString> trovati;
    for (const QString& nome : nomi) {
        if (QFileInfo::exists(nelleImpostazioni(nome)))
            trovati << nome;
    }
    return trovati;
}

// The window first: its start reads the settings files, and would set aside the
// stand-ins this writes for them.
struct FinestraConImpostazioni : Finestra {
    // The base class is constructed before this body runs, which is what puts the window's start
    // ahead of the files.
    FinestraConImpostazioni()
    {
        for (const QStringList& gruppo : {kAmbiente, kMateriali, kRiempimenti, kModuli, kAltri}) {
            for (const QString& nome : gruppo)
                creaFile(nome);
        }
    }
};

// Filled by position in the tests, so the order of the members matters: {false, true, false,
// false, false} asks for the materials alone.
struct Scelte {
    bool ambiente;
    bool materiali;
    bool riempimenti;
    bool moduli;
    bool annulla;
};

// The reset run from the preferences dialog, its choice dialog answered with `scelte`
// and OK (or Cancel).
int resetCon(MainWindow& w, Scelte scelte, bool ok = true)
{
    // Every box is set explicitly, on or off, because the dialog opens with the operating
    // environment already ticked.
    RispostaDialogo<DialogResetPreferences> risposta([=](DialogResetPreferences* d) {
        figlio<QCheckBox>(d, "checkBox_env_operative")->setChecked(scelte.ambiente);
        figlio<QCheckBox>(d, "checkBox_mat")->setChecked(scelte.materiali);
        figlio<QCheckBox>(d, "checkBox_fill")->setChecked(scelte.riempimenti);
        figlio<QCheckBox>(d, "checkBox_module")->setChecked(scelte.moduli);
        figlio<QCheckBox>(d, "checkBox_resetannullaripeti")->setChecked(scelte.annulla);
        premi(d, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    // The preferences dialog is never accepted, so whatever changes comes from the reset alone.
    // The click returns once the choice dialog has been answered, and callers check the files
    // straight away.
    DialogPreference d(&w);
    figlio<QPushButton>(&d, "pushButton")->click();
    return risposta.risposte;
}

class TestResetPreferenze : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test and every data row. Without it, leftovers would break
    // later tests: the folder that takes the fills file's name in
    // aFailedDeletionIsToldAndTheNextFileTried() would stop creaFile() from opening that file.
    void init() { QDir(fileImpostazioni::cartellaUtente()).removeRecursively(); }

    // Accepts the choice dialog as it opens: only the environment is ticked, so only that group
    // goes, with neither a question nor a warning.
    void theDefaultChoice()
    {
        FinestraConImpostazioni f;
        // Filled inside the answer, while the choice dialog still exists, and checked after it has
        // closed.
        bool ambiente = false;
        RispostaDialogo<DialogResetPreferences> risposta([&](DialogResetPreferences* d) {
            ambiente = d->ambienteOperativo() && !d->materiali() && !d->riempimenti() && !d->moduli()
                && !d->annullaRipeti();
            premi(d, QDialogButtonBox::Ok);
        });
        DialogPreference d(&f.w());
        figlio<QPushButton>(&d, "pushButton")->click();
        QCOMPARE(risposta.risposte, 1);
        QVERIFY(ambiente);
        QCOMPARE(presenti(kAmbiente), QSet<QString>());
        for (const QStringList& gruppo : {kMateriali, kRiempimenti, kModuli, kAltri})
            QCOMPARE(presenti(gruppo).size(), gruppo.size());
        QVERIFY(f.prompter.avvisi.isEmpty());
        QVERIFY(f.prompter.domande.isEmpty());
    }

    // The number is the group's index in the list built by the test. Index 0, the environment, is
    // left to theDefaultChoice().
    void eachGroupAlone_data()
    {
        QTest::addColumn<int>("gruppo");
        QTest::newRow("materials") << 1;
        QTest::newRow("fills") << 2;
        QTest::newRow("generators") << 3;
    }
    void eachGroupAlone()
    {
        QFETCH(int, gruppo);
        FinestraConImpostazioni f;
        const QList<QStringList> gruppi = {kAmbiente, kMateriali, kRiempimenti, kModuli};
        // Just one box is ticked per row. For the fills, row 2, the loop expects 0 files left at
        // index 2 and full groups at 0, 1 and 3.
        QCOMPARE(resetCon(f.w(), {false, gruppo == 1, gruppo == 2, gruppo == 3, false}), 1);
        for (int i = 0; i < gruppi.size(); ++i)
            QCOMPARE(presenti(gruppi.at(i)).size(), i == gruppo ? 0 : gruppi.at(i).size());
        QCOMPARE(presenti(kAltri).size(), kAltri.size());
        // An emptied textures folder is not enough, the folder itself has to be gone.
        if (gruppo == 1)
            QVERIFY(!QFileInfo::exists(nelleImpostazioni(QStringLiteral(TEXTURE_FOLDER))));
    }

    // The undo choice touches no file, and it is the one that needs a confirmation: refused, the
    // step stays; accepted, the history is emptied.
    void undoHistoryAloneAsksOnce()
    {
        FinestraConImpostazioni f;
        MainWindow& w = f.w();
        unPasso(w);
        f.prompter.conferma = false;
        QCOMPARE(resetCon(w, {false, false, false, false, true}), 1);
        // Comparing the whole list checks the wording and also that nothing else was asked.
        QCOMPARE(f.prompter.domande, QStringList{QStringLiteral("Vuoi annullare tutti i livelli di Annulla-Ripeti?")});
        QCOMPARE(w.undoStack->count(), 1);
        f.prompter.conferma = true;
        resetCon(w, {false, false, false, false, true});
        QCOMPARE(w.undoStack->count(), 0);
        for (const QStringList& gruppo : {kAmbiente, kMateriali, kRiempimenti, kModuli, kAltri})
            QCOMPARE(presenti(gruppo).size(), gruppo.size());
    }

    // Every box is ticked, so only the Cancel can explain that the files and the history survive
    // and that the undo question never came up.
    void aCancelledChoiceDeletesNothing()
    {
        FinestraConImpostazioni f;
        unPasso(f.w());
        QCOMPARE(resetCon(f.w(), {true, true, true, true, true}, false), 1);
        for (const QStringList& gruppo : {kAmbiente, kMateriali, kRiempimenti, kModuli, kAltri})
            QCOMPARE(presenti(gruppo).size(), gruppo.size());
        QVERIFY(f.prompter.domande.isEmpty());
        QCOMPARE(f.w().undoStack->count(), 1);
    }

    // A fills file that cannot go (a folder took its name) is told once, with the
    // system's reason, and the language copy is still deleted.
    void aFailedDeletionIsToldAndTheNextFileTried()
    {
        FinestraConImpostazioni f;
        const QString fills = nelleImpostazioni(QStringLiteral(FILLS_SAVE));
        QVERIFY(QFile::remove(fills));
        // The inner folder keeps the obstacle from being empty, so removing it as an empty folder
        // would fail as well.
        QVERIFY(QDir().mkpath(fills + QStringLiteral("/dentro")));
        QCOMPARE(resetCon(f.w(), {false, false, true, false, false}), 1);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        // The expected text comes from failing at the same removal here, so the test does not
        // depend on the wording of one system or language.
        QFile prova(fills);
        QVERIFY(!prova.remove());
        QCOMPARE(f.prompter.avvisi.first(), prova.errorString());
        QVERIFY(QFileInfo(fills).isDir());
        QVERIFY(!QFileInfo::exists(nelleImpostazioni(QStringLiteral("italian/" FILLS_SAVE))));
    }

    // A link in place of the textures folder goes as a link: what it points to stays.
    void aTexturesLinkIsNotFollowed()
    {
        FinestraConImpostazioni f;
        QTemporaryDir fuori;
        QFile esterno(fuori.filePath(QStringLiteral("mia.png")));
        QVERIFY(esterno.open(QIODevice::WriteOnly));
        esterno.close();
        const QString texture = nelleImpostazioni(QStringLiteral(TEXTURE_FOLDER));
        // The constructor has already made a real textures folder, and QFile::link() does not
        // replace something that exists under that name.
        QVERIFY(QDir(texture).removeRecursively());
        QVERIFY(QFile::link(fuori.path(), texture));
        resetCon(f.w(), {false, true, false, false, false});
        // exists() follows links and is false for one whose target is gone, so the link itself is
        // checked separately.
        QVERIFY(!QFileInfo(texture).isSymLink());
        QVERIFY(!QFileInfo::exists(texture));
        // Following the link while deleting would have taken this file, which lies outside the
        // settings folder.
        QVERIFY(QFileInfo::exists(esterno.fileName()));
    }
};

// The test classes carry Q_OBJECT in a .cpp file, so the moc output has to be included at the end,
// after their definitions.
TAVEM_TEST(TestPreferenzeUtente)
TAVEM_TEST(TestDialogPreference)
TAVEM_TEST(TestResetPreferenze)

} // namespace
} // namespace tst_preferenze

#include "tst_preferenze.moc"
