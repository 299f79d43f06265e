// The conversions of curves, points, polylines, splines, 3D faces and 2D solids, seen
// through a real import of a drawing that holds one case per layer: where each element
// lands (y turned down, the unit applied, mirrored planes drawn where they are), what
// it is made of, and what makes nothing.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/dxfimport/conversionecurve.h"
#include "platform/drawingdb/oddbarc.h"
#include "scene/labelgraphics.h"
#include "scene/mypuntographicitem.h"
#include "styles/ctipofill.h"
#include "tests/exchange/importazionefile.h"
#include "tests/exchange/importazioneprova.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QPainterPath>
#include <QTest>

#include <cmath>
#include <memory>

namespace tst_conversionicurve {
namespace {

using tavemtest::elementiDi;
using tavemtest::livelloImportato;

const QString kConversioni = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/conversioni.dxf");

bool vicini(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

bool vicini(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

QString testo(const QPolygonF& poligono)
{
    QStringList punti;
    for (QPointF p : poligono)
        punti << testo(p);
    return punti.join(QLatin1Char(' '));
}

bool stessiPunti(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!vicini(a.at(i), b.at(i)))
            return false;
    return true;
}

bool stesseAltezze(const QList<qreal>& a, const QList<qreal>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!vicini(a.at(i), b.at(i)))
            return false;
    return true;
}

// A solid of the 3D model showing only its top face, in the material of its colour.
bool soloFacciaSuperiore(CTipoSolSpezRec* s)
{
    return s->tipo3D() == treDim && s->parteVisibile(CTipoSolSpezRec::kParteSopra)
           && !s->parteVisibile(CTipoSolSpezRec::kParteFianchi) && !s->parteVisibile(CTipoSolSpezRec::kParteSotto)
           && s->solaioMat(CTipoSolSpezRec::kParteSopra)
           && s->solaioMat(CTipoSolSpezRec::kParteSopra)->coloreMatRGB == s->pen().color();
}

// The one polygon solid of a layer, or null (the test fails) when there is not exactly one.
CTipoSolSpezRec* soloPoligono(QGraphicsItem* piano, const QString& livello)
{
    const QList<CTipoSolSpezRec*> solidi = elementiDi<CTipoSolSpezRec>(livelloImportato(piano, livello));
    return solidi.size() == 1 ? solidi.constFirst() : nullptr;
}

// Imported arcs, circles and polygon solids carry their measures from the start and
// make their measure labels at their first selection.
template <class Elemento>
void etichetteAllaPrimaSelezione(QGraphicsItem* livello, int attese)
{
    const QList<Elemento*> elementi = elementiDi<Elemento>(livello);
    QCOMPARE(elementi.size(), 1);
    Elemento* e = elementi.constFirst();
    const auto etichette = [e] { return int(elementiDi<LabelGraphics>(e).size()); };
    QCOMPARE(etichette(), 0);
    const qreal area = e->area();
    const qreal perimetro = e->perimetro();
    QVERIFY(perimetro > 0);
    e->setSelected(true);
    QVERIFY(e->isSelected());
    QCOMPARE(etichette(), attese);
    QCOMPARE(e->area(), area);
    QCOMPARE(e->perimetro(), perimetro);
    e->setSelected(false);
}

class TestConversioniCurve : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrompterPagina> m_prompter;
    // The drawing imported in millimetres (k = 0.1) and in centimetres (k = 1).
    std::unique_ptr<FinestraPagina> m_mm;
    std::unique_ptr<FinestraPagina> m_cm;

private Q_SLOTS:
    void initTestCase()
    {
        m_prompter = std::make_unique<PrompterPagina>();
        m_mm = std::make_unique<FinestraPagina>();
        m_cm = std::make_unique<FinestraPagina>();
        // The fill a 2D solid takes.
        m_cm->bitmapFill.append(new CTipoFillBitmap(m_cm.get()));
        tavemtest::importaFile(m_mm.get(), kConversioni, tavemtest::kUnitaMillimetri);
        tavemtest::importaFile(m_cm.get(), kConversioni, tavemtest::kUnitaCentimetri);
        QVERIFY(livelloImportato(m_mm->piano, QStringLiteral("linea_1000")));
        QVERIFY(livelloImportato(m_cm->piano, QStringLiteral("faccia")));
    }

