// The text page as a user meets it: a text drawn and selected fills the page; the font
// chooser and the size field change it in one undo entry; the style switches and the
// size buttons act at once and leave the document to be saved; a wrong entry is told
// and changes nothing; tabbing through the page changes nothing.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/scene.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace tst_paginatesto {
namespace {

// Adds to the page fixture what the text tests need: a text put straight on the floor, the page
// opened through its button, a click on the scene, and the strings the page is compared with. A
// text made by testo() makes no undo entry, so those tests count entries from zero; one drawn
// through clicca() brings an entry of its own.
class FinestraTesti : public FinestraPagina
{
public:
    CTipoTxtRec* testo(const QString& famiglia, qreal punti)
    {
        auto* t = new CTipoTxtRec(piano, this);
        t->setPlainText(QStringLiteral("Prova"));
        QFont f(famiglia);
        // The size is set as a real number because a test asks for 0.5 points, which the integer
        // setter could not hold.
        f.setPointSizeF(punti);
        t->setFont(f);
        // QGraphicsItem ignores setSelected(true) without this flag, and the tests would then run
        // on an empty selection.
        t->setFlag(QGraphicsItem::ItemIsSelectable);
        return t;
    }

    // The page shows as the palette's text button shows it, in a window with the focus.
    void mostraPagina()
    {
        findChild<QToolButton*>(QStringLiteral("toolButton_Testo"))->click();
        show();
        // Keyboard focus needs an active window: tabbingThroughThePageChangesNothing() relies on
        // this wait before it moves the focus. A failure here is recorded and ends this method
        // alone; the calling test goes on.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    // A click of the text tool on the plan, as the user gives it.
    void clicca(QPointF p)
    {
        // The events go to the scene without passing through a view, so p is in scene coordinates
        // and neither zoom nor scrolling counts. sendEvent() delivers at once, and the caller can
        // look at the result on the next line.
        for (QEvent::Type tipo : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent e(tipo);
            e.setScenePos(p);
            e.setButtonDownScenePos(Qt::LeftButton, p);
            e.setButton(Qt::LeftButton);
            // On a release Qt names the button in button() but no longer lists it among those held
            // down; the event is built in the same way.
            e.setButtons(tipo == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
            QApplication::sendEvent(getScene(), &e);
        }
    }

    QString etichetta() { return w<QLabel>("tiposelezione")->text(); }
    // Expected sizes are written by a formatter instead of typed as literals, so the tests do not
    // depend on its decimals or separator.
    QString punti(qreal valore) { return FormatCoefficienti().formatReal(valore); }
};

// Each test builds its own window, so undo entries, selection and default text start afresh. Where
// a prompter is used it is declared before the window and therefore outlives it, which matters to
// the test that closes the window and counts the questions.
class TestPaginaTesto : public QObject
{
    Q_OBJECT

private slots:
    // A new user draws a text, selects it, and gives it 24 points through the chooser.
    void drawnTextTakesTheChosenFontInOneEntry()
    {
        PrompterPagina prompter;
        FinestraTesti win;
        win.mostraPagina();
        // What the start tells (no build-ups read) is not the page's.
        prompter.avvisi.clear();
        QCOMPARE(win.w<QStackedWidget>("stackedWidget")->currentIndex(), kTestoPanel);
        // Nothing is selected yet; the same label must change once the text is selected.
        QCOMPARE(win.etichetta(), QStringLiteral("default"));
        win.clicca(QPointF(0, 0));
        // The click alone makes the text and the first undo entry, which is why the font change
        // further down expects a count of 2.
        CTipoTxtRec* t = win.getScene()->textToDraw;
        QVERIFY(t);
        QCOMPARE(win.undoStack->count(), 1);
        // If drawing left the text selected, selecting it again would be no change and would
        // signal nothing. Clearing first makes the next line a real change, so the page is filled
        // by the selection.
        win.getScene()->clearSelection();
        t->setSelected(true);
        const QFont prima = t->font();
        QCOMPARE(win.etichetta(), win.stSingolo);
        QCOMPARE(win.w<QFontComboBox>("fontComboBox")->currentFont().family(), prima.family());
        QCOMPARE(win.campo("lineEdit_textsize")->text(), win.punti(prima.pointSizeF()));

        QFont scelto(prima.family());
        scelto.setPointSize(24);
        // This is the answer the prompter gives in place of a font dialog. Left unset, as in
        // cancelledChooserChangesNothing(), the chooser counts as cancelled.
        prompter.fontScelto = scelto;
        win.w<QPushButton>("font")->click();
        QCOMPARE(prompter.titoliFont, QStringList{QStringLiteral("Opzioni font")});
        // The chooser must open on the text's present font, so the user starts from what is
        // selected.
        QCOMPARE(prompter.fontIniziali.value(0).pointSizeF(), prima.pointSizeF());
        QCOMPARE(win.undoStack->count(), 2);
        QCOMPARE(t->font().pointSizeF(), 24.0);
        QCOMPARE(win.campo("lineEdit_textsize")->text(), win.punti(24));
        // One step back undoes the font alone: the entry that drew the text is still on the stack,
        // so t can still be read.
        win.undoStack->undo();
        QCOMPARE(t->font().pointSizeF(), prima.pointSizeF());
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
    }

    // No font is prepared in the prompter, so the chooser gives none. That it was opened once is
    // checked first, since otherwise the unchanged text, default text and undo stack would prove
    // nothing.
    void cancelledChooserChangesNothing()
    {
        PrompterPagina prompter;
        FinestraTesti win;
        CTipoTxtRec* t = win.testo(QStringLiteral("DejaVu Sans"), 10);
        t->setSelected(true);
        const QFont modello = win.m_defaultText->font();
        win.w<QPushButton>("font")->click();
        QCOMPARE(prompter.titoliFont.size(), 1);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(t->font().pointSizeF(), 10.0);
        QCOMPARE(win.m_defaultText->font(), modello);
    }

    // The font handed to the box carries a size of its own. Taking it whole could lose the text's
    // 12 points, so the family must be applied to the text's existing font.
    void familyReachesTheTextKeepingItsSize()
    {
        FinestraTesti win;
        CTipoTxtRec* t = win.testo(QStringLiteral("DejaVu Sans"), 12);
        t->setSelected(true);
        win.w<QFontComboBox>("fontComboBox")->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(t->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(t->font().pointSizeF(), 12.0);
        QCOMPARE(win.campo("lineEdit_textsize")->text(), win.punti(12));
        win.undoStack->undo();
        QCOMPARE(t->font().family(), QStringLiteral("DejaVu Sans"));
    }

    // The one text selected takes the typed size in one entry and keeps its family; the
    // field shows the size as the formatter writes it.
    void sizeReachesTheOneTextInOneEntry()
    {
        FinestraTesti win;
        CTipoTxtRec* t = win.testo(QStringLiteral("DejaVu Serif"), 12);
        t->setSelected(true);
        // Brings label and field in line with the selected text before anything is typed.
        CTipoTxtRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), win.stSingolo);
        win.scrivi("lineEdit_textsize", QStringLiteral("18"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(t->font().pointSizeF(), 18.0);
        QCOMPARE(t->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(win.campo("lineEdit_textsize")->text(), win.punti(18));
        win.undoStack->undo();
        QCOMPARE(t->font().pointSizeF(), 12.0);
    }

    // Several texts take the typed size, each keeping its own family, in one entry.
    void sizeReachesEveryTextKeepingItsFamily()
    {
        FinestraTesti win;
        CTipoTxtRec* a = win.testo(QStringLiteral("DejaVu Sans"), 10);
        CTipoTxtRec* b = win.testo(QStringLiteral("DejaVu Serif"), 14);
        a->setSelected(true);
        b->setSelected(true);
        CTipoTxtRec::fillUserFields(&win);
        QCOMPARE(win.etichetta(), win.stSelezione);
        // With texts of 10 and 14 points the field is left empty instead of showing one of the two
        // sizes.
        QVERIFY(win.campo("lineEdit_textsize")->text().isEmpty());
        win.scrivi("lineEdit_textsize", QStringLiteral("30"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(a->font().pointSizeF(), 30.0);
        QCOMPARE(b->font().pointSizeF(), 30.0);
        QCOMPARE(a->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(b->font().family(), QStringLiteral("DejaVu Serif"));
        // One undo gives each text its own earlier size, 10 and 14, so the entry has to remember a
        // size for each text.
        win.undoStack->undo();
        QCOMPARE(a->font().pointSizeF(), 10.0);
        QCOMPARE(b->font().pointSizeF(), 14.0);
    }

    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("size, not a number") << QByteArray("lineEdit_textsize") << QStringLiteral("abc")
                                            << QStringLiteral("errore espressione algebrica");
        QTest::newRow("size zero") << QByteArray("lineEdit_textsize") << QStringLiteral("0")
                                   << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("size negative") << QByteArray("lineEdit_textsize") << QStringLiteral("-5")
                                       << QStringLiteral("Valore troppo piccolo");
        // A hundred and one nines form a valid number close to 10 to the power 101, so the entry
        // is refused for its size and not for its form.
        QTest::newRow("size too large") << QByteArray("lineEdit_textsize") << QString(101, QLatin1Char('9'))
                                        << QStringLiteral("Valore troppo grande");
        QTest::newRow("angle, not a number") << QByteArray("angoloTesto") << QStringLiteral("abc")
                                             << QStringLiteral("errore espressione algebrica");
        QTest::newRow("angle too large") << QByteArray("angoloTesto") << QStringLiteral("400")
                                         << QStringLiteral("Valore troppo grande");
        QTest::newRow("angle too small") << QByteArray("angoloTesto") << QStringLiteral("-400")
                                         << QStringLiteral("Valore troppo piccolo");
    }

    // The text starts at 12 points and unrotated. The same size and rotation, an empty undo stack
    // and an unset modified mark together show that the entry was dropped. The message is compared
    // last, through the fixture.
    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        PrompterPagina prompter;
        FinestraTesti win;
        CTipoTxtRec* t = win.testo(QStringLiteral("DejaVu Sans"), 12);
        win.mostraPagina();
        t->setSelected(true);
        win.scrivi(campo.constData(), testo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(t->font().pointSizeF(), 12.0);
        QCOMPARE(t->rotation(), 0.0);
        QVERIFY(!win.isWindowModified());
        win.verificaRifiuto(prompter, campo.constData(), testo, messaggio);
    }

    // The angle, a style switch and the size buttons make no undo entry: the mark alone
    // tells that closing must ask to save.
    void directEditsLeaveTheDocumentToSave_data()
    {
        QTest::addColumn<QByteArray>("controllo");
        QTest::newRow("angle") << QByteArray("angoloTesto");
        QTest::newRow("background") << QByteArray("checkBoxsfondo");
        QTest::newRow("strike-out") << QByteArray("checkBoxbarrato");
        QTest::newRow("centred") << QByteArray("radioButtonCentrato");
        QTest::newRow("larger") << QByteArray("pushButton_aumentatesto");
        QTest::newRow("smaller") << QByteArray("pushButton_diminuiscitesto");
    }

    void directEditsLeaveTheDocumentToSave()
    {
        QFETCH(QByteArray, controllo);
        PrompterPagina prompter;
        FinestraTesti win;
        CTipoTxtRec* t = win.testo(QStringLiteral("DejaVu Sans"), 12);
        t->setSelected(true);
        // The mark must be unset before the edit, or the check after it would pass whatever the
        // control did.
        QVERIFY(!win.isWindowModified());
        // The angle is typed, while the other rows are clicks. QAbstractButton is the common base
        // of check boxes, radio buttons and push buttons, so one call serves them.
        if (controllo == "angoloTesto")
            win.scrivi("angoloTesto", QStringLiteral("30"));
        else
            win.w<QAbstractButton>(controllo.constData())->click();
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
        win.close();
        QCOMPARE(prompter.domandeSalva.size(), 1);

        if (controllo == "angoloTesto") {
            // The sign turns over: 30 typed gives a rotation of -30, since QGraphicsItem turns
            // clockwise for positive angles. Filling the page again turns it back, and the field
            // reads 30.
            QCOMPARE(t->rotation(), -30.0);
            CTipoTxtRec::fillUserFields(&win);
            QCOMPARE(win.campo("angoloTesto")->text(), win.FormatAngle().formatReal(30));
        } else if (controllo == "pushButton_aumentatesto") {
            QCOMPARE(t->font().pointSizeF(), 13.0);
            // The page follows the one selected text.
            QCOMPARE(win.campo("lineEdit_textsize")->text(), win.punti(13));
        } else if (controllo == "pushButton_diminuiscitesto") {
            QCOMPARE(t->font().pointSizeF(), 11.0);
        }
    }

    // The size buttons step the selected texts only, never to nothing, and leave the
    // default text alone when nothing is selected.
    void sizeButtonsStepTheSelectedTextsOnly()
    {
        FinestraTesti win;
        CTipoTxtRec* a = win.testo(QStringLiteral("DejaVu Sans"), 10);
        CTipoTxtRec* minuscolo = win.testo(QStringLiteral("DejaVu Sans"), 0.5);
        // A segment in the selection shows that the size buttons pass over what is not a text.
        auto* s = new CTipoSegRec(win.piano, &win);
        s->setLine(QLineF(0, 0, 100, 0));
        s->setFlag(QGraphicsItem::ItemIsSelectable);
        a->setSelected(true);
        minuscolo->setSelected(true);
        s->setSelected(true);
        win.w<QPushButton>("pushButton_diminuiscitesto")->click();
        QCOMPARE(a->font().pointSizeF(), 9.0);
        // One point less than 0.5 would be -0.5, so this text keeps its size while the other goes
        // from 10 to 9. The limit holds for each text by itself. The step up then gives 10 and
        // 1.5.
        QCOMPARE(minuscolo->font().pointSizeF(), 0.5);
        win.w<QPushButton>("pushButton_aumentatesto")->click();
        QCOMPARE(a->font().pointSizeF(), 10.0);
        QCOMPARE(minuscolo->font().pointSizeF(), 1.5);

        win.getScene()->clearSelection();
        const qreal modello = win.m_defaultText->font().pointSizeF();
        win.w<QPushButton>("pushButton_aumentatesto")->click();
        QCOMPARE(win.m_defaultText->font().pointSizeF(), modello);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Leaving every field of the page without typing acts on nothing and tells nothing.
    void tabbingThroughThePageChangesNothing()
    {
        PrompterPagina prompter;
        FinestraTesti win;
        CTipoTxtRec* t = win.testo(QStringLiteral("DejaVu Sans"), 12);
        win.mostraPagina();
        prompter.avvisi.clear();
        t->setSelected(true);
        // A field may act when it is left, so each one takes the focus and loses it by Tab. The
        // check on hasFocus() proves that the field was really left; without it the checks after
        // the loop could pass with nothing tried.
        for (const char* nome : {"lineEdit_textsize", "angoloTesto"}) {
            QLineEdit* c = win.campo(nome);
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Tab);
            QVERIFY(!c->hasFocus());
        }
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        QVERIFY(!win.isWindowModified());
    }
};

TAVEM_TEST(TestPaginaTesto)

} // namespace
} // namespace tst_paginatesto

#include "tst_paginatesto.moc"
