// The scene's views of the selection (which selected items count as elements, grips
// standing in for their element), the lock buttons that follow it, and the feedback
// that follows the mouse: status text, point fields, arrow step, the point marker.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/mypuntographicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"

#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cmath>

namespace tst_selection {
namespace {

// The constructor makes this many handles, g0 to g3. The rows that select all the grips spell out
// those four names, so the number and the rows must change together.
constexpr int kGripRettangolo = 4;

// A window with two floors, the overlay floor, the form's feedback widgets and, on the
// first floor, one item of each sort the selection lists tell apart, each by name.
class FinestraSelezione : public MainWindow
{
public:
    // The order matters: floors and overlay come first because the named items take them as
    // parents, and setMyDocument gives each floor its window before anything is hung on it.
    FinestraSelezione()
    {
        // Floor 0 carries the named items. Floor 1 stays empty, so a test can select it or disable
        // it without touching them.
        for (int i = 0; i < 2; ++i) {
            auto* piano = new CTipoLucRec;
            piano->setMyDocument(this);
            getScene()->addItem(piano);
            mainHdl.append(piano);
        }
        // The overlay is kept out of mainHdl. The point placed on it differs from "punto" only by
        // its floor.
        overlayLayer = new CTipoLucRec;
        overlayLayer->setMyDocument(this);
        getScene()->addItem(overlayLayer);

        // The window is the Qt parent of these widgets and deletes them, so widgetSelezione holds
        // plain pointers that a test may drop.
        widgetSelezione.groupBox_lockUnlock = new QGroupBox(this);
        widgetSelezione.toolButton_lock = new QToolButton(this);
        widgetSelezione.toolButton_unlock = new QToolButton(this);
        for (QToolButton* b : {widgetSelezione.toolButton_lock, widgetSelezione.toolButton_unlock})
            b->setCheckable(true);
        // The loop runs over the addresses of the members, so each assignment fills the field in
        // widgetSelezione itself and not a copy of its pointer.
        for (QLineEdit** campo : {&widgetSelezione.xassolute, &widgetSelezione.yassolute, &widgetSelezione.angolo,
                                  &widgetSelezione.lunghezza, &widgetSelezione.dx, &widgetSelezione.dy})
            *campo = new QLineEdit(this);
        coordinateLabel = new QLabel(this);
        // Decimals and separator are fixed here because the tests compare whole strings such as
        // "300.00".
        for (MyFormatter* f : {&FormatCoordinate(), &FormatLunghezza(), &FormatAngle()}) {
            f->setNumeroDecimali(2);
            f->setSeparatoreDecimaleUscita(QLatin1Char('.'));
        }

        // The nesting is part of the fixture: the opening and the label are children of the wall,
        // the hole is a child of the polygon, and the line is a child of the camera. Several rows
        // depend on whose child an item is.
        CTipoLucRec* piano = mainHdl.at(0);
        QGraphicsItem* muro = nuovo(QStringLiteral("muro"), TYPE_WALL, piano);
        nuovo(QStringLiteral("apertura"), TYPE_OPENING, muro);
        nuovo(QStringLiteral("etichetta"), TYPE_LABEL, muro);
        QGraphicsItem* poligono = nuovo(QStringLiteral("poligono"), TYPE_POLYGON, piano);
        nuovo(QStringLiteral("foro"), TYPE_POLYGON, poligono);
        rettangolo = nuovo(QStringLiteral("rett"), TYPE_RECT, piano);
        // Set by hand to the number of handles created just below, so that selecting g0 to g3
        // means selecting every grip of the element.
        rettangolo->m_grips = kGripRettangolo;
        for (int i = 0; i < kGripRettangolo; ++i)
            dai(QStringLiteral("g%1").arg(i), new RectHandle(i, QPointF(i, 0), rettangolo));
        QGraphicsItem* camera = nuovo(QStringLiteral("camera"), TYPE_CAMERA, piano);
        nuovo(QStringLiteral("lineaCamera"), TYPE_SEGMENTI, camera);
        nuovo(QStringLiteral("punto"), TYPE_PUNTO, piano);
        nuovo(QStringLiteral("puntoOverlay"), TYPE_PUNTO, overlayLayer);
        nuovo(QStringLiteral("settore"), TYPE_SECTOR, piano);
        nuovo(QStringLiteral("marker"), TYPE_MARKER, piano);
        // Still selectable like the others, so only its deleted flag can keep it out of a listing.
        nuovo(QStringLiteral("cancellato"), TYPE_SEGMENTI, piano)->setDeletedFlag(true);
        // A bare Qt item that is no CTipiElementi. It puts something in the selection that cannot
        // be cast to an element.
        auto* estraneo = new QGraphicsRectItem(piano);
        estraneo->setFlag(QGraphicsItem::ItemIsSelectable);
        dai(QStringLiteral("estraneo"), estraneo);
        // Qt ignores setSelected on an item without the selectable flag, so the floor needs it
        // before the "floor" row can select it.
        QGraphicsItem* pianoSelezionabile = mainHdl.at(1);
        pianoSelezionabile->setFlag(QGraphicsItem::ItemIsSelectable);
        dai(QStringLiteral("piano"), pianoSelezionabile);
    }

