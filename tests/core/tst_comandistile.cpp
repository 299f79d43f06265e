// The style commands of the selection: pen colour, line type, thickness, area colour,
// fill and opacity, and the two section colours. Each records its own kinds (groups
// opened, never recorded), and undo gives each element exactly what it had.
#include "app/mainwindow.h"
#include "commands/comandicoloresezione.h"
#include "commands/comandistile.h"
#include "commands/elaborateditems.h"
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

namespace tst_comandistile {
namespace {

// Runs style commands through a window's undo stack and compares elements before the push, after
// it and after undo. FinestraStile prepares what the commands need: one floor in the scene and the
// line and fill tables, with factory methods that hang new elements on that floor or inside a
// group. Each test builds its own window, so no elements or history carry over from one to the
// next. Pushing runs redo at once and gives the command to the stack, so records and preset values
// are handled before the push.
class FinestraStile : public MainWindow
{
public:
    FinestraStile()
    {
        // The floor is entered twice: in the scene, which takes ownership of it, and in mainHdl,
        // the window's own list of floors.
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        // The style tables a started program has.
        initSpessoriLinee();
        // Two tests rest on these tables: the line type test needs more than two entries in
        // m_listTipoLinea and the fill test a non-empty bitmapFill. Both check that first, so an
        // empty table fails with its own message.
        lineeDefault();
        creamenuRiempimenti();
    }

    // Without a parent the segment goes on the floor; passing a group puts it inside, which is how
    // the colour test gets a nested element.
    CTipoSegRec* segmento(QGraphicsItem* padre = nullptr)
    {
        return new CTipoSegRec(QLineF(0, 0, 100, 0), padre ? padre : piano, this);
    }
    CTipoTxtRec* testo(QGraphicsItem* padre = nullptr) { return new CTipoTxtRec(padre ? padre : piano, this); }
    CTipoMurRec* muro() { return new CTipoMurRec(piano, this); }
    // This constructor takes no window, unlike the segment, text and wall ones, so the document is
    // set in a second step.
    CTipoSolSpezRec* poligono()
    {
        auto* p = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}), piano);
        p->setMyDocument(this);
        return p;
    }

    CTipoLucRec* piano = nullptr;
};

class TestComandiStile : public QObject
{
    Q_OBJECT

private slots:
    // The four leaf elements start with four different colours, so an undo that gave one element
    // another's colour would show up.
    void colourOpensGroupsAndUndoesEachChild()
    {
        FinestraStile win;
        CTipoMurRec* muro = win.muro();
        CTipoTxtRec* testo = win.testo();
        auto* gruppo = new CTipoObjRec(win.piano, &win);
        CTipoSegRec* segmento = win.segmento(gruppo);
        CTipoTxtRec* testoNelGruppo = win.testo(gruppo);
        muro->setColorItem(Qt::blue);
        testo->setDefaultTextColor(Qt::green);
        segmento->setColorItem(Qt::darkYellow);
        testoNelGruppo->setDefaultTextColor(Qt::magenta);

        auto* comando = new ChangeColorCommand({muro, testo, gruppo}, Qt::red);
        QCOMPARE(comando->text(), QStringLiteral("Colore"));
        QList<QGraphicsItem*> registrati;
        // The records are read before the push, when the command has been built but has not yet
        // changed a colour.
        for (const ElaboratedItems* r : comando->records())
            registrati.append(r->myItem.get());
        // Order matters here: the selection's order is kept and the group's place is taken by its
        // two children, in the order they were created. The group itself has no record.
        QCOMPARE(registrati, (QList<QGraphicsItem*>{muro, testo, segmento, testoNelGruppo}));

        win.undoStack->push(comando);
        QCOMPARE(muro->getColorItem(), QColor(Qt::red));
        QCOMPARE(testo->defaultTextColor(), QColor(Qt::red));
        QCOMPARE(segmento->pen().color(), QColor(Qt::red));
        QCOMPARE(testoNelGruppo->defaultTextColor(), QColor(Qt::red));
        QVERIFY(win.isWindowModified());

        win.undoStack->undo();
        QCOMPARE(muro->getColorItem(), QColor(Qt::blue));
        QCOMPARE(testo->defaultTextColor(), QColor(Qt::green));
        QCOMPARE(segmento->pen().color(), QColor(Qt::darkYellow));
        QCOMPARE(testoNelGruppo->defaultTextColor(), QColor(Qt::magenta));
    }

    void lineTypeUndoRestoresPenAndIndex()
    {
        FinestraStile win;
        QVERIFY2(win.m_listTipoLinea.size() > 2, "the built-in line types");
        CTipoSegRec* segmento = win.segmento();
        // Index 2 differs from 1, the index the command ends up with, so redo and undo both make a
        // visible change.
        segmento->setTipoLineaInex(2);
        const QPen prima = segmento->pen();

        auto* comando = new ChangeStyleCommand({segmento}, -1);
        QCOMPARE(comando->indice(), 1); // a negative index becomes 1
        win.undoStack->push(comando);
        QCOMPARE(segmento->tipoLineaIndex(), 1);
        win.undoStack->undo();
        QCOMPARE(segmento->tipoLineaIndex(), 2);
        // The index alone would not prove the undo: the pen is compared whole with the copy taken
        // before the command.
        QCOMPARE(segmento->pen(), prima);
    }

