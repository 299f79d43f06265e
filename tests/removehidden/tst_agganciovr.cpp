// The vector view's snap to the drawing and its coordinate read-out, on engine lists
// filled by hand; and the engine's state as the program starts.
#include "RemoveHidden/agganciovr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "app/formmainwindow.h"
#include "tests/finestraprova.h"
#include "tests/removehidden/listevr.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QTest>

#include <functional>

namespace tst_agganciovr {
namespace {

using namespace removehidden;

// Takes the points where the drawing shows them at scale 1 and stores their opposites, so the
// tests can write cursor and vertices in the same scene coordinates.
QPolygonF faccia(const QList<QPointF>& inScena)
{
    QPolygonF p;
    for (const QPointF& q : inScena)
        p << memorizzato(q);
    return p;
}

// Keeps the order of the ends, which the rows on section lines and open chains rely on.
QLineF linea(const QPointF& a, const QPointF& b)
{
    return {memorizzato(a), memorizzato(b)};
}

// A face whose first vertex is drawn at `punto`, the others far away.
QPolygonF facciaIn(const QPointF& punto)
{
    return faccia({punto, punto + QPointF(300, 0), punto + QPointF(300, 300)});
}

// One row of the snap table. `prepara` fills the engine just before the call, `soloSezioni` is
// passed on to it, and `atteso` counts only when `aggancia` is true.
struct CasoAggancio {
    const char* nome;
    std::function<void()> prepara;
    QPointF cursore;
    bool soloSezioni;
    bool aggancia;
    QPointF atteso;
};

// These tests work on the engine's global lists and settings, so each one must start from a reset
// state and none may lean on what another left.
class TestAgganciaVR : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot after each test function. The snap table also calls it between rows,
    // since all its rows run inside one function.
    void cleanup()
    {
        resetStatoVR();
        resetRisultatoVR();
        resetGlobalVR();
    }

