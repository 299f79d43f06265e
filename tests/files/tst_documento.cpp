// The document file: save and open round trip, the series gates of older documents, the
// previous version's material records, the files a reader refuses, what is left out of
// a document, the backup before a save, failed saves, and damaged files that must never
// change the open document.
#include "app/tipolayout.h"
#include "core/ctipostratigrafia.h"
#include "core/elementfactory.h"
#include "core/globaliunit.h"
#include "core/orologio.h"
#include "document/bloccovistavettoriale.h"
#include "document/cserialize.h"
#include "scene/dxfgraphicsitem.h"
#include "scene/scene.h"
#include "tests/files/finestradocumento.h"
#include "tests/files/filedocumento.h"
#include "tests/files/vistavettorialeprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPointer>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace tavemtest;

namespace tst_documento {
namespace {

// The value is above the largest qint32, so the cast gives a negative number with the same 32
// bits. In the file it takes four bytes, and inizioMagico looks for it to skip the preview.
constexpr qint32 kMagico = qint32(0xA0B0C0D1);
// These messages are compared whole with what the prompter recorded, so a change of wording in the
// program must be repeated here, accents and punctuation included.
const QString kNonTavem = QStringLiteral("Non è un file di Tavem.Cad!");
const QString kSuccessiva =
    QStringLiteral("Il file è stato salvato da una versione successiva di Tavem.Cad, è impossibile caricarlo.");
const QString kNessunaStratigrafia = QStringLiteral("Nessuna stratigrafia caricata!");
// Scroll values a gated document stores, inside the range of the work area's view.
constexpr qint32 kScorrimentoX = 120;
// It differs from the horizontal value, so scroll bars exchanged by the reader would be noticed.
constexpr qint32 kScorrimentoY = 80;

// Any outcome other than Completo counts as a failure here, a partial read included. The floor
// handed back through the last argument is not used.
bool apri(const QString& percorso, MainWindow& win)
{
    CTipoLucRec* ultimo = nullptr;
    return CSerialize::leggiDocumento(percorso, win.getScene(), ultimo) == CSerialize::EsitoLettura::Completo;
}

// Asks the writer's own selection instead of counting childItems(), which would also count grips
// and deleted elements.
int elementiSalvati(QGraphicsItem* piano)
{
    return int(CSerialize::childItemsDaSalvare(piano).size());
}

// Everything of the document that a read may replace, as a comparable list.
QList<QVariant> impronta(MainWindow& w)
{
    QList<QVariant> valori;
    // The size goes in before the addresses so that an object moving between neighbouring lists
    // changes the result: {p} and {} give 1, p, 0, while {} and {p} give 0, 1, p. Objects are told
    // apart by address, so an equal copy in place of the original counts as a change.
    auto puntatori = [&valori](const auto& lista) {
        valori << qint64(lista.size());
        for (const auto* p : lista)
            valori << quintptr(p);
    };
    puntatori(w.m_listTipoLinea);
    puntatori(w.materiale);
    puntatori(w.m_listSpessorePenne);
    puntatori(w.stratigrafia);
    puntatori(w.bitmapFill);
    puntatori(w.hatchFill);
    puntatori(w.mainHdl);
    puntatori(w.layoutList);
    puntatori(w.overlayLayer->childItems());
    // This goes one level below each floor. What lies deeper is covered by the scene's item count
    // further down.
    for (CTipoLucRec* piano : std::as_const(w.mainHdl))
        puntatori(piano->childItems());
    for (const QColor& colore : std::as_const(w.coloriPreferiti))
        valori << colore;
    for (const QString& nome : std::as_const(w.nomiColoriPreferiti))
        valori << nome;
    // The count of scene items also catches leftovers of a failed read that ended up in none of
    // the lists. The view is tested for null because FinestraSenzaVista has none.
    valori << w.gPOG.grigliaPassoX << w.pnAtt << w.numMateriali << w.fileVersion() << w.salvaApriOggetto << quintptr(w.printer)
           << w.getScene()->items().size() << w.undoStack->count()
           << (w.m_view ? w.m_view->transform() : QTransform());
    return valori;
}

// A window with no plan view: its documents have no preview.
class FinestraSenzaVista : public FinestraDocumento
{
public:
    // The pointer is cleared after the delete because other code tests it before use, as impronta
    // does. Without a preview the saved file begins directly with the false flag and the magic
    // number, which previousVersionWritesTheOlderMaterials relies on when it compares from byte 0.
    FinestraSenzaVista()
    {
        delete m_view;
        m_view = nullptr;
    }
};

class TestDocumento : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before each test and each data row, so nothing left in the engine by
        // one row reaches the next.
        svuotaMotoreVR();
        // While this object lives, documents are written with its defaults block instead of the
        // window's own. A test that wants the real block resets the pointer first.
        m_bloccoDefault = std::make_unique<BloccoDefaultProva>();
    }
    // Emptied here and not left to the next init: make_unique builds the new object before the
    // assignment destroys the old one, so two of them would exist at once for a moment.
    void cleanup() { m_bloccoDefault.reset(); }

    // With the window's own defaults block, the default light included, the document is
    // written over the file that was there.
    void withTheWindowsOwnDefaultsTheDocumentIsWritten()
    {
        m_bloccoDefault.reset();
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista win;
        win.riempiDocumento();
        // Pointing the backup folder at the temporary one keeps whatever the save writes inside a
        // folder that is removed at the end.
        win.gPOG.pathFolderBackup = cartella.path();
        const QString percorso = cartella.filePath(QStringLiteral("casa.tvmc"));
        const QByteArray prima("documento precedente");
        QVERIFY(scrivi(percorso, prima));
        win.m_documentFileName = percorso;
        // Marked as modified so that the check after the save proves that the save itself took the
        // mark away.
        win.setWindowModified(true);
        win.on_actionSalva_Disegno_triggered();
        QVERIFY(contenuto(percorso) != prima);
        QVERIFY(!win.isWindowModified());
        // The only word is that the file there, not being a document, got no backup copy.
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY2(prompter.messaggi.first().contains(QStringLiteral("non ne faccio la copia di backup")),
                 qPrintable(prompter.messaggi.first()));
    }

