// LAS point files built byte by byte from the published layout: every version and point
// format decodes its coordinates and colours, extra bytes are skipped, and compressed,
// damaged or oversized files are refused with their reason.
#include "platform/las/lettorelas.h"
#include "tests/testrunner.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>

namespace tst_lettorelas {
namespace {

// Values as stored in the file: raw integers before scale and offset, and 16-bit colours. The
// tests compute the expected coordinates from them.
struct RecordProva {
    qint32 x, y, z;
    quint16 r, g, b;
};

// Standard record length and the offset of red (-1: no colours), formats 0 to 10.
constexpr int kLunghezzaStandard[] = {20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};
// Green and blue follow red at +2 and +4. In format 2 the colours end the record (20 + 6 = 26
// bytes), while in format 5 other bytes come after them.
constexpr int kOffsetRosso[] = {-1, -1, 20, 28, -1, 28, -1, 30, 30, -1, 30};
// Scale and offset differ on each axis, so a factor taken from the wrong axis shows. The first of
// kDuePunti reads as x = 123456 * 0.001 + 500000 = 500123.456 and z = 250 * 0.1 - 10 = 15.
constexpr double kScala[3] = {0.001, 0.01, 0.1};
constexpr double kOffset[3] = {500000.0, 4000000.0, -10.0};

// T sets how many bytes are written, so callers name it instead of leaving it to the argument. The
// array does not grow: position plus size must already lie inside it.
template <typename T>
void metti(QByteArray& dati, int posizione, T valore)
{
    const T le = qToLittleEndian(valore);
    // Copied bytewise because fields such as the record length at 105 are not aligned for their
    // type.
    std::memcpy(dati.data() + posizione, &le, sizeof le);
}

struct OpzioniLas {
    int minore = 2;
    int formato = 3;             // the byte as written (compression bit included)
    int extra = 0;               // bytes after the standard record
    bool soloConteggio64 = false; // 1.4: legacy count 0, the 64-bit one set
    qint64 conteggio = -1;       // the announced count; -1: the records written
    QList<QPair<quint16, quint16>> vlr; // record ID, bytes after its header
};

QByteArray fileLas(const OpzioniLas& o, const QList<RecordProva>& punti)
{
    const int dimensione = o.minore >= 4 ? 375 : o.minore == 3 ? 235 : 227;
    // Only the table lookups use the masked format; the header gets the byte as given. 0x83 is
    // thus written whole but laid out as format 3.
    const int formato = o.formato & 0x3F;
    // A format above 10 has no entry in the table, so its records get 20 bytes and the refusal
    // test can still build a file.
    const int lunghezza = (formato <= 10 ? kLunghezzaStandard[formato] : 20) + o.extra;
    QByteArray vlr;
    for (const auto& [id, byte] : o.vlr) {
        QByteArray r(54 + byte, '\x11');
        metti<quint16>(r, 0, 0);
        // Every variable record carries this same user ID, so the LAZ case with record 22204
        // passes only if the reader goes by the record ID.
        std::memcpy(r.data() + 2, "prova\0\0\0\0\0\0\0\0\0\0\0", 16);
        metti<quint16>(r, 18, id);
        metti<quint16>(r, 20, byte);
        vlr += r;
    }
    QByteArray h(dimensione, '\0');
    std::memcpy(h.data(), "LASF", 4);
    h[24] = 1;
    h[25] = char(o.minore);
    std::memcpy(h.data() + 26, "prova", 5);
    metti<quint16>(h, 94, quint16(dimensione));
    metti<quint32>(h, 96, quint32(dimensione + vlr.size()));
    metti<quint32>(h, 100, quint32(o.vlr.size()));
    h[104] = char(o.formato);
    metti<quint16>(h, 105, quint16(lunghezza));
    // An announced count may differ from the records really written; the refusal tests rely on
    // that.
    const quint64 conteggio = o.conteggio >= 0 ? quint64(o.conteggio) : quint64(punti.size());
    metti<quint32>(h, 107, o.soloConteggio64 ? 0u : quint32(conteggio));
    metti<quint32>(h, 111, quint32(conteggio));
    for (int i = 0; i < 3; ++i) {
        metti<double>(h, 131 + 8 * i, kScala[i]);
        metti<double>(h, 155 + 8 * i, kOffset[i]);
        // The box is made of fixed numbers, not taken from the points: maxima 100, 200, 300 and
        // minima -10, -20, -30. Each axis stores its maximum first, and the last minimum ends at
        // byte 227.
        metti<double>(h, 179 + 16 * i, 100.0 * (i + 1));  // maximum
        metti<double>(h, 187 + 16 * i, -10.0 * (i + 1));  // minimum
    }
    // Only the 375-byte header reaches this field; in a shorter one the write would run past the
    // array.
    if (o.minore >= 4)
        metti<quint64>(h, 247, conteggio);
    QByteArray dati = h + vlr;
    for (const RecordProva& p : punti) {
        // The filler is not zero, so a colour read from the wrong place, or from a format without
        // colours, comes out as 0xA5A5 instead of passing for 0.
        QByteArray r(lunghezza, '\xA5');
        metti<qint32>(r, 0, p.x);
        metti<qint32>(r, 4, p.y);
        metti<qint32>(r, 8, p.z);
        if (formato <= 10 && kOffsetRosso[formato] >= 0) {
            metti<quint16>(r, kOffsetRosso[formato], p.r);
            metti<quint16>(r, kOffsetRosso[formato] + 2, p.g);
            metti<quint16>(r, kOffsetRosso[formato] + 4, p.b);
        }
        dati += r;
    }
    return dati;
}

// The negative coordinates check the sign, and a colour of 256 next to one of 1 would reveal
// swapped bytes.
const QList<RecordProva> kDuePunti = {{123456, -7890, 250, 65535, 256, 7}, {0, 1, -2, 1, 2, 3}};

class TestLettoreLas : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Each call overwrites the same file, and truncation keeps the tail of a longer earlier one
    // from surviving. A failed write gives an empty path.
    QString scrivi(const QByteArray& dati)
    {
        const QString percorso = m_dir.filePath(QStringLiteral("prova.las"));
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(dati) != dati.size())
            return {};
        return percorso;
    }

private slots:
    void decodificaOgniVersioneEFormato_data()
    {
        QTest::addColumn<int>("minore");
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("soloConteggio64");
        QTest::addColumn<int>("vlr");
        QTest::newRow("1.0 formato 0") << 0 << 0 << 0 << false << 0;
        QTest::newRow("1.0 formato 1") << 0 << 1 << 0 << false << 0;
        QTest::newRow("1.1 formato 1 con 3 byte in più") << 1 << 1 << 3 << false << 0;
        QTest::newRow("1.2 formato 2") << 2 << 2 << 0 << false << 0;
        QTest::newRow("1.2 formato 3 con due VLR") << 2 << 3 << 0 << false << 2;
        QTest::newRow("1.3 formato 4") << 3 << 4 << 0 << false << 0;
        QTest::newRow("1.3 formato 5 con 9 byte in più") << 3 << 5 << 9 << false << 0;
        for (int f = 6; f <= 10; ++f)
            QTest::addRow("1.4 formato %d", f) << 4 << f << 0 << false << 0;
        QTest::newRow("1.4 formato 7 con 12 byte in più") << 4 << 7 << 12 << false << 1;
        QTest::newRow("1.4 conteggio solo a 64 bit") << 4 << 8 << 0 << true << 0;
    }
    void decodificaOgniVersioneEFormato()
    {
        QFETCH(int, minore);
        QFETCH(int, formato);
        QFETCH(int, extra);
        QFETCH(bool, soloConteggio64);
        QFETCH(int, vlr);
        OpzioniLas o;
        o.minore = minore;
        o.formato = formato;
        o.extra = extra;
        o.soloConteggio64 = soloConteggio64;
        // The two records differ in length (3 and 13 bytes), so the reader has to use the length
        // of each one to reach the next.
        for (int i = 0; i < vlr; ++i)
            o.vlr << qMakePair(quint16(34735 + i), quint16(10 * i + 3));
        const QString percorso = scrivi(fileLas(o, kDuePunti));

        LettoreLas lettore;
        QVERIFY2(lettore.apri(percorso), qPrintable(lettore.errore()));
        const IntestazioneLas& h = lettore.intestazione();
        QCOMPARE(int(h.versioneMinore), minore);
        QCOMPARE(int(h.formatoPunti), formato);
        QCOMPARE(lettore.numeroPunti(), quint64(2));
        QCOMPARE(h.massimo[1], 200.0);
        QCOMPARE(h.minimo[2], -30.0);
        const bool colori = kOffsetRosso[formato] >= 0;
        QCOMPARE(lettore.haColori(), colori);

        // The second round starts after the end was reached, so it also proves that rewinding
        // works from there.
        for (int giro = 0; giro < 2; ++giro) {
            for (const RecordProva& atteso : kDuePunti) {
                PuntoLas p;
                QVERIFY(lettore.leggiPunto(p));
                // QCOMPARE on doubles allows a relative difference of about 1e-12: near 500000
                // that is far below the 0.001 step of x.
                QCOMPARE(p.x, atteso.x * kScala[0] + kOffset[0]);
                QCOMPARE(p.y, atteso.y * kScala[1] + kOffset[1]);
                QCOMPARE(p.z, atteso.z * kScala[2] + kOffset[2]);
                QCOMPARE(p.rosso, colori ? atteso.r : quint16(0));
                QCOMPARE(p.verde, colori ? atteso.g : quint16(0));
                QCOMPARE(p.blu, colori ? atteso.b : quint16(0));
            }
            PuntoLas oltre;
            QVERIFY(!lettore.leggiPunto(oltre));
            // The end of the points is not an error: the empty reason is how a caller tells it
            // from a failed read.
            QVERIFY(lettore.errore().isEmpty());
            // the box scan rewinds to the first point and reads again
            QVERIFY(lettore.riavvolgi());
        }
        // Moving to index 1 must skip exactly one record: the z read next is -2 * 0.1 - 10 =
        // -10.2.
        QVERIFY(lettore.posiziona(1));
        PuntoLas secondo;
        QVERIFY(lettore.leggiPunto(secondo));
        QCOMPARE(secondo.z, kDuePunti[1].z * kScala[2] + kOffset[2]);
    }

