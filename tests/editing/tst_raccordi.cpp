// The fillets from the palette and the menu: arcs tangent to both lines, the walls'
// chain along the arc, the parabolic polyline and the segment-arc fillet, each one undo
// entry that gives back the drawing as it was.
#include "app/formmainwindow.h"
#include "core/xgeometriaunit.h"
#include "editing/geometriaraccordi.h"
#include "elements/ctipoarcorec.h"
#include "elements/elementocurvo.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/editing/selezioneprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>

namespace tst_raccordi {
namespace {

constexpr qreal kTangenza = 1e-9;

// Types `testo` into the value dialog and presses OK.
std::function<void(QDialog*)> rispondi(const QString& testo)
{
    return [testo](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("lineEdit_value"))->setText(testo);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

// The one visible arc of the floor.
CTipoArcoRec* arcoUnico(FinestraTrasforma& win)
{
    const QList<CTipoArcoRec*> archi = visibili<CTipoArcoRec>(win.piano);
    return archi.size() == 1 ? archi.first() : nullptr;
}

QPointF centroScena(const CTipoArcoRec* a)
{
    return a->mapToScene(a->center());
}

// The arc's circle touches the unbounded line `l` at one of the arc's ends.
bool tangente(const CTipoArcoRec* a, const QLineF& l)
{
    const QPointF c = centroScena(a);
    const qreal d = std::abs(l.dy() * (c.x() - l.x1()) - l.dx() * (c.y() - l.y1())) / l.length();
    return std::abs(d - a->radius()) < kTangenza;
}

bool estremoDellArco(const CTipoArcoRec* a, QPointF p, qreal tolleranza)
{
    return vicini(a->mapToScene(a->puntoIniziale()), p, tolleranza)
        || vicini(a->mapToScene(a->puntoFinale()), p, tolleranza);
}

// The same segment whichever way its ends run.
bool stessaLinea(const QLineF& a, const QLineF& b)
{
    return (vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2())) || (vicini(a.p1(), b.p2()) && vicini(a.p2(), b.p1()));
}

class TestRaccordi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lines meeting beyond both segments: the arc is tangent to both lines, its ends are
    // where the segments now end, it sweeps the short way, and the end nearest the
    // crossing stayed where it was.
    void automaticFilletTangentToBoth_data()
    {
        QTest::addColumn<QLineF>("primo");
        QTest::addColumn<QLineF>("secondo");
        QTest::addColumn<QPointF>("fermo");
        QTest::newRow("right angle") << QLineF(0, 0, 100, 0) << QLineF(150, 30, 150, 200) << QPointF(150, 30);
        QTest::newRow("acute, sloped") << QLineF(0, 0, 100, 20) << QLineF(300, 100, 400, -50) << QPointF(100, 20);
        QTest::newRow("obtuse") << QLineF(-200, 10, -50, 10) << QLineF(100, -40, 250, -190) << QPointF(100, -40);
    }
    void automaticFilletTangentToBoth()
    {
        QFETCH(QLineF, primo);
        QFETCH(QLineF, secondo);
        QFETCH(QPointF, fermo);
        FinestraTrasforma win;
        CTipoSegRec* s0 = win.segmento(primo);
        CTipoSegRec* s1 = win.segmento(secondo);
        selezionaElementi(win, {s0, s1});
        win.ui->toolButton_raccorda->click();

        QVERIFY2(win.prompter.avvisi.isEmpty(), qPrintable(win.prompter.avvisi.join('|')));
        CTipoArcoRec* arco = arcoUnico(win);
        QVERIFY(arco);
        QVERIFY(tangente(arco, lineaScena(s0)));
        QVERIFY(tangente(arco, lineaScena(s1)));
        QVERIFY(elementoCurvo::ampiezza(arco->angoloIniziale(), arco->angoloFinale()) <= 180 + kTangenza);
        // Each arc end is a segment end, one of them the end that did not move.
        QVERIFY(estremoDellArco(arco, fermo, 1e-6));
        int estremiSuArco = 0;
        for (CTipoSegRec* s : {s0, s1}) {
            for (QPointF p : {s->getP1Scene(), s->getP2Scene()})
                estremiSuArco += estremoDellArco(arco, p, 1e-6) ? 1 : 0;
        }
        QCOMPARE(estremiSuArco, 2);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Raccordo circolare"));

        win.undoStack->undo();
        QVERIFY(!arcoUnico(win));
        QVERIFY(stessaLinea(lineaScena(s0), primo));
        QVERIFY(stessaLinea(lineaScena(s1), secondo));
    }

