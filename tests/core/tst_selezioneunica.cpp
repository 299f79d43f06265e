// Whether exactly one item is selected after a selection change: the answer the
// properties page relies on to show the one selected element. It keeps two items known
// to be selected so as not to count a large selection at every change; whatever the
// order of selections, deselections and deletions, and whether the items are registered
// or elements outside the registry, the answer must be the count's.
#include "core/ctipielementi.h"
#include "core/registroitem.h"
#include "core/selezioneaccantonata.h"
#include "tests/testrunner.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QTest>

namespace tst_selezioneunica {
namespace {

class Registrato : public QGraphicsRectItem
{
public:
    Registrato()
        : QGraphicsRectItem(0, 0, 10, 10)
    {
        setFlag(ItemIsSelectable);
        registroItem::registra(this);
    }
    ~Registrato() override { registroItem::rimuovi(this); }
};

// An element outside the registry, as walls are: known alive through its QObject.
class ElementoNonRegistrato : public QGraphicsRectItem, public CTipiElementi
{
public:
    ElementoNonRegistrato()
        : QGraphicsRectItem(0, 0, 10, 10)
    {
        setFlag(ItemIsSelectable);
    }
};

enum class Tipi { Registrati, Elementi, Misti };

QGraphicsRectItem* nuovoItem(Tipi tipi, int n)
{
    if (tipi == Tipi::Elementi || (tipi == Tipi::Misti && n % 2 == 1))
        return new ElementoNonRegistrato;
    return new Registrato;
}

} // namespace
} // namespace tst_selezioneunica

Q_DECLARE_METATYPE(tst_selezioneunica::Tipi)

namespace tst_selezioneunica {

class TestSelezioneUnica : public QObject
{
    Q_OBJECT

private slots:
    void comeIlConteggio_data()
    {
        QTest::addColumn<quint32>("seme");
        QTest::addColumn<Tipi>("tipi");
        const std::pair<const char*, Tipi> tipi[] = {
            {"registered", Tipi::Registrati}, {"elements", Tipi::Elementi}, {"mixed", Tipi::Misti}};
        for (const auto& [nome, t] : tipi) {
            for (quint32 seme : {1u, 7u, 42u, 1234u})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(seme))) << seme << t;
        }
    }

    void comeIlConteggio()
    {
        QFETCH(quint32, seme);
        QFETCH(Tipi, tipi);
        QRandomGenerator caso(seme);
        QGraphicsScene scena;
        QList<QGraphicsRectItem*> items;
        int fatti = 0;
        for (int i = 0; i < 8; ++i) {
            items.append(nuovoItem(tipi, fatti++));
            scena.addItem(items.last());
        }
        for (int passo = 0; passo < 400; ++passo) {
            const int i = int(caso.bounded(items.size()));
            const int mossa = int(caso.bounded(10));
            if (mossa == 0 && items.size() > 2) {
                // A selected item freed in the middle of the changes.
                delete items.takeAt(i);
                if (items.isEmpty())
                    break;
                continue;
            }
            if (mossa == 1 && items.size() < 12) {
                items.append(nuovoItem(tipi, fatti++));
                scena.addItem(items.last());
                continue;
            }
            const bool seleziona = caso.bounded(2) == 0;
            items.at(i)->setSelected(seleziona);
            const bool atteso = scena.selectedItems().size() == 1;
            QCOMPARE(unicoSelezionatoDopo(items.at(i), seleziona), atteso);
        }
        qDeleteAll(items);
    }

    void altraScena()
    {
        // Items known to be selected in one scene say nothing of another.
        QGraphicsScene prima, seconda;
        Registrato a, b, c;
        prima.addItem(&a);
        prima.addItem(&b);
        seconda.addItem(&c);
        a.setSelected(true);
        QVERIFY(unicoSelezionatoDopo(&a, true));
        b.setSelected(true);
        QVERIFY(!unicoSelezionatoDopo(&b, true));
        c.setSelected(true);
        QVERIFY(unicoSelezionatoDopo(&c, true));
        prima.removeItem(&a);
        prima.removeItem(&b);
        seconda.removeItem(&c);
    }
};

} // namespace tst_selezioneunica

using tst_selezioneunica::TestSelezioneUnica;
TAVEM_TEST(TestSelezioneUnica)
#include "tst_selezioneunica.moc"
