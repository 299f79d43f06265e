// Whole old documents whose floors hold wall pieces, an opening and a tracing layer: the
// pieces and the opening become one wall holding it, the tracing layer's segment one
// object on its master floor, and the drawing saved in the current format and reopened
// gives the same walls, openings and object.
#include "document/binaryinterpretsfile.h"
#include "document/cserialize.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "tests/files/filevecchioformato.h"
#include "tests/files/finestradocumento.h"
#include "tests/files/recordelementiprova.h"
#include "tests/testrunner.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

namespace tst_vecchioformatointero {
namespace {

using namespace tavemtest;

// A floor of wall pieces A (0,0)–(100,0) and B (180,0)–(400,0) with the opening between
// them, and a tracing layer of one segment on that floor.
QByteArray documentoConMuriELucido()
{
    PianoVecchio piano;
    CostruttoreVecchioFormato r;
    MuroProva a;
    a.asse = QLineF(0, 0, 100, 0);
    MuroProva b;
    b.asse = QLineF(180, 0, 400, 0);
    scriviMuro(r, a);
    scriviMuro(r, b);
    scriviApertura(r, AperturaProva());
    piano.conti[0] = 2;
    piano.conti[1] = 1;
    piano.record = r.dati();

    PianoVecchio lucido;
    lucido.lucido = true;
    lucido.master = 20;
    CostruttoreVecchioFormato s;
    scriviSegmento(s);
    lucido.conti[2] = 1;
    lucido.record = s.dati();

    CostruttoreVecchioFormato c;
    piano.scrivi(c);
    lucido.scrivi(c);
    FileVecchioFormato f;
    f.tracingCount = 2;
    f.piani = c.dati();
    return f.costruisci();
}

struct Contenuto {
    QList<CTipoMurRec*> muri;
    int oggetti = 0;
};

Contenuto contenutoPrimoPiano(const MainWindow& w)
{
    Contenuto c;
    for (QGraphicsItem* figlio : w.mainHdl.first()->childItems()) {
        if (eDiTipo(figlio, TYPE_WALL))
            c.muri << static_cast<CTipoMurRec*>(figlio);
        if (dynamic_cast<CTipoObjRec*>(figlio))
            ++c.oggetti;
    }
    return c;
}

class TestVecchioFormatoIntero : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void muriAperturaELucidoSalvatiERiaperti()
    {
        PrompterRegistra prompter;
        FinestraDocumento w;
        QByteArray dati = documentoConMuriELucido();
        QBuffer buffer(&dati);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        {
            BinaryInterpretsFile reader(&w, &buffer);
            QVERIFY2(reader.readDocument(false, false), qPrintable(reader.errorMessage()));
        }
        QCOMPARE(buffer.pos(), dati.size());
        QCOMPARE(w.mainHdl.size(), 1);
        const Contenuto letto = contenutoPrimoPiano(w);
        QCOMPARE(letto.muri.size(), 1);
        QCOMPARE(letto.muri.first()->scenePos(), QPointF(400, 0));
        QCOMPARE(letto.muri.first()->getListOpening().size(), 1);
        QCOMPARE(letto.oggetti, 1);

        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("dal_vecchio.tvmc"));
        QVERIFY(CSerialize::saveGraphics(percorso, &w));
        FinestraDocumento riaperto;
        QVERIFY(riaperto.loadFile(percorso));
        QCOMPARE(riaperto.mainHdl.size(), 1);
        const Contenuto rilevato = contenutoPrimoPiano(riaperto);
        QCOMPARE(rilevato.muri.size(), 1);
        QCOMPARE(rilevato.muri.first()->scenePos(), QPointF(400, 0));
        QCOMPARE(rilevato.muri.first()->getListOpening().size(), 1);
        QCOMPARE(rilevato.oggetti, 1);
    }
};

TAVEM_TEST(TestVecchioFormatoIntero)

} // namespace
} // namespace tst_vecchioformatointero

#include "tst_vecchioformatointero.moc"
