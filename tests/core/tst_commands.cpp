// The undo commands' deletion model: undo and redo never free an element, a command the
// stack drops hands its still-deleted elements to the garbage set, and only emptying
// that set frees them, never while a command can still reach them. Also the old-value
// record and the property-change shape with its fallback to the default element.
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/comandimuro.h"
#include "commands/deletecommand.h"
#include "commands/deletelayer.h"
#include "commands/elaborateditems.h"
#include "commands/macroannullabile.h"
#include "commands/nullcommand.h"
#include "commands/sbloccacommand.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "tests/core/elementoprova.h"
#include "tests/testrunner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

namespace tst_commands {
namespace {

// Follows elements through deletion, undo and disposal, and checks what commands record and how
// undo macros close. The window tests start from three floors and a default wall, push commands on
// undoStack, then look at the element's flags, mainHdl and m_garbageCollector. A QPointer tells
// whether an object has been freed, which a raw pointer cannot; disposal is observed by calling
// emptyGarbage and then delivering the deferred deletions. The macro tests need no window and work
// on bare QUndoStack objects.
constexpr int kPiani = 3;

// A window with three floors and a default wall.
class FinestraComandi : public MainWindow
{
public:
    FinestraComandi()
    {
        // Qt warns when a window is marked modified and its title has no [*] placeholder, and
        // these tests mark it often.
        setWindowTitle(QStringLiteral("prova[*]"));
        for (int i = 0; i < kPiani; ++i) {
            auto* piano = new CTipoLucRec;
            piano->setMyDocument(this);
            piano->setNomeLuc(QStringLiteral("piano %1").arg(i));
            getScene()->addItem(piano);
            mainHdl.append(piano);
        }
        // The default wall has no parent item and is not put in the scene, so neither of them will
        // free it; the destructor below does.
        m_defaultWall = new CTipoMurRec(nullptr, this);
    }
    // Runs before the MainWindow destructor. The pointer is cleared after the delete so that the
    // base class cannot reach a freed wall.
    ~FinestraComandi() override
    {
        delete m_defaultWall;
        m_defaultWall = nullptr;
    }

