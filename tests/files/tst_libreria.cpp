// Floor files and library objects: their bytes (only the styles the tree uses, named by
// their position in the file), their merge into another document (equal entries reused,
// clashing material names renamed), and the files the readers refuse without changing
// the document.
#include "core/globaliunit.h"
#include "document/cserialize.h"
#include "styles/ctipofill.h"
#include "tests/files/finestradocumento.h"
#include "tests/files/filedocumento.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tavemtest;

namespace tst_libreria {
namespace {

// The hexadecimal literal does not fit a signed 32-bit int, so it is cast once here. The expected
// header and the "later series" row then both stream the same four bytes.
constexpr qint32 kMagico = qint32(0xA0B0C0D1);
const QString kNonTavem = QStringLiteral("Non è un file di Tavem.Cad!");

// A window whose files carry no preview.
class FinestraLibreria : public FinestraDocumento
{
public:
    FinestraLibreria()
    {
        // With no view there is no picture to store, so a floor file starts with a lone false
        // byte, as floorFileBytes expects. The pointer is cleared as well, since the base class
        // would otherwise keep the address of a deleted object.
        delete m_view;
        m_view = nullptr;
    }
};

// The floor every test saves: a segment of line type "Punto" and thickness 3, a
// rectangle of material "Intonaco", line type "Continua" and thickness 1.
struct PianoSorgente {
    explicit PianoSorgente(FinestraDocumento& win)
    {
        // Creation order matters here: the segment is added before the rectangle, and the style
        // lists of the file follow the order in which the tree is walked. Swapping the two would
        // turn {2, 0} and {3, 1} in floorFileBytes around.
        piano = win.nuovoPiano(QStringLiteral("Soppalco"));
        segmento = win.segmento(piano, QLineF(0, 0, 100, 0), 2);
        segmento->setPenSpessore(3);
        rettangolo = new CTipoRetRec(QRectF(0, 0, 40, 20), piano);
        // The rectangle is built directly and not through a helper of the window, so it has to be
        // given its document by hand.
        rettangolo->setMyDocument(&win);
        rettangolo->setMateriale(win.materiale.at(2));
        rettangolo->setTipoLineaInex(0);
        rettangolo->setPenSpessore(1);
    }
    CTipoLucRec* piano = nullptr;
    CTipoSegRec* segmento = nullptr;
    CTipoRetRec* rettangolo = nullptr;
};

// What a reader may change of a document, as a comparable list.
QList<QVariant> impronta(MainWindow& w)
{
    // Entries are compared by address, so an object replaced by an equal copy still counts as a
    // change. Call it after the test has finished preparing the window, because adding a floor or
    // trimming a table alters the result.
    QList<QVariant> valori;
    // The size goes in ahead of the addresses to keep neighbouring lists apart: {a}, {b} gives 1,
    // a, 1, b while {a, b}, {} gives 2, a, b, 0. Without it an entry moving from one list to the
    // next could go unseen.
    auto puntatori = [&valori](const auto& lista) {
        valori << qint64(lista.size());
        for (const auto* p : lista)
            valori << quintptr(p);
    };
    puntatori(w.m_listTipoLinea);
    puntatori(w.materiale);
    puntatori(w.m_listSpessorePenne);
    puntatori(w.bitmapFill);
    puntatori(w.mainHdl);
    // This covers the direct children of a floor, so an item left behind under an existing floor
    // by a refused read shows up even though the floor list is unchanged.
    for (CTipoLucRec* piano : std::as_const(w.mainHdl))
        puntatori(piano->childItems());
    for (const QColor& colore : std::as_const(w.coloriPreferiti))
        valori << colore;
    valori << w.numMateriali << w.fileVersion() << w.salvaApriOggetto << w.isWindowModified()
           << w.getScene()->items().size();
    for (const QString& nome : std::as_const(w.nomiColoriPreferiti))
        valori << nome;
    // Names are recorded besides the addresses because a rename leaves the pointer as it was. A
    // slot may hold null, which counts as an empty name.
    for (CTipoMateriale* m : std::as_const(w.materiale))
        valori << (m ? m->nomeMateriale : QString());
    return valori;
}

// The class is declared in a .cpp file, so the .moc include at the end is needed for its
// meta-object to be compiled. A slot ending in _data supplies the rows for the slot of the same
// name without the ending.
class TestLibreria : public QObject
{
    Q_OBJECT

private slots:
    void floorFileBytes()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraLibreria win;
        PianoSorgente sorgente(win);
        const QString percorso = cartella.filePath(QStringLiteral("soppalco.tvml"));
        QVERIFY(CSerialize::saveLayer(percorso, 0, &win));
        // The flag must be down again after a save. While it is up, items write their styles by
        // position in the file's lists instead of by index in the document's tables.
        QVERIFY(!win.salvaApriOggetto);

