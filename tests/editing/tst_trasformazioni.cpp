// The transform commands as the user runs them: menu actions, their dialogs filled and
// confirmed, then the plan and the undo stack checked; the origins and offset switches.
#include "app/formmainwindow.h"
#include "editing/sub1_unit.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/gestoriprova.h"
#include "tests/testrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QUndoStack>

#include <OgreVector.h>

namespace tst_trasformazioni {
namespace {

// Runs the transform commands on small drawings, through menu actions and their dialogs, a button
// handler or direct calls, and checks the geometry and the undo stack afterwards. The helpers find
// dialog widgets by object name, fill them in, and read elements back in scene coordinates. Each
// test builds its own FinestraTrasforma and draws on it; where a selection matters it is set
// before the command starts. Tests that need a dialog give conDialogo two callables: one that
// works on the open dialog, one that triggers the action opening it. Scene y grows downwards,
// while the y typed by the user grows upwards.
QLineEdit* campo(QDialog* d, const char* nome)
{
    return d->findChild<QLineEdit*>(QString::fromLatin1(nome));
}

// The default type is enough to click a button or ask its state whatever its concrete class.
// Naming a class narrows the search: a widget with that name but another class is not found and
// the result is null.
template <typename T = QAbstractButton>
T* pulsante(QDialog* d, const char* nome)
{
    return d->findChild<T*>(QString::fromLatin1(nome));
}

void scrivi(QDialog* d, const char* nome, const QString& testo)
{
    QLineEdit* c = campo(d, nome);
    // A failed check returns from this helper only. The test is marked as failed, but the calling
    // lambda goes on with its next statement.
    QVERIFY2(c, nome);
    c->setText(testo);
}

void conferma(QDialog* d)
{
    // Clicks the real Ok button instead of calling accept(), so whatever the dialog attaches to
    // that button runs as it does for the user. Without the box or the button nothing is clicked.
    auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (box && box->button(QDialogButtonBox::Ok))
        box->button(QDialogButtonBox::Ok)->click();
}

// The segments a floor shows, in scene coordinates.
QList<QLineF> segmentiDi(CTipoLucRec* piano)
{
    // The lines come in listItem() order, which the tests do not rely on: with several segments on
    // a floor they use contains(), with one they compare the whole list.
    QList<QLineF> linee;
    for (CTipiElementi* e : piano->listItem()) {
        if (auto* s = dynamic_cast<CTipoSegRec*>(e))
            linee.append(lineaScena(s));
    }
    return linee;
}

// The axes of a floor's walls, in the scene.
QList<QLineF> assiMuri(CTipoLucRec* piano)
{
    QList<QLineF> assi;
    for (CTipiElementi* e : piano->listItem()) {
        // line() is in the wall's own coordinates, so both ends are mapped; comparing the raw
        // lines would miss a wall whose item had moved while its line stayed the same.
        if (auto* m = dynamic_cast<CTipoMurRec*>(e))
            assi.append(QLineF(m->mapToScene(m->line().p1()), m->mapToScene(m->line().p2())));
    }
    return assi;
}

// Replaces the whole selection; an empty list leaves nothing selected. Qt ignores
// setSelected(true) on items that are hidden, disabled or not selectable, so the items must be
// none of these.
void seleziona(FinestraTrasforma& win, const QList<QGraphicsItem*>& items)
{
    // Holds the flag at true while the items are selected and the state is worked out, then gives
    // it back its former value on return, so one call does not affect what the test does next.
    QScopedValueRollback<bool> tutti(win.selezionaTutto, true);
    win.scena()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    // The window's selection state and list are refreshed by hand, and only after the loop: taken
    // earlier they would describe the previous selection when the command runs.
    win.m_statoSelezione = win.verificaSelezione(false);
    win.m_list_currentSelection = win.scena()->listSelectedItem(true, false);
}

// The floor goes both into the scene and into mainHdl, the window's list of floors. win.piano is
// not changed, so elements drawn without naming a floor still go to the first one.
CTipoLucRec* nuovoPiano(FinestraTrasforma& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.scena()->addItem(piano);
    win.mainHdl.append(piano);
    return piano;
}

// Qt Test runs each private slot as a test. A slot ending in _data only fills a table, and the
// slot of the same name then runs once per row, here with a new window each time.
class TestTrasformazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Nothing selected: the z row hidden, the whole floor moves, nothing stays selected;
    // y is the user's (upwards) and is shown again at the next opening.
    void translateTheActiveFloor()
    {
        FinestraTrasforma win;
        win.segmento(QLineF(0, 0, 100, 0));
        win.segmento(QLineF(0, 50, 100, 50));
        seleziona(win, {});
        bool zNascosta = false;
        QVERIFY(win.conDialogo(
            [&](QDialog* d) {
                // isVisibleTo() asks whether the field would show within the dialog, so it also
                // notices when a container holding the whole row has been hidden.
                zNascosta = !campo(d, "lineEdit_trasla_z")->isVisibleTo(d);
                scrivi(d, "lineEdit_trasla_x", QStringLiteral("30"));
                scrivi(d, "lineEdit_trasla_y", QStringLiteral("10"));
                conferma(d);
            },
            [&] { win.ui->actionTrasla->trigger(); }));
        QVERIFY(zNascosta);
        // The 10 typed upwards is stored as -10 in scene terms. With x 30, the segment at y 0 goes
        // to y -10 and the one at y 50 goes to y 40, both running from x 30 to x 130.
        QCOMPARE(win.gPOX.traslazioneY, -10.0);
        QList<QLineF> linee = segmentiDi(win.piano);
        QCOMPARE(linee.size(), 2);
        QVERIFY(linee.contains(QLineF(30, -10, 130, -10)));
        QVERIFY(linee.contains(QLineF(30, 40, 130, 40)));
        QVERIFY(win.scena()->selectedItems().isEmpty());
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        linee = segmentiDi(win.piano);
        QVERIFY(linee.contains(QLineF(0, 0, 100, 0)));
        QVERIFY(linee.contains(QLineF(0, 50, 100, 50)));
        // The second opening only reads the field and confirms nothing. The stored -10 must come
        // back as 10, written in the window's own length format, although the move itself has been
        // undone.
        QString yMostrata;
        win.conDialogo([&](QDialog* d) { yMostrata = campo(d, "lineEdit_trasla_y")->text(); },
                       [&] { win.ui->actionTrasla->trigger(); });
        QCOMPARE(yMostrata, win.FormatLunghezza().formatReal(10));
    }