    // The element is a child of the chosen floor from the start, so even an AddCommand finds it
    // already in place.
    ElementoProva* elemento(int piano = 0)
    {
        auto* e = new ElementoProva(tipoItem(TYPE_RECT), mainHdl.at(piano));
        e->setMyDocument(this);
        return e;
    }
    CTipoMurRec* muro(qreal quota1, qreal quota2)
    {
        auto* m = new CTipoMurRec(mainHdl.at(0), this);
        m->setQuotaP1(quota1);
        m->setQuotaP2(quota2);
        return m;
    }
};

// Live means shown, enabled and not marked; deleted is the opposite of all three.
bool cancellato(QGraphicsItem* item)
{
    // The cast gives null for an item that is not a CTipiElementi; such an item counts as neither
    // deleted nor live.
    auto* e = dynamic_cast<CTipiElementi*>(item);
    return e && e->deleted() && !item->isVisible() && !item->isEnabled();
}
// Not the plain negation of cancellato: an element on a deleted floor is hidden and disabled but
// carries no mark of its own, so both functions return false for it.
bool vivo(QGraphicsItem* item)
{
    auto* e = dynamic_cast<CTipiElementi*>(item);
    return e && !e->deleted() && item->isVisible() && item->isEnabled();
}

// A test function does not return to the event loop between its steps, so objects waiting on
// deleteLater would still exist when the guards are read. The null receiver delivers the pending
// deletions of all objects.
void eseguiEliminazioniDifferite()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

enum class Comando { Aggiungi, Cancella, CancellaPiano };

// The command of kind `tipo` on `item`: an element, or for a floor deletion the floor
// at `indice`.
QUndoCommand* crea(Comando tipo, FinestraComandi& win, QGraphicsItem* item, int indice = 0)
{
    switch (tipo) {
    case Comando::Aggiungi:
        // The parent handed over is the one the item has now, so the item must still be on its
        // floor when crea is called.
        return new AddCommand(item, win.getScene(), item->parentItem());
    case Comando::Cancella:
        return new DeleteCommand(item);
    case Comando::CancellaPiano:
        // The cast is unchecked: the caller must pass a real floor for this kind. indice is used
        // by this case alone.
        return new DeleteLayer(static_cast<CTipoLucRec*>(item), win.getScene(), indice);
    }
    // Reached only with a value outside the enumeration; the cases above all return.
    return nullptr;
}

// Keeps alerts in a list instead of showing them, so a test can check both that a message came and
// that none did.
class PrompterRegistra : public Prompter
{
public:
    void alert(const QString& message) override { messages.append(message); }
    QStringList messages;
};

class TestDeletionModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void undoRedoNeverFree_data()
    {
        QTest::addColumn<Comando>("tipo");
        QTest::newRow("add") << Comando::Aggiungi;
        QTest::newRow("delete") << Comando::Cancella;
        QTest::newRow("floor delete") << Comando::CancellaPiano;
    }
    // Pushes one command and then goes undo, redo, undo, redo, checking the state before each
    // move. The guard must survive throughout and the garbage set stay empty, since a command
    // still on the stack keeps its element.
    void undoRedoNeverFree()
    {
        QFETCH(Comando, tipo);
        FinestraComandi win;
        ElementoProva* e = win.elemento(1);
        CTipoLucRec* piano = win.mainHdl.at(1);
        // The two branches have different pointer types, so one is cast to the common base for the
        // conditional to compile.
        QGraphicsItem* bersaglio = tipo == Comando::CancellaPiano ? static_cast<QGraphicsItem*>(piano) : e;
        // QGraphicsItem is not a QObject, so the guard needs a cast across to the QObject side of
        // the same element.
        QPointer<QObject> guardia(dynamic_cast<QObject*>(bersaglio));
        const bool cancellaAlPush = tipo != Comando::Aggiungi;

        win.undoStack->push(crea(tipo, win, bersaglio, 1));
        for (int passo = 0; passo < 4; ++passo) {
            // Even steps show the state after push or redo, odd ones the state after undo. For a
            // deletion, step 0 gives true == true, so deleted, and step 1 true == false, so live.
            // For an addition, step 0 gives false == true, so live, and step 1 deleted.
            const bool atteso = cancellaAlPush == (passo % 2 == 0);
            QVERIFY2(atteso ? cancellato(bersaglio) : vivo(bersaglio), qPrintable(QString::number(passo)));
            // A deleted element keeps its floor as parent while its command is on the stack; a
            // floor has no parent at any step.
            QCOMPARE(bersaglio->parentItem(), tipo == Comando::CancellaPiano ? nullptr : piano);
            QVERIFY(win.isWindowModified());
            if (passo % 2 == 0)
                win.undoStack->undo();
            else
                win.undoStack->redo();
        }
        QVERIFY(guardia);
        QVERIFY(win.m_garbageCollector.isEmpty());
        if (tipo == Comando::CancellaPiano) {
            // The floor's elements go with it and keep their own marks.
            win.undoStack->redo();
            // The loop ended on a redo, so the floor is deleted here. The element is hidden and
            // disabled through its parent, as Qt does for children, but its own deleted mark stays
            // off. Undoing the floor therefore cannot revive an element that had been deleted
            // separately.
            QVERIFY(!e->deleted() && !e->isVisible() && !e->isEnabled());
            QVERIFY(!win.mainHdl.contains(piano));
        }
    }

    void floorDeleteKeepsFloorOrder_data()
    {
        QTest::addColumn<int>("indice");
        QTest::newRow("right index") << 1;
        QTest::newRow("stale index") << 0;
        QTest::newRow("index past the list") << 7;
    }
    void floorDeleteKeepsFloorOrder()
    {
        QFETCH(int, indice);
        FinestraComandi win;
        const QList<CTipoLucRec*> prima = win.mainHdl;
        CTipoLucRec* piano = prima.at(1);
        // The floor is at position 1, while the index says 1, 0 or 7: the command must go by the
        // pointer when the two disagree.
        win.undoStack->push(new DeleteLayer(piano, win.getScene(), indice));
        // A stale index never takes out another floor.
        QCOMPARE(win.mainHdl, (QList<CTipoLucRec*>{prima.at(0), prima.at(2)}));
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Cancella piano"));
        win.undoStack->undo();
        QCOMPARE(win.mainHdl.size(), kPiani);
        // Whatever the index was, undo brings the floor back exactly once; its exact position is
        // compared only for the row with the right index.
        QCOMPARE(win.mainHdl.count(piano), 1);
        if (indice == 1)
            QCOMPARE(win.mainHdl, prima);
    }

