// The move command exchanges the recorded state of every item with the present one, so
// that undo and redo alternate exactly (walls with their openings, grips reshaping their
// element, locked elements untouched); the add-vertex commands insert and remove exactly
// one vertex, keeping grips, elevations and contours in step.
#include "app/mainwindow.h"
#include "commands/addvertexcommand.h"
#include "commands/addvertexelementcommand.h"
#include "commands/movecommand.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"

#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <QUndoStack>

namespace tst_movecommands {
namespace {

// The two components differ in size and sign, so a swapped or lost axis shows up in the compared
// positions.
const QPointF kSpostamento(35, -12);
// The command swaps states instead of keeping a fixed before and after, so a state written back
// wrongly may show only in a later round. That is why undo and redo are repeated.
constexpr int kCicli = 3;

// A main window with one floor as parent for the test elements, and a helper that performs a whole
// move as one entry of the undo stack.
class FinestraMovimento : public MainWindow
{
public:
    FinestraMovimento()
    {
        // Qt wants the [*] placeholder in the title of a window whose modified flag is set, and
        // warns when it is missing.
        setWindowTitle(QStringLiteral("prova[*]"));
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
    }

    // Pushes a move of `elementi` (of the scene's selection when empty) inside its macro,
    // then moves each item as a drag would: by kSpostamento, and turned when asked.
    void muovi(const QList<CTipiElementi*>& elementi, bool ruota = false)
    {
        // The macro joins the command and whatever the move itself may push into a single undo
        // entry, named by this text.
        undoStack->beginMacro(tr("Muovi elementi"));
        // The command is created and pushed before anything moves, because it records the state it
        // finds. push() also runs redo() at once, which at that moment swaps equal states and must
        // change nothing.
        undoStack->push(elementi.isEmpty() ? new MoveCommand(getScene()) : new MoveCommand(getScene(), elementi));
        const QList<QGraphicsItem*> items = elementi.isEmpty() ? getScene()->selectedItems() : graficoDi(elementi);
        for (QGraphicsItem* item : items) {
            item->setPos(item->pos() + kSpostamento);
            // This replaces the item's whole transform; it does not add a turn to the one it had.
            if (ruota)
                item->setTransform(QTransform().rotate(90));
        }
        undoStack->endMacro();
    }

    // Gives the graphics items behind a list of elements, in the same order. A missing item is not
    // filtered out, so callers pass elements that have one.
    static QList<QGraphicsItem*> graficoDi(const QList<CTipiElementi*>& elementi)
    {
        QList<QGraphicsItem*> items;
        for (CTipiElementi* e : elementi)
            items.append(e->graphicsItem());
        return items;
    }

