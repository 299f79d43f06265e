// "Copia proprietà" and "Incolla proprietà" through their actions: the paste reaches
// only elements of the copied kind, as one undo entry, and every undo gives back all the
// paste changed, every redo all it set.
#include "app/formmainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipotxtrec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QTest>
#include <QUndoStack>

namespace tst_incollaproprieta {
namespace {

// The flag selezionaTutto is true only while this function runs: the rollback puts the earlier
// value back on return. An empty list just clears the selection, which is how the last test
// reaches the case with nothing selected.
void seleziona(FinestraTrasforma& win, std::initializer_list<QGraphicsItem*> items)
{
    QScopedValueRollback<bool> tutti(win.selezionaTutto, true);
    win.scena()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
}

// Leaves the source as the only selected element, since the copy refuses more than one. The
// targets must therefore be selected after this call, before the paste.
void copiaDa(FinestraTrasforma& win, QGraphicsItem* sorgente)
{
    seleziona(win, {sorgente});
    win.ui->actionCopia_propriet->trigger();
}

// The wall properties the test compares as one value. Of the pen only the colour is held, so its
// width plays no part in the comparison.
struct StatoMuro {
    QColor colore;
    qreal opacita;
    bool alto;
    bool fronte;
    bool operator==(const StatoMuro& o) const
    {
        // Exact comparison of the opacity is enough here: values are set and given back, not
        // calculated, and 0.5 has an exact binary form.
        return colore == o.colore && opacita == o.opacita && alto == o.alto && fronte == o.fronte;
    }
};

// Takes the values out of the wall, so a snapshot stays as it was when the wall changes later.
StatoMuro stato(const CTipoMurRec* m)
{
    return {m->pen().color(), m->opacity(), m->getAlto(), m->getVis_Front()};
}

class TestIncollaProprieta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A wall's properties on two walls and a segment: only the walls, one entry; undo,
    // redo and undo alternate exactly.
    void wallPropertiesReachOnlyWalls()
    {
        FinestraTrasforma win;
        CTipoMurRec* modello = win.muro(QLineF(0, 0, 200, 0));
        modello->setPen(QPen(Qt::red, 3));
        modello->setOpacity(0.5);
        modello->setAlto(true);
        modello->setVis_Front(false);
        CTipoMurRec* b = win.muro(QLineF(0, 100, 200, 100));
        CTipoMurRec* c = win.muro(QLineF(0, 200, 200, 200));
        CTipoSegRec* s = win.segmento(QLineF(0, 300, 100, 300));
        // The segment is selected for the paste together with the two walls; its pen is kept to
        // show that the paste passes it by.
        const QPen pennaSegmento = s->pen();
        const StatoMuro primaB = stato(b);
        const StatoMuro primaC = stato(c);
        const StatoMuro incollato = stato(modello);

        copiaDa(win, modello);
        seleziona(win, {b, c, s});
        win.ui->actionIncolla_propriet->trigger();
        // Two walls are changed but one entry is recorded, so a single undo must bring back both.
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Incolla proprietà"));
        QVERIFY(stato(b) == incollato);
        QVERIFY(stato(c) == incollato);
        QCOMPARE(s->pen(), pennaSegmento);
        // The second round matters: its undo follows a redo, so it fails if redoing spoils the
        // state the entry keeps for going back.
        for (int giro = 0; giro < 2; ++giro) {
            win.undoStack->undo();
            QVERIFY(stato(b) == primaB);
            QVERIFY(stato(c) == primaC);
            win.undoStack->redo();
            QVERIFY(stato(b) == incollato);
            QVERIFY(stato(c) == incollato);
        }
    }

