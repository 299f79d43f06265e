// The extended selection and the conversions of the selection through their actions:
// what lies inside or crosses one selected element takes its place in the selection,
// nothing selected starts the outline, several selected is refused; copy and paste of
// properties refuse what they cannot use; separating a solid into faces is one undo step
// that leaves the drawing as it was.
#include "Dialog/dialogseparafacce.h"
#include "app/formmainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTest>
#include <QUndoStack>

namespace tst_selezioneconversioni {
namespace {

// Builds small drawings in a test window, triggers the window's own menu actions and checks the
// selection flags, the scene's mode, the warnings the prompter collected and the undo stack. The
// window class adds a rectangle builder and a way to set the selection that brings the scene's
// flags, the window's list and its selection state up to date together. A test creates its
// elements first, selects them, then triggers the action, because the selection is a snapshot
// taken at that moment.
class FinestraSelezione : public FinestraTrasforma
{
public:
    // Qt ignores setSelected() on an item that is not selectable, so the element is made
    // selectable here, before seleziona() can use it.
    CTipoRetRec* rettangolo(const QRectF& r)
    {
        auto* e = new CTipoRetRec(r.x(), r.y(), r.width(), r.height(), piano);
        e->setMyDocument(this);
        e->setSelectableMovable();
        return e;
    }

    // Replaces the whole selection, so it can be called again on the same window; an empty list
    // leaves nothing selected.
    void seleziona(const QList<QGraphicsItem*>& items)
    {
        // The flag stays true until the function returns, covering the check of the selection too,
        // then takes back its former value before any action is triggered.
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        scena()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
        // Read back from the scene, so it has to follow the setSelected() calls; the state is
        // worked out last, once the list is in place.
        m_list_currentSelection = scena()->listSelectedItem(true, false);
        m_statoSelezione = verificaSelezione(false);
    }
};

// Each test makes its own windows, so warnings and undo entries can be compared as exact totals.
class TestSelezioneConversioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The polygon gives its place in the selection to the elements wholly inside it;
    // what lies outside or crosses its outline stays out, and no grip or label is taken.
    void containedSelectionTakesWhatLiesInside()
    {
        FinestraSelezione win;
        CTipoSolSpezRec* recinto = win.poligono(QPolygonF(QRectF(0, 0, 200, 200)));
        recinto->setChiuso(true);
        CTipoSegRec* dentro = win.segmento(QLineF(50, 50, 120, 80));
        // Spans x 20 to 60 and y 120 to 150, wholly within the 200 x 200 polygon.
        CTipoRetRec* rettDentro = win.rettangolo(QRectF(20, 120, 40, 30));
        CTipoSegRec* fuori = win.segmento(QLineF(300, 50, 400, 50));
        // Starts inside at x = 150 and ends at x = 260, past the polygon's right side at x = 200.
        CTipoSegRec* attraverso = win.segmento(QLineF(150, 100, 260, 100));
        // The handles give the scene child items that the selection could wrongly pick up; without
        // them the check on the selected items below would prove little. The casts give the braced
        // list a single element type.
        for (CTipiElementi* e : {static_cast<CTipiElementi*>(dentro), static_cast<CTipiElementi*>(rettDentro),
                                 static_cast<CTipiElementi*>(fuori), static_cast<CTipiElementi*>(attraverso)})
            e->addHandles();
        win.seleziona({recinto});
        win.ui->actionSeleziona_inclusi->trigger();
        QVERIFY(dentro->isSelected());
        QVERIFY(rettDentro->isSelected());
        QVERIFY(!fuori->isSelected());
        QVERIFY(!attraverso->isSelected());
        QVERIFY(!recinto->isSelected());
        for (QGraphicsItem* item : win.scena()->selectedItems())
            QVERIFY2(Scene::isElementoPrincipale(item), "a grip or a label was selected");
        QVERIFY(!win.selezioneSenzaClick);
    }

    // The cut runs at y = 50 from x = 0 to 300: it passes through the rectangle spanning y 0 to
    // 100 and misses the one spanning y 200 to 300.
    void intersectingSelectionTakesWhatTheSegmentCrosses()
    {
        FinestraSelezione win;
        CTipoSegRec* taglio = win.segmento(QLineF(0, 50, 300, 50));
        CTipoRetRec* attraversato = win.rettangolo(QRectF(100, 0, 50, 100));
        CTipoRetRec* lontano = win.rettangolo(QRectF(100, 200, 50, 100));
        win.seleziona({taglio});
        win.ui->actionSeleziona_intersecati->trigger();
        QVERIFY(attraversato->isSelected());
        QVERIFY(!lontano->isSelected());
        QVERIFY(!taglio->isSelected());
    }

    // Nothing selected: the lasso starts a freehand outline, crossing at first and
    // inside after "Inclusi"; two selected elements are refused.
    void lassoStartsTheOutlineOrRefusesSeveral()
    {
        FinestraSelezione win;
        win.ui->actionlasso->trigger();
        QVERIFY(win.m_selezioneIntersecati);
        QVERIFY(!win.m_selezioneInclusi);
        QCOMPARE(win.scena()->sceneMode, kDrawPolygon);
        QCOMPARE(win.scena()->previousMode, kSelectObject);
        QCOMPARE(win.modoOperativoPoligoni, modoManoLibera);
        QVERIFY(win.modoDisegno);

        // A new window, because the first one already has its crossing flag set and its scene in
        // drawing mode.
        FinestraSelezione altra;
        altra.ui->actionInclusi->trigger();
        altra.ui->actionlasso->trigger();
        QVERIFY(altra.m_selezioneInclusi);
        QVERIFY(!altra.m_selezioneIntersecati);

        FinestraSelezione terza;
        CTipoSegRec* a = terza.segmento(QLineF(0, 0, 10, 0));
        CTipoSegRec* b = terza.segmento(QLineF(0, 20, 10, 20));
        terza.seleziona({a, b});
        // The refusal is tried through the "inclusi" action, not the lasso; the selection and the
        // scene's mode must both survive it.
        terza.ui->actionSeleziona_inclusi->trigger();
        QCOMPARE(terza.prompter.avvisi, QStringList{QStringLiteral("Devi selezionare un solo elemento grafico")});
        QVERIFY(a->isSelected() && b->isSelected());
        QCOMPARE(terza.scena()->sceneMode, kSelectObject);
    }

