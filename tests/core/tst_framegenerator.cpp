// The parametric frame generator: the members and sweeps of a rectangular and an arched
// window, all in one object under the frame, the side of the wall it sits on, and the
// frames that cannot be built (refused with a message, nothing left behind).
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "tests/testrunner.h"

#include <QTest>

#include <cmath>

namespace tst_framegenerator {
namespace {

constexpr qreal kToll = 1e-6;

class PrompterInfisso : public Prompter
{
public:
    void alert(const QString& message) override { messaggi.append(message); }
    QStringList messaggi;
};

class FinestraInfissi : public MainWindow
{
public:
    FinestraInfissi()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        pnAtt = 0;
        Prompter::install(&prompter);
    }
    ~FinestraInfissi() override { Prompter::install(nullptr); }

    // A window of that size in a wall 20 thick along x, with a frame of the default sections.
    CTipoAperturaRec* finestra(qreal larghezza, qreal altezza, int forma = kPFnormale)
    {
        auto* m = new CTipoMurRec(piano, this);
        m->setLine(QLineF(0, 0, 400, 0));
        m->setSpessP(10, 10);
        m->refreshSelectionPolygon(-1);
        auto* a = new CTipoAperturaRec(m, this);
        a->setDist_abs_extr_1(100);
        a->setLarghezza(larghezza);
        a->setAltezza(altezza);
        a->setFormaPF(forma);
        a->setPortaSI(false);
        m->updateOpening();
        auto* f = new CTipoInfissoRec(a, this);
        f->SetTipo(kParametrico);
        a->setInfisso(f);
        return a;
    }
    // Every element under the floor (the paths of the sweeps among them, were they left).
    int elementiSulPiano() const
    {
        int n = 0;
        for (QGraphicsItem* figlio : piano->childItems())
            n += figlio->type() != tipoItem(TYPE_WALL);
        return n;
    }

    CTipoLucRec* piano = nullptr;
    PrompterInfisso prompter;
};

template <typename T>
QList<T*> membri(CTipoObjRec* oggetto)
{
    QList<T*> elenco;
    for (QGraphicsItem* figlio : oggetto->childItems())
        if (auto* t = dynamic_cast<T*>(figlio))
            elenco.append(t);
    return elenco;
}

class TestFrameGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rectangularWindow()
    {
        FinestraInfissi win;
        CTipoAperturaRec* a = win.finestra(120, 140);
        QVERIFY(creaInfisso(a, true));
        CTipoObjRec* oggetto = a->infisso()->idOggetto();
        QVERIFY(oggetto);
        QCOMPARE(oggetto->parentItem(), a->infisso());
        QCOMPARE(win.elementiSulPiano(), 0);

        const QList<CTipoMeshRec*> sweep = membri<CTipoMeshRec>(oggetto);
        QCOMPARE(sweep.size(), 1);
        QCOMPARE(sweep.first()->quotaElemento(), 70.0);
        const QList<CTipoRetRec*> rettangoli = membri<CTipoRetRec>(oggetto);
        QCOMPARE(rettangoli.size(), 2);
        const CTipoRetRec* verticale = rettangoli.at(0)->altezza() > 100 ? rettangoli.at(0) : rettangoli.at(1);
        const CTipoRetRec* orizzontale = verticale == rettangoli.at(0) ? rettangoli.at(1) : rettangoli.at(0);
        QCOMPARE(verticale->altezza(), 140.0);
        // x is the member's offset from the opening's middle, where the sweep's path lies.
        QVERIFY(std::abs(verticale->pos().x() - sweep.first()->pos().x()) < kToll);
        QCOMPARE(orizzontale->altezza(), 5.0);
        QCOMPARE(orizzontale->quota(), 67.5);
        QVERIFY(win.prompter.messaggi.isEmpty());
    }

    // Set in from the face on the side BiPF chooses: the other side of the axis.
    void sideOfTheWall()
    {
        FinestraInfissi win;
        qreal y[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            CTipoAperturaRec* a = win.finestra(120, 140);
            a->setDimAutoPF(false);
            a->setSpessDavPF(4);
            a->setBiPF(i == 1);
            QVERIFY(creaInfisso(a, true));
            y[i] = a->infisso()->idOggetto()->pos().y();
        }
        QCOMPARE(y[0], -6.0);
        QCOMPARE(y[1], 6.0);
    }

    void semicircularArch()
    {
        FinestraInfissi win;
        CTipoAperturaRec* a = win.finestra(100, 140, kPFarcoSemicircolare);
        QVERIFY(creaInfisso(a, true));
        CTipoObjRec* oggetto = a->infisso()->idOggetto();
        QCOMPARE(membri<CTipoMeshRec>(oggetto).size(), 2);
        bool trovato = false;
        for (const CTipoRetRec* r : membri<CTipoRetRec>(oggetto))
            trovato = trovato || std::abs(r->altezza() - 190) < kToll;
        QVERIFY(trovato);
    }

    void framesThatCannotBeBuilt_data()
    {
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<qreal>("altezza");
        QTest::addColumn<int>("forma");
        QTest::addColumn<qreal>("freccia");
        QTest::newRow("arch of no rise") << 120.0 << 140.0 << int(kPFcentroRibassato) << 0.0;
        QTest::newRow("too narrow for two leaves") << 25.0 << 140.0 << int(kPFnormale) << 50.0;
        QTest::newRow("too low for two parts") << 120.0 << 20.0 << int(kPFnormale) << 50.0;
    }
    void framesThatCannotBeBuilt()
    {
        QFETCH(qreal, larghezza);
        QFETCH(qreal, altezza);
        QFETCH(int, forma);
        QFETCH(qreal, freccia);
        FinestraInfissi win;
        CTipoAperturaRec* a = win.finestra(larghezza, altezza, forma);
        a->setValPF(freccia);
        QVERIFY(!creaInfisso(a, true));
        QCOMPARE(win.prompter.messaggi.size(), 1);
        QVERIFY(!a->infisso()->idOggetto());
        QCOMPARE(win.elementiSulPiano(), 0);
    }
};

TAVEM_TEST(TestFrameGenerator)

} // namespace
} // namespace tst_framegenerator

#include "tst_framegenerator.moc"