    void cleanupTestCase()
    {
        m_cm.reset();
        m_mm.reset();
        m_prompter.reset();
    }

    // A line becomes a segment placed at its start, y negated and scaled, heights kept;
    // it takes the entity's pen and the current entity's stacking value.
    void lines_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::addColumn<QPointF>("posizione");
        QTest::addColumn<QPointF>("fine");
        QTest::addColumn<qreal>("z1");
        QTest::addColumn<qreal>("z2");
        QTest::newRow("1000 mm are 100 cm") << QStringLiteral("linea_1000") << QPointF(0, 0) << QPointF(100, 0)
                                            << 0.0 << 0.0;
        QTest::newRow("y turned down") << QStringLiteral("linea_y") << QPointF(0, -1) << QPointF(1, -1) << 0.0 << 0.0;
        QTest::newRow("3D line keeps its heights") << QStringLiteral("linea_3d") << QPointF(0, 0) << QPointF(10, 0)
                                                   << 0.0 << 5.0;
    }
    void lines()
    {
        QFETCH(QString, livello);
        QFETCH(QPointF, posizione);
        QFETCH(QPointF, fine);
        QFETCH(qreal, z1);
        QFETCH(qreal, z2);
        const QList<CTipoSegRec*> segmenti = elementiDi<CTipoSegRec>(livelloImportato(m_mm->piano, livello));
        QCOMPARE(segmenti.size(), 1);
        CTipoSegRec* s = segmenti.constFirst();
        QVERIFY2(vicini(s->scenePos(), posizione), qPrintable(testo(s->scenePos())));
        QVERIFY2(vicini(s->line().p1(), QPointF(0, 0)), qPrintable(testo(s->line().p1())));
        QVERIFY2(vicini(s->line().p2(), fine), qPrintable(testo(s->line().p2())));
        QVERIFY(vicini(s->z1(), z1));
        QVERIFY(vicini(s->z2(), z2));
        QCOMPARE(s->myDocument(), m_mm.get());
        QVERIFY(s->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(s->zValue() > 0);
    }

    // Arc angles keep the drawing's sense; the sweep runs from the start to the end,
    // a turn added when it would be negative. An arc drawn in a mirrored plane lands
    // where it is drawn.
    void arcs_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::addColumn<QPointF>("centro");
        QTest::addColumn<qreal>("raggio");
        QTest::addColumn<qreal>("ampiezza");
        QTest::addColumn<qreal>("angoloInizio");
        QTest::newRow("350 to 10 sweeps 20") << QStringLiteral("arco_350_10") << QPointF(0, 0) << 10.0 << 20.0 << 350.0;
        QTest::newRow("10 to 350 sweeps 340") << QStringLiteral("arco_10_350") << QPointF(0, 0) << 10.0 << 340.0
                                              << 10.0;
        // Plane seen from below: centre (-200, 100), from world 90 to 180 degrees.
        QTest::newRow("mirrored plane") << QStringLiteral("arco_specchiato") << QPointF(-20, -10) << 5.0 << 90.0
                                        << 90.0;
    }
    void arcs()
    {
        QFETCH(QString, livello);
        QFETCH(QPointF, centro);
        QFETCH(qreal, raggio);
        QFETCH(qreal, ampiezza);
        QFETCH(qreal, angoloInizio);
        const QList<CTipoArcoRec*> archi = elementiDi<CTipoArcoRec>(livelloImportato(m_mm->piano, livello));
        QCOMPARE(archi.size(), 1);
        CTipoArcoRec* a = archi.constFirst();
        QVERIFY2(vicini(a->center(), centro), qPrintable(testo(a->center())));
        QVERIFY(vicini(a->radius(), raggio));
        const QPainterPath percorso = a->path();
        const qreal rad = qDegreesToRadians(angoloInizio);
        const QPointF inizio = centro + QPointF(raggio * std::cos(rad), -raggio * std::sin(rad));
        const QPointF inizioScena = a->mapToScene(percorso.pointAtPercent(0));
        // The path draws the arc with Bézier pieces: close, not exact.
        QVERIFY2(std::abs(inizioScena.x() - inizio.x()) < 1e-2 && std::abs(inizioScena.y() - inizio.y()) < 1e-2,
                 qPrintable(testo(inizioScena) + QLatin1String(" ≠ ") + testo(inizio)));
        QVERIFY2(std::abs(percorso.length() / (raggio * qDegreesToRadians(ampiezza)) - 1) < 5e-3,
                 qPrintable(QString::number(percorso.length())));
    }

