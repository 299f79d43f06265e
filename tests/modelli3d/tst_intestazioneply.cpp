// The PLY header check that runs before the model library reads a file: the damaged
// headers the library would loop on or blow up from are refused, sound ones pass.
#include "exchange/modelli3d/intestazioneply.h"
#include "tests/testrunner.h"

#include <QtTest>

namespace tst_intestazioneply {
namespace {

const QByteArray kVertici("element vertex 3\nproperty float x\nproperty float y\nproperty float z\n");
const QByteArray kFacce("element face 1\nproperty list uchar int vertex_indices\n");

QByteArray intestazione(const QByteArray& formato, const QByteArray& righe)
{
    return "ply\nformat " + formato + " 1.0\n" + righe + "end_header\n";
}

class TestIntestazionePly : public QObject
{
    Q_OBJECT

private slots:
    void riconosciutoComeLaLibreria_data()
    {
        QTest::addColumn<QByteArray>("testa");
        QTest::addColumn<bool>("ply");
        QTest::newRow("plain") << QByteArray("ply\nformat") << true;
        QTest::newRow("capitals") << QByteArray("PLY\r\n") << true;
        QTest::newRow("glued to the next word") << QByteArray("plyblender\n") << true;
        // The library skips a first line that starts with a line end.
        QTest::newRow("after a blank line") << QByteArray("\nply\n") << true;
        QTest::newRow("after a NUL line") << QByteArray("\0junk\nply\n", 10) << true;
        QTest::newRow("further down") << QByteArray("# obj from ply\nv 0 0 0\n") << false;
        QTest::newRow("other format") << QByteArray("solid cube\n") << false;
    }

    void riconosciutoComeLaLibreria()
    {
        QFETCH(QByteArray, testa);
        QFETCH(bool, ply);
        QCOMPARE(sembraPly(testa), ply);
    }

    void intestazioneGiudicata_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("dimensione"); // -1: the bytes given are the whole file
        QTest::addColumn<QString>("difetto");   // empty: sound; else a part of the message

        const QByteArray testo = intestazione("ascii", kVertici + kFacce);
        const QByteArray corpoTesto("0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n");
        QTest::newRow("text triangle") << testo + corpoTesto << qint64(-1) << QString();
        QTest::newRow("CR LF, comments, blank line")
            << QByteArray(testo + corpoTesto).replace('\n', "\r\n").replace("format", "comment by hand\r\n\r\nobj_info x\r\nformat")
            << qint64(-1) << QString();
        const QByteArray binario = intestazione("binary_little_endian", kVertici + kFacce);
        const qint64 byteBinari = 3 * 12 + 1 + 3 * 4;
        QTest::newRow("binary triangle") << binario << binario.size() + byteBinari << QString();
        QTest::newRow("no elements") << intestazione("ascii", "element vertex 0\nproperty float x\n") << qint64(-1)
                                     << QString();

        QTest::newRow("no end_header") << testo.left(testo.size() - 11) << qint64(-1)
                                       << QStringLiteral("end_header");
        QTest::newRow("end_header not its own word") << QByteArray(testo).replace("end_header\n", "end_headerX\n")
                                                     << qint64(-1) << QStringLiteral("riga 9 ");
        // Found by fuzzing: the library looped forever on these.
        QTest::newRow("list without its types")
            << QByteArray("ply\nformat ascii 1.0\n" + kVertici + "element face 1\nproperty list \nuchar int "
                          "vertex_indices\nend_header\n")
            << qint64(-1) << QStringLiteral("riga 8 ");
        QTest::newRow("NUL in a property") << QByteArray(testo).replace("list uchar", QByteArray("list \0uchar", 11))
                                           << qint64(-1) << QStringLiteral("riga 8 ");
        QTest::newRow("magic glued to a word") << QByteArray(testo).replace("ply\n", "plyblender\n") << qint64(-1)
                                               << QStringLiteral("riga 1 ");
        QTest::newRow("unknown type") << QByteArray(testo).replace("float y", "quux y") << qint64(-1)
                                      << QStringLiteral("riga 5 ");
        QTest::newRow("count not a number") << QByteArray(testo).replace("vertex 3", "vertex 3x") << qint64(-1)
                                            << QStringLiteral("riga 3 ");
        QTest::newRow("unknown line") << QByteArray(testo).replace("element face", "elemento face") << qint64(-1)
                                      << QStringLiteral("riga 7 ");

        QTest::newRow("text: 400 million vertices in one line")
            << QByteArray(testo).replace("vertex 3", "vertex 400000000") + "0 0 0\n" << qint64(-1)
            << QStringLiteral("più dati");
        // The library reads the count of an element it does not know from its name.
        QTest::newRow("count in an unknown element's name")
            << QByteArray(testo).replace("element face 1", "element 999999999999face 1") << qint64(-1)
            << QStringLiteral("più dati");
        QTest::newRow("unknown element, sound") << intestazione("ascii", kVertici + "element extra 2\nproperty uchar k\n")
                                                    + "0 0 0\n1 0 0\n0 1 0\n7\n8\n"
                                                << qint64(-1) << QString();
        QTest::newRow("CR inside a line") << QByteArray(testo).replace("float y", "float\ry") << qint64(-1)
                                          << QStringLiteral("riga 5 ");
        QTest::newRow("binary: the face left out") << binario << binario.size() + 3 * 12
                                                << QStringLiteral("più dati");
        // The library takes the first format line and passes over later ones.
        QTest::newRow("a later format line the library passes over")
            << QByteArray(testo).replace("vertex 3", "vertex 400000000").replace("element face", "format quux\nelement face")
                   + "0 0 0\n"
            << qint64(-1) << QStringLiteral("più dati");
        // Found by fuzzing: the library wrote the second one's vertices past the room it
        // made for the first one's.
        QTest::newRow("the vertices declared twice")
            << intestazione("ascii", kVertici + "element vertex 6\nproperty float z\n" + kFacce) + corpoTesto
            << qint64(-1) << QStringLiteral("riga 7 ");
        QTest::newRow("an unknown element twice, sound")
            << intestazione("ascii", kVertici + "element extra 1\nproperty uchar k\nelement extra 1\nproperty uchar k\n")
                   + "0 0 0\n1 0 0\n0 1 0\n7\n8\n"
            << qint64(-1) << QString();
        QTest::newRow("count beyond any number") << QByteArray(testo).replace("face 1", "face 999999999999999999999999")
                                                 << qint64(-1) << QStringLiteral("più dati");
    }

    void intestazioneGiudicata()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, dimensione);
        QFETCH(QString, difetto);
        const QString detto = difettoIntestazionePly(file, dimensione < 0 ? file.size() : dimensione);
        if (difetto.isEmpty())
            QVERIFY2(detto.isEmpty(), qPrintable(detto));
        else
            QVERIFY2(detto.contains(difetto), qPrintable(detto));
    }
};

TAVEM_TEST(TestIntestazionePly)

} // namespace
} // namespace tst_intestazioneply

#include "tst_intestazioneply.moc"