    // Half side 5 around the cursor, in scene units; the drawn position of the first
    // vertex met in the search order of the held mode.
    void snapsToTheFirstVertexInReach()
    {
        // The vertex most rows aim at. Neither coordinate is 0, which matters because the final
        // check uses qFuzzyCompare, and that does not work against 0. The first rows fix the
        // reach: a cursor exactly 5 away on one axis misses, while one 4.5 away on both axes snaps
        // although its distance is about 6.4.
        const QPointF v(10, 20);
        const QList<CasoAggancio> casi = {
            {"strict in x", [&] { poligoniVR = listaFacceVR({facciaIn(v)}, numPoligoniVR); },
             v + QPointF(5, 0), false, false, {}},
            {"strict in y", [&] { poligoniVR = listaFacceVR({facciaIn(v)}, numPoligoniVR); },
             v + QPointF(0, -5), false, false, {}},
            {"a square, not a circle", [&] { poligoniVR = listaFacceVR({facciaIn(v)}, numPoligoniVR); },
             v + QPointF(4.5, -4.5), false, true, v},
            {"first met, not nearest",
             [&] { poligoniVR = listaFacceVR({facciaIn(v + QPointF(4, 0)), facciaIn(v)}, numPoligoniVR); }, v,
             false, true, v + QPointF(4, 0)},
            {"contours and vertices in order",
             [&] { poligoniVR = listaFacceVR({faccia({v + QPointF(100, 0), v + QPointF(3, 3), v})}, numPoligoniVR); },
             v, false, true, v + QPointF(3, 3)},
            {"discarded faces are skipped",
             [&] {
                 // The face to be discarded comes first and lies within reach, so it would win if
                 // the search did not skip it.
                 poligoniVR = listaFacceVR({facciaIn(v + QPointF(4, 0)), facciaIn(v)}, numPoligoniVR);
                 poligoniVR[0].cancellato = 1;
             },
             v, false, true, v},
            {"wireframe: either end of a section line",
             [&] { segmentiVR = listaSegmentiVR({linea(v + QPointF(90, 90), v)}, numSegmentiVR); }, v, false, true,
             v},
            {"wireframe, section only: faces ignored, lines kept",
             [&] {
                 // The face vertex lies right under the cursor and the line end 2 units away, so
                 // an answer at the line end proves that the face was left out.
                 poligoniVR = listaFacceVR({facciaIn(v)}, numPoligoniVR);
                 segmentiVR = listaSegmentiVR({linea(v + QPointF(2, 0), v + QPointF(90, 0))}, numSegmentiVR);
             },
             v, true, true, v + QPointF(2, 0)},
            {"hidden faces: the drawing list, not the collected faces",
             [&] {
                 // Both lists hold a vertex within reach, and the collected face has the nearer
                 // one; the offset of (1, 1) tells which list answered.
                 modoVR = 1;
                 poligoniVR = listaFacceVR({facciaIn(v)}, numPoligoniVR);
                 poligoniDisegnoVR = listaFacceVR({facciaIn(v + QPointF(1, 1))}, numPoligoniDisegnoVR);
             },
             v, false, true, v + QPointF(1, 1)},
            {"hidden faces: section figures before open chains",
             [&] {
                 // Three lists compete here. The drawing face and the second end of the chain are
                 // both exactly at the cursor, yet the section figure 3 units away must win: the
                 // first is excluded by the section choice, the other is searched later.
                 modoVR = 1;
                 poligoniDisegnoVR = listaFacceVR({facciaIn(v)}, numPoligoniDisegnoVR);
                 sezioniVR = listaFacceVR({facciaIn(v + QPointF(0, 3))}, numSezioniVR);
                 segmentiApertiVR = listaSegmentiVR({linea(v + QPointF(1, 0), v)}, numSegmentiApertiVR);
             },
             v, true, true, v + QPointF(0, 3)},
            {"hidden faces: open chains",
             [&] {
                 modoVR = 1;
                 // The first end is 80 units off, so only the second can answer.
                 segmentiApertiVR = listaSegmentiVR({linea(v + QPointF(80, 0), v + QPointF(-1, 0))},
                                                    numSegmentiApertiVR);
             },
             v, false, true, v + QPointF(-1, 0)},
            {"hidden faces: wireframe section lines are not drawn",
             [&] {
                 // The one list filled here belongs to the wireframe mode, so a snap would mean
                 // that the search read the wrong list.
                 modoVR = 1;
                 segmentiVR = listaSegmentiVR({linea(v, v + QPointF(80, 0))}, numSegmentiVR);
             },
             v, false, false, {}},
            {"unified faces, real union: the merged faces",
             [&] {
                 // The visible face sits at the cursor and the merged one at (2, 2) from it; the
                 // answer must come from the farther one.
                 modoVR = 2;
                 poligoniVisibiliVR = listaFacceVR({facciaIn(v)}, numPoligoniVisibiliVR);
                 poligoniUnitiVR = listaFacceVR({facciaIn(v + QPointF(2, 2))}, numPoligoniUnitiVR);
             },
             v, false, true, v + QPointF(2, 2)},
            {"unified faces without real union: the visible faces",
             [&] {
                 // Same two lists as the row above, with only the real union switched off, so the
                 // changed answer comes from that setting alone.
                 modoVR = 2;
                 setUnioneReale(false);
                 poligoniVisibiliVR = listaFacceVR({facciaIn(v)}, numPoligoniVisibiliVR);
                 poligoniUnitiVR = listaFacceVR({facciaIn(v + QPointF(2, 2))}, numPoligoniUnitiVR);
             },
             v, false, true, v},
            {"unified faces, section only",
             [&] {
                 // The merged face under the cursor must give way to the section figure 2 units to
                 // its left.
                 modoVR = 2;
                 poligoniUnitiVR = listaFacceVR({facciaIn(v)}, numPoligoniUnitiVR);
                 sezioniVR = listaFacceVR({facciaIn(v + QPointF(-2, 0))}, numSezioniVR);
             },
             v, true, true, v + QPointF(-2, 0)},
            {"no result held",
             [&] {
                 // Mode 3 stands for no result: faces and lines under the cursor are present and
                 // must still be ignored.
                 modoVR = 3;
                 poligoniVR = listaFacceVR({facciaIn(v)}, numPoligoniVR);
                 segmentiVR = listaSegmentiVR({linea(v, v)}, numSegmentiVR);
             },
             v, false, false, {}},
            // A view stored at another scale is drawn at (−s·x, −s·y): that is where it
            // snaps.
            {"drawn scale, where the vertex is drawn",
             [&] {
                 // The vertex is given at v / 2 = (5, 10), stored as (−5, −10) and drawn at twice
                 // that with the sign turned, which is (10, 20) = v.
                 scalaVR = 2;
                 poligoniVR = listaFacceVR({facciaIn(v / 2)}, numPoligoniVR);
             },
             v, false, true, v},
            {"drawn scale, not where it is stored",
             [&] {
                 // The cursor is at (5, 10) while the vertex is drawn at (10, 20), 5 and 10 units
                 // away, so it is out of reach. A search that left out the scale would find it at
                 // distance 0.
                 scalaVR = 2;
                 poligoniVR = listaFacceVR({facciaIn(v / 2)}, numPoligoniVR);
             },
             v / 2, false, false, {}},
        };
        for (const CasoAggancio& c : casi) {
            // Clears what the previous row left, since a row sets only the lists and modes it
            // needs.
            cleanup();
            c.prepara();
            // A value no row expects from a snap: on a miss both coordinates must come back as −1,
            // which shows that the call left them alone.
            qreal x = -1;
            qreal y = -1;
            const bool agganciato = agganciaPuntoVR(c.cursore, x, y, 5.0, c.soloSezioni);
            QVERIFY2(agganciato == c.aggancia, c.nome);
            const QPointF atteso = c.aggancia ? c.atteso : QPointF(-1, -1);
            QVERIFY2(qFuzzyCompare(x, atteso.x()) && qFuzzyCompare(y, atteso.y()),
                     qPrintable(QStringLiteral("%1: %2, %3").arg(QLatin1String(c.nome)).arg(x).arg(y)));
        }
    }

