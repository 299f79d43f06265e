// The mesh part record and the builder's walk over element kinds: deleted elements,
// solid kinds without a builder, object groups nested in each other, the per-kind
// entries, and the kinds this version cannot build yet saying so.
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "tests/mesh/finestramesh.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QRegularExpression>
#include <QTest>

namespace tst_spliface {
namespace {

// Where sizes are compared, the builder mostly runs with kSpliPoligoni: a face is then one part,
// so the list size can be read as a number of faces.
class TestSpliFace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parteDiDefaultESueOperazioni()
    {
        tipoParteSpli p;
        QVERIFY(p.punti.isEmpty() && p.quote.isEmpty() && p.coordTexture.isEmpty());
        QCOMPARE(p.quota, 0.0);
        QCOMPARE(p.materiale, nullptr);
        QCOMPARE(p.gruppo, -1);
        QCOMPARE(p.nome, QString());
        QCOMPARE(p.spessore, 0.0);

        p.ridimensiona(3);
        QCOMPARE(p.punti, QList<QPointF>(3));
        QCOMPARE(p.quote, QList<double>(3, 0.0));
        QCOMPARE(p.coordTexture, QList<QVector2D>(3));
        p.setQuotaVertice(1, 7.5);
        p.setCoordTexture(2, QVector2D(0.25f, 1));
        // This lengthens the heights alone, so the part now has four heights and three texture
        // coordinates; the two warnings below name these different counts.
        p.aggiungiQuota(9);
        QCOMPARE(p.quote, QList<double>({0, 7.5, 0, 9}));
        QCOMPARE(p.coordTexture.at(2), QVector2D(0.25f, 1));
        QTest::ignoreMessage(QtWarningMsg, "Parte 3D: vertice 5 fuori dalle 4 quote");
        p.setQuotaVertice(5, 1);
        QTest::ignoreMessage(QtWarningMsg, "Parte 3D: vertice -1 fuori dalle 3 coordinate texture");
        p.setCoordTexture(-1, QVector2D());

        CTipoMateriale materiale(nullptr);
        p.quota = 4;
        p.materiale = &materiale;
        p.spessore = 2;
        p.nome = QStringLiteral(WALL_UP);
        p.gruppo = 3;
        // svuota makes a part ready for reuse: it clears geometry, quota, material and thickness
        // but keeps the allocated storage, the name and the group, so a caller that needs other
        // values there has to set them.
        const qsizetype capienza = p.coordTexture.capacity();
        p.svuota();
        QVERIFY(p.punti.isEmpty() && p.quote.isEmpty() && p.coordTexture.isEmpty());
        QCOMPARE(p.coordTexture.capacity(), capienza);
        QCOMPARE(p.quota, 0.0);
        QCOMPARE(p.materiale, nullptr);
        QCOMPARE(p.spessore, 0.0);
        QCOMPARE(p.nome, QStringLiteral(WALL_UP));
        QCOMPARE(p.gruppo, 3);
    }

    void listaVuotaNessunaParte()
    {
        CSpliFace f(kSpliTriangoli, true);
        QVERIFY(f.splitItems({}, true).isEmpty());
        // A null element is accepted and gives no parts, just like an empty list.
        QVERIFY(f.splitItem(nullptr, true).isEmpty());
    }

    void elementiCancellatiSaltati()
    {
        FinestraMesh win;
        CTipoRetRec* tolto = win.rettangolo(QRectF(0, 0, 10, 10), prisma, 0, 10);
        tolto->setDeletedFlag(true);
        CTipoRetRec* rimasto = win.rettangolo(QRectF(0, 0, 10, 10), prisma, 0, 10);
        CSpliFace f(kSpliPoligoni, false);
        // These are the six faces of one box; twelve would mean that the deleted one was built
        // too.
        QCOMPARE(f.splitItems({tolto, rimasto}, true).size(), 6);
    }

    // Solid kind and drawn shape have to fit together: a prisma is built on a rectangle but not on
    // an ellipse, and a solaio on a polygon but not on a rectangle.
    void tipiSolidiSenzaCostruttore_data()
    {
        QTest::addColumn<bool>("ellisse");
        QTest::addColumn<int>("tipo");
        QTest::newRow("flat rectangle") << false << int(dueDim);
        QTest::newRow("sphere rectangle") << false << int(sfera);
        QTest::newRow("slab rectangle") << false << int(solaio);
        QTest::newRow("flat ellipse") << true << int(dueDim);
        QTest::newRow("box ellipse") << true << int(prisma);
    }
    void tipiSolidiSenzaCostruttore()
    {
        QFETCH(bool, ellisse);
        QFETCH(int, tipo);
        FinestraMesh win;
        CTipiElementi* e = nullptr;
        if (ellisse)
            e = win.ellisse(QPointF(), 10, 10, tipoSolido(tipo), 0, 10);
        else
            e = win.rettangolo(QRectF(0, 0, 10, 10), tipoSolido(tipo), 0, 10);
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.splitItems({e}, true).isEmpty());
    }