    // Replaces the selection instead of adding to it. Each name must have been registered through
    // dai: an unknown one looks up a null pointer, which is then dereferenced.
    void seleziona(const QStringList& nomi)
    {
        getScene()->clearSelection();
        for (const QString& nome : nomi)
            item.value(nome)->setSelected(true);
    }

    // The names of `lista`, sorted: the scene lists its selection in no fixed order.
    QStringList nomi(const QList<CTipiElementi*>& lista) const
    {
        // An item that was never registered reads as an empty name, so an unexpected entry still
        // makes the result differ from the expected list.
        QStringList risultato;
        for (CTipiElementi* e : lista)
            risultato.append(nome.value(e->graphicsItem()));
        // Expected lists must therefore be written in alphabetical order, such as "apertura"
        // before "muro".
        risultato.sort();
        return risultato;
    }
    QStringList nomi(const QList<QGraphicsItem*>& lista) const
    {
        QStringList risultato;
        for (QGraphicsItem* i : lista)
            risultato.append(nome.value(i));
        risultato.sort();
        return risultato;
    }

    // The two maps are inverses of each other and are filled together by dai. They own nothing:
    // the items belong to their parents in the scene.
    QHash<QString, QGraphicsItem*> item;
    QHash<QGraphicsItem*, QString> nome;
    // Kept with its own type because the tests read and write its grip counter, which a
    // QGraphicsItem pointer does not offer.
    ElementoProva* rettangolo = nullptr;

private:
    // Makes a selectable test element of the given type and registers it. Without the selectable
    // flag, seleziona would have no effect on it.
    ElementoProva* nuovo(const QString& n, int tipo, QGraphicsItem* padre)
    {
        auto* e = new ElementoProva(tipoItem(tipo), padre);
        e->setMyDocument(this);
        e->setRect(0, 0, 10, 10);
        e->setFlag(QGraphicsItem::ItemIsSelectable);
        dai(n, e);
        return e;
    }
    // Names must be unique: a second item under the same name would take the first one's place in
    // item, while nome would go on knowing both.
    void dai(const QString& n, QGraphicsItem* i)
    {
        item.insert(n, i);
        nome.insert(i, n);
    }
};

// Returns the first run of non-blank characters after the label and at least one space: with "a:",
// the text "a:    53.13 |" gives "53.13". A missing label gives an empty string, and escape keeps
// the label's characters literal.
QString campo(const QString& testo, const QString& etichetta)
{
    const QRegularExpression re(QStringLiteral("%1 +(\\S+)").arg(QRegularExpression::escape(etichetta)));
    return re.match(testo).captured(1);
}

class TestSelectionLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The last column is the rectangle's grip counter after the listing. The test sets it to 2
    // beforehand, so 2 means untouched, 3 means three grips were counted, and 0 means it was
    // reset.
    void listSelectedItem_data()
    {
        QTest::addColumn<QStringList>("selezionati");
        QTest::addColumn<bool>("ancheAperture");
        QTest::addColumn<bool>("ancheHandle");
        QTest::addColumn<QStringList>("attesi");
        QTest::addColumn<int>("contatoreRettangolo");
        const QStringList nessuno;
        const QStringList tuttiGrip{"g0", "g1", "g2", "g3"};
        QTest::newRow("nothing") << nessuno << true << false << nessuno << 2;
        QTest::newRow("wall and opening") << QStringList{"muro", "apertura"} << true << false
                                          << QStringList{"apertura", "muro"} << 2;
        QTest::newRow("openings left out") << QStringList{"muro", "apertura"} << false << false
                                           << QStringList{"muro"} << 2;
        // The hole is dropped although it is selected itself; only the polygon around it counts
        // here. listSelectedItemPrincipali treats holes differently.
        QTest::newRow("hole is a part") << QStringList{"poligono", "foro"} << true << false
                                        << QStringList{"poligono"} << 2;
        QTest::newRow("three grips listed") << QStringList{"g0", "g1", "g2"} << true << true
                                            << QStringList{"g0", "g1", "g2"} << 3;
        // With ancheHandle false the grips are not listed, yet the counter still goes from 2 to 0.
        QTest::newRow("grips only when asked") << QStringList{"g0", "g1", "g2"} << true << false << nessuno << 0;
        // Four selected grips equal m_grips, so the element replaces them in the list and its
        // counter returns to 0. Three grips, as in the row above, stay listed as grips.
        QTest::newRow("all grips give the element") << tuttiGrip << true << true << QStringList{"rett"} << 0;
        // The rectangle arrives twice, once selected itself and once through its four grips, and
        // must be listed once.
        QTest::newRow("element and all its grips") << (tuttiGrip + QStringList{"rett"}) << true << true
                                                   << QStringList{"rett"} << 0;
        // Neither the camera nor its line is listed, even with both options on.
        QTest::newRow("camera lines") << QStringList{"lineaCamera", "camera"} << true << true << nessuno << 2;
        QTest::newRow("overlay point left out") << QStringList{"punto", "puntoOverlay"} << true << false
                                                << QStringList{"punto"} << 2;
        QTest::newRow("labels and sectors") << QStringList{"etichetta", "settore"} << true << false
                                            << QStringList{"etichetta", "settore"} << 2;
        QTest::newRow("markers and foreign items") << QStringList{"marker", "estraneo"} << true << true << nessuno
                                                   << 2;
        QTest::newRow("deleted element") << QStringList{"cancellato"} << true << false << nessuno << 2;
        QTest::newRow("floor") << QStringList{"piano"} << true << false << QStringList{"piano"} << 2;
    }
    void listSelectedItem()
    {
        QFETCH(QStringList, selezionati);
        QFETCH(bool, ancheAperture);
        QFETCH(bool, ancheHandle);
        QFETCH(QStringList, attesi);
        QFETCH(int, contatoreRettangolo);
        FinestraSelezione win;
        win.seleziona(selezionati);
        // Proves that each name was really selected. Without this check, a row expecting an empty
        // list would also pass if the selection had failed.
        QCOMPARE(win.getScene()->selectedItems().size(), selezionati.size());
        // A count left by an earlier listing: a listing with grips of the element starts
        // it afresh, any other leaves it.
        win.rettangolo->numHandleSeletionati = 2;
        QCOMPARE(win.nomi(win.getScene()->listSelectedItem(ancheAperture, ancheHandle)), attesi);
        QCOMPARE(win.rettangolo->numHandleSeletionati, contatoreRettangolo);
        // The same selection listed again gives the same answer.
        QCOMPARE(win.nomi(win.getScene()->listSelectedItem(ancheAperture, ancheHandle)), attesi);
    }

