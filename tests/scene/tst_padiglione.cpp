// The hip roof generator called as the polygon tool calls it, with the drawn outline.
#include "core/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/tgenerapadiglione.h"
#include "tests/mesh/finestramesh.h"
#include "tests/scene/contorniprova.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <memory>

namespace tst_padiglione {
namespace {

using contorniProva::stessoContorno;

constexpr qreal kScarto = 1e-6;
constexpr qreal kQuotaDisegno = 280;
constexpr qreal kSpessoreDisegno = 12;

QList<CTipoSolSpezRec*> falde(CTipoLucRec* piano)
{
    QList<CTipoSolSpezRec*> trovate;
    for (QGraphicsItem* figlio : piano->childItems())
        if (auto* p = dynamic_cast<CTipoSolSpezRec*>(figlio); p && p->isVisible())
            trovate.append(p);
    return trovate;
}

// The drawn outline, as the polygon tool leaves it before the generator runs: not on
// any floor.
std::unique_ptr<CTipoSolSpezRec> disegnato(MainWindow* win, const QPolygonF& contorno)
{
    auto p = std::make_unique<CTipoSolSpezRec>(contorno, nullptr);
    p->setMyDocument(win);
    p->setQuota(kQuotaDisegno);
    p->setSpessoreSolaio(kSpessoreDisegno);
    return p;
}

// The pitch whose first two vertices are the eave a-b.
CTipoSolSpezRec* faldaSu(const QList<CTipoSolSpezRec*>& tutte, QPointF a, QPointF b)
{
    for (CTipoSolSpezRec* f : tutte) {
        const QPolygonF p = f->getScenePolygon();
        if (p.size() > 1 && p.at(0) == a && p.at(1) == b)
            return f;
    }
    return nullptr;
}

class TestPadiglione : public QObject
{
    Q_OBJECT

private slots:
    // A 1000 × 600 rectangle at 30°: trapezoids on the long sides with the ridge 300 from
    // the eave, triangles on the short sides, ridge at tan 30° × 300; one entry, which
    // one undo takes back whole.
    void rectangleGivesTwoTrapezoidsAndTwoTriangles()
    {
        FinestraMesh win;
        contorniProva::PrompterAnnota prompter;
        const QPointF a(0, 0), b(1000, 0), c(1000, 600), d(0, 600);
        // A repeated vertex is merged, not left as an eave without length.
        const auto contorno = disegnato(&win, QPolygonF({a, b, b, c, d}));
        TGeneraPadiglione generatore(&win);
        generatore.Main(contorno.get(), win.defaultPolygon()->pendenzaSol() / 100);

        const auto tutte = falde(win.piano);
        QCOMPARE(tutte.size(), 4);
        QCOMPARE(generatore.falde(), 4);
        struct Atteso {
            QPointF a, b;
            QPolygonF falda;
        };
        const QPointF r1(300, 300), r2(700, 300);
        const Atteso attese[] = {{a, b, {a, b, r2, r1}}, {b, c, {b, c, r2}}, {c, d, {c, d, r1, r2}}, {d, a, {d, a, r1}}};
        const qreal colmo = std::tan(qDegreesToRadians(30.0)) * 300;
        for (const Atteso& atteso : attese) {
            CTipoSolSpezRec* f = faldaSu(tutte, atteso.a, atteso.b);
            QVERIFY2(f, qPrintable(QDebug::toString(atteso.falda)));
            QVERIFY2(stessoContorno(f->getScenePolygon(), atteso.falda, kScarto),
                     qPrintable(QDebug::toString(f->getScenePolygon())));
            QCOMPARE(f->mz.size(), atteso.falda.size());
            QVERIFY(qFuzzyIsNull(f->mz.at(0)) && qFuzzyIsNull(f->mz.at(1)));
            for (qsizetype k = 2; k < f->mz.size(); ++k)
                QVERIFY2(std::abs(f->mz.at(k) - colmo) < 1e-6, qPrintable(QString::number(f->mz.at(k))));
            QCOMPARE(f->tipo3D(), tetto);
            QVERIFY(f->chiuso());
            QCOMPARE(f->quota(), kQuotaDisegno);
            QCOMPARE(f->spessoreSolaio(), kSpessoreDisegno);
            QCOMPARE(f->myDocument(), static_cast<MainWindow*>(&win));
        }
        QVERIFY(std::abs(colmo - 173.2) < 0.01);
        QVERIFY(prompter.avvisi.isEmpty());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Tetto a padiglione"));
        QCOMPARE(contorno->parentItem(), nullptr);
        win.undoStack->undo();
        QVERIFY(falde(win.piano).isEmpty());
    }

    // A square gives four triangles meeting at its centre, drawn either way round.
    void squareGivesFourTrianglesToItsCentre_data()
    {
        QTest::addColumn<QPolygonF>("contorno");
        QTest::newRow("clockwise") << QPolygonF({QPointF(0, 0), QPointF(600, 0), QPointF(600, 600), QPointF(0, 600)});
        QTest::newRow("anticlockwise")
            << QPolygonF({QPointF(0, 0), QPointF(0, 600), QPointF(600, 600), QPointF(600, 0)});
    }

    void squareGivesFourTrianglesToItsCentre()
    {
        QFETCH(QPolygonF, contorno);
        FinestraMesh win;
        TGeneraPadiglione generatore(&win);
        generatore.Main(disegnato(&win, contorno).get(), 0.3);
        const auto tutte = falde(win.piano);
        QCOMPARE(tutte.size(), 4);
        for (qsizetype i = 0; i < contorno.size(); ++i) {
            const QPolygonF triangolo({contorno.at(i), contorno.at((i + 1) % 4), QPointF(300, 300)});
            bool trovato = false;
            for (CTipoSolSpezRec* f : tutte)
                trovato = trovato || stessoContorno(f->getScenePolygon(), triangolo, kScarto);
            QVERIFY2(trovato, qPrintable(QDebug::toString(triangolo)));
        }
    }

    // An L-shaped outline: every pitch rises from its eave, lies inside the outline, and
    // the pitches together cover the outline's area.
    void lShapeIsCoveredByItsPitches()
    {
        FinestraMesh win;
        const QPolygonF elle({QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 400), QPointF(400, 400),
                              QPointF(400, 1000), QPointF(0, 1000)});
        TGeneraPadiglione generatore(&win);
        generatore.Main(disegnato(&win, elle).get(), 0.3);
        const auto tutte = falde(win.piano);
        QCOMPARE(tutte.size(), elle.size());
        qreal area = 0;
        for (CTipoSolSpezRec* f : tutte) {
            const QPolygonF p = f->getScenePolygon();
            qreal a = 0;
            for (qsizetype k = 0; k < p.size(); ++k)
                a += p.at(k).x() * p.at((k + 1) % p.size()).y() - p.at((k + 1) % p.size()).x() * p.at(k).y();
            area += std::abs(a) / 2;
            for (qsizetype k = 2; k < f->mz.size(); ++k)
                QVERIFY(f->mz.at(k) > 0);
        }
        QVERIFY2(std::abs(area - (1000 * 400 + 400 * 600)) < 1, qPrintable(QString::number(area)));
    }

    // Fewer than three distinct vertices: nothing, and no entry.
    void degenerateOutlineAddsNothing()
    {
        FinestraMesh win;
        TGeneraPadiglione generatore(&win);
        generatore.Main(disegnato(&win, QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 0)})).get(), 0.3);
        QVERIFY(falde(win.piano).isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestPadiglione)

} // namespace
} // namespace tst_padiglione

#include "tst_padiglione.moc"
