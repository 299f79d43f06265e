// Reshaping by grips onto what is already drawn: each kind drawn with its palette tool,
// a segment drawn beside it, then a grip of the element (or a dimension's line) dragged
// by hand to just short of the segment's end. The point the grip stands for must land on
// that end exactly, as the snapping engine puts it, not where the hand let go.
#include "core/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "scene/myarcgraphicitem.h"
#include "scene/recthandle.h"
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/guidautente.h"
#include "tests/utente/stanzautente.h"

#include <QGraphicsView>
#include <QLineF>
#include <QTest>

#include <QtMath>

#include <cmath>
#include <functional>

namespace tst_percorsoagganciogrip {
namespace {

// Longer than a button's animated click.
constexpr int kAttesaMano = 250;
// How far short of the segment's end the hand lets go, in screen pixels: inside the
// snapping engine's reach.
constexpr QPointF kScartoMano(2, -2);
// The segment runs from its end this way, as a share of the plan shown.
constexpr QPointF kSegmento(0.1, 0.02);
// A framed text's only movable grip: the frame's bottom-right corner.
constexpr int kGripAngoloTesto = 2;

enum Tipo { kTesto, kArco, kCerchio, kSettore, kEstremoQuota, kLineaQuota };

// What one case drew, where a click picks it, what the hand takes and how to read
// where the dragged point ended, in scene coordinates.
struct Presa {
    QGraphicsItem* elemento = nullptr;
    QPointF clic;
    std::function<QPointF()> da;     // the grip, or a point of the dimension's line
    std::function<QPointF()> arrivo;
};

// Where the element's grip of that index stands; a point no drag reaches when it has none.
QPointF grip(QGraphicsItem* elemento, int indice)
{
    for (QGraphicsItem* figlio : elemento->childItems())
        if (auto* g = figlio->type() == tipoItem(TYPE_HANDLE) ? dynamic_cast<RectHandle*>(figlio) : nullptr;
            g && g->index() == indice)
            return g->scenePos();
    return QPointF(qInf(), qInf());
}

bool stesso(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

QString testo(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 6).arg(p.y(), 0, 'f', 6);
}

class TestPercorsoAgganciaGrip : public tavemtest::ProvaUtente
{
    Q_OBJECT

protected:
    void preparaClasse() override { m_visibile = pianta()->mapToScene(vista()->rect()).boundingRect(); }
    void chiudiFunzione() override
    {
        premi("toolButton_Freccia");
        finestra().getScene()->clearSelection();
        // Each case starts on an empty floor, so nothing of the last one is snapped to:
        // what the tools drew goes with undo, the sector with its document.
        while (finestra().undoStack->index() > m_vociInizio)
            finestra().undoStack->undo();
        if (m_settore) {
            finestra().getScene()->removeItem(m_settore);
            delete m_settore;
            m_settore = nullptr;
        }
        smaltisci();
    }

private:
    QRectF m_visibile;
    int m_vociInizio = 0;
    MyArcGraphicItem* m_settore = nullptr;

    QPointF qui(qreal x, qreal y) const
    {
        return m_visibile.topLeft() + QPointF(x * m_visibile.width(), y * m_visibile.height());
    }
    // Screen pixels as scene centimetres at the plan's zoom.
    QPointF pixel(QPointF p) const { return p / pianta()->transform().m11(); }

    template <typename T>
    T* ultimo(int tipo) const
    {
        const QList<T*> vivi = tavemtest::viviDel<T>(finestra().currentLayer());
        for (auto it = vivi.crbegin(); it != vivi.crend(); ++it)
            if ((*it)->type() == tipoItem(tipo))
                return *it;
        return nullptr;
    }
    void strumento(const char* pulsante, const char* opzione)
    {
        QVERIFY(premi("toolButton_Disegna"));
        QVERIFY(premi(pulsante));
        smaltisci(kAttesaMano);
        QVERIFY(premi(opzione));
    }
    void clicchi(const QList<QPointF>& punti)
    {
        for (const QPointF& p : punti) {
            muovi(p);
            clicca(p);
        }
    }
    void selezionaConClic(QGraphicsItem* elemento, QPointF dove)
    {
        QVERIFY(premi("toolButton_Freccia"));
        finestra().getScene()->clearSelection();
        clicca(dove);
        QVERIFY2(elemento->isSelected(), "a click with the selection tool picks the element");
    }

