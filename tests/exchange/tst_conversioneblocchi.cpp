// Block references through a real import: what a block's BYBLOCK content takes from
// the reference, nested references becoming nested objects with the progress the
// rebuild shows, a clipped reference coming whole, a mirrored one landing where it is
// drawn, and a block that inserts itself cut at the repeat with one warning.
#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "exchange/dxfimport/dbdumper.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "tests/exchange/importazioneprova.h"
#include "tests/exchange/importazionefile.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QTest>

#include <cmath>

namespace tst_conversioneblocchi {
namespace {

using tavemtest::elementiDi;
using tavemtest::livelloImportato;

QString fixture(const char* nome)
{
    return QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/") + QString::fromLatin1(nome);
}

void importaInCentimetri(MainWindow* win, const char* nome)
{
    tavemtest::importaFile(win, fixture(nome), tavemtest::kUnitaCentimetri);
}

QLineF lineaScena(const CTipoSegRec* s)
{
    return QLineF(s->mapToScene(s->line().p1()), s->mapToScene(s->line().p2()));
}

bool stessaLinea(const QLineF& a, const QLineF& b)
{
    const auto vicini = [](QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()) < 1e-6; };
    return (vicini(a.p1(), b.p1()) && vicini(a.p2(), b.p2())) || (vicini(a.p1(), b.p2()) && vicini(a.p2(), b.p1()));
}

QString testo(const QLineF& l)
{
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
}

// Every segment under `item`, however deep in objects.
QList<CTipoSegRec*> segmentiSotto(QGraphicsItem* item)
{
    QList<CTipoSegRec*> trovati;
    if (!item)
        return trovati;
    for (QGraphicsItem* figlio : item->childItems()) {
        if (auto* s = dynamic_cast<CTipoSegRec*>(figlio))
            trovati << s;
        trovati += segmentiSotto(figlio);
    }
    return trovati;
}

// The texts that show under `item`, however deep in objects (an object's measure
// labels are hidden texts).
QStringList testiVisibiliSotto(QGraphicsItem* item)
{
    QStringList testi;
    if (!item)
        return testi;
    for (QGraphicsItem* figlio : item->childItems()) {
        if (auto* t = dynamic_cast<CTipoTxtRec*>(figlio); t && t->isVisible())
            testi << t->toPlainText();
        testi += testiVisibiliSotto(figlio);
    }
    return testi;
}

// Layer items left anywhere below the drawing's layers.
int contenitoriRimasti(QGraphicsItem* item)
{
    int n = 0;
    for (QGraphicsItem* figlio : item->childItems())
        n += (eDiTipo(figlio, TYPE_PIANI) ? 1 : 0) + contenitoriRimasti(figlio);
    return n;
}

int contenitoriSottoLivelli(QGraphicsItem* piano)
{
    int n = 0;
    for (QGraphicsItem* disegno : piano->childItems())
        if (disegno->type() == tipoItem(TYPE_DXFGRAPHICITEM))
            for (QGraphicsItem* livello : disegno->childItems())
                n += contenitoriRimasti(livello);
    return n;
}

// Notes the progress label each time the bar of the import's progress box moves.
class RegistroAvanzamento : public QObject
{
public:
    explicit RegistroAvanzamento(MainWindow* win)
    {
        m_timer.callOnTimeout(this, [this, win] {
            auto* box = win->findChild<DialogReadWriteDxfDwg*>();
            if (!box || m_collegato)
                return;
            m_collegato = true;
            auto* etichetta = box->findChild<QLabel*>(QStringLiteral("label_path"));
            connect(box->progressBar(), &QProgressBar::valueChanged, this, [this, etichetta](int valore) {
                passi << QStringLiteral("%1|%2").arg(etichetta ? etichetta->text() : QString()).arg(valore);
            });
        });
        m_timer.start(5);
    }
    QStringList passi;

private:
    QTimer m_timer;
    bool m_collegato = false;
};

class TestConversioneBlocchi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A BYBLOCK line takes the reference's colour: its own, or its layer's when the
    // reference is BYLAYER. Each reference is one object on the reference's layer.
    void byBlockContentTakesTheReferenceColour_data()
    {
        QTest::addColumn<QString>("livello");
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<QLineF>("linea");
        QTest::newRow("red reference") << QStringLiteral("0") << QColor(255, 0, 0) << QLineF(0, 0, 10, 0);
        QTest::newRow("BYLAYER reference on a colour-5 layer")
            << QStringLiteral("Blu") << QColor(0, 0, 255) << QLineF(0, -100, 10, -100);
    }
    void byBlockContentTakesTheReferenceColour()
    {
        QFETCH(QString, livello);
        QFETCH(QColor, colore);
        QFETCH(QLineF, linea);
        PrompterPagina prompter;
        FinestraPagina win;
        importaInCentimetri(&win, "blocchi_colori.dxf");

        const QList<CTipoObjRec*> oggetti = elementiDi<CTipoObjRec>(livelloImportato(win.piano, livello));
        QCOMPARE(oggetti.size(), 1);
        const QList<CTipoSegRec*> segmenti = segmentiSotto(oggetti.constFirst());
        QCOMPARE(segmenti.size(), 1);
        QCOMPARE(segmenti.constFirst()->pen().color(), colore);
        QVERIFY2(stessaLinea(lineaScena(segmenti.constFirst()), linea), qPrintable(testo(lineaScena(segmenti.constFirst()))));
        QCOMPARE(contenitoriSottoLivelli(win.piano), 0);
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
    }

