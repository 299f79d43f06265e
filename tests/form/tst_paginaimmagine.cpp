// The image page as a user meets it: the page shows the one selected image, typing a size
// or an angle and Return changes the selection in one undo entry, a wrong entry is told
// and changes nothing, the dial turns the selection live, and the transparent-colour
// tool takes one colour out of the picture in one entry that undo takes back.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDial>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_paginaimmagine {
namespace {

// The two halves of the test picture. The colour tests look for one of them and check that the
// other stays.
const QColor kRosso(200, 30, 30);
const QColor kBlu(20, 40, 220);

// A picture whose left half is red, its right half blue.
QPixmap figuraProva(int w = 100, int h = 50)
{
    // RGB32 has no transparency, so each pixel starts with alpha 255 and an alpha of 0 later can
    // only come from the tool under test.
    QImage figura(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // At the default width of 100, columns 0 to 49 are red and 50 to 99 blue. With an odd
        // width the middle column is blue, because w / 2 rounds down.
        for (int x = 0; x < w; ++x)
            figura.setPixelColor(x, y, x < w / 2 ? kRosso : kBlu);
    }
    return QPixmap::fromImage(figura);
}

class FinestraImmagini : public FinestraPagina
{
public:
    // The default argument is evaluated at each call, so each image gets a freshly drawn picture.
    // The constructor is not given the window, which is why setMyDocument() follows it.
    CTipoPixmapRec* immagine(const QPixmap& figura = figuraProva())
    {
        auto* p = new CTipoPixmapRec(figura, piano);
        p->setMyDocument(this);
        p->setFlag(QGraphicsItem::ItemIsSelectable);
        return p;
    }

    // A selectable element that is not an image, for tests on mixed or wrong selections.
    CTipoMurRec* muro()
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(QLineF(0, 0, 300, 0));
        m->refreshSelectionPolygon(-1);
        m->setFlag(QGraphicsItem::ItemIsSelectable);
        return m;
    }

    // The page shows as the palette's image button shows it, in a window that has the
    // focus, so that the fields can take it.
    void mostraPagina()
    {
        findChild<QToolButton*>(QStringLiteral("toolButton_Immagini"))->click();
        show();
        // A window becomes active only some time after show(), and keyboard focus depends on it,
        // so the test waits here.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    QDial* dial() { return w<QDial>("dial_Rotazione"); }
    QString testoLunghezza(qreal v) { return FormatLunghezza().formatReal(v); }
};

// Reads the turn back from the matrix: for a pure rotation m11 is the cosine and m12 the sine, and
// an equal scale on both axes cancels out in atan2. The result lies between -180 and 180 degrees,
// so a turn of -270 reads as 90.
qreal angolo(const QGraphicsItem& item)
{
    const QTransform t = item.transform();
    return std::atan2(t.m12(), t.m11()) * kGradiPerRadiante;
}

// The width in the scene, not in pixels: the picture's left and right edges are mapped through the
// item's transform. A picture 100 pixels wide at scale 2 gives 200. Measuring between points keeps
// the result right for a turned image too.
qreal larghezza(const CTipoPixmapRec& p)
{
    return QLineF(p.mapToScene(QPointF(0, 0)), p.mapToScene(QPointF(p.pixmap().width(), 0))).length();
}

// The same measure down the left edge: 50 pixels at scale 2 give 100.
qreal altezza(const CTipoPixmapRec& p)
{
    return QLineF(p.mapToScene(QPointF(0, 0)), p.mapToScene(QPointF(0, p.pixmap().height()))).length();
}

// The opacity of one pixel, in the picture's own coordinates whatever the item's transform: 0 is
// fully transparent, 255 fully opaque.
int alfa(const CTipoPixmapRec& p, int x, int y)
{
    return p.pixmap().toImage().pixelColor(x, y).alpha();
}

class TestPaginaImmagine : public QObject
{
    Q_OBJECT

private slots:
    // Goes through the three states of the page in turn: no image selected, one, then two. Only
    // the middle state shows values and enables the transparency button.
    void pageShowsTheOneSelectedImage()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine();
        // The scale makes the size in the scene differ from the size in pixels, so the checks can
        // tell which of the two a field shows.
        p->setTransform(QTransform().scale(2, 2));
        auto* etichetta = win.w<QLabel>("tiposelezione_immagine");
        win.mostraPagina();
        QCOMPARE(win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), kImmaginePanel);
        QCOMPARE(etichetta->text(), QStringLiteral("default"));
        QVERIFY(!win.w<QPushButton>("pushButton_creatrasparenza")->isEnabled());