        // The lists of the file: what the tree uses, in the order met.
        QCOMPARE(win.indiceTipiLinea, QVector<int>({2, 0}));
        QCOMPARE(win.indiceSpessori, QVector<int>({3, 1}));
        QCOMPARE(win.indiceMateriali, QVector<int>({0, 2}));
        // The expected bytes are built after saveLayer has run, because the index lists it left in
        // the window turn table indexes into file positions. Line type 2 becomes position 0 and
        // line type 0 becomes position 1.
        const QByteArray atteso = [&] {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // The header goes out before the stream version is set. That order does no harm to the
            // bool and the magic number, whose encoding is the same in all stream versions.
            out << false << kMagico << serieDocumento;
            out.setVersion(_DataStream_);
            out << qint32(2);
            win.m_listTipoLinea.at(2)->serialize(out);
            win.m_listTipoLinea.at(0)->serialize(out);
            out << qint32(3);
            for (int i = 0; i < 3; ++i)
                out << win.coloriPreferiti.at(i) << win.nomiColoriPreferiti.at(i);
            // The count is the length of indiceMateriali, {0, 2}, yet a single material follows:
            // entry 0 is counted but has no bytes of its own.
            out << qint32(2);
            win.materiale.at(2)->serialize(out);
            out << qint32(2);
            for (int i : {3, 1}) {
                const CSpessoreLinee* s = win.m_listSpessorePenne.at(i);
                // The casts fix the widths in the file at four bytes for the pixel width and eight
                // for the real one, whatever types the accessors return.
                out << s->nome() << qint32(s->spessorePixel()) << double(s->HPGL2Spess());
            }
            // The records name styles by their position in the file's lists.
            win.salvaApriOggetto = true;
            // The fills and the records below depend on the flag raised just before. With it down
            // they would write indexes into the window's tables, and the comparison would fail.
            win.fillsSerialize(out);
            // The tree is written depth first: a count of siblings, then for each of them its type
            // tag, its own data and the count of its children. Hence 1 for the floor, 2 for its
            // children, and a 0 after the segment and after the rectangle.
            out << qint32(1) << qint32(tipoItem(TYPE_PIANI));
            sorgente.piano->serialize(out);
            out << qint32(2) << qint32(tipoItem(TYPE_SEGMENTI));
            sorgente.segmento->serialize(out);
            out << qint32(0) << qint32(tipoItem(TYPE_RECT));
            sorgente.rettangolo->serialize(out);
            out << qint32(0);
            win.salvaApriOggetto = false;
            return bytes;
        }();
        QCOMPARE(contenuto(percorso), atteso);
        QCOMPARE(prompter.messaggi, QStringList());
    }

    void floorFileMergesIntoAnotherDocument()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraLibreria origine;
        PianoSorgente sorgente(origine);
        // Two colours instead of the three in a new window, so that a palette taken from the file
        // can be told from the one the target had.
        origine.coloriPreferiti = {Qt::green, Qt::magenta};
        origine.nomiColoriPreferiti = {QStringLiteral("Verde"), QStringLiteral("Magenta")};
        const QString percorso = cartella.filePath(QStringLiteral("soppalco.tvml"));
        QVERIFY(CSerialize::saveLayer(percorso, 0, &origine));