    // A selection moves and stays selected; a locked element stays put; a polygon takes
    // its holes along and one undo restores it.
    void translateTheSelection()
    {
        FinestraTrasforma win;
        CTipoSegRec* bloccato = win.segmento(QLineF(0, 0, 100, 0));
        // The locked segment is put in the selection on purpose: being selected must not be enough
        // to move it.
        bloccato->setBloccato(true);
        CTipoSolSpezRec* p = win.poligono(QPolygonF({{0, 100}, {300, 100}, {300, 300}, {0, 300}}));
        win.poligono(QPolygonF({{20, 120}, {60, 120}, {60, 160}}), p);
        win.poligono(QPolygonF({{200, 200}, {250, 200}, {250, 250}}), p);
        seleziona(win, {bloccato, p});
        win.conDialogo(
            [&](QDialog* d) {
                QVERIFY(campo(d, "lineEdit_trasla_z")->isVisibleTo(d));
                scrivi(d, "lineEdit_trasla_x", QStringLiteral("10"));
                scrivi(d, "lineEdit_trasla_y", QStringLiteral("0"));
                scrivi(d, "lineEdit_trasla_z", QStringLiteral("0"));
                conferma(d);
            },
            [&] { win.ui->actionTrasla->trigger(); });
        QCOMPARE(lineaScena(bloccato), QLineF(0, 0, 100, 0));
        // The moved polygon is a new element, not p shifted in place, so it has to be looked up in
        // the floor again. After the undo p must be live and visible, while the copy is only
        // hidden and can still be queried.
        CTipoSolSpezRec* copia = nullptr;
        for (CTipiElementi* e : win.piano->listItem()) {
            if (auto* q = dynamic_cast<CTipoSolSpezRec*>(e))
                copia = q;
        }
        QVERIFY(copia && copia != p);
        QVERIFY(copia->isSelected());
        QCOMPARE(verticiScena(copia).first(), QPointF(10, 100));
        int fori = 0;
        // Children of the polygon may be of other kinds too, so only those of polygon type are
        // counted as holes.
        for (QGraphicsItem* figlio : copia->childItems())
            fori += figlio->type() == tipoItem(TYPE_POLYGON) ? 1 : 0;
        QCOMPARE(fori, 2);
        win.undoStack->undo();
        QVERIFY(p->isVisible() && !p->deleted());
        QVERIFY(!copia->isVisible());
        QCOMPARE(verticiScena(p).first(), QPointF(0, 100));
    }