    // Segments that share a corner: the automatic fillet refuses; with a radius of 50 the
    // arc is tangent 50 cm from the corner on both, as one entry.
    void sharedCornerWithAndWithoutRadius()
    {
        FinestraTrasforma win;
        CTipoSegRec* s0 = win.segmento(QLineF(0, 0, 100, 0));
        CTipoSegRec* s1 = win.segmento(QLineF(100, 0, 100, 100));
        selezionaElementi(win, {s0, s1});
        win.ui->toolButton_raccorda->click();
        QCOMPARE(win.prompter.avvisi, QStringList{QStringLiteral("Gli Elementi non devono intersecarsi")});
        QCOMPARE(win.undoStack->count(), 0);

        win.prompter.avvisi.clear();
        selezionaElementi(win, {s0, s1});
        QVERIFY(win.conDialogo(rispondi(QStringLiteral("50")), [&] { win.ui->toolButton_raccordaRaggio->click(); }));
        QVERIFY2(win.prompter.avvisi.isEmpty(), qPrintable(win.prompter.avvisi.join('|')));
        QCOMPARE(win.gPOF.raggioRaccordoCircCm, 50.0);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Raccordo circolare"));
        CTipoArcoRec* arco = arcoUnico(win);
        QVERIFY(arco);
        QCOMPARE(arco->radius(), 50.0);
        QVERIFY(vicini(centroScena(arco), QPointF(50, 50)));
        QVERIFY(estremoDellArco(arco, QPointF(50, 0), 1e-9));
        QVERIFY(estremoDellArco(arco, QPointF(100, 50), 1e-9));
        // The segments were replaced by copies that end at the tangent points.
        QList<QLineF> linee;
        for (CTipoSegRec* s : visibili<CTipoSegRec>(win.piano))
            linee << lineaScena(s);
        QCOMPARE(linee.size(), 2);
        for (const QLineF& l : linee)
            QVERIFY(qFuzzyCompare(l.length(), 50.0));

        win.undoStack->undo();
        QVERIFY(!arcoUnico(win));
        QVERIFY(visibili<CTipoSegRec>(win.piano) == (QList<CTipoSegRec*>{s0, s1}));
        QCOMPARE(lineaScena(s0), QLineF(0, 0, 100, 0));
        QCOMPARE(lineaScena(s1), QLineF(100, 0, 100, 100));
    }

