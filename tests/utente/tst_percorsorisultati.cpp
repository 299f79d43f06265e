// Results the user checks by eye after an edit: a polygon's vertex picked with another
// element follows it when that element is dragged, wherever the polygon lies.
#include "core/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QTest>

namespace tst_percorsorisultati {
namespace {

constexpr qreal kTolleranza = 0.5;
// A spot of the plan no function draws on: a click there clears the selection.
constexpr QPointF kVuoto(650, 150);

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

class TestPercorsoRisultati : public tavemtest::ProvaUtente
{
    Q_OBJECT

    CTipoLucRec* piano() const { return finestra().currentLayer(); }

private Q_SLOTS:
    // A polygon moved off its first place, one of its vertices picked and a segment added
    // to the selection, then the segment dragged: the vertex moves with it, by as much.
    void aPickedVertexFollowsTheDraggedElement()
    {
        const QPolygonF vertici({{150, 550}, {350, 550}, {350, 650}, {150, 650}});
        premi("toolButton_Disegna");
        premi("toolButton_Poligoni");
        premi("toolButton_poligono");
        QVERIFY(tavemtest::scegliVoce(*this, "comboBox_Poligono", 0));
        for (int i = 0; i + 1 < vertici.size(); ++i) {
            muovi(vertici.at(i));
            clicca(vertici.at(i));
        }
        muovi(vertici.last());
        doppioClic(vertici.last());
        tasto(Qt::Key_Escape);
        premi("toolButton_Disegna");
        premi("toolButton_Linea");
        trascina(QPointF(150, 300), QPointF(350, 300));
        tasto(Qt::Key_Escape);
        QVERIFY(premi("toolButton_Freccia"));
        const QList<CTipoSolSpezRec*> poligoni = tavemtest::viviDel<CTipoSolSpezRec>(piano());
        QCOMPARE(poligoni.size(), 1);
        CTipoSolSpezRec* poligono = poligoni.first();
        const QList<CTipoSegRec*> segmenti = tavemtest::viviDel<CTipoSegRec>(piano());
        QCOMPARE(segmenti.size(), 1);
        CTipoSegRec* segmento = segmenti.first();

        clicca(kVuoto);
        trascina(QPointF(130, 530), QPointF(370, 670));
        QVERIFY(poligono->isSelected());
        trascinaTenendo(QPointF(250, 550), QPointF(200, 500));
        const QPolygonF spostato = poligono->getScenePolygon();
        QVERIFY2(QLineF(spostato.at(0), vertici.at(0)).length() > 10, qPrintable(testo(spostato.at(0))));

        clicca(spostato.at(0));
        clicca(QPointF(250, 300), Qt::ControlModifier);
        QVERIFY(segmento->isSelected());
        const QPointF primaSegmento = segmento->getP1Scene();
        trascinaTenendo(QPointF(250, 300), QPointF(250, 250));
        const QPointF passo = segmento->getP1Scene() - primaSegmento;
        QVERIFY2(passo.manhattanLength() > 10, qPrintable(testo(passo)));
        const QPolygonF dopo = poligono->getScenePolygon();
        QCOMPARE(dopo.size(), spostato.size());
        QVERIFY2(QLineF(dopo.at(0), spostato.at(0) + passo).length() < kTolleranza,
                 qPrintable(QStringLiteral("vertex at %1, expected %2")
                                .arg(testo(dopo.at(0)), testo(spostato.at(0) + passo))));
        for (int i = 1; i < dopo.size(); ++i)
            QVERIFY2(QLineF(dopo.at(i), spostato.at(i)).length() < kTolleranza, qPrintable(testo(dopo.at(i))));
    }
};

TAVEM_TEST(TestPercorsoRisultati)
} // namespace
} // namespace tst_percorsorisultati

#include "tst_percorsorisultati.moc"
