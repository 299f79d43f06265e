// Grouping the selection into an object (Ctrl+8) and taking objects apart (Ctrl+9) as a
// user does: the object is made of copies that keep their place in the scene, the
// sources go, the user's offsets stay as they were; separating gives back the elements
// whole (a polygon its holes, a nested object its own placement); one undo each.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace tst_raggruppa {
namespace {

class FinestraGruppi : public FinestraTrasforma
{
public:
    // The elements stand on the active floor, which receives the objects.
    FinestraGruppi() { pnAtt = int(mainHdl.indexOf(piano)); }

    // The commands as the menu runs them; their shortcuts are checked on their own.
    void raggruppa() { ui->actionRaggruppa_in_oggetto->trigger(); }
    void separa() { ui->actionSepara_oggetto->trigger(); }

    void seleziona(const QList<QGraphicsItem*>& items)
    {
        QScopedValueRollback<bool> tutti(selezionaTutto, true);
        scena()->clearSelection();
        for (QGraphicsItem* item : items)
            item->setSelected(true);
        m_statoSelezione = verificaSelezione(false);
    }

    QList<CTipoObjRec*> oggettiVisibili() const
    {
        QList<CTipoObjRec*> oggetti;
        for (QGraphicsItem* figlio : piano->childItems()) {
            auto* o = dynamic_cast<CTipoObjRec*>(figlio);
            if (o && o->isVisible() && !o->deleted())
                oggetti.append(o);
        }
        return oggetti;
    }
};

QLineF asseScena(const CTipoMurRec* m)
{
    return QLineF(m->mapToScene(m->line().p1()), m->mapToScene(m->line().p2()));
}

QList<qreal> distanzeAperture(const CTipoMurRec* m)
{
    QList<qreal> distanze;
    for (CTipoAperturaRec* a : m->getListOpening())
        distanze.append(a->dist_abs_extr_1());
    std::sort(distanze.begin(), distanze.end());
    return distanze;
}

template <typename T>
QList<T*> figliDelTipo(const QGraphicsItem* padre, int tipo)
{
    QList<T*> figli;
    for (QGraphicsItem* figlio : padre->childItems()) {
        if (figlio->type() == tipoItem(tipo))
            if (auto* t = dynamic_cast<T*>(figlio))
                figli.append(t);
    }
    return figli;
}

bool poligoniVicini(const QPolygonF& a, const QPolygonF& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!vicini(a.at(i), b.at(i), 1e-6))
            return false;
    }
    return true;
}

