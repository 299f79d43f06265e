// The snapping engine: what a picked point attaches to (end points, centres, sides,
// tangents, perpendiculars, crossings, origins, grid), what it reports and the cursor
// it shows; the lookup of the element under a press; the axial constraint of grip drags;
// the crossing search on its own.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/tastiera.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/geometriaaggancio.h"
#include "scene/qlinefex.h"
#include "scene/recthandle.h"
#include "tests/scene/scenaprova.h"
#include "tests/testrunner.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTransform>

#include <cmath>

namespace tst_snapping {
namespace {

// At one pixel per centimetre the engine's 5-pixel tolerance is 5 cm.
constexpr qreal kEps = 5;
// Margin for computed coordinates, far below kEps, so a point that was not snapped cannot pass for
// one that was. Where a point must come back untouched the tests use QCOMPARE instead.
constexpr qreal kVicino = 1e-3;

// The switches a row turns on.
enum Aggancio {
    // One bit per switch, so that a row can join several with | in a single int column.
    agVertici = 1 << 0,
    agAsse = 1 << 1,
    agBaricentro = 1 << 2,
    agIntersezioni = 1 << 3,
    agTangente = 1 << 4,
    agOrtogonale = 1 << 5,
    agTracciaOrtogonale = 1 << 6,
    agTracciaParallelo = 1 << 7,
    agGriglia = 1 << 8,
    agOrigine = 1 << 9,
    agOrigineLocale = 1 << 10,
};

// The drawing a row snaps in.
enum class Disegno {
    niente,
    segmento,          // (0, 0)-(100, 0)
    croce,             // (0, 0)-(100, 100) and (0, 100)-(100, 0)
    segmentoEVerticale, // (0, 0)-(100, 0) and (3, -50)-(3, 50)
    cerchio,           // radius 10 about (0, 0)
    cerchioPiccolo,    // radius 5 about (200, 0)
    segmentoAltroPiano, // (0, 0)-(100, 0) on a floor that is not the current one
    rettangolo,        // (0, 0)-(100, 60)
    arco,              // radius 10 about (0, 0), the upper half (0 to 180 degrees)
    arcoStirato,       // the same arc stretched to twice its width
};

// Which cursor the row expects on the viewport.
enum class Cursore {
    estremita,
    bari,
    suAsse,
    superp,
    tangenteCur,
    perTrac,
    asseTrac,
    inters,
    penna,
    testo,
};

// Each axis is checked by itself and the limit is excluded, so the accepted area is a small square
// around the point.
bool vicini(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kVicino && std::abs(a.y() - b.y()) < kVicino;
}

// The plan view at one pixel per centimetre, a current floor and a second one.
class FinestraAggancio : public FinestraPianta
{
public:
    FinestraAggancio()
    {
        // The identity transform makes one scene unit one pixel; with any other scale the pixel
        // tolerance would no longer equal kEps and the distances in the tables would not hold.
        vista->setTransform(QTransform());
        vista->centerOn(0, 0);
        // Back to default settings, so anything a test wants in gPOG, such as the grid step, must
        // be set after the window is built.
        gPOG = tipoPOG();
        gPOF.aggancioA = kAggSoloPnAtt;
        // Walks over the addresses of the two members, so that both floors are made and registered
        // the same way. The order counts: `piano` is appended to mainHdl before `altroPiano`.
        for (CTipoLucRec** p : {&piano, &altroPiano}) {
            *p = new CTipoLucRec;
            (*p)->setMyDocument(this);
            scena()->addItem(*p);
            mainHdl.append(*p);
        }
        // Index of the current floor, the first one appended above. With kAggSoloPnAtt the
        // elements of `altroPiano` are then out of reach.
        pnAtt = 0;
        modoDisegno = true;
    }

    // Without `su` the segment goes on the current floor. The caller gets a plain pointer and must
    // not delete it.
    CTipoSegRec* segmento(QLineF linea, CTipoLucRec* su = nullptr)
    {
        auto* s = new CTipoSegRec(su ? su : piano, this);
        s->setLine(linea);
        return s;
    }

    // A wall of the default half thickness (15) along `asse`.
    CTipoMurRec* muro(QLineF asse)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(asse);
        m->refreshSelectionPolygon(-1);
        return m;
    }

    CTipoEllisseRec* cerchio(QPointF centro, qreal raggio)
    {
        // The rectangle is centred on the item's own origin and setPos brings it to `centro`, so a
        // transform set later, as in the turned circle test, acts about the centre.
        auto* c = new CTipoEllisseRec(piano, this);
        c->setRect(-raggio, -raggio, 2 * raggio, 2 * raggio);
        c->setRadius1(raggio);
        c->setRadius2(raggio);
        c->setPos(centro);
        return c;
    }

    CTipoRetRec* rettangolo(QRectF r)
    {
        auto* nuovo = new CTipoRetRec(piano, this);
        // Local coordinates run around the centre: for (0, 0, 100, 60) the item's rectangle is
        // (-50, -30, 100, 60) and its position is (50, 30).
        nuovo->setRect(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()));
        nuovo->setPos(r.center());
        return nuovo;
    }

    CTipoArcoRec* arco(qreal scalaX)
    {
        auto* a = new CTipoArcoRec(piano, this);
        a->setRadius(10);
        a->setAngoloIniziale(0);
        a->setAngoloFinale(180);
        a->ricostruisciPercorso();
        // Scales the x axis alone: 1 leaves the arc circular, while 2 takes its ends from x = -10
        // and 10 to -20 and 20 and keeps its height of 10.
        a->setTransform(QTransform::fromScale(scalaX, 1));
        return a;
    }

    void disegna(Disegno d)
    {
        // Everything is built through the helpers above; `segmentoAltroPiano` is the one case that
        // names a floor, the others fall on the current one.
        switch (d) {
        case Disegno::niente:
            break;
        case Disegno::segmento:
            segmento(QLineF(0, 0, 100, 0));
            break;
        case Disegno::croce:
            segmento(QLineF(0, 0, 100, 100));
            segmento(QLineF(0, 100, 100, 0));
            break;
        case Disegno::segmentoEVerticale:
            segmento(QLineF(0, 0, 100, 0));
            segmento(QLineF(3, -50, 3, 50));
            break;
        case Disegno::cerchio:
            cerchio(QPointF(0, 0), 10);
            break;
        case Disegno::cerchioPiccolo:
            cerchio(QPointF(200, 0), 5);
            break;
        case Disegno::segmentoAltroPiano:
            segmento(QLineF(0, 0, 100, 0), altroPiano);
            break;
        case Disegno::rettangolo:
            rettangolo(QRectF(0, 0, 100, 60));
            break;
        case Disegno::arco:
            arco(1);
            break;
        case Disegno::arcoStirato:
            arco(2);
            break;
        }
    }