    // The reference's attributes show through the block's definitions, matched by tag:
    // a shown one stands where its definition stands (not where the attribute was
    // written), an invisible one shows nothing, a definition no attribute fills shows
    // its tag.
    void attributesShowAtTheirDefinitions()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        importaInCentimetri(&win, "blocchi_attributi.dxf");

        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        const QList<CTipoObjRec*> oggetti = elementiDi<CTipoObjRec>(livelloImportato(win.piano, QStringLiteral("0")));
        QCOMPARE(oggetti.size(), 1);
        QMap<QString, QPointF> testi;
        // The object's own measure labels are hidden texts: only what shows counts.
        for (CTipoTxtRec* t : elementiDi<CTipoTxtRec>(oggetti.constFirst()))
            if (t->isVisible())
                testi.insert(t->toPlainText(), t->scenePos());
        QCOMPARE(testi.keys().join(QLatin1Char('|')), QStringLiteral("Cucina|SENZA"));
        // Definitions at (10, 5) and (10, 25) of the block placed at (100, 200).
        QVERIFY2(std::abs(testi.value(QStringLiteral("Cucina")).x() - 110) < 1e-6,
                 qPrintable(QString::number(testi.value(QStringLiteral("Cucina")).x())));
        QVERIFY(std::abs(testi.value(QStringLiteral("SENZA")).x() - 110) < 1e-6);
        QVERIFY(std::abs(testi.value(QStringLiteral("Cucina")).y() - testi.value(QStringLiteral("SENZA")).y() - 20)
                < 1e-6);
        QCOMPARE(elementiDi<CTipoSegRec>(oggetti.constFirst()).size(), 1);
    }

    // A nested reference has attributes of its own; the outer block's definition that
    // follows it still takes the outer reference's value, not its tag.
    void outerAttributesOutliveANestedReference()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        importaInCentimetri(&win, "blocchi_attributi_annidati.dxf");

        QStringList testi = testiVisibiliSotto(livelloImportato(win.piano, QStringLiteral("0")));
        testi.sort();
        QCOMPARE(testi, (QStringList{QStringLiteral("12 m2"), QStringLiteral("Interno")}));
    }

    // Three references one inside the other become three objects one inside the other;
    // the rebuild reports every tenth child of the layer of 25.
    void nestedReferencesBecomeNestedObjects()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        const RegistroAvanzamento registro(&win);
        importaInCentimetri(&win, "blocchi_annidati.dxf");

        CTipoLucRec* livello = livelloImportato(win.piano, QStringLiteral("Piano"));
        QVERIFY(livello);
        QCOMPARE(livello->childItems().size(), 25);
        const QList<CTipoObjRec*> esterni = elementiDi<CTipoObjRec>(livello);
        QCOMPARE(esterni.size(), 1);
        const QList<CTipoObjRec*> medi = elementiDi<CTipoObjRec>(esterni.constFirst());
        QCOMPARE(medi.size(), 1);
        const QList<CTipoObjRec*> interni = elementiDi<CTipoObjRec>(medi.constFirst());
        QCOMPARE(interni.size(), 1);
        QCOMPARE(elementiDi<CTipoObjRec>(interni.constFirst()).size(), 0);
        QCOMPARE(elementiDi<CTipoSegRec>(esterni.constFirst()).size(), 1);
        QCOMPARE(elementiDi<CTipoSegRec>(medi.constFirst()).size(), 1);
        // The inner block's line: (0,0)-(1,0) at (5,0) in the middle block, at (0,5) in
        // the outer one, at (200,200) in the drawing.
        const QList<CTipoSegRec*> interno = elementiDi<CTipoSegRec>(interni.constFirst());
        QCOMPARE(interno.size(), 1);
        QVERIFY2(stessaLinea(lineaScena(interno.constFirst()), QLineF(205, -205, 206, -205)),
                 qPrintable(testo(lineaScena(interno.constFirst()))));
        QCOMPARE(contenitoriSottoLivelli(win.piano), 0);

        QVERIFY2(registro.passi.contains(QStringLiteral("Ricostruisco elementi: 10 di 25|40")),
                 qPrintable(registro.passi.join('\n')));
        QVERIFY2(registro.passi.contains(QStringLiteral("Ricostruisco elementi: 20 di 25|80")),
                 qPrintable(registro.passi.join('\n')));
        QVERIFY(!registro.passi.join('\n').contains(QStringLiteral("Ricostruisco elementi: 30")));
    }

    // A reference with a clipping boundary around part of its block brings the whole
    // block; a reference whose normal points down, as mirroring leaves it, lands where
    // it is drawn, and so does one in a plane standing upright.
    void referencesLandWhereDrawn_data()
    {
        QTest::addColumn<QString>("disegno");
        QTest::addColumn<QString>("livello");
        QTest::addColumn<QList<QLineF>>("linee");
        QTest::newRow("clipped") << QStringLiteral("blocchi_ritagliato.dxf") << QStringLiteral("0")
                                 << QList<QLineF>{QLineF(0, 0, 2, 0), QLineF(100, 0, 102, 0)};
        QTest::newRow("mirrored") << QStringLiteral("blocchi_riflessi.dxf") << QStringLiteral("0")
                                  << QList<QLineF>{QLineF(100, -50, 90, -50), QLineF(100, -50, 100, -55)};
        // The block's y axis goes up: its second line stands on one point of the plan.
        QTest::newRow("normal along x") << QStringLiteral("blocchi_riflessi.dxf") << QStringLiteral("Verticale")
                                        << QList<QLineF>{QLineF(5, 0, 5, -10), QLineF(5, 0, 5, 0)};
    }
    void referencesLandWhereDrawn()
    {
        QFETCH(QString, disegno);
        QFETCH(QString, livello);
        QFETCH(QList<QLineF>, linee);
        PrompterPagina prompter;
        FinestraPagina win;
        importaInCentimetri(&win, qPrintable(disegno));

        const QList<CTipoObjRec*> oggetti = elementiDi<CTipoObjRec>(livelloImportato(win.piano, livello));
        QCOMPARE(oggetti.size(), 1);
        const QList<CTipoSegRec*> segmenti = segmentiSotto(oggetti.constFirst());
        QCOMPARE(segmenti.size(), linee.size());
        for (const QLineF& attesa : linee) {
            bool trovata = false;
            for (const CTipoSegRec* s : segmenti)
                trovata = trovata || stessaLinea(lineaScena(s), attesa);
            QVERIFY2(trovata, qPrintable(testo(attesa)));
        }
    }

    // A block inserting itself, and two inserting each other, are cut where the block
    // repeats: one warning for the import, and everything else comes in.
    void selfInsertingBlocksAreCutWithOneWarning()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        importaInCentimetri(&win, "blocchi_ricorsivi.dxf");

        QCOMPARE(prompter.avvisi.filter(QStringLiteral("inserisce se stesso")),
                 QStringList{QStringLiteral("Il blocco SeStesso inserisce se stesso: la ripetizione non è importata")});
        CTipoLucRec* livello = livelloImportato(win.piano, QStringLiteral("0"));
        QVERIFY(livello);
        // SeStesso: its line once. Primo: its line, Secondo's line, then Primo again cut.
        QCOMPARE(elementiDi<CTipoObjRec>(livello).size(), 2);
        QCOMPARE(segmentiSotto(livello).size(), 1 + 2 + 1);
        QCOMPARE(contenitoriSottoLivelli(win.piano), 0);
    }

    // A database whose block inserts itself (not broken by a file reader) is cut by the
    // conversion itself, with the same single warning.
    void blockInsertingItselfInADatabaseIsCut()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        tavemtest::DisegnoProva d;
        OdDbBlockTablePtr tabella = d.db->getBlockTableId().safeOpenObject(OdDb::kForWrite);
        OdDbBlockTableRecordPtr anello = OdDbBlockTableRecord::createObject();
        anello->setName(OdString(L"Anello"));
        const OdDbObjectId anelloId = tabella->add(anello.get());
        OdDbLinePtr linea = OdDbLine::createObject();
        linea->setEndPoint(OdGePoint3d(10, 0, 0));
        anello->appendOdDbEntity(linea.get());
        linea->setLayer(d.db->getLayerZeroId());
        for (int i = 0; i < 2; ++i) {
            OdDbBlockReferencePtr dentro = OdDbBlockReference::createObject();
            dentro->setBlockTableRecord(anelloId);
            dentro->setPosition(OdGePoint3d(0, 10, 0));
            anello->appendOdDbEntity(dentro.get());
            dentro->setLayer(d.db->getLayerZeroId());
            OdDbBlockReferencePtr fuori = d.entita<OdDbBlockReference>();
            fuori->setBlockTableRecord(anelloId);
        }

        ExProtocolExtension estensione;
        estensione.initialize();
        {
            DbDumper dumper(win.getScene(), win.currentLayer(), nullptr, qApp, QStringLiteral("/disegni/anello.dxf"), 1.0,
                            OdString(OdDbBlockTableRecord::modelSpaceStr()), false, false, false);
            dumper.dump(d.db.get());
        }
        estensione.uninitialize();

        QCOMPARE(prompter.avvisi,
                 QStringList{QStringLiteral("Il blocco Anello inserisce se stesso: la ripetizione non è importata")});
        CTipoLucRec* livello = livelloImportato(win.piano, QStringLiteral("0"));
        QCOMPARE(elementiDi<CTipoObjRec>(livello).size(), 2);
        QCOMPARE(segmentiSotto(livello).size(), 2);
        QCOMPARE(contenitoriSottoLivelli(win.piano), 0);
    }
};

TAVEM_TEST(TestConversioneBlocchi)

} // namespace
} // namespace tst_conversioneblocchi

#include "tst_conversioneblocchi.moc"