    void undoLimitHandsDeletedToGarbage_data()
    {
        QTest::addColumn<Comando>("tipo");
        QTest::addColumn<bool>("annullato");
        QTest::newRow("delete") << Comando::Cancella << false;
        QTest::newRow("floor delete") << Comando::CancellaPiano << false;
        QTest::newRow("delete, undone and redone") << Comando::Cancella << true;
    }
    void undoLimitHandsDeletedToGarbage()
    {
        QFETCH(Comando, tipo);
        QFETCH(bool, annullato);
        FinestraComandi win;
        constexpr int kLimite = 2;
        // Qt accepts an undo limit only while the stack is empty, so it is set before the first
        // push.
        win.undoStack->setUndoLimit(kLimite);
        ElementoProva* e = win.elemento(1);
        QGraphicsItem* bersaglio = tipo == Comando::CancellaPiano ? static_cast<QGraphicsItem*>(win.mainHdl.at(1)) : e;
        QPointer<QObject> guardia(dynamic_cast<QObject*>(bersaglio));
        // For a floor deletion this guards the element on the floor, which must be freed along
        // with it; in the other rows it guards the same object as guardia.
        QPointer<QObject> figlio(e);

        win.undoStack->push(crea(tipo, win, bersaglio, 1));
        if (annullato) {
            win.undoStack->undo();
            win.undoStack->redo();
        }
        // With the deletion this makes two entries, which just fits the limit, so nothing is
        // dropped yet. The next push makes three and the stack destroys the oldest command.
        win.undoStack->push(new NullCommand);
        QVERIFY(win.m_garbageCollector.isEmpty());
        win.undoStack->push(new NullCommand);
        // The oldest command fell off the stack while its element was deleted.
        QCOMPARE(win.undoStack->count(), kLimite);
        QVERIFY(win.m_garbageCollector.contains(bersaglio));
        QVERIFY(guardia);
        // A QGraphicsItem deletes its children, so an element in the garbage set that kept its
        // parent would have two owners.
        QVERIFY(!bersaglio->parentItem());
        if (tipo == Comando::CancellaPiano)
            QVERIFY(!bersaglio->scene());

        // Emptying the set may only schedule the deletions, so the guards are read after the
        // deferred ones have been delivered.
        win.emptyGarbage();
        eseguiEliminazioniDifferite();
        QVERIFY(win.m_garbageCollector.isEmpty());
        QVERIFY(!guardia);
        QVERIFY(!figlio);
        QCOMPARE(win.mainHdl.size(), tipo == Comando::CancellaPiano ? kPiani - 1 : kPiani);
    }

    // A command can be destroyed in either state. Here it goes while undone, so its element is
    // back in use; handing it to the garbage set would free a live element at the next emptying.
    void droppedWhileUndoneHandsNothing()
    {
        FinestraComandi win;
        ElementoProva* e = win.elemento();
        win.undoStack->push(new DeleteCommand(e));
        win.undoStack->undo();
        // Pushing over an undone command drops it: its element is live.
        win.undoStack->push(new NullCommand);
        QVERIFY(win.m_garbageCollector.isEmpty());
        QVERIFY(vivo(e));
        QCOMPARE(e->parentItem(), win.mainHdl.at(0));
    }

