// The sheet block: sheets and the floors placed on them, with floor indexes counted
// among the live floors and picture positions stored in centimetres.
#include "app/mainwindow.h"
#include "app/tipolayout.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "print/picturegraphicsitem.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QTest>

using namespace tavemtest;

namespace tst_impaginazione {
namespace {

// 254 dots per inch: 100 sheet pixels per centimetre.
constexpr qreal kDpi = 254.0;
constexpr qreal kPixelCm = 100.0;

// A window with floors, some deleted; it frees them itself.
struct Documento {
    MainWindow w;

    explicit Documento(const QList<bool>& cancellati)
    {
        w.dotsPerInch = kDpi;
        w.setFileVersion(serieDocumento);
        for (int i = 0; i < cancellati.size(); ++i) {
            auto* piano = new CTipoLucRec;
            piano->setMyDocument(&w);
            piano->setNomeLuc(QStringLiteral("Piano %1").arg(i + 1));
            piano->setDeleted(cancellati.at(i));
            w.mainHdl.append(piano);
        }
    }
    ~Documento() { qDeleteAll(w.mainHdl); }
};

// What one placement holds; floor indexes are positions in the window's floor list.
struct Piazzamento {
    int piano;
    QPointF offset;
    double scala;
    QString percorso;
    bool relativo;
    bool assi;
    double scalaRiferimento;
    bool allineato;
    double scalaItem;
    QPointF posizione; // sheet pixels
};

TipoLayout* foglio(MainWindow& w, const QString& nome, const QRectF& carta, const QList<Piazzamento>& piazzamenti,
                   bool cancellato = false)
{
    auto* f = new TipoLayout(&w);
    f->nome = nome;
    f->foglio = carta;
    f->deleted = cancellato;
    for (const Piazzamento& p : piazzamenti) {
        auto* lp = new TipoLayoutPiano(&w);
        lp->piano = w.mainHdl.at(p.piano);
        lp->indexPiano = p.piano;
        lp->offset = p.offset;
        lp->scala = p.scala;
        lp->path = p.percorso;
        lp->pathrelativo = p.relativo;
        auto* immagine = new PictureGraphicsItem;
        immagine->setParent(lp);
        immagine->setMostraAssi(p.assi);
        immagine->setScalaRiferimento(p.scalaRiferimento);
        immagine->setIndexPiano(p.piano);
        immagine->setAllineato(p.allineato);
        immagine->setScale(p.scalaItem);
        immagine->setPos(p.posizione);
        lp->mypicture = immagine;
        f->layoutPiano.append(lp);
    }
    w.layoutList.append(f);
    return f;
}

const QList<Piazzamento> kFoglioA = {
    {0, {1, 2}, 100, QString(), true, true, 100, false, 1.0, {150, -250}},
    {2, {3, 4}, 50, QStringLiteral("altro.tvmc"), false, false, 50, true, 2.0, {-75, 30}},
    {3, {5, 6}, 200, QString(), true, true, 200, false, 0.5, {10, 20}},
};
// Floor 1 is deleted in the written document.
const QList<Piazzamento> kFoglioC = {{1, {7, 8}, 20, QString(), true, true, 20, false, 5.0, {1, 1}}};

// The document written by every test: four floors, the second deleted; a deleted sheet
// between two live ones.
void riempi(Documento& d)
{
    foglio(d.w, QStringLiteral("Tavola A"), QRectF(0, 0, 42, 29.7), kFoglioA);
    foglio(d.w, QStringLiteral("Vecchia"), QRectF(0, 0, 21, 29.7), kFoglioA, true);
    foglio(d.w, QStringLiteral("Tavola C"), QRectF(0, 0, 84.1, 59.4), kFoglioC);
}

// Live position of each of the four floors of the written document.
constexpr int kVivo[] = {0, -1, 1, 2};

void scriviPiazzamenti(QDataStream& s, const QList<Piazzamento>& piazzamenti)
{
    s << qint32(piazzamenti.size());
    for (const Piazzamento& p : piazzamenti) {
        s << qint32(kVivo[p.piano]) << p.offset << p.scala << p.percorso << p.relativo << p.assi
          << p.scalaRiferimento << qint32(kVivo[p.piano]) << p.allineato << p.scalaItem << p.posizione / kPixelCm;
    }
}

QByteArray bloccoAtteso()
{
    return writeBytes([](QDataStream& s) {
        s << qint32(2);
        s << QRectF(0, 0, 42, 29.7);
        scriviPiazzamenti(s, kFoglioA);
        s << QStringLiteral("Tavola A") << false;
        s << QRectF(0, 0, 84.1, 59.4);
        scriviPiazzamenti(s, kFoglioC);
        s << QStringLiteral("Tavola C") << false;
    });
}

QByteArray scrivi(MainWindow& w)
{
    return writeBytes([&](QDataStream& s) { CSerialize::scriviImpaginazione(s, &w); });
}

QDataStream::Status leggi(MainWindow& w, const QByteArray& bytes, bool* tutto = nullptr)
{
    return readBytes(bytes, [&](QDataStream& s) { CSerialize::leggiImpaginazione(s, &w); }, tutto);
}

class TestImpaginazione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // These tables and sheets are built by hand on an empty document.
    void initTestCase() { MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto); }
    void cleanupTestCase() { MainWindow::setAvvioFinestre(MainWindow::Avvio::Completo); }
    // Deleted sheets are left out; floors are counted among the live ones, a deleted
    // floor is -1; positions go out in centimetres.
    void goldenBytes()
    {
        Documento d({false, true, false, false});
        riempi(d);
        QCOMPARE(hexDump(scrivi(d.w)), hexDump(bloccoAtteso()));
    }

