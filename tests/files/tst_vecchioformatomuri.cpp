// Walls of old documents: the pieces of one floor joined across their openings into one
// run (also when stored right to left), pieces that only touch kept apart, and the walls
// and openings built from the runs on a floor and on a tracing layer.
#include "document/binaryinterpretsfile.h"
#include "document/wallchain.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "tests/files/finestradocumento.h"
#include "tests/files/recordelementiprova.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace tavemtest;

namespace tst_vecchioformatomuri {
namespace {

// Sets the axis alone and leaves the rest at the record's defaults; pezziAmmucchiati, which goes
// on to build walls from such records, adds thickness, faces and ends itself.
WallRecord pezzo(QLineF asse)
{
    WallRecord r;
    r.axis = asse;
    return r;
}

OpeningRecord apertura(QLineF asse)
{
    OpeningRecord o;
    o.axis = asse;
    return o;
}

// Compares end with end in order, so the same segment stored the other way round does not match:
// (0,0)-(400,0) differs from (400,0)-(0,0). That lets the rows of catene check the direction of
// the joined axis too.
bool lineeUguali(const QLineF& a, const QLineF& b)
{
    return QLineF(a.p1(), b.p1()).length() < 1e-9 && QLineF(a.p2(), b.p2()).length() < 1e-9;
}

class TestCatenaMuri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In each row seme, lato1 and lato2 are one-based positions in muri: the piece the chain
    // starts from, then the pieces standing at the first and second end of the joined axis. The
    // two bool vectors run parallel to muri and aperture and say which records the run has
    // consumed.
    void catene_data()
    {
        QTest::addColumn<QVector<QLineF>>("muri");
        QTest::addColumn<QVector<QLineF>>("aperture");
        QTest::addColumn<int>("seme");
        QTest::addColumn<QLineF>("asse");
        QTest::addColumn<int>("lato1");
        QTest::addColumn<int>("lato2");
        QTest::addColumn<QVector<bool>>("muriUsati");
        QTest::addColumn<QVector<bool>>("apertureUsate");

        // Starting from B at 180, the opening leads back to 100, where A ends, so the axis grows
        // to 0-400. Side 1 then comes from record 1 (A) and side 2 stays with record 2 (B).
        QTest::newRow("A, opening, B from B") << QVector<QLineF>{{0, 0, 100, 0}, {180, 0, 400, 0}}
                                             << QVector<QLineF>{{100, 0, 180, 0}} << 2 << QLineF(0, 0, 400, 0) << 1
                                             << 2 << QVector<bool>{true, true} << QVector<bool>{true};
        // The shared point (100,0) is not enough to join: the axis stays that of the seed, both
        // sides name record 2, and piece 1 remains unused so that a later chain can start from it.
        QTest::newRow("two pieces touching stay apart")
            << QVector<QLineF>{{0, 0, 100, 0}, {100, 0, 250, 0}} << QVector<QLineF>{} << 2 << QLineF(100, 0, 250, 0)
            << 2 << 2 << QVector<bool>{false, true} << QVector<bool>{};
        // Stored right to left: the pieces and their opening are joined all the same.
        QTest::newRow("right to left") << QVector<QLineF>{{100, 0, 0, 0}, {400, 0, 180, 0}}
                                       << QVector<QLineF>{{180, 0, 100, 0}} << 2 << QLineF(400, 0, 0, 0) << 2 << 1
                                       << QVector<bool>{true, true} << QVector<bool>{true};
        // The seed is the short middle piece 190-210, so the run has to grow both ways: through
        // the first opening to piece 1 and through the second to piece 2, giving 0-500.
        QTest::newRow("vertical, both sides") << QVector<QLineF>{{0, 0, 0, 100}, {0, 300, 0, 500}, {0, 190, 0, 210}}
                                              << QVector<QLineF>{{0, 100, 0, 190}, {0, 210, 0, 300}} << 3
                                              << QLineF(0, 0, 0, 500) << 1 << 2 << QVector<bool>{true, true, true}
                                              << QVector<bool>{true, true};
        // Piece 1 is refused but the opening is still taken: the axis reaches back from 180 to the
        // opening's far end at 100, and side 1 stays with the seed, record 2.
        QTest::newRow("off the line by 0.01") << QVector<QLineF>{{0, 0.01, 100, 0.01}, {180, 0, 400, 0}}
                                              << QVector<QLineF>{{100, 0, 180, 0}} << 2 << QLineF(100, 0, 400, 0) << 2
                                              << 2 << QVector<bool>{false, true} << QVector<bool>{true};
        // Here the piece is accepted, and the joined axis takes its outer end as stored, y 0.005
        // included, instead of flattening it onto the seed's line.
        QTest::newRow("within 0.005 of the line") << QVector<QLineF>{{0, 0.005, 100, 0.005}, {180, 0, 400, 0}}
                                                  << QVector<QLineF>{{100, 0, 180, 0}} << 2
                                                  << QLineF(0, 0.005, 400, 0) << 1 << 2
                                                  << QVector<bool>{true, true} << QVector<bool>{true};
        // With no piece beyond the opening, the axis still stretches over it, from 100 to 160, and
        // record 1 serves both sides.
        QTest::newRow("single piece ends on its opening") << QVector<QLineF>{{0, 0, 100, 0}}
                                                          << QVector<QLineF>{{100, 0, 160, 0}} << 1
                                                          << QLineF(0, 0, 160, 0) << 1 << 1 << QVector<bool>{true}
                                                          << QVector<bool>{true};
        // A piece touching the seed without an opening neither joins nor carries the end
        // on to an opening beyond it: that opening belongs to the touching piece's run.
        QTest::newRow("touching piece does not move the end")
            << QVector<QLineF>{{0, 0, 20, 0}, {100, 0, 200, 0}, {200, 0, 400, 0}}
            << QVector<QLineF>{{20, 0, 100, 0}} << 3 << QLineF(200, 0, 400, 0) << 3 << 3
            << QVector<bool>{false, false, true} << QVector<bool>{false};
    }

