// Cloud points in the vector view: the points lying in the camera's near plane become
// dots over the drawing, filtered by the "above" and "below" boxes against the section,
// and "Copia" turns them into one object of point items.
#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"
#include "app/formmainwindow.h"
#include "elements/ctipoobjrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"
#include "tests/removehidden/finestravr.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLineItem>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <cstring>
#include <vector>

namespace tst_nuvolevr {
namespace {

using namespace removehidden;

constexpr quint32 kBlu = 0xFFFF0000u; // bytes red, green, blue, alpha

// A floor at 300 with a cloud of reference height 10; the camera looks along +x at
// the height 350 with its near plane at x = 100 (near distance 100), the slab 5 thick.
// Point heights above the floor (+ 310 absolute): a at 40 (350) and b at 10 (320) lie in
// the near plane, c at x = 500 does not.
struct Scena {
    FinestraVR w;
    CTipoLucRec* piano = nullptr;
    CTipoCloudRec* cloud = nullptr;

    Scena()
    {
        piano = w.piano(300);
        piano->setQuotaSezioneCloud(30); // section at 330 absolute
        cloud = new CTipoCloudRec(piano, &w);
        const std::vector<float> punti = {101, 40, 0, 99, 10, 20, 500, 40, 0};
        auto* g = new OViSEPointcloud(nullptr);
        g->allocaPunti(3);
        std::memcpy(g->getPoints(), punti.data(), punti.size() * sizeof(float));
        for (int i = 0; i < 3; ++i)
            g->getColours()[i] = kBlu;
        g->setNumPoints(3);
        cloud->aggiungiGruppo(g);
        cloud->setQuotaRIferimento(10);
        w.gPOE.spessoreSezione = 5;
        w.gPOE.coloreSezionePianta = Qt::red;
        w.guarda(QVector3D(0, 0, 350), QVector3D(1000, 0, 350), cameraItem::kProspettiva, 100);
    }

    void rigenera(bool sopra, bool sotto)
    {
        casella("checkBox_3dView")->setChecked(sopra);
        casella("checkBox_3dView_sotto")->setChecked(sotto);
        w.ui->comboBox_remove_hidden->setCurrentIndex(0);
        w.ui->toolButton_RefreshVR->click();
    }

    // The cloud page's box, made when the form has none.
    QCheckBox* casella(const char* nome)
    {
        auto* c = w.findChild<QCheckBox*>(QLatin1String(nome));
        if (!c) {
            c = new QCheckBox(&w);
            c->setObjectName(QLatin1String(nome));
        }
        return c;
    }

    QList<QGraphicsLineItem*> puntini() const
    {
        QList<QGraphicsLineItem*> trovati;
        for (QGraphicsItem* item : w.getVectorScene()->items()) {
            if (auto* l = qgraphicsitem_cast<QGraphicsLineItem*>(item))
                trovati << l;
        }
        return trovati;
    }
};

class TestNuvoleVR : public QObject
{
    Q_OBJECT

private slots:
    // Which points become dots: both boxes take every point in the near plane; one box
    // only those on its side of the floor's section (330 absolute); none, no dot.
    void nearPlanePointsByBoxes_data()
    {
        QTest::addColumn<bool>("sopra");
        QTest::addColumn<bool>("sotto");
        QTest::addColumn<int>("puntini");
        QTest::newRow("both") << true << true << 2;
        QTest::newRow("above") << true << false << 1;
        QTest::newRow("below") << false << true << 1;
        QTest::newRow("none") << false << false << 0;
    }

    void nearPlanePointsByBoxes()
    {
        QFETCH(bool, sopra);
        QFETCH(bool, sotto);
        QFETCH(int, puntini);
        Scena s;
        s.rigenera(sopra, sotto);
        QCOMPARE(s.puntini().size(), puntini);
        QCOMPARE(int(puntiNuvolaVR.size()), puntini);
        QCOMPARE(int(quotePuntiNuvolaVR.size()), puntini);
        if (sopra && !sotto) {
            // The point at 350, on the camera's axis: drawn at the middle of the view.
            QVERIFY(std::abs(puntiNuvolaVR.first().x()) < 1e-3);
            QVERIFY(std::abs(puntiNuvolaVR.first().y()) < 1e-3);
        }
    }

    // The dot's colour: the plan's section colour, or the point's own.
    void dotColours()
    {
        Scena s;
        s.w.gPOE.oKColoreSezionePianta = true;
        s.rigenera(true, false);
        QCOMPARE(s.puntini().first()->pen().color(), QColor(Qt::red));
        QVERIFY(s.puntini().first()->pen().isCosmetic());
        s.w.gPOE.oKColoreSezionePianta = false;
        s.rigenera(true, false);
        QCOMPARE(s.puntini().first()->pen().color(), QColor(Qt::blue));
    }

    // "Copia" groups the dots into one object on the current floor, one undo step.
    void copyMakesOneObject()
    {
        Scena s;
        s.rigenera(true, true);
        const int voci = s.w.undoStack->count();
        s.w.ui->comboBox_copyVrToPlane->setCurrentIndex(0);
        s.w.copiaVistaVR(true);
        QCOMPARE(s.w.undoStack->count(), voci + 1);
        int oggetti = 0;
        for (QGraphicsItem* figlio : s.w.currentLayer()->childItems())
            oggetti += figlio->type() == tipoItem(TYPE_OGGETTI) ? 1 : 0;
        QCOMPARE(oggetti, 1);
    }
};

TAVEM_TEST(TestNuvoleVR)

} // namespace
} // namespace tst_nuvolevr

#include "tst_nuvolevr.moc"