    // One mixed selection goes through two filters. The main-element list keeps the hole and drops
    // the label and the sector; the saved selection does the reverse. Both leave out the grip, the
    // marker and the foreign item.
    void principaliKeepHolesAndOpenings()
    {
        FinestraSelezione win;
        win.seleziona({"poligono", "foro", "apertura", "g0", "etichetta", "settore", "punto", "marker", "estraneo"});
        QCOMPARE(win.nomi(win.getScene()->listSelectedItemPrincipali()),
                 (QStringList{"apertura", "foro", "poligono", "punto"}));
        win.getScene()->saveCurrentSelection();
        QCOMPARE(win.nomi(win.getScene()->m_currentList), (QStringList{"apertura", "etichetta", "poligono", "punto",
                                                                       "settore"}));
    }

    void mainElementKinds()
    {
        // The complete set of main kinds. The loop checks both directions, so a kind missing from
        // this list must be refused and a kind in it accepted.
        const QList<int> principali{TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_POLYGON, TYPE_CIRCLE, TYPE_ARC,
                                    TYPE_TEXT, TYPE_DIMENSION, TYPE_RECT, TYPE_STAIRS, TYPE_MESH, TYPE_LIGHT,
                                    TYPE_WALL, TYPE_OPENING, TYPE_PUNTO, TYPE_DXFGRAPHICITEM, TYPE_CLOUD};
        // Starts at 0 and runs one past TYPE_CLOUD, so a number beyond that type is tried as well.
        for (int tipo = 0; tipo <= TYPE_CLOUD + 1; ++tipo) {
            // The element has no parent, scene or document, so the answer can rest on its type
            // alone.
            ElementoProva e(tipoItem(tipo));
            QVERIFY2(Scene::isElementoPrincipale(&e) == principali.contains(tipo), qPrintable(QString::number(tipo)));
        }
        QVERIFY(!Scene::isElementoPrincipale(nullptr));
    }