        p->setSelected(true);
        CTipoPixmapRec::fillUserFields(&win);
        QCOMPARE(etichetta->text(), win.stSingola);
        // 100 by 50 pixels at scale 2 fill the size fields with 200 and 100, while the information
        // text below still gives the pixels, 100x50.
        QCOMPARE(win.campo("lineEditBaseImmagine")->text(), win.testoLunghezza(200));
        QCOMPARE(win.campo("lineEditAltezzaImmagine")->text(), win.testoLunghezza(100));
        QVERIFY(win.w<QTextEdit>("textEditInfo")->toPlainText().startsWith(QStringLiteral("Dim : 100x50px")));
        QVERIFY(win.w<QPushButton>("pushButton_creatrasparenza")->isEnabled());
        // The dial rests at 270 for an image that is not turned; the other dial positions in these
        // tests are counted from there.
        QCOMPARE(win.dial()->value(), 270);

        // Several images: which case it is, and no values of one of them.
        win.immagine()->setSelected(true);
        CTipoPixmapRec::fillUserFields(&win);
        QCOMPARE(etichetta->text(), win.stSelezione);
        QVERIFY(win.campo("lineEditBaseImmagine")->text().isEmpty());
        QVERIFY(win.w<QTextEdit>("textEditInfo")->toPlainText().isEmpty());
        QVERIFY(!win.w<QPushButton>("pushButton_creatrasparenza")->isEnabled());
        // Showing and filling the page must not record anything.
        QCOMPARE(win.undoStack->count(), 0);
    }

    void sizeFieldChangesTheSelectedImagesInOneEntry()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine();
        // Left unselected on purpose: its width must still be 100 after the edit.
        CTipoPixmapRec* altra = win.immagine();
        p->setSelected(true);
        win.mostraPagina();
        CTipoPixmapRec::fillUserFields(&win);
        win.scrivi("lineEditBaseImmagine", QStringLiteral("300"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Base immagine"));
        // From 100 to 300 is a factor of 3, which takes the linked height from 50 to 150.
        QCOMPARE(larghezza(*p), 300.0);
        // Linked sizes: the height follows, and the page shows it.
        QCOMPARE(altezza(*p), 150.0);
        QCOMPARE(win.campo("lineEditAltezzaImmagine")->text(), win.testoLunghezza(150));
        QCOMPARE(larghezza(*altra), 100.0);
        // Leaving the field again without typing repeats nothing.
        QMetaObject::invokeMethod(win.campo("lineEditBaseImmagine"), "editingFinished");
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QCOMPARE(larghezza(*p), 100.0);
        QCOMPARE(altezza(*p), 50.0);

        // With no image selected there is nothing to change and nothing to undo.
        win.getScene()->clearSelection();
        CTipoPixmapRec::fillUserFields(&win);
        // The size is typed with no image selected, so p must keep the width of 100 that undo gave
        // back.
        win.scrivi("lineEditBaseImmagine", QStringLiteral("80"));
        auto* collegati = win.w<QCheckBox>("checkBoxCollegatiDimensioni");
        const bool primaCollegati = collegati->isChecked();
        collegati->click();
        // click() flips the box by itself, so an unchanged state means that the page has put it
        // back.
        QCOMPARE(collegati->isChecked(), primaCollegati);
        // count() includes entries that have been undone, so the size change taken back above is
        // still the one counted here.
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(larghezza(*p), 100.0);
    }

    // The field counts a turn against the clock as positive, while Qt's scene, with y pointing
    // down, counts it as negative. Typing 30 therefore gives a transform of -30 degrees and moves
    // the dial from 270 to 240.
    void rotationFieldTurnsTheOtherWayAndSetsTheDial()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine();
        p->setSelected(true);
        win.mostraPagina();
        win.scrivi("lineEditAngoloRotazione", QStringLiteral("30"));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Rotazione"));
        QVERIFY(std::abs(angolo(*p) + 30) < 1e-9);
        QCOMPARE(win.dial()->value(), 240);
        win.undoStack->undo();
        // The expected angle is zero, where a relative comparison is of no use, so a fixed
        // tolerance is used.
        QVERIFY(std::abs(angolo(*p)) < 1e-9);
    }

    // Each row gives the dial position, the angle the field must show and the image's turn brought
    // into the range from 0 to 360. The field shows 270 minus the position: 0 gives 270, and 300
    // gives -30.
    void dialTurnsTheSelectionLiveAndMarksTheDocument_data()
    {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<qreal>("campo");
        QTest::addColumn<qreal>("giro");
        QTest::newRow("at rest") << 270 << 0.0 << 0.0;
        QTest::newRow("at 0") << 0 << 270.0 << 90.0; // turned to -270
        // Past three quarters the field reads the turn below zero.
        QTest::newRow("at 300") << 300 << -30.0 << 30.0;
    }

    void dialTurnsTheSelectionLiveAndMarksTheDocument()
    {
        QFETCH(int, posizione);
        QFETCH(qreal, campo);
        QFETCH(qreal, giro);
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine();
        // The wall is selected along with the image, so the dial is tried on a mixed selection.
        CTipoMurRec* m = win.muro();
        p->setSelected(true);
        m->setSelected(true);
        // Starting from 45 degrees shows that the dial sets the angle and does not add to it: at
        // position 270 the image must end at 0, not at 45.
        p->setTransform(QTransform().rotate(45));
        // Cleared here so that the mark checked at the end can only come from what follows.
        win.setWindowModified(false);
        {
            // Away from the position first, so that moving to it is a change.
            const QSignalBlocker blocco(win.dial());
            // QDial sends valueChanged only when its value differs from the one before. This first
            // move is kept silent by the blocker, whose block ends before the real move, so only
            // that one reaches the page.
            win.dial()->setValue(posizione == 90 ? 180 : 90);
        }
        win.dial()->setValue(posizione);
        QCOMPARE(win.campo("lineEditAngoloRotazione")->text(), win.FormatAngle().formatReal(campo));
        qreal ottenuto = angolo(*p);
        // Brings the angle from the range of -180 to 180 into that of the expected column; -30
        // would become 330.
        if (ottenuto < 0)
            ottenuto += 360;
        QVERIFY2(std::abs(ottenuto - giro) < 1e-6, qPrintable(QString::number(ottenuto)));
        // The live turn records no undo entry, but the document must still be marked as modified.
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.isWindowModified());
    }

    // Each row names the field to type in, the text and the message expected, so that one test
    // body serves sizes, resolutions and the angle.
    void wrongEntriesAreToldAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("not a number") << QByteArray("lineEditBaseImmagine") << QStringLiteral("abc")
                                      << QStringLiteral("errore espressione algebrica");
        QTest::newRow("zero width") << QByteArray("lineEditBaseImmagine") << QStringLiteral("0")
                                    << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("negative height") << QByteArray("lineEditAltezzaImmagine") << QStringLiteral("-5")
                                         << QStringLiteral("Valore troppo piccolo");
        // A valid number that a double can hold, so only the upper limit on the size can refuse
        // it.
        QTest::newRow("height too large") << QByteArray("lineEditAltezzaImmagine") << QStringLiteral("1e100")
                                          << QStringLiteral("Valore troppo grande");
        QTest::newRow("zero resolution") << QByteArray("lineEditDPIXImmagine") << QStringLiteral("0")
                                         << QStringLiteral("Valore troppo piccolo");
        QTest::newRow("resolution not a number") << QByteArray("lineEditDPIYImmagine") << QStringLiteral("abc")
                                                 << QStringLiteral("errore espressione algebrica");
        // The angle may be negative but has a limit on both sides, hence one row beyond each end
        // with its own message.
        QTest::newRow("angle too large") << QByteArray("lineEditAngoloRotazione") << QStringLiteral("401")
                                         << QStringLiteral("Valore troppo grande");
        QTest::newRow("angle too small") << QByteArray("lineEditAngoloRotazione") << QStringLiteral("-401")
                                         << QStringLiteral("Valore troppo piccolo");
    }

    void wrongEntriesAreToldAndChangeNothing()
    {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        PrompterPagina prompter;
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine();
        p->setSelected(true);
        win.mostraPagina();
        // A copy of the transform, to show that the refused entry has neither resized nor turned
        // the image.
        const QTransform prima = p->transform();
        win.scrivi(campo.constData(), testo);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(p->transform(), prima);
        win.verificaRifiuto(prompter, campo.constData(), testo, messaggio);
    }

    // Passing through the fields without typing must leave everything alone: no undo entry, no
    // change to the image and no modified mark.
    void tabbingThroughThePagePushesNothing()
    {
        FinestraImmagini win;
        CTipoPixmapRec* p = win.immagine();
        p->setSelected(true);
        win.mostraPagina();
        win.setWindowModified(false);
        QLineEdit* primo = win.campo("lineEditBaseImmagine");
        primo->setFocus();
        // The focus may arrive a little later, so this keeps trying until the first field has it;
        // the tab keys below start from there.
        QTRY_COMPARE(QApplication::focusWidget(), primo);
        QSet<QWidget*> visitati;
        for (int i = 0; i < 12; ++i) {
            // The focused widget is asked for again at each step, because each Tab must go to the
            // widget that the one before has reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visitati.insert(QApplication::focusWidget());
        }
        // Twelve steps must be enough to reach these four fields, in whatever order. The name is
        // printed for a field that was missed.
        for (const char* nome : {"lineEditAltezzaImmagine", "lineEditDPIXImmagine", "lineEditDPIYImmagine",
                                 "lineEdit_rotazione"})
            QVERIFY2(visitati.contains(win.campo(nome)), nome);
        QCOMPARE(win.undoStack->count(), 0);
        // The image was created without a transform, so it must still have the identity.
        QCOMPARE(p->transform(), QTransform());
        QVERIFY(!win.isWindowModified());
    }

    void transparentColourIsOneEntryThatUndoTakesBack()
    {
        PrompterPagina prompter;
        // lighter(105) raises the brightness by 5 percent, taking the red part from 200 to about
        // 210. The chosen colour is thus close to the picture's red but not equal, and the tool
        // must still find it.
        prompter.colore = kRosso.lighter(105);
        FinestraImmagini win;
        prompter.avvisi.clear(); // what the window said at start
        CTipoPixmapRec* p = win.immagine();
        p->setSelected(true);
        win.mostraPagina();
        win.w<ColorButton>("pushButton_coloretrasparenza")->click();
        QCOMPARE(win.w<ColorButton>("pushButton_coloretrasparenza")->color(), prompter.colore);
        QVERIFY(prompter.colore != kRosso);
        win.w<QPushButton>("pushButton_creatrasparenza")->click();
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Crea trasparenza"));
        // Column 10 lies in the red half and column 90 in the blue one: only the red may become
        // transparent.
        QCOMPARE(alfa(*p, 10, 10), 0);
        QCOMPARE(alfa(*p, 90, 10), 255);
        win.undoStack->undo();
        QCOMPARE(alfa(*p, 10, 10), 255);
        // Undo must bring back the colour itself and not just the opacity.
        QCOMPARE(p->pixmap().toImage().pixelColor(10, 10), kRosso);
        win.undoStack->redo();
        QCOMPARE(alfa(*p, 10, 10), 0);

        // A colour the picture does not hold changes nothing and records nothing.
        win.undoStack->undo();
        // Green is far from both halves of the picture, so there is nothing to make transparent.
        prompter.colore = Qt::green;
        win.w<ColorButton>("pushButton_coloretrasparenza")->click();
        win.w<QPushButton>("pushButton_creatrasparenza")->click();
        QCOMPARE(win.undoStack->count(), 1);
        // The index tells more than the count here: a new entry would replace the undone one,
        // leaving the count at 1 but moving the index to 1. At 0, the old entry is still there to
        // be redone.
        QCOMPARE(win.undoStack->index(), 0);
        QCOMPARE(alfa(*p, 10, 10), 255);
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // No image and two images get the same message. A single selected element of another kind gets
    // its own, which tells the user what is wrong with it.
    void transparentColourNeedsOneImage_data()
    {
        QTest::addColumn<int>("immagini");
        QTest::addColumn<bool>("conMuro");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("nothing") << 0 << false << QStringLiteral("Devi selezionare una sola immagine");
        QTest::newRow("two images") << 2 << false << QStringLiteral("Devi selezionare una sola immagine");
        QTest::newRow("a wall") << 0 << true << QStringLiteral("L'elemento selezionato non è un'immagine");
    }

    void transparentColourNeedsOneImage()
    {
        QFETCH(int, immagini);
        QFETCH(bool, conMuro);
        QFETCH(QString, messaggio);
        PrompterPagina prompter;
        FinestraImmagini win;
        prompter.avvisi.clear(); // what the window said at start
        QList<CTipoPixmapRec*> figure;
        for (int i = 0; i < immagini; ++i) {
            figure << win.immagine();
            figure.last()->setSelected(true);
        }
        if (conMuro)
            win.muro()->setSelected(true);
        // The button's signal, whatever the page's enabled state.
        QMetaObject::invokeMethod(win.findChild<QAbstractButton*>(QStringLiteral("pushButton_creatrasparenza")),
                                  "clicked");
        // The whole list is compared, so exactly one message must have been given. That is why the
        // messages from the window's start are cleared first.
        QCOMPARE(prompter.avvisi, QStringList{messaggio});
        QCOMPARE(win.undoStack->count(), 0);
        // No picture may have lost its red, even when two were selected. as_const keeps the loop
        // from detaching the list.
        for (CTipoPixmapRec* f : std::as_const(figure))
            QCOMPARE(alfa(*f, 10, 10), 255);
    }

    // The page's "Ricampiona" and "Luminosità - Contrasto" open their dialogs on the
    // selected image, as the menu entries do; cancelled, the picture stays as it was.
    void imageButtonsOpenTheirDialogs_data()
    {
        QTest::addColumn<QByteArray>("pulsante");
        QTest::addColumn<QString>("dialogo");
        QTest::newRow("resample") << QByteArray("pushButton_ricampiona") << "DialogRicampionaImmagine";
        QTest::newRow("brightness and contrast") << QByteArray("pushButton_luminositacontrasto") << "DialogContrasto";
    }

    void imageButtonsOpenTheirDialogs()
    {
        QFETCH(QByteArray, pulsante);
        QFETCH(QString, dialogo);
        PrompterPagina prompter;
        FinestraImmagini win;
        prompter.avvisi.clear(); // what the window said at start
        CTipoPixmapRec* p = win.immagine();
        p->setSelected(true);
        CTipoPixmapRec::fillUserFields(&win);
        // Holds on to the picture as it was, to compare pixel by pixel after the dialog is
        // cancelled.
        const QPixmap prima = p->pixmap();
        QString aperto;
        QTimer guardia;
        // The click below does not return while the modal dialog is open, so the test acts from
        // this timer, which runs in the dialog's own event loop. A tick that finds no modal dialog
        // does nothing; the first that finds one notes its class and cancels it.
        QObject::connect(&guardia, &QTimer::timeout, &guardia, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                aperto = QString::fromLatin1(d->metaObject()->className());
                d->reject();
            }
        });
        // Must be started before the click, since nothing after the click runs until the dialog is
        // closed.
        guardia.start(10);
        win.w<QPushButton>(pulsante.constData())->click();
        // Also fails if no dialog was open during the click, because the name is then still empty.
        QCOMPARE(aperto, dialogo);
        QCOMPARE(prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(p->pixmap().toImage(), prima.toImage());
    }
};

TAVEM_TEST(TestPaginaImmagine)

} // namespace
} // namespace tst_paginaimmagine

#include "tst_paginaimmagine.moc"