    // Runs a single chain from the seed and reads the outcome from the chain's own fields and from
    // the used flags of the records.
    void catene()
    {
        QFETCH(QVector<QLineF>, muri);
        QFETCH(QVector<QLineF>, aperture);
        QFETCH(int, seme);
        QFETCH(QLineF, asse);
        QFETCH(int, lato1);
        QFETCH(int, lato2);
        QFETCH(QVector<bool>, muriUsati);
        QFETCH(QVector<bool>, apertureUsate);

        QList<WallRecord> recordMuri;
        for (const QLineF& l : muri)
            recordMuri.append(pezzo(l));
        QList<OpeningRecord> recordAperture;
        for (const QLineF& l : aperture)
            recordAperture.append(apertura(l));
        // The chain marks the caller's own records, not copies: the used flags are read back from
        // these two lists below, so both have to outlive it.
        WallChain catena(recordMuri, recordAperture);
        catena.chainFrom(seme);
        QVERIFY2(lineeUguali(catena.axis, asse), qPrintable(QStringLiteral("(%1,%2)-(%3,%4)")
                                                                 .arg(catena.axis.x1())
                                                                 .arg(catena.axis.y1())
                                                                 .arg(catena.axis.x2())
                                                                 .arg(catena.axis.y2())));
        QCOMPARE(catena.side1Record, lato1);
        QCOMPARE(catena.side2Record, lato2);
        // The loop runs over the expected vector, so a new row must give one flag for each record;
        // a shorter vector would leave the last records unchecked.
        for (int i = 0; i < muriUsati.size(); ++i)
            QCOMPARE(recordMuri.at(i).used, muriUsati.at(i));
        for (int j = 0; j < apertureUsate.size(); ++j)
            QCOMPARE(recordAperture.at(j).used, apertureUsate.at(j));
    }

    // Coordinates that are no number, or far outside any drawing, join nothing and hang nothing.
    void coordinateOstili()
    {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QList<WallRecord> muri{pezzo(QLineF(nan, 0, 100, 0)), pezzo(QLineF(1e300, 0, -1e300, 0)),
                               pezzo(QLineF(0, 0, inf, 0)), pezzo(QLineF(180, 0, 400, 0))};
        QList<OpeningRecord> aperture{apertura(QLineF(1e308, 0, 180, 0))};
        WallChain catena(muri, aperture);
        // Goes from the last piece to the first with one-based numbers, skipping pieces an earlier
        // chain has consumed. The index into the list is therefore n - 1.
        for (int n = muri.size(); n >= 1; --n) {
            if (!muri.at(n - 1).used)
                catena.chainFrom(n);
        }
        QVERIFY(catena.side1Record >= 1);
        // Valid seeds run from 1 to the number of pieces; 0 and one past the end are refused
        // through the return value.
        QVERIFY(!catena.chainFrom(0));
        QVERIFY(!catena.chainFrom(int(muri.size()) + 1));
    }
};

// A reader over a window's document with one floor in the scene and one tracing layer's
// floor outside it; the walls are read from record bytes.
struct Impianto
{
    // Members are destroyed in reverse order: the reader goes first, then the buffer it reads
    // from, and the window last, after the tracing layer's floor that points to it. Keep this
    // order when adding members.
    FinestraDocumento win;
    // Not deleted here: addItem hands the floor to the scene. The tracing layer's floor joins no
    // scene, hence its unique_ptr.
    CTipoLucRec* piano = nullptr;
    std::unique_ptr<CTipoLucRec> lucido;
    QByteArray dati;
    QBuffer buffer;
    std::unique_ptr<BinaryInterpretsFile> reader;