    void thicknessOfWallAndPointUndoesEach()
    {
        FinestraStile win;
        CTipoMurRec* muro = win.muro();
        auto* punto = new MyPuntoGraphicItem(win.piano);
        punto->setMyDocument(&win);
        muro->setPenSpessore(3);
        muro->setColorItem(Qt::blue);
        punto->setPenSpessore(4);
        // Copied after both thickness and colour are set, so the comparison at the end covers the
        // blue as well as the width of 3.
        const QPen pennaMuro = muro->pen();

        win.undoStack->push(new ChangeWidthCommand({muro, punto}, 1));
        QCOMPARE(muro->spessore(), 1);
        QCOMPARE(punto->spessore(), 1);
        win.undoStack->undo();
        QCOMPARE(muro->spessore(), 3);
        QCOMPARE(punto->spessore(), 4);
        QCOMPARE(muro->pen(), pennaMuro); // the wall's colour survives the thickness setter
    }

    void areaColourOfTextsFollowsTheirBackground()
    {
        FinestraStile win;
        CTipoTxtRec* conSfondo = win.testo();
        CTipoTxtRec* senzaSfondo = win.testo();
        conSfondo->setBackground(true);
        conSfondo->setAreaColor(Qt::yellow);
        senzaSfondo->setAreaColor(Qt::cyan);
        CTipoSolSpezRec* poligono = win.poligono();
        poligono->setColoreArea(Qt::gray);

        win.undoStack->push(new ChangeColorAreaCommand({conSfondo, senzaSfondo, poligono}, Qt::red));
        QCOMPARE(conSfondo->areaColor(), QColor(Qt::red));
        // A text without a background is passed over: it stays cyan through redo, and undo must
        // not touch it either.
        QCOMPARE(senzaSfondo->areaColor(), QColor(Qt::cyan));
        QCOMPARE(poligono->coloreArea(), QColor(Qt::red));
        win.undoStack->undo();
        QCOMPARE(conSfondo->areaColor(), QColor(Qt::yellow));
        QCOMPARE(senzaSfondo->areaColor(), QColor(Qt::cyan));
        QCOMPARE(poligono->coloreArea(), QColor(Qt::gray));
    }

    void fillUndoneOnAPolygonWithoutFill()
    {
        FinestraStile win;
        CTipoSolSpezRec* poligono = win.poligono();
        // The starting index is 0, the same as the command applies, so only the fill type and the
        // fill flag tell the two states apart.
        poligono->setIndexFill(0, undefined);
        QVERIFY(!poligono->fill());
        QVERIFY2(!win.bitmapFill.isEmpty(), "the built-in pattern fills");

        auto* comando = new ChangeFillAreaCommand({poligono}, 0, bitmap);
        QCOMPARE(comando->text(), QStringLiteral("Riempimento"));
        win.undoStack->push(comando);
        QVERIFY(poligono->fill());
        QCOMPARE(poligono->tipoFill(), int(bitmap));
        win.undoStack->undo();
        QVERIFY(!poligono->fill());
        QCOMPARE(poligono->indexFill(), 0);
        QCOMPARE(poligono->tipoFill(), int(undefined));
    }

    void opacityBelowTheThresholdMeansPrintOnly()
    {
        FinestraStile win;
        CTipoSegRec* chiaro = win.segmento();
        CTipoSegRec* quasiInvisibile = win.segmento();
        chiaro->setOpacity(0.8);
        // Going through the scene applies the threshold: 0.02 is stored as 0.049 and the element
        // becomes print-only, whereas 0.8 set directly on the other segment stays as given.
        win.getScene()->changeOpacityItem(quasiInvisibile, 0.02);
        QCOMPARE(quasiInvisibile->opacity(), 0.049);
        QVERIFY(quasiInvisibile->visibileSoloInStampa());

        auto* comando = new ChangeOpacityCommand({chiaro, quasiInvisibile}, &win);
        // The value is set between construction and push, so the redo run by the push uses it:
        // 0.03 lies below the threshold and ends as 0.049.
        comando->setOpacity(0.03);
        win.undoStack->push(comando);
        QCOMPARE(chiaro->opacity(), 0.049);
        QVERIFY(chiaro->visibileSoloInStampa());
        win.undoStack->undo();
        QCOMPARE(chiaro->opacity(), 0.8);
        QVERIFY(!chiaro->visibileSoloInStampa());
        // This segment was print-only before the command, so undo must leave it that way while it
        // clears the state of the other one.
        QVERIFY(quasiInvisibile->visibileSoloInStampa());

        // Pressed with nothing selected and released: an entry that only marks.
        win.setWindowModified(false);
        win.undoStack->push(new ChangeOpacityCommand({}, &win));
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Trasparenza"));
        QVERIFY(win.isWindowModified());
    }

    void sectionColoursUndo()
    {
        FinestraStile win;
        // Here piano is a colour, not a floor. Both colours are copied from the window first, so
        // the test does not depend on what the defaults are.
        const QColor pianta = win.gPOE.coloreSezionePianta;
        const QColor piano = win.gPOE.colorePianoSezione;
        win.undoStack->push(new ChangeColorePianta(Qt::green, &win));
        win.undoStack->push(new ChangeColoreSezioneCloud(Qt::blue, &win));
        QCOMPARE(win.gPOE.coloreSezionePianta, QColor(Qt::green));
        QCOMPARE(win.gPOE.colorePianoSezione, QColor(Qt::blue));
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Colore sezione"));
        // The stack undoes the newest first: the colour in colorePianoSezione goes back before the
        // one in coloreSezionePianta.
        win.undoStack->undo();
        win.undoStack->undo();
        QCOMPARE(win.gPOE.coloreSezionePianta, pianta);
        QCOMPARE(win.gPOE.colorePianoSezione, piano);
        // The commands leave the mark alone; the undo history sets it, as for any edit.
        QVERIFY(win.isWindowModified());
    }
};

TAVEM_TEST(TestComandiStile)

} // namespace
} // namespace tst_comandistile

#include "tst_comandistile.moc"
