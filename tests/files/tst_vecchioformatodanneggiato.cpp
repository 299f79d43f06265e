// Damaged and hostile old documents: every truncation of each fixture, and counts and
// lengths no file could hold. Each must stop with one message, read nothing past the
// end, allocate nothing it cannot fill, and leave the open document, its tables and its
// undo stack as they were; counts of -1 mean no records and read on.
#include "document/binaryinterpretsfile.h"
#include "tests/files/filevecchioformato.h"
#include "tests/files/finestradocumento.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QTest>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <limits>

using namespace tavemtest;

namespace tst_vecchioformatodanneggiato {
namespace {

// A window holding a small document of its own, which a failed read must leave alone.
struct DocumentoAperto
{
    // Builds the small document first and takes the snapshots after, so differenze() compares
    // against the state just before the read. The table snapshots hold pointers, so a replaced
    // entry shows up as well as an added or lost one.
    DocumentoAperto()
    {
        piano = w.nuovoPiano(QStringLiteral("Mio"));
        segmento = new CTipoSegRec(QLineF(0, 0, 10, 0), piano, &w);
        // One command goes on the stack so that a cleared stack and an extra push both show:
        // differenze() wants the count to be exactly 1.
        w.undoStack->push(new QUndoCommand(QStringLiteral("prova")));
        tipiLinea = w.m_listTipoLinea;
        materiali = w.materiale;
        colori = w.coloriPreferiti;
        area = w.gPOG.areaLavoro;
        figliSopra = w.overlayLayer->childItems().size();
        fogli = w.layoutList;
        // The mark is set so that a read which clears it can be noticed; on an unmodified window
        // that would pass unseen.
        w.setWindowModified(true);
    }

    // Reads `dati`; true when it read through.
    bool leggi(const QByteArray& dati, QString* messaggio = nullptr)
    {
        // Declared before the reader that points at it, so it outlives the reader.
        QBuffer buffer;
        buffer.setData(dati);
        buffer.open(QIODevice::ReadOnly);
        BinaryInterpretsFile reader(&w, &buffer);
        const bool riuscita = reader.readDocument(false, true);
        // Taken while the reader still exists, and after a good read too, so the caller can print
        // it whichever way the read went.
        if (messaggio)
            *messaggio = reader.errorMessage();
        return riuscita;
    }

    // The document as it was before a failed read; empty when it is.
    QString differenze() const
    {
        // Collects a name for each part that changed instead of stopping at the first, so one
        // failure lists them together, e.g. "floors, undo stack".
        QStringList d;
        if (w.mainHdl != QList<CTipoLucRec*>{piano})
            d << QStringLiteral("floors");
        // The segment must still hang from its floor and the floor must still be in the window's
        // scene; the list of floors alone would show neither.
        if (segmento->parentItem() != piano || piano->scene() != w.getScene())
            d << QStringLiteral("elements");
        if (w.m_listTipoLinea != tipiLinea)
            d << QStringLiteral("line types");
        if (w.materiale != materiali)
            d << QStringLiteral("materials");
        if (w.coloriPreferiti != colori)
            d << QStringLiteral("favourite colours");
        if (w.gPOG.areaLavoro != area)
            d << QStringLiteral("work area");
        if (w.undoStack->count() != 1)
            d << QStringLiteral("undo stack");
        if (w.overlayLayer->childItems().size() != figliSopra)
            d << QStringLiteral("overlay");
        if (!w.isWindowModified())
            d << QStringLiteral("modified mark");
        if (w.layoutList != fogli)
            d << QStringLiteral("sheets");
        return d.join(QStringLiteral(", "));
    }