    CTipoLucRec* piano = nullptr;
};

// The kinds of element the move test goes through. The last one is a staircase whose parent is a
// turned object instead of the floor.
enum class Elemento { Generico, Muro, Segmento, Testo, Oggetto, Immagine, Scala, ScalaInOggetto };

// One element of kind `tipo` on the window's floor, selectable.
CTipiElementi* crea(Elemento tipo, FinestraMovimento& win)
{
    CTipiElementi* e = nullptr;
    switch (tipo) {
    case Elemento::Generico:
        e = new ElementoProva(tipoItem(TYPE_RECT), win.piano);
        break;
    case Elemento::Muro: {
        // The wall gets its line first and its selection outline is refreshed afterwards, so the
        // refresh works on the final geometry.
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setLine(QLineF(0, 0, 300, 0));
        muro->refreshSelectionPolygon(-1);
        e = muro;
        break;
    }
    case Elemento::Segmento:
        e = new CTipoSegRec(QLineF(0, 0, 50, 20), win.piano, &win);
        break;
    case Elemento::Testo:
        e = new CTipoTxtRec(win.piano, &win);
        break;
    case Elemento::Oggetto:
        e = new CTipoObjRec(win.piano, &win);
        break;
    case Elemento::Immagine: {
        QPixmap immagine(10, 10);
        immagine.fill(Qt::red);
        auto* pixmap = new CTipoPixmapRec(immagine, win.piano);
        pixmap->setMyDocument(&win);
        // The image starts with a turn and a scale of its own, so a move that reset the transform
        // to the identity would be noticed.
        pixmap->setTransform(QTransform().rotate(30).scale(2, 2));
        e = pixmap;
        break;
    }
    case Elemento::Scala:
        e = new CTipoScalaRec(win.piano, &win);
        break;
    case Elemento::ScalaInOggetto: {
        auto* oggetto = new CTipoObjRec(win.piano, &win);
        oggetto->setPos(100, 50);
        // Under a parent turned by 45 degrees, positions in the parent and in the scene differ: a
        // shift of (35, -12) in the parent is about (33.2, 16.3) in the scene. Mixing the two up
        // would put the staircase in the wrong place.
        oggetto->setTransform(QTransform().rotate(45));
        e = new CTipoScalaRec(oggetto, &win);
        break;
    }
    }
    QGraphicsItem* item = e->graphicsItem();
    // The shift is added to the present position, which building the element may already have set,
    // so that elements do not all start at their parent's origin.
    item->setPos(item->pos() + QPointF(7, 9));
    // Without this flag Qt ignores setSelected(true), and the rows that move by selection would
    // move nothing.
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    return e;
}

// Every visible grip of `elemento` stands on the vertex its index names, and there is one
// per vertex.
bool gripAlPosto(CTipoSolSpezRec* elemento)
{
    const QPolygonF punti = elemento->polygon();
    int visibili = 0;
    const auto figli = elemento->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* grip = dynamic_cast<RectHandle*>(figlio);
        // Hidden grips are passed over, since an undone command may keep them for its redo.
        // Visibility is asked relative to the element, so a hidden ancestor further up makes no
        // difference.
        if (!grip || !grip->isVisibleTo(elemento))
            continue;
        ++visibili;
        // The index is checked against both ends of the polygon before it is used to read a
        // vertex. Positions compare directly because grips are children of the element and share
        // its coordinates.
        if (grip->index() < 0 || grip->index() >= punti.size() || grip->pos() != punti.at(grip->index()))
            return false;
    }
    // Catches a vertex left without a grip: a square with one point added needs five visible
    // grips.
    return visibili == punti.size();
}

// Finds the visible grip with the given index, or returns null. Hidden grips are skipped because
// they may bear an index that a visible one now uses.
RectHandle* gripConIndice(CTipoSolSpezRec* elemento, int indice)
{
    const auto figli = elemento->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* grip = dynamic_cast<RectHandle*>(figlio);
        if (grip && grip->isVisibleTo(elemento) && grip->index() == indice)
            return grip;
    }
    return nullptr;
}

// A polygon (or a dimension) on the window's floor with one grip per vertex.
CTipoSolSpezRec* conVertici(FinestraMovimento& win, bool quota, const QPolygonF& punti)
{
    CTipoSolSpezRec* e = nullptr;
    if (quota) {
        // A dimension is built without points; the setPolygon() call shared by both branches gives
        // them to it.
        auto* q = new CTipoQuoteRec(win.piano);
        q->setMyDocument(&win);
        e = q;
    } else {
        e = new CTipoSolSpezRec(punti, win.piano);
        e->setMyDocument(&win);
    }
    e->setPolygon(punti);
    e->setFlag(QGraphicsItem::ItemIsSelectable);
    // The grips are made by hand, with the element as parent, so each index is known to match its
    // vertex from the start.
    for (int i = 0; i < punti.size(); ++i)
        new RectHandle(i, punti.at(i), e);
    return e;
}

// A square of side 100 whose corners follow one another around it, so the side from vertex 1 to
// vertex 2 is the one at x = 100.
QPolygonF quadratoProva()
{
    return QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)});
}

// Three points in a row with unequal spans, 100 and 150, so that a point put into the wrong span
// cannot be mistaken for the right one: the middles are at 50 and 175.
QPolygonF puntiAllineati()
{
    return QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(250, 0)});
}

