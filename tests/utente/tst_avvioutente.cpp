// The user-path session itself: the window starts whole, a wall tool press and a drag
// on the plan make a wall, Escape ends the tool.
#include "core/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"

#include <QTest>

namespace tst_avvioutente {
namespace {

class TestAvvioUtente : public tavemtest::ProvaUtente
{
    Q_OBJECT

private Q_SLOTS:
    void aDragWithTheWallToolMakesAWall()
    {
        QVERIFY(premi("toolButton_Muri"));
        trascina(QPointF(0, 0), QPointF(400, 0));
        tasto(Qt::Key_Escape);
        int muri = 0;
        for (QGraphicsItem* item : finestra().currentLayer()->childItems())
            if (auto* muro = dynamic_cast<CTipoMurRec*>(item); muro && !muro->deleted())
                ++muri;
        QCOMPARE(muri, 1);
    }
};

TAVEM_TEST(TestAvvioUtente)
} // namespace
} // namespace tst_avvioutente

#include "tst_avvioutente.moc"
