// The bucket fill with slabs on high walls: the region the high walls enclose becomes a
// slab built in 3D at once; low walls do not bound it.
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/secchiello.h"
#include "tests/scene/contorniprova.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include <QTest>
#include <QUndoStack>

namespace tst_secchiello3d {
namespace {

constexpr qreal kMezzoSpessore = 15;
constexpr qreal kAltezzaMuro = 300;

CTipoMurRec* muro(FinestraVista3D& win, QPointF da, QPointF a, bool alto)
{
    auto* m = new CTipoMurRec(win.piano, &win);
    m->setPosNoSignal(da);
    m->setLine(QLineF(QPointF(0, 0), a - da));
    m->setSpessP(kMezzoSpessore, kMezzoSpessore);
    m->refreshSelectionPolygon(-1);
    m->setAltezze(kAltezzaMuro, kAltezzaMuro);
    m->setAlto(alto);
    return m;
}

class TestSecchiello3D : public QObject
{
    Q_OBJECT

private slots:
    void slabOnHighWallsIsBuiltIn3D()
    {
        FinestraVista3D win;
        win.gPOX.generaSolaioMuriAlti = true;
        // Four high walls round a room, overlapping at the corners, and a low wall across it.
        const qreal e = kMezzoSpessore;
        muro(win, QPointF(-e, 0), QPointF(1000 + e, 0), true);
        muro(win, QPointF(1000, -e), QPointF(1000, 600 + e), true);
        muro(win, QPointF(1000 + e, 600), QPointF(-e, 600), true);
        muro(win, QPointF(0, 600 + e), QPointF(0, -e), true);
        muro(win, QPointF(0, 300), QPointF(1000, 300), false);

        Secchiello secchiello(&win);
        secchiello.setRaggiXY(1000, 1000);
        QVERIFY(secchiello.SubRiempiConSpezzata(QPointF(500, 100)));
        CTipoSolSpezRec* solaioCreato = nullptr;
        for (QGraphicsItem* figlio : win.piano->childItems())
            if (auto* p = dynamic_cast<CTipoSolSpezRec*>(figlio))
                solaioCreato = p;
        QVERIFY(solaioCreato);
        const QPolygonF stanza({QPointF(e, e), QPointF(1000 - e, e), QPointF(1000 - e, 600 - e), QPointF(e, 600 - e)});
        QVERIFY2(contorniProva::stessoContorno(solaioCreato->getScenePolygon(), stanza, 1e-6),
                 qPrintable(QDebug::toString(solaioCreato->getScenePolygon())));
        QCOMPARE(solaioCreato->tipo3D(), solaio);
        QVERIFY(solaioCreato->get3DOgreModel());
        QCOMPARE(win.undoStack->count(), 1);
    }
};

TAVEM_TEST(TestSecchiello3D)

} // namespace
} // namespace tst_secchiello3d

#include "tst_secchiello3d.moc"
