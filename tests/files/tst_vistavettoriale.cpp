// The hidden-line view block of documents: read record by record as far as its mode
// says into the engine's lists, written back from them byte for byte; golden bytes of
// the face and section-line records; damaged blocks refused with the engine's held
// view left as it was.
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/statovr.h"
#include "document/bloccovistavettoriale.h"
#include "tests/files/vistavettorialeprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace tavemtest;

namespace tst_vistavettoriale {
namespace {

// Writes the 27-byte head: mode (2), section-only flag (1), then the scale and two kept values as
// doubles (24). The scale 2.5 differs from the engine's default 1.0, so a loaded head can be told
// from an untouched one.
void testa(QDataStream& o, qint16 modo, bool solo)
{
    o << modo << solo << 2.5 << 0.0 << 0.0;
}

// The fixed part of a face record, ending with its contour count.
void facciaFissa(QDataStream& o, qint32 contorni)
{
    // The fields follow the order goldenFace reads back: 2 bytes here, 32 of colour, 22 of flags
    // and numbers, 112 for fourteen doubles and 4 for the count, 172 in all. The colours are held
    // in single precision; 0.5 is exact there, so it comes back as the same double.
    o << qint16(0);
    for (int i = 0; i < 4; ++i)
        o << 0.5;
    o << qint16(0) << qint16(0) << qint32(7) << qint16(0) << qint32(1) << qint32(2) << qint32(3);
    for (int i = 0; i < 14; ++i)
        o << 1.0;
    o << contorni;
}

// A face record with `contorni` contours of `vertici` vertices each.
void faccia(QDataStream& o, qint32 contorni, qint32 vertici)
{
    facciaFissa(o, contorni);
    for (int c = 0; c < contorni; ++c) {
        // Each contour starts with its vertex count and its hole flag, 8 bytes, before vertices of
        // 26 bytes each. A face with one contour of three vertices thus takes 172 + 8 + 78 = 258
        // bytes.
        o << vertici << qint32(0);
        for (int v = 0; v < vertici; ++v)
            o << 1.0 << 2.0 << 3.0 << qint16(0);
    }
}

// Writes a 74-byte section line: eight doubles for the two ends and the colour, then the reserved
// value, the part and the floor.
void segmento(QDataStream& o)
{
    for (int i = 0; i < 8; ++i)
        o << 0.25;
    o << qint16(0) << qint32(4) << qint32(5);
}

// Handed to ignoreMessage, which swallows one matching warning and fails the test if none comes,
// so a refusal must also be reported.
const QRegularExpression kDanno(QStringLiteral("Damaged (hidden-line view|record).*"));

QByteArray salvato()
{
    // There is no window here, and svuotaMotoreVR leaves the projection parallel, so section lines
    // are not dropped for leaving a drawing. The bytes depend on the engine's state alone, which
    // lets two calls be compared to see whether that state changed.
    return writeBytes([](QDataStream& o) { saveVR(nullptr, o); });
}

class TestVistaVettoriale : public QObject
{
    Q_OBJECT

private slots:
    // The engine's lists and parameters are global. Emptying them around every test and data row
    // keeps one from seeing another's view, and cleanup also runs after a failed check, freeing
    // the lists handed over.
    void init() { svuotaMotoreVR(); }
    void cleanup() { svuotaMotoreVR(); }