    // The window's snap: epsAggPix pixels at the zoom of the scene's first view, and the
    // strip's "Solo Sez." choice.
    void windowSnapFollowsZoomAndSectionChoice()
    {
        // The window must exist before the lists are filled, because its start empties the engine.
        tavemtest::FinestraProva<> f;
        MainWindow& w = f.w();
        QGraphicsScene* scena = w.getVRGraphicsView()->scene();
        QVERIFY(scena);
        // The distances below depend on this value, so a changed default fails here and not in a
        // puzzling way further down.
        QCOMPARE(w.gPOG.epsAggPix, short(5));
        // At zoom 2 the 5 pixels are 2.5 scene units, so the cursor at 2.4 snaps and the one at
        // 2.6 does not.
        w.getVRGraphicsView()->setTransform(QTransform::fromScale(2, 2));
        poligoniVR = listaFacceVR({facciaIn({0, 0})}, numPoligoniVR);
        qreal x = 0;
        qreal y = 0;
        QVERIFY(agganciaPuntoVR({2.4, 0}, x, y, &w, scena));
        QVERIFY(!agganciaPuntoVR({2.6, 0}, x, y, &w, scena));
        // Index 1 asks for the section alone. The engine holds only a face, so even a cursor right
        // on its vertex finds nothing.
        w.ui->comboBox_Sez_Prosp->setCurrentIndex(1);
        QVERIFY(!agganciaPuntoVR({0, 0}, x, y, &w, scena));
        // Back to the whole drawing, to show that the miss came from the choice and that the face
        // is still there.
        w.ui->comboBox_Sez_Prosp->setCurrentIndex(0);
        QVERIFY(agganciaPuntoVR({0, 0}, x, y, &w, scena));
        // A view held with the section alone shows no face to snap to.
        soloSezione = true;
        QVERIFY(!agganciaPuntoVR({0, 0}, x, y, &w, scena));
    }