    void accendi(int agganci)
    {
        // Every switch is written, not just those asked for, so a second call turns off what the
        // first had turned on. The test of the orthogonal foot relies on this between its two
        // calls.
        gPOG.aggancioVertici = agganci & agVertici;
        gPOG.aggancioAsse = agganci & agAsse;
        gPOG.aggancioBaricentro = agganci & agBaricentro;
        gPOG.aggancioIntersezioni = agganci & agIntersezioni;
        gPOG.aggancioTangente = agganci & agTangente;
        gPOG.aggancioOrtogonale = agganci & agOrtogonale;
        gPOG.tracciamentoOrtogonale = agganci & agTracciaOrtogonale;
        gPOG.tracciamentoParallelo = agganci & agTracciaParallelo;
        gPOG.grigliaAttiva = agganci & agGriglia;
        gPOG.origVisibile = agganci & agOrigine;
        gPOX.origineLocale = agganci & agOrigineLocale;
    }

    QCursor cursore(Cursore c) const
    {
        // Hands back the scene's own cursors, so that a comparison with the viewport's tells apart
        // the custom ones, which a shape alone could not. The text cursor is a standard Qt shape.
        const Scene* s = scena();
        switch (c) {
        case Cursore::estremita:
            return s->m_AggEstremitaCur;
        case Cursore::bari:
            return s->m_AggBariCur;
        case Cursore::suAsse:
            return s->m_AggAsseCur;
        case Cursore::superp:
            return s->m_Aggsuperp;
        case Cursore::tangenteCur:
            return s->m_AggTangente;
        case Cursore::perTrac:
            return s->m_AggPerTracCur;
        case Cursore::asseTrac:
            return s->m_AggAsseTracCur;
        case Cursore::inters:
            return s->m_AggInters;
        case Cursore::penna:
            return s->m_PennaCur;
        case Cursore::testo:
            return QCursor(Qt::IBeamCursor);
        }
        // Every enumerator returns above; this only gives the function a value on all paths.
        return QCursor();
    }

    // The viewport shows a cursor no outcome uses, so that every call must set its own.
    void cursoreNeutro() { vista->viewport()->setCursor(Qt::ForbiddenCursor); }
    // Reads the same viewport that cursoreNeutro writes. If a call sets nothing, the forbidden
    // cursor comes back and the comparison fails.
    QCursor cursoreVista() const { return vista->viewport()->cursor(); }

    // Plain pointers: once added to the scene the floors belong to it.
    CTipoLucRec* piano = nullptr;
    CTipoLucRec* altroPiano = nullptr;
};

// The two tangent points from `da` to the circle (centro, r), y down.
QPointF tangente(QPointF da, QPointF centro, qreal r, bool seconda)
{
    // `da` must not lie inside the circle: with t < r, asin and the square root have no real
    // value.
    const qreal t = QLineF(da, centro).length();
    // QLineF::angle grows counter-clockwise as seen on screen, while y grows downwards here; that
    // is why beta enters with a minus sign below.
    const qreal beta = qDegreesToRadians(QLineF(da, centro).angle());
    const qreal alfa = std::asin(r / t);
    // The tangent leaves the line to the centre by alfa on either side. From (30, 0) to radius 10
    // about the origin, t = 30, alfa is about 19.47 degrees and the tangent length about 28.28,
    // which gives (3.33, 9.43) for the first point and (3.33, -9.43) for the second.
    const qreal angolo = seconda ? alfa - beta : -beta - alfa;
    return da + std::sqrt(t * t - r * r) * QPointF(std::cos(angolo), std::sin(angolo));
}