    // Read into a window whose floor list starts with a deleted floor: live positions
    // find the same floors, the placement of the deleted floor is dropped, pictures get
    // their values back.
    void roundTrip()
    {
        Documento d({true, false, false, false});
        d.w.layoutCorrente = 5;
        bool tutto = false;
        QCOMPARE(leggi(d.w, bloccoAtteso(), &tutto), QDataStream::Ok);
        QVERIFY(tutto);
        QCOMPARE(d.w.layoutList.size(), 2);
        QCOMPARE(d.w.layoutCorrente, 0);
        const TipoLayout* a = d.w.layoutList.at(0);
        QCOMPARE(a->nome, QStringLiteral("Tavola A"));
        QCOMPARE(a->foglio, QRectF(0, 0, 42, 29.7));
        QVERIFY(!a->deleted);
        QCOMPARE(a->layoutPiano.size(), kFoglioA.size());
        for (int i = 0; i < kFoglioA.size(); ++i) {
            const Piazzamento& atteso = kFoglioA.at(i);
            const TipoLayoutPiano* lp = a->layoutPiano.at(i);
            const int indice = kVivo[atteso.piano] + 1;
            QCOMPARE(lp->piano, d.w.mainHdl.at(indice));
            QCOMPARE(lp->indexPiano, indice);
            QCOMPARE(lp->offset, atteso.offset);
            QCOMPARE(lp->scala, atteso.scala);
            QCOMPARE(lp->path, atteso.percorso);
            QCOMPARE(lp->pathrelativo, atteso.relativo);
            const PictureGraphicsItem* immagine = lp->mypicture;
            QVERIFY(immagine);
            QCOMPARE(immagine->layoutPiano(), lp);
            QCOMPARE(immagine->myDocument(), &d.w);
            QCOMPARE(immagine->indexPiano(), indice);
            QCOMPARE(immagine->mostraAssi(), atteso.assi);
            QCOMPARE(immagine->scalaRiferimento(), atteso.scalaRiferimento);
            QCOMPARE(immagine->allineato(), atteso.allineato);
            QCOMPARE(immagine->scale(), atteso.scalaItem);
            QCOMPARE(immagine->pos(), atteso.posizione);
            QVERIFY(immagine->flags() & QGraphicsItem::ItemIsSelectable);
            QVERIFY(immagine->flags() & QGraphicsItem::ItemIsMovable);
        }
        QCOMPARE(d.w.layoutList.at(1)->nome, QStringLiteral("Tavola C"));
        QVERIFY(d.w.layoutList.at(1)->layoutPiano.isEmpty());
    }

    // Files before series 110 store the picture position in pixels; from 110 in cm.
    void picturePositionBySeries_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<qreal>("fattore");
        QTest::newRow("109: pixels") << 109 << 1.0;
        QTest::newRow("110: centimetres") << 110 << kPixelCm;
    }
    void picturePositionBySeries()
    {
        QFETCH(int, serie);
        QFETCH(qreal, fattore);
        const QPointF memorizzata(1.5, -2.5);
        const QByteArray bytes = writeBytes([&](QDataStream& s) {
            s << qint32(1) << QRectF(0, 0, 10, 10) << qint32(1);
            s << qint32(0) << QPointF() << 100.0 << QString() << true << true << 100.0 << qint32(0) << false << 1.0
              << memorizzata;
            s << QStringLiteral("T") << false;
        });
        Documento d({false});
        d.w.setFileVersion(serie);
        QCOMPARE(leggi(d.w, bytes), QDataStream::Ok);
        QCOMPARE(d.w.layoutList.at(0)->layoutPiano.at(0)->mypicture->pos(), memorizzata * fattore);
    }

    // Cut anywhere, the block fails, the window keeps its sheets and nothing is left behind.
    void truncatedChangesNothing()
    {
        const QByteArray bytes = bloccoAtteso();
        Documento d({false, false, false});
        foglio(d.w, QStringLiteral("Mia"), QRectF(0, 0, 1, 1), {});
        const QVector<TipoLayout*> prima = d.w.layoutList;
        const int figli = int(d.w.children().size());
        for (int n = 0; n < bytes.size(); ++n) {
            QVERIFY2(leggi(d.w, bytes.left(n)) != QDataStream::Ok, qPrintable(QString::number(n)));
            QCOMPARE(d.w.layoutList, prima);
            QCOMPARE(int(d.w.children().size()), figli);
        }
    }

    // A count far beyond the data is refused before anything is made.
    void hugeCountRefused()
    {
        Documento d({false});
        const QByteArray bytes = writeBytes([](QDataStream& s) { s << qint32(0x7fffffff); });
        QCOMPARE(leggi(d.w, bytes), QDataStream::ReadCorruptData);
        QVERIFY(d.w.layoutList.isEmpty());
    }

    // A placement made without its picture cannot be written whole: the write fails.
    void placementWithoutPictureFailsTheWrite()
    {
        Documento d({false});
        TipoLayout* f = foglio(d.w, QStringLiteral("T"), QRectF(0, 0, 1, 1), {kFoglioA.at(0)});
        // The picture stays a child of its placement and goes with it.
        f->layoutPiano.at(0)->mypicture = nullptr;
        QDataStream::Status stato = QDataStream::Ok;
        writeBytes([&](QDataStream& s) {
            CSerialize::scriviImpaginazione(s, &d.w);
            stato = s.status();
        });
        QCOMPARE(stato, QDataStream::WriteFailed);
    }
};

TAVEM_TEST(TestImpaginazione)

} // namespace
} // namespace tst_impaginazione

#include "tst_impaginazione.moc"