class TestRaggruppa : public QObject
{
    Q_OBJECT

private slots:
    // A wall with two openings and a segment: one entry, one object named after the
    // objects of the floor, centred on copies that stand where the sources stood; the
    // sources go; undo and redo swap the two.
    void groupingMakesOneObjectOfCopiesInPlace()
    {
        FinestraGruppi win;
        QCOMPARE(win.ui->actionRaggruppa_in_oggetto->shortcut(), QKeySequence(QStringLiteral("Ctrl+8")));
        QCOMPARE(win.ui->actionSepara_oggetto->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
        CTipoMurRec* muro = win.muro(QLineF(0, 0, 400, 0));
        for (const auto& [distanza, larghezza] : {std::pair<qreal, qreal>{50, 60}, {200, 80}}) {
            auto* a = new CTipoAperturaRec(muro, &win);
            a->setDist_abs_extr_1(distanza);
            a->setLarghezza(larghezza);
        }
        muro->updateOpening();
        CTipoSegRec* segmento = win.segmento(QLineF(0, 100, 200, 300));
        win.seleziona({muro, segmento});
        // The user's offsets, none of which may reach the copies or be lost.
        win.gPOG.offsetAttivo = false;
        win.gPOG.dupOffXCm = 100;
        win.gPOG.dupOffYCm = 30;
        win.gPOG.dupOffZCm = 5;
        win.gPOG.dupOffAng = 45;
        win.gPOF.dupOffParalleloCm = 12;
        win.gPOF.elaboraParallelo = true;
        win.gPOX.nRipetiOffset = 3;

        win.raggruppa();
        QCOMPARE(win.prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Raggruppa in oggetto"));
        const QList<CTipoObjRec*> oggetti = win.oggettiVisibili();
        QCOMPARE(oggetti.size(), 1);
        CTipoObjRec* oggetto = oggetti.first();
        // The new object counts itself among the floor's objects.
        QCOMPARE(oggetto->nomeOggetto(), QStringLiteral("Obj_2"));
        QVERIFY(oggetto->isSelected());
        QCOMPARE(win.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), int(kOggettoPanel));
        QVERIFY(vicini(oggetto->boundingRect().center(), QPointF(0, 0), 1e-6));

        const auto muri = figliDelTipo<CTipoMurRec>(oggetto, TYPE_WALL);
        const auto segmenti = figliDelTipo<CTipoSegRec>(oggetto, TYPE_SEGMENTI);
        QCOMPARE(muri.size(), 1);
        QCOMPARE(segmenti.size(), 1);
        QVERIFY(muri.first() != muro && segmenti.first() != segmento);
        const QLineF asse = asseScena(muri.first());
        QVERIFY2(vicini(asse.p1(), QPointF(0, 0), 1e-6) && vicini(asse.p2(), QPointF(400, 0), 1e-6),
                 qPrintable(QStringLiteral("%1,%2 %3,%4").arg(asse.x1()).arg(asse.y1()).arg(asse.x2()).arg(asse.y2())));
        const QLineF linea = lineaScena(segmenti.first());
        QVERIFY(vicini(linea.p1(), QPointF(0, 100), 1e-6) && vicini(linea.p2(), QPointF(200, 300), 1e-6));
        // The openings ride inside their wall's copy.
        QCOMPARE(distanzeAperture(muri.first()), (QList<qreal>{50, 200}));
        QVERIFY(muro->deleted() && !muro->isVisible());
        QVERIFY(segmento->deleted() && !segmento->isVisible());

        QCOMPARE(win.gPOG.offsetAttivo, false);
        QCOMPARE(win.gPOG.dupOffXCm, 100.0);
        QCOMPARE(win.gPOG.dupOffYCm, 30.0);
        QCOMPARE(win.gPOG.dupOffZCm, 5.0);
        QCOMPARE(win.gPOG.dupOffAng, 45.0);
        QCOMPARE(win.gPOF.dupOffParalleloCm, 12.0);
        QCOMPARE(win.gPOF.elaboraParallelo, true);
        QCOMPARE(int(win.gPOX.nRipetiOffset), 3);

        win.undoStack->undo();
        QVERIFY(win.oggettiVisibili().isEmpty());
        QVERIFY(!muro->deleted() && muro->isVisible());
        QVERIFY(!segmento->deleted() && segmento->isVisible());
        QCOMPARE(distanzeAperture(muro), (QList<qreal>{50, 200}));
        win.undoStack->redo();
        QCOMPARE(win.oggettiVisibili(), oggetti);
        QVERIFY(muro->deleted() && !muro->isVisible());
    }

    // With nothing an object can take, the user is told and nothing is recorded; the
    // palette's button is the same command.
    void groupingNothingIsTold_data()
    {
        QTest::addColumn<bool>("pulsante");
        QTest::newRow("menu") << false;
        QTest::newRow("palette button") << true;
    }

    void groupingNothingIsTold()
    {
        QFETCH(bool, pulsante);
        FinestraGruppi win;
        win.segmento(QLineF(0, 0, 50, 0));
        if (pulsante)
            win.ui->pushButton_raggruppa_oggetto->click();
        else
            win.raggruppa();
        QCOMPARE(win.prompter.avvisi, QStringList{QStringLiteral("Attenzione! Non ci sono elementi selezionati!")});
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.oggettiVisibili().isEmpty());
    }

