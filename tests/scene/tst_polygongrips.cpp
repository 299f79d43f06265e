// A polygon's grips dragged with the mouse on the plan view: the vertex follows, vertex
// 0 snapping from the next vertex, and the selection outline follows; the release ends
// the press.
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "core/tastiera.h"
#include "elements/ctiposolspezrec.h"
#include "scene/recthandle.h"
#include "tests/scene/cuciture.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <optional>

namespace tst_polygongrips {
namespace {

struct ShiftTenuto {
    ShiftTenuto()
    {
        tastiera::imposta([] { return Qt::KeyboardModifiers(Qt::ShiftModifier); });
    }
    ~ShiftTenuto() { tastiera::ripristina(); }
};

class TestPolygonGrips : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gripSnapsFromItsNeighbour_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("verso");
        QTest::addColumn<QPointF>("atteso");
        QTest::addColumn<bool>("shift");
        // With Shift, vertex 0 locks from vertex 1 at (50, -50): nearly level, so level
        // with it (from vertex 3 at (-50, 50) it would have gone upright instead).
        QTest::newRow("vertex 0, shift") << 0 << QPointF(-80, -44) << QPointF(-80, -50) << true;
        QTest::newRow("vertex 0") << 0 << QPointF(-80, -44) << QPointF(-80, -44) << false;
        QTest::newRow("vertex 2") << 2 << QPointF(80, 45) << QPointF(80, 45) << false;
    }
    void gripSnapsFromItsNeighbour()
    {
        QFETCH(int, indice);
        QFETCH(QPointF, verso);
        QFETCH(QPointF, atteso);
        QFETCH(bool, shift);
        FinestraDisegno win;
        QVERIFY(win.esposta);
        win.modoDisegno = false;
        win.scena()->setMode(kNoMode);
        auto* q = new CTipoSolSpezRec(QPolygonF({QPointF(-50, -50), QPointF(50, -50), QPointF(50, 50), QPointF(-50, 50)}),
                                      win.piano);
        q->setMyDocument(&win);
        q->setSelectableMovable();
        q->setSelected(true);
        q->addHandles();
        QCOMPARE(win.m_statoSelezione, kSolspez);
        const QPointF da = q->polygon().at(indice);
        std::optional<ShiftTenuto> tasto;
        if (shift)
            tasto.emplace();
        OrologioFermo orologio;
        QWidget* vista = win.vista->viewport();
        QTest::mousePress(vista, Qt::LeftButton, Qt::NoModifier, win.vista->mapFromScene(da));
        orologio.ms += kDopoGuardiaMs;
        QTest::mouseMove(vista, win.vista->mapFromScene((da + verso) / 2));
        QTest::mouseMove(vista, win.vista->mapFromScene(verso));
        QTest::mouseRelease(vista, Qt::LeftButton, Qt::NoModifier, win.vista->mapFromScene(verso));
        const QPointF fatto = q->mapToScene(q->polygon().at(indice));
        QVERIFY2(QLineF(fatto, atteso).length() < 1.5,
                 qPrintable(QStringLiteral("(%1, %2)").arg(fatto.x()).arg(fatto.y())));
        QCOMPARE(q->selectionPolygon, q->polygon());
        QVERIFY(!q->mousePremuto);
    }
};

TAVEM_TEST(TestPolygonGrips)

} // namespace
} // namespace tst_polygongrips

#include "tst_polygongrips.moc"