        // The target has "Continua" and "Punto" at other places, two materials whose names
        // clash with "Intonaco" but which differ from it, thickness 3 as it is and
        // thickness 1 with another real width.
        FinestraLibreria destinazione;
        destinazione.m_listTipoLinea.clear();
        destinazione.aggiungiTipoLinea(QStringLiteral("Asse"), {1.0, 0.2});
        destinazione.aggiungiTipoLinea(QStringLiteral("Continua"), {});
        destinazione.aggiungiTipoLinea(QStringLiteral("Bordo"), {0.3, 0.3});
        destinazione.aggiungiTipoLinea(QStringLiteral("Punto"), {0.1, 0.2});
        // Entry 0 is kept and the rest dropped, so the two clashing materials land at 1 and 2 and
        // the first free place is 3.
        destinazione.materiale.resize(1);
        destinazione.aggiungiMateriale(QStringLiteral("Intonaco"), QColor(240, 240, 230), 0.5);
        destinazione.aggiungiMateriale(QStringLiteral("Intonaco1"), Qt::gray, 1.0);
        destinazione.m_listSpessorePenne.clear();
        const CSpessoreLinee* tre = origine.m_listSpessorePenne.at(3);
        const CSpessoreLinee* uno = origine.m_listSpessorePenne.at(1);
        // Name and pixel width are copied unchanged and the real width alone is moved by 0.1. The
        // test thus shows that a match on the first two is not enough for reuse.
        destinazione.aggiungiSpessore(uno->nome(), uno->spessorePixel(), uno->HPGL2Spess() + 0.1);
        destinazione.aggiungiSpessore(tre->nome(), tre->spessorePixel(), tre->HPGL2Spess());
        CTipoLucRec* primo = destinazione.nuovoPiano(QStringLiteral("Terra"));
        const int tipiPrima = int(destinazione.m_listTipoLinea.size());

        CTipoLucRec* letto = CSerialize::loadLayer(percorso, destinazione.getScene());
        QVERIFY(letto);
        QCOMPARE(prompter.messaggi, QStringList());
        QCOMPARE(destinazione.mainHdl, QList<CTipoLucRec*>({primo, letto}));
        QCOMPARE(letto->scene(), destinazione.getScene());
        QCOMPARE(letto->getNomeLuc(), QStringLiteral("Soppalco"));

        // Equal line types reused wherever they stand.
        QCOMPARE(destinazione.m_listTipoLinea.size(), tipiPrima);
        // After a read the list runs the other way: it maps a file position to an index in this
        // document. Position 0, "Punto", is found at 3 and position 1, "Continua", at 1.
        QCOMPARE(destinazione.indiceTipiLinea, QVector<int>({3, 1}));
        // value() gives null for a missing child and dynamic_cast gives null for one of another
        // type, so the check below catches both before either pointer is used.
        auto* segmento = dynamic_cast<CTipoSegRec*>(CSerialize::childItemsDaSalvare(letto).value(0));
        auto* rettangolo = dynamic_cast<CTipoRetRec*>(CSerialize::childItemsDaSalvare(letto).value(1));
        QVERIFY(segmento && rettangolo);
        QCOMPARE(segmento->tipoLineaIndex(), 3);
        QCOMPARE(rettangolo->tipoLineaIndex(), 1);
        // The equal thickness reused, the one differing in its real width appended.
        QCOMPARE(destinazione.m_listSpessorePenne.size(), 3);
        // File position 0 is thickness 3, which the target already holds at 1. Position 1 is the
        // thickness whose real width differs, so it is appended at 2.
        QCOMPARE(segmento->spessore(), 1);
        QCOMPARE(rettangolo->spessore(), 2);
        // "Intonaco" clashes with "Intonaco", then "Intonaco1" with "Intonaco1".
        QCOMPARE(destinazione.materiale.size(), 4);
        // Digits pile up on the name instead of replacing one another: "Intonaco" is taken, so 1
        // is added; "Intonaco1" is taken too, so 2 is added to that, giving "Intonaco12" and not
        // "Intonaco2".
        QCOMPARE(destinazione.materiale.at(3)->nomeMateriale, QStringLiteral("Intonaco12"));
        QCOMPARE(rettangolo->materiale(), destinazione.materiale.at(3));
        // The separate counter has to stay in step with the length of the material list.
        QCOMPARE(destinazione.numMateriali, 4);
        // A floor brings its palette.
        QCOMPARE(destinazione.coloriPreferiti, origine.coloriPreferiti);
        QCOMPARE(destinazione.nomiColoriPreferiti, origine.nomiColoriPreferiti);
        QVERIFY(destinazione.isWindowModified());
        QVERIFY(!destinazione.salvaApriOggetto);
        QCOMPARE(destinazione.fileVersion(), serieDocumento);