    void disabledFloorsTakeNoMouse()
    {
        FinestraSelezione win;
        // The floor is disabled before makeItemsControllable(true) runs: the call must take the
        // mouse from that floor's items even though it is asked to make items controllable.
        win.mainHdl.at(1)->setEnabled(false);
        auto* sulSecondo = new ElementoProva(tipoItem(TYPE_RECT), win.mainHdl.at(1));
        win.getScene()->makeItemsControllable(true);
        QCOMPARE(sulSecondo->acceptedMouseButtons(), Qt::NoButton);
        QVERIFY(win.item.value(QStringLiteral("muro"))->acceptedMouseButtons() != Qt::NoButton);
        // The opening is a child of the wall, not of the floor, so this shows that items deeper in
        // the tree keep their buttons too.
        QVERIFY(win.item.value(QStringLiteral("apertura"))->acceptedMouseButtons() != Qt::NoButton);
    }
};

// Covers both directions: controlloStatoIconeBlocco carries the state of the selection to the
// buttons, and the click slots carry a button press to the selected elements.
class TestLockButtons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followSelection_data()
    {
        QTest::addColumn<QStringList>("selezionati");
        QTest::addColumn<bool>("bloccato");
        QTest::addColumn<bool>("gruppoAttivo");
        QTest::addColumn<bool>("lockPremuto");
        QTest::addColumn<bool>("unlockPremuto");
        QTest::newRow("nothing") << QStringList() << false << false << false << false;
        // A grip alone counts as no selection, so the group stays disabled.
        QTest::newRow("only a grip") << QStringList{"g0"} << false << false << false << false;
        QTest::newRow("one locked") << QStringList{"muro"} << true << true << true << false;
        QTest::newRow("one unlocked") << QStringList{"muro"} << false << true << false << true;
        // Both elements are locked, yet neither button shows pressed: with more than one element
        // the group is enabled but displays no common state.
        QTest::newRow("several") << QStringList{"muro", "poligono"} << true << true << false << false;
    }
    void followSelection()
    {
        QFETCH(QStringList, selezionati);
        QFETCH(bool, bloccato);
        QFETCH(bool, gruppoAttivo);
        QFETCH(bool, lockPremuto);
        QFETCH(bool, unlockPremuto);
        FinestraSelezione win;
        auto& w = win.widgetSelezione;
        // The cast is not checked, so a name used in these rows must belong to an item derived
        // from CTipiElementi; "estraneo" would give null.
        for (const QString& n : selezionati)
            dynamic_cast<CTipiElementi*>(win.item.value(n))->setBloccato(bloccato);
        win.seleziona(selezionati);
        // Both buttons start down and the group starts in the opposite of its expected state, so a
        // call that changed nothing would fail every row.
        w.toolButton_lock->setDown(true);
        w.toolButton_unlock->setDown(true);
        w.groupBox_lockUnlock->setEnabled(!gruppoAttivo);
        win.getScene()->controlloStatoIconeBlocco();
        QCOMPARE(w.groupBox_lockUnlock->isEnabled(), gruppoAttivo);
        QCOMPARE(w.toolButton_lock->isDown(), lockPremuto);
        QCOMPARE(w.toolButton_unlock->isDown(), unlockPremuto);
        // Following the selection never changes what is locked.
        for (const QString& n : selezionati)
            QCOMPARE(dynamic_cast<CTipiElementi*>(win.item.value(n))->bloccato(), bloccato);
    }

