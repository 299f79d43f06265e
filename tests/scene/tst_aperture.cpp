// Doors and windows in the user's hands: sliding along the wall with the mouse on the
// plan's viewport (stopped at the wall's end, selected openings together), the editing
// operations (slide along the wall whatever its direction, sill and threshold, scale),
// and the opening page filled from the default opening.
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "app/formmainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/labelgraphics.h"
#include "tests/scene/cuciture.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace tst_aperture {
namespace {

constexpr qreal kMezzo = 10;

// A plan in selection mode with the palette's openings button on.
class FinestraAperture : public FinestraDisegno
{
public:
    FinestraAperture()
    {
        modoDisegno = false;
        scena()->setModoDisegno(false);
        scena()->setMode(kSelectObject);
        if (ui && ui->toolButton_Aperture) {
            ui->toolButton_Aperture->setCheckable(true);
            ui->toolButton_Aperture->setChecked(true);
        }
    }
    CTipoMurRec* muro(QLineF asse)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setPos(asse.p1());
        m->setLine(QLineF(QPointF(), asse.p2() - asse.p1()));
        m->setSpessP(kMezzo, kMezzo);
        m->refreshSelectionPolygon(-1);
        m->setSelectableMovable();
        return m;
    }
    CTipoAperturaRec* apertura(CTipoMurRec* m, qreal distanza, qreal larghezza)
    {
        CTipoAperturaRec* a = m->addOpeningNew(distanza, larghezza, defaultOpening());
        m->updateOpening();
        return a;
    }
    // Press, wait past the guard, move, release: one user drag on the viewport.
    void trascinaVista(QPointF da, QPointF a)
    {
        QWidget* v = vista->viewport();
        QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, vista->mapFromScene(da));
        orologioProva.ms += kDopoGuardiaMs;
        QTest::mouseMove(v, vista->mapFromScene(a));
        QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, vista->mapFromScene(a));
    }
    OrologioFermo orologioProva;
};