        // Read a second time: line types and thicknesses are there and reused; the
        // renamed material no longer bears the file's name, so it is not the same one.
        QVERIFY(CSerialize::loadLayer(percorso, destinazione.getScene()));
        QCOMPARE(destinazione.m_listTipoLinea.size(), tipiPrima);
        QCOMPARE(destinazione.m_listSpessorePenne.size(), 3);
        QCOMPARE(destinazione.materiale.size(), 5);
        // Three names are now taken, so the chain goes one digit further. The material at 3 has
        // the same properties but another name, and that is enough to prevent reuse.
        QCOMPARE(destinazione.materiale.at(4)->nomeMateriale, QStringLiteral("Intonaco123"));
        QCOMPARE(destinazione.mainHdl.size(), 3);
    }

    void libraryObjectMergesUnderTheActiveFloor()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraLibreria origine;
        CTipoLucRec* piano = origine.nuovoPiano(QStringLiteral("Arredi"));
        auto* gruppo = new CTipoObjRec(piano, &origine);
        gruppo->setNomeOggetto(QStringLiteral("Sedia"));
        gruppo->addToGroup(origine.segmento(gruppo, QLineF(0, 0, 40, 0), 2));
        const QString percorso = cartella.filePath(QStringLiteral("sedia.tvmo"));
        // Larger than what is stored: the file holds the picture at half size, 1000 by 500, with
        // its proportions kept.
        QImage anteprima(2000, 1000, QImage::Format_ARGB32);
        anteprima.fill(Qt::white);
        QVERIFY(CSerialize::saveLibraryObject(percorso, gruppo, &origine, &anteprima));
        const QByteArray bytes = contenuto(percorso);
        // The first byte is the flag that a preview is present, and the image follows directly,
        // which is why the stream below starts at byte 1.
        QCOMPARE(bytes.at(0), char(1));
        QImage scritta;
        QDataStream testa(bytes.mid(1));
        testa >> scritta;
        QCOMPARE(scritta.size(), QSize(1000, 500));