    void lockAndUnlockSelection()
    {
        FinestraSelezione win;
        auto& w = win.widgetSelezione;
        win.seleziona({"muro", "apertura", "g1"});
        // Checked before the spy exists, so this change of state is not counted among the signals.
        w.toolButton_unlock->setChecked(true);
        QSignalSpy cambi(w.toolButton_unlock, &QToolButton::toggled);
        win.on_toolButton_lock_clicked(true);
        QVERIFY(w.toolButton_lock->isDown());
        QVERIFY(!w.toolButton_unlock->isDown() && !w.toolButton_unlock->isChecked());
        // The unlock button was unchecked without emitting toggled, so nothing connected to that
        // signal reacts to the lock click.
        QCOMPARE(cambi.count(), 0);
        for (const QString& n : {QStringLiteral("muro"), QStringLiteral("apertura")}) {
            QVERIFY(dynamic_cast<CTipiElementi*>(win.item.value(n))->bloccato());
            // Locking also takes away the movable flag, and unlocking below must give it back.
            QVERIFY(!(win.item.value(n)->flags() & QGraphicsItem::ItemIsMovable));
        }
        // Grips are no elements to lock.
        QVERIFY(!dynamic_cast<CTipiElementi*>(win.item.value(QStringLiteral("g1")))->bloccato());

        win.on_toolButton_unlock_clicked(true);
        QVERIFY(w.toolButton_unlock->isDown());
        QVERIFY(!w.toolButton_lock->isDown());
        for (const QString& n : {QStringLiteral("muro"), QStringLiteral("apertura")}) {
            QVERIFY(!dynamic_cast<CTipiElementi*>(win.item.value(n))->bloccato());
            QVERIFY(win.item.value(n)->flags() & QGraphicsItem::ItemIsMovable);
        }
    }

    void noFormNoCrash()
    {
        FinestraSelezione win;
        // A fresh structure replaces the one the constructor filled, which imitates a window whose
        // form was never built. The old widgets stay children of the window.
        win.widgetSelezione = MainWindow::WidgetSelezione();
        win.seleziona({"muro"});
        win.getScene()->controlloStatoIconeBlocco();
        win.getScene()->aggiornaCampi(QPointF(1, 1));
        win.on_toolButton_lock_clicked(true);
        // Locking acts on the elements even when there are no buttons to update.
        QVERIFY(dynamic_cast<CTipiElementi*>(win.item.value(QStringLiteral("muro")))->bloccato());
    }
};