    void blocks_data()
    {
        QTest::addColumn<QByteArray>("blocco");
        QTest::addColumn<bool>("valido");
        // What a save writes back when it is not the block itself: records that are not
        // stored (no contour, an empty first one) are dropped.
        QTest::addColumn<QByteArray>("riscritto");
        QTest::newRow("empty wireframe") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(0) << qint32(0);
        }) << true << QByteArray();
        QTest::newRow("wireframe: a face, two segments") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(1);
            faccia(o, 2, 3);
            o << qint32(2);
            segmento(o);
            segmento(o);
        }) << true << QByteArray();
        // With section only set, the face count is left out altogether rather than written as 0,
        // so the segment count comes straight after the head.
        QTest::newRow("wireframe, section only: segments alone") << writeBytes([](QDataStream& o) {
            testa(o, 0, true);
            o << qint32(1);
            segmento(o);
        }) << true << QByteArray();
        // The second section has no contour and is just its 172 fixed bytes. It is valid to read,
        // but the save leaves it out and its section count goes from 2 to 1.
        QTest::newRow("hidden faces and sections") << writeBytes([](QDataStream& o) {
            testa(o, 1, false);
            o << qint32(1);
            faccia(o, 1, 4);
            o << qint32(2);
            faccia(o, 1, 3);
            faccia(o, 0, 0);
        }) << true << writeBytes([](QDataStream& o) {
            testa(o, 1, false);
            o << qint32(1);
            faccia(o, 1, 4);
            o << qint32(1);
            faccia(o, 1, 3);
        });
        QTest::newRow("hidden faces, section only") << writeBytes([](QDataStream& o) {
            testa(o, 1, true);
            o << qint32(1);
            faccia(o, 1, 3);
        }) << true << QByteArray();
        // Only mode 2 has this extra byte between the head and the first count. It is there with
        // section only too, as a later row shows.
        QTest::newRow("unified faces carry the union flag") << writeBytes([](QDataStream& o) {
            testa(o, 2, false);
            o << true << qint32(1);
            faccia(o, 1, 3);
            o << qint32(0);
        }) << true << QByteArray();
        QTest::newRow("unified faces without a real union") << writeBytes([](QDataStream& o) {
            testa(o, 2, false);
            o << false << qint32(2);
            faccia(o, 1, 3);
            faccia(o, 2, 5);
            o << qint32(1);
            faccia(o, 1, 4);
        }) << true << QByteArray();
        QTest::newRow("unified faces, section only") << writeBytes([](QDataStream& o) {
            testa(o, 2, true);
            o << true << qint32(1);
            faccia(o, 3, 3);
        }) << true << QByteArray();
        // A mode other than 0, 1 and 2 carries no counts, so the 27 bytes of the head are the
        // whole block, for reading and for saving.
        QTest::newRow("another mode ends after the head") << writeBytes([](QDataStream& o) { testa(o, 5, false); })
                                                       << true << QByteArray();
        QTest::newRow("more faces than the data holds") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(0x7fffffff);
        }) << false << QByteArray();
        QTest::newRow("negative segment count") << writeBytes([](QDataStream& o) {
            testa(o, 0, false);
            o << qint32(0) << qint32(-1);
        }) << false << QByteArray();
        // The count promises 100000 contours, at least 800000 bytes of contour heads, while one
        // contour of 34 bytes follows.
        QTest::newRow("more contours than the data holds") << writeBytes([](QDataStream& o) {
            testa(o, 1, false);
            o << qint32(1);
            facciaFissa(o, 100000);
            o << qint32(1) << qint32(0) << 1.0 << 2.0 << 3.0 << qint16(0);
        }) << false << QByteArray();
        // Section only makes this record a section, so the vertex count is tried on that path:
        // 1000 vertices need 26000 bytes and 26 follow.
        QTest::newRow("more vertices than the data holds") << writeBytes([](QDataStream& o) {
            testa(o, 1, true);
            o << qint32(1);
            facciaFissa(o, 1);
            o << qint32(1000) << qint32(0) << 1.0 << 2.0 << 3.0 << qint16(0);
        }) << false << QByteArray();
        // The first section is whole and the data ends where the second should begin, so a record
        // already read must be given up as well.
        QTest::newRow("more sections than the data holds") << writeBytes([](QDataStream& o) {
            testa(o, 2, true);
            o << true << qint32(2);
            faccia(o, 1, 3);
        }) << false << QByteArray();
    }

    // A block is read whole into the engine, and a save writes it back byte for byte; a
    // damaged one is refused and the view the engine held stays.
    void blocks()
    {
        QFETCH(QByteArray, blocco);
        QFETCH(bool, valido);
        QFETCH(QByteArray, riscritto);
        // The engine starts with a filled view of mode 1, so that a refused block has something to
        // spoil and an accepted one something to replace.
        caricaVistaProva();
        const QByteArray prima = salvato();
        VistaVRLetta letta;
        bool tutto = false;
        // Announced for damaged blocks only: on a valid one the awaited warning would never come
        // and the row would fail.
        if (!valido)
            QTest::ignoreMessage(QtWarningMsg, kDanno);
        // Reading fills letta and leaves the engine alone; only adotta below changes the engine.
        // This split is what lets a damaged block leave the held view as it was.
        const QDataStream::Status stato =
            readBytes(blocco, [&](QDataStream& in) { bloccoVistaVettoriale::leggi(in, letta); }, &tutto);
        QCOMPARE(stato == QDataStream::Ok, valido);
        if (!valido) {
            QCOMPARE(letta.numFacce + letta.numSezioni + letta.numSegmenti, 0);
            QCOMPARE(salvato(), prima);
            return;
        }
        QVERIFY(tutto);
        bloccoVistaVettoriale::adotta(nullptr, letta);
        // Adopting moves the records into the engine and leaves letta empty, so the lists have a
        // single owner.
        QCOMPARE(letta.numFacce + letta.numSezioni + letta.numSegmenti, 0);
        QCOMPARE(salvato(), riscritto.isEmpty() ? blocco : riscritto);
    }

    // Each mode's faces land in the list its drawing reads; the others stay empty, and the
    // engine asks for a new collection and both phases before it runs again.
    void loadedViewIsTheEnginesResult_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("unione");
        QTest::newRow("wireframe") << 0 << true;
        QTest::newRow("hidden faces") << 1 << true;
        QTest::newRow("unified faces") << 2 << true;
        QTest::newRow("visible faces") << 2 << false;
    }

    void loadedViewIsTheEnginesResult()
    {
        QFETCH(int, modo);
        QFETCH(bool, unione);
        const QByteArray blocco = writeBytes([&](QDataStream& o) {
            testa(o, qint16(modo), false);
            if (modo == 2)
                o << unione;
            o << qint32(2);
            faccia(o, 1, 3);
            faccia(o, 1, 4);
            o << qint32(1);
            if (modo == 0)
                segmento(o);
            else
                faccia(o, 1, 5);
        });
        // The parameter starts as the opposite of the block's flag. In mode 2 it must flip to the
        // stored value; in the other modes, whose blocks have no flag, it must stay as set here.
        setUnioneReale(!unione);
        bool letto = false;
        QCOMPARE(readBytes(blocco, [&](QDataStream& in) { letto = loadVR(nullptr, in); }), QDataStream::Ok);
        QVERIFY(letto);
        QCOMPARE(int(modoVR), modo);
        QCOMPARE(scalaVR, 2.5);
        QVERIFY(!soloSezione);
        QCOMPARE(getUnioneReale(), modo == 2 ? unione : !unione);
        QCOMPARE(numPoligoniVR, modo == 0 ? 2 : 0);
        QCOMPARE(numPoligoniDisegnoVR, modo == 1 ? 2 : 0);
        QCOMPARE(numPoligoniUnitiVR, modo == 2 && unione ? 2 : 0);
        QCOMPARE(numPoligoniVisibiliVR, modo == 2 && !unione ? 2 : 0);
        QCOMPARE(numSegmentiVR, modo == 0 ? 1 : 0);
        QCOMPARE(maxSegmentiVR, 0);
        QCOMPARE(numSezioniVR, modo == 0 ? 0 : 1);
        // The section has five vertices and the faces three and four, so a face put in the wrong
        // list would show. A failed count check above returns first, so this index is reached only
        // with one section held.
        if (modo != 0)
            QCOMPARE(sezioniVR[0].contorni[0].numVertici, 5);
        QVERIFY(richiestaFaseA && richiestaFaseB && raccoltaRichiesta);
    }

    // A face's fixed part is 172 bytes, a contour 8 plus 26 a vertex, every field in its
    // place and single precision written as double.
    void goldenFace()
    {
        FacceVR facce;
        facce.aggiungi(facciaCampi({3, 4}));
        // From here the engine owns the face and cleanup frees it. The list has to be the one mode
        // 1 saves, or the face would not be written.
        facce.consegna(poligoniDisegnoVR, numPoligoniDisegnoVR);
        modoVR = 1;
        const QByteArray scritto = salvato();
        constexpr int kTesta = 2 + 1 + 8 + 8 + 8;
        // 27 + 4 + 172 + 86 + 112 + 4 = 405 bytes; the last 4 are the section count, written even
        // when it is 0.
        QCOMPARE(scritto.size(), kTesta + 4 + 172 + (8 + 26 * 3) + (8 + 26 * 4) + 4);

        QDataStream in(scritto);
        in.setVersion(_DataStream_);
        qint16 modo = 0, riservatoB = 0, cancellato = 0, riservatoA = 0, ritagliato = 0;
        // Starts as the opposite of the expected value, so the check below passes only if the flag
        // was really read.
        bool solo = true;
        double scala = 0, r0 = 1, r1 = 1;
        qint32 n = 0, idParte = 0, numFaccia = 0, numPiano = 0, numCelle = 0, contorni = 0;
        in >> modo >> solo >> scala >> r0 >> r1 >> n;
        QCOMPARE(modo, qint16(1));
        QVERIFY(!solo);
        QCOMPARE(scala, 1.0);
        QCOMPARE(n, 1);
        double colore[4] = {};
        in >> riservatoB >> colore[0] >> colore[1] >> colore[2] >> colore[3] >> cancellato >> riservatoA >> idParte
            >> ritagliato >> numFaccia >> numPiano >> numCelle;
        QCOMPARE(riservatoB, qint16(11));
        QCOMPARE(colore[0], 0.25);
        QCOMPARE(colore[1], 0.5);
        QCOMPARE(colore[2], 0.75);
        QCOMPARE(colore[3], 1.0);
        QCOMPARE(cancellato, qint16(0));
        QCOMPARE(riservatoA, qint16(12));
        QCOMPARE(idParte, 13);
        QCOMPARE(ritagliato, qint16(1));
        QCOMPARE(numFaccia, 14);
        QCOMPARE(numPiano, 15);
        QCOMPARE(numCelle, 16);
        // plane, view plane, box minimum, box maximum
        const QList<double> attesi = {1, 2, 3, 4, 5, 6, 7, 8, -1, -2, -3, 9, 10, 11};
        for (double atteso : attesi) {
            double valore = 0;
            in >> valore;
            QCOMPARE(valore, atteso);
        }
        in >> contorni;
        QCOMPARE(contorni, 2);
        // The fixed part ends at byte 27 + 4 + 172 = 203, where the first contour's vertex count
        // begins.
        QCOMPARE(in.device()->pos(), qint64(kTesta + 4 + 172));
        for (int c = 0; c < 2; ++c) {
            qint32 vertici = 0, buco = -1;
            in >> vertici >> buco;
            QCOMPARE(vertici, c == 0 ? 3 : 4);
            QCOMPARE(buco, c);
            for (int v = 0; v < vertici; ++v) {
                double x = 0, y = 0, z = 0;
                qint16 marca = -1;
                in >> x >> y >> z >> marca;
                // These are facciaCampi's formulas: vertex 2 of contour 1 is (102, -2.5, 8) with
                // mark 0. Differing values expose swapped coordinates or vertices.
                QCOMPARE(x, 100.0 * c + v);
                QCOMPARE(y, -v - 0.5);
                QCOMPARE(z, 7.0 + c);
                QCOMPARE(marca, qint16(v % 2));
            }
        }
        qint32 sezioni = -1;
        in >> sezioni;
        QCOMPARE(sezioni, 0);
        QVERIFY(in.atEnd());
    }

    // A section line is 74 bytes: ends, colour as doubles, then the face's reserved value,
    // part and floor.
    void goldenSegment()
    {
        // The struct's order is not the record's: the last field, 23, is written before 21 and 22.
        SegmentoVR s{1.5, -2.5, 3.5, -4.5, 21, 22, {0.125f, 0.25f, 0.5f, 1.0f}, 23};
        // The engine frees this list when it is emptied, so it must come from malloc; the address
        // of the local would not do.
        auto* lista = static_cast<SegmentoVR*>(std::malloc(sizeof(SegmentoVR)));
        *lista = s;
        segmentiVR = lista;
        numSegmentiVR = 1;
        maxSegmentiVR = 1;
        soloSezione = true;
        const QByteArray scritto = salvato();
        QCOMPARE(scritto.size(), 27 + 4 + 74);
        const QByteArray atteso = writeBytes([](QDataStream& o) {
            o << qint16(0) << true << 1.0 << 0.0 << 0.0 << qint32(1);
            o << 1.5 << -2.5 << 3.5 << -4.5 << 0.125 << 0.25 << 0.5 << 1.0 << qint16(23) << qint32(21) << qint32(22);
        });
        QCOMPARE(scritto, atteso);
    }

    // Discarded faces and faces whose first contour is empty are neither counted nor
    // written, among the faces and the sections alike.
    void onlyStorableFacesAreWritten()
    {
        FacceVR facce;
        facce.aggiungi(facciaCampi({3}));
        PoligonoVR scartata = facciaCampi({4});
        scartata.cancellato = 1;
        facce.aggiungi(scartata);
        // The first contour alone decides: the second has three vertices, yet the whole face is
        // left out.
        facce.aggiungi(facciaCampi({0, 3}));
        facce.aggiungi(facciaCampi({}));
        facce.consegna(poligoniUnitiVR, numPoligoniUnitiVR);
        FacceVR sezioni;
        sezioni.aggiungi(facciaCampi({0}));
        sezioni.aggiungi(facciaCampi({5}));
        sezioni.consegna(sezioniVR, numSezioniVR);
        modoVR = 2;
        // The save picks the list by this parameter: true stands for poligoniUnitiVR, filled
        // above, and false for poligoniVisibiliVR.
        setUnioneReale(true);
        const QByteArray scritto = salvato();
        // Four faces and two sections are held, and one of each is written: 27 + 1 + 4 + 258 + 4 +
        // 310 = 604 bytes.
        QCOMPARE(scritto.size(), 27 + 1 + 4 + (172 + 8 + 26 * 3) + 4 + (172 + 8 + 26 * 5));
        QDataStream in(scritto);
        in.setVersion(_DataStream_);
        in.skipRawData(27 + 1);
        qint32 n = 0;
        in >> n;
        QCOMPARE(n, 1);
        in.skipRawData(172 + 8 + 26 * 3);
        in >> n;
        QCOMPARE(n, 1);
    }

    void everyCutIsRefused()
    {
        const QByteArray blocco = writeBytes([](QDataStream& o) {
            testa(o, 2, false);
            o << false << qint32(1);
            faccia(o, 2, 3);
            o << qint32(1);
            faccia(o, 1, 2);
        });
        // The block is 612 bytes long and the cuts run from 0 to 611, so the whole block, which is
        // valid, is never tried.
        for (qsizetype taglio = 0; taglio < blocco.size(); ++taglio) {
            VistaVRLetta letta;
            QTest::ignoreMessage(QtWarningMsg, kDanno);
            const QDataStream::Status stato =
                readBytes(blocco.left(taglio), [&](QDataStream& in) { bloccoVistaVettoriale::leggi(in, letta); });
            QVERIFY2(stato != QDataStream::Ok, qPrintable(QStringLiteral("cut at %1").arg(taglio)));
            // A cut at 376 leaves the face complete and only the section count missing; even then
            // nothing read so far may remain in letta.
            QCOMPARE(letta.numFacce + letta.numSezioni, 0);
        }
    }

    void withoutAResultTheEmptyEngineIsWritten()
    {
        // An emptied engine is a wireframe at scale 1.0, and both counts are written as 0, giving
        // 35 bytes.
        const QByteArray vuoto = writeBytes([](QDataStream& o) {
            o << qint16(0) << false << 1.0 << 0.0 << 0.0 << qint32(0) << qint32(0);
        });
        QCOMPARE(salvato(), vuoto);
    }
};

TAVEM_TEST(TestVistaVettoriale)

} // namespace
} // namespace tst_vistavettoriale

#include "tst_vistavettoriale.moc"