    // A wall moved away from a corner: one undo brings both walls back as they were.
    void translateAWallAwayFromACorner()
    {
        FinestraTrasforma win;
        win.muro(QLineF(0, 0, 300, 0));
        CTipoMurRec* b = win.muro(QLineF(300, 0, 300, 200));
        // The macro gathers whatever the joining of the walls pushes into a single entry. The
        // index taken after it is the baseline from which the translation must add exactly one.
        win.undoStack->beginMacro(QStringLiteral("angolo"));
        CTipoMurRec::fondiMuroNelPiano(b);
        win.undoStack->endMacro();
        const int dopoAngolo = win.undoStack->index();
        const QList<QLineF> prima = assiMuri(win.piano);
        QList<CTipiElementi*> verticali;
        for (CTipiElementi* e : win.piano->listItem()) {
            // The unchecked cast relies on the floor listing nothing but walls. A zero dx picks
            // out the vertical one, and the size check below makes sure there is exactly one
            // before first() is used.
            if (static_cast<CTipoMurRec*>(e)->line().dx() == 0)
                verticali.append(e);
        }
        QCOMPARE(verticali.size(), 1);
        seleziona(win, {verticali.first()->graphicsItem()});
        // Called directly, with no dialog. A shift of 500 along x takes the vertical wall well
        // clear of the corner at x 300, so the joint between the two walls has to change as well.
        traslaSelezioneCm(verticali, 500, 0);
        QCOMPARE(win.undoStack->index(), dopoAngolo + 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Traslazione"));
        QVERIFY(assiMuri(win.piano) != prima);
        win.undoStack->undo();
        const QList<QLineF> dopo = assiMuri(win.piano);
        QCOMPARE(dopo.size(), prima.size());
        // The undo may list the walls in another order, so equal counts and a search for each
        // earlier axis stand in for comparing the lists.
        for (const QLineF& l : prima)
            QVERIFY(dopo.contains(l));
    }

    // +90 turns a segment pointing right to point up, with undo suspended and not.
    void rotateByNinety_data()
    {
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("recorded") << false;
        QTest::newRow("undo suspended") << true;
    }
    void rotateByNinety()
    {
        QFETCH(bool, sospeso);
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        seleziona(win, {s});
        win.setSospendiUndoRedo(sospeso);
        win.conDialogo(
            [&](QDialog* d) {
                scrivi(d, "lineEdit_angolo", QStringLiteral("90"));
                // The object name differs between dialogs: radioButton_origin here,
                // radioButton_origine in the deform and mirror ones.
                pulsante<QRadioButton>(d, "radioButton_origin")->setChecked(true);
                pulsante(d, "pushButton_ruota")->click();
            },
            [&] { win.ui->actionRuota->trigger(); });
        // Turning (100, 0) by 90 about the origin gives (0, -100), which is up because scene y
        // grows down. The tolerance absorbs the rounding of the rotation. Both rows expect the
        // same geometry; only the entry count differs.
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(0, -100), 1e-6));
        QCOMPARE(win.undoStack->count(), sospeso ? 0 : 1);
    }