    // Draws the element of the case with its tool and picks it; what to drag and how to
    // read where it went.
    Presa disegna(Tipo tipo)
    {
        switch (tipo) {
        case kTesto: {
            // The text tool's framed mode: the frame dragged out, then typed into.
            strumento("toolButton_Testo", "toolButton_testoinrettangolo");
            trascina(qui(0.2, 0.3), qui(0.35, 0.4));
            QTest::keyClicks(vista(), QStringLiteral("Pianta"));
            smaltisci();
            auto* t = ultimo<CTipoTxtRec>(TYPE_TEXT);
            if (!t)
                return {};
            premi("toolButton_Freccia");
            clicca(qui(0.95, 0.05));
            return {t, t->sceneBoundingRect().center(), [t] { return grip(t, kGripAngoloTesto); },
                    [t] { return t->mapToScene(t->rectDraw().bottomRight()); }};
        }
        case kArco: {
            strumento("toolButton_Archi", "toolButton_archi3punti");
            clicchi({qui(0.2, 0.4), qui(0.4, 0.4), qui(0.3, 0.3)});
            auto* a = ultimo<CTipoArcoRec>(TYPE_ARC);
            if (!a)
                return {};
            return {a, qui(0.3, 0.3), [a] { return grip(a, CTipoArcoRec::kGripFine); },
                    [a] { return a->mapToScene(a->puntoFinale()); }};
        }
        case kCerchio: {
            strumento("toolButton_Cerchi", "toolButton_cerchiraggio");
            trascina(qui(0.3, 0.35), qui(0.35, 0.35));
            auto* c = ultimo<CTipoEllisseRec>(TYPE_CIRCLE);
            if (!c)
                return {};
            return {c, c->mapToScene(c->center() - QPointF(c->radius(), 0)),
                    [c] { return grip(c, CTipoEllisseRec::kGripBassoDestra); },
                    [c] { return c->mapToScene(c->rect().bottomRight()); }};
        }
        case kSettore: {
            // No tool draws a sector: it comes with a document, as this one does. The
            // arcs' button arms the kind a click picks.
            premi("toolButton_Archi");
            auto* s = m_settore = new MyArcGraphicItem(finestra().currentLayer());
            s->setMyDocument(&finestra());
            s->setPos(qui(0.3, 0.35));
            s->setRaggio(m_visibile.width() * 0.08);
            s->setAngoli(30, 120);
            s->setSelectableMovable();
            s->addHandles();
            s->addLabels();
            // Picked on its arc, as a circle is on its outline.
            auto sullArco = [s](qreal gradi) {
                const qreal a = qDegreesToRadians(gradi);
                return s->mapToScene(s->center() + s->radius() * QPointF(std::cos(a), -std::sin(a)));
            };
            return {s, sullArco(75),
                    [s] { return grip(s, MyArcGraphicItem::kGripFine); },
                    [s] { return grip(s, MyArcGraphicItem::kGripFine); }};
        }
        case kEstremoQuota:
        case kLineaQuota: {
            strumento("toolButton_Dimension", "toolButton_quoteestremi");
            // The two ends, Return into the positioning, a click on the line's place.
            clicchi({qui(0.2, 0.4), qui(0.45, 0.4)});
            tasto(Qt::Key_Return);
            clicchi({qui(0.3, 0.45)});
            premi("toolButton_Freccia");
            auto* q = ultimo<CTipoQuoteRec>(TYPE_DIMENSION);
            if (!q)
                return {};
            const QPolygonF punti = q->getScenePolygon();
            const QPointF sullaLinea = punti.first() + (punti.last() - punti.first()) / 4;
            if (tipo == kLineaQuota)
                return {q, sullaLinea, [sullaLinea] { return sullaLinea; },
                        [q] { return q->getScenePolygon().first(); }};
            return {q, sullaLinea, [q] { return grip(q, int(q->polygon().size()) - 1); },
                    [q] { return q->getScenePolygon().last(); }};
        }
        }
        return {};
    }

private Q_SLOTS:
    void laPresaCadeSullEstremo_data()
    {
        QTest::addColumn<int>("tipo");
        // Where the segment's end goes, as a share of the plan shown: clear of the
        // element, a short drag from the grip.
        QTest::addColumn<QPointF>("fine");
        QTest::newRow("text frame corner") << int(kTesto) << QPointF(0.42, 0.48);
        QTest::newRow("arc end") << int(kArco) << QPointF(0.3, 0.5);
        QTest::newRow("circle corner") << int(kCerchio) << QPointF(0.42, 0.5);
        QTest::newRow("sector end") << int(kSettore) << QPointF(0.15, 0.15);
        QTest::newRow("dimension end") << int(kEstremoQuota) << QPointF(0.52, 0.53);
        QTest::newRow("dimension line") << int(kLineaQuota) << QPointF(0.3, 0.56);
    }
    void laPresaCadeSullEstremo()
    {
        QFETCH(int, tipo);
        QFETCH(QPointF, fine);
        m_vociInizio = finestra().undoStack->index();
        // First the segment, so that the element is picked last and keeps its grips.
        strumento("toolButton_Linea", "toolButton_Segmento_libero");
        trascina(qui(fine.x() + kSegmento.x(), fine.y() + kSegmento.y()), qui(fine.x(), fine.y()));
        auto* segmento = ultimo<CTipoSegRec>(TYPE_SEGMENTI);
        QVERIFY(segmento);
        const QPointF estremo = segmento->mapToScene(segmento->line().p2());

        const Presa presa = disegna(Tipo(tipo));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(presa.elemento, "the tool drew the element");
        selezionaConClic(presa.elemento, presa.clic);
        if (QTest::currentTestFailed())
            return;
        const QPointF da = presa.da();
        QVERIFY2(qIsFinite(da.x()), "the picked element shows its grip");

        trascinaTenendo(da, estremo + pixel(kScartoMano));
        const QPointF arrivo = presa.arrivo();
        if (tipo == kEstremoQuota || tipo == kLineaQuota) {
            // A dimension keeps its direction: its end slides along it to the foot under
            // the segment's end, its line moves across to pass through it.
            const bool linea = tipo == kLineaQuota;
            QVERIFY2(linea ? qAbs(arrivo.y() - estremo.y()) < 1e-6 : qAbs(arrivo.x() - estremo.x()) < 1e-6,
                     qPrintable(testo(arrivo) + QStringLiteral(" for the end ") + testo(estremo)));
        } else {
            QVERIFY2(stesso(arrivo, estremo), qPrintable(testo(arrivo) + QStringLiteral(" for the end ") + testo(estremo)));
        }
    }
};

TAVEM_TEST(TestPercorsoAgganciaGrip)
} // namespace
} // namespace tst_percorsoagganciogrip

#include "tst_percorsoagganciogrip.moc"