    void saveOpenSaveGivesTheSameBytes()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        // A document as the program holds it once read (readers stack what they read
        // in reading order, and make pens cosmetic), saved, opened and saved again.
        FinestraDocumento costruita;
        costruita.riempiDocumento();
        const QString origine = cartella.filePath(QStringLiteral("origine.tvmc"));
        QVERIFY(CSerialize::saveGraphics(origine, &costruita));
        FinestraDocumento prima;
        QVERIFY(apri(origine, prima));
        const QString a = cartella.filePath(QStringLiteral("a.tvmc"));
        const QString b = cartella.filePath(QStringLiteral("b.tvmc"));
        QVERIFY(CSerialize::saveGraphics(a, &prima));

        FinestraDocumento seconda;
        QVERIFY(apri(a, seconda));
        QVERIFY(CSerialize::saveGraphics(b, &seconda));
        QCOMPARE(prompter.messaggi, QStringList());

        const QByteArray bytesA = contenuto(a);
        const QByteArray bytesB = contenuto(b);
        QVERIFY(bytesA.at(0) != 0); // with its preview
        // The comparison starts at the magic number, so the preview in front of it does not count.
        const QByteArray corpoA = bytesA.mid(inizioMagico(bytesA));
        const QByteArray corpoB = bytesB.mid(inizioMagico(bytesB));
        if (corpoA != corpoB) {
            qsizetype i = 0;
            // If one body is the beginning of the other, the loop stops at the shorter length and
            // the difference reported is the first extra byte.
            while (i < qMin(corpoA.size(), corpoB.size()) && corpoA.at(i) == corpoB.at(i))
                ++i;
            // Each dump shows 128 bytes before the difference and 64 from it on. Near the start
            // mid() clips the negative offset: for a difference at byte 50 it is asked for 192
            // bytes from -78 and gives the first 114.
            QFAIL(qPrintable(QStringLiteral("The bodies differ from byte %1 on:\n%2\n%3")
                                 .arg(i)
                                 .arg(hexDump(corpoA.mid(i - 128, 192)), hexDump(corpoB.mid(i - 128, 192)))));
        }