    // The dialogs refuse what is no transform, and stay open.
    void dialogsRefuseNoTransform_data()
    {
        // Each row gives an action's object name, the fields to fill, their values, the button to
        // press and a piece of the expected warning. Fields and values are paired by index, so the
        // two lists need the same length.
        QTest::addColumn<QByteArray>("azione");
        QTest::addColumn<QStringList>("campi");
        QTest::addColumn<QStringList>("valori");
        QTest::addColumn<QByteArray>("bottone");
        QTest::addColumn<QString>("messaggio");
        const QStringList deforma{"lineEdit_asse_X", "lineEdit_asse_Y", "lineEdit_asse_Z"};
        QTest::newRow("rotate 0") << QByteArray("actionRuota") << QStringList{"lineEdit_angolo"}
                                  << QStringList{"0"} << QByteArray("pushButton_ruota")
                                  << QStringLiteral("Nessuna rotazione scelta!");
        // The fields take expressions, so the refusal must look at the computed value and not at
        // the text: 2-2 is a rotation by 0.
        QTest::newRow("rotate 2-2") << QByteArray("actionRuota") << QStringList{"lineEdit_angolo"}
                                    << QStringList{"2-2"} << QByteArray("pushButton_ruota")
                                    << QStringLiteral("Nessuna rotazione scelta!");
        QTest::newRow("deform 1 1 1") << QByteArray("actionDeforma") << deforma << QStringList{"1", "1", "1"}
                                      << QByteArray("pushButton_ruota")
                                      << QStringLiteral("Nessuna Deformazione scelta!");
        // 2/2 gives 1 and 1,0 with a decimal comma is also 1, so all three factors leave the
        // drawing as it is.
        QTest::newRow("deform 2/2") << QByteArray("actionDeforma") << deforma << QStringList{"2/2", "1,0", "1"}
                                    << QByteArray("pushButton_ruota")
                                    << QStringLiteral("Nessuna Deformazione scelta!");
        // A factor of 0 does change the drawing, by flattening it, so it gets a different warning
        // from three factors of 1.
        QTest::newRow("deform by 0") << QByteArray("actionDeforma") << deforma << QStringList{"0", "1", "1"}
                                     << QByteArray("pushButton_ruota") << QStringLiteral("nullo");
        QTest::newRow("mirror without axis") << QByteArray("actionInverti") << QStringList{} << QStringList{}
                                             << QByteArray("pushButton_Inverti")
                                             << QStringLiteral("Nessuna inversione scelta!");
        QTest::newRow("roto-translate scale 0")
            << QByteArray("actionRototrasla") << QStringList{"lineEdit_scala"} << QStringList{"0"}
            << QByteArray("pushButton") << QStringLiteral("nullo");
    }
    void dialogsRefuseNoTransform()
    {
        QFETCH(QByteArray, azione);
        QFETCH(QStringList, campi);
        QFETCH(QStringList, valori);
        QFETCH(QByteArray, bottone);
        QFETCH(QString, messaggio);
        FinestraTrasforma win;
        win.segmento(QLineF(0, 0, 100, 0));
        // The dialogs start from choices kept in gPOX. These are cleared first, or an axis still
        // set there would turn the row without an axis into a valid mirror.
        win.gPOX.invAsseX = false;
        win.gPOX.invAsseY = false;
        win.gPOX.rotoTraslazioneUseMouse = false;
        bool restaAperto = false;
        win.conDialogo(
            [&](QDialog* d) {
                // Only a dialog that has this box gets the click. Scaling must be ticked for the
                // typed 0 to count, since unticked scaling uses 1. The click toggles, so it relies
                // on the box starting unticked.
                if (auto* scala = pulsante<QCheckBox>(d, "checkBox_scalatura"))
                    scala->click();
                for (int i = 0; i < campi.size(); ++i)
                    scrivi(d, campi.at(i).toLatin1().constData(), valori.at(i));
                pulsante(d, bottone.constData())->click();
                // Visibility is read inside the lambda, straight after the click, while the dialog
                // is still there to be asked.
                restaAperto = d->isVisible();
            },
            [&] { win.findChild<QAction*>(QString::fromLatin1(azione))->trigger(); });
        QVERIFY(restaAperto);
        QCOMPARE(win.prompter.avvisi.size(), 1);
        QVERIFY2(win.prompter.avvisi.first().contains(messaggio), qPrintable(win.prompter.avvisi.first()));
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Near-zero angles and factors are transforms; nothing selected leaves no centre choice.
    void dialogsAcceptTheSmallest()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        seleziona(win, {});
        bool accettato = false;
        win.conDialogo(
            [&](QDialog* d) {
                scrivi(d, "lineEdit_angolo", QStringLiteral("0.0001"));
                pulsante(d, "pushButton_ruota")->click();
                accettato = !d->isVisible();
            },
            [&] { win.ui->actionRuota->trigger(); });
        QVERIFY(accettato);
        // Another reference is preset before the dialog opens. With nothing selected the dialog
        // must still come up with the origin checked and the centre button disabled.
        win.gPOX.refDef = 2;
        bool baricentroSpento = false;
        bool origineScelta = false;
        win.conDialogo(
            [&](QDialog* d) {
                baricentroSpento = !pulsante(d, "radioButton_baricentro")->isEnabled();
                origineScelta = pulsante(d, "radioButton_origine")->isChecked();
                scrivi(d, "lineEdit_asse_X", QStringLiteral("1"));
                scrivi(d, "lineEdit_asse_Y", QStringLiteral("1"));
                // One factor a little off 1 is enough: the other two are exactly 1 and the dialog
                // must still accept.
                scrivi(d, "lineEdit_asse_Z", QStringLiteral("1.0001"));
                pulsante(d, "pushButton_ruota")->click();
                accettato = !d->isVisible();
            },
            [&] { win.ui->actionDeforma->trigger(); });
        QVERIFY(baricentroSpento);
        QVERIFY(origineScelta);
        QVERIFY(accettato);
        QVERIFY(win.prompter.avvisi.isEmpty());
        Q_UNUSED(s);
    }