    // A polygon with holes comes out of its object with its holes, where it stood; the
    // object, kept for undo, holds a copy of both.
    void separatingKeepsThePolygonsHoles()
    {
        FinestraGruppi win;
        const QPolygonF contorno({{0, 0}, {300, 0}, {300, 300}, {0, 300}});
        CTipoSolSpezRec* p = win.poligono(contorno);
        win.poligono(QPolygonF({{20, 20}, {60, 20}, {60, 60}}), p);
        win.poligono(QPolygonF({{200, 200}, {250, 200}, {250, 250}}), p);
        CTipoSegRec* s = win.segmento(QLineF(400, 0, 500, 0));
        win.seleziona({p, s});
        win.raggruppa();
        QCOMPARE(win.oggettiVisibili().size(), 1);
        CTipoObjRec* oggetto = win.oggettiVisibili().first();
        win.seleziona({oggetto});

        win.separa();
        QCOMPARE(win.prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 2);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Separa oggetto"));
        QVERIFY(win.oggettiVisibili().isEmpty());
        QVERIFY(oggetto->deleted() && !oggetto->isVisible());
        const auto poligoni = figliDelTipo<CTipoSolSpezRec>(win.piano, TYPE_POLYGON);
        QList<CTipoSolSpezRec*> liberi;
        for (CTipoSolSpezRec* q : poligoni) {
            if (!q->deleted())
                liberi.append(q);
        }
        QCOMPARE(liberi.size(), 1);
        CTipoSolSpezRec* separato = liberi.first();
        QVERIFY(separato->isSelected());
        QVERIFY(poligoniVicini(verticiScena(separato), contorno));
        QCOMPARE(figliDelTipo<CTipoSolSpezRec>(separato, TYPE_POLYGON).size(), 2);
        QVERIFY(poligoniVicini(verticiScena(figliDelTipo<CTipoSolSpezRec>(separato, TYPE_POLYGON).first()),
                               QPolygonF({{20, 20}, {60, 20}, {60, 60}})));
        const auto copie = figliDelTipo<CTipoSolSpezRec>(oggetto, TYPE_POLYGON);
        QCOMPARE(copie.size(), 1);
        QCOMPARE(figliDelTipo<CTipoSolSpezRec>(copie.first(), TYPE_POLYGON).size(), 2);

        win.undoStack->undo();
        QCOMPARE(win.oggettiVisibili(), QList<CTipoObjRec*>{oggetto});
        QVERIFY(separato->deleted() && !separato->isVisible());
        QVERIFY(poligoniVicini(verticiScena(copie.first()), contorno));
    }

    // An object inside the one taken apart stays an object, selected, with its own
    // placement: its elements do not move.
    void separatingKeepsANestedObject()
    {
        FinestraGruppi win;
        CTipoSegRec* dentro = win.segmento(QLineF(0, 0, 100, 0));
        win.seleziona({dentro});
        win.raggruppa();
        CTipoObjRec* interno = win.oggettiVisibili().value(0);
        QVERIFY(interno);
        CTipoSegRec* fuori = win.segmento(QLineF(300, 200, 300, 400));
        win.seleziona({interno, fuori});
        win.raggruppa();
        QCOMPARE(win.oggettiVisibili().size(), 1);
        CTipoObjRec* esterno = win.oggettiVisibili().first();
        QCOMPARE(figliDelTipo<CTipoObjRec>(esterno, TYPE_OGGETTI).size(), 1);
        win.seleziona({esterno});

        win.separa();
        QCOMPARE(win.undoStack->count(), 3);
        const QList<CTipoObjRec*> oggetti = win.oggettiVisibili();
        QCOMPARE(oggetti.size(), 1);
        CTipoObjRec* annidato = oggetti.first();
        QVERIFY(annidato != esterno);
        QVERIFY(annidato->isSelected());
        const auto segmenti = figliDelTipo<CTipoSegRec>(annidato, TYPE_SEGMENTI);
        QCOMPARE(segmenti.size(), 1);
        const QLineF linea = lineaScena(segmenti.first());
        QVERIFY2(vicini(linea.p1(), QPointF(0, 0), 1e-6) && vicini(linea.p2(), QPointF(100, 0), 1e-6),
                 qPrintable(QStringLiteral("%1,%2 %3,%4").arg(linea.x1()).arg(linea.y1()).arg(linea.x2()).arg(linea.y2())));
    }

    // Nothing to take apart: no entry, no message.
    void separatingNothingRecordsNothing()
    {
        FinestraGruppi win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 50, 0));
        win.seleziona({s});
        win.separa();
        win.ui->pushButton_separa_oggetto->click();
        QCOMPARE(win.prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(s->parentItem(), win.piano);
    }
};

TAVEM_TEST(TestRaggruppa)

} // namespace
} // namespace tst_raggruppa

#include "tst_raggruppa.moc"