    void fileRifiutatiConIlMotivo_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QString>("motivo");
        OpzioniLas laz;
        laz.formato = 0x80 | 3;
        QTest::newRow("LAZ: bit di compressione") << fileLas(laz, kDuePunti) << "file LAZ compresso, non supportato";
        OpzioniLas lazVlr;
        // Record 22204 comes second, so the reader must look beyond the first. The count of 1000
        // would not fit the file either, so compression has to be reported ahead of the count.
        lazVlr.vlr = {{34735, 8}, {22204, 34}};
        lazVlr.conteggio = 1000; // compressed points take less room than they would
        QTest::newRow("LAZ: record 22204") << fileLas(lazVlr, kDuePunti) << "file LAZ compresso, non supportato";
        OpzioniLas troppi;
        troppi.conteggio = 3;
        QTest::newRow("conteggio oltre il file") << fileLas(troppi, kDuePunti)
                                                 << "il file annuncia 3 punti ma ne contiene 2";
        // One point over the limit: 2147483648 against 2147483647. The file holds only two, so the
        // limit must be checked before the count is compared with the file's size.
        OpzioniLas oltre31;
        oltre31.minore = 4;
        oltre31.formato = 6;
        oltre31.soloConteggio64 = true;
        oltre31.conteggio = qint64(1) << 31;
        QTest::newRow("conteggio oltre 2^31 - 1") << fileLas(oltre31, kDuePunti)
                                                  << QString("%L1 punti: troppi (al massimo %L2)")
                                                         .arg(qint64(1) << 31)
                                                         .arg(2147483647);
        QByteArray firma = fileLas({}, kDuePunti);
        firma[3] = 'X';
        QTest::newRow("firma sbagliata") << firma << "firma \"LASF\" mancante: non è un file LAS";
        QTest::newRow("intestazione corta") << fileLas({}, {}).left(200) << "intestazione incompleta";
        OpzioniLas corta14;
        corta14.minore = 4;
        // E3 00 is 227 in little-endian: the header states the length it really has, and it is
        // version 1.4 that needs 375. The explicit length of 2 keeps the zero byte in the array.
        QTest::newRow("1.4 con l'intestazione di 1.2")
            << fileLas(corta14, kDuePunti).left(227).replace(94, 2, QByteArray("\xE3\x00", 2))
            << "intestazione incompleta";
        OpzioniLas ignoto;
        ignoto.formato = 11;
        QTest::newRow("formato sconosciuto") << fileLas(ignoto, kDuePunti) << "formato dei punti 11 sconosciuto";
        QByteArray versione = fileLas({}, kDuePunti);
        versione[24] = 2;
        QTest::newRow("versione 2.2") << versione << "versione 2.2 non supportata";
        QByteArray recordCorto = fileLas({}, kDuePunti);
        // Changes the low byte of the record length, whose high byte is already 0: 34 becomes 30,
        // while the records themselves keep their 34 bytes.
        recordCorto[105] = 30;
        QTest::newRow("record corto per il formato") << recordCorto << "record di 30 byte, troppo corto per il formato 3";
    }
    void fileRifiutatiConIlMotivo()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QString, motivo);
        const QString percorso = scrivi(dati);
        LettoreLas lettore;
        QVERIFY(!lettore.apri(percorso));
        QCOMPARE(lettore.errore(), motivo);
        // After a refusal the reader must stay closed and give no points, even where the file
        // holds readable records.
        QVERIFY(!lettore.aperto());
        PuntoLas p;
        QVERIFY(!lettore.leggiPunto(p));
        // the import shows the reason beside the path
        QCOMPARE(LettoreLas::messaggioErrore(percorso, lettore.errore()),
                 QStringLiteral("Errore nell'aprire il file LAS:%1 (%2)").arg(percorso, motivo));
    }

    void fileMancante()
    {
        LettoreLas lettore;
        QVERIFY(!lettore.apri(m_dir.filePath(QStringLiteral("assente.las"))));
        QVERIFY(!lettore.errore().isEmpty());
    }

    // A header of no points opens and reads nothing.
    void nessunPunto()
    {
        OpzioniLas o;
        o.minore = 4;
        o.formato = 7;
        LettoreLas lettore;
        // The points offset equals the file's length here (375), so opening and rewinding must
        // accept a position right at the end.
        QVERIFY2(lettore.apri(scrivi(fileLas(o, {}))), qPrintable(lettore.errore()));
        QCOMPARE(lettore.numeroPunti(), quint64(0));
        PuntoLas p;
        QVERIFY(!lettore.leggiPunto(p));
        QVERIFY(lettore.riavvolgi());
        QVERIFY(!lettore.leggiPunto(p));
        QVERIFY(lettore.errore().isEmpty());
    }

    // Points read across many blocks come out in order.
    void moltiPuntiInBlocchi()
    {
        QList<RecordProva> punti;
        const int n = 300000; // several blocks of records
        // Red keeps the low 16 bits of the index and wraps every 65536 points; the check below
        // wraps in the same way. With 5 extra bytes a record takes 39, about 11.7 MB in all.
        for (int i = 0; i < n; ++i)
            punti.append({i, -i, i % 1000, quint16(i), quint16(i >> 8), 0});
        OpzioniLas o;
        o.extra = 5;
        LettoreLas lettore;
        QVERIFY(lettore.apri(scrivi(fileLas(o, punti))));
        PuntoLas p;
        int letti = 0;
        bool inOrdine = true;
        while (lettore.leggiPunto(p)) {
            // The exact == holds only while the reader computes raw * scale + offset in doubles,
            // as written here. The result is gathered in one flag and checked after the loop.
            inOrdine = inOrdine && p.y == -letti * kScala[1] + kOffset[1] && p.rosso == quint16(letti);
            ++letti;
        }
        // The loop also stops on a read error, so the count is what proves that every point was
        // reached.
        QCOMPARE(letti, n);
        QVERIFY(inOrdine);
        // Jumps back from the end to the last record, whose x is 299999 * 0.001 + 500000 =
        // 500299.999.
        QVERIFY(lettore.posiziona(n - 1));
        QVERIFY(lettore.leggiPunto(p));
        QCOMPARE(p.x, (n - 1) * kScala[0] + kOffset[0]);
    }
};

TAVEM_TEST(TestLettoreLas)

} // namespace
} // namespace tst_lettorelas

#include "tst_lettorelas.moc"