        // The live floors only, the active one found again among them.
        QCOMPARE(seconda.mainHdl.size(), 2);
        QCOMPARE(seconda.mainHdl.at(0)->getNomeLuc(), QStringLiteral("Piano terra"));
        QCOMPARE(seconda.mainHdl.at(1)->getNomeLuc(), QStringLiteral("Primo piano"));
        QCOMPARE(seconda.pnAtt, 1);
        QCOMPARE(elementiSalvati(seconda.mainHdl.at(0)), elementiSalvati(costruita.mainHdl.at(0)));
        QCOMPARE(elementiSalvati(seconda.mainHdl.at(1)), 1);
        // The point and the camera.
        QCOMPARE(seconda.overlayLayer->childItems().size(), 2);
        // Slot 0 of the materials is an empty place, so a size of 3 means two materials, at 1 and
        // 2. Loops that write or read their records start from 1.
        QCOMPARE(seconda.materiale.size(), 3);
        QCOMPARE(seconda.materiale.at(0), nullptr);
        QCOMPARE(seconda.materiale.at(1)->nomeMateriale, QStringLiteral("Mattone"));
        // The plan's scale has gone through two files by now: the one saved from the built
        // document and the one saved from its first reading.
        QCOMPARE(seconda.m_view->transform(), QTransform::fromScale(2, 2));
        QVERIFY(!seconda.isWindowModified());
        QCOMPARE(seconda.fileVersion(), serieDocumento);
    }

    // A drawing's segments hold a few pens between them: read, equal pens share one pen's
    // data (a million segments would otherwise hold a million), unequal ones stay apart.
    // A read that leaves the stacking counter near the renumbering mark (as a read of a
    // million elements does) renumbers once, so that the next element made (a stand-in copy
    // at a grip's press) does not renumber the whole drawing while the user waits; each
    // floor's elements keep the order they were read in.
    void aReadLeavesTheStackingCounterRoom()
    {
        QTemporaryDir cartella;
        FinestraDocumento costruita;
        // Two floors with four segments each, hence the 8 stacking values expected after the read.
        for (const QString& nome : {QStringLiteral("Piano terra"), QStringLiteral("Primo piano")}) {
            CTipoLucRec* piano = costruita.nuovoPiano(nome);
            for (int i = 0; i < 4; ++i)
                costruita.segmento(piano, QLineF(0, 10 * i, 100, 10 * i));
        }
        const QString percorso = cartella.filePath(QStringLiteral("pila.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &costruita));
        FinestraDocumento letta;
        Scene* scena = letta.getScene();
        // The counter starts one below the mark, so a read of a few elements is enough to reach
        // the case that otherwise takes a very large drawing.
        scena->setzValueMassimo(Scene::kZValueRinumerazione - 1);
        QVERIFY(apri(percorso, letta));
        QVERIFY(scena->zValueMassimo() <= Scene::kZValueRinumerazione / 2);
        QList<qreal> zLetti;
        for (CTipoLucRec* piano : std::as_const(letta.mainHdl)) {
            const auto figli = piano->childItems();
            // childItems() is already sorted by stacking, so the strict comparison is what catches
            // two elements left on the same value.
            for (qsizetype i = 1; i < figli.size(); ++i)
                QVERIFY(figli.at(i - 1)->zValue() < figli.at(i)->zValue());
            for (QGraphicsItem* figlio : figli)
                zLetti << figlio->zValue();
        }
        QCOMPARE(zLetti.size(), 8);
        const qreal prima = scena->zValueMassimo();
        // The old maximum is taken before this call. A result of exactly one step more shows that
        // no renumbering took place, and the values collected again below confirm that no element
        // moved.
        QCOMPARE(scena->prossimoZValue(), prima + Scene::kPassoZValue);
        QList<qreal> zDopo;
        for (CTipoLucRec* piano : std::as_const(letta.mainHdl))
            for (QGraphicsItem* figlio : piano->childItems())
                zDopo << figlio->zValue();
        QCOMPARE(zDopo, zLetti);
    }

    void segmentsReadShareTheirEqualPens()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraDocumento costruita;
        CTipoLucRec* piano = costruita.nuovoPiano(QStringLiteral("Piano terra"));
        // Equal colours are also placed apart, black at 0, 1 and 3, red at 2 and 4, so comparing
        // each pen with the previous one alone would not be enough to share them all.
        const QList<QColor> colori = {Qt::black, Qt::black, Qt::red, Qt::black, Qt::red};
        for (int i = 0; i < colori.size(); ++i) {
            CTipoSegRec* segmento = costruita.segmento(piano, QLineF(0, 10 * i, 100, 10 * i));
            QPen penna = segmento->pen();
            penna.setColor(colori.at(i));
            segmento->setPen(penna);
        }
        const QString percorso = cartella.filePath(QStringLiteral("penne.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &costruita));
        FinestraDocumento letta;
        QVERIFY(apri(percorso, letta));
        // Non-const: a pen gives its data pointer only so.
        QList<QPen> penne;
        // The children come in stacking order, which is the order they were read in, so pen i
        // belongs to colour i.
        const auto figli = letta.mainHdl.first()->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (auto* segmento = dynamic_cast<CTipoSegRec*>(figlio))
                penne << segmento->pen();
        }
        // The size is checked before the loop because the pens are then taken by index.
        QCOMPARE(penne.size(), colori.size());
        for (int i = 0; i < colori.size(); ++i) {
            QCOMPARE(penne.at(i).color(), colori.at(i));
            QVERIFY(penne.at(i).isCosmetic());
            // Each pair must share its data exactly when the colours are equal: pens 3 and 0, both
            // black, have to share, while pens 2 and 0 must not.
            for (int j = 0; j < i; ++j)
                QCOMPARE(penne[i].data_ptr() == penne[j].data_ptr(), colori.at(i) == colori.at(j));
        }
        QCOMPARE(prompter.messaggi, QStringList());
    }

    void seriesGates_data()
    {
        QTest::addColumn<int>("serie");
        // The gates below are "above 106", "above 108", "above 110" and "above 114". Series 106,
        // 108, 110 and 114 are each the last one still without the next block: 108 passes the
        // first gate alone, 110 the first two. 115 is the first to pass all four.
        QTest::newRow("106: no view, scroll, printer or stratigraphies") << 106;
        QTest::newRow("108: view and active floor") << 108;
        QTest::newRow("110: and the scroll position") << 110;
        QTest::newRow("114: and the printer") << 114;
        QTest::newRow("115: and the stratigraphies") << 115;
        QTest::newRow("123: the current series") << 123;
    }

    void seriesGates()
    {
        QFETCH(int, serie);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraDocumento sorgente;
        CTipoLucRec* piano = sorgente.nuovoPiano(QStringLiteral("Interrato"));
        CTipoSegRec* segmento = sorgente.segmento(piano, QLineF(0, 0, 40, 30));
        CTipoStratigrafia stratigrafia(&sorgente, nullptr);
        stratigrafia.nomeStratigrafia = QStringLiteral("Muratura");

        // The document as a writer of that series wrote it, block by block.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // The flag, the magic number and the series are written before the stream's version is
            // set. Their encoding is the same in every QDataStream version, so a reader can
            // examine them before it settles on one.
            out << false << kMagico << qint32(serie);
            out.setVersion(_DataStream_);
            out << qint32(sorgente.m_listTipoLinea.size());
            for (CTipoLinea* tipo : std::as_const(sorgente.m_listTipoLinea))
                tipo->serialize(out);
            out << qint32(sorgente.coloriPreferiti.size());
            for (int i = 0; i < sorgente.coloriPreferiti.size(); ++i)
                out << sorgente.coloriPreferiti.at(i) << sorgente.nomiColoriPreferiti.at(i);
            out << qint32(sorgente.materiale.size());
            // The count written above includes the empty slot 0, for which there is no record: a
            // count of 3 is followed by two records.
            for (int i = 1; i < sorgente.materiale.size(); ++i)
                sorgente.materiale.at(i)->serialize(out);
            out << qint32(sorgente.m_listSpessorePenne.size());
            for (CSpessoreLinee* s : std::as_const(sorgente.m_listSpessorePenne))
                out << s->nome() << qint32(s->spessorePixel()) << double(s->HPGL2Spess());
            CSerialize::scriviBloccoDefault(out, &sorgente);
            sorgente.fillsSerialize(out);
            // Unlike the other gated blocks this one lies in the middle of the document, so a
            // reader that decides wrongly here misreads all that follows, floors included.
            if (serie > 114) {
                out << qint32(1);
                stratigrafia.serialize(out);
            }
            out << qint32(0);
            // Items are written as a count, then for each its type number and its record. The
            // floor's children follow the floor's own record in the same form.
            out << qint32(1) << qint32(tipoItem(TYPE_PIANI));
            piano->serialize(out);
            out << qint32(1) << qint32(tipoItem(TYPE_SEGMENTI));
            segmento->serialize(out);
            out << qint32(0);
            out << qint32(0);
            out << qint16(0) << false << 1.0 << 0.0 << 0.0 << qint32(0) << qint32(0);
            // From here on the gated blocks are added at the end, in order of series. Each
            // condition must stay the same as the matching one in the checks after the read.
            if (serie > 106)
                out << QTransform::fromScale(3, 3) << QTransform() << qint32(0);
            if (serie > 108)
                out << kScorrimentoX << kScorrimentoY;
            if (serie > 110)
                out << *sorgente.printer;
            // Makes sure the hand-made document was written without errors before any failure is
            // blamed on the reader.
            QCOMPARE(out.status(), QDataStream::Ok);
        }
        const QString percorso = cartella.filePath(QStringLiteral("serie.tvmc"));
        QVERIFY(scrivi(percorso, bytes));

        FinestraDocumento letta;
        // Kept only to compare addresses afterwards. The read may have replaced the printer, so
        // this pointer must not be followed once the document is open.
        QPrinter* stampantePrima = letta.printer;
        QVERIFY(apri(percorso, letta));
        QCOMPARE(letta.mainHdl.size(), 1);
        QCOMPARE(letta.mainHdl.first()->getNomeLuc(), QStringLiteral("Interrato"));
        QCOMPARE(elementiSalvati(letta.mainHdl.first()), 1);
        if (serie > 106) {
            QCOMPARE(letta.m_view->transform().m11(), 3.0);
        } else {
            // No view stored: the plan shows the drawing's extent.
            const QGraphicsItem* letto = letta.mainHdl.first()->childItems().value(0);
            QVERIFY(letto);
            QVERIFY(letta.m_view->areaVisibile().contains(letto->sceneBoundingRect()));
        }
        // Both sides are truth values, so the older series are checked too: their scroll bars must
        // not happen to stand at 120 and 80, or the test would prove nothing about the gate.
        QCOMPARE(letta.m_view->horizontalScrollBar()->value() == kScorrimentoX, serie > 108);
        QCOMPARE(letta.m_view->verticalScrollBar()->value() == kScorrimentoY, serie > 108);
        // From series 111 on the read must put another printer object in place; before that the
        // window keeps the one it had.
        QCOMPARE(letta.printer != stampantePrima, serie > 110);
        if (serie > 114) {
            QCOMPARE(letta.stratigrafia.size(), 1);
            QCOMPARE(letta.stratigrafia.first()->nomeStratigrafia, QStringLiteral("Muratura"));
            QCOMPARE(prompter.messaggi, QStringList());
        } else {
            // Such documents carry none: the settings file's are taken, and there is none here.
            QCOMPARE(letta.stratigrafia.size(), 0);
            QCOMPARE(prompter.messaggi, QStringList{kNessunaStratigrafia});
        }
    }

    void previousVersionWritesTheOlderMaterials()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista win;
        win.riempiDocumento();
        win.salvaVersione25 = true;
        const QString percorso = cartella.filePath(QStringLiteral("v25.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &win));

        // Head, line types, palette, then the material records in their older form.
        QByteArray testa;
        {
            QDataStream out(&testa, QIODevice::WriteOnly);
            out << false << kMagico << qint32(serieDocumentoPrecedente);
            out.setVersion(_DataStream_);
            // The three counts of 3 written out here match what riempiDocumento puts in the
            // window. If that filling changes, these numbers and the loop limits must follow.
            out << qint32(3);
            for (CTipoLinea* tipo : std::as_const(win.m_listTipoLinea))
                tipo->serialize(out);
            out << qint32(3);
            for (int i = 0; i < 3; ++i)
                out << win.coloriPreferiti.at(i) << win.nomiColoriPreferiti.at(i);
            out << qint32(3);
        }
        const QByteArray materiali = tavemtest::writeBytes([&](QDataStream& o) {
            for (int i = 1; i < 3; ++i)
                win.materiale.at(i)->serialize(o);
        });
        const QByteArray scritto = contenuto(percorso);
        // Only the start of the file is compared, from the first byte to the last material record;
        // what comes after is checked by reading the document back below.
        QCOMPARE(scritto.left(testa.size() + materiali.size()), testa + materiali);
        // The comparison above builds its records with the same serialize the save uses, so it
        // could pass with both sides in the newer form. Looking at the first four bytes of the
        // first record rules that out.
        QCOMPARE(scritto.mid(testa.size(), 4),
                 tavemtest::writeBytes([](QDataStream& o) { o << CTipoMateriale::kSeriePrecedente; }));

        FinestraDocumento letta;
        QVERIFY(apri(percorso, letta));
        QCOMPARE(letta.materiale.size(), 3);
        QCOMPARE(letta.materiale.at(2)->nomeMateriale, QStringLiteral("Intonaco"));
        QCOMPARE(letta.mainHdl.size(), 2);
        QCOMPARE(prompter.messaggi, QStringList());
    }

    void refusesForeignAndNewerFiles_data()
    {
        QTest::addColumn<qint32>("magico");
        QTest::addColumn<qint32>("serie");
        QTest::addColumn<QString>("messaggio");
        // The series is the current one in this row, so the magic number is the only reason left
        // for refusing the file.
        QTest::newRow("another magic number") << qint32(0x12345678) << serieDocumento << kNonTavem;
        // One more than the current series 123, the nearest number that must be refused. The next
        // row tries one much further away.
        QTest::newRow("series 124") << kMagico << qint32(124) << kSuccessiva;
        QTest::newRow("series 200") << kMagico << qint32(200) << kSuccessiva;
    }

    void refusesForeignAndNewerFiles()
    {
        QFETCH(qint32, magico);
        QFETCH(qint32, serie);
        QFETCH(QString, messaggio);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraDocumento win;
        win.riempiDocumento();
        const QList<QVariant> prima = impronta(win);
        const QString percorso = cartella.filePath(QStringLiteral("estraneo.tvmc"));
        // After the head there is hardly any content, so the message expected has to come from the
        // head alone; a reader that went on would fail for another reason.
        QVERIFY(scrivi(percorso, tavemtest::writeBytes([&](QDataStream& o) {
                           o << false << magico << serie << qint32(0) << qint32(0);
                       })));
        QVERIFY(!apri(percorso, win));
        QCOMPARE(prompter.messaggi, QStringList{messaggio});
        QCOMPARE(impronta(win), prima);
    }

    // Deleted floors and elements, grips and labels stay out; the floor count and each
    // floor's child count count what is written.
    void deletedItemsAreNotWritten()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista win;
        CTipoLucRec* primo = win.nuovoPiano(QStringLiteral("Uno"));
        CTipoSegRec* vivo = win.segmento(primo, QLineF(0, 0, 10, 0));
        // The grips become children of the segment that is kept, which puts something in its way
        // that the writer must leave out.
        vivo->addHandles();
        win.segmento(primo, QLineF(0, 0, 0, 10))->setDeletedFlag(true);
        win.nuovoPiano(QStringLiteral("Due"))->setDeleted(true);
        win.aggiornaPiani(true);
        const QString percorso = cartella.filePath(QStringLiteral("c.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &win));

        // Two floors were made and 1 is written; the first floor has two segments and 1 is
        // written. The counts lie inside the searched bytes, so one wrong count is enough for the
        // match to fail.
        const QByteArray pianoScritto = tavemtest::writeBytes([&](QDataStream& o) {
            o << qint32(1) << qint32(tipoItem(TYPE_PIANI));
            primo->serialize(o);
            o << qint32(1) << qint32(tipoItem(TYPE_SEGMENTI));
            vivo->serialize(o);
            o << qint32(0);
        });
        QVERIFY(contenuto(percorso).contains(pianoScritto));

        FinestraDocumento letta;
        QVERIFY(apri(percorso, letta));
        QCOMPARE(letta.mainHdl.size(), 1);
        QCOMPARE(elementiSalvati(letta.mainHdl.first()), 1);
    }

    void backupBeforeEachSave()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista win;
        win.riempiDocumento();
        win.gPOG.pathFolderBackup = cartella.filePath(QStringLiteral("copie"));
        QVERIFY(QDir().mkpath(win.gPOG.pathFolderBackup));
        win.gPOG.nMaxBackup = 5;
        // A fixed clock makes the name of the copy predictable: 15 March 2026 at 14:30:05 becomes
        // 20260315143005 in it. The replacement is global and lasts until ripristina is called.
        orologio::imposta([] { return QDateTime(QDate(2026, 3, 15), QTime(14, 30, 5)); });
        const QString percorso = cartella.filePath(QStringLiteral("casa.tvmc"));
        win.m_documentFileName = percorso;

        // The first save has nothing to copy; the second copies the first one's file.
        win.on_actionSalva_Disegno_triggered();
        const QByteArray primaVersione = contenuto(percorso);
        QVERIFY(!primaVersione.isEmpty());
        // The added segment makes the second file differ from the first; without it the test could
        // not tell which of the two versions was copied.
        win.segmento(win.mainHdl.first(), QLineF(0, 0, 5, 5));
        win.setWindowModified(true);
        win.on_actionSalva_Disegno_triggered();
        orologio::ripristina();

        const QDir copie(win.gPOG.pathFolderBackup + QLatin1Char('/') + QCoreApplication::applicationName()
                         + QStringLiteral("_Backup/bak_casa"));
        const QStringList copieFatte = copie.entryList({QStringLiteral("*.tvmc")}, QDir::Files);
        QCOMPARE(copieFatte, QStringList{QStringLiteral("casa_20260315143005_0.tvmc")});
        // The copy holds the file as it was before the second save, not the document being saved.
        QCOMPARE(contenuto(copie.filePath(copieFatte.first())), primaVersione);
        QVERIFY(contenuto(percorso) != primaVersione);
        QVERIFY(!win.isWindowModified());
        QCOMPARE(win.listaFileRecenti.value(0), percorso);
        QCOMPARE(prompter.messaggi, QStringList());

        // A file another program damaged is not copied over the good copies; the save goes on.
        {
            // The inner block closes the file, and so writes out its contents, before the save
            // looks at it.
            QFile danneggiato(percorso);
            QVERIFY(danneggiato.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(danneggiato.write("non un documento") > 0);
        }
        win.setWindowModified(true);
        win.on_actionSalva_Disegno_triggered();
        // The clock runs normally again by now, so a copy made by mistake would carry another time
        // in its name and lengthen this list.
        QCOMPARE(copie.entryList({QStringLiteral("*.tvmc")}, QDir::Files), copieFatte);
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY2(prompter.messaggi.first().contains(QStringLiteral("le copie precedenti restano")),
                 qPrintable(prompter.messaggi.first()));
        QVERIFY(!win.isWindowModified());
        // The damaged file was 16 bytes long, so a size above 100 shows that the document was
        // written over it in spite of the message.
        QVERIFY(contenuto(percorso).size() > 100);
    }

    void failedSaveKeepsTheFileAndTheModifiedMark()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista win;
        win.riempiDocumento();
        const QString percorso = cartella.filePath(QStringLiteral("casa.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &win));
        const QByteArray salvato = contenuto(percorso);

        // A group holding an element no reader would know is refused halfway through.
        const int tipo = tipoItem(TYPE_SEGMENTI);
        // The registry is one object shared by the whole program. Its entry is kept here because
        // removing it without putting it back would break every later test that reads or writes a
        // segment.
        const ElementFactory::Voce voce = ElementFactory::instance().voce(tipo);
        ElementFactory::instance().rimuovi(tipo);
        win.m_documentFileName = percorso;
        win.gPOG.pathFolderBackup = cartella.path();
        win.setWindowModified(true);
        win.on_actionSalva_Disegno_triggered();
        // Put back before the first check, because a failing check leaves the function at once and
        // would skip this line.
        ElementFactory::instance().registra(tipo, voce);
        // The save fails after part of the document has been produced, yet the file there must
        // still have its old bytes, so output must not go straight into it.
        QCOMPARE(contenuto(percorso), salvato);
        QVERIFY(win.isWindowModified());
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY(prompter.messaggi.first().contains(percorso));

        // A folder that is not there.
        prompter.messaggi.clear();
        QVERIFY(!CSerialize::saveGraphics(cartella.filePath(QStringLiteral("manca/casa.tvmc")), &win));
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY(win.isWindowModified());
    }

    // Every cut of a document up to the end of its floors fails with a message and leaves
    // the open one as it was. (A cut after the floors gives the floors: see the
    // document-opening tests.)
    void truncatedDocumentsNeverChangeTheOpenDocument()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista sorgente;
        sorgente.riempiDocumento();
        const QString intero = cartella.filePath(QStringLiteral("intero.tvmc"));
        QVERIFY(CSerialize::saveGraphics(intero, &sorgente));
        const QByteArray bytes = contenuto(intero);
        const QByteArray coda = codaDopoIPiani(sorgente);
        // Confirms that the rebuilt tail is really the end of this file. Without it the limit
        // worked out below could fall at the wrong place and the cuts would test something else.
        QVERIFY(bytes.endsWith(coda));
        const qsizetype fineDeiPiani = bytes.size() - coda.size();

        FinestraDocumento aperta;
        aperta.riempiDocumento();
        // The grid step is made to differ from the one in the file, so a reader that applies
        // settings before it has read the floors shows up in impronta.
        aperta.gPOG.grigliaPassoX = sorgente.gPOG.grigliaPassoX + 1;
        const QString riferimento = cartella.filePath(QStringLiteral("riferimento.tvmc"));
        // impronta compares addresses and a few values and is quick enough to run after each cut.
        // The bytes saved here are compared once at the end and also catch changes made inside
        // objects that stayed in place.
        QVERIFY(CSerialize::saveGraphics(riferimento, &aperta));
        const QByteArray salvataPrima = contenuto(riferimento);
        const QList<QVariant> prima = impronta(aperta);

        // Every offset in small files; a spread sample in large ones.
        constexpr qsizetype kTagliMassimi = 1500;
        // The division rounds down, so the limit is approximate: with the floors ending at 2999
        // the step is 1 and every offset is tried, at 7000 it is 4 and gives 1750 cuts. qMax keeps
        // the step from being 0, which would make the loop below endless.
        const qsizetype passo = qMax<qsizetype>(1, fineDeiPiani / kTagliMassimi);
        const QString troncato = cartella.filePath(QStringLiteral("troncato.tvmc"));
        QList<qsizetype> tagli;
        // The first cut is at 0, an empty file, which must fail with a message like the others.
        for (qsizetype taglio = 0; taglio < fineDeiPiani; taglio += passo)
            tagli << taglio;
        // The floors' last byte missing.
        tagli << fineDeiPiani - 1;
        for (qsizetype taglio : std::as_const(tagli)) {
            QVERIFY(scrivi(troncato, bytes.left(taglio)));
            // Cleared in each round, so the count below means exactly one message for this cut.
            prompter.messaggi.clear();
            QVERIFY2(!apri(troncato, aperta), qPrintable(QStringLiteral("cut at %1").arg(taglio)));
            QCOMPARE(prompter.messaggi.size(), 1);
            QVERIFY2(impronta(aperta) == prima, qPrintable(QStringLiteral("cut at %1").arg(taglio)));
        }
        QVERIFY(CSerialize::saveGraphics(riferimento, &aperta));
        // Both files are compared from the offset found in the first one, which leaves out the
        // preview in front of the magic number.
        QCOMPARE(contenuto(riferimento).mid(inizioMagico(salvataPrima)),
                 salvataPrima.mid(inizioMagico(salvataPrima)));

        // The whole file reads.
        prompter.messaggi.clear();
        FinestraDocumento nuova;
        QVERIFY(apri(intero, nuova));
        QCOMPARE(prompter.messaggi, QStringList());
    }

    // No command puts a perspective on anything of the plan, and code that maps an
    // element's corners takes its placement for affine: a document holding one, on any
    // kind of element or on a floor, is damaged and leaves the open document as it was.
    void perspectivePlacementsAreDamage_data()
    {
        QTest::addColumn<int>("tipo");
        const QList<std::pair<const char*, int>> tipi = {
            {"floor", TYPE_PIANI},    {"segment", TYPE_SEGMENTI}, {"polygon", TYPE_POLYGON}, {"circle", TYPE_CIRCLE},
            {"arc", TYPE_ARC},        {"sector", TYPE_SECTOR},     {"text", TYPE_TEXT},       {"rectangle", TYPE_RECT},
            {"stair", TYPE_STAIRS},   {"mesh", TYPE_MESH},         {"wall", TYPE_WALL},       {"opening", TYPE_OPENING},
            {"group", TYPE_OGGETTI},  {"image", TYPE_IMMAGINI},        {"light", TYPE_LIGHT},
            {"imported drawing", TYPE_DXFGRAPHICITEM}};
        // The rows carry the number that type() returns for an item, so the search in the test can
        // compare it directly.
        for (const auto& [nome, tipo] : tipi)
            QTest::newRow(nome) << tipoItem(tipo);
    }
    void perspectivePlacementsAreDamage()
    {
        QFETCH(int, tipo);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista sorgente;
        sorgente.riempiDocumentoCompleto();
        // The complete document does not supply this kind for the test, so a drawing with one
        // segment is added by hand to the first floor.
        if (tipo == tipoItem(TYPE_DXFGRAPHICITEM)) {
            auto* disegno = new DXFGraphicsItem(sorgente.mainHdl.first());
            disegno->setMyDocument(&sorgente);
            sorgente.segmento(disegno, QLineF(0, 0, 50, 0));
        }
        // The first one on the floors, looking into walls and groups too.
        QGraphicsItem* elemento = nullptr;
        QList<QGraphicsItem*> daVedere(sorgente.mainHdl.cbegin(), sorgente.mainHdl.cend());
        // Goes through the items level by level: the front one is taken and its children join the
        // end of the list. The floor row therefore ends at the first item. If the kind is missing
        // the list runs empty and the check below fails.
        while (!elemento && !daVedere.isEmpty()) {
            QGraphicsItem* item = daVedere.takeFirst();
            if (item->type() == tipo)
                elemento = item;
            daVedere << item->childItems();
        }
        QVERIFY(elemento);
        // The third number is the perspective term m13. A point at x = 100 gets the divisor 1 +
        // 0.001 * 100 = 1.1 and lands near 90.9, which no affine placement could do.
        elemento->setTransform(QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1));
        const QString percorso = cartella.filePath(QStringLiteral("prospettiva.tvmc"));
        // The save is expected to accept the perspective; it is the reader that has to refuse it.
        QVERIFY(CSerialize::saveGraphics(percorso, &sorgente));

        FinestraDocumento aperta;
        aperta.riempiDocumento();
        const QList<QVariant> prima = impronta(aperta);
        QVERIFY(!apri(percorso, aperta));
        QCOMPARE(prompter.messaggi.size(), 1);
        QVERIFY(impronta(aperta) == prima);
    }
    void openingReplacesTheDocumentAndClearsUndo()
    {
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista sorgente;
        sorgente.riempiDocumento();
        const QString percorso = cartella.filePath(QStringLiteral("d.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &sorgente));

        FinestraDocumento win;
        win.riempiDocumento();
        // Something has to be on the stack, or the later count of 0 would say nothing. The stack
        // takes ownership of the command.
        win.undoStack->push(new QUndoCommand(QStringLiteral("prova")));
        // A QPointer turns null when its object is destroyed, so the check after the load proves
        // that the old floor was deleted and not just taken out of the list.
        QPointer<CTipoLucRec> vecchio = win.mainHdl.first();
        win.setWindowModified(true);
        QVERIFY(win.loadFile(percorso));
        QVERIFY(vecchio.isNull());
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.mainHdl.size(), 2);
        for (CTipoLucRec* piano : std::as_const(win.mainHdl))
            QCOMPARE(piano->scene(), win.getScene());
        QCOMPARE(win.m_documentFileName, percorso);
        QCOMPARE(win.windowFilePath(), percorso);
        QVERIFY(!win.isWindowModified());

        // A failed open keeps the document and its name.
        QVERIFY(!win.loadFile(cartella.filePath(QStringLiteral("manca.tvmc"))));
        QCOMPARE(win.m_documentFileName, percorso);
        // The recorded messages are not cleared in this test, so a single one also shows that the
        // successful open was silent.
        QCOMPARE(prompter.messaggi.size(), 1);
    }

    void saveAsCommands_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("versionePrecedente");
        QTest::newRow("save as") << QStringLiteral("nuovo.tvmc") << false;
        // An empty name stands for a file dialogue the user closed without choosing.
        QTest::newRow("cancelled") << QString() << false;
        QTest::newRow("for the previous version") << QStringLiteral("vecchio.tvmc") << true;
    }

    void saveAsCommands()
    {
        QFETCH(QString, nome);
        QFETCH(bool, versionePrecedente);
        PrompterRegistra prompter;
        QTemporaryDir cartella;
        FinestraSenzaVista win;
        win.riempiDocumento();
        win.gPOG.pathFolderBackup = cartella.path();
        win.setWindowModified(true);
        // The name the prompter will give when the command asks for one. The document has none
        // yet, so the ordinary save command asks too.
        prompter.nomeDaSalvare = nome.isEmpty() ? QString() : cartella.filePath(nome);
        if (versionePrecedente)
            win.on_actionSalva_versione_25_triggered();
        else
            win.on_actionSalva_Disegno_triggered();
        // The flag must be down again after the command, whatever its outcome, or the next
        // ordinary save would still write the previous version's form.
        QVERIFY(!win.salvaVersione25);
        // In the cancelled row both sides are empty: the document stays without a name, keeps its
        // modified mark and leaves no file behind.
        QCOMPARE(win.m_documentFileName, prompter.nomeDaSalvare);
        QCOMPARE(win.isWindowModified(), nome.isEmpty());
        QCOMPARE(QDir(cartella.path()).entryList({QStringLiteral("*.tvmc")}, QDir::Files),
                 nome.isEmpty() ? QStringList() : QStringList{nome});
        if (!nome.isEmpty()) {
            const QByteArray bytes = contenuto(prompter.nomeDaSalvare);
            // The series is the four bytes right after the four of the magic number, hence the
            // offset of 4.
            QCOMPARE(bytes.mid(inizioMagico(bytes) + 4, 4),
                     tavemtest::writeBytes([&](QDataStream& o) {
                         o << (versionePrecedente ? serieDocumentoPrecedente : serieDocumento);
                     }));
        }
    }

    void recentDocuments()
    {
        FinestraSenzaVista win;
        const QString primo = QStringLiteral("/progetti/1.tvmc");
        win.listaFileRecenti.clear();
        // The emptied list is stored as well, so that names saved by earlier tests do not come
        // back from the settings file.
        QVERIFY(win.salvaFileRecenti());
        // Adds one name more than the list can hold. The newest go to the front, so number 1, the
        // oldest, has to drop out.
        for (int i = 1; i <= MainWindow::kMaxFileRecenti + 1; ++i)
            win.aggiungiFileRecente(QStringLiteral("/progetti/%1.tvmc").arg(i));
        QCOMPARE(win.listaFileRecenti.size(), MainWindow::kMaxFileRecenti);
        QVERIFY(!win.listaFileRecenti.contains(primo));
        const QString terzo = QStringLiteral("/progetti/3.tvmc");
        // Adding a name already in the list must move it to the front, not enter it a second time.
        win.aggiungiFileRecente(terzo);
        QCOMPARE(win.listaFileRecenti.first(), terzo);
        QCOMPARE(win.listaFileRecenti.count(terzo), 1);
        // Read back from its settings file by another window.
        FinestraSenzaVista altra;
        QVERIFY(altra.leggiFileRecenti());
        QCOMPARE(altra.listaFileRecenti, win.listaFileRecenti);
    }

    // Sheet placements follow the floor list: a floor no longer there drops its
    // placement, the others take their floor's present index.
    void sheetsFollowTheFloors()
    {
        FinestraSenzaVista win;
        CTipoLucRec* a = win.nuovoPiano(QStringLiteral("A"));
        CTipoLucRec* b = win.nuovoPiano(QStringLiteral("B"));
        // This floor is not made through nuovoPiano, so the window's list does not contain it and
        // its placement is the one that has to go.
        CTipoLucRec tolto;
        auto* foglio = new TipoLayout(&win);
        // The placements are in an order other than the floors' and all start with the wrong index
        // 7. Afterwards B comes first with index 1 and A second with index 0: the sheet keeps its
        // own order and only the indexes are put right.
        for (CTipoLucRec* piano : {b, &tolto, a}) {
            auto* posto = new TipoLayoutPiano(&win);
            posto->piano = piano;
            posto->indexPiano = 7;
            foglio->layoutPiano.append(posto);
        }
        win.layoutList.append(foglio);
        win.aggiornaMenuPiani();
        QCOMPARE(foglio->layoutPiano.size(), 2);
        QCOMPARE(foglio->layoutPiano.at(0)->piano, b);
        QCOMPARE(foglio->layoutPiano.at(0)->indexPiano, 1);
        QCOMPARE(foglio->layoutPiano.at(1)->indexPiano, 0);
    }

    void printerRecord()
    {
        QPrinter stampante(QPrinter::ScreenResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(QStringLiteral("/tmp/tavola.pdf"));
        stampante.setPageSize(QPageSize(QPageSize::A3));
        stampante.setPageOrientation(QPageLayout::Landscape);
        stampante.setCopyCount(2);
        stampante.setCreator(QStringLiteral("Studio"));
        stampante.setDocName(QStringLiteral("Tavola 1"));
        stampante.setFullPage(true);
        stampante.setPageOrder(QPrinter::LastPageFirst);
        // The page size does not depend on the orientation, which is a separate field of the
        // record, so A3 in landscape still has its shorter side as the width here.
        const QSizeF punti = stampante.pageLayout().pageSize().sizePoints();
        // Read after all the setters, because page size, orientation and full page can change the
        // margins the layout reports.
        const QMarginsF margini = stampante.pageLayout().margins();
        // The colour mode is a parameter so that the same layout can also give a record with just
        // that field wrong.
        auto record = [&](qint32 modoColore) {
            return tavemtest::writeBytes([&](QDataStream& o) {
                o << qint32(123) << stampante.printerName() << qint32(punti.width()) << qint32(punti.height())
                  << qint32(stampante.collateCopies()) << modoColore << qint32(2) << QStringLiteral("Studio")
                  << QStringLiteral("Tavola 1") << qint32(stampante.duplex()) << qint32(stampante.fontEmbeddingEnabled())
                  << qint32(1) << qint32(QPageLayout::Landscape) << QStringLiteral("/tmp/tavola.pdf")
                  << qint32(QPrinter::PdfFormat) << qint32(QPrinter::LastPageFirst) << qint32(stampante.paperSource())
                  << stampante.printProgram() << qint32(stampante.printRange()) << stampante.printerName()
                  << qint32(stampante.resolution()) << margini.left() << margini.top() << margini.right()
                  << margini.bottom();
            });
        };
        const QByteArray atteso = record(stampante.colorMode());
        // The expected bytes are built field by field, so this fixes the order and the type of
        // each one. The reader is then given the same bytes.
        QCOMPARE(tavemtest::writeBytes([&](QDataStream& o) { o << stampante; }), atteso);

        QPrinter letta(QPrinter::ScreenResolution);
        bool tutto = false;
        // Besides the status, readBytes tells through its last argument whether the whole record
        // was consumed; a reader that skipped the last fields would still return Ok.
        QCOMPARE(readBytes(atteso, [&](QDataStream& in) { in >> letta; }, &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        // Where the output goes stays this system's choice.
        QVERIFY(letta.outputFileName().isEmpty());
        QCOMPARE(letta.pageLayout().pageSize().id(), QPageSize::A3);
        QCOMPARE(letta.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(letta.copyCount(), 2);
        QCOMPARE(letta.docName(), QStringLiteral("Tavola 1"));
        QCOMPARE(letta.pageOrder(), QPrinter::LastPageFirst);

        // Cut short or holding a value no printer has: refused, the printer unchanged.
        QPrinter intatta(QPrinter::ScreenResolution);
        const QString nomePrima = intatta.docName();
        // Only the last byte is missing, so every field but the bottom margin reads well. The
        // printer can stay unchanged only if nothing is applied to it until the whole record has
        // been read.
        QVERIFY(readBytes(atteso.left(atteso.size() - 1), [&](QDataStream& in) { in >> intatta; }) != QDataStream::Ok);
        // QPrinter has two colour modes, 0 and 1, so 7 is refused although the record has its full
        // length.
        QVERIFY(readBytes(record(7), [&](QDataStream& in) { in >> intatta; }) != QDataStream::Ok);
        QCOMPARE(intatta.docName(), nomePrima);
    }

private:
    // Held by pointer so that a test can end the replacement early, by resetting it, and go on
    // with the window's own defaults.
    std::unique_ptr<BloccoDefaultProva> m_bloccoDefault;
};

TAVEM_TEST(TestDocumento)

} // namespace
} // namespace tst_documento

#include "tst_documento.moc"