// Each test records a state, changes it inside a macro and then goes back and forth, comparing
// both ends every time.
class TestMoveCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The second column picks the command's constructor, by scene selection or by explicit list;
    // the third adds a quarter turn to the move, so that the transform has to be restored too.
    void undoRedoAlternate_data()
    {
        QTest::addColumn<Elemento>("tipo");
        QTest::addColumn<bool>("perSelezione");
        QTest::addColumn<bool>("ruota");
        QTest::newRow("element, selection") << Elemento::Generico << true << false;
        QTest::newRow("element turned, list") << Elemento::Generico << false << true;
        QTest::newRow("wall, selection") << Elemento::Muro << true << false;
        QTest::newRow("wall, list") << Elemento::Muro << false << false;
        QTest::newRow("segment, list") << Elemento::Segmento << false << true;
        QTest::newRow("text, list") << Elemento::Testo << false << false;
        QTest::newRow("object, selection") << Elemento::Oggetto << true << false;
        QTest::newRow("object turned, list") << Elemento::Oggetto << false << true;
        QTest::newRow("image, list") << Elemento::Immagine << false << false;
        QTest::newRow("stairs, list") << Elemento::Scala << false << false;
        QTest::newRow("stairs in a turned object, list") << Elemento::ScalaInOggetto << false << false;
        QTest::newRow("stairs in a turned object, selection") << Elemento::ScalaInOggetto << true << false;
    }
    void undoRedoAlternate()
    {
        QFETCH(Elemento, tipo);
        QFETCH(bool, perSelezione);
        QFETCH(bool, ruota);
        FinestraMovimento win;
        CTipiElementi* elemento = crea(tipo, win);
        QGraphicsItem* item = elemento->graphicsItem();
        if (perSelezione) {
            // Picked as with Control held: groups take a selection only when the window lets them.
            win.selezionaTutto = true;
            item->setSelected(true);
            // Switched off again before the move, so that the check at the end of the test tells
            // whether the command left it on.
            win.selezionaTutto = false;
        }
        // Scene positions are compared, so the staircase inside the turned object is judged by
        // where it really ends up.
        const QPointF prima = item->scenePos();
        const QTransform trasformazionePrima = item->transform();
        // An empty list tells muovi() to work from the scene's selection.
        win.muovi(perSelezione ? QList<CTipiElementi*>() : QList<CTipiElementi*>{elemento}, ruota);
        const QPointF dopo = item->scenePos();
        const QTransform trasformazioneDopo = item->transform();
        // Guards the rounds below: if the move had no effect, both ends would be equal and every
        // comparison would pass.
        QVERIFY(dopo != prima);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Muovi elementi"));
        for (int ciclo = 0; ciclo < kCicli; ++ciclo) {
            // Cleared in every round, so that the check after undo proves that undo itself marks
            // the window as modified.
            win.setWindowModified(false);
            win.undoStack->undo();
            QCOMPARE(item->scenePos(), prima);
            QCOMPARE(item->transform(), trasformazionePrima);
            QVERIFY(win.isWindowModified());
            win.undoStack->redo();
            QCOMPARE(item->scenePos(), dopo);
            QCOMPARE(item->transform(), trasformazioneDopo);
        }
        QVERIFY(!win.selezionaTutto);
    }

    void wallComesBackWithItsOpening()
    {
        FinestraMovimento win;
        auto* muro = static_cast<CTipoMurRec*>(crea(Elemento::Muro, win));
        auto* apertura = new CTipoAperturaRec(muro, &win);
        apertura->setDist_abs_extr_1(100);
        apertura->setLarghezza(90);
        // Places the opening from its distance along the wall, 100, and its width, 90, before the
        // positions to compare are read.
        muro->updateOpening();
        muro->setSelected(true);
        apertura->setFlag(QGraphicsItem::ItemIsSelectable);
        apertura->setSelected(true);
        const QPointF muroPrima = muro->scenePos();
        const QPointF aperturaPrima = apertura->scenePos();

        win.undoStack->beginMacro(QStringLiteral("Muovi elementi"));
        auto* comando = new MoveCommand(win.getScene());
        win.undoStack->push(comando);
        // The opening is selected as well and gets a record of its own next to the wall's, so its
        // distance and width can come back too.
        QCOMPARE(comando->itemRegistrati().size(), 2);
        // The wall is dragged, and the opening slid along it and widened.
        muro->setPos(muro->pos() + kSpostamento);
        apertura->setDist_abs_extr_1(180);
        apertura->setLarghezza(60);
        // The new distance and width need this call for the opening's place to follow them; its
        // scene position is read after it.
        muro->updateOpening();
        win.undoStack->endMacro();
        const QPointF aperturaDopo = apertura->scenePos();

        for (int ciclo = 0; ciclo < kCicli; ++ciclo) {
            win.undoStack->undo();
            QCOMPARE(muro->scenePos(), muroPrima);
            // Checking the place alone would not be enough: the distance and the width are values
            // of the opening and have to be exchanged together with it.
            QCOMPARE(apertura->dist_abs_extr_1(), 100.0);
            QCOMPARE(apertura->larghezza(), 90.0);
            QCOMPARE(apertura->scenePos(), aperturaPrima);
            win.undoStack->redo();
            QCOMPARE(muro->scenePos(), muroPrima + kSpostamento);
            QCOMPARE(apertura->dist_abs_extr_1(), 180.0);
            QCOMPARE(apertura->larghezza(), 60.0);
            QCOMPARE(apertura->scenePos(), aperturaDopo);
        }
    }

    // An opening slid to a point of the grid on a slanting wall: placed again from its
    // distance along the wall, it would land a rounding away. A press that moves nothing
    // leaves it to the bit, and undo and redo of a slide give each place back to the bit.
    void anOpeningKeepsItsPlaceToTheBit()
    {
        FinestraMovimento win;
        auto* muro = static_cast<CTipoMurRec*>(crea(Elemento::Muro, win));
        muro->setPos(862.5, -431.25);
        // The wall runs by 1 across for every 8 down or up, and so do the two points used below,
        // (-8, -64) and (-16, -128), so both lie on it exactly. Their distances from its start are
        // irrational, which makes any place computed from them inexact.
        muro->setLine(QLineF(0, 0, -100, -800));
        auto* apertura = new CTipoAperturaRec(muro, &win);
        apertura->setLarghezza(28);
        muro->updateOpening();
        // Sets the distance first and the point last, so that the exact point stands whatever
        // setting the distance does to the place.
        const auto scorri = [&](QPointF dove) {
            apertura->setDist_abs_extr_1(QLineF(QPointF(), dove).length());
            apertura->setPos(dove);
        };
        // Compares the coordinates as plain doubles, because the equality operator of QPointF is a
        // fuzzy one and would let a rounding error through.
        const auto alBit = [](QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); };
        const QPointF prima(-8, -64);
        const QPointF dopo(-16, -128);
        scorri(prima);
        apertura->setFlag(QGraphicsItem::ItemIsSelectable);
        apertura->setSelected(true);

        win.undoStack->beginMacro(QStringLiteral("Muovi elementi"));
        win.undoStack->push(new MoveCommand(win.getScene()));
        // push() has just run redo() with nothing moved, and this is where a needless new
        // placement would show. Seventeen significant digits are enough to tell any two doubles
        // apart in the failure message.
        QVERIFY2(alBit(apertura->pos(), prima), qPrintable(QString::number(apertura->pos().x(), 'g', 17)));
        // The slide comes after the push, so the record holds the first point and the slide
        // supplies the second.
        scorri(dopo);
        win.undoStack->endMacro();
        for (int ciclo = 0; ciclo < kCicli; ++ciclo) {
            win.undoStack->undo();
            QVERIFY2(alBit(apertura->pos(), prima), qPrintable(QString::number(apertura->pos().x(), 'g', 17)));
            win.undoStack->redo();
            QVERIFY2(alBit(apertura->pos(), dopo), qPrintable(QString::number(apertura->pos().x(), 'g', 17)));
        }
    }

    // The moved item is a grip, but what has to come back is the shape of the element it belongs
    // to: a line for the segment, a rectangle for the circle.
    void gripReshapesItsElement_data()
    {
        QTest::addColumn<bool>("cerchio");
        QTest::newRow("segment end") << false;
        QTest::newRow("circle side") << true;
    }
    void gripReshapesItsElement()
    {
        QFETCH(bool, cerchio);
        FinestraMovimento win;
        CTipiElementi* elemento = nullptr;
        if (cerchio) {
            auto* c = new CTipoEllisseRec(QRectF(-20, -20, 40, 40), win.piano);
            c->setRadius1(20);
            c->setRadius2(20);
            c->setCenter(QPointF());
            elemento = c;
        } else {
            elemento = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        }
        elemento->setMyDocument(&win);
        elemento->addHandles();
        elemento->assicuraGrip();
        // The circle is taken by its right-hand grip, the segment by the grip of its second end.
        RectHandle* grip = elemento->getIndexHandle(cerchio ? CTipoEllisseRec::kGripDestra : 1);
        QVERIFY(grip);
        // In the scene: the element may move its origin when it refreshes.
        auto forma = [&]() -> QVariant {
            QGraphicsItem* item = elemento->graphicsItem();
            if (cerchio)
                return item->mapRectToScene(static_cast<CTipoEllisseRec*>(elemento)->rect());
            const QLineF l = static_cast<CTipoSegRec*>(elemento)->line();
            return QLineF(item->mapToScene(l.p1()), item->mapToScene(l.p2()));
        };
        const QVariant formaPrima = forma();
        const QPointF gripPrima = grip->scenePos();

        win.undoStack->beginMacro(QStringLiteral("Muovi elementi"));
        // The list names just the grip, so the command has to reach the element's geometry through
        // it.
        win.undoStack->push(new MoveCommand(win.getScene(), QList<CTipiElementi*>{grip}));
        // The redo() that push() runs must leave the shape alone, as nothing has been dragged yet.
        QCOMPARE(forma(), formaPrima);
        // Dragging the selected grip: it tells its element, which reshapes.
        grip->setSelected(true);
        // The circle's grip is pulled straight outwards, while the segment's end goes from (100,
        // 0) to (130, 25), changing both length and direction.
        grip->setPos(grip->pos() + QPointF(30, cerchio ? 0 : 25));
        win.undoStack->endMacro();
        const QVariant formaDopo = forma();
        const QPointF gripDopo = grip->scenePos();
        QVERIFY(formaDopo != formaPrima);

        for (int ciclo = 0; ciclo < kCicli; ++ciclo) {
            win.undoStack->undo();
            QCOMPARE(forma(), formaPrima);
            // Shape and grip are checked separately, since an element could be restored while its
            // grip stayed where it was dragged.
            QCOMPARE(grip->scenePos(), gripPrima);
            win.undoStack->redo();
            QCOMPARE(forma(), formaDopo);
            QCOMPARE(grip->scenePos(), gripDopo);
        }
        // After the last redo the grip must not be left in the state that lets it move.
        QVERIFY(!grip->canMove());
    }

    // The element makes its grips anew while a move record still holds the old one: that
    // grip is set aside, not freed, so undoing the move still reshapes the element.
    void gripKeptByARecordIsSetAside()
    {
        FinestraMovimento win;
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        segmento->addHandles();
        segmento->assicuraGrip();
        RectHandle* grip = segmento->getIndexHandle(1);
        QVERIFY(grip);
        win.undoStack->beginMacro(QStringLiteral("Muovi elementi"));
        win.undoStack->push(new MoveCommand(win.getScene(), QList<CTipiElementi*>{grip}));
        grip->setSelected(true);
        grip->setPos(grip->pos() + QPointF(30, 25));
        win.undoStack->endMacro();
        QCOMPARE(segmento->getP2Scene(), QPointF(130, 25));

        segmento->removeHandles();
        segmento->addHandles();
        // Runs the pending deleteLater() calls now. Had the old grip been scheduled for deletion,
        // it would be gone before the next line reads it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!grip->isVisible() && grip->daParte());
        RectHandle* nuovo = segmento->getIndexHandle(1);
        // The new grip has to be a different object, otherwise the undo below would not show that
        // a record of the old grip still reaches the element.
        QVERIFY(nuovo && nuovo != grip);
        win.undoStack->undo();
        QCOMPARE(segmento->getP2Scene(), QPointF(100, 0));
        // The undo works from the old grip's record, yet the new grip must follow the segment's
        // end back to (100, 0).
        QCOMPARE(nuovo->scenePos(), QPointF(100, 0));
        // Once no record holds it, the garbage set frees it.
        QPointer<RectHandle> messoDaParte = grip;
        // The order matters: clearing the stack destroys the command that holds the grip, emptying
        // the garbage can then let the grip go, and handling the deferred deletions covers a
        // delete that waits for the event loop.
        win.undoStack->clear();
        win.emptyGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(messoDaParte.isNull());
        QCOMPARE(segmento->getIndexHandle(1), nuovo);
    }

    void lockedElementGripStays()
    {
        FinestraMovimento win;
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        segmento->addHandles();
        segmento->assicuraGrip();
        // Locked before the command is built, so the record is made from an element that is
        // already locked.
        segmento->setBloccato(true);
        RectHandle* grip = segmento->getIndexHandle(1);
        win.undoStack->push(new MoveCommand(win.getScene(), QList<CTipiElementi*>{grip}));
        // With this flag off, Qt does not report the new position to the grip's itemChange(), so
        // setPos() moves the grip alone and the segment keeps its line.
        grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        grip->setPos(130, 40);
        for (int ciclo = 0; ciclo < kCicli; ++ciclo) {
            win.undoStack->undo();
            // An ordinary record would take the grip back to (100, 0). For a locked element
            // neither direction touches it, so it stays at (130, 40), away from the segment's end.
            QCOMPARE(grip->pos(), QPointF(130, 40));
            QCOMPARE(segmento->line(), QLineF(0, 0, 100, 0));
            win.undoStack->redo();
            QCOMPARE(grip->pos(), QPointF(130, 40));
            QCOMPARE(segmento->line(), QLineF(0, 0, 100, 0));
        }
    }

    void whatIsRecorded()
    {
        FinestraMovimento win;
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 0), win.piano, &win);
        segmento->addHandles();
        segmento->assicuraGrip();
        segmento->setSelectableMovable();
        segmento->setSelected(true);
        RectHandle* grip = segmento->getIndexHandle(0);
        grip->setSelected(true);
        auto* altro = static_cast<ElementoProva*>(crea(Elemento::Generico, win));
        RectHandle* gripAltro = new RectHandle(0, QPointF(), altro);
        gripAltro->setSelected(true);
        // Set beforehand so that the check below shows that building the command is enough to
        // switch it off.
        win.aggiornaSubito3D = true;

        // A grip of a selected element moves with it; one of an unselected element counts.
        MoveCommand perSelezione(win.getScene());
        // Three items are selected, but the segment's own grip is left out: moving it again with
        // its segment would count the move twice. The other grip stays because its element is not
        // selected.
        QCOMPARE(perSelezione.itemRegistrati().size(), 2);
        QVERIFY(perSelezione.itemRegistrati().contains(segmento));
        QVERIFY(perSelezione.itemRegistrati().contains(gripAltro));
        QVERIFY(!win.aggiornaSubito3D);
        QCOMPARE(perSelezione.id(), int(MoveCommand::Id));
        QCOMPARE(perSelezione.id(), 1234);
        // QUndoStack offers a new command to the previous one when both have the same id, and all
        // moves do. The refusal is what keeps two drags as two undo steps.
        QVERIFY(!perSelezione.mergeWith(&perSelezione));

        // An interface that is no graphics item is skipped.
        CTipiElementi nudo;
        // Of the three entries one is recorded: the bare interface has no graphics item and the
        // null pointer is skipped. The last argument comes back from seleziona().
        MoveCommand perLista(win.getScene(), {&nudo, altro, nullptr}, nullptr, false);
        QCOMPARE(perLista.itemRegistrati(), QList<QGraphicsItem*>{altro});
        QVERIFY(!perLista.seleziona());

        // Two moves in a row stay two entries.
        win.muovi({altro});
        win.muovi({altro});
        QCOMPARE(win.undoStack->count(), 2);
    }

    // The deleted element is still named in the record when undo runs. The command has to notice
    // that it is gone, leave it out and go on to exchange the other element's state.
    void freedItemIsSkipped()
    {
        FinestraMovimento win;
        CTipiElementi* resta = crea(Elemento::Generico, win);
        auto* sparisce = static_cast<ElementoProva*>(crea(Elemento::Generico, win));
        const QPointF prima = resta->graphicsItem()->scenePos();
        win.muovi({resta, sparisce});
        delete sparisce;
        win.undoStack->undo();
        QCOMPARE(resta->graphicsItem()->scenePos(), prima);
        win.undoStack->redo();
        QCOMPARE(resta->graphicsItem()->scenePos(), prima + kSpostamento);
    }
};

