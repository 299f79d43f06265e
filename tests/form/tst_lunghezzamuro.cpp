// The wall page's length and angle fields as a user meets them: a new length or angle
// replaces the selected wall by a copy whose chosen end moved, fits again the walls it
// was joined to and joins the copy with them, all in one undo entry; passing through the
// fields, a wrong entry or an empty one changes nothing.
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "tests/form/murisulpiano.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMetaObject>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_lunghezzamuro {
namespace {

using namespace murisulpiano;

// Qt Test runs each slot once for every row of the _data slot that bears its name, and each test
// builds its own window, so no wall, selection or undo entry passes from one to the next. The
// tests hold on to wall pointers across undo and redo: whether the same object comes back is part
// of what they check. As Q_OBJECT stands in a .cpp file, the .moc include at the end is needed.
class TestLunghezzaMuro : public QObject
{
    Q_OBJECT

private slots:
    void lengthAndAngleMoveTheChosenEnd_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        // The index handed to scegliEstremo(): 0 moves end 1, 1 moves end 2, 2 moves both.
        QTest::addColumn<int>("estremo");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QLineF>("attesa");
        // The wall starts as (0,0)-(400,0). End 2 stays at x = 400, so a length of 300 puts end 1
        // at 400 - 300 = 100.
        QTest::newRow("length, end 1") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("300") << 0
                                       << QStringLiteral("Modifica lunghezza") << QLineF(100, 0, 400, 0);
        QTest::newRow("length, end 2") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("300") << 1
                                       << QStringLiteral("Modifica lunghezza") << QLineF(0, 0, 300, 0);
        // The 100 taken off is shared, 50 at each end, so the middle stays at x = 200.
        QTest::newRow("length, both") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("300") << 2
                                      << QStringLiteral("Modifica lunghezza") << QLineF(50, 0, 350, 0);
        // Growing works from the same fixed end: 400 - 500 = -100, so end 1 passes the origin.
        QTest::newRow("longer, end 1") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("500") << 0
                                       << QStringLiteral("Modifica lunghezza") << QLineF(-100, 0, 400, 0);
        // Angles turn counter-clockwise on screen, where y grows downwards; seen from
        // end 1 the direction is the one from end 2 towards end 1.
        QTest::newRow("angle, end 1") << QByteArray("lineEdit_angolomuro") << QStringLiteral("90") << 0
                                      << QStringLiteral("Modifica angolo") << QLineF(400, -400, 400, 0);
        // End 1 stays at the origin and the length stays 400; 90 degrees points up, which is
        // towards negative y.
        QTest::newRow("angle, end 2") << QByteArray("lineEdit_angolomuro") << QStringLiteral("90") << 1
                                      << QStringLiteral("Modifica angolo") << QLineF(0, 0, 0, -400);
    }

