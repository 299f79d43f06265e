// Linear dimensions of a drawing through the import command: which point comes first,
// the dimension laid on the drawing's dimension line, the default dimension's look,
// the other kinds left out, and the user's dimension mode kept.
#include "app/mainwindow.h"
#include "elements/ctipoquoterec.h"
#include "exchange/dxfimport/conversionequote.h"
#include "tests/exchange/fixtureimportate.h"
#include "tests/exchange/importazioneprova.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cmath>
#include <memory>

namespace tst_importaquote {
namespace {

using tavemtest::elementiLayer;
using tavemtest::importaFixture;
using tavemtest::kUnitaMetri;
using tavemtest::livelloImportato;

// The fixture is imported in metres.
constexpr double kK = 100;
constexpr double kToll = 1e-2;

bool vicino(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < kToll;
}

QString testoPunti(const QPolygonF& punti)
{
    QStringList parti;
    for (const QPointF& p : punti)
        parti << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parti.join(QLatin1Char(' '));
}

class TestImportaQuote : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrompterPagina> m_prompter;
    std::unique_ptr<FinestraPagina> m_win;

    CTipoQuoteRec* quotaSola(const QString& layer)
    {
        const QList<CTipoQuoteRec*> quote = elementiLayer<CTipoQuoteRec>(m_win->piano, layer);
        return quote.size() == 1 ? quote.constFirst() : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_prompter = std::make_unique<PrompterPagina>();
        m_win = std::make_unique<FinestraPagina>();
        m_win->modoOperativoQuote = kOrizzontale;
        importaFixture(m_win.get(), "quote.dxf", kUnitaMetri);
        QVERIFY2(m_prompter->avvisi.isEmpty(), qPrintable(m_prompter->avvisi.join('|')));
    }

    // Rotation 0 from (10, 0) to (0, 5): ordered by x, measured horizontally, on the
    // horizontal through the dimension-line point (y = 8).
    void rotatedMeasuresAlongItsAngle()
    {
        CTipoQuoteRec* quota = quotaSola(QStringLiteral("Ruotata"));
        QVERIFY(quota);
        const QPolygonF punti = quota->mapToScene(quota->polygon());
        QVERIFY2(punti.size() == 2 && vicino(punti.at(0), QPointF(0, -8 * kK)) && vicino(punti.at(1), QPointF(10 * kK, -8 * kK)),
                 qPrintable(testoPunti(punti)));
    }

    // From (0, 5) to (10, 0): a horizontal dimension starts at the left point, a
    // vertical one (the diagonals included) at the lower one in the drawing.
    void firstPointByRotation_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<bool>("primoIlSinistro");
        QTest::newRow("0") << "R0" << true;
        QTest::newRow("pi") << "R180" << true;
        QTest::newRow("pi/4") << "R45" << false;
        QTest::newRow("-pi/4") << "Rm45" << false;
        QTest::newRow("3pi/4") << "R135" << false;
        QTest::newRow("-3pi/4") << "Rm135" << false;
        QTest::newRow("pi/2") << "R90" << false;
    }
    void firstPointByRotation()
    {
        QFETCH(QString, layer);
        QFETCH(bool, primoIlSinistro);
        CTipoQuoteRec* quota = quotaSola(layer);
        QVERIFY(quota);
        const QPolygonF punti = quota->mapToScene(quota->polygon());
        QCOMPARE(punti.size(), 2);
        // Laid on its line the dimension moved across its direction only: along it, its
        // first point still stands where the point it started from does.
        const QPointF d = punti.at(1) - punti.at(0);
        QVERIFY(std::hypot(d.x(), d.y()) > kToll);
        const QPointF u = d / std::hypot(d.x(), d.y());
        const auto lungo = [&u](const QPointF& p) { return QPointF::dotProduct(p, u); };
        const QPointF sinistro(0, -5 * kK);
        const QPointF basso(10 * kK, 0);
        const QPointF atteso = primoIlSinistro ? sinistro : basso;
        QVERIFY2(qAbs(lungo(punti.at(0)) - lungo(atteso)) < kToll, qPrintable(testoPunti(punti)));
    }