// Both commands insert one vertex: the first at the middle of a side next to a grip, the second at
// a point given in the scene. They are held to the same rules on polygon and grips.
class TestAddVertexCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The column "posizione" is the index the new vertex takes, while "indiceGrip" is that of the
    // picked grip. The last two columns give the elevations and contour ends expected after the
    // insertion.
    void afterGrip_data()
    {
        QTest::addColumn<bool>("quota");
        QTest::addColumn<QPolygonF>("punti");
        QTest::addColumn<QList<qreal>>("quote");
        QTest::addColumn<QList<int>>("contorni");
        QTest::addColumn<int>("indiceGrip");
        QTest::addColumn<QPointF>("nuovo");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QList<qreal>>("quoteDopo");
        QTest::addColumn<QList<int>>("contorniDopo");
        const QList<qreal> nessunaQuota;
        const QList<int> nessunContorno;
        // Grip 1 is at (100, 0) and the next vertex at (100, 100), so the new point is their
        // middle, (100, 50), with index 2.
        QTest::newRow("after a middle grip") << false << quadratoProva() << nessunaQuota << nessunContorno << 1
                                             << QPointF(100, 50) << 2 << nessunaQuota << nessunContorno;
        // The last grip has no vertex after it, so the side before it is split: the middle of
        // (100, 100) and (0, 100) takes index 3 and the picked vertex moves on to 4. The closing
        // side back to vertex 0 is not used.
        QTest::newRow("at the last grip") << false << quadratoProva() << nessunaQuota << nessunContorno << 3
                                          << QPointF(50, 100) << 3 << nessunaQuota << nessunContorno;
        // The new vertex gets the mean of its neighbours' elevations, (10 + 20) / 2 = 15, at the
        // same index as in the polygon.
        QTest::newRow("elevations") << false << quadratoProva() << QList<qreal>{0, 10, 20, 30} << nessunContorno << 1
                                    << QPointF(100, 50) << 2 << QList<qreal>{0, 10, 15, 20, 30} << nessunContorno;
        // The hole's corners follow the outer ones in the same point list, as vertices 4 to 7. The
        // contour list holds the index just past each contour: 4 for the outline, 8 for the hole.
        QPolygonF conForo = quadratoProva();
        conForo << QPointF(20, 20) << QPointF(40, 20) << QPointF(40, 40) << QPointF(20, 40);
        // Splitting the side between vertices 5 and 6 lengthens the hole, so its end goes from 8
        // to 9, while the outline's end, before the insertion, stays 4.
        QTest::newRow("polygon with a hole") << false << conForo << nessunaQuota << QList<int>{4, 8} << 5
                                             << QPointF(40, 30) << 6 << nessunaQuota << QList<int>{4, 9};
        // The last point has no span after it, so the one before it is split: the middle of 100
        // and 250 is 175, at index 2.
        QTest::newRow("dimension, last grip") << true << puntiAllineati() << nessunaQuota << nessunContorno << 2
                                              << QPointF(175, 0) << 2 << nessunaQuota << nessunContorno;
        QTest::newRow("dimension, first grip") << true << puntiAllineati() << nessunaQuota << nessunContorno << 0
                                               << QPointF(50, 0) << 1 << nessunaQuota << nessunContorno;
    }
    void afterGrip()
    {
        QFETCH(bool, quota);
        QFETCH(QPolygonF, punti);
        QFETCH(QList<qreal>, quote);
        QFETCH(QList<int>, contorni);
        QFETCH(int, indiceGrip);
        QFETCH(QPointF, nuovo);
        QFETCH(int, posizione);
        QFETCH(QList<qreal>, quoteDopo);
        QFETCH(QList<int>, contorniDopo);
        FinestraMovimento win;
        CTipoSolSpezRec* elemento = conVertici(win, quota, punti);
        // Elevations and contours are set directly on the element before the command is built, so
        // that it finds them in place.
        elemento->mz = quote;
        elemento->m_listCountour = contorni;
        RectHandle* grip = gripConIndice(elemento, indiceGrip);
        QPolygonF atteso = punti;
        atteso.insert(posizione, nuovo);

        // Building the command is not yet the change: the vertex goes in when push() runs redo(),
        // which is why the loop starts from the edited state and ends each round with a redo.
        auto* comando = new AddVertexCommand(grip, win.getScene());
        QCOMPARE(comando->text(), QStringLiteral("Aggiungi punto"));
        win.undoStack->push(comando);
        for (int ciclo = 0; ciclo < kCicli; ++ciclo) {
            QCOMPARE(elemento->polygon(), atteso);
            QCOMPARE(elemento->mz, quoteDopo);
            QCOMPARE(elemento->m_listCountour, contorniDopo);
            QVERIFY(gripAlPosto(elemento));
            RectHandle* nuovoGrip = gripConIndice(elemento, posizione);
            // The selection passes from the picked grip to the new one, so the user can drag the
            // added point straight away, and the element itself stays selected.
            QVERIFY(nuovoGrip && nuovoGrip->isSelected());
            QVERIFY(!grip->isSelected());
            QVERIFY(elemento->isSelected());
            if (!contorni.isEmpty())
                QCOMPARE(QList<int>(comando->contorniPrecedenti()), contorni);

            win.undoStack->undo();
            QCOMPARE(elemento->polygon(), punti);
            QCOMPARE(elemento->mz, quote);
            QCOMPARE(elemento->m_listCountour, contorni);
            QVERIFY(gripAlPosto(elemento));
            // The grip the user picked keeps its vertex.
            QCOMPARE(grip->pos(), punti.at(indiceGrip));
            // Matters most for the last grip, whose index 3 goes to the new vertex while the
            // command is in force: undo has to give it back to the same grip object.
            QCOMPARE(grip->index(), indiceGrip);
            // With its contours back, the polygon must still count as one with a hole after undo,
            // not as a simple outline.
            if (!contorni.isEmpty())
                QVERIFY(!elemento->isSimple());
            win.undoStack->redo();
        }
    }

    // Here the point is chosen freely along the side, (100, 30) for instance, so a command that
    // always took the middle would fail. The index names the vertex before the side, except at the
    // last vertex, where the side before it is split.
    void atPoint_data()
    {
        QTest::addColumn<bool>("quota");
        QTest::addColumn<QPolygonF>("punti");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<int>("posizione");
        QTest::newRow("middle side") << false << quadratoProva() << 1 << QPointF(100, 30) << 2;
        QTest::newRow("last vertex") << false << quadratoProva() << 3 << QPointF(10, 100) << 3;
        QTest::newRow("first side") << false << quadratoProva() << 0 << QPointF(70, 0) << 1;
        QTest::newRow("dimension, last vertex") << true << puntiAllineati() << 2 << QPointF(200, 0) << 2;
    }
    void atPoint()
    {
        QFETCH(bool, quota);
        QFETCH(QPolygonF, punti);
        QFETCH(int, indice);
        QFETCH(QPointF, punto);
        QFETCH(int, posizione);
        FinestraMovimento win;
        CTipoSolSpezRec* elemento = conVertici(win, quota, punti);
        // The element is placed away from the origin: the point is taken from the scene.
        elemento->setPos(15, 25);
        QPolygonF atteso = punti;
        atteso.insert(posizione, punto);

        // The command receives scene coordinates and has to turn them into the element's own:
        // (115, 55) in the scene becomes (100, 30) in the polygon.
        auto* comando = new AddVertexElementCommand(elemento, indice, punto + QPointF(15, 25), win.getScene());
        QCOMPARE(comando->text(), QStringLiteral("Aggiungi punto"));
        win.undoStack->push(comando);
        for (int ciclo = 0; ciclo < kCicli; ++ciclo) {
            QCOMPARE(elemento->polygon(), atteso);
            QVERIFY(gripAlPosto(elemento));
            QVERIFY(gripConIndice(elemento, posizione)->isSelected());
            win.undoStack->undo();
            QCOMPARE(elemento->polygon(), punti);
            // After undo the grip count must match the shorter polygon again, so the added grip
            // may not stay visible.
            QVERIFY(gripAlPosto(elemento));
            win.undoStack->redo();
        }
    }
};

TAVEM_TEST(TestMoveCommand)
TAVEM_TEST(TestAddVertexCommands)

} // namespace
} // namespace tst_movecommands

#include "tst_movecommands.moc"