    // The wall fillet with a radius: both walls give way to copies trimmed at the
    // tangent points with their end faces hidden, and a chain of walls follows the arc.
    // One undo gives back the two walls alone.
    void wallFilletWithRadius()
    {
        FinestraTrasforma win;
        CTipoMurRec* m0 = win.muro(QLineF(0, 0, 300, 0));
        CTipoMurRec* m1 = win.muro(QLineF(400, 100, 400, 400));
        selezionaElementi(win, {m0, m1});
        QVERIFY(win.conDialogo(rispondi(QStringLiteral("80")), [&] { win.ui->toolButton_raccordaRaggio->click(); }));
        QVERIFY2(win.prompter.avvisi.isEmpty(), qPrintable(win.prompter.avvisi.join('|')));
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(m0->deleted() && m1->deleted());

        // The centre of the fillet is (320, 80): the copies end at (320, 0) and (400, 80).
        // The chain follows the polygon drawn from the arc's path, a few hundredths off
        // the true circle.
        const QPointF centro(320, 80);
        constexpr qreal kSulCerchio = 0.5;
        int tagliati = 0;
        int catena = 0;
        for (CTipoMurRec* m : visibili<CTipoMurRec>(win.piano)) {
            const QLineF asse = m->getAxeScene();
            const bool sulCerchio = std::abs(QLineF(centro, asse.p1()).length() - 80) < kSulCerchio
                && std::abs(QLineF(centro, asse.p2()).length() - 80) < kSulCerchio;
            if (sulCerchio) {
                ++catena;
                continue;
            }
            ++tagliati;
            QVERIFY(!m->getVis_Left() && !m->getVis_Right());
            QVERIFY(vicini(asse.p1(), QPointF(320, 0), 1e-6) || vicini(asse.p2(), QPointF(320, 0), 1e-6)
                    || vicini(asse.p1(), QPointF(400, 80), 1e-6) || vicini(asse.p2(), QPointF(400, 80), 1e-6));
        }
        QCOMPARE(tagliati, 2);
        // The arc went through an open polygon of kNLatiPol vertices, now deleted; its
        // edges gave the chain (pieces the join found in line are merged).
        QVERIFY(visibili<CTipoArcoRec>(win.piano).isEmpty());
        QVERIFY(visibili<CTipoSolSpezRec>(win.piano).isEmpty());
        QList<CTipoSolSpezRec*> poligoni;
        for (QGraphicsItem* figlio : win.piano->childItems()) {
            if (auto* p = dynamic_cast<CTipoSolSpezRec*>(figlio))
                poligoni << p;
        }
        QCOMPARE(poligoni.size(), 1);
        QVERIFY(poligoni.first()->deleted() && !poligoni.first()->chiuso());
        QCOMPARE(poligoni.first()->polygon().size(), kNLatiPol);
        QVERIFY2(catena > kNLatiPol / 2, qPrintable(QString::number(catena)));

        win.undoStack->undo();
        QCOMPARE(visibili<CTipoMurRec>(win.piano).size(), 2);
        QVERIFY(!m0->deleted() && !m1->deleted());
        QCOMPARE(m0->getAxeScene(), QLineF(0, 0, 300, 0));
        QCOMPARE(m1->getAxeScene(), QLineF(400, 100, 400, 400));
        QVERIFY(visibili<CTipoSolSpezRec>(win.piano).isEmpty());
    }

    // Two 100 cm segments at right angles meeting beyond both, ten vertices: an open
    // polyline between the segments' near ends; the segments stay.
    void parabolicFillet()
    {
        FinestraTrasforma win;
        win.gPOE.maxSegSpezzata = 10;
        CTipoSegRec* s0 = win.segmento(QLineF(0, 0, 100, 0));
        CTipoSegRec* s1 = win.segmento(QLineF(200, 100, 200, 200));
        selezionaElementi(win, {s0, s1});
        win.ui->actionRaccorda_con_parabola->trigger();

        QVERIFY(win.prompter.avvisi.isEmpty());
        const QList<CTipoSolSpezRec*> poligoni = visibili<CTipoSolSpezRec>(win.piano);
        QCOMPARE(poligoni.size(), 1);
        const QPolygonF vertici = verticiScena(poligoni.first());
        QCOMPARE(vertici.size(), 10);
        QVERIFY(!poligoni.first()->chiuso());
        // Which segment counts as the first follows the selection's order.
        const bool inOrdine = vicini(vertici.first(), QPointF(100, 0));
        QVERIFY(inOrdine || vicini(vertici.last(), QPointF(100, 0)));
        QVERIFY(vicini(inOrdine ? vertici.last() : vertici.first(), QPointF(200, 100), 1e-9));
        // The curve stays inside the corner it rounds.
        for (QPointF v : vertici)
            QVERIFY(v.x() >= 100 - 1e-9 && v.x() <= 200 + 1e-9 && v.y() >= -1e-9 && v.y() <= 100 + 1e-9);
        QCOMPARE(lineaScena(s0), QLineF(0, 0, 100, 0));
        QCOMPARE(lineaScena(s1), QLineF(200, 100, 200, 200));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Raccordo parabolico"));

        // The crossing within one segment: refused, nothing recorded.
        CTipoSegRec* s2 = win.segmento(QLineF(-50, 50, 50, 50));
        CTipoSegRec* s3 = win.segmento(QLineF(0, 100, 0, 200));
        selezionaElementi(win, {s2, s3});
        win.ui->actionRaccorda_con_parabola->trigger();
        QCOMPARE(win.prompter.avvisi, QStringList{QStringLiteral(
                                          "L'intersezione degli assi deve essere esterna a entrambi gli Elementi")});
        QCOMPARE(win.undoStack->count(), 1);
    }