// The central call is aggiustaPunto: it takes the start of the trace and the cursor, returns the
// adjusted point, writes the kind of snap through a reference and sets the viewport cursor. Some
// tests ask an element or a lookup directly. No window is shared: each test builds its own
// FinestraAggancio, so settings and elements do not carry over.
class TestSnapping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, also when a check has failed,
    // so the modifiers faked by the grip drag test cannot leak into the next one.
    void cleanup() { tastiera::ripristina(); }

    void snapsToFeatures_data()
    {
        // The order and the types of the columns must match what `riga` streams below; this is why
        // the kind is cast to int there.
        QTest::addColumn<Disegno>("disegno");
        QTest::addColumn<int>("agganci");
        QTest::addColumn<QPointF>("partenza");
        QTest::addColumn<QPointF>("cursore");
        QTest::addColumn<QPointF>("atteso");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Cursore>("mostra");
        const auto riga = [](const char* nome, Disegno disegno, int agganci, QPointF partenza, QPointF cursore,
                             QPointF atteso, TipoSelezione tipo, Cursore mostra) {
            QTest::newRow(nome) << disegno << agganci << partenza << cursore << atteso << int(tipo) << mostra;
        };
        // A press: the trace starts where the pointer is.
        const auto press = [&riga](const char* nome, Disegno disegno, int agganci, QPointF cursore, QPointF atteso,
                                   TipoSelezione tipo, Cursore mostra) {
            // Passes the cursor as the start too, so the trace has no length and no direction.
            riga(nome, disegno, agganci, cursore, cursore, atteso, tipo, mostra);
        };
        using D = Disegno;
        using C = Cursore;

        press("press near the first end", D::segmento, agVertici, {2, 3}, {0, 0}, kEstremo1, C::estremita);
        press("second end", D::segmento, agVertici, {98, -2}, {100, 0}, kEstremo2, C::estremita);
        press("midpoint", D::segmento, agVertici | agBaricentro, {51, 2}, {50, 0}, kBaricentro, C::bari);
        press("on the line", D::segmento, agVertici | agAsse, {30, 2}, {30, 0}, kAsse, C::suAsse);
        press("circle centre", D::cerchioPiccolo, agBaricentro, {203, 1}, {200, 0}, kBaricentro, C::bari);
        // The cursor is set slightly off the computed point, by (0.6, -0.4), so the row passes
        // only if the engine really moves it onto the tangent point.
        const QPointF t1 = tangente(QPointF(30, 0), QPointF(0, 0), 10, false);
        riga("tangent to a circle", D::cerchio, agTangente, {30, 0}, t1 + QPointF(0.6, -0.4), t1, kTangente,
             C::tangenteCur);
        // With no trace to follow, the point moves along the radius: (0, 12) comes in to (0, 10).
        press("circle outline at a press", D::cerchio, agAsse, {0, 12}, {0, 10}, kAsse, C::suAsse);
        // The result lies on the trace, not on the cursor's radius: going from (30, 0) towards (9,
        // 1), y is (30 - 9.9543) / 21 = 0.9546 at x = 9.9543, and that point is 10 from the
        // centre.
        riga("circle outline along the trace", D::cerchio, agAsse, {30, 0}, {9, 1}, {9.9543, 0.9546}, kAsse,
             C::suAsse);
        // Here the expected point is on the cursor's own radius: (9, -1) is 9.0554 from the
        // centre, and stretched to 10 it becomes (9.93884, -1.10432).
        riga("arc's circle along the trace", D::arco, agAsse, {30, 0}, {9, -1}, {9.93884, -1.10432}, kAsse,
             C::suAsse);
        // The second tangent point has negative y, which is the half of the circle that the arc
        // covers.
        const QPointF t2 = tangente(QPointF(30, 0), QPointF(0, 0), 10, true);
        riga("tangent to an arc", D::arco, agTangente, {30, 0}, t2 + QPointF(0.6, 0.4), t2, kTangente,
             C::tangenteCur);
        // With the tangent switch alone a point of the band keeps its place, as on the arc.
        riga("arc band, tangent switch only", D::arco, agTangente, {30, 0}, {-5, -9}, {-5, -9}, kAsse, C::suAsse);
        // Stretched unevenly it is no circle: its outline snaps, its tangents do not.
        press("stretched arc outline", D::arcoStirato, agAsse, {0, -11}, {0, -9.99189}, kAsse, C::suAsse);
        // The cursor is close to the outline, but the axis switch is off and the tangent does not
        // apply, so nothing is left to snap to.
        riga("stretched arc: no tangent", D::arcoStirato, agTangente, {30, 0}, {0.5, -10}, {0.5, -10}, kNulla,
             C::penna);
        // A crossing moves the point and changes the cursor but reports no kind of its own: the
        // two diagonals meet at (50, 50) and the kind stays kNulla.
        press("crossing of two segments", D::croce, agIntersezioni, {52, 49}, {50, 50}, kNulla, C::inters);
        press("crossing moves an axis snap, the kind stays", D::croce, agIntersezioni | agAsse, {52, 49}, {50, 50},
              kAsse, C::inters);
        // The segments cross at (3, 0), about 2.2 from the cursor, and the first end is about 1.4
        // away, so both are within reach.
        press("an end point wins over a crossing", D::segmentoEVerticale, agIntersezioni | agVertici, {1, 1}, {0, 0},
              kEstremo1, C::estremita);
        press("absolute origin", D::niente, agOrigine | agAsse, {2, -3}, {0, 0}, kAbsoluteOrigin, C::estremita);
        // On an origin axis one coordinate is kept and the other goes to the axis: (40, 3) becomes
        // (40, 0).
        press("horizontal origin axis", D::niente, agOrigine | agAsse, {40, 3}, {40, 0}, kAsse, C::suAsse);
        press("vertical origin axis", D::niente, agOrigine | agAsse, {-3, 40}, {0, 40}, kAsse, C::suAsse);
        // The tolerance excludes its limit: at 5 from the axis the point stays and the pen is
        // shown.
        press("exactly eps off the axis", D::niente, agOrigine | agAsse, {40, kEps}, {40, kEps}, kNulla, C::penna);
        press("origin hidden", D::niente, agAsse, {2, -3}, {2, -3}, kNulla, C::penna);
        // The local origin is at (100, 100), set by the test body; the rows below read their
        // distances from there.
        press("local origin", D::niente, agOrigineLocale | agAsse, {102, 97}, {100, 100}, kRelativeOrigin,
              C::estremita);
        press("local axis", D::niente, agOrigineLocale | agAsse, {140, 98}, {140, 100}, kAsse, C::suAsse);
        // The cursor is as near to the local origin as in the row that snaps to it; the visible
        // absolute origin is the only difference.
        press("local origin ignored while the absolute one shows", D::niente, agOrigine | agOrigineLocale | agAsse,
              {102, 97}, {102, 97}, kNulla, C::penna);
        // Both coordinates round to multiples of grigliaPassoX, 50, although the body sets
        // grigliaPassoY to 20: 26 / 50 = 0.52 goes to 1, hence 50.
        press("grid", D::niente, agGriglia, {26, 26}, {50, 50}, kNulla, C::penna);
        // -25 / 50 is exactly -0.5 and goes to -1, not to 0, so x ends at -50.
        press("grid rounds half away from zero", D::niente, agGriglia, {-25, 0}, {-50, 0}, kNulla, C::penna);
        // The grid alone would also give (100, 0) here, so what proves the rule is the kind and
        // the cursor, not the point.
        press("a feature wins over the grid", D::segmento, agGriglia | agVertici, {98, 3}, {100, 0}, kEstremo2,
              C::estremita);
        // Had the segment counted, the point would be (30, 0). The grid takes 30 to 50 and 2 to 0.
        press("other floor: no snap, the grid still", D::segmentoAltroPiano, agAsse | agGriglia, {30, 2}, {50, 0},
              kNulla, C::penna);
        // The cursor is outside the rectangle, 2 off both sides that meet at the corner; with the
        // axis switch on too, the corner wins over the sides.
        press("rectangle corner", D::rettangolo, agVertici | agAsse, {98, 62}, {100, 60}, kEstremo1, C::estremita);
        press("rectangle side", D::rettangolo, agAsse, {40, 2}, {40, 0}, kAsse, C::suAsse);
        // The nearest sides are 30 away, so being inside the outline is not enough to snap.
        press("rectangle inside picks nothing", D::rettangolo, agAsse, {40, 30}, {40, 30}, kNulla, C::penna);
        press("nothing near", D::segmento, agVertici | agAsse, {200, 200}, {200, 200}, kNulla, C::penna);
    }

    void snapsToFeatures()
    {
        QFETCH(Disegno, disegno);
        QFETCH(int, agganci);
        QFETCH(QPointF, partenza);
        QFETCH(QPointF, cursore);
        QFETCH(QPointF, atteso);
        QFETCH(int, tipo);
        QFETCH(Cursore, mostra);
        FinestraAggancio win;
        QVERIFY(win.esposta);
        // Set after the constructor, which resets gPOG. The two steps differ so that the grid rows
        // show which one is used.
        win.gPOG.grigliaPassoX = 50;
        win.gPOG.grigliaPassoY = 20;
        win.gPOF.origLocX = 100;
        win.gPOF.origLocY = 100;
        win.accendi(agganci);
        win.disegna(disegno);
        // Comes last before the call, so the cursor read afterwards is one the call has set.
        win.cursoreNeutro();
        // Starts from a kind that no row expects, so a call that leaves it unwritten fails the
        // comparison.
        TipoSelezione trovato = kAggHandle;
        const QPointF p = win.scena()->aggiustaPunto(partenza, cursore, trovato, nullptr);
        // The table holds rounded decimals such as 9.9543, so the margin is wider than kVicino.
        // The message prints the point, which QVERIFY2 would not show by itself.
        QVERIFY2(std::abs(p.x() - atteso.x()) < 0.01 && std::abs(p.y() - atteso.y()) < 0.01,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(int(trovato), tipo);
        QVERIFY(win.cursoreVista() == win.cursore(mostra));
    }

    void otherFloorsSnapWhenAllFloorsCount()
    {
        FinestraAggancio win;
        win.accendi(agAsse);
        // Replaces the constructor's kAggSoloPnAtt. With that value the same drawing gives no
        // snap, as the "other floor" row shows.
        win.gPOF.aggancioA = kAggTuttiPiani;
        win.disegna(Disegno::segmentoAltroPiano);
        TipoSelezione tipo = kNulla;
        QVERIFY(vicini(win.scena()->aggiustaPunto(QPointF(30, 2), QPointF(30, 2), tipo, nullptr), QPointF(30, 0)));
        QCOMPARE(tipo, kAsse);
    }

    // A point placed on an element snaps to the element's own grips, also when only the
    // current floor counts (the grip belongs to its element's floor).
    void pointSnapsToItsElementsGripOnTheCurrentFloor()
    {
        FinestraAggancio win;
        // States what the test depends on: if all floors counted, the snap would prove nothing
        // about the current one.
        QCOMPARE(win.gPOF.aggancioA, kAggSoloPnAtt);
        win.accendi(agVertici);
        CTipoSegRec* seg = win.segmento(QLineF(0, 0, 100, 0));
        new RectHandle(0, QPointF(0, 0), seg);
        win.scena()->setMode(kDrawPunto);
        TipoSelezione tipo = kNulla;
        // The last argument is the element that carries the point. In this tool it still offers
        // its grips, while in the reshaping test further down the element passed is left out.
        const QPointF p = win.scena()->aggiustaPunto(QPointF(1, 1), QPointF(1, 1), tipo, seg);
        QVERIFY(vicini(p, QPointF(0, 0)));
        QCOMPARE(tipo, kEstremo1);
    }

    void orthogonalFootWhileDrawing()
    {
        FinestraAggancio win;
        win.accendi(agOrtogonale | agVertici);
        win.disegna(Disegno::segmento);
        // The new segment runs from the start of the trace to the cursor, as it would during a
        // drag. The foot of the perpendicular from (30, 40) on the line y = 0 is (30, 0), about 3
        // from the cursor.
        CTipoSegRec* nuovo = win.segmento(QLineF(30, 40, 30.5, 3));
        // Tells the scene which segment is being drawn; otherwise its own ends would be candidates
        // like those of any other segment.
        win.scena()->setSegToDraw(nuovo);
        win.cursoreNeutro();
        TipoSelezione tipo = kNulla;
        const QPointF p = win.scena()->aggiustaPunto(QPointF(30, 40), QPointF(30.5, 3), tipo, nullptr);
        QVERIFY(vicini(p, QPointF(30, 0)));
        QCOMPARE(tipo, kOrthogonal);
        QVERIFY(win.cursoreVista() == win.cursore(Cursore::superp));
        // The segment being drawn is never a candidate: without it nothing else is near.
        win.accendi(agVertici);
        // The cursor is about 2.06 from the new segment's own first end, (30, 40), well within the
        // tolerance, yet the point must stay as it is.
        QCOMPARE(win.scena()->aggiustaPunto(QPointF(30, 40), QPointF(30.5, 38), tipo, nullptr), QPointF(30.5, 38));
        QCOMPARE(tipo, kNulla);
    }

    // A trace from a rectangle's side runs across it or along it; a trace meets the side
    // it ends on, unless it runs parallel to it.
    void rectangleTraces()
    {
        FinestraAggancio win;
        CTipoRetRec* r = win.rettangolo(QRectF(0, 0, 100, 60));
        TipoSelezione tipo = kNulla;
        // the centroid is offered though the inside does not pick the rectangle
        win.accendi(agBaricentro);
        QPointF p(52, 29);
        // Called on the element itself, without the scene. `p` is cursor and result at once, which
        // is why it is set again before the later calls.
        QVERIFY(r->intersecaLinea(tipo, p, p, kEps));
        QCOMPARE(p, QPointF(50, 30));
        QCOMPARE(tipo, kBaricentro);
        win.accendi(agTracciaOrtogonale);
        p = QPointF(41, 50);
        // The start lies on the side y = 0, so the trace goes straight down from x = 40. It keeps
        // the cursor's distance from the start, the square root of 1 + 2500, and ends at about
        // (40, 50.01).
        QVERIFY(r->findSnap(tipo, QPointF(40, 0), p, kEps));
        QVERIFY2(vicini(p, QPointF(40, QLineF(40, 0, 41, 50).length())),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(tipo, kOrthogonal);
        win.accendi(agTracciaParallelo);
        p = QPointF(-40, 2);
        // Along the same side, to the left: the distance is the square root of 3600 + 4, about
        // 60.03, so the point ends at about x = -40.03, well past the corner.
        QVERIFY(r->findSnap(tipo, QPointF(20, 0), p, kEps));
        QVERIFY(vicini(p, QPointF(20 - QLineF(20, 0, -40, 2).length(), 0)));
        QCOMPARE(tipo, kAsseTrac);
        // a start off every side traces nothing
        p = QPointF(41, 50);
        // (40, 30) is at least 30 from every side, so there is no side to give the trace a
        // direction.
        QVERIFY(!r->findSnap(tipo, QPointF(40, 30), p, kEps));

        QPointF incrocio;
        // The trace covers 51 units of y and meets the side y = 0 after 50 of them, so x is 30 +
        // 0.5 * 50 / 51, about 30.49.
        QVERIFY(r->findFromSnap(QPointF(30, -50), QPointF(30.5, 1), incrocio));
        QVERIFY(vicini(incrocio, QPointF(30 + 0.5 * 50 / 51, 0)));
        // parallel to the nearest side: no crossing, and the result stays
        incrocio = QPointF(-1, -1);
        // This trace does cut the left side at (0, 1), but its end is nearest to the side y = 0,
        // which it runs parallel to, and only that one is tried.
        QVERIFY(!r->findFromSnap(QPointF(-50, 1), QPointF(30, 1), incrocio));
        QCOMPARE(incrocio, QPointF(-1, -1));
        // far from every side
        QVERIFY(!r->findFromSnap(QPointF(30, -50), QPointF(30, 30), incrocio));
    }

    // A turned circle snaps as an ellipse: no tangent, no tracking from its centre.
    void turnedCircleHasNoTangentOrTrace()
    {
        FinestraAggancio win;
        CTipoEllisseRec* c = win.cerchio(QPointF(0, 0), 10);
        // The two radii stay equal; the rotation alone is enough for isCerchio to say no.
        c->setTransform(QTransform().rotate(30));
        QVERIFY(!c->isCerchio());
        win.accendi(agTangente);
        const QPointF t1 = tangente(QPointF(30, 0), QPointF(0, 0), 10, false);
        TipoSelezione tipo = kNulla;
        // The cursor sits exactly on the point where an unturned circle would have its tangent, so
        // a refusal cannot be put down to distance.
        QPointF p = t1;
        QVERIFY(!c->intersecaLinea(tipo, QPointF(30, 0), p, kEps));
        QCOMPARE(p, t1);
        win.accendi(agTracciaOrtogonale | agTracciaParallelo);
        p = QPointF(20, 1);
        // The start is 30 from the centre on its horizontal line, a place from which tracking
        // could be expected; neither the trace nor the crossing with it may be offered.
        QVERIFY(!c->findSnap(tipo, QPointF(30, 0), p, kEps));
        QVERIFY(!c->findFromSnap(QPointF(30, 0), QPointF(10, 0), p));
    }

    void traceFollowsTheStartElement_data()
    {
        QTest::addColumn<int>("agganci");
        QTest::addColumn<Mode>("modo");
        QTest::addColumn<QPointF>("partenza");
        QTest::addColumn<QPointF>("cursore");
        QTest::addColumn<QPointF>("atteso");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Cursore>("mostra");
        const auto riga = [](const char* nome, int agganci, Mode modo, QPointF partenza, QPointF cursore,
                             QPointF atteso, TipoSelezione tipo, Cursore mostra) {
            QTest::newRow(nome) << agganci << modo << partenza << cursore << atteso << int(tipo) << mostra;
        };
        // Both keep the cursor's distance from the start.
        const qreal lungo = QLineF(QPointF(30, 0), QPointF(31, 60)).length();
        // The start is on the segment, so x stays 30 and the length, the square root of 1 + 3600,
        // becomes y: about (30, 60.01).
        riga("across the segment", agTracciaOrtogonale, kDrawLine, {30, 0}, {31, 60}, {30, lungo}, kOrthogonal,
             Cursore::perTrac);
        const qreal lungoParallelo = QLineF(QPointF(-60, 0.5), QPointF(-20, 2)).length();
        // The start is 60 before the segment's first end and 0.5 off its line. The trace runs
        // parallel through the start, keeping y = 0.5, and ends at x = -60 + 40.03, about -19.97.
        riga("along the segment", agTracciaParallelo, kDrawLine, {-60, 0.5}, {-20, 2}, {-60 + lungoParallelo, 0.5},
             kAsseTrac, Cursore::asseTrac);
        // Outside the tracing tools the start element is not followed: the grid rounds.
        riga("not in the circle tool", agTracciaOrtogonale | agGriglia, kDrawCircle, {30, 0}, {31, 60}, {50, 50},
             kNulla, Cursore::penna);
    }
    void traceFollowsTheStartElement()
    {
        QFETCH(int, agganci);
        QFETCH(Mode, modo);
        QFETCH(QPointF, partenza);
        QFETCH(QPointF, cursore);
        QFETCH(QPointF, atteso);
        QFETCH(int, tipo);
        QFETCH(Cursore, mostra);
        FinestraAggancio win;
        win.accendi(agganci);
        win.gPOG.grigliaPassoX = 50;
        CTipoSegRec* base = win.segmento(QLineF(0, 0, 100, 0));
        // Drawn from start to cursor and registered below as the segment in progress, so it does
        // not offer itself as a snap.
        CTipoSegRec* nuovo = win.segmento(QLineF(partenza, cursore));
        Scene* s = win.scena();
        // The mode is written straight into the field, so just the search is tested and not what
        // setMode does besides.
        s->sceneMode = modo;
        s->setSegToDraw(nuovo);
        // The element under the start of the trace. It is set by hand here; findItemFromSnap fills
        // the same field, as the last test of this class checks.
        s->itemFromSnap = base;
        win.cursoreNeutro();
        TipoSelezione trovato = kNulla;
        const QPointF p = s->aggiustaPunto(partenza, cursore, trovato, nullptr);
        QVERIFY2(vicini(p, atteso), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(int(trovato), tipo);
        QVERIFY(win.cursoreVista() == win.cursore(mostra));
    }

    void modesWithoutSearch_data()
    {
        QTest::addColumn<Mode>("modo");
        QTest::addColumn<bool>("disegno");
        QTest::addColumn<Cursore>("mostra");
        // Both tools skip the search but still set a cursor: the text tool the I-beam, the zoom
        // window the pen.
        QTest::newRow("text tool") << kDrawText << true << Cursore::testo;
        QTest::newRow("zoom window") << kZoomWindow << true << Cursore::penna;
    }
    void modesWithoutSearch()
    {
        QFETCH(Mode, modo);
        QFETCH(bool, disegno);
        QFETCH(Cursore, mostra);
        FinestraAggancio win;
        win.accendi(agVertici | agGriglia);
        win.gPOG.grigliaPassoX = 50;
        win.disegna(Disegno::segmento);
        win.modoDisegno = disegno;
        win.scena()->sceneMode = modo;
        win.cursoreNeutro();
        // Starts as a real kind, so the check for kNulla shows that the call clears it even
        // without a search. The end at (0, 0) and the grid would both have moved (2, 3).
        TipoSelezione tipo = kEstremo2;
        QCOMPARE(win.scena()->aggiustaPunto(QPointF(2, 3), QPointF(2, 3), tipo, nullptr), QPointF(2, 3));
        QCOMPARE(tipo, kNulla);
        QVERIFY(win.cursoreVista() == win.cursore(mostra));
    }

    void selectionModeKeepsTheCursorOfSearchlessModes()
    {
        FinestraAggancio win;
        win.modoDisegno = false;
        // The same mode as in the "zoom window" row, but outside drawing: there the pen is set,
        // here the viewport must keep what it had.
        win.scena()->sceneMode = kZoomWindow;
        win.cursoreNeutro();
        TipoSelezione tipo = kNulla;
        win.scena()->aggiustaPunto(QPointF(2, 3), QPointF(2, 3), tipo, nullptr);
        QCOMPARE(win.cursoreVista().shape(), Qt::ForbiddenCursor);
    }

    void numericEntryLeavesThePointAndTheKind()
    {
        FinestraAggancio win;
        win.accendi(agVertici);
        win.disegna(Disegno::segmento);
        win.setInputNumerico(true);
        // Unlike the modes without search, which reset the kind to kNulla, numeric entry must
        // leave both the point and the kind exactly as they were passed.
        TipoSelezione tipo = kBaricentro;
        QCOMPARE(win.scena()->aggiustaPunto(QPointF(2, 3), QPointF(2, 3), tipo, nullptr), QPointF(2, 3));
        QCOMPARE(tipo, kBaricentro);
    }

    void reshapedElementAndItsSelectionAreNotCandidates()
    {
        FinestraAggancio win;
        win.accendi(agVertici);
        CTipoSegRec* mosso = win.segmento(QLineF(0, 0, 100, 0));
        // Shares the end (0, 0) with the other segment, so leaving out just the reshaped element
        // would still give a snap.
        CTipoSegRec* compagno = win.segmento(QLineF(0, 0, 0, 100));
        // The flag has to come first: Qt ignores setSelected on an item that is not selectable,
        // and the segment would then count as a candidate.
        compagno->setFlag(QGraphicsItem::ItemIsSelectable, true);
        compagno->setSelected(true);
        TipoSelezione tipo = kNulla;
        QCOMPARE(win.scena()->aggiustaPunto(QPointF(2, 3), QPointF(2, 3), tipo, mosso), QPointF(2, 3));
        QCOMPARE(tipo, kNulla);
        // Without an element being reshaped the selection snaps like anything else.
        QCOMPARE(win.scena()->aggiustaPunto(QPointF(2, 3), QPointF(2, 3), tipo, nullptr), QPointF(0, 0));
        QCOMPARE(tipo, kEstremo1);
        // Both segments have their first end at (0, 0), so point and kind cannot tell which one
        // was hit; itemClick can, and it is the one created later.
        QCOMPARE(win.scena()->itemClick, static_cast<QGraphicsItem*>(compagno));
    }

    void gripDragIsConstrainedAlongOrAcross_data()
    {
        // Shift held alone reverses the preference. Together with another modifier it does not
        // count, and the preference decides.
        QTest::addColumn<bool>("preferenza");
        QTest::addColumn<int>("tasti");
        QTest::addColumn<bool>("vincolato");
        QTest::newRow("preference on") << true << int(Qt::NoModifier) << true;
        QTest::newRow("preference on, Shift alone turns it off") << true << int(Qt::ShiftModifier) << false;
        QTest::newRow("preference off, Shift alone turns it on") << false << int(Qt::ShiftModifier) << true;
        QTest::newRow("Shift with Ctrl does not count") << false << int(Qt::ShiftModifier | Qt::ControlModifier)
                                                        << false;
    }
    void gripDragIsConstrainedAlongOrAcross()
    {
        QFETCH(bool, preferenza);
        QFETCH(int, tasti);
        QFETCH(bool, vincolato);
        FinestraAggancio win;
        win.modoDisegno = false;
        win.gPOE.deformazAssialeSegMur = preferenza;
        // Replaces the source of the keyboard state, so no real key is read. The value is captured
        // by copy, and cleanup puts the normal source back.
        tastiera::imposta([tasti] { return Qt::KeyboardModifiers(tasti); });
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        // The grips must exist before getIndexHandle can return one, so the result is checked
        // before use.
        s->addHandles();
        s->assicuraGrip();
        RectHandle* grip = s->getIndexHandle(1);
        QVERIFY(grip);
        grip->setFlag(QGraphicsItem::ItemIsSelectable, true);
        grip->setSelected(true);
        // No search in this tool, yet the constraint holds.
        win.scena()->sceneMode = kNoMode;
        TipoSelezione tipo = kNulla;
        // End 1 is dragged to (140, 7) while the reference stays at (0, 0). With the constraint
        // the point drops onto the segment's line, y = 0; otherwise it is returned as given.
        const QPointF p = win.scena()->aggiustaPunto(QPointF(0, 0), QPointF(140, 7), tipo, s, 1);
        QVERIFY(vicini(p, vincolato ? QPointF(140, 0) : QPointF(140, 7)));
    }

    void axialConstraintByElement()
    {
        FinestraAggancio win;
        Scene* s = win.scena();
        CTipoSegRec* diagonale = win.segmento(QLineF(0, 0, 100, 100));
        // Projected on the diagonal, (50, 40) gives (50 + 40) / 2 = 45 on both axes.
        QVERIFY(vicini(s->deformazioneAssiale(QPointF(0, 0), QPointF(50, 40), diagonale), QPointF(45, 45)));
        // Measured along the diagonal this point is only at -5, but across it at 45, so it goes to
        // the perpendicular through the reference, at (-45, 45).
        QVERIFY(vicini(s->deformazioneAssiale(QPointF(0, 0), QPointF(-50, 40), diagonale), QPointF(-45, 45)));

        auto* poligono = new CTipoSolSpezRec(win.piano, &win);
        poligono->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
        // Along the side from the reference to vertex 2, the diagonal.
        QVERIFY(vicini(s->deformazioneAssiale(QPointF(0, 0), QPointF(50, 40), poligono, 2), QPointF(45, 45)));
        // Has to be announced before the call that logs it. Qt Test also fails the test if the
        // warning does not come, so this checks the message as well as the unchanged point.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no vertex 7")));
        QCOMPARE(s->deformazioneAssiale(QPointF(0, 0), QPointF(50, 40), poligono, 7), QPointF(50, 40));

        // For this kind of element there is no constraint, and the point comes back as given. It
        // lives on the stack, without a parent, and goes with the test.
        CTipoQuoteRec quota(nullptr);
        QCOMPARE(s->deformazioneAssiale(QPointF(0, 0), QPointF(50, 40), &quota), QPointF(50, 40));
    }

    // A wall from (0, 0) to (200, 0), half thickness 15: front face at y = 15, back at -15.
    void wallFeatures_data()
    {
        QTest::addColumn<int>("agganci");
        QTest::addColumn<Mode>("modo");
        QTest::addColumn<QPointF>("cursore");
        QTest::addColumn<QPointF>("atteso");
        QTest::addColumn<int>("tipo");
        QTest::newRow("axis start") << int(agVertici | agAsse) << kDrawLine << QPointF(2, 3) << QPointF(0, 0)
                                    << int(kEstremo1);
        QTest::newRow("axis end") << int(agVertici | agAsse) << kDrawLine << QPointF(198, 3) << QPointF(200, 0)
                                  << int(kEstremo2);
        // The corner is about 2.2 from the cursor and the axis end about 13, so just the corner is
        // within reach.
        QTest::newRow("front corner at the start") << int(agVertici) << kDrawLine << QPointF(1, 13) << QPointF(0, 15)
                                                   << int(kEstremo1);
        QTest::newRow("front corner at the end") << int(agVertici) << kDrawLine << QPointF(199, 13)
                                                 << QPointF(200, 15) << int(kEstremo2);
        QTest::newRow("axis midpoint") << int(agBaricentro | agAsse) << kDrawLine << QPointF(102, 1)
                                       << QPointF(100, 0) << int(kBaricentro);
        // The axis and each face have a band of their own; the kind tells which one was hit, and x
        // is kept while y goes to the line.
        QTest::newRow("axis band") << int(agAsse) << kDrawLine << QPointF(60, 1.5) << QPointF(60, 0) << int(kAsse);
        QTest::newRow("front face") << int(agAsse) << kDrawLine << QPointF(60, 13) << QPointF(60, 15)
                                    << int(kFrontEdge);
        QTest::newRow("back face") << int(agAsse) << kDrawLine << QPointF(60, -13) << QPointF(60, -15)
                                   << int(kBackEdge);
        // At y = 6 the axis is 6 away and the front face 9, both beyond the tolerance of 5.
        QTest::newRow("between the bands") << int(agAsse) << kDrawLine << QPointF(60, 6) << QPointF(60, 6)
                                           << int(kNulla);
        // In this tool the axis is not offered, though the same cursor snaps to it in the "axis
        // band" row. The next row shows that the axis ends stay available.
        QTest::newRow("no axis while placing an opening") << int(agAsse) << kDrawOpening << QPointF(60, 1.5)
                                                          << QPointF(60, 1.5) << int(kNulla);
        QTest::newRow("ends still while placing an opening") << int(agVertici | agAsse) << kDrawOpening
                                                             << QPointF(2, 3) << QPointF(0, 0) << int(kEstremo1);
    }
    void wallFeatures()
    {
        QFETCH(int, agganci);
        QFETCH(Mode, modo);
        QFETCH(QPointF, cursore);
        QFETCH(QPointF, atteso);
        QFETCH(int, tipo);
        FinestraAggancio win;
        win.accendi(agganci);
        win.muro(QLineF(0, 0, 200, 0));
        // Written after the wall is built and straight into the field, since the rows differ in
        // how the search treats the tool.
        win.scena()->sceneMode = modo;
        TipoSelezione trovato = kNulla;
        const QPointF p = win.scena()->aggiustaPunto(cursore, cursore, trovato, nullptr);
        QVERIFY2(vicini(p, atteso), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(int(trovato), tipo);
    }

    // A new wall whose end reaches the front face of a wall records where its axis meets
    // the other's, so that the wall tool can join them there.
    void newWallAttachesToTheAxisItReaches_data()
    {
        QTest::addColumn<bool>("alto");
        QTest::addColumn<int>("vertice");
        QTest::addColumn<bool>("agganciato");
        QTest::newRow("both high, end 2") << true << 1 << true;
        QTest::newRow("both high, end 1") << true << 0 << true;
        QTest::newRow("one low, one high") << false << 1 << false;
        QTest::newRow("a side grip leaves the slots alone") << true << 2 << false;
    }
    void newWallAttachesToTheAxisItReaches()
    {
        QFETCH(bool, alto);
        QFETCH(int, vertice);
        QFETCH(bool, agganciato);
        FinestraAggancio win;
        win.accendi(agAsse);
        CTipoMurRec* esistente = win.muro(QLineF(0, 0, 200, 0));
        // The moving end, (100, 14), is 1 from the front face at y = 15, but 14 from the axis, so
        // the point can only snap to the face.
        CTipoMurRec* nuovo = win.muro(QLineF(100, 100, 100, 14));
        // The existing wall keeps its default height class, so a row with false makes the two
        // differ, and then no attachment may be recorded.
        nuovo->setAlto(alto);
        Scene* s = win.scena();
        s->sceneMode = kDrawWall;
        s->setMurToDraw(nuovo);
        win.cursoreNeutro();
        TipoSelezione tipo = kNulla;
        // Returns the point on the face, (100, 15), while the new wall notes the meeting of the
        // axes, (100, 0), as a side effect. The last argument says which end is moving.
        const QPointF p = s->aggiustaPunto(QPointF(100, 100), QPointF(100, 14), tipo, nullptr, vertice);
        QVERIFY(vicini(p, QPointF(100, 15)));
        QCOMPARE(tipo, kFrontEdge);
        QVERIFY(win.cursoreVista() == win.cursore(Cursore::suAsse));
        QCOMPARE(s->itemClick, static_cast<QGraphicsItem*>(esistente));
        // There are two slots, one per end. Vertex 2, a side grip, is clamped to slot 1, so that
        // row checks that the slot of the second end has not been filled by mistake.
        const int slot = qBound(0, vertice, 1);
        QCOMPARE(nuovo->agganciaAsse(slot), agganciato);
        if (agganciato)
            QVERIFY(vicini(nuovo->ptAggancia(slot), QPointF(100, 0)));
    }

    void crossingOfTwoWallsFaces()
    {
        FinestraAggancio win;
        win.accendi(agIntersezioni);
        win.muro(QLineF(0, 0, 200, 0));
        win.muro(QLineF(100, -100, 100, 100));
        TipoSelezione tipo = kNulla;
        // The faces are at y = -15 and 15 for one wall and at x = 85 and 115 for the other. The
        // cursor is about 2.8 from the crossing at (85, 15), far from the other three.
        const QPointF p = win.scena()->aggiustaPunto(QPointF(87, 13), QPointF(87, 13), tipo, nullptr);
        QVERIFY2(vicini(p, QPointF(85, 15)), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        QCOMPARE(tipo, kNulla);
    }

    void wallLinesForCrossings()
    {
        FinestraAggancio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 200, 0));
        const QList<QLineFEx> linee = m->listaPunti();
        // One line per face: front, back, right and left. The crossing search needs the owner of
        // each, because lines of the same element are not crossed with one another.
        QCOMPARE(linee.size(), 4);
        for (const QLineFEx& l : linee)
            QCOMPARE(l.parent(), static_cast<CTipiElementi*>(m));
        // A hidden face gives no line, so with all four hidden the wall takes no part in the
        // crossings.
        m->setVis_Front(false);
        m->setVis_Back(false);
        m->setVis_Right(false);
        m->setVis_Left(false);
        QVERIFY(m->listaPunti().isEmpty());
    }

    void openingAxisCrossesTheWall_data()
    {
        QTest::addColumn<bool>("porta");
        QTest::addColumn<qreal>("sporgenza");
        // How far the opening's axis sticks out beyond each face of the wall.
        QTest::newRow("door") << true << qreal(60);
        QTest::newRow("window") << false << qreal(10);
    }
    void openingAxisCrossesTheWall()
    {
        QFETCH(bool, porta);
        QFETCH(qreal, sporgenza);
        FinestraAggancio win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 200, 0));
        auto* apertura = new CTipoAperturaRec(m, &win);
        apertura->setPortaSI(porta);
        apertura->setLine(QLineF(0, 0, 90, 0));
        const QLineF asse = apertura->getLineaOrtogonale();
        QVERIFY(vicini(asse.center(), QPointF(45, 0)));
        QVERIFY(std::abs(asse.dx()) < kVicino);
        // The axis is centred in the wall, so half thickness and projection count twice: with a
        // half thickness of 15, 150 for the door and 50 for the window.
        QVERIFY(std::abs(asse.length() - 2 * (m->spessP(0) + sporgenza)) < kVicino);
    }

    void pressFindsTheElementUnderIt()
    {
        FinestraAggancio win;
        win.accendi(agVertici);
        // Set after the constructor has reset gPOG; at one pixel per unit these 5 pixels are 5
        // units, and the press is about 2.2 from the segment's end.
        win.gPOG.epsAggPix = 5;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        s->addHandles();
        s->assicuraGrip();
        QPointF p(2, 1);
        // `p` is passed by reference: besides recording the element, the lookup moves the press
        // onto the end it found.
        win.scena()->findItemFromSnap(p, nullptr);
        QCOMPARE(win.scena()->itemFromSnap, static_cast<QGraphicsItem*>(s));
        QCOMPARE(p, QPointF(0, 0));

        QPointF q(2, 1);
        // Now the segment is excluded. The element found by the first call must be cleared, not
        // left in place, and the press must stay where it was.
        win.scena()->findItemFromSnap(q, s);
        QVERIFY(!win.scena()->itemFromSnap);
        QCOMPARE(q, QPointF(2, 1));
    }
};