    // Both mirror axes: a point reflection about the origin.
    void mirrorOnBothAxes()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(10, 20, 100, 50));
        seleziona(win, {s});
        // With the local origin off the reflection is about (0, 0), so (10, 20) becomes (-10, -20)
        // and (100, 50) becomes (-100, -50). The result is read from the floor and not through s,
        // so the check also holds if the command replaces the element.
        win.gPOX.origineLocale = false;
        win.conDialogo(
            [&](QDialog* d) {
                pulsante<QCheckBox>(d, "checkBox_inverti_X")->setChecked(true);
                pulsante<QCheckBox>(d, "checkBox_inverti_Y")->setChecked(true);
                pulsante<QRadioButton>(d, "radioButton_origine")->setChecked(true);
                pulsante(d, "pushButton_Inverti")->click();
            },
            [&] { win.ui->actionInverti->trigger(); });
        const QList<QLineF> linee = segmentiDi(win.piano);
        QCOMPARE(linee.size(), 1);
        QVERIFY(vicini(linee.first().p1(), QPointF(-10, -20), 1e-6));
        QVERIFY(vicini(linee.first().p2(), QPointF(-100, -50), 1e-6));
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(segmentiDi(win.piano), QList<QLineF>{QLineF(10, 20, 100, 50)});
    }

    // The quick buttons turn the selection about the centre of its box; with nothing
    // selected they say so.
    void quickTurnButtons()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        seleziona(win, {});
        QVERIFY(tavemtest::chiamaGestore(win, "on_toolButton_orario_clicked"));
        QCOMPARE(win.prompter.avvisi, QStringList{QStringLiteral("Nessun elemento selezionato")});
        seleziona(win, {s});
        // The box is measured before the turn, because turning the segment changes it.
        QRectF riquadro;
        for (QGraphicsItem* item : win.scena()->selectedItems())
            riquadro |= item->mapRectToScene(item->boundingRect());
        QVERIFY(tavemtest::chiamaGestore(win, "on_toolButton_orario_clicked"));
        // Clockwise on screen: the right end goes down (scene y grows down), about the
        // centre of the box.
        const QLineF l = lineaScena(s);
        // With the centre at (50, 0), the quarter turn takes the left end to (50, -50) and the
        // right end to (50, 50), so dx falls to zero and p2 lies below p1.
        QVERIFY(vicini(l.center(), riquadro.center(), 1e-6));
        QVERIFY(l.p2().y() > l.p1().y());
        QVERIFY(std::abs(l.dx()) < 1e-6);
    }

    // The drawing over three floors, one disabled: one entry that undoes every floor;
    // the disabled floor stays disabled.
    void translateTheDrawing()
    {
        FinestraTrasforma win;
        CTipoLucRec* secondo = nuovoPiano(win);
        CTipoLucRec* terzo = nuovoPiano(win);
        terzo->setEnabled(false);
        // Lengths 10, 20 and 30 tell the floors apart, so a segment restored to the wrong floor
        // would show up in the checks after the undo.
        win.segmento(QLineF(0, 0, 10, 0));
        win.segmento(QLineF(0, 0, 20, 0), secondo);
        win.segmento(QLineF(0, 0, 30, 0), terzo);
        win.conDialogo(
            [&](QDialog* d) {
                scrivi(d, "lineEdit_trasla_x", QStringLiteral("5"));
                scrivi(d, "lineEdit_trasla_y", QStringLiteral("0"));
                conferma(d);
            },
            [&] { win.ui->actionTrasla_disegno->trigger(); });
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Trasla disegno"));
        // The disabled floor is moved with the others, from 0..30 to 5..35, and must be disabled
        // again when the command ends.
        QCOMPARE(segmentiDi(terzo), QList<QLineF>{QLineF(5, 0, 35, 0)});
        QVERIFY(!terzo->isEnabled());
        win.undoStack->undo();
        QCOMPARE(segmentiDi(win.piano), QList<QLineF>{QLineF(0, 0, 10, 0)});
        QCOMPARE(segmentiDi(secondo), QList<QLineF>{QLineF(0, 0, 20, 0)});
        QCOMPARE(segmentiDi(terzo), QList<QLineF>{QLineF(0, 0, 30, 0)});
    }

    // Rotating the drawing by click leaves the click tool and no entry: nothing has turned yet.
    void rotateTheDrawingByClick()
    {
        FinestraTrasforma win;
        win.segmento(QLineF(0, 0, 10, 0));
        win.conDialogo(
            [&](QDialog* d) {
                scrivi(d, "lineEdit_angolo", QStringLiteral("45"));
                pulsante<QRadioButton>(d, "radioButton_click_mouse")->setChecked(true);
                pulsante(d, "pushButton_ruota")->click();
            },
            [&] { win.ui->actionRuota_disegno->trigger(); });
        QCOMPARE(win.undoStack->count(), 0);
        // The command stops at the click tool, and the typed angle is kept in m_tmpdoubleVal1
        // until the click gives the centre.
        QCOMPARE(win.scena()->sceneMode, kSetClickMouseRotation);
        QCOMPARE(win.m_tmpdoubleVal1, 45.0);
    }

    // Unticked scaling uses and remembers 1, whatever the field showed.
    void rotoTranslateWithoutScaling()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        seleziona(win, {s});
        win.gPOX.rotoTraslazioneScal = false;
        win.gPOX.rotoTraslazioneUseMouse = false;
        // A remembered 3 with scaling off is the trap. Were it applied, the right end would land
        // at 100 * 3 + 10 = 310 instead of 110.
        win.gPOX.rotoTraslazioneScalVal = 3;
        win.conDialogo(
            [&](QDialog* d) {
                scrivi(d, "lineEdit_traslazone_x", QStringLiteral("10"));
                scrivi(d, "lineEdit_traslazone_y", QStringLiteral("0"));
                scrivi(d, "lineEdit_centro_rotazioneX", QStringLiteral("0"));
                scrivi(d, "lineEdit_centro_rotazioneY", QStringLiteral("0"));
                scrivi(d, "lineEdit_angolo_rot", QStringLiteral("0"));
                pulsante(d, "pushButton")->click();
            },
            [&] { win.ui->actionRototrasla->trigger(); });
        QCOMPARE(win.gPOX.rotoTraslazioneScalVal, 1.0);
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(110, 0), 1e-6));
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Roto-trasla"));
    }

    // Origins: the local one is stored with no entry; the global one moves every floor,
    // the overlay floor and locked elements too, with no entry, only after Yes.
    void origins()
    {
        FinestraTrasforma win;
        // The overlay floor is added to the scene but not to mainHdl, so moving the origin has to
        // reach it separately from the listed floors.
        win.overlayLayer = new CTipoLucRec;
        win.overlayLayer->setMyDocument(&win);
        win.scena()->addItem(win.overlayLayer);
        CTipoLucRec* secondo = nuovoPiano(win);
        CTipoSegRec* a = win.segmento(QLineF(100, 50, 200, 50));
        a->setBloccato(true);
        win.segmento(QLineF(100, 50, 100, 150), secondo);
        win.segmento(QLineF(100, 50, 150, 50), win.overlayLayer);
        win.gPOX.origineLocale = true;
        subFissaOrigine(&win, QPointF(120, -40));
        QCOMPARE(win.gPOF.origLocX, 120.0);
        QCOMPARE(win.gPOF.origLocY, -40.0);
        win.gPOX.origineLocale = false;
        // The prompter now answers No: the question is asked once and the segment stays where it
        // was.
        win.prompter.risposta = false;
        subFissaOrigine(&win, QPointF(100, 50));
        QCOMPARE(win.prompter.domande.size(), 1);
        QCOMPARE(lineaScena(a), QLineF(100, 50, 200, 50));
        win.prompter.risposta = true;
        subFissaOrigine(&win, QPointF(100, 50));
        // The chosen point becomes (0, 0), so 100 is taken from every x and 50 from every y: (100,
        // 50)-(200, 50) ends as (0, 0)-(100, 0), locked or not.
        QCOMPARE(lineaScena(a), QLineF(0, 0, 100, 0));
        QCOMPARE(segmentiDi(secondo), QList<QLineF>{QLineF(0, 0, 0, 100)});
        QCOMPARE(segmentiDi(win.overlayLayer), QList<QLineF>{QLineF(0, 0, 50, 0)});
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.scena()->selectedItems().isEmpty());
    }

    // Translating the global origin by typed values: one entry per floor.
    void translateTheGlobalOrigin()
    {
        FinestraTrasforma win;
        CTipoLucRec* secondo = nuovoPiano(win);
        win.segmento(QLineF(0, 0, 10, 0));
        win.segmento(QLineF(0, 0, 10, 0), secondo);
        win.conDialogo(
            [&](QDialog* d) {
                scrivi(d, "lineEdit_trasla_x", QStringLiteral("5"));
                scrivi(d, "lineEdit_trasla_y", QStringLiteral("0"));
                conferma(d);
            },
            [&] { win.ui->actionTranslaOrigGlobale->trigger(); });
        QCOMPARE(win.undoStack->count(), 2);
        // Moving the origin by +5 shifts the drawing the opposite way, so 0..10 becomes -5..5.
        // With two floors there are two entries, unlike translating the drawing, which leaves one.
        QCOMPARE(segmentiDi(secondo), QList<QLineF>{QLineF(-5, 0, 5, 0)});
    }

    // The two offset switches exclude each other and may both be off.
    void offsetSwitches()
    {
        FinestraTrasforma win;
        QAction* coordinate = win.ui->actionOffset_Coordinate;
        QAction* parallelo = win.ui->actionOffset_Parallelo;
        // trigger() toggles only a checkable action, so both are made checkable before their
        // checked state is tested.
        coordinate->setCheckable(true);
        parallelo->setCheckable(true);
        parallelo->trigger();
        QVERIFY(parallelo->isChecked() && !coordinate->isChecked());
        QVERIFY(win.gPOF.elaboraParallelo && win.gPOG.offsetAttivo);
        parallelo->trigger();
        QVERIFY(!parallelo->isChecked() && !coordinate->isChecked());
        // Switching off clears offsetAttivo but leaves elaboraParallelo as it was. That flag tells
        // which kind was used last, not whether an offset is active.
        QVERIFY(!win.gPOG.offsetAttivo && win.gPOF.elaboraParallelo);
        coordinate->trigger();
        QVERIFY(coordinate->isChecked() && !win.gPOF.elaboraParallelo && win.gPOG.offsetAttivo);
        // Triggered while the coordinate offset is on, so the change from one kind straight to the
        // other is covered as well as starting from both off.
        parallelo->trigger();
        QVERIFY(!coordinate->isChecked());
    }
};

TAVEM_TEST(TestTrasformazioni)

} // namespace
} // namespace tst_trasformazioni

#include "tst_trasformazioni.moc"