class TestStatusFeedback : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statusTextFields()
    {
        FinestraSelezione win;
        // Scene y grows downwards while the text counts it upwards, so -400 reads as 400. The
        // segment is a 3-4-5 triangle: length 500, angle atan2(400, 300) = 53.13 degrees.
        win.getScene()->updateStatusBar(QPointF(0, 0), QPointF(300, -400));
        // Values are padded on the left: after one space, x and y take ten characters and the
        // others eight. The spaces in this string are part of what is tested.
        QCOMPARE(win.coordinateLabel->text(),
                 QStringLiteral("x:     300.00 y:     400.00 z:     0.00 | l:   500.00 a:    53.13 | ")
                     + QChar(0x2206) + QStringLiteral("x:   300.00 ") + QChar(0x2206)
                     + QStringLiteral("y:   400.00"));
    }

    // Angles run counterclockwise as seen on screen, from 0 up to 360. For "down on screen" the
    // difference is (0, 45); with y flipped that is -90 degrees, shown as 270.
    void statusAngle_data()
    {
        QTest::addColumn<QPointF>("p1");
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<QString>("angolo");
        QTest::newRow("right") << QPointF(5, 5) << QPointF(15, 5) << QStringLiteral("0.00");
        QTest::newRow("left") << QPointF(5, 5) << QPointF(-15, 5) << QStringLiteral("180.00");
        QTest::newRow("down on screen") << QPointF(5, 5) << QPointF(5, 50) << QStringLiteral("270.00");
        QTest::newRow("up on screen") << QPointF(5, 5) << QPointF(5, -50) << QStringLiteral("90.00");
        QTest::newRow("up left") << QPointF(0, 0) << QPointF(-10, -10) << QStringLiteral("135.00");
        QTest::newRow("down right") << QPointF(0, 0) << QPointF(10, 10) << QStringLiteral("315.00");
        // Two equal points have no direction, and the angle then reads 0.
        QTest::newRow("no segment") << QPointF(3, 3) << QPointF(3, 3) << QStringLiteral("0.00");
    }
    void statusAngle()
    {
        QFETCH(QPointF, p1);
        QFETCH(QPointF, p2);
        QFETCH(QString, angolo);
        FinestraSelezione win;
        win.getScene()->updateStatusBar(p1, p2);
        QCOMPARE(campo(win.coordinateLabel->text(), QStringLiteral("a:")), angolo);
    }

    void feetWidenFieldsToTheLeft()
    {
        FinestraSelezione win;
        // Only the length format changes, yet the coordinates change layout too: their digits stay
        // "300.00" but now sit at the left of a wider field, with the padding after them.
        win.FormatLunghezza().setUnitaDiMisura(MyFormatter::kpiediFraz);
        win.getScene()->setCurrentZeta(7);
        win.getScene()->updateStatusBar(QPointF(0, 0), QPointF(300, -400));
        const QString testo = win.coordinateLabel->text();
        QVERIFY2(testo.startsWith(QStringLiteral("x: 300.00         y: 400.00         z: 7.00         |")),
                 qPrintable(testo));
        // The angle keeps its right-aligned layout of eight characters.
        QVERIFY2(testo.contains(QStringLiteral(" a:    53.13 |")), qPrintable(testo));
    }

    void pointFieldsReadBackAsPolar_data()
    {
        QTest::addColumn<QPointF>("spostamento");
        QTest::addColumn<QString>("angolo");
        QTest::newRow("right") << QPointF(40, 0) << QStringLiteral("0.00");
        QTest::newRow("left") << QPointF(-40, 0) << QStringLiteral("180.00");
        QTest::newRow("down on screen") << QPointF(0, 40) << QStringLiteral("270.00");
        QTest::newRow("up on screen") << QPointF(0, -40) << QStringLiteral("90.00");
        // An empty angle skips the exact text comparison; the row is then checked only by reading
        // the point back.
        QTest::newRow("up left") << QPointF(-30, -40) << QString();
        QTest::newRow("down left") << QPointF(-30, 40) << QString();
    }
    void pointFieldsReadBackAsPolar()
    {
        QFETCH(QPointF, spostamento);
        QFETCH(QString, angolo);
        FinestraSelezione win;
        auto* origine = new MyMarkerGraphicItem(win.overlayLayer);
        win.mpuntoOrigine = origine;
        Scene* scena = win.getScene();
        const QPointF precedente(10, 20);
        // Length and angle are measured from this point, so it must be set before aggiornaCampi.
        // For "right" the current point is (50, 20), shown as x 50.00 and y -20.00.
        scena->setPreviousPoint(precedente);
        const QPointF attuale = precedente + spostamento;
        scena->aggiornaCampi(attuale);
        const auto& w = win.widgetSelezione;
        QCOMPARE(origine->scenePos(), attuale);
        QCOMPARE(w.xassolute->text(), QString::number(attuale.x(), 'f', 2));
        QCOMPARE(w.yassolute->text(), QString::number(-attuale.y(), 'f', 2));
        QCOMPARE(w.lunghezza->text(), QString::number(std::hypot(spostamento.x(), spostamento.y()), 'f', 2));
        QCOMPARE(w.dx->text(), QStringLiteral("0.00"));
        QCOMPARE(w.dy->text(), QStringLiteral("0.00"));
        if (!angolo.isEmpty())
            QCOMPARE(w.angolo->text(), angolo);
        // What the polar entry does with the two fields lands on the point again.
        const qreal a = qDegreesToRadians(w.angolo->text().toDouble());
        const qreal l = w.lunghezza->text().toDouble();
        // The sine is negated because the field's angle counts upwards. For "up on screen", 90
        // degrees and length 40 give (10, 20 - 40) = (10, -20), the current point.
        const QPointF riletto = precedente + l * QPointF(std::cos(a), -std::sin(a));
        // Both fields are rounded to two decimals. At length 50 that costs about 0.005 in length
        // and 0.0044 sideways from the angle, well within the tolerance.
        QVERIFY2(QLineF(riletto, attuale).length() < 0.05, qPrintable(w.angolo->text()));
        // The marker belongs to overlayLayer, so the window lets go of its pointer before it is
        // destroyed.
        win.mpuntoOrigine = nullptr;
    }

    // Alt swaps the base step 1 for the grid step 7, Ctrl multiplies by 10 and Meta by 100. Ctrl
    // with Meta gives 5 and ignores Alt, otherwise the last combination would be 35. Shift changes
    // nothing.
    void arrowStep_data()
    {
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<qreal>("passo");
        const int alt = Qt::AltModifier;
        const int ctrl = Qt::ControlModifier;
        const int meta = Qt::MetaModifier;
        QTest::newRow("none") << 0 << 1.0;
        QTest::newRow("alt") << alt << 7.0;
        QTest::newRow("ctrl") << ctrl << 10.0;
        QTest::newRow("alt ctrl") << (alt | ctrl) << 70.0;
        QTest::newRow("meta") << meta << 100.0;
        QTest::newRow("alt meta") << (alt | meta) << 700.0;
        QTest::newRow("ctrl meta") << (ctrl | meta) << 5.0;
        QTest::newRow("alt ctrl meta") << (alt | ctrl | meta) << 5.0;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << 1.0;
    }
    void arrowStep()
    {
        QFETCH(int, modificatori);
        QFETCH(qreal, passo);
        FinestraSelezione win;
        // The two steps differ so that the result tells which one was used: 10 comes from the base
        // step, 70 from the grid.
        win.gPOF.passoFreccia = 1;
        win.gPOG.grigliaPassoX = 7;
        QKeyEvent tasto(QEvent::KeyPress, Qt::Key_Left, Qt::KeyboardModifiers(modificatori));
        QCOMPARE(win.getScene()->calculatePasso(&tasto), passo);
    }

    void shiftReleaseClearsFlag()
    {
        FinestraSelezione win;
        Scene* scena = win.getScene();
        scena->m_shiftPressed = true;
        // Another key is released while Shift is still held, so the flag must survive. What clears
        // it is the released key being Shift, not just any release event.
        QKeyEvent altro(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier);
        QCoreApplication::sendEvent(scena, &altro);
        QVERIFY(scena->m_shiftPressed);
        QKeyEvent shift(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(scena, &shift);
        QVERIFY(!scena->m_shiftPressed);
    }
};