    void entratePerTipoNonGuardanoIlTipoSolido()
    {
        // the exporters choose the builder themselves
        FinestraMesh win;
        CTipoRetRec* r = win.rettangolo(QRectF(0, 0, 10, 10), dueDim, 0, 10);
        CSpliFace f(kSpliPoligoni, false);
        // Nothing clears the builder between these calls, so each expected size includes the faces
        // made before it: 6, then 11, then 53 and 94 with 40 sides.
        QCOMPARE(f.splitCube(r).size(), 6);
        QCOMPARE(f.splitPyramid(r).size(), 6 + 1 + 4);
        CTipoEllisseRec* e = win.ellisse(QPointF(), 10, 10, dueDim, 0, 10);
        QCOMPARE(f.splitCylinder(e).size(), 11 + kNLatiPol + 2);
        QCOMPARE(f.splitCone(e).size(), 11 + kNLatiPol + 2 + 1 + kNLatiPol);
    }

    void gruppiAnnidatiUnaVoltaCiascuno()
    {
        FinestraMesh win;
        auto* esterno = new CTipoObjRec(win.piano, &win);
        win.rettangolo(QRectF(0, 0, 10, 10), prisma, 0, 10, esterno);
        auto* interno = new CTipoObjRec(esterno, &win);
        win.ellisse(QPointF(50, 50), 10, 10, cilindro, 0, 10, interno);
        CSpliFace f(kSpliPoligoni, false);
        const QList<tipoParteSpli> parti = f.splitItems({esterno}, true);
        // Six box faces and 42 for the cylinder make 48. If the inner group were visited a second
        // time, its 42 faces would be counted twice.
        QCOMPARE(parti.size(), 6 + kNLatiPol + 2);
        QCOMPARE(parti.first().gruppo, 1);
        QCOMPARE(parti.last().gruppo, 2);
    }

    void poligonoDisegnatoComeSolaio()
    {
        FinestraMesh win;
        CTipoSolSpezRec* p = win.poligono(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)}), solaio, 0, 20);
        CSpliFace f(kSpliPoligoni, false);
        // One top, three edge faces and one bottom. The direct call below uses a second builder,
        // because this one would return its five parts again.
        QCOMPARE(f.splitItems({p}, true).size(), 1 + 3 + 1);
        CSpliFace g(kSpliPoligoni, false);
        QCOMPARE(g.splitSlab(p).size(), 5);
    }

    // A rounded slab is built on its many-sided rounded outline; a rounded roof's
    // heights follow the slope of the polygon it rounds.
    void poligonoArrotondatoSuContornoArrotondato_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("slab") << int(solaio);
        QTest::newRow("roof") << int(tetto);
    }
    void poligonoArrotondatoSuContornoArrotondato()
    {
        QFETCH(int, tipo);
        FinestraMesh win;
        const QPolygonF rettangolo({QPointF(0, 0), QPointF(400, 0), QPointF(400, 300), QPointF(0, 300)});
        CTipoSolSpezRec* p = win.poligono(rettangolo, tipoSolido(tipo), 0, 20);
        // The slope is set for the slab too, whose top must stay flat all the same; the roof has
        // to turn it into heights.
        p->setPendenzaSol(30);
        p->setArrotonda(true);
        p->createSmothedPath();
        // Counted before the split and compared at the end, so that an item left behind on the
        // floor by the build would show.
        const int figliPrima = int(win.piano->childItems().size());
        CSpliFace f(kSpliPoligoni, false);
        const QList<tipoParteSpli> parti = f.splitSlab(p);
        QVERIFY(!parti.isEmpty());
        const tipoParteSpli& sopra = parti.first();
        // More points than the rectangle's four show that the rounded outline was used, not the
        // polygon it rounds.
        QVERIFY(sopra.punti.size() > rettangolo.size());
        // Heights are relative to the part's quota, so this becomes the highest rise above it: 0
        // for the slab, over 100 for the roof.
        qreal massimo = 0;
        for (double h : sopra.quote)
            massimo = std::max(massimo, h);
        if (tipo == tetto)
            QVERIFY(massimo > 100);
        else
            QCOMPARE(massimo, 0.0);
        // The stand-in outline is gone again.
        QCOMPARE(int(win.piano->childItems().size()), figliPrima);
    }
};

TAVEM_TEST(TestSpliFace)

} // namespace
} // namespace tst_spliface

#include "tst_spliface.moc"
