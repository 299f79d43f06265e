// Join-and-cut from the palette: two segments or two walls meet where their axes cross,
// as one undo entry that gives back the drawing as it was.
#include "app/formmainwindow.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/editing/selezioneprova.h"
#include "tests/testrunner.h"

#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <tuple>

namespace tst_congiungitaglia {
namespace {

using Linee = QList<QLineF>;

// The visible segments of the floor, each as its scene line, in a stable order.
Linee lineeVisibili(FinestraTrasforma& win)
{
    Linee linee;
    for (CTipoSegRec* s : visibili<CTipoSegRec>(win.piano))
        linee << lineaScena(s);
    std::sort(linee.begin(), linee.end(), [](const QLineF& a, const QLineF& b) {
        return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2()) < std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    return linee;
}

Linee assiVisibili(FinestraTrasforma& win)
{
    Linee assi;
    for (CTipoMurRec* m : visibili<CTipoMurRec>(win.piano)) {
        QLineF asse = m->getAxeScene();
        OrdinaSegmentoCm(asse);
        assi << asse;
    }
    std::sort(assi.begin(), assi.end(), [](const QLineF& a, const QLineF& b) {
        return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2()) < std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    return assi;
}

bool lineeVicine(const Linee& a, const Linee& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!vicini(a.at(i).p1(), b.at(i).p1(), 1e-6) || !vicini(a.at(i).p2(), b.at(i).p2(), 1e-6))
            return false;
    }
    return true;
}

QString testo(const Linee& linee)
{
    QStringList parti;
    for (const QLineF& l : linee)
        parti << QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    return parti.join(QLatin1Char(' '));
}

class TestCongiungiTaglia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The two buttons on pairs of segments: a crossing splits both (the remainders new and
    // selected) or keeps the longer parts (a segment cut in half keeps its second part);
    // an open L lengthens both; one undo gives back the two segments.
    void segments_data()
    {
        QTest::addColumn<QLineF>("primo");
        QTest::addColumn<QLineF>("secondo");
        QTest::addColumn<bool>("elimina");
        QTest::addColumn<Linee>("attese");
        QTest::addColumn<int>("nuoveSelezionate");
        const QLineF a(0, 0, 200, 0);
        const QLineF b(100, -100, 100, 50);
        QTest::newRow("crossing, split") << a << b << false
                                         << Linee{QLineF(0, 0, 100, 0), QLineF(100, -100, 100, 0),
                                                  QLineF(100, 0, 100, 50), QLineF(100, 0, 200, 0)}
                                         << 2;
        QTest::newRow("crossing, pieces deleted")
            << a << b << true << Linee{QLineF(100, -100, 100, 0), QLineF(100, 0, 200, 0)} << 0;
        QTest::newRow("open L") << QLineF(0, 0, 80, 0) << QLineF(100, 30, 100, 90) << false
                                << Linee{QLineF(0, 0, 100, 0), QLineF(100, 0, 100, 90)} << 0;
        QTest::newRow("crossing at the first end") << QLineF(99.95, 0, 200, 0) << b << false
                                                   << Linee{QLineF(100, -100, 100, 0), QLineF(100, 0, 100, 50),
                                                            QLineF(100, 0, 200, 0)}
                                                   << 1;
    }
    void segments()
    {
        QFETCH(QLineF, primo);
        QFETCH(QLineF, secondo);
        QFETCH(bool, elimina);
        QFETCH(Linee, attese);
        QFETCH(int, nuoveSelezionate);
        FinestraTrasforma win;
        CTipoSegRec* s0 = win.segmento(primo);
        CTipoSegRec* s1 = win.segmento(secondo);
        const Linee prima = lineeVisibili(win);
        selezionaElementi(win, {s0, s1});
        (elimina ? win.ui->toolButton_CongiunziTagliaElimina : win.ui->toolButton_CongiungiTaglia)->click();

        const Linee dopo = lineeVisibili(win);
        QVERIFY2(lineeVicine(dopo, attese), qPrintable(testo(dopo)));
        int nuove = 0;
        for (CTipoSegRec* s : visibili<CTipoSegRec>(win.piano)) {
            if (s != s0 && s != s1) {
                QVERIFY(s->isSelected());
                ++nuove;
            }
        }
        QCOMPARE(nuove, nuoveSelezionate);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Congiungi e taglia"));
        QVERIFY(win.prompter.avvisi.isEmpty());

        win.undoStack->undo();
        QVERIFY2(lineeVicine(lineeVisibili(win), prima), qPrintable(testo(lineeVisibili(win))));
        win.undoStack->redo();
        QVERIFY(lineeVicine(lineeVisibili(win), attese));
    }

    // Parallel or collinear elements have no crossing: the user is told and nothing is
    // recorded.
    void parallelAxesRefused_data()
    {
        QTest::addColumn<bool>("muri");
        QTest::addColumn<QLineF>("secondo");
        QTest::newRow("parallel segments") << false << QLineF(0, 50, 100, 50);
        QTest::newRow("collinear segments") << false << QLineF(150, 0, 300, 0);
        QTest::newRow("parallel walls") << true << QLineF(0, 100, 200, 100);
    }
    void parallelAxesRefused()
    {
        QFETCH(bool, muri);
        QFETCH(QLineF, secondo);
        FinestraTrasforma win;
        const QLineF primo(0, 0, 100, 0);
        QList<QGraphicsItem*> coppia;
        if (muri)
            coppia = {win.muro(primo), win.muro(secondo)};
        else
            coppia = {win.segmento(primo), win.segmento(secondo)};
        selezionaElementi(win, coppia);
        win.ui->toolButton_CongiungiTaglia->click();
        QCOMPARE(win.prompter.avvisi,
                 QStringList{QStringLiteral("L'intersezione tra i due segmenti è indeterminata")});
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Walls in a T: the stem reaches the bar's axis, the bar is split there, and each of
    // its doors comes back on the piece that covers its old centre. One undo restores the
    // two walls with their doors.
    void wallsInATee()
    {
        FinestraTrasforma win;
        CTipoMurRec* barra = win.muro(QLineF(0, 0, 400, 0));
        CTipoMurRec* gamba = win.muro(QLineF(200, 40, 200, 300));
        barra->addOpeningNew(60, 80, win.defaultOpening());
        barra->addOpeningNew(280, 90, win.defaultOpening());
        const Linee prima = assiVisibili(win);
        selezionaElementi(win, {barra, gamba});
        win.ui->toolButton_CongiungiTaglia->click();

        QCOMPARE(win.undoStack->count(), 1);
        const Linee dopo = assiVisibili(win);
        QVERIFY2(lineeVicine(dopo, Linee{QLineF(0, 0, 200, 0), QLineF(200, 0, 200, 300), QLineF(200, 0, 400, 0)}),
                 qPrintable(testo(dopo)));
        // Each door stands on a live wall whose axis covers its old centre.
        QList<qreal> centri;
        for (CTipoMurRec* m : visibili<CTipoMurRec>(win.piano)) {
            for (CTipoAperturaRec* a : m->getListOpening()) {
                const QPointF c = a->getAxeScene().center();
                QVERIFY(PtInternoSegDbl(c, m->getAxeScene()));
                centri << c.x();
            }
        }
        std::sort(centri.begin(), centri.end());
        QCOMPARE(centri.size(), 2);
        QVERIFY2(qAbs(centri.at(0) - 100) < 1e-6 && qAbs(centri.at(1) - 325) < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(centri.at(0)).arg(centri.at(1))));

        win.undoStack->undo();
        QVERIFY(lineeVicine(assiVisibili(win), prima));
        QVERIFY(!barra->deleted() && !gamba->deleted());
        QCOMPARE(barra->getListOpening().size(), 2);
        for (CTipoAperturaRec* a : barra->getListOpening())
            QVERIFY(!a->deleted() && a->isVisible());
    }
};

TAVEM_TEST(TestCongiungiTaglia)

} // namespace
} // namespace tst_congiungitaglia

#include "tst_congiungitaglia.moc"
