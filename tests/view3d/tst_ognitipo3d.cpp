// A drawing holding one entity of every kind the import converts, opened with the 3D
// view present and shown in it: nothing fails, and its 3D faces, 2D solids and 3D
// polylines become entities of the model.
#include "tests/exchange/importazionefile.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "app/formmainwindow.h"
#include "elements/ctiposolspezrec.h"
#include "scene/dxfgraphicsitem.h"

#include <QCheckBox>
#include <QtTest>

namespace tst_ognitipo3d {
namespace {

DXFGraphicsItem* disegnoDi(QGraphicsItem* piano)
{
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* disegno = dynamic_cast<DXFGraphicsItem*>(figlio))
            return disegno;
    return nullptr;
}

class TestOgniTipo3D : public QObject
{
    Q_OBJECT

private slots:
    void everyKindOpensInThe3DView()
    {
        PrompterPagina prompter;
        FinestraVista3D win;
        tavemtest::importaFile(&win, QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/ogni_tipo.dxf"),
                               tavemtest::kUnitaCentimetri, true, true);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        DXFGraphicsItem* disegno = disegnoDi(win.piano);
        QVERIFY(disegno);

        // The page's switch, clicked as the user does, acts on the drawing the import
        // left selected.
        QCheckBox* in3D = win.ui->checkBox_DXF_3D_Visibility;
        QVERIFY(!in3D->isChecked());
        in3D->click();
        QVERIFY(disegno->visibility3D());
        for (const char* livello : {"faccia_3d", "solido_2d", "polilinea_3d"}) {
            const QList<CTipoSolSpezRec*> solidi =
                tavemtest::elementiDi<CTipoSolSpezRec>(tavemtest::livelloImportato(win.piano, livello));
            QVERIFY2(solidi.size() == 1, livello);
            QVERIFY2(solidi.constFirst()->get3DOgreModel(), livello);
        }
        in3D->click();
        QVERIFY(!disegno->visibility3D());
    }
};

TAVEM_TEST(TestOgniTipo3D)

} // namespace
} // namespace tst_ognitipo3d

#include "tst_ognitipo3d.moc"