    void garbageKeepsWhatCommandsStillReach_data()
    {
        QTest::addColumn<bool>("figlio");
        QTest::newRow("the item") << false;
        QTest::newRow("a child of the item") << true;
    }
    // Emptying must pass over an item a command still refers to, whether directly or through a
    // child. The item stays in the set for a later attempt and is freed once the history is gone.
    void garbageKeepsWhatCommandsStillReach()
    {
        QFETCH(bool, figlio);
        FinestraComandi win;
        ElementoProva* e = win.elemento(1);
        CTipoLucRec* piano = win.mainHdl.at(1);
        // In the second row the floor is in the set while the command refers to the element on it:
        // freeing the floor would free that element too.
        QGraphicsItem* nelGarbage = figlio ? static_cast<QGraphicsItem*>(piano) : e;
        QPointer<QObject> guardia(dynamic_cast<QObject*>(nelGarbage));
        // An addition undone: the element is deleted and the command can bring it back.
        win.undoStack->push(new AddCommand(e, win.getScene(), piano));
        win.undoStack->undo();
        piano->setDeleted(true);
        // Put in by hand: the undone addition is still on the stack and has handed over nothing
        // itself.
        win.aggiungiAlGarbage(nelGarbage);

        win.emptyGarbage();
        eseguiEliminazioniDifferite();
        QVERIFY(guardia);
        QVERIFY(win.m_garbageCollector.contains(nelGarbage));
        // Redo works on the element itself, which shows that it can still be used after the
        // emptying.
        win.undoStack->redo();
        QVERIFY(!e->deleted() && e->isEnabled());

        // Undone again so that the element is in the deleted state when clear destroys the
        // command. With no command left to reach it, the same emptying that kept the item before
        // now frees it.
        win.undoStack->undo();
        win.undoStack->clear();
        win.emptyGarbage();
        eseguiEliminazioniDifferite();
        QVERIFY(!guardia);
        QVERIFY(win.m_garbageCollector.isEmpty());
    }

    void azzeraAnnullaEndsUndo()
    {
        FinestraComandi win;
        ElementoProva* cancellatoPrima = win.elemento();
        ElementoProva* aggiunto = win.elemento();
        QPointer<QObject> guardiaCancellato(cancellatoPrima);
        QPointer<QObject> guardiaAggiunto(aggiunto);
        win.undoStack->push(new DeleteCommand(cancellatoPrima));
        win.undoStack->push(new AddCommand(aggiunto, win.getScene(), win.mainHdl.at(0)));

        // No call to emptyGarbage follows: azzeraAnnulla has to clear the stack and dispose of the
        // deleted element by itself. Only the deferred deletions are delivered from here.
        win.azzeraAnnulla();
        eseguiEliminazioniDifferite();
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!win.undoStack->canUndo());
        QVERIFY(!guardiaCancellato);
        QVERIFY(win.m_garbageCollector.isEmpty());
        // A live element belongs to its floor: clearing the history leaves it alone.
        QVERIFY(guardiaAggiunto);
        QVERIFY(vivo(aggiunto));
    }

    void emptyingKeepsTheSceneIndexDepth()
    {
        // The disposal swaps the index out and back: a new index left to choose its own
        // depth would be rebuilt, finer and far slower, at the next paint of a large plan.
        FinestraComandi win;
        const int profondita = win.getScene()->bspTreeDepth();
        // In Qt a depth of 0 means that the index picks its own, so the comparison below says
        // something only if the window has set a fixed one.
        QVERIFY(profondita > 0);
        win.emptyGarbage();
        QCOMPARE(win.getScene()->itemIndexMethod(), QGraphicsScene::BspTreeIndex);
        QCOMPARE(win.getScene()->bspTreeDepth(), profondita);
    }

