// The import walker: one imported drawing under the current floor with a container per
// layer, the entities converted in order each above the last, the drawing placed,
// the work area grown, the drawing selected and its page shown; nothing left behind
// when nothing converts or the walk fails.
#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "exchange/dxfimport/dbdumper.h"
#include "platform/drawingdb/oddbline.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "tests/exchange/importazioneprova.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <optional>

namespace tst_dbdumper {
namespace {

using tavemtest::ConversioniDiProva;
using tavemtest::DisegnoProva;

const QString kPercorso = QStringLiteral("/disegni/pianta.dxf");

struct Esito {
    DXFGraphicsItem* disegno = nullptr;
    std::optional<OdError> errore;
};

Esito importa(FinestraPagina& win, DisegnoProva& d, bool portaDentro, DialogReadWriteDxfDwg* avanzamento = nullptr)
{
    Esito esito;
    DbDumper dumper(win.getScene(), win.currentLayer(), avanzamento, qApp, kPercorso, 1.0,
                    OdString(OdDbBlockTableRecord::modelSpaceStr()), portaDentro, false, false);
    try {
        dumper.dump(d.db.get());
    } catch (const OdError& e) {
        esito.errore = e;
    }
    esito.disegno = dumper.dxfItem();
    return esito;
}

QList<DXFGraphicsItem*> disegniSotto(CTipoLucRec* piano)
{
    QList<DXFGraphicsItem*> disegni;
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* d = dynamic_cast<DXFGraphicsItem*>(figlio))
            disegni << d;
    return disegni;
}

class TestDbDumper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three layers, one off: a container each, in table order, the off one hidden; each
    // line in its layer's container, each entity 0.1 above the one before.
    void layersBecomeContainers()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        DisegnoProva d;
        const OdDbObjectId muri = d.layer(L"Muri");
        const OdDbObjectId spento = d.layer(L"Spento", true);
        d.linea(QLineF(0, 0, 100, 50));
        d.linea(QLineF(10, 10, 60, 80), muri);
        d.linea(QLineF(-20, 5, 40, 30), spento);
        ConversioniDiProva conversioni;
        const qreal zPrima = win.getScene()->zValueMassimo();

        const Esito esito = importa(win, d, false);

        QVERIFY(!esito.errore);
        QVERIFY(esito.disegno);
        QCOMPARE(esito.disegno->parentItem(), static_cast<QGraphicsItem*>(win.piano));
        QCOMPARE(esito.disegno->getNomeLuc(), kPercorso);
        QStringList nomi;
        QList<bool> visibili;
        QList<int> segmenti;
        for (QGraphicsItem* figlio : esito.disegno->childItems()) {
            auto* contenitore = dynamic_cast<CTipoLucRec*>(figlio);
            QVERIFY(contenitore);
            nomi << contenitore->getNomeLuc();
            visibili << (contenitore->isVisible() && contenitore->visibile());
            segmenti << int(contenitore->childItems().size());
        }
        QCOMPARE(nomi, (QStringList{QStringLiteral("0"), QStringLiteral("Muri"), QStringLiteral("Spento")}));
        QCOMPARE(visibili, (QList<bool>{true, true, false}));
        QCOMPARE(segmenti, (QList<int>{1, 1, 1}));
        QCOMPARE(conversioni.linea.zValori.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(qFuzzyCompare(conversioni.linea.zValori.at(i), zPrima + 0.1 * (i + 1)));
        QVERIFY(qFuzzyCompare(win.getScene()->zValueMassimo(), zPrima + 0.3));
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // The item's origin sits at its content's centre (with keep-inside, at the work
    // area's), the content where the conversions put it; the work area grows to hold
    // the drawing, the view shows it with a tenth more on every side; the drawing alone
    // is selected and its page shown.
    void placement_data()
    {
        QTest::addColumn<bool>("portaDentro");
        QTest::newRow("where drawn") << false;
        QTest::newRow("inside the sheet") << true;
    }
    void placement()
    {
        QFETCH(bool, portaDentro);
        PrompterPagina prompter;
        FinestraPagina win;
        const QRectF areaPrima(0, 0, 1000, 800);
        win.gPOG.areaLavoro = areaPrima;
        auto* altro = new CTipoSegRec(QLineF(10, 10, 20, 20), win.piano, &win);
        altro->setSelected(true);
        DisegnoProva d;
        d.linea(QLineF(2000, 100, 2400, 300));
        ConversioniDiProva conversioni;

        const Esito esito = importa(win, d, portaDentro);

        QVERIFY(esito.disegno);
        const QRectF contenuto(2000, -300, 400, 200);
        const QPointF centro = portaDentro ? areaPrima.center() : contenuto.center();
        QCOMPARE(esito.disegno->scenePos(), centro);
        QCOMPARE(esito.disegno->mapRectToScene(esito.disegno->rect()).center(), centro);
        auto* segmento = dynamic_cast<CTipoSegRec*>(esito.disegno->childItems().constFirst()->childItems().constFirst());
        QVERIFY(segmento);
        const QPointF inizio = segmento->mapToScene(segmento->line().p1());
        QCOMPARE(inizio, portaDentro ? QPointF(2000, -100) - contenuto.center() + areaPrima.center() : QPointF(2000, -100));
        const QRectF ingombro = esito.disegno->mapToScene(esito.disegno->rect()).boundingRect();
        QCOMPARE(win.gPOG.areaLavoro, areaPrima.united(ingombro));
        QCOMPARE(win.getScene()->sceneRect(), win.gPOG.areaLavoro);
        const QRectF a = win.gPOG.areaLavoro;
        QCOMPARE(win.m_view->sceneRect(), a.adjusted(-a.width() / 10, -a.height() / 10, a.width() / 10, a.height() / 10));
        QCOMPARE(win.getScene()->selectedItems(), QList<QGraphicsItem*>{esito.disegno});
        // The view fits the selected drawing.
        const QRectF visibile = win.m_view->mapToScene(win.m_view->viewport()->rect()).boundingRect();
        QVERIFY(visibile.contains(esito.disegno->sceneBoundingRect().center()));
        QVERIFY(visibile.width() < esito.disegno->sceneBoundingRect().width() * 2
                || visibile.height() < esito.disegno->sceneBoundingRect().height() * 2);
        QCOMPARE(win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), kDWGDXFPanel);
        QVERIFY(win.updatesEnabled());
        QVERIFY(prompter.avvisi.isEmpty());
    }