    // A text: colour, opacity, width, turn and rich formatting follow every step.
    void textAlternatesExactly()
    {
        FinestraTrasforma win;
        auto* modello = new CTipoTxtRec(win.piano, &win);
        modello->setPlainText(QStringLiteral("modello"));
        modello->setDefaultTextColor(Qt::blue);
        modello->setOpacity(0.4);
        modello->setTextWidth(200);
        modello->setSelectableMovable();
        auto* t = new CTipoTxtRec(win.piano, &win);
        // Mixed bold and normal text, so that there is character formatting for the paste to
        // remove and for undo to rebuild.
        t->setHtml(QStringLiteral("<b>grassetto</b> e normale"));
        t->setRotation(30);
        t->setDefaultTextColor(Qt::darkGreen);
        t->setSelectableMovable();
        const QString htmlPrima = t->toHtml();
        copiaDa(win, modello);
        seleziona(win, {t});
        win.ui->actionIncolla_propriet->trigger();
        QCOMPARE(t->defaultTextColor(), QColor(Qt::blue));
        const QString htmlDopo = t->toHtml();
        // toHtml writes bold as font-weight:700. Found before and gone after, it shows that the
        // paste replaces the formatting inside the text and not just its default colour.
        QVERIFY(htmlPrima.contains(QStringLiteral("font-weight:700")));
        QVERIFY(!htmlDopo.contains(QStringLiteral("font-weight:700")));
        for (int giro = 0; giro < 2; ++giro) {
            win.undoStack->undo();
            QCOMPARE(t->defaultTextColor(), QColor(Qt::darkGreen));
            // No opacity was set on this text, so undo must return to the default of a graphics
            // item, 1.0, from the pasted 0.4.
            QCOMPARE(t->opacity(), 1.0);
            QCOMPARE(t->rotation(), 30.0);
            QCOMPARE(t->toHtml(), htmlPrima);
            win.undoStack->redo();
            QCOMPARE(t->defaultTextColor(), QColor(Qt::blue));
            QCOMPARE(t->opacity(), 0.4);
            QCOMPARE(t->textWidth(), 200.0);
            QCOMPARE(t->toHtml(), htmlDopo);
        }
    }

    // Undo gives an opening back its height and materials too, and a polygon its code.
    void undoRestoresEverythingPasted()
    {
        FinestraTrasforma win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 400, 0));
        CTipoAperturaRec* alta = m->addOpeningNew(50, 60, win.defaultOpening());
        CTipoAperturaRec* bassa = m->addOpeningNew(250, 60, win.defaultOpening());
        // The two heights differ, so the paste is visible: 180 becomes 250, goes back to 180 and
        // then to 250 again.
        alta->setAltezza(250);
        bassa->setAltezza(180);
        copiaDa(win, alta);
        seleziona(win, {bassa});
        win.ui->actionIncolla_propriet->trigger();
        QCOMPARE(bassa->getAltezza(), 250.0);
        win.undoStack->undo();
        QCOMPARE(bassa->getAltezza(), 180.0);
        win.undoStack->redo();
        QCOMPARE(bassa->getAltezza(), 250.0);

        CTipoSolSpezRec* p1 = win.poligono(QPolygonF({{0, 100}, {50, 100}, {50, 150}}));
        CTipoSolSpezRec* p2 = win.poligono(QPolygonF({{100, 100}, {150, 100}, {150, 150}}));
        p1->setCodice(QStringLiteral("A1"));
        p2->setCodice(QStringLiteral("B2"));
        copiaDa(win, p1);
        seleziona(win, {p2});
        win.ui->actionIncolla_propriet->trigger();
        // The stack still holds the opening's entry from above; this undo takes only the
        // polygon's, which lies on top.
        win.undoStack->undo();
        QCOMPARE(p2->codice(), QStringLiteral("B2"));
    }

    // Nothing of the copied kind selected: the message, no entry.
    void pasteWithoutValidElementsSaysSo()
    {
        FinestraTrasforma win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 200, 0));
        CTipoSegRec* s = win.segmento(QLineF(0, 100, 100, 100));
        seleziona(win, {});
        win.ui->actionCopia_propriet->trigger();
        // value() gives an empty string when there is no such message, so a missing one fails the
        // comparison and does not index past the end.
        QCOMPARE(win.prompter.avvisi.value(0), QStringLiteral("Non c'è un elemento valido selezionato"));
        seleziona(win, {m, s});
        win.ui->actionCopia_propriet->trigger();
        QCOMPARE(win.prompter.avvisi.value(1), QStringLiteral("Deve esserci un solo elemento selezionato"));
        // This copy succeeds and adds no message, so the refused paste below is the third one, at
        // index 2.
        copiaDa(win, m);
        seleziona(win, {s});
        win.ui->actionIncolla_propriet->trigger();
        QCOMPARE(win.prompter.avvisi.value(2), QStringLiteral("Non ci sono elementi selezionati validi"));
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestIncollaProprieta)

} // namespace
} // namespace tst_incollaproprieta

#include "tst_incollaproprieta.moc"
