// The stair in the plan: the cut symbol after the visible treads, whole-centimetre tread
// lines, its measure label, grips that reshape it, the panel with several stairs, copy
// and paste of properties and the quantities of the take-off.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "elements/ctiposcalarec.h"
#include "scene/labelgraphics.h"
#include "scene/qlinefex.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/core/finestracurve.h"
#include "tests/testrunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace curvetest;

namespace tst_stairplan {
namespace {

struct PiantaScale {
    FinestraCurve win;
    CTipoLucRec* piano = nullptr;

    PiantaScale()
    {
        piano = new CTipoLucRec(nullptr);
        piano->setMyDocument(&win);
        win.getScene()->addItem(piano);
        win.mainHdl.append(piano);
        win.pnAtt = 0;
    }
    ~PiantaScale()
    {
        win.getScene()->removeItem(piano);
        delete piano;
    }
    // A stair of the default fields on `rettangolo`.
    CTipoScalaRec* scala(const QRectF& rettangolo = QRectF(-300, -100, 300, 100))
    {
        auto* s = new CTipoScalaRec(piano, &win);
        s->setRect(rettangolo);
        s->calcPedata();
        return s;
    }
};

class TestStairPlan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cutFlightIsAFivePointOutline()
    {
        PiantaScale p;
        CTipoScalaRec* s = p.scala();
        s->pedateVis = 2;
        const QPolygonF contorno = s->contornoTagliato();
        QCOMPARE(contorno.size(), 5);
        // The break runs from after tread 2 at the bottom to after tread 3 at the top.
        QCOMPARE(contorno.at(2), QPointF(-2 * s->pedata, 0));
        QCOMPARE(contorno.at(3), QPointF(-3 * s->pedata, -100));
        const QList<QLineFEx> linee = s->convertToLines();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(QLineF(linee.at(i)), QLineF(contorno.at(i), contorno.at(i + 1)));
        QVERIFY(linee.at(4).isNull());
        // Three tread lines of the visible part and the arrow follow the outline.
        QCOMPARE(linee.size(), 5 + 3 + 3);
    }

    void treadLinesAreDrawnOnWholeCentimetres_data()
    {
        QTest::addColumn<qreal>("destra");
        QTest::addColumn<int>("colonna");
        QTest::newRow("positive") << 12.7 << 12;
        QTest::newRow("negative") << -12.7 << -12;
    }
    void treadLinesAreDrawnOnWholeCentimetres()
    {
        QFETCH(qreal, destra);
        QFETCH(int, colonna);
        PiantaScale p;
        // An initial landing of 20 puts the first tread line at `destra`, away from the edge.
        CTipoScalaRec* s = p.scala(QRectF(destra + 20 - 300, -4, 300, 8));
        s->pianerottoloIniziale = 20;
        s->calcPedata();
        s->frecciaVisibile = false;
        constexpr int kScala = 10;
        QImage immagine(400, 100, QImage::Format_ARGB32);
        immagine.fill(Qt::white);
        QPainter painter(&immagine);
        painter.translate(200, 50);
        painter.scale(kScala, kScala);
        QStyleOptionGraphicsItem opzione;
        s->paint(&painter, &opzione, nullptr);
        painter.end();
        // Drawn at the whole centimetre toward zero, not where the fraction puts it.
        auto scuro = [&](int x) { return immagine.pixelColor(200 + x, 45).lightness() < 128; };
        QVERIFY(scuro(colonna * kScala));
        QVERIFY(!scuro(colonna * kScala + (colonna > 0 ? 7 : -7)));
    }

    void summaryLabelOfTheDefaultStair()
    {
        PiantaScale p;
        CTipoScalaRec* s = p.scala();
        s->addLabels();
        LabelGraphics* riepilogo = nullptr;
        int etichette = 0;
        for (QGraphicsItem* figlio : s->childItems()) {
            if (auto* l = dynamic_cast<LabelGraphics*>(figlio)) {
                ++etichette;
                if (l->index() == 0)
                    riepilogo = l;
            }
        }
        QCOMPARE(etichette, 3);
        QVERIFY(riepilogo);
        const MyFormatter& f = p.win.FormatLunghezza();
        QCOMPARE(riepilogo->toPlainText(), QStringLiteral("Perimetro: ") + f.formatReal(800) + QLatin1Char('\n')
                                               + QStringLiteral("Quota     : ") + f.formatReal(0) + QLatin1Char('\n')
                                               + QStringLiteral("Dislivello: ") + f.formatReal(162));
    }

