// The scene's index, suspended while many items change and rebuilt after: the rebuilt index
// divides the scene's area again, so that a lookup near one item is handed only the items
// around it, not every item of the scene.
#include "commands/indicesospeso.h"
#include "tests/testrunner.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTest>

namespace tst_indicesospeso {
namespace {

constexpr int kLatoGriglia = 20;
constexpr qreal kPasso = 50;
constexpr qreal kLatoItem = 10;

// A lookup's probe that counts the candidates the index hands it.
class SondaContante : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    bool collidesWithItem(const QGraphicsItem* altro, Qt::ItemSelectionMode modo) const override
    {
        ++candidati;
        return QGraphicsRectItem::collidesWithItem(altro, modo);
    }
    mutable int candidati = 0;
};

// The candidates of one lookup around the middle item of the grid, which must find it.
int candidatiDiUnaRicerca(const QGraphicsScene& scena)
{
    const QPointF centro(kLatoGriglia / 2 * kPasso, kLatoGriglia / 2 * kPasso);
    SondaContante sonda(QRectF(centro, QSizeF(kLatoItem, kLatoItem)));
    const QList<QGraphicsItem*> trovati = scena.collidingItems(&sonda, Qt::IntersectsItemBoundingRect);
    return trovati.size() == 1 ? sonda.candidati : -1;
}

class TestIndiceSospeso : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rebuiltIndexDividesTheSceneAgain_data()
    {
        QTest::addColumn<bool>("sospeso");
        QTest::newRow("index as built") << false;
        QTest::newRow("index suspended and rebuilt") << true;
    }

    void rebuiltIndexDividesTheSceneAgain()
    {
        QFETCH(bool, sospeso);
        QGraphicsScene scena;
        scena.setSceneRect(0, 0, kLatoGriglia * kPasso, kLatoGriglia * kPasso);
        for (int i = 0; i < kLatoGriglia * kLatoGriglia; ++i) {
            auto* item = new QGraphicsRectItem((i % kLatoGriglia) * kPasso, (i / kLatoGriglia) * kPasso, kLatoItem, kLatoItem);
            scena.addItem(item);
        }
        if (sospeso) {
            scena.collidingItems(scena.items().constFirst());
            const IndiceSospeso indice(&scena);
        }
        const int chiesti = candidatiDiUnaRicerca(scena);
        QVERIFY2(chiesti >= 1 && chiesti <= kLatoGriglia, qPrintable(QString::number(chiesti)));
    }
};

} // namespace

TAVEM_TEST(TestIndiceSospeso)

} // namespace tst_indicesospeso

#include "tst_indicesospeso.moc"