class TestAperture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The only opening dragged past the wall's end 1 stops with its start on end 1.
    void slideStopsAtTheWallsEnd()
    {
        FinestraAperture win;
        QVERIFY(win.esposta);
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        CTipoAperturaRec* a = win.apertura(m, 100, 60);
        win.trascinaVista(QPointF(130, 2), QPointF(-50, 8));
        QCOMPARE(a->dist_abs_extr_1(), 0.0);
        QVERIFY(std::abs(a->getAxeScene().x1()) < 1e-9);
        QCOMPARE(a->getAxeScene().y1(), 0.0);
        QVERIFY(!a->isTracing());
    }

    // Sliding one of two selected openings moves both; an unselected one stays.
    void selectedOpeningsSlideTogether()
    {
        FinestraAperture win;
        QVERIFY(win.esposta);
        CTipoMurRec* m = win.muro(QLineF(0, 0, 400, 0));
        CTipoAperturaRec* a = win.apertura(m, 20, 40);
        CTipoAperturaRec* b = win.apertura(m, 100, 40);
        CTipoAperturaRec* c = win.apertura(m, 300, 40);
        a->setSelected(true);
        b->setSelected(true);
        win.trascinaVista(QPointF(40, 0), QPointF(70, 0));
        QVERIFY(a->isSelected());
        QVERIFY(b->isSelected());
        QCOMPARE(a->dist_abs_extr_1(), 50.0);
        QCOMPARE(b->dist_abs_extr_1(), 130.0);
        QCOMPARE(c->dist_abs_extr_1(), 300.0);
    }

    void editingOperations_data()
    {
        QTest::addColumn<QLineF>("asse");
        QTest::addColumn<QPointF>("spostamento");
        QTest::addColumn<qreal>("distanza");
        QTest::newRow("along x") << QLineF(0, 0, 300, 0) << QPointF(10, 5) << 110.0;
        QTest::newRow("along y, downwards") << QLineF(0, 0, 0, 300) << QPointF(10, 5) << 105.0;
        QTest::newRow("right to left") << QLineF(300, 0, 0, 0) << QPointF(10, 5) << 90.0;
    }
    // The move slides the opening by its part along the wall, from end 1 to end 2.
    void editingOperations()
    {
        QFETCH(QLineF, asse);
        QFETCH(QPointF, spostamento);
        QFETCH(qreal, distanza);
        FinestraAperture win;
        CTipoMurRec* m = win.muro(asse);
        CTipoAperturaRec* a = win.apertura(m, 100, 60);
        a->trasla(spostamento.x(), spostamento.y());
        QCOMPARE(a->dist_abs_extr_1(), distanza);
        a->elaboraParallelo(1e-13, true);
        QCOMPARE(a->dist_abs_extr_1(), distanza);
        // A selected wall moves its openings itself.
        m->setSelected(true);
        a->trasla(spostamento.x(), spostamento.y());
        QCOMPARE(a->dist_abs_extr_1(), distanza);
    }

    void sillThresholdAndScale()
    {
        FinestraAperture win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        CTipoAperturaRec* finestra = win.apertura(m, 20, 60);
        CTipoAperturaRec* porta = win.apertura(m, 150, 90);
        finestra->setPortaSI(false);
        porta->setPortaSI(true);
        const qreal davanzale = finestra->davanzale();
        const qreal soglia = finestra->soglia();
        finestra->traslaZ(10, false);
        porta->traslaZ(10, false);
        QCOMPARE(finestra->davanzale(), davanzale + 10);
        QCOMPARE(finestra->soglia(), soglia);
        QCOMPARE(porta->soglia(), soglia + 10);
        QCOMPARE(porta->davanzale(), davanzale);
        const qreal altezza = finestra->getAltezza();
        finestra->scalaDimensioni(2);
        QCOMPARE(finestra->getAltezza(), 2 * altezza);
        QCOMPARE(finestra->soglia(), 2 * soglia);
        QCOMPARE(finestra->davanzale(), davanzale + 10);
    }

    // Width and height labels: read from below the axis, turned over when the opening
    // faces the other way.
    void labelsFollowTheSide_data()
    {
        QTest::addColumn<bool>("invertita");
        QTest::newRow("normal") << false;
        QTest::newRow("other side") << true;
    }
    void labelsFollowTheSide()
    {
        QFETCH(bool, invertita);
        FinestraAperture win;
        win.gPOF.hlFinVis = true;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        CTipoAperturaRec* a = win.apertura(m, 100, 60);
        a->setPortaSI(false);
        a->setAltezza(140);
        a->setBiPF(invertita);
        a->addLabels();
        const QString larghezza = win.FormatLunghezza().formatReal(60);
        const QString altezza = win.FormatLunghezza().formatReal(140);
        QVERIFY(a->etichetta(0) && a->etichetta(1));
        QCOMPARE(a->etichetta(0)->toPlainText(), invertita ? altezza : larghezza);
        QCOMPARE(a->etichetta(1)->toPlainText(), invertita ? larghezza : altezza);
    }

    // The axis line across the wall becomes a segment; an invisible opening gives none.
    void axisIntoSegment()
    {
        FinestraAperture win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        CTipoAperturaRec* porta = win.apertura(m, 100, 90);
        porta->setPortaSI(true);
        porta->separaInSegmenti(win.piano);
        CTipoAperturaRec* nascosta = win.apertura(m, 200, 60);
        nascosta->setTipoPF(kPFInvisibile);
        nascosta->separaInSegmenti(win.piano);
        QList<CTipoSegRec*> segmenti;
        for (QGraphicsItem* f : win.piano->childItems())
            if (auto* s = dynamic_cast<CTipoSegRec*>(f))
                segmenti.append(s);
        QCOMPARE(segmenti.size(), 1);
        const QLineF l(segmenti.first()->mapToScene(segmenti.first()->line().p1()),
                       segmenti.first()->mapToScene(segmenti.first()->line().p2()));
        QCOMPARE(l.length(), 120 + 2 * kMezzo);
        QCOMPARE(l.center(), QPointF(145, 0));
    }

    // With nothing selected the page shows the default opening, at the height remembered
    // for its kind; with two selected the measures are left empty.
    void pageShowsDefaultOrSelection()
    {
        FinestraAperture win;
        auto* etichetta = new QLabel(&win);
        etichetta->setObjectName(QStringLiteral("tiposelezione_aperture"));
        auto* altezza = new QLineEdit(&win);
        altezza->setObjectName(QStringLiteral("lineEdit_altezza_apertura"));
        auto* soglia = new QLineEdit(&win);
        soglia->setObjectName(QStringLiteral("lineEdit_soglia_apertura"));
        CTipoAperturaRec* modello = win.defaultOpening();
        QVERIFY(modello);
        modello->setPortaSI(false);
        modello->setAltezzaFinestra(150);
        modello->setAltezza(210);
        CTipoAperturaRec::fillUserFields(&win);
        QCOMPARE(etichetta->text(), QStringLiteral("default"));
        QCOMPARE(modello->getAltezza(), 150.0);
        QCOMPARE(altezza->text(), win.FormatLunghezza().formatReal(150));
        QCOMPARE(soglia->text(), win.FormatLunghezza().formatReal(modello->davanzale()));

        CTipoMurRec* m = win.muro(QLineF(0, 0, 300, 0));
        win.apertura(m, 20, 60)->setSelected(true);
        win.apertura(m, 150, 60)->setSelected(true);
        CTipoAperturaRec::fillUserFields(&win);
        QCOMPARE(etichetta->text(), win.stSelezione);
        QVERIFY(altezza->text().isEmpty());
    }
};

TAVEM_TEST(TestAperture)

} // namespace
} // namespace tst_aperture

#include "tst_aperture.moc"