    // An arc the program holds in a plane seen from below (as an explode may hand it
    // over) is turned round: drawn from the mirror of its end to the mirror of its start.
    void arcInAMirroredPlane()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        tavemtest::DisegnoProva disegno;
        OdDbArcPtr arco = disegno.entita<OdDbArc>();
        arco->setCenter(OdGePoint3d(-200, 100, 0));
        arco->setRadius(50);
        arco->setStartAngle(0);
        arco->setEndAngle(M_PI / 2);
        arco->setNormal(-OdGeVector3d::kZAxis);
        g_coefUM = 0.1;
        OdStaticRxObject<OdDbArc_Dumper> conversione;
        conversione.dump(arco.get(), 0, win.piano);

        const QList<CTipoArcoRec*> archi = elementiDi<CTipoArcoRec>(win.piano);
        QCOMPARE(archi.size(), 1);
        QVERIFY(vicini(archi.constFirst()->angoloIniziale(), 90.0));
        QVERIFY(vicini(archi.constFirst()->angoloFinale(), 180.0));
        QVERIFY(vicini(archi.constFirst()->path().pointAtPercent(0), QPointF(-20, -15)));
        QVERIFY(vicini(archi.constFirst()->path().pointAtPercent(1), QPointF(-25, -10)));
    }

    // A circle stands on its centre, its own centre at its origin.
    void circles_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::addColumn<QPointF>("posizione");
        QTest::addColumn<qreal>("raggio");
        QTest::newRow("circle") << QStringLiteral("cerchio") << QPointF(50, -25) << 4.0;
        QTest::newRow("mirrored plane") << QStringLiteral("cerchio_specchiato") << QPointF(-20, -10) << 5.0;
    }
    void circles()
    {
        QFETCH(QString, livello);
        QFETCH(QPointF, posizione);
        QFETCH(qreal, raggio);
        const QList<CTipoEllisseRec*> cerchi = elementiDi<CTipoEllisseRec>(livelloImportato(m_mm->piano, livello));
        QCOMPARE(cerchi.size(), 1);
        CTipoEllisseRec* c = cerchi.constFirst();
        QVERIFY2(vicini(c->scenePos(), posizione), qPrintable(testo(c->scenePos())));
        QVERIFY(vicini(c->getCenter(), QPointF(0, 0)));
        QCOMPARE(c->rect(), QRectF(-raggio, -raggio, 2 * raggio, 2 * raggio));
    }

    // A point is a small dot marker, at its place with its height, thickness 1, and
    // its own stacking value rather than the entity's.
    void point()
    {
        const QList<MyPuntoGraphicItem*> punti =
            elementiDi<MyPuntoGraphicItem>(livelloImportato(m_mm->piano, QStringLiteral("punto")));
        QCOMPARE(punti.size(), 1);
        MyPuntoGraphicItem* p = punti.constFirst();
        QVERIFY2(vicini(p->scenePos(), QPointF(1, -2)), qPrintable(testo(p->scenePos())));
        QVERIFY(vicini(p->quotaElemento(), 3.0));
        QCOMPARE(p->tipoMarker(), int(puntino));
        QCOMPARE(p->spessore(), 1);
        QCOMPARE(p->rect(), QRectF(-5, -5, 10, 10));
        const MyPuntoGraphicItem nuovo(0, puntino, QPointF(), nullptr);
        QCOMPARE(p->zValue(), nuovo.zValue());
        QVERIFY(p->flags() & QGraphicsItem::ItemIsMovable);
    }

    // An ellipse becomes a polygon solid along its outline; an invisible one nothing;
    // one drawn in a mirrored plane lands where it is drawn.
    void ellipses()
    {
        CTipoSolSpezRec* intera = soloPoligono(m_mm->piano, QStringLiteral("ellisse"));
        QVERIFY(intera);
        QVERIFY(intera->chiuso());
        QVERIFY(intera->polygon().size() > 8);
        for (QPointF p : intera->getScenePolygon()) {
            const qreal u = (p.x() - 60) / 8, v = (p.y() + 60) / 4;
            QVERIFY2(std::abs(u * u + v * v - 1) < 1e-6, qPrintable(testo(p)));
        }
        QVERIFY(livelloImportato(m_mm->piano, QStringLiteral("ellisse_invisibile")));
        QVERIFY(livelloImportato(m_mm->piano, QStringLiteral("ellisse_invisibile"))->childItems().isEmpty());

        // A quarter from (-120, 100) to (-200, 60) of the world.
        CTipoSolSpezRec* quarto = soloPoligono(m_mm->piano, QStringLiteral("ellisse_specchiata"));
        QVERIFY(quarto);
        QVERIFY(!quarto->chiuso());
        const QPolygonF scena = quarto->getScenePolygon();
        QVERIFY2(vicini(scena.constFirst(), QPointF(-12, -10)), qPrintable(testo(scena.constFirst())));
        QVERIFY2(vicini(scena.constLast(), QPointF(-20, -6)), qPrintable(testo(scena.constLast())));
    }

    // Polylines keep their vertices (a bulge gives its chord): a closed lightweight one
    // as many points as vertices, a closed 2D one its first point again at the end; the
    // lightweight one's elevation reaches its heights, the 2D one's does not; polylines
    // of a mirrored plane land where they are drawn. A 3D polyline is a solid of the 3D
    // model through its vertices, a B-spline one through its fit vertices only.
    void polylines_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::addColumn<QPolygonF>("punti");
        QTest::addColumn<QList<qreal>>("altezze");
        QTest::addColumn<bool>("chiuso");
        QTest::addColumn<bool>("treD");
        const QPolygonF quadrato{{0, 0}, {10, 0}, {10, -10}, {0, -10}};
        QTest::newRow("two vertices: open") << QStringLiteral("lw_due_vertici") << QPolygonF{{0, 0}, {10, 0}}
                                            << QList<qreal>{0, 0} << false << false;
        QTest::newRow("closed light square: 4 points") << QStringLiteral("lw_quadrato") << quadrato
                                                       << QList<qreal>{0, 0, 0, 0} << true << false;
        QTest::newRow("closed 2D square: 5 points") << QStringLiteral("p2d_quadrato")
                                                    << QPolygonF(QPolygonF(quadrato) << QPointF(0, 0))
                                                    << QList<qreal>{0, 0, 0, 0, 0} << true << false;
        QTest::newRow("bulge gives its chord") << QStringLiteral("lw_bulge") << QPolygonF{{0, 0}, {10, 0}}
                                               << QList<qreal>{0, 0} << false << false;
        const QPolygonF angolo{{0, 0}, {10, 0}, {10, -10}};
        QTest::newRow("light elevation 300: heights 30") << QStringLiteral("lw_quota") << angolo
                                                         << QList<qreal>{30, 30, 30} << false << false;
        QTest::newRow("2D elevation 300: heights 0") << QStringLiteral("p2d_quota") << angolo
                                                     << QList<qreal>{0, 0, 0} << false << false;
        const QPolygonF specchiato{{-10, 0}, {-20, 0}, {-20, -5}};
        QTest::newRow("light, mirrored plane") << QStringLiteral("lw_specchiata") << specchiato
                                               << QList<qreal>{0, 0, 0} << false << false;
        QTest::newRow("2D, mirrored plane") << QStringLiteral("p2d_specchiata") << specchiato
                                            << QList<qreal>{0, 0, 0} << false << false;
        QTest::newRow("3D") << QStringLiteral("p3d_triangolo") << QPolygonF{{0, 0}, {10, 0}, {10, -10}}
                            << QList<qreal>{0, 1, 2} << true << true;
        QTest::newRow("3D cubic keeps its fit vertices") << QStringLiteral("p3d_cubica")
                                                         << QPolygonF{{1, 0}, {2, -0.5}, {3, 0}}
                                                         << QList<qreal>{0.1, 0.2, 0.3} << false << true;
    }
    void polylines()
    {
        QFETCH(QString, livello);
        QFETCH(QPolygonF, punti);
        QFETCH(QList<qreal>, altezze);
        QFETCH(bool, chiuso);
        QFETCH(bool, treD);
        CTipoSolSpezRec* s = soloPoligono(m_mm->piano, livello);
        QVERIFY(s);
        QVERIFY2(stessiPunti(s->getScenePolygon(), punti), qPrintable(testo(s->getScenePolygon())));
        QVERIFY(stesseAltezze(s->mz, altezze));
        QCOMPARE(s->chiuso(), chiuso);
        if (treD)
            QVERIFY(soloFacciaSuperiore(s));
        else
            QCOMPARE(s->tipo3D(), dueDim);
    }

    // Too few vertices make nothing.
    void polylinesTooShort_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::newRow("light, one vertex") << QStringLiteral("lw_un_vertice");
        QTest::newRow("3D, two vertices") << QStringLiteral("p3d_due_vertici");
    }
    void polylinesTooShort()
    {
        QFETCH(QString, livello);
        CTipoLucRec* contenitore = livelloImportato(m_mm->piano, livello);
        QVERIFY(contenitore);
        QVERIFY(contenitore->childItems().isEmpty());
    }

    // A spline of 4 control points over 0..1 is sampled every 1/40 between its end
    // points; a closed spline gives a closed polygon.
    void splines()
    {
        CTipoSolSpezRec* aperta = soloPoligono(m_mm->piano, QStringLiteral("spline_aperta"));
        QVERIFY(aperta);
        QVERIFY(!aperta->chiuso());
        const QPolygonF punti = aperta->getScenePolygon();
        QVERIFY2(punti.size() == 41 || punti.size() == 42, qPrintable(QString::number(punti.size())));
        QVERIFY(vicini(punti.constFirst(), QPointF(0, 0)));
        QVERIFY(vicini(punti.constLast(), QPointF(40, 0)));
        // The Bézier of the four control points at 1/40.
        const qreal t = 1.0 / 40, u = 1 - t;
        const QPointF b(3 * u * u * t * 100 + 3 * u * t * t * 300 + t * t * t * 400,
                        3 * u * u * t * 200 + 3 * u * t * t * 200);
        QVERIFY2(vicini(punti.at(1), QPointF(b.x() * 0.1, -b.y() * 0.1)), qPrintable(testo(punti.at(1))));
        QVERIFY(stesseAltezze(aperta->mz, QList<qreal>(punti.size(), 0.0)));

        CTipoSolSpezRec* chiusa = soloPoligono(m_mm->piano, QStringLiteral("spline_chiusa"));
        QVERIFY(chiusa);
        QVERIFY(chiusa->chiuso());
    }

    // A 3D face keeps its corners and heights; a 2D solid's stored corner order becomes
    // its outline, not a bow tie, filled in its own colour; one in a mirrored plane
    // lands where it is drawn.
    void faces_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::addColumn<QPolygonF>("punti");
        QTest::addColumn<QList<qreal>>("altezze");
        QTest::newRow("3D face") << QStringLiteral("faccia") << QPolygonF{{0, 0}, {100, 0}, {100, -100}, {0, -100}}
                                 << QList<qreal>{0, 0, 50, 50};
        QTest::newRow("2D solid") << QStringLiteral("solido") << QPolygonF{{0, 0}, {10, 0}, {10, -10}, {0, -10}}
                                  << QList<qreal>{0, 0, 0, 0};
        QTest::newRow("2D solid, mirrored plane") << QStringLiteral("solido_specchiato")
                                                  << QPolygonF{{0, 0}, {-10, 0}, {-10, -10}, {0, -10}}
                                                  << QList<qreal>{0, 0, 0, 0};
    }
    void faces()
    {
        QFETCH(QString, livello);
        QFETCH(QPolygonF, punti);
        QFETCH(QList<qreal>, altezze);
        CTipoSolSpezRec* s = soloPoligono(m_cm->piano, livello);
        QVERIFY(s);
        QVERIFY2(stessiPunti(s->getScenePolygon(), punti), qPrintable(testo(s->getScenePolygon())));
        QVERIFY(stesseAltezze(s->mz, altezze));
        QVERIFY(s->chiuso());
        QVERIFY(soloFacciaSuperiore(s));
    }

    // Faces of one colour share one document material, a new colour adds one; a 2D
    // solid is filled with the first bitmap fill in its own colour, a face sets no area
    // colour.
    void labelsAtFirstSelection_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::addColumn<int>("etichette");
        QTest::newRow("arc") << QStringLiteral("arco_350_10") << 2;
        QTest::newRow("circle") << QStringLiteral("cerchio") << 3;
        QTest::newRow("2D solid") << QStringLiteral("solido") << 5;
    }
    void labelsAtFirstSelection()
    {
        QFETCH(QString, livello);
        QFETCH(int, etichette);
        QGraphicsItem* contenitore = livelloImportato(m_cm->piano, livello);
        QVERIFY(contenitore);
        if (!elementiDi<CTipoArcoRec>(contenitore).isEmpty())
            etichetteAllaPrimaSelezione<CTipoArcoRec>(contenitore, etichette);
        else if (!elementiDi<CTipoEllisseRec>(contenitore).isEmpty())
            etichetteAllaPrimaSelezione<CTipoEllisseRec>(contenitore, etichette);
        else
            etichetteAllaPrimaSelezione<CTipoSolSpezRec>(contenitore, etichette);
    }

    void faceMaterialsAndSolidFill()
    {
        const QList<CTipoSolSpezRec*> rosse =
            elementiDi<CTipoSolSpezRec>(livelloImportato(m_cm->piano, QStringLiteral("facce_rosse")));
        QCOMPARE(rosse.size(), 2);
        CTipoSolSpezRec* faccia = soloPoligono(m_cm->piano, QStringLiteral("faccia"));
        CTipoSolSpezRec* verde = soloPoligono(m_cm->piano, QStringLiteral("faccia_verde"));
        QVERIFY(faccia && verde);
        CTipoMateriale* rosso = faccia->solaioMat(CTipoSolSpezRec::kParteSopra);
        QVERIFY(rosso);
        QCOMPARE(rosso->coloreMatRGB, QColor(255, 0, 0));
        QCOMPARE(rosse.at(0)->solaioMat(CTipoSolSpezRec::kParteSopra), rosso);
        QCOMPARE(rosse.at(1)->solaioMat(CTipoSolSpezRec::kParteSopra), rosso);
        QVERIFY(verde->solaioMat(CTipoSolSpezRec::kParteSopra) != rosso);
        int materialiRossi = 0;
        for (CTipoMateriale* m : m_cm->materiale)
            materialiRossi += m->coloreMatRGB == QColor(255, 0, 0);
        QCOMPARE(materialiRossi, 1);
        QCOMPARE(faccia->coloreArea(), QColor(Qt::black));
        QCOMPARE(faccia->pen().color(), QColor(255, 0, 0));

        CTipoSolSpezRec* solido = soloPoligono(m_cm->piano, QStringLiteral("solido"));
        QVERIFY(solido);
        QCOMPARE(solido->coloreArea(), QColor(0, 0, 255));
        QCOMPARE(solido->pen().color(), QColor(0, 0, 255));
        QCOMPARE(solido->fill(), static_cast<CTipoFill*>(m_cm->bitmapFill.constFirst()));
    }
};

TAVEM_TEST(TestConversioniCurve)

} // namespace
} // namespace tst_conversionicurve

#include "tst_conversionicurve.moc"
