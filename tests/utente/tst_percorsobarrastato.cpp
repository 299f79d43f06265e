// The status bar as the pointer goes over the plan: the coordinates label shows each
// point whole, and neither a move nor a click that leaves the selection as it was lays
// the window out again (each new coordinate laid out the status bar and, after it, the
// main window); the labels held at their text's size take the size of each new text.
#include "scene/scene.h"
#include "tests/testrunner.h"
#include "tests/utente/gestiutente.h"
#include "tests/utente/guidautente.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QPolygonF>
#include <QStatusBar>
#include <QTest>

namespace tst_percorsobarrastato {
namespace {

// The widgets of `finestra` laid out again while it lives, by class and name.
class Impaginazioni : public QObject
{
public:
    explicit Impaginazioni(const QWidget* finestra)
        : m_finestra(finestra)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Impaginazioni() override { QCoreApplication::instance()->removeEventFilter(this); }

    QStringList widget;

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::LayoutRequest && oggetto->isWidgetType()
            && static_cast<QWidget*>(oggetto)->window() == m_finestra)
            widget << QStringLiteral("%1 %2").arg(QLatin1String(oggetto->metaObject()->className()), oggetto->objectName());
        return false;
    }

private:
    const QWidget* m_finestra;
};

class TestPercorsoBarraStato : public tavemtest::ProvaUtente
{
    Q_OBJECT

    // A point of the plan's visible area, as fractions of it.
    QPointF nellaVista(qreal fx, qreal fy) const
    {
        const QRect r = vista()->rect();
        return pianta()->mapToScene(QPoint(int(r.width() * fx), int(r.height() * fy)));
    }

    // A free segment drawn across the plan from m_daLinea to m_aLinea, and the arrow
    // taken; m_fuoriLinea is a point of the plan away from it.
    bool lineaDisegnata()
    {
        m_daLinea = nellaVista(0.3, 0.4);
        m_aLinea = nellaVista(0.6, 0.4);
        m_fuoriLinea = nellaVista(0.15, 0.15);
        if (!premi("toolButton_Disegna") || !premi("toolButton_Linea") || !premi("toolButton_Segmento_libero"))
            return false;
        tavemtest::disegnaConGesto(*this, tavemtest::Gesto::Trascina, QPolygonF{m_daLinea, m_aLinea}, m_fuoriLinea);
        return premi("toolButton_Freccia");
    }
    QPointF m_daLinea, m_aLinea, m_fuoriLinea;

private Q_SLOTS:
    void ilPuntatoreNonImpagina_data()
    {
        QTest::addColumn<bool>("selezione");
        QTest::newRow("drawing a line") << false;
        QTest::newRow("selecting") << true;
    }
    void ilPuntatoreNonImpagina()
    {
        QFETCH(bool, selezione);
        QVERIFY(premi(selezione ? "toolButton_Freccia" : "toolButton_Disegna"));
        QLabel* coordinate = finestra().coordinateLabel;
        QVERIFY(coordinate);
        // The first point may change the label's size (from its starting word).
        muovi(nellaVista(0.5, 0.5));
        smaltisci();
        const QString primo = coordinate->text();
        Impaginazioni impaginazioni(&finestra());
        for (const QPointF frazioni : {QPointF(0.2, 0.3), QPointF(0.7, 0.8), QPointF(0.4, 0.6)}) {
            muovi(nellaVista(frazioni.x(), frazioni.y()));
            smaltisci();
            QVERIFY2(coordinate->width() >= coordinate->sizeHint().width(), qPrintable(coordinate->text()));
        }
        QVERIFY(coordinate->text() != primo);
        QVERIFY(coordinate->text().startsWith(QStringLiteral("x: ")));
        QVERIFY2(impaginazioni.widget.isEmpty(), qPrintable(impaginazioni.widget.join(QStringLiteral(", "))));
    }

    // The same click again, on nothing or on the line it picked, with the lock buttons
    // shown: the selection stays as it was.
    void unClicCheNonCambiaNullaNonImpagina_data()
    {
        QTest::addColumn<bool>("sullaLinea");
        QTest::newRow("on nothing") << false;
        QTest::newRow("on the picked line") << true;
    }
    void unClicCheNonCambiaNullaNonImpagina()
    {
        QFETCH(bool, sullaLinea);
        QVERIFY(lineaDisegnata());
        const QPointF da = m_daLinea, a = m_aLinea, vuoto = m_fuoriLinea;
        const QPointF punto = sullaLinea ? (da + a) / 2 : vuoto;
        clicca(punto);
        smaltisci();
        QCOMPARE(finestra().getScene()->selectedItems().isEmpty(), !sullaLinea);
        Impaginazioni impaginazioni(&finestra());
        clicca(punto);
        smaltisci();
        QCOMPARE(finestra().getScene()->selectedItems().isEmpty(), !sullaLinea);
        QVERIFY2(impaginazioni.widget.isEmpty(), qPrintable(impaginazioni.widget.join(QStringLiteral(", "))));
    }

    // The selection's and the scale's labels, held at the size of their text, take the
    // size of each new text, a shorter one too: a label's own size hint never falls below
    // the size it is held at.
    void leEtichetteSonoGrandiQuantoIlTesto()
    {
        const auto quantoIlTesto = [](const QLabel* etichetta) {
            QLabel libera(etichetta->text());
            libera.setFont(etichetta->font());
            return etichetta->width() == libera.sizeHint().width() && etichetta->height() == libera.sizeHint().height();
        };
        QLabel* selezione = finestra().selezioneLabel;
        QLabel* scala = finestra().scalaLabel;
        QVERIFY(selezione && scala);
        QVERIFY(lineaDisegnata());
        const QPointF da = m_daLinea, a = m_aLinea, vuoto = m_fuoriLinea;
        QStringList visti;
        for (const QPointF punto : {(da + a) / 2, vuoto, (da + a) / 2, vuoto}) {
            clicca(punto);
            smaltisci();
            visti << selezione->text();
            QVERIFY2(quantoIlTesto(selezione), qPrintable(selezione->text()));
        }
        QVERIFY2(visti.at(0) != visti.at(1), qPrintable(visti.join(QStringLiteral(", "))));
        const QString prima = scala->text();
        rotella(nellaVista(0.5, 0.5), 3);
        QVERIFY2(quantoIlTesto(scala), qPrintable(scala->text()));
        QVERIFY(scala->text() != prima);
        rotella(nellaVista(0.5, 0.5), -3);
        QVERIFY2(quantoIlTesto(scala), qPrintable(scala->text()));
    }
};

TAVEM_TEST(TestPercorsoBarraStato)
} // namespace
} // namespace tst_percorsobarrastato

#include "tst_percorsobarrastato.moc"
