// Whether exactly one item is selected after a selection change: the answer the
// properties page relies on to show the one selected element. It keeps two items known
// to be selected so as not to count a large selection at every change; whatever the
// order of selections, deselections and deletions, the answer must be the count's.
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

} // namespace

class TestSelezioneUnica : public QObject
{
    Q_OBJECT

private slots:
    void comeIlConteggio_data()
    {
        QTest::addColumn<quint32>("seme");
        for (quint32 seme : {1u, 7u, 42u, 1234u})
            QTest::newRow(qPrintable(QString::number(seme))) << seme;
    }

    void comeIlConteggio()
    {
        QFETCH(quint32, seme);
        QRandomGenerator caso(seme);
        QGraphicsScene scena;
        QList<Registrato*> items;
        for (int i = 0; i < 8; ++i) {
            items.append(new Registrato);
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
                items.append(new Registrato);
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