    // A segment short of an arc whose circle its line crosses: the fillet arc touches
    // the segment's line where the segment now ends and the arc's circle where the
    // trimmed arc ends. The old arc goes; all of it is one undo entry, and the new arcs
    // can be selected and carry grips.
    void segmentArcFillet()
    {
        FinestraTrasforma win;
        CTipoSegRec* seg = win.segmento(QLineF(-300, -50, -160, -50));
        auto* arco = new CTipoArcoRec(win.piano, &win);
        arco->setCenter(QPointF(0, 0));
        arco->setRadius(100);
        arco->setAngoloIniziale(0);
        arco->setAngoloFinale(180);
        arco->ricostruisciPercorso();
        arco->setSelectableMovable();
        selezionaElementi(win, {seg, arco});
        QCOMPARE(win.m_statoSelezione, kSoloArcoSegmento);
        QVERIFY(win.conDialogo(rispondi(QStringLiteral("20")), [&] { win.ui->actionRaccordo_segmento_arco->trigger(); }));
        QVERIFY2(win.prompter.avvisi.isEmpty(), qPrintable(win.prompter.avvisi.join('|')));

        QVERIFY(arco->deleted());
        const QList<CTipoArcoRec*> archi = visibili<CTipoArcoRec>(win.piano);
        QCOMPARE(archi.size(), 2);
        CTipoArcoRec* raccordo = archi.at(0)->radius() == 20 ? archi.at(0) : archi.at(1);
        CTipoArcoRec* tagliato = raccordo == archi.at(0) ? archi.at(1) : archi.at(0);
        QCOMPARE(raccordo->radius(), 20.0);
        QCOMPARE(tagliato->radius(), 100.0);
        QVERIFY(tangente(raccordo, lineaScena(seg)));
        const QPointF k = centroScena(raccordo);
        QVERIFY(std::abs(QLineF(QPointF(0, 0), k).length() - 120) < 1e-9
                || std::abs(QLineF(QPointF(0, 0), k).length() - 80) < 1e-9);
        // The segment's end nearer the arc sits on the fillet, and so does the trimmed
        // arc's new end.
        QVERIFY(estremoDellArco(raccordo, seg->getP2Scene(), 1e-9));
        QVERIFY(vicini(seg->getP1Scene(), QPointF(-300, -50)));
        const QPointF t1 = tagliato->mapToScene(tagliato->puntoIniziale());
        const QPointF t2 = tagliato->mapToScene(tagliato->puntoFinale());
        QVERIFY(estremoDellArco(raccordo, t1, 1e-9) || estremoDellArco(raccordo, t2, 1e-9));
        for (CTipoArcoRec* a : archi) {
            QVERIFY(a->flags() & QGraphicsItem::ItemIsSelectable);
            a->setSelected(true);
            QVERIFY(a->isSelected());
        }
        QCOMPARE(win.undoStack->count(), 1);

        win.undoStack->undo();
        QVERIFY(!arco->deleted() && arco->isVisible());
        QVERIFY(visibili<CTipoArcoRec>(win.piano) == QList<CTipoArcoRec*>{arco});
        QCOMPARE(lineaScena(seg), QLineF(-300, -50, -160, -50));
    }

    // A line that passes beside the circle: the user is told, nothing changes.
    void segmentArcFilletLineMissesCircle()
    {
        FinestraTrasforma win;
        CTipoSegRec* seg = win.segmento(QLineF(-300, -150, -160, -150));
        auto* arco = new CTipoArcoRec(win.piano, &win);
        arco->setRadius(100);
        arco->setAngoloFinale(180);
        arco->ricostruisciPercorso();
        arco->setSelectableMovable();
        selezionaElementi(win, {seg, arco});
        QVERIFY(win.conDialogo(rispondi(QStringLiteral("20")), [&] { win.ui->actionRaccordo_segmento_arco->trigger(); }));
        QCOMPARE(win.prompter.avvisi,
                 QStringList{QStringLiteral(
                     "Raccordo impossibile: il 'cerchio' dell'Arco NON interseca la 'retta' del Segmento")});
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!arco->deleted());
    }
};

TAVEM_TEST(TestRaccordi)

} // namespace
} // namespace tst_raccordi

#include "tst_raccordi.moc"