    // Writes all the walls and then all the openings, and reads them back in the same order. The
    // bytes hold no counts, so the number of read calls has to equal the number of records
    // written.
    explicit Impianto(const QVector<MuroProva>& muri, const QVector<AperturaProva>& aperture)
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(&win);
        piano->setNomeLuc(QStringLiteral("Piano terra"));
        win.mainHdl.append(piano);
        win.getScene()->addItem(piano);
        lucido = std::make_unique<CTipoLucRec>();
        lucido->setMyDocument(&win);
        CostruttoreVecchioFormato c;
        for (const MuroProva& m : muri)
            scriviMuro(c, m);
        for (const AperturaProva& a : aperture)
            scriviApertura(c, a);
        dati = c.dati();
        // QBuffer ignores setData once it is open, so the bytes go in first.
        buffer.setData(dati);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<BinaryInterpretsFile>(&win, &buffer);
        reader->setSection(QStringLiteral("Muri"));
        for (int i = 0; i < muri.size(); ++i)
            reader->readWallRecord();
        for (int i = 0; i < aperture.size(); ++i)
            reader->readOpeningRecord();
        // The record bytes do not supply these two values, so they are set by hand before any wall
        // is built. The 33 comes back as distMaxInters(0) in muroConAperturaInMezzo.
        reader->wallPenThickness = 2;
        reader->wallMaxIntersection = 33;
    }

    // The order matters: openings are hung on walls that already stand on the floor, so placing
    // them first would find none.
    void costruisci(CTipoLucRec* dove)
    {
        reader->buildWalls(dove);
        reader->placeOpenings(dove);
    }

    // Looks at direct children only, and checks the type before the static_cast because a floor
    // can hold other kinds of item. The list may be empty, so callers that use first() rely on a
    // wall having been built.
    static QList<CTipoMurRec*> muriDi(CTipoLucRec* dove)
    {
        QList<CTipoMurRec*> muri;
        for (QGraphicsItem* figlio : dove->childItems()) {
            if (eDiTipo(figlio, TYPE_WALL))
                muri.append(static_cast<CTipoMurRec*>(figlio));
        }
        return muri;
    }
};

MuroProva muroDa(QLineF asse, double altezza1, double altezza2, QByteArray codice)
{
    MuroProva m;
    m.asse = asse;
    m.altezza1 = altezza1;
    m.altezza2 = altezza2;
    m.codice = codice;
    return m;
}

// The side decides how the jambs are read: side 1 keeps them as stored, side 2 swaps them, as
// pezziDaDestraASinistra checks.
AperturaProva aperturaDa(QLineF asse, qint16 lato)
{
    AperturaProva a;
    a.asse = asse;
    a.lato = lato;
    return a;
}

bool puntiVicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

class TestMuriDaiRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows two pieces and their opening from record bytes to one finished wall. A and B are
    // given different heights, codes and levels so that each value found on the wall shows which
    // piece it came from.
    void muroConAperturaInMezzo()
    {
        MuroProva b = muroDa(QLineF(180, 0, 400, 0), 250, 260, "B");
        b.categoria = 7;
        b.insieme = 8;
        b.quota2 = 12;
        Impianto i({muroDa(QLineF(0, 0, 100, 0), 300, 310, "A"), b}, {aperturaDa(QLineF(100, 0, 180, 0), 1)});
        i.costruisci(i.piano);

        const QList<CTipoMurRec*> muri = Impianto::muriDi(i.piano);
        QCOMPARE(muri.size(), 1);
        CTipoMurRec* muro = muri.first();
        // The wall runs against its pieces: its origin and first end are B's far end at 400, and
        // its second end is A's start at 0. End 0 below therefore means x = 400.
        QVERIFY(puntiVicini(muro->scenePos(), QPointF(400, 0)));
        QVERIFY(puntiVicini(muro->getAxeScene().p1(), QPointF(400, 0)));
        QVERIFY(puntiVicini(muro->getAxeScene().p2(), QPointF(0, 0)));
        // End 0 from B, end 1 from A; the rest from the seed B.
        QCOMPARE(muro->altezP(0), 260.0);
        // A's first height. The heights 310 of A and 250 of B belong to the ends facing the
        // opening, which lie inside the joined wall, so they appear at neither end.
        QCOMPARE(muro->altezP(1), 300.0);
        // The 12 is B's quota2, the level at its outer end; A keeps the default 0 at the other.
        QCOMPARE(muro->quotaP(0), 12.0);
        QCOMPARE(muro->quotaP(1), 0.0);
        QCOMPARE(muro->spessP(0), 15.0);
        QCOMPARE(muro->aref(), QStringLiteral("B"));
        QCOMPARE(muro->categoria(), short(7));
        QCOMPARE(muro->insieme(), short(8));
        QCOMPARE(muro->distMaxInters(0), 33.0);
        QCOMPARE(muro->zValue(), 40.0);
        QCOMPARE(muro->data(1).toInt(), 5);
        QCOMPARE(muro->data(4).toInt(), 13);
        QCOMPARE(muro->data(5).toInt(), 14);
        // Either side of the axis is accepted for the front face; what is fixed is its distance of
        // 15, matching spessP, and that its first point lies at the x = 0 end.
        QVERIFY(puntiVicini(muro->getFrontScene().p1(), QPointF(0, -15)) ||
                puntiVicini(muro->getFrontScene().p1(), QPointF(0, 15)));

        const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
        QCOMPARE(aperture.size(), 1);
        CTipoAperturaRec* a = aperture.first();
        // The width is the length of the opening's axis, 180 - 100.
        QCOMPARE(a->larghezza(), 80.0);
        // Measured from the wall's first end, at 400, to the nearer edge of the opening, at 180:
        // 400 - 180 = 220.
        QCOMPARE(a->dist_abs_extr_1(), 220.0);
        QCOMPARE(a->getBiPF(), false);
        QCOMPARE(a->getAmpMazzPF(0), 5.0);
        QCOMPARE(a->aref(), QStringLiteral("FIN"));
        QCOMPARE(a->data(0).toInt(), 3);
        QCOMPARE(a->data(1).toInt(), 4);
        QCOMPARE(a->zValue(), 40.0);
    }

    // The rule of the touching pieces row in catene, followed through to the walls: the unused
    // piece becomes a wall of its own and is not lost.
    void dueMuriSenzaAperturaRestanoDue()
    {
        Impianto i({muroDa(QLineF(0, 0, 100, 0), 300, 300, "A"), muroDa(QLineF(100, 0, 250, 0), 300, 300, "B")}, {});
        i.costruisci(i.piano);
        QCOMPARE(Impianto::muriDi(i.piano).size(), 2);
    }

    // Pieces stored right to left make one wall and keep their opening.
    void pezziDaDestraASinistra()
    {
        Impianto i({muroDa(QLineF(100, 0, 0, 0), 300, 300, "A"), muroDa(QLineF(400, 0, 180, 0), 300, 300, "B")},
                   {aperturaDa(QLineF(180, 0, 100, 0), 2)});
        i.costruisci(i.piano);
        const QList<CTipoMurRec*> muri = Impianto::muriDi(i.piano);
        QCOMPARE(muri.size(), 1);
        // The whole run from 400 to 0 counts, with the 80 of the opening included.
        QCOMPARE(muri.first()->getAxeScene().length(), 400.0);
        const QVector<CTipoAperturaRec*> aperture = muri.first()->getListOpening();
        QCOMPARE(aperture.size(), 1);
        // Side 2: the jambs are swapped.
        QCOMPARE(aperture.first()->getBiPF(), true);
        // For an opening on side 1 this same value is 5, as in muroConAperturaInMezzo.
        QCOMPARE(aperture.first()->getAmpMazzPF(0), 6.0);
        QCOMPARE(aperture.first()->getDimMazzPF(1), 7.0);
    }

    // Hiding an end changes its visibility flag, not its geometry: the left line must still close
    // the outline between front and back.
    void estremoNascostoChiuso()
    {
        MuroProva m = muroDa(QLineF(0, 0, 200, 0), 300, 300, "A");
        m.sinistraVisibile = false;
        Impianto i({m}, {});
        i.costruisci(i.piano);
        CTipoMurRec* muro = Impianto::muriDi(i.piano).first();
        QVERIFY(!muro->getVis_Left());
        const QLineF sinistra = muro->getLeftScene();
        const QLineF fronte = muro->getFrontScene(), retro = muro->getBackScene();
        // Across the faces, from one face's end to the other's.
        const bool unisceFacce = (puntiVicini(sinistra.p1(), fronte.p1()) && puntiVicini(sinistra.p2(), retro.p2())) ||
                                 (puntiVicini(sinistra.p2(), fronte.p1()) && puntiVicini(sinistra.p1(), retro.p2()));
        QVERIFY(unisceFacce);
    }

    // An opening that lies on no wall is left out without disturbing the build: the wall is still
    // made, with an empty opening list.
    void aperturaFuoriDaOgniMuro()
    {
        Impianto i({muroDa(QLineF(0, 0, 200, 0), 300, 300, "A")}, {aperturaDa(QLineF(500, 500, 580, 500), 1)});
        i.costruisci(i.piano);
        QCOMPARE(Impianto::muriDi(i.piano).first()->getListOpening().size(), 0);
    }

    // Thousands of pieces and openings stacked on one spot, as a damaged file may hold:
    // every piece still becomes a wall once, in bounded time.
    void pezziAmmucchiati()
    {
        // Starts with no records and appends them straight to the reader's lists, so no bytes are
        // written or parsed for them.
        Impianto i({}, {});
        constexpr int kPezzi = 3000;
        for (int k = 0; k < kPezzi; ++k) {
            WallRecord muro = pezzo(QLineF(0, 0, 100, 0));
            muro.thickness2 = 30;
            // The faces lie half the thickness, 15, on each side of the axis, and the end lines
            // join them into a closed outline.
            muro.front = QLineF(0, -15, 100, -15);
            muro.back = QLineF(0, 15, 100, 15);
            muro.leftEnd = QLineF(0, -15, 0, 15);
            muro.rightEnd = QLineF(100, -15, 100, 15);
            i.reader->wallRecords().append(muro);
            i.reader->openingRecords().append(apertura(QLineF(10, 0, 60, 0)));
        }
        // Started after the records are in place, so that only building and the checks after it
        // are timed. With 3000 pieces and 3000 openings, one pass over every pair is already 9
        // million steps.
        QElapsedTimer orologio;
        orologio.start();
        i.costruisci(i.piano);
        const QList<CTipoMurRec*> muri = Impianto::muriDi(i.piano);
        QVERIFY(!muri.isEmpty());
        int aperture = 0;
        for (CTipoMurRec* muro : muri)
            aperture += int(muro->getListOpening().size());
        // One opening a wall: the repeats of a record on the same spot are not stacked.
        QVERIFY(aperture <= int(muri.size()));
        // as_const keeps the range-for from detaching the list, which would copy it if it were
        // shared.
        for (const WallRecord& r : std::as_const(i.reader->wallRecords()))
            QVERIFY(r.used);
        QVERIFY2(orologio.elapsed() < 60000, qPrintable(QString::number(orologio.elapsed())));
    }

    // Builds the same record on both kinds of floor; the second half shows that assicuraGrip does
    // make grips on an ordinary floor, so the first check cannot pass merely because the call does
    // nothing.
    void muriDelLucidoSenzaGrip()
    {
        Impianto i({muroDa(QLineF(0, 0, 200, 0), 300, 300, "A")}, {});
        i.costruisci(i.lucido.get());
        const QList<CTipoMurRec*> muri = Impianto::muriDi(i.lucido.get());
        QCOMPARE(muri.size(), 1);
        // Grips are made on demand, and only for an element that asked for them.
        muri.first()->assicuraGrip();
        QVERIFY(!muri.first()->gripFatti());

        Impianto j({muroDa(QLineF(0, 0, 200, 0), 300, 300, "A")}, {});
        j.costruisci(j.piano);
        CTipoMurRec* delPiano = Impianto::muriDi(j.piano).first();
        delPiano->assicuraGrip();
        QVERIFY(delPiano->gripFatti());
    }
};

} // namespace

TAVEM_TEST(TestCatenaMuri)
TAVEM_TEST(TestMuriDaiRecord)

} // namespace tst_vecchioformatomuri

#include "tst_vecchioformatomuri.moc"