// The crossing search on its own.
class TestSnapIntersections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crossings_data()
    {
        QTest::addColumn<QList<QLineFEx>>("linee");
        QTest::addColumn<QPointF>("punto");
        QTest::addColumn<bool>("trovato");
        QTest::addColumn<QPointF>("atteso");
        // Made-up addresses that stand for two different owners. They may be compared but never
        // dereferenced.
        auto* a = reinterpret_cast<CTipiElementi*>(quintptr(0x10));
        auto* b = reinterpret_cast<CTipiElementi*>(quintptr(0x20));
        // The two diagonals cross at (5, 5), about 1.4 from (6, 4) and therefore within the
        // tolerance of 2 used below.
        const QLineFEx diagonale(QLineF(0, 0, 10, 10), a);
        const QLineFEx antidiagonale(QLineF(0, 10, 10, 0), b);
        QTest::newRow("crossing near") << QList<QLineFEx>{diagonale, antidiagonale} << QPointF(6, 4) << true
                                       << QPointF(5, 5);
        // The crossing is 3 away, over the limit of 2, so the point must come back unchanged.
        QTest::newRow("crossing too far") << QList<QLineFEx>{diagonale, antidiagonale} << QPointF(5, 2) << false
                                          << QPointF(5, 2);
        QTest::newRow("one owner never crosses itself")
            << QList<QLineFEx>{diagonale, QLineFEx(QLineF(0, 10, 10, 0), a)} << QPointF(5, 5) << false << QPointF(5, 5);
        // The first line stops at (4, 4); only its extension would reach (5, 5), and extensions do
        // not count.
        QTest::newRow("beyond the segments' ends") << QList<QLineFEx>{QLineFEx(QLineF(0, 0, 4, 4), a), antidiagonale}
                                                   << QPointF(5, 5) << false << QPointF(5, 5);
        QTest::newRow("parallel") << QList<QLineFEx>{QLineFEx(QLineF(0, 0, 10, 0), a), QLineFEx(QLineF(0, 1, 10, 1), b)}
                                  << QPointF(5, 0.5) << false << QPointF(5, 0.5);
        // The first pair in list order wins, whichever crossing is nearer.
        QTest::newRow("first pair wins")
            << QList<QLineFEx>{QLineFEx(QLineF(0, 0, 10, 0), a), QLineFEx(QLineF(4, -5, 4, 5), b),
                               QLineFEx(QLineF(5, -5, 5, 5), b)}
            << QPointF(5, 0) << true << QPointF(4, 0);
    }
    void crossings()
    {
        QFETCH(QList<QLineFEx>, linee);
        QFETCH(QPointF, punto);
        QFETCH(bool, trovato);
        QFETCH(QPointF, atteso);
        // `punto` is input and output: it becomes the crossing when one is found and otherwise
        // keeps its value, so `atteso` holds in both cases.
        QCOMPARE(findIntersection(&linee, punto, 2), trovato);
        QCOMPARE(punto, atteso);
        // A null list is allowed and simply finds nothing.
        QVERIFY(!findIntersection(nullptr, punto, 2));
    }

    // Dropping the lines far from the point must not change the answer: the same lists
    // through the plain search over every pair.
    void filterAgreesWithTheFullSearch()
    {
        // A fixed seed gives the same lists at every run, so a failure can be repeated.
        QRandomGenerator caso(20240611);
        // Stand-in owners: only their addresses are compared.
        const auto proprietario = [](int k) { return reinterpret_cast<CTipiElementi*>(quintptr(0x100 * (k + 1))); };
        for (int prova = 0; prova < 300; ++prova) {
            QList<QLineFEx> linee;
            // From 2 to 31 lines, so there is always at least one pair to try.
            const int n = 2 + caso.bounded(30);
            for (int i = 0; i < n; ++i) {
                const QPointF a(caso.bounded(100.0), caso.bounded(100.0));
                const QPointF b(caso.bounded(100.0), caso.bounded(100.0));
                // Four owners for up to 31 lines, so many lists hold pairs with the same owner,
                // which must be skipped.
                linee.append(QLineFEx(QLineF(a, b), proprietario(caso.bounded(4))));
            }
            const QPointF punto(caso.bounded(100.0), caso.bounded(100.0));
            // From 0.5 up to just under 8.5, to try the filter with narrow and wide reach.
            const qreal eps = 0.5 + caso.bounded(8.0);
            // Each search writes its result into its point, so each one gets a copy of its own.
            QPointF filtrato = punto;
            QPointF completo = punto;
            // The answer and the point must both agree. Since the first pair in the list wins,
            // this also fails if the filter changes the order of the lines it keeps.
            QCOMPARE(findIntersection(&linee, filtrato, eps), IntersezioneListaLineeDbl(linee, completo, eps));
            QCOMPARE(filtrato, completo);
        }
    }
};

TAVEM_TEST(TestSnapping)
TAVEM_TEST(TestSnapIntersections)

} // namespace
} // namespace tst_snapping

#include "tst_snapping.moc"