    // (0, 0)-(3, 4) with its line through (-4, 3): parallel to the segment, through
    // (-4k, -3k), measuring 5k.
    void alignedParallelThroughItsLine()
    {
        CTipoQuoteRec* quota = quotaSola(QStringLiteral("Allineata"));
        QVERIFY(quota);
        const QPolygonF punti = quota->mapToScene(quota->polygon());
        QCOMPARE(punti.size(), 2);
        QVERIFY2(vicino(punti.at(0), QPointF(-4 * kK, -3 * kK)), qPrintable(testoPunti(punti)));
        QVERIFY2(vicino(punti.at(1), QPointF(-1 * kK, -7 * kK)), qPrintable(testoPunti(punti)));
        QVERIFY(qAbs(QLineF(punti.at(0), punti.at(1)).length() - 5 * kK) < kToll);
    }

    // The look is the window's default dimension's, with one measure label a span.
    void defaultDimensionLook()
    {
        CTipoQuoteRec* quota = quotaSola(QStringLiteral("Allineata"));
        QVERIFY(quota);
        const CTipoQuoteRec* modello = m_win->m_defaultDimension;
        QVERIFY(modello);
        QCOMPARE(quota->font(), modello->font());
        QCOMPARE(quota->trattini(), modello->trattini());
        QCOMPARE(quota->distanzaTesto(), modello->distanzaTesto());
        QCOMPARE(quota->spessore(), modello->spessore());
        QCOMPARE(quota->sfondoOpaco(), modello->sfondoOpaco());
        QCOMPARE(quota->etichette().size(), 1);
        QCOMPARE(quota->markers().size(), 2);
        QCOMPARE(quota->pen().color(), QColor(Qt::black));
        QVERIFY(quota->flags() & QGraphicsItem::ItemIsSelectable);
    }

    // Angular, radial, diametric and ordinate dimensions, leaders and tables: nothing,
    // and no error (checked in initTestCase).
    void otherKindsMakeNothing()
    {
        QVERIFY(livelloImportato(m_win->piano, QStringLiteral("Altre")));
        QCOMPARE(elementiLayer<QGraphicsItem>(m_win->piano, QStringLiteral("Altre")).size(), 0);
    }

    // The conversions set the dimension mode as they go; the user's comes back.
    void userDimensionModeKept()
    {
        QCOMPARE(m_win->modoOperativoQuote, kOrizzontale);
    }

    // An import that fails after its dimensions gives the mode back too.
    void userDimensionModeKeptWhenTheImportFails()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        win.modoOperativoQuote = kVerticale;
        OdStaticRxObject<tavemtest::ConversioneLinea> guasta;
        guasta.erroreAllaChiamata = 1;
        // The conversions are attached once the options box is up: the line's is
        // replaced by one that fails, on the line drawn after every dimension.
        const tavemtest::RispostaOpzioni risposta([&guasta](DialogDxfDwgOptions* d) {
            OdDbLine::desc()->addX(OdDbEntity_Dumper::desc(), &guasta);
            d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(kUnitaMetri);
            d->accept();
        });

        ImportaDxfDwg(&win, QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/quote.dxf"));

        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Dxf/Dwg Error:guasto di prova")});
        QCOMPARE(guasta.chiamate, 1);
        QCOMPARE(win.modoOperativoQuote, kVerticale);
    }

    void horizontalOrVertical_data()
    {
        QTest::addColumn<double>("theta");
        QTest::addColumn<bool>("orizzontale");
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("pi") << M_PI << true;
        QTest::newRow("-pi") << -M_PI << true;
        QTest::newRow("0.7") << 0.7 << true;
        QTest::newRow("-0.7") << -0.7 << true;
        QTest::newRow("2.4") << 2.4 << true;
        QTest::newRow("pi/4") << M_PI_4 << false;
        QTest::newRow("-pi/4") << -M_PI_4 << false;
        QTest::newRow("3pi/4") << 3 * M_PI_4 << false;
        QTest::newRow("-3pi/4") << -3 * M_PI_4 << false;
        QTest::newRow("pi/2") << M_PI_2 << false;
        QTest::newRow("-pi/2") << -M_PI_2 << false;
    }
    void horizontalOrVertical()
    {
        QFETCH(double, theta);
        QFETCH(bool, orizzontale);
        QCOMPARE(quotaRuotataOrizzontale(theta), orizzontale);
    }

    void cleanupTestCase()
    {
        m_win.reset();
        m_prompter.reset();
    }
};

TAVEM_TEST(TestImportaQuote)

} // namespace
} // namespace tst_importaquote

#include "tst_importaquote.moc"
