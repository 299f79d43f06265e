// A user's path to attachment points: a line drawn with its tool, taken with a window,
// divided by the palette's "Suddivisione con punti aggancio" into four: three points
// stand on it at its quarters, the point page shows their symbol, and one undo takes
// them away.
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "scene/mypuntographicitem.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QComboBox>
#include <QInputDialog>
#include <QTest>

#include <algorithm>

namespace tst_percorsopuntiaggancio {
namespace {

const QLineF kLinea(QPointF(-300, 100), QPointF(-20, 100));
constexpr int kPorzioni = 4;
const QPointF kVuoto(600, 600);

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
}

class TestPercorsoPuntiAggancio : public tavemtest::ProvaUtente
{
    Q_OBJECT

    QList<MyPuntoGraphicItem*> punti() { return tavemtest::viviDel<MyPuntoGraphicItem>(finestra().currentLayer()); }

private Q_SLOTS:
    void snapPointsDivideALine()
    {
        QVERIFY(riavvia());
        premi("toolButton_Disegna");
        premi("toolButton_Linea");
        trascina(kLinea.p1(), kLinea.p2());
        tasto(Qt::Key_Escape);
        premi("toolButton_Freccia");
        clicca(kVuoto);
        trascina(QPointF(-350, 50), QPointF(50, 150));
        const QList<CTipoSegRec*> linee = tavemtest::viviDel<CTipoSegRec>(finestra().currentLayer());
        QCOMPARE(linee.size(), 1);
        QVERIFY(linee.first()->isSelected());
        QVERIFY(punti().isEmpty());

        alProssimoDialogo(QInputDialog::staticMetaObject, [](QDialog* d) {
            static_cast<QInputDialog*>(d)->setIntValue(kPorzioni);
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(premi("toolButton_spezzoni_ptAgg"));
        smaltisci();

        // The line stays whole; the points stand at its quarters, from its left end.
        QCOMPARE(tavemtest::viviDel<CTipoSegRec>(finestra().currentLayer()).size(), 1);
        QList<MyPuntoGraphicItem*> nuovi = punti();
        QCOMPARE(nuovi.size(), kPorzioni - 1);
        std::sort(nuovi.begin(), nuovi.end(),
                  [](MyPuntoGraphicItem* a, MyPuntoGraphicItem* b) { return a->scenePos().x() < b->scenePos().x(); });
        for (int i = 0; i < nuovi.size(); ++i) {
            const QPointF atteso = kLinea.pointAt(qreal(i + 1) / kPorzioni);
            QVERIFY2(QLineF(nuovi.at(i)->scenePos(), atteso).length() < 1e-6,
                     qPrintable(testo(nuovi.at(i)->scenePos()) + QStringLiteral(" instead of ") + testo(atteso)));
            QCOMPARE(nuovi.at(i)->tipoMarker(), int(attacco));
        }
        // The point page follows the points added.
        QCOMPARE(finestra().ui->comboBox_tipodipunto->currentIndex(), int(attacco));

        QVERIFY(scegliDalMenu("menuModifica", "actionAnnulla"));
        smaltisci();
        QVERIFY(punti().isEmpty());
    }
};

TAVEM_TEST(TestPercorsoPuntiAggancio)
} // namespace
} // namespace tst_percorsopuntiaggancio

#include "tst_percorsopuntiaggancio.moc"