    void gripsReshapeExceptTheCentre()
    {
        PiantaScale p;
        CTipoScalaRec* s = p.scala();
        s->addHandles();
        s->assicuraGrip();
        RectHandle* alto = s->getIndexHandle(3);
        RectHandle* centro = s->getIndexHandle(0);
        QVERIFY(alto && centro && alto->index() == 3 && centro->index() == 0);
        s->handlePositionChange(QPointF(), s->mapToScene(QPointF(-150, -140)), alto);
        QCOMPARE(s->rect(), QRectF(-300, -140, 300, 140));
        QCOMPARE(s->largScal, 140.0);
        const QRectF prima = s->rect();
        s->handlePositionChange(QPointF(), s->mapToScene(QPointF(-500, 80)), centro);
        QCOMPARE(s->rect(), prima);
    }

    void panelWithSeveralStairsIsEmpty()
    {
        PiantaScale p;
        CTipoScalaRec* a = p.scala();
        CTipoScalaRec* b = p.scala(QRectF(0, 0, 200, 80));
        for (CTipoScalaRec* s : {a, b}) {
            s->setSelectableMovable();
            s->setSelected(true);
        }
        auto* pedate = new QLineEdit(&p.win);
        pedate->setObjectName(QStringLiteral("lineEdit_numeropedate"));
        pedate->setText(QStringLiteral("8"));
        auto* tipo = new QLabel(&p.win);
        tipo->setObjectName(QStringLiteral("tiposelezione_scale"));
        CTipoScalaRec::fillUserFields(&p.win);
        QCOMPARE(tipo->text(), QStringLiteral("selezione"));
        QVERIFY(pedate->text().isEmpty());
        QCOMPARE(p.win.m_statoSelezione, kMista);
        b->setSelected(false);
        CTipoScalaRec::fillUserFields(&p.win);
        QCOMPARE(tipo->text(), p.win.stSingolo);
        // A count shows as the whole number it is.
        QCOMPARE(pedate->text(), p.win.FormatCoefficienti().formatInt(8));
    }

    void pasteTakesTheLookOnly()
    {
        PiantaScale p;
        CTipoScalaRec* a = p.scala();
        a->pedateVis = 3;
        a->frecciaVisibile = false;
        a->setOpacity(0.5);
        QPen penna = a->pen();
        penna.setColor(Qt::red);
        a->setPen(penna);
        a->numPedate = 12;
        a->setScalMat(p.win.materiale.at(1));
        a->copiaProprieta();
        CTipoScalaRec* b = p.scala(QRectF(0, 0, 200, 80));
        b->incollaProprieta();
        QCOMPARE(b->pen().color(), QColor(Qt::red));
        QCOMPARE(b->pedateVis, 3);
        QCOMPARE(b->frecciaVisibile, false);
        QCOMPARE(b->opacity(), 0.5);
        QCOMPARE(b->numPedate, 8);
        QCOMPARE(b->getScalMat(), nullptr);
        QCOMPARE(b->rect(), QRectF(0, 0, 200, 80));
    }

    void quantitiesOfTheTakeOff()
    {
        PiantaScale p;
        CTipoScalaRec* s = p.scala(QRectF(-324, -100, 324, 100));
        // 8 treads of 28 cm after a 100 cm landing, 9 risers of 18 cm.
        QCOMPARE(s->pedata, 28.0);
        const qreal passo = std::hypot(28.0, 18.0);
        const QuantitaScala q = s->quantita();
        QCOMPARE(q.sottoscala, (8 * passo + 100) * 100);
        const qreal fianchi = 2 * ((18 * 28 / 2.0 + 12 * passo) * 8 + 100 * 12);
        QCOMPARE(q.fianchi, fianchi);
        QCOMPARE(q.totale, 324.0 * 100 + q.sottoscala + fianchi + 100 * 162);
        // The width times one side face.
        QCOMPARE(q.volume, 100 * fianchi / 2);
        // A final winder adds a riser and the wedge under the landing.
        s->ventaglio = 1;
        const QuantitaScala v = s->quantita();
        QCOMPARE(v.volume, 100 * v.fianchi / 2 + 100 * 100 * 18 / 2.0);
    }
};

TAVEM_TEST(TestStairPlan)

} // namespace
} // namespace tst_stairplan

#include "tst_stairplan.moc"