    // A free wall with a window: the chosen end moves, the window keeps its place in
    // the plan, and one undo brings the wall back.
    void lengthAndAngleMoveTheChosenEnd()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(int, estremo);
        QFETCH(QString, voce);
        QFETCH(QLineF, attesa);
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        // The window goes in before pianta() is taken, so the state compared after the undo is
        // that of the wall with its opening.
        m->addOpeningNew(150, 60, win.defaultOpening());
        m->updateOpening();
        const Pianta prima = pianta(m);
        // The end is chosen and the wall selected before the text goes in, because the edit
        // depends on both.
        win.scegliEstremo(estremo);
        win.seleziona(m);
        win.scrivi(campo.constData(), testo);

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        const QList<CTipoMurRec*> selezionati = win.muriSelezionati();
        QCOMPARE(selezionati.size(), 1);
        CTipoMurRec* copia = selezionati.first();
        // The edit puts a new object in the wall's place, so from here m is the replaced wall and
        // copia the standing one.
        QVERIFY(copia != m);
        QVERIFY2(lineeVicine(copia->getAxeScene(), attesa), qPrintable(testoLinea(copia->getAxeScene())));
        // Squared at both free ends.
        QCOMPARE(copia->getFrontScene().length(), attesa.length());
        // A slanted cut at one end would lengthen one face and shorten the other, so both faces
        // are measured against the axis.
        QCOMPARE(copia->getBackScene().length(), attesa.length());
        QCOMPARE(copia->getListOpening().size(), 1);
        // Only the length rows can expect a fixed point, since turning the wall takes the window
        // with it. In the row "length, end 1" the wall now starts at x = 100, so the window is 50
        // from the start instead of 150, yet still at x = 150 in the plan.
        if (campo == "lineEdit_lunghezzamuro")
            QVERIFY2(vicini(copia->getListOpening().first()->getAxeScene().p1(), QPointF(150, 0)),
                     qPrintable(testoLinea(copia->getListOpening().first()->getAxeScene())));
        // The replaced wall is marked and hidden but still exists, which is what lets the undo
        // below show the same object again.
        QVERIFY(m->deleted());
        QVERIFY(!m->isVisible());
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{copia});
        // The page shows the wall that stands now.
        QCOMPARE(win.etichetta(), win.stSingolo);
        QCOMPARE(win.campo("lineEdit_lunghezzamuro")->text(), win.FormatLunghezza().formatReal(attesa.length()));

        win.undoStack->undo();
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{m});
        QVERIFY(pianta(m) == prima);
        QVERIFY(copia->deleted());
        // The copy is kept in its turn: redo must show this same object, not build another one.
        win.undoStack->redo();
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{copia});
    }

    void cornerStaysJoined_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QLineF>("attesa");
        // End 2 holds the corner at x = 300, so a length of 200 puts end 1 at x = 100.
        QTest::newRow("length") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("200")
                                << QStringLiteral("Modifica lunghezza") << QLineF(100, 0, 300, 0);
        // Seen from end 1 the wall along x points at 180 degrees; turned to 135 its end 1
        // rises above the corner.
        QTest::newRow("angle") << QByteArray("lineEdit_angolomuro") << QStringLiteral("135")
                               << QStringLiteral("Modifica angolo")
                               << QLineF(QLineF::fromPolar(300, 135).translated(300, 0).p2(), QPointF(300, 0));
    }

    // The wall along x, joined at its end 2 to a wall going down, moves its end 1: the
    // two still meet at the corner, and one undo restores both walls exactly.
    void cornerStaysJoined()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, voce);
        QFETCH(QLineF, attesa);
        FinestraMuriPiano win;
        win.mostraPagina();
        win.disegna(QLineF(0, 0, 300, 0));
        win.disegna(QLineF(300, 0, 300, 300));
        // Both walls are looked up by axis once the second is drawn, so the pointers belong to the
        // walls that stand when the corner is formed.
        CTipoMurRec* orizzontale = win.muroConAsse(QLineF(0, 0, 300, 0));
        CTipoMurRec* verticale = win.muroConAsse(QLineF(300, 0, 300, 300));
        verificaAngoloChiuso(orizzontale, verticale);
        // A failed check inside a helper returns from the helper only. Without this test the slot
        // would go on with walls that may be null or not joined.
        if (QTest::currentTestFailed())
            return;
        const Pianta primaO = pianta(orizzontale);
        const Pianta primaV = pianta(verticale);

        win.scegliEstremo(0);
        win.seleziona(orizzontale);
        win.scrivi(campo.constData(), testo);
        // Replacing one wall and fitting the other again must count as a single entry, or one undo
        // would leave the corner half restored.
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), voce);
        QCOMPARE(win.muriVisibili().size(), 2);
        CTipoMurRec* nuovo = win.muroConAsse(attesa);
        QVERIFY(nuovo);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{nuovo});
        // The second wall is looked up again by its axis, which the edit leaves alone, so the
        // check does not rely on verticale still being the wall that stands there.
        verificaAngoloChiuso(nuovo, win.muroConAsse(QLineF(300, 0, 300, 300)));
        if (QTest::currentTestFailed())
            return;

        win.undoStack->undo();
        QCOMPARE(win.muriVisibili().size(), 2);
        // Comparing pointers asks for the original walls themselves; new walls on the same axes
        // would not pass.
        QCOMPARE(win.muroConAsse(QLineF(0, 0, 300, 0)), orizzontale);
        QCOMPARE(win.muroConAsse(QLineF(300, 0, 300, 300)), verticale);
        QVERIFY(pianta(orizzontale) == primaO);
        QVERIFY(pianta(verticale) == primaV);
        win.undoStack->redo();
        QCOMPARE(win.muriVisibili().size(), 2);
        verificaAngoloChiuso(win.muroConAsse(attesa), win.muroConAsse(QLineF(300, 0, 300, 300)));
    }

    // The wall the edit turns away from its corner leaves the other wall with a square end.
    void wallLeftBehindIsSquared()
    {
        FinestraMuriPiano win;
        win.mostraPagina();
        win.disegna(QLineF(0, 0, 300, 0));
        win.disegna(QLineF(300, 0, 300, 300));
        CTipoMurRec* orizzontale = win.muroConAsse(QLineF(0, 0, 300, 0));
        // Index 1 moves end 2, the end that lies on the corner.
        win.scegliEstremo(1);
        win.seleziona(orizzontale);
        // From end 1 at the origin, 90 degrees sends end 2 from (300,0) to (0,-300), away from the
        // other wall.
        win.scrivi("lineEdit_angolomuro", QStringLiteral("90"));
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(win.muroConAsse(QLineF(0, 0, 0, -300)));
        CTipoMurRec* verticale = win.muroConAsse(QLineF(300, 0, 300, 300));
        QVERIFY(verticale);
        QVERIFY(verticale->getVis_Right());
        // A square end crosses the axis at y = 0, reaching kMezzo to each side of x = 300, while a
        // mitred one would slant. The line may run either way, so both directions are accepted.
        QVERIFY(lineeVicine(verticale->getRightScene(), QLineF(300 - kMezzo, 0, 300 + kMezzo, 0))
                || lineeVicine(verticale->getRightScene(), QLineF(300 + kMezzo, 0, 300 - kMezzo, 0)));
    }

    // With no wall selected the fields change nothing, not even the default wall.
    void nothingSelectedChangesNothing()
    {
        FinestraMuriPiano win;
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        const Pianta prima = pianta(m);
        // With nothing selected the page stands for the default wall, so its line is recorded too.
        const QLineF modello = win.defaultWall()->line();
        win.seleziona(nullptr);
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        for (const char* nome : {"lineEdit_lunghezzamuro", "lineEdit_angolomuro"}) {
            QLineEdit* c = win.campo(nome);
            c->setText(QStringLiteral("250"));
            // setText() clears the modified flag, so it is set by hand to make the text count as
            // typed. Otherwise the test could pass merely because the field looked untouched.
            c->setModified(true);
            QMetaObject::invokeMethod(c, "editingFinished");
        }
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.defaultWall()->line(), modello);
        QCOMPARE(win.muriVisibili(), QList<CTipoMurRec*>{m});
        QVERIFY(pianta(m) == prima);
    }

    // Leaving the fields as they are, with Tab or with Return, neither turns nor
    // replaces the wall.
    void passingThroughTheFieldsChangesNothing()
    {
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        win.scegliEstremo(0);
        win.seleziona(m);
        for (const char* nome : {"lineEdit_lunghezzamuro", "lineEdit_angolomuro"}) {
            QLineEdit* c = win.campo(nome);
            c->setFocus();
            // Return finishes the edit with the text untouched, then Tab takes the focus away: the
            // two ways of leaving a field, one after the other.
            QTest::keyClick(c, Qt::Key_Return);
            QTest::keyClick(c, Qt::Key_Tab);
        }
        // A copy on the same axis would satisfy the line check below; the empty stack and the
        // unchanged pointer rule that out.
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{m});
        QVERIFY(!m->deleted());
        QVERIFY(lineeVicine(m->getAxeScene(), QLineF(0, 0, 400, 0)));
    }

    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("length not a number") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("abc")
                                             << QStringLiteral("errore espressione algebrica");
        // "0" and "-5" are valid numbers refused for their size, so they get another message than
        // "abc", which cannot be read at all.
        QTest::newRow("zero length") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("0")
                                     << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("negative length") << QByteArray("lineEdit_lunghezzamuro") << QStringLiteral("-5")
                                         << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("angle not a number") << QByteArray("lineEdit_angolomuro") << QStringLiteral("abc")
                                            << QStringLiteral("errore espressione algebrica");
    }

    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        // Declared before the window, the prompter is in place while the window is built and is
        // destroyed after it.
        PrompterPagina prompter;
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        win.seleziona(m);
        win.scrivi(campo.constData(), testo);
        win.verificaRifiuto(prompter, campo.constData(), testo, messaggio);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{m});
        QVERIFY(lineeVicine(m->getAxeScene(), QLineF(0, 0, 400, 0)));
    }

    void emptiedLengthIsRefused()
    {
        PrompterPagina prompter;
        FinestraMuriPiano win;
        win.mostraPagina();
        CTipoMurRec* m = win.disegna(QLineF(0, 0, 400, 0));
        win.seleziona(m);
        QLineEdit* c = win.campo("lineEdit_lunghezzamuro");
        // Notices are counted from here, so earlier ones do not matter.
        const QStringList avvisiPrima = prompter.avvisi;
        c->setFocus();
        c->selectAll();
        // With all the text selected one Backspace empties the field, and as a real key it marks
        // the field modified, which setText() would not do.
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(win.undoStack->count(), 0);
        // Exactly one more notice: an edit refused twice would fail here. The count also proves
        // that the list is not empty before last() is called.
        QCOMPARE(prompter.avvisi.size(), avvisiPrima.size() + 1);
        QVERIFY2(prompter.avvisi.last().contains(QStringLiteral("errore espressione algebrica")),
                 qPrintable(prompter.avvisi.last()));
        QCOMPARE(win.muriSelezionati(), QList<CTipoMurRec*>{m});
        QVERIFY(lineeVicine(m->getAxeScene(), QLineF(0, 0, 400, 0)));
    }
};

TAVEM_TEST(TestLunghezzaMuro)

} // namespace
} // namespace tst_lunghezzamuro

#include "tst_lunghezzamuro.moc"