    // Paste is tried with one element and copy with two, so both are refused, each for its own
    // reason.
    void propertyTransferRefusesWhatItCannotUse()
    {
        FinestraSelezione win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 400, 0));
        auto* a = new CTipoAperturaRec(m, &win);
        a->setDist_abs_extr_1(100);
        a->setLarghezza(80);
        a->setSelectableMovable();
        m->updateOpening();
        // Paste before any copy: nothing is of the copied kind.
        win.seleziona({m});
        win.ui->actionIncolla_propriet->trigger();
        win.seleziona({m, a});
        win.ui->actionCopia_propriet->trigger();
        // The prompter keeps the warnings in the order they came: paste first, then copy.
        QCOMPARE(win.prompter.avvisi, (QStringList{QStringLiteral("Non ci sono elementi selezionati validi"),
                                                   QStringLiteral("Deve esserci un solo elemento selezionato")}));
        // Still 0: the refused copy recorded no kind to paste.
        QCOMPARE(win.m_tipoCopiaProprieta, 0);
        QCOMPARE(win.undoStack->count(), 0);
    }

    void meshConversionNeedsOneMesh_data()
    {
        QTest::addColumn<int>("quanti");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("none") << 0 << QStringLiteral("Attenzione! Non ci sono elementi selezionati");
        QTest::newRow("two") << 2 << QStringLiteral("Attenzione! devi selezionare un solo elemento");
        // One rectangle gets past the check on the count and is refused for its kind.
        QTest::newRow("not a mesh") << 1 << QStringLiteral("Attenzione! L'elemento selezionato non è una mesh!");
    }

    // Runs once per row, with as many rectangles as "quanti" says; none of them is a mesh.
    void meshConversionNeedsOneMesh()
    {
        QFETCH(int, quanti);
        QFETCH(QString, messaggio);
        FinestraSelezione win;
        QList<QGraphicsItem*> scelti;
        for (int i = 0; i < quanti; ++i)
            scelti << win.rettangolo(QRectF(0, 100 * i, 50, 50));
        win.seleziona(scelti);
        win.ui->actionConverti_mesh_in_trymesh->trigger();
        QCOMPARE(win.prompter.avvisi, QStringList{messaggio});
    }

    // An empty selection and an unsuitable element give two different messages, so the texts tell
    // which check refused.
    void polygonsFromPointsNeedACloudOrAnObject()
    {
        FinestraSelezione win;
        win.seleziona({});
        win.ui->actionApplica_infisso_oggetto->trigger();
        win.seleziona({win.segmento(QLineF(0, 0, 10, 0))});
        win.ui->actionApplica_infisso_oggetto->trigger();
        QCOMPARE(win.prompter.avvisi, (QStringList{QStringLiteral("Seleziona una nuvola di punti o un oggetto di punti"),
                                                   QStringLiteral("Seleziona una nuvola di punti oggetto di punti")}));
    }

    // A box becomes its six faces; one undo takes every face away and brings the box
    // back, redo does it again.
    void separatingIntoFacesIsOneUndoStep()
    {
        FinestraSelezione win;
        CTipoRetRec* scatola = win.rettangolo(QRectF(0, 0, 100, 50));
        // As a solid, the rectangle has a top, a bottom and four sides: the six faces counted
        // below.
        scatola->setTipo3D(prisma);
        scatola->setQuota(10);
        scatola->setAltezza(30);
        win.seleziona({scatola});
        // Has to exist before the trigger: the dialog opens and is answered inside that call, and
        // the count is already 1 on the next line.
        const tavemtest::RispostaDialogo<DialogSeparaFacce> opzioni(
            [](DialogSeparaFacce* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
        win.ui->actionSepara_in_facce->trigger();
        QCOMPARE(opzioni.risposte, 1);
        const QList<CTipoSolSpezRec*> facce = visibili<CTipoSolSpezRec>(win.currentLayer());
        QCOMPARE(facce.size(), 6);
        QVERIFY(scatola->deleted());
        // Each face shows its top part and not its sides, including those made from the sides of
        // the box.
        for (CTipoSolSpezRec* faccia : facce)
            QVERIFY(faccia->parteVisibile(CTipoSolSpezRec::kParteSopra) &&
                    !faccia->parteVisibile(CTipoSolSpezRec::kParteFianchi));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Separa in facce"));

        win.undoStack->undo();
        QVERIFY(visibili<CTipoSolSpezRec>(win.currentLayer()).isEmpty());
        // The box was only marked as deleted, so the same pointer remains valid through undo and
        // redo.
        QVERIFY(!scatola->deleted());
        QVERIFY(scatola->isVisible());
        win.undoStack->redo();
        // Counted afresh from the layer, without relying on the face pointers gathered before the
        // undo.
        QCOMPARE(visibili<CTipoSolSpezRec>(win.currentLayer()).size(), 6);
        QVERIFY(scatola->deleted());
    }
};

TAVEM_TEST(TestSelezioneConversioni)

} // namespace
} // namespace tst_selezioneconversioni

#include "tst_selezioneconversioni.moc"