        FinestraLibreria destinazione;
        // Dropping the first line type moves "Punto" from 2 to 1. The index saved in the file can
        // therefore not be right by chance, and the member must come back with 1.
        destinazione.m_listTipoLinea.removeFirst();
        const QVector<QColor> palette = destinazione.coloriPreferiti;
        destinazione.nuovoPiano(QStringLiteral("Terra"));
        CTipoLucRec* attivo = destinazione.nuovoPiano(QStringLiteral("Primo"));
        // The second of the two floors is made active, so an object attached to the first floor
        // regardless would be noticed.
        destinazione.pnAtt = 1;
        QGraphicsItem* letto = CSerialize::loadLibraryObject(percorso, destinazione.getScene());
        QVERIFY(letto);
        QCOMPARE(letto->type(), tipoItem(TYPE_OGGETTI));
        QCOMPARE(letto->parentItem(), attivo);
        // The cast relies on the type check above, since a failed QCOMPARE leaves the test before
        // reaching it.
        QCOMPARE(static_cast<CTipoObjRec*>(letto)->nomeOggetto(), QStringLiteral("Sedia"));
        const QList<CTipiElementi*> membri = CTipoObjRec::figliDaSalvare(letto);
        QCOMPARE(membri.size(), 1);
        QCOMPARE(static_cast<CTipoSegRec*>(membri.first())->tipoLineaIndex(), 1);
        // Unlike a floor, a library object leaves the palette of the receiving document alone, and
        // it adds no floor either.
        QCOMPARE(destinazione.coloriPreferiti, palette);
        QCOMPARE(destinazione.mainHdl.size(), 2);
        QCOMPARE(prompter.messaggi, QStringList());
    }

    void refusesForeignFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("another magic number")
            << writeBytes([](QDataStream& o) { o << false << qint32(0x0BADF00D) << serieDocumento << qint32(0); })
            << kNonTavem;
        // The magic number is right here, so the refusal comes from the series alone. The row
        // works as long as 124 is greater than serieDocumento and must be raised before the two
        // meet.
        QTest::newRow("a later series")
            << writeBytes([](QDataStream& o) { o << false << kMagico << qint32(124) << qint32(0); })
            << QStringLiteral("Il file è stato salvato da una versione successiva di Tavem.Cad, è impossibile caricarlo.");
    }

    void refusesForeignFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, messaggio);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraLibreria win;
        win.nuovoPiano(QStringLiteral("Terra"));
        const QList<QVariant> prima = impronta(win);
        const QString percorso = cartella.filePath(QStringLiteral("estraneo.tvml"));
        QVERIFY(scrivi(percorso, bytes));
        // The same bytes go through both readers, so the message is expected twice. The
        // fingerprint is compared after both, and a trace left by either one fails the test.
        QVERIFY(!CSerialize::loadLayer(percorso, win.getScene()));
        QVERIFY(!CSerialize::loadLibraryObject(percorso, win.getScene()));
        QCOMPARE(prompter.messaggi, QStringList({messaggio, messaggio}));
        QCOMPARE(impronta(win), prima);
    }

    // Damaged files that fuzzing found: each is refused with one message and the
    // document as it was.
    void fuzzFindingsRefused_data()
    {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<bool>("oggetto");
        for (const bool oggetto : {false, true}) {
            const QString cartella = fixturePath(oggetto ? QStringLiteral("fuzz/oggetto") : QStringLiteral("fuzz/piano"));
            // Rows are made from what the folder holds, so a new sample needs a file there and no
            // code. The file name becomes the row name, which identifies the sample in a failure.
            for (const QString& nome : QDir(cartella).entryList(QDir::Files))
                QTest::newRow(qPrintable(nome)) << QDir(cartella).filePath(nome) << oggetto;
        }
    }
    void fuzzFindingsRefused()
    {
        QFETCH(QString, percorso);
        QFETCH(bool, oggetto);
        PrompterRegistra prompter;
        FinestraLibreria win;
        win.nuovoPiano(QStringLiteral("Terra"));
        const QList<QVariant> prima = impronta(win);
        QGraphicsItem* letto = oggetto ? CSerialize::loadLibraryObject(percorso, win.getScene())
                                       : CSerialize::loadLayer(percorso, win.getScene());
        QVERIFY(!letto);
        // The number of messages is checked and not their wording, since the samples may be
        // refused for different reasons.
        QCOMPARE(prompter.messaggi.size(), 1);
        QCOMPARE(impronta(win), prima);
    }

    void truncatedFilesChangeNothing_data()
    {
        QTest::addColumn<bool>("oggetto");
        QTest::newRow("floor file") << false;
        QTest::newRow("library object") << true;
    }

    void truncatedFilesChangeNothing()
    {
        QFETCH(bool, oggetto);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraLibreria origine;
        origine.riempiPiano(origine.nuovoPiano(QStringLiteral("Tutto")));
        // The group hangs on the filled floor, so the floor file contains it as well, while the
        // object file contains the group alone.
        auto* gruppo = new CTipoObjRec(origine.mainHdl.first(), &origine);
        gruppo->addToGroup(origine.segmento(gruppo, QLineF(0, 0, 40, 0), 2));
        const QString intero = cartella.filePath(QStringLiteral("intero"));
        QVERIFY(oggetto ? CSerialize::saveLibraryObject(intero, gruppo, &origine)
                        : CSerialize::saveLayer(intero, 0, &origine));
        const QByteArray bytes = contenuto(intero);

        // A target whose tables differ, so that a read would append to every one.
        FinestraLibreria win;
        win.nuovoPiano(QStringLiteral("Terra"));
        win.m_listTipoLinea.removeLast();
        win.materiale.removeLast();
        win.coloriPreferiti.removeLast();
        const QList<QVariant> prima = impronta(win);
        // Every offset in small files; a spread sample in large ones.
        constexpr qsizetype kTagliMassimi = 1000;
        // Integer division sets the step: 2500 bytes give 2, hence 1250 cuts, while 999 bytes give
        // 0. The lower bound of 1 matters, because a step of 0 would never leave the loop.
        const qsizetype passo = qMax<qsizetype>(1, bytes.size() / kTagliMassimi);
        const QString troncato = cartella.filePath(QStringLiteral("troncato"));
        // Cuts run from the empty file up to, but not including, the full length, which would be a
        // valid file.
        for (qsizetype taglio = 0; taglio < bytes.size(); taglio += passo) {
            QVERIFY(scrivi(troncato, bytes.left(taglio)));
            // Messages are cleared for each cut, so that the count of one below belongs to this
            // read alone.
            prompter.messaggi.clear();
            QGraphicsItem* letto = oggetto ? CSerialize::loadLibraryObject(troncato, win.getScene())
                                           : CSerialize::loadLayer(troncato, win.getScene());
            QVERIFY2(!letto, qPrintable(QStringLiteral("cut at %1").arg(taglio)));
            QCOMPARE(prompter.messaggi.size(), 1);
            QVERIFY2(impronta(win) == prima, qPrintable(QStringLiteral("cut at %1").arg(taglio)));
        }
        // The whole file is read last, into the same window. This shows that the refusals came
        // from the cuts and that they left the document able to take a good file.
        QVERIFY(oggetto ? CSerialize::loadLibraryObject(intero, win.getScene())
                        : CSerialize::loadLayer(intero, win.getScene()));
    }

    void fillIndexes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVector<int>>("elenco");
        QTest::newRow("no fill") << -1 << QVector<int>();
        QTest::newRow("a fill of no kind") << 0 << QVector<int>();
        QTest::newRow("a bitmap fill, listed once") << 1 << QVector<int>({4});
    }

    void fillIndexes()
    {
        QFETCH(int, tipo);
        QFETCH(QVector<int>, elenco);
        FinestraLibreria win;
        CTipoFill base(&win);
        CTipoFillBitmap bitmapFill(&win);
        // The row's number picks the case: below 0 a null pointer, 0 the base class, otherwise a
        // bitmap fill.
        CTipoFill* fill = tipo < 0 ? nullptr : tipo == 0 ? &base : &bitmapFill;
        // The call is repeated on purpose: the index must be listed once, so the bitmap row
        // expects {4} and not {4, 4}. The null and base rows must add nothing on either call.
        CSerialize::aggiungiIndiceRiempimento(fill, 4, &win);
        CSerialize::aggiungiIndiceRiempimento(fill, 4, &win);
        QCOMPARE(win.riempimentiBitMap, elenco);
        QCOMPARE(win.riempimentiImage, QVector<int>());
    }
};

TAVEM_TEST(TestLibreria)

} // namespace
} // namespace tst_libreria

#include "tst_libreria.moc"