    // The deletion takes its elements out of the window's ordered selection list all at
    // once: what stays selected keeps its order, and the state says what is left.
    void deletionLeavesTheRestOfTheSelectionInOrder_data()
    {
        QTest::addColumn<QList<int>>("cancellati");
        QTest::addColumn<QList<int>>("restano");
        QTest::addColumn<int>("stato");
        // The last column is kMista as long as something stays selected and kNessuna when the list
        // is empty.
        QTest::newRow("one in the middle") << QList<int>{1} << QList<int>{0, 2, 3} << int(kMista);
        // The indices are out of order on purpose: deleting 3 and then 0 from 0, 1, 2, 3 must
        // still leave 1, 2.
        QTest::newRow("first and last") << QList<int>{3, 0} << QList<int>{1, 2} << int(kMista);
        QTest::newRow("all") << QList<int>{2, 0, 3, 1} << QList<int>{} << int(kNessuna);
    }
    void deletionLeavesTheRestOfTheSelectionInOrder()
    {
        QFETCH(QList<int>, cancellati);
        QFETCH(QList<int>, restano);
        QFETCH(int, stato);
        FinestraComandi win;
        QList<CTipoSegRec*> segmenti;
        for (int i = 0; i < 4; ++i) {
            auto* s = new CTipoSegRec(QLineF(0, 10 * i, 50, 10 * i), win.mainHdl.at(0), &win);
            // Qt ignores setSelected on an item that is not selectable, so this has to come before
            // it.
            s->setSelectableMovable();
            s->setSelected(true);
            segmenti << s;
        }
        QList<QGraphicsItem*> daCancellare;
        for (int i : cancellati)
            daCancellare << segmenti.at(i);
        // One command takes the whole list, so the selection is updated for a single deletion
        // rather than once per element.
        win.undoStack->push(new DeleteCommand(daCancellare));
        QList<CTipiElementi*> attesi;
        for (int i : restano)
            attesi << segmenti.at(i);
        QCOMPARE(win.m_list_currentSelection, attesi);
        QCOMPARE(int(win.m_statoSelezione), stato);
        for (int i : cancellati)
            QVERIFY(!segmenti.at(i)->isSelected() && !segmenti.at(i)->isVisible() && segmenti.at(i)->deleted());
        win.undoStack->undo();
        for (CTipoSegRec* s : std::as_const(segmenti))
            QVERIFY(s->isVisible() && !s->deleted());
        // Undo brings the elements back but does not select them again: the list is the same as
        // after the deletion.
        QCOMPARE(win.m_list_currentSelection, attesi);
    }

    void commandsIgnoreItemsFreedElsewhere_data()
    {
        QTest::addColumn<Comando>("tipo");
        QTest::newRow("add") << Comando::Aggiungi;
        QTest::newRow("delete") << Comando::Cancella;
        QTest::newRow("floor delete") << Comando::CancellaPiano;
    }
    void commandsIgnoreItemsFreedElsewhere()
    {
        QFETCH(Comando, tipo);
        FinestraComandi win;
        ElementoProva* e = win.elemento(1);
        CTipoLucRec* piano = win.mainHdl.at(1);
        QGraphicsItem* bersaglio = tipo == Comando::CancellaPiano ? static_cast<QGraphicsItem*>(piano) : e;
        win.undoStack->push(crea(tipo, win, bersaglio, 1));
        // A document replaced without clearing the history frees the floors under it.
        win.mainHdl.removeAll(piano);
        win.getScene()->removeItem(piano);
        // Deleting the floor also deletes its child, so the command's target is gone in all three
        // rows, whether it was the element or the floor.
        delete piano;
        // Undo, redo and the command's destruction each meet a target that no longer exists. They
        // must do nothing: no access to it, no entry in the garbage set and no floor put back in
        // mainHdl.
        win.undoStack->undo();
        win.undoStack->redo();
        win.undoStack->clear();
        QVERIFY(win.m_garbageCollector.isEmpty());
        QCOMPARE(win.mainHdl.size(), kPiani - 1);
    }

    void closingWindowFreesGarbage()
    {
        // Declared outside the inner block so that it outlives the window and can be read after
        // the window's destructor has run.
        QPointer<QObject> guardia;
        {
            FinestraComandi win;
            CTipoLucRec* piano = win.mainHdl.at(2);
            guardia = piano;
            win.undoStack->push(new DeleteLayer(piano, win.getScene(), 2));
        }
        // The floor had left the scene: only the window's end can free it.
        QVERIFY(!guardia);
    }
};

class TestCommandRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A command fills in just the fields its property needs, so the others must hold neutral
    // values: null pointers, invalid colours, an identity transform, no brush.
    void recordStartsEmpty()
    {
        const ElaboratedItems record;
        QCOMPARE(record.pos, QPointF(0, 0));
        QVERIFY(record.line.isNull());
        QVERIFY(record.myItem.isNull());
        QVERIFY(!record.fill);
        QCOMPARE(record.pen, QPen());
        QVERIFY(!record.m_color.isValid() && !record.m_color2.isValid());
        QCOMPARE(record.m_font, QFont());
        QCOMPARE(record.brush.style(), Qt::NoBrush);
        QVERIFY(record.transf.isIdentity());
        QVERIFY(record.pmap.isNull());
        QVERIFY(record.testo.isEmpty());
        QVERIFY(record.tMesh.isEmpty());
        QVERIFY(record.v3D1.isNull() && record.v3D2.isNull());
        QVERIFY(record.rec.isNull());
        QVERIFY(!record.wall);
    }

    void wallElevationRecordsAndRestores_data()
    {
        QTest::addColumn<int>("estremo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("end 1") << 0 << QStringLiteral("Quota Muro Estremo 1");
        QTest::newRow("end 2") << 1 << QStringLiteral("Quota Muro Estremo 2");
    }
    void wallElevationRecordsAndRestores()
    {
        QFETCH(int, estremo);
        QFETCH(QString, testo);
        FinestraComandi win;
        CTipoMurRec* primo = win.muro(10, 20);
        CTipoMurRec* secondo = win.muro(30, 40);
        ElementoProva* altro = win.elemento();
        // The old values come from the walls themselves: 10 and 30 for end 1, 20 and 40 for end 2.
        const qreal vecchioPrimo = primo->quotaP(estremo);
        const qreal vecchioSecondo = secondo->quotaP(estremo);
        const qreal vecchioDefault = win.defaultWall()->quotaP(estremo);
        constexpr qreal kNuova = 55;

        QUndoCommand* comando = nullptr;
        // The element that is not a wall sits between the two walls, so the command has to skip it
        // and still keep the order: record 0 is primo and record 1 secondo.
        const QList<QGraphicsItem*> selezione{primo, altro, secondo};
        if (estremo == 0)
            comando = new ChangeQuotaMuroCommand_1(selezione, kNuova, &win);
        else
            comando = new ChangeQuotaMuroCommand_2(selezione, kNuova, &win);
        // Both commands share this base, which gives access to the records; comando is only a
        // QUndoCommand pointer, so the cast names the base explicitly.
        const auto& records = static_cast<CambioProprieta<TrattiMuro<qreal>>*>(comando)->records();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0)->myItem.get(), primo);
        QCOMPARE(records.at(1)->realValue, vecchioSecondo);
        QCOMPARE(comando->text(), testo);
        // The constructor changes nothing; pushing runs redo.
        QCOMPARE(primo->quotaP(estremo), vecchioPrimo);

        win.undoStack->push(comando);
        QCOMPARE(primo->quotaP(estremo), kNuova);
        QCOMPARE(secondo->quotaP(estremo), kNuova);
        // The other end must not move: with the wall at 10 and 20, changing end 1 leaves 20 at end
        // 2, and changing end 2 leaves 10 at end 1.
        QCOMPARE(primo->quotaP(1 - estremo), estremo == 0 ? 20 : 10);
        QVERIFY(win.daAggiornare3D && win.isWindowModified());
        win.undoStack->undo();
        QCOMPARE(primo->quotaP(estremo), vecchioPrimo);
        QCOMPARE(secondo->quotaP(estremo), vecchioSecondo);
        // Walls were recorded: the template is never touched.
        QCOMPARE(win.defaultWall()->quotaP(estremo), vecchioDefault);
    }

    // The frame of an opening stands on the lower end of the wall's base, after the
    // change and after its undo.
    void wallElevationSeatsTheFrames()
    {
        FinestraComandi win;
        CTipoMurRec* muro = win.muro(10, 20);
        muro->setLine(QLineF(0, 0, 400, 0));
        CTipoAperturaRec modello(nullptr, &win);
        CTipoAperturaRec* apertura = muro->addOpeningNew(100, 80, &modello);
        apertura->setPortaSI(false);
        apertura->setDavSoglia(90);
        auto* telaio = new CTipoInfissoRec(apertura, &win);
        apertura->setInfisso(telaio);
        auto* oggetto = new CTipoObjRec(telaio, &win);
        telaio->setIdOggetto(oggetto);
        // The height above the base is read from the opening rather than taken as the 90 set
        // above, so the test checks only how the frame follows the wall.
        const qreal sopraBase = apertura->davanzale();

        win.undoStack->push(new ChangeQuotaMuroCommand_1({muro}, 5, &win));
        // The ends are now 5 and 20 and the lower one counts, so the base is 5. After undo they
        // are 10 and 20 and the base is 10 again.
        QCOMPARE(oggetto->quotaElemento(), 5 + sopraBase);
        win.undoStack->undo();
        QCOMPARE(oggetto->quotaElemento(), 10 + sopraBase);
    }

    void nothingRecordedChangesDefaultWall_data()
    {
        QTest::addColumn<bool>("altriTipi");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("only other kinds selected") << true;
    }
    // When the selection gives no record, the command works on the default wall instead. The wall
    // on the floor is left out of the selection and must stay at 10 in both rows.
    void nothingRecordedChangesDefaultWall()
    {
        QFETCH(bool, altriTipi);
        FinestraComandi win;
        CTipoMurRec* muro = win.muro(10, 20);
        QList<QGraphicsItem*> selezione;
        if (altriTipi)
            selezione.append(win.elemento());
        win.defaultWall()->setQuotaP1(5);
        win.undoStack->push(new ChangeQuotaMuroCommand_1(selezione, 80, &win));
        QCOMPARE(win.defaultWall()->quotaP(0), 80);
        QCOMPARE(muro->quotaP(0), 10);
        QVERIFY(win.isWindowModified());
        // Cleared by hand so that the last check proves the undo marks the window on its own, not
        // that the push had done so.
        win.setWindowModified(false);
        win.undoStack->undo();
        QCOMPARE(win.defaultWall()->quotaP(0), 5);
        QVERIFY(win.isWindowModified());
    }

    // A record whose wall has been freed is not the same as having no record: undo skips it and
    // does not fall back to the default wall, which stays at its initial 0.
    void recordOfFreedItemIsSkipped()
    {
        FinestraComandi win;
        CTipoMurRec* muro = win.muro(10, 20);
        win.undoStack->push(new ChangeQuotaMuroCommand_1({muro}, 70, &win));
        win.getScene()->removeItem(muro);
        delete muro;
        win.undoStack->undo();
        // The default wall is not a stand-in for a recorded wall that is gone.
        QCOMPARE(win.defaultWall()->quotaP(0), 0);
    }

    void nullCommandStaysAsEmptyRedo()
    {
        FinestraComandi win;
        win.undoStack->push(new DeleteCommand(win.elemento()));
        // With the deletion undone, pushing the NullCommand discards it from the redo side, so the
        // stack holds one entry and not two.
        win.undoStack->undo();
        win.undoStack->push(new NullCommand);
        win.undoStack->undo();
        // The void edit is gone; the empty entry is the next redo step.
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->index(), 0);
        QVERIFY(win.undoStack->canRedo());
        QCOMPARE(win.undoStack->redoText(), QString());
    }

    void sbloccaUnlocksAndRelocksOnlyLocked()
    {
        PrompterRegistra prompter;
        // The prompter is a local object, so the last line of the test installs null to withdraw
        // it before it goes out of scope.
        Prompter::install(&prompter);
        FinestraComandi win;
        ElementoProva* bloccato = win.elemento();
        ElementoProva* libero = win.elemento();
        ElementoProva* bloccatoCancellato = win.elemento();
        bloccato->setBloccato(true);
        bloccatoCancellato->setBloccato(true);
        // Locked but deleted: the command must leave it locked and, further down, must not count
        // it as something to unlock.
        bloccatoCancellato->setDeleted(true);

        win.undoStack->push(new SbloccaCommand(win.getScene()));
        QVERIFY(!bloccato->bloccato() && !libero->bloccato() && bloccatoCancellato->bloccato());
        win.undoStack->undo();
        // Undo locks again only what the command had unlocked; an element that was free before
        // stays free.
        QVERIFY(bloccato->bloccato() && !libero->bloccato());
        QVERIFY(prompter.messages.isEmpty());

        win.undoStack->redo();
        win.undoStack->push(new SbloccaCommand(win.getScene()));
        // Nothing live is locked any more, so the second command gives the message. It still takes
        // its place on the stack as entry 1.
        QCOMPARE(prompter.messages, QStringList{QStringLiteral("Non ci sono elementi bloccati")});
        QCOMPARE(win.undoStack->text(1), QStringLiteral("Sblocca tutto"));
        Prompter::install(nullptr);
    }
};