    // Declared before the window, so it is constructed first and destroyed last and covers the
    // window's whole life.
    PrompterRegistra prompter;
    FinestraDocumento w;
    // Plain pointers that this struct does not delete: the segment belongs to its parent floor,
    // the floor to the scene it sits in.
    CTipoLucRec* piano = nullptr;
    CTipoSegRec* segmento = nullptr;
    QVector<CTipoLinea*> tipiLinea;
    QVector<CTipoMateriale*> materiali;
    QVector<QColor> colori;
    QRectF area;
    int figliSopra = 0;
    QVector<TipoLayout*> fogli;
};

// Cuts read by one row of the truncation test.
constexpr int kTagliPerRiga = 1500;

// Takes the file by value, so the caller's fixture keeps its own floors. The count is derived from
// the list, which keeps it in step with the bytes: two floors give a count of 2.
QByteArray conPiani(FileVecchioFormato f, const QVector<PianoVecchio>& piani)
{
    CostruttoreVecchioFormato c;
    for (const PianoVecchio& p : piani)
        p.scrivi(c);
    f.tracingCount = static_cast<qint16>(piani.size());
    f.piani = c.dati();
    return f.costruisci();
}

// Writes n texture records, to be matched by a materialCount of n. A positive length is followed
// by that many bytes and 50 more, so 3 gives 53; with a length of 0 the record ends at the length
// itself.
QByteArray textureVuote(int n, qint32 lunghezza = 0)
{
    CostruttoreVecchioFormato c;
    for (int i = 0; i < n; ++i) {
        c.reali(3).salta(2).reali(2).salta(2).prefissata("t").int32(lunghezza);
        if (lunghezza > 0)
            c.salta(lunghezza + 50);
    }
    return c.dati();
}

// Fixtures that hold something of every section, and where in them their own part
// begins: offsets before it are those of the smallest file.
struct Fixture
{
    const char* nome;
    QByteArray dati;
    int inizio;
};

QVector<Fixture> fixtures()
{
    QVector<Fixture> elenco;
    const QByteArray minimo = FileVecchioFormato().costruisci();
    elenco.append({"minimo", minimo, 0});

    FileVecchioFormato completo;
    completo.punti = {QPointF(1, 2)};
    // This count and the number of records passed to textureVuote must agree, or the sections
    // after the textures would be read from the wrong place.
    completo.materialCount = 2;
    completo.texture = textureVuote(2, 3);
    completo.colourCount = 4;
    completo.tailRecordCount = 1;
    completo.piazzamenti = {{50, 1, 2, 20}};
    completo.listeImpostazioni[0] = 2;
    completo.listeImpostazioni[5] = 1;
    CostruttoreVecchioFormato luci;
    // The last number of this chain is the count of lights: 1, for the single light written next.
    // The hostile "luci" row puts 32767 in the same place.
    luci.interi16(2).byte(1).byte(0).reale32(0.5f).colore(1, 2, 3).int16(1);
    luci.int16(3).reale32(1).colore(0, 0, 0).flag(true).byte(0).int16(0).reali32(3).interi16(2).reali32(3)
        .interi32(2).reali32(2);
    completo.luci = luci.dati();
    CostruttoreVecchioFormato fill;
    // The number of patterns is stored negative: -2 goes with the two written next, "D" and "H".
    fill.reale(0).int16(-2);
    // The number before the final run of shorts counts the pattern's lines, five shorts to a line:
    // one line takes 5 here, and the two lines of "H" take 10.
    fill.int16(0).prefissata("D").salta(8).int16(1).interi16(5);
    fill.int16(1).prefissata("H").salta(8).int16(2).interi16(10);
    fill.reale(0);
    for (int p = 0; p < 2; ++p)
        fill.int16(0).reali(10, 1);
    fill.reali(4).int16(0);
    fill.reali(4).int16(1).reali(5).interi16(3, 10).reale(0).int16(0).reali(6);
    completo.riempimenti = fill.dati();
    PianoVecchio terra;
    PianoVecchio lucido;
    lucido.lucido = true;
    lucido.nome = "Lucido";
    const QByteArray pieno = conPiani(completo, {terra, lucido});
    elenco.append({"completo", pieno, 0});
    return elenco;
}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows that its
// namesake fetches. Q_OBJECT in a .cpp file also needs the .moc include at the end.
class TestVecchioFormatoDanneggiato : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every cut of every fixture, a stretch of cuts a row: a row stays far within the
    // time a test function may take even on a loaded machine, where the whole of a
    // fixture in one function did not.
    void troncamenti_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        for (const Fixture& f : fixtures()) {
            // Each row covers the cuts from da up to but not including a. A fixture of 4000 bytes
            // would give 0-1499, 1500-2999 and 3000-3999. The uncut length is not among them,
            // since it must read through.
            for (int da = 0; da < f.dati.size(); da += kTagliPerRiga) {
                const int a = std::min<int>(da + kTagliPerRiga, int(f.dati.size()));
                QTest::newRow(qPrintable(QStringLiteral("%1 %2-%3").arg(QLatin1String(f.nome)).arg(da).arg(a - 1)))
                    << f.dati << da << a;
            }
        }
    }

