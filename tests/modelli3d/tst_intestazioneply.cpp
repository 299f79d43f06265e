// The PLY checks that run before the model library reads a file: the damaged headers the
// library would loop on or blow up from, and the lists whose counts the file does not
// hold, are refused; sound files pass.
#include "exchange/modelli3d/corpoply.h"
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

// The binary triangle's data: three vertices of three floats, then one face of three
// indices counted by `conteggio` (an unsigned char unless the header says otherwise).
QByteArray triangoloBinario(QDataStream::ByteOrder ordine, const QByteArray& conteggio = QByteArray(1, 3))
{
    QByteArray dati;
    QDataStream s(&dati, QIODevice::WriteOnly);
    s.setByteOrder(ordine);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (float v : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 1.f, 0.f})
        s << v;
    s.writeRawData(conteggio.constData(), int(conteggio.size()));
    for (qint32 i : {0, 1, 2})
        s << i;
    return dati;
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
        // The library ends an element's properties at the first other line, or when more
        // than one blank follows "list", and passes over the properties after: the data
        // would be read otherwise than the header says.
        QTest::newRow("a property after obj_info")
            << QByteArray(testo).replace("element face 1\n", "element face 1\nobj_info x\n") << qint64(-1)
            << QStringLiteral("riga 9 ");
        QTest::newRow("a property after a blank line")
            << QByteArray(testo).replace("element face 1\n", "element face 1\n\n") << qint64(-1)
            << QStringLiteral("riga 9 ");
        QTest::newRow("two blanks after list") << QByteArray(testo).replace("list uchar", "list  uchar") << qint64(-1)
                                               << QStringLiteral("riga 8 ");
        QTest::newRow("a comment among the properties, sound")
            << QByteArray(testo + corpoTesto).replace("element face 1\n", "element face 1\ncomment indices\n")
            << qint64(-1) << QString();
    }

    void datiGiudicati_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("difetto"); // empty: sound; else a part of the message

        const QByteArray testo = intestazione("ascii", kVertici + kFacce);
        const QByteArray vertici("0 0 0\n1 0 0\n0 1 0\n");
        QTest::newRow("text triangle") << testo + vertici + "3 0 1 2\n" << QString();
        QTest::newRow("text triangle, CR LF, no last line end")
            << QByteArray(testo + vertici).replace('\n', "\r\n") + "3 0 1 2" << QString();
        QTest::newRow("text triangle, the last line ended by CR") << testo + vertici + "3 0 1 2\r" << QString();
        QTest::newRow("text: a CR inside a line") << testo + "0 0 0\n1\r0 0\n0 1 0\n3 0 1 2\n"
                                                  << QStringLiteral("riga 11 ");
        QTest::newRow("text: spaces and tabs, signs, exponents")
            << intestazione("ascii", kVertici + "element face 1\nproperty list float int vertex_indices\n"
                                                 "property float q\n")
                   + vertici + " 3.0\t+0 1 -2  -1.5e+3 \n"
            << QString();
        // Found by fuzzing: the data ended in the first vertex line, and the library read
        // the face list's count from that line again.
        QTest::newRow("text: fewer lines than instances") << testo + vertici.left(12) << QStringLiteral("meno dati");
        QTest::newRow("text: a count beyond its line") << testo + vertici + "300000000 0 1 2\n"
                                                       << QStringLiteral("riga 13 ");
        QTest::newRow("text: a negative count") << QByteArray(testo).replace("list uchar", "list int") + vertici
                                                       + "-1 0 1 2\n"
                                                << QStringLiteral("riga 13 ");
        QTest::newRow("text: an index not read whole") << testo + vertici + "3 0 1 2x\n" << QStringLiteral("riga 13 ");
        QTest::newRow("text: a value after the list missing")
            << QByteArray(testo).replace("vertex_indices\n", "vertex_indices\nproperty uchar flags\n") + vertici
                   + "3 0 1 2\n"
            << QStringLiteral("riga 14 ");
        QTest::newRow("text: a blank line among the vertices") << testo + "0 0 0\n\n1 0 0\n0 1 0\n3 0 1 2\n"
                                                               << QStringLiteral("riga 11 ");
        QTest::newRow("text: a NUL in a vertex line")
            << testo + QByteArray("0 0 0\n1 0\0 0\n", 13) + "0 1 0\n3 0 1 2\n" << QStringLiteral("riga 11 ");
        // The library takes the instances of an element it does not know from the digits
        // leading its name, and passes over as many lines.
        QTest::newRow("text: the lines of an unknown element passed over")
            << intestazione("ascii", "element 2extra 5\nproperty uchar k\n" + kVertici + kFacce) + "7\n8\n" + vertici
                   + "3 0 1 2\n"
            << QString();
        QTest::newRow("text: without lists, nothing read") << intestazione("ascii", kVertici) + "0 0 0\n\n\n0 0\n"
                                                           << QString();

        const QByteArray binario = intestazione("binary_little_endian", kVertici + kFacce);
        QTest::newRow("binary triangle") << binario + triangoloBinario(QDataStream::LittleEndian) << QString();
        QTest::newRow("binary triangle, big endian")
            << intestazione("binary_big_endian", kVertici + kFacce) + triangoloBinario(QDataStream::BigEndian)
            << QString();
        QTest::newRow("binary: a count beyond the file")
            << QByteArray(binario).replace("list uchar", "list uint")
                   + triangoloBinario(QDataStream::LittleEndian, QByteArray(4, '\xff'))
            << QStringLiteral("meno dati");
        QTest::newRow("binary: a negative count")
            << QByteArray(binario).replace("list uchar", "list char")
                   + triangoloBinario(QDataStream::LittleEndian, QByteArray(1, '\xff'))
            << QStringLiteral("meno dati");
        QTest::newRow("binary: a count that is no number")
            << QByteArray(binario).replace("list uchar", "list float")
                   + triangoloBinario(QDataStream::LittleEndian, QByteArray("\x00\x00\xc0\x7f", 4))
            << QStringLiteral("meno dati");
        // The library reads any format word that starts with "binary_" as binary, in big
        // endian when a "b" or "B" follows: the lists are checked in the byte order it reads them in.
        const QByteArray contiOltre = QByteArray(kVertici + kFacce).replace("list uchar", "list uint");
        QTest::newRow("binary: a damaged big-endian format word")
            << intestazione("binary_b\xba\xba", contiOltre)
                   + triangoloBinario(QDataStream::BigEndian, QByteArray("\x7f\0\0\0", 4))
            << QStringLiteral("meno dati");
        QTest::newRow("binary: a damaged format word, sound big-endian data")
            << intestazione("binary_Bxx", contiOltre) + triangoloBinario(QDataStream::BigEndian, QByteArray("\0\0\0\3", 4))
            << QString();
        QTest::newRow("binary: any other letter after binary_ is little endian")
            << intestazione("binary_x", contiOltre)
                   + triangoloBinario(QDataStream::LittleEndian, QByteArray("\0\0\0\x7f", 4))
            << QStringLiteral("meno dati");
        QTest::newRow("binary: the last index cut off")
            << binario + triangoloBinario(QDataStream::LittleEndian).chopped(1) << QStringLiteral("meno dati");
    }

    void datiGiudicati()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, difetto);
        IntestazionePly letta;
        QString detto = difettoIntestazionePly(file, file.size(), &letta);
        if (detto.isEmpty())
            detto = difettoDatiPly(letta, file);
        if (difetto.isEmpty())
            QVERIFY2(detto.isEmpty(), qPrintable(detto));
        else
            QVERIFY2(detto.contains(difetto), qPrintable(detto));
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