    // The read-out: the angle counter-clockwise from +x with y upwards, the fields in
    // their widths.
    void readOutAngleAndFields_data()
    {
        QTest::addColumn<QPointF>("cursore");
        QTest::addColumn<double>("angolo");
        QTest::addColumn<double>("lunghezza");
        // The anchor is (10, 20) in each row. With no movement there is no direction, and the
        // angle must read 0.
        QTest::newRow("no move") << QPointF(10, 20) << 0.0 << 0.0;
        QTest::newRow("right") << QPointF(40, 20) << 0.0 << 30.0;
        // Scene y grows downwards, so going from y = 20 to y = −10 is a move up and reads 90, not
        // 270.
        QTest::newRow("up") << QPointF(10, -10) << 90.0 << 30.0;
        QTest::newRow("left") << QPointF(-20, 20) << 180.0 << 30.0;
        QTest::newRow("down") << QPointF(10, 50) << 270.0 << 30.0;
        QTest::newRow("up and left") << QPointF(0, 10) << 135.0 << std::sqrt(200.0);
        // The move is (3, 4) in the scene, 5 long and 53.13° below the x axis; counted
        // counter-clockwise that is 360 − 53.13 = 306.87.
        QTest::newRow("down and right") << QPointF(13, 24) << 360.0 - 53.13010235415598 << 5.0;
    }
    void readOutAngleAndFields()
    {
        QFETCH(QPointF, cursore);
        QFETCH(double, angolo);
        QFETCH(double, lunghezza);
        const QPointF ancora(10, 20);
        MyFormatter coordinate;
        MyFormatter angoli;
        // Angles carry four decimals here and lengths two, so a read-out that mixed up the two
        // formatters would not match.
        angoli.setNumeroDecimali(4);
        // The y fields turn the scene's sign: in the "up" row the cursor at y = −10 reads y 10,
        // and ∆y is 20 − (−10) = 30. z is 0 throughout.
        const QString atteso = QStringLiteral("x: %1 y: %2 z: %3 | l: %4 a: %5 | \u2206x: %6 \u2206y: %7")
                                   .arg(coordinate.formatReal(cursore.x(), 10, 2),
                                        coordinate.formatReal(-cursore.y(), 10, 2), coordinate.formatReal(0, 8, 2),
                                        coordinate.formatReal(lunghezza, 8, 2), angoli.formatReal(angolo, 8, 4),
                                        coordinate.formatReal(cursore.x() - ancora.x(), 8, 2),
                                        coordinate.formatReal(ancora.y() - cursore.y(), 8, 2));
        QCOMPARE(testoCoordinateVR(ancora, cursore, coordinate, angoli, false), atteso);
    }

    // Feet and fractional inches need room: the fields are left-aligned, wider.
    void readOutInFeetIsLeftAligned()
    {
        MyFormatter coordinate;
        coordinate.setUnitaDiMisura(MyFormatter::kpiediFraz);
        const MyFormatter angoli;
        // The cursor's y is −30.48, so x and y must both read as the same positive length.
        const QString testo = testoCoordinateVR({0, 0}, {30.48, -30.48}, coordinate, angoli, true);
        // The negative widths ask for left alignment. Only the text up to the z field is compared;
        // length, angle and differences are not checked here.
        QVERIFY2(testo.startsWith(QStringLiteral("x: ") + coordinate.formatReal(30.48, -14, 0) + QStringLiteral(" y: ")
                                  + coordinate.formatReal(30.48, -14, 0) + QStringLiteral(" z: ")
                                  + coordinate.formatReal(0, -12, 0)),
                 qPrintable(testo));
    }

    // The main window's start leaves the engine empty: whole faces, scale 1, no result.
    void startLeavesTheEngineEmpty()
    {
        // Everything is set to a value other than the expected one, so that no check below can
        // pass just because the state was already right.
        soloSezione = true;
        scalaVR = 3;
        riservatiVR[0] = riservatiVR[1] = 7;
        puntiNuvolaVR << QPointF(1, 2);
        quotePuntiNuvolaVR << 3.0f;
        modoVR = 2;
        richiestaFaseA = richiestaFaseB = true;
        raccoltaRichiesta = false;
        poligoniUnitiVR = listaFacceVR({facciaIn({0, 0})}, numPoligoniUnitiVR);
        setAngoloUnione(5);

        // Building the window is the step under test, so it must come after the settings above and
        // before the checks.
        tavemtest::FinestraProva<> f;

        QVERIFY(!soloSezione);
        QCOMPARE(scalaVR, 1.0);
        QCOMPARE(riservatiVR[0], 0.0f);
        QCOMPARE(riservatiVR[1], 0.0f);
        QVERIFY(puntiNuvolaVR.isEmpty());
        QVERIFY(quotePuntiNuvolaVR.isEmpty());
        QCOMPARE(modoVR, int16_t(0));
        QVERIFY(!richiestaFaseA && !richiestaFaseB);
        QVERIFY(raccoltaRichiesta);
        // Pointer and count must go back together, or a later search would walk a list that is
        // gone.
        QVERIFY(!poligoniUnitiVR);
        QCOMPARE(numPoligoniUnitiVR, 0);
        // The merge angle set to 5 above must be back at 20, so the start restores the parameters
        // as well as the lists.
        QCOMPARE(getAngoloUnione(), 20.0);
    }
};

TAVEM_TEST(TestAgganciaVR)

} // namespace
} // namespace tst_agganciovr

#include "tst_agganciovr.moc"