    void troncamenti()
    {
        QFETCH(QByteArray, dati);
        QFETCH(int, da);
        QFETCH(int, a);
        QString messaggio;
        // The whole fixture reads, checked once for it.
        if (da == 0) {
            // A window of its own, gone at the end of this block: a read that succeeds replaces
            // the document, and the cuts below need one that is untouched.
            DocumentoAperto doc;
            QVERIFY2(doc.leggi(dati, &messaggio), qPrintable(messaggio));
        }
        // One window at a time: every read's progress box blocks and unblocks each of
        // the application's windows.
        DocumentoAperto aperto;
        // Reusing the window is sound because differenze() is checked after each cut and QFAIL
        // leaves the function, so no cut starts from a document an earlier one changed.
        for (int taglio = da; taglio < a; ++taglio) {
            // Without this the messages of earlier cuts would pile up and the comparison with a
            // single message would fail from the second cut on.
            aperto.prompter.messaggi.clear();
            if (aperto.leggi(dati.left(taglio), &messaggio))
                QFAIL(qPrintable(QStringLiteral("cut at %1 read as a whole document").arg(taglio)));
            // Comparing whole lists catches no message, a repeated one and one that differs from
            // the reader's own; the second test catches a message with no text.
            if (aperto.prompter.messaggi != QStringList{messaggio} || messaggio.isEmpty())
                QFAIL(qPrintable(QStringLiteral("cut at %1: messages %2").arg(taglio).arg(
                    aperto.prompter.messaggi.join(QLatin1Char('|')))));
            const QString diverso = aperto.differenze();
            if (!diverso.isEmpty())
                QFAIL(qPrintable(QStringLiteral("cut at %1 changed the document: %2").arg(taglio).arg(diverso)));
        }
    }

