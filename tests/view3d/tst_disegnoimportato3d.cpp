// An imported drawing in the 3D view: its solids get entities only while its 3D switch
// is on, and lose them when it goes off.
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "elements/ctiposolspezrec.h"
#include "scene/dxfgraphicsitem.h"

#include <OgreEntity.h>

#include <QtTest>

namespace tst_disegnoimportato3d {
namespace {

constexpr double kSpessoreLastra = 20;

class TestDisegnoImportato3D : public QObject
{
    Q_OBJECT

private slots:
    void theSwitchBuildsAndRemovesEntities()
    {
        FinestraVista3D win;
        auto* disegno = new DXFGraphicsItem(win.piano);
        disegno->setMyDocument(&win);
        auto* layer = new CTipoLucRec(disegno);
        layer->setMyDocument(&win);
        auto* lastra = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 100, 60)), layer);
        lastra->setMyDocument(&win);
        lastra->setTipo3D(solaio);
        lastra->setSpessoreSolaio(kSpessoreLastra);

        // Off, as an import leaves it: nothing in 3D.
        disegno->update3D();
        QVERIFY(!lastra->get3DOgreModel());

        win.m_list_currentSelection = {disegno};
        win.on_checkBox_DXF_3D_Visibility_stateChanged(Qt::Checked);
        QVERIFY(disegno->visibility3D());
        QVERIFY(lastra->get3DOgreModel());

        win.on_checkBox_DXF_3D_Visibility_stateChanged(Qt::Unchecked);
        QVERIFY(!disegno->visibility3D());
        QVERIFY(!lastra->get3DOgreModel());
        win.m_list_currentSelection.clear();
    }
};

TAVEM_TEST(TestDisegnoImportato3D)

} // namespace
} // namespace tst_disegnoimportato3d

#include "tst_disegnoimportato3d.moc"