class TestPointMarker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void markerAddRecordsOnePoint_data()
    {
        QTest::addColumn<bool>("selUltimo");
        QTest::newRow("left unselected") << false;
        QTest::newRow("last element selected") << true;
    }
    void markerAddRecordsOnePoint()
    {
        QFETCH(bool, selUltimo);
        FinestraSelezione win;
        win.gPOG.selUltimoElem = selUltimo;
        // The model lives on the stack and dies before win does, so the window's own default must
        // be put back before the function ends.
        MyPuntoGraphicItem modello(nullptr);
        modello.setMyDocument(&win);
        modello.setScala(2.5);
        MyPuntoGraphicItem* proprio = win.m_defaultPunto;
        win.m_defaultPunto = &modello;
        Scene* scena = win.getScene();
        // The new point takes the current maximum z and must not raise it, which is why 3.7 is
        // expected both on the point and on the scene.
        scena->setzValueMassimo(3.7);
        scena->morigPoint = QPointF(30, -40);
        CTipoLucRec* piano = win.mainHdl.at(0);

        auto* punto = dynamic_cast<MyPuntoGraphicItem*>(scena->markerAdd(piano));
        QVERIFY(punto);
        QCOMPARE(punto->parentItem(), piano);
        QCOMPARE(punto->scenePos(), QPointF(30, -40));
        QCOMPARE(punto->scala(), 2.5);
        QCOMPARE(punto->myDocument(), &win);
        // The point may carry the extra height kzValueInAlto. From kZValueInAltoCfr upwards that
        // offset is subtracted, so the same 3.7 is expected in both rows.
        QCOMPARE(punto->zValue() < kZValueInAltoCfr ? punto->zValue() : punto->zValue() - kzValueInAlto, 3.7);
        QCOMPARE(scena->zValueMassimo(), 3.7);
        QVERIFY(punto->flags() & QGraphicsItem::ItemIsMovable);
        QCOMPARE(punto->isSelected(), selUltimo);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Aggiungi elemento"));
        win.undoStack->undo();
        // Undo flags and hides the point instead of deleting it, so the pointer stays valid and
        // redo brings back the same object.
        QVERIFY(punto->deleted() && !punto->isVisible());
        win.undoStack->redo();
        QVERIFY(!punto->deleted() && punto->isVisible());
        win.m_defaultPunto = proprio;
    }

    void markerAddWithoutDefaultRefuses()
    {
        FinestraSelezione win;
        MyPuntoGraphicItem* proprio = win.m_defaultPunto;
        win.m_defaultPunto = nullptr;
        // Must come before the call. QTest fails the test if the announced warning never arrives,
        // so this also checks that the refusal is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("markerAdd")));
        QCOMPARE(win.getScene()->markerAdd(win.mainHdl.at(0)), nullptr);
        // A refused add must not leave an empty entry in the history.
        QCOMPARE(win.undoStack->count(), 0);
        win.m_defaultPunto = proprio;
    }
};

TAVEM_TEST(TestSelectionLists)
TAVEM_TEST(TestLockButtons)
TAVEM_TEST(TestStatusFeedback)
TAVEM_TEST(TestPointMarker)

} // namespace
} // namespace tst_selection

#include "tst_selection.moc"