    // Counts and lengths the file cannot hold stop with a message naming the section.
    void contiOstili_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QString>("sezione");
        auto variante = [](const std::function<void(FileVecchioFormato&)>& cambia) {
            FileVecchioFormato f;
            cambia(f);
            return f.costruisci();
        };
        // The count written, the items it counts left out.
        auto soloConto = [](const std::function<void(FileVecchioFormato&)>& cambia) {
            FileVecchioFormato f;
            f.soloConti = true;
            cambia(f);
            return f.costruisci();
        };
        // Only the count changes and no floors are added, so the reader is promised 32767 floors
        // that are not in the file.
        QTest::newRow("piani 32767") << variante([](FileVecchioFormato& f) { f.tracingCount = 32767; })
                                     << QStringLiteral("Piani");
        QTest::newRow("materiali 32767") << variante([](FileVecchioFormato& f) { f.materialCount = 32767; })
                                         << QStringLiteral("Texture");
        QTest::newRow("lista enorme")
            << soloConto([](FileVecchioFormato& f) { f.listaIntestazione = std::numeric_limits<qint32>::max() - 1; })
            << QStringLiteral("Intestazione");
        QTest::newRow("colori 32767") << soloConto([](FileVecchioFormato& f) { f.colourCount = 32767; })
                                      << QStringLiteral("Parametri");
        QTest::newRow("record finali 32767") << soloConto([](FileVecchioFormato& f) { f.tailRecordCount = 32767; })
                                             << QStringLiteral("Record finali");
        QTest::newRow("stringhe 32767") << soloConto([](FileVecchioFormato& f) { f.primeStringhe = 32767; })
                                        << QStringLiteral("Parametri");
        QTest::newRow("impostazioni 32767")
            << soloConto([](FileVecchioFormato& f) { f.listeImpostazioni[5] = 32767; }) << QStringLiteral("Impostazioni");
        QTest::newRow("impaginazione 32767") << variante([](FileVecchioFormato& f) { f.contoPiazzamenti = 32767; })
                                             << QStringLiteral("Impaginazione");
        QTest::newRow("luci 32767") << variante([](FileVecchioFormato& f) {
            CostruttoreVecchioFormato c;
            c.interi16(2).byte(0).byte(0).reale32(0).colore(0, 0, 0).int16(32767);
            f.luci = c.dati();
        }) << QStringLiteral("Luci");
        // The count is stored negative, and -32768 is the one 16-bit value whose opposite, 32768,
        // does not fit in 16 bits.
        QTest::newRow("riempimenti -32768") << variante([](FileVecchioFormato& f) {
            CostruttoreVecchioFormato c;
            c.reale(0).int16(-32768).reale(0);
            f.riempimenti = c.dati();
        }) << QStringLiteral("Riempimenti");
        // One pattern is announced and begun properly, so the reader gets as far as the pattern's
        // own line count, which is the hostile value.
        QTest::newRow("linee pattern -32768") << variante([](FileVecchioFormato& f) {
            CostruttoreVecchioFormato c;
            c.reale(0).int16(-1).int16(0).prefissata("D").salta(8).int16(-32768).interi16(5);
            f.riempimenti = c.dati();
        }) << QStringLiteral("Riempimenti");
        // Written out by hand because textureVuote would also append the bytes, and adding 50 to
        // the largest qint32 overflows.
        QTest::newRow("texture L enorme") << variante([](FileVecchioFormato& f) {
            f.materialCount = 1;
            CostruttoreVecchioFormato c;
            c.reali(3).salta(2).reali(2).salta(2).prefissata("t").int32(std::numeric_limits<qint32>::max());
            f.texture = c.dati();
        }) << QStringLiteral("Texture");
        // One count at a time is made huge while the other seven keep their defaults, so each row
        // tests the check on that count alone.
        for (int k = 0; k < 8; ++k) {
            PianoVecchio p;
            p.conti[k] = std::numeric_limits<qint32>::max();
            QTest::newRow(qPrintable(QStringLiteral("conto %1 enorme").arg(k))) << conPiani(FileVecchioFormato(), {p})
                                                                               << QStringLiteral("Piano terra");
        }
        // Here the count is a plausible 1 and the record is present; it is the length inside the
        // record that claims more than the few bytes after it.
        PianoVecchio scartato;
        scartato.conti[7] = 1;
        CostruttoreVecchioFormato r;
        r.int16(0).int16(0).prefissata("x").reali(4).int32(std::numeric_limits<qint32>::max()).reale(0).salta(4);
        scartato.record = r.dati();
        QTest::newRow("record scartato L enorme") << conPiani(FileVecchioFormato(), {scartato})
                                                  << QStringLiteral("scartati");
    }

    void contiOstili()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QString, sezione);
        DocumentoAperto doc;
        QString messaggio;
        QVERIFY(!doc.leggi(dati, &messaggio));
        QVERIFY2(messaggio.contains(sezione), qPrintable(messaggio));
        QCOMPARE(doc.prompter.messaggi, QStringList{messaggio});
        // A null and an empty QString compare equal, so this holds when differenze() joins an
        // empty list.
        QCOMPARE(doc.differenze(), QString());
    }

    // Counts of -1 (and other negative ones) mean no records: the read goes on.
    void contiNegativi()
    {
        DocumentoAperto doc;
        FileVecchioFormato f;
        f.materialCount = -1;
        f.tailRecordCount = -1;
        f.listeImpostazioni[0] = -1;
        f.contoPiazzamenti = -1;
        // The section's leading fields are written in full, so that the count of -1 is the only
        // unusual value in it.
        CostruttoreVecchioFormato luci;
        luci.interi16(2).byte(0).byte(0).reale32(0).colore(0, 0, 0).int16(-1);
        f.luci = luci.dati();
        PianoVecchio p;
        for (qint32& conto : p.conti)
            conto = -1;
        QString messaggio;
        QVERIFY2(doc.leggi(conPiani(f, {p}), &messaggio), qPrintable(messaggio));
        // The open document had a floor holding a segment, so a single floor without children can
        // only be the one from the file.
        QCOMPARE(doc.w.mainHdl.size(), 1);
        QVERIFY(doc.w.mainHdl.first()->childItems().isEmpty());
    }
};

TAVEM_TEST(TestVecchioFormatoDanneggiato)

} // namespace
} // namespace tst_vecchioformatodanneggiato

#include "tst_vecchioformatodanneggiato.moc"