    // 2500 entities: the counter is written before entities 0, 1000 and 2000.
    void entityCounterEvery1000()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        DisegnoProva d;
        for (int i = 0; i < 2500; ++i)
            d.linea(QLineF(i, 0, i, 10));
        ConversioniDiProva conversioni;
        DialogReadWriteDxfDwg avanzamento(&win);
        conversioni.linea.etichetta = avanzamento.findChild<QLabel*>(QStringLiteral("label_path"));

        QVERIFY(importa(win, d, false, &avanzamento).disegno);

        QCOMPARE(conversioni.linea.etichette,
                 (QStringList{QStringLiteral("Entity:0/2500"), QStringLiteral("Entity:1000/2500"),
                              QStringLiteral("Entity:2000/2500")}));
    }

    // Nothing converts: the user is told, no item stays, the window draws again and the
    // work area is as it was.
    void nothingConverted()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        win.gPOG.areaLavoro = QRectF(0, 0, 500, 500);
        DisegnoProva d;
        d.entita<OdDbRay>();
        d.entita<OdDbXline>();
        ConversioniDiProva conversioni;

        const Esito esito = importa(win, d, true);

        QVERIFY(!esito.errore);
        QVERIFY(!esito.disegno);
        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Layout importato privo di elementi")});
        QVERIFY(disegniSotto(win.piano).isEmpty());
        QCOMPARE(win.gPOG.areaLavoro, QRectF(0, 0, 500, 500));
        QVERIFY(win.updatesEnabled());
    }

    // A toolkit error halfway: the error goes on to the caller, the half-built drawing
    // and the stacking it took are gone, the window draws again.
    void errorMidWalkLeavesNothing()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        DisegnoProva d;
        for (int i = 0; i < 3; ++i)
            d.linea(QLineF(0, i, 10, i));
        ConversioniDiProva conversioni;
        conversioni.linea.erroreAllaChiamata = 2;
        const qreal zPrima = win.getScene()->zValueMassimo();
        const int elementiPrima = int(win.getScene()->items().size());

        const Esito esito = importa(win, d, false);

        QVERIFY(esito.errore);
        QCOMPARE(toQString(esito.errore->description()), QStringLiteral("guasto di prova"));
        QVERIFY(!esito.disegno);
        QVERIFY(disegniSotto(win.piano).isEmpty());
        QCOMPARE(int(win.getScene()->items().size()), elementiPrima);
        QCOMPARE(win.getScene()->zValueMassimo(), zPrima);
        QVERIFY(win.updatesEnabled());
    }

    // An entity whose layer the table no longer holds lands in layer "0"'s container.
    void unknownLayerGoesToLayerZero()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        DisegnoProva d;
        const OdDbObjectId tolto = d.layer(L"Tolto");
        d.linea(QLineF(0, 0, 50, 50), tolto);
        tolto.safeOpenObject(OdDb::kForWrite)->erase();
        ConversioniDiProva conversioni;

        const Esito esito = importa(win, d, false);

        QVERIFY(esito.disegno);
        const QList<QGraphicsItem*> contenitori = esito.disegno->childItems();
        QCOMPARE(contenitori.size(), 1);
        QCOMPARE(dynamic_cast<CTipoLucRec*>(contenitori.constFirst())->getNomeLuc(),
                 QStringLiteral("0"));
        QCOMPARE(contenitori.constFirst()->childItems().size(), 1);
    }
};

TAVEM_TEST(TestDbDumper)

} // namespace
} // namespace tst_dbdumper

#include "tst_dbdumper.moc"