// A step of a command: a kind of its own, as every command of the program has.
class PassoProva : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
    // The base versions would run child commands; a step has none, and the tests look only at
    // entries and their texts.
    void redo() override {}
    void undo() override {}
};

// The guarded undo macro: one entry for a command's steps, none for a command that made
// no step, and never a second close that would end a macro or drop an entry not its own.
class TestMacroAnnullabile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QTest forgets this setting after each test function, so it is renewed here, before every
    // test and data row. A warning that names endMacro then fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("endMacro"))); }

    void closesWithItsStepsAndLeavesNoEmptyEntry_data()
    {
        QTest::addColumn<int>("passi");
        QTest::addColumn<bool>("dentroUnAltra");
        QTest::addColumn<QString>("inCima");
        QTest::newRow("two steps") << 2 << false << "guardata";
        QTest::newRow("none") << 0 << false << "dell'utente";
        QTest::newRow("a step inside a nested one") << 1 << true << "guardata";
        QTest::newRow("only an empty nested one") << 0 << true << "dell'utente";
    }
    void closesWithItsStepsAndLeavesNoEmptyEntry()
    {
        QFETCH(int, passi);
        QFETCH(bool, dentroUnAltra);
        QFETCH(QString, inCima);
        QUndoStack pila;
        // An entry that was there before the macro. When an empty macro is removed, this one must
        // remain and be the next to undo.
        pila.push(new PassoProva(QStringLiteral("dell'utente")));
        {
            const MacroAnnullabile macro(&pila, QStringLiteral("guardata"));
            {
                // With a null stack the inner guard does nothing, so the rows with and without
                // nesting run through the same code.
                const MacroAnnullabile interna(dentroUnAltra ? &pila : nullptr, QStringLiteral("interna"));
                for (int i = 0; i < passi; ++i)
                    pila.push(new PassoProva(QStringLiteral("passo")));
            }
            // The inner guard has closed by now, even if it was empty, and must not have closed
            // the outer macro with it.
            QVERIFY(macroAperta(&pila));
        }
        QVERIFY(!macroAperta(&pila));
        QCOMPARE(pila.undoText(), inCima);
        // The steps are children of the macro, not entries: two steps still give a count of 2, the
        // user's entry and the macro. With no step the macro vanishes and the count is 1.
        QCOMPARE(pila.count(), passi > 0 ? 2 : 1);
    }

    // Closed early, the steps after it are entries of their own, and the guard's end
    // closes nothing more: Qt warns of an end without its macro.
    void chiudiClosesOnceBeforeTheGuardGoes()
    {
        QUndoStack pila;
        {
            MacroAnnullabile macro(&pila, QStringLiteral("guardata"));
            pila.push(new PassoProva(QStringLiteral("passo")));
            macro.chiudi();
            pila.push(new PassoProva(QStringLiteral("dopo")));
            // The second call finds the macro closed and must leave the later entry alone; the
            // guard's destructor then makes a third attempt with the same result.
            macro.chiudi();
        }
        // The first entry is the macro with its single step, the second the step pushed after the
        // early close.
        QCOMPARE(pila.count(), 2);
        QCOMPARE(pila.text(0), QStringLiteral("guardata"));
        QCOMPARE(pila.undoText(), QStringLiteral("dopo"));
    }

    // A stack emptied while the macro is open (a new document) has no macro left to
    // close; a stack that goes first leaves the guard nothing to do.
    void aStackEmptiedOrGoneIsLeftAlone()
    {
        QUndoStack pila;
        {
            const MacroAnnullabile macro(&pila, QStringLiteral("guardata"));
            // Clearing also ends the open macro on the stack, so the next push is an ordinary
            // entry. The guard must neither close anything nor remove that entry as if it were its
            // own empty macro.
            pila.clear();
            pila.push(new PassoProva(QStringLiteral("dopo")));
        }
        QCOMPARE(pila.count(), 1);
        QCOMPARE(pila.undoText(), QStringLiteral("dopo"));

        // On the heap because locals are destroyed in reverse order: a local stack declared before
        // the guard would outlive it, and the case could not arise.
        auto* andata = new QUndoStack;
        const MacroAnnullabile macro(andata, QStringLiteral("guardata"));
        // The guard's destructor runs at the end of the function, when the stack is already gone,
        // and must notice that instead of using its pointer.
        delete andata;
    }
};

TAVEM_TEST(TestDeletionModel)
TAVEM_TEST(TestCommandRecords)
TAVEM_TEST(TestMacroAnnullabile)

} // namespace
} // namespace tst_commands

#include "tst_commands.moc"
