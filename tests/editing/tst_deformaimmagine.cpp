// The four-point image warp: an image and a polygon selected, the command run, the new
// image's pixels, place and scale checked against the source; the warp's map on its own
// for shapes the images do not show well.
#include "app/formmainwindow.h"
#include "editing/deformalineare.h"
#include "elements/ctipopixmaprec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QRandomGenerator>
#include <QUndoStack>

namespace tst_deformaimmagine {
namespace {

constexpr QRgb kGrigio = 0xFFC0C0C0;

// A picture whose every pixel differs from its neighbours and is never the light grey
// the warp keys out.
QImage immagineDiProva(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    QRandomGenerator caso(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xFF000000 | (caso.generate() & 0x7FFFFF));
    return img;
}

class FinestraImmagini : public FinestraTrasforma
{
public:
    explicit FinestraImmagini(qreal scala = 100) { gPOF.scalaNaturale = scala; }
    CTipoPixmapRec* immagine(const QImage& img, QPointF pos = QPointF())
    {
        auto* p = new CTipoPixmapRec(QPixmap::fromImage(img), piano);
        p->setMyDocument(this);
        p->setPos(pos);
        p->setSelectableMovable();
        return p;
    }
    // Selects the image and the polygon and runs the command; the new images of the floor.
    QList<CTipoPixmapRec*> deforma(CTipoPixmapRec* img, CTipoSolSpezRec* poligono)
    {
        scena()->clearSelection();
        img->setSelected(true);
        poligono->setSelected(true);
        const QList<CTipoPixmapRec*> prima = visibili<CTipoPixmapRec>(piano);
        ui->actionTrasforma_immagine_prospettica->trigger();
        QList<CTipoPixmapRec*> nuove = visibili<CTipoPixmapRec>(piano);
        for (CTipoPixmapRec* p : prima)
            nuove.removeOne(p);
        return nuove;
    }
};

class TestDeformaImmagine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A polygon on the image's outline, corners in the image's order, gives the image
    // again: one pixel for each source pixel at 1:100, two per centimetre at 1:50, placed
    // on the source. The result and the red outline are one undo entry.
    void outlineGivesTheImageAgain_data()
    {
        QTest::addColumn<qreal>("scala");
        QTest::addColumn<int>("pixelPerCm");
        QTest::newRow("1:100") << 100.0 << 1;
        QTest::newRow("1:50") << 50.0 << 2;
    }
    void outlineGivesTheImageAgain()
    {
        QFETCH(qreal, scala);
        QFETCH(int, pixelPerCm);
        FinestraImmagini win(scala);
        const QImage src = immagineDiProva(40, 30);
        CTipoPixmapRec* img = win.immagine(src);
        CTipoSolSpezRec* poligono = win.poligono(QPolygonF({{0, 0}, {40, 0}, {40, 30}, {0, 30}}));
        const QList<CTipoSolSpezRec*> poligoniPrima = visibili<CTipoSolSpezRec>(win.piano);
        const QList<CTipoPixmapRec*> nuove = win.deforma(img, poligono);
        QCOMPARE(nuove.size(), 1);
        QVERIFY(win.prompter.avvisi.isEmpty());
        const QImage ris = nuove.first()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ris.size(), src.size() * pixelPerCm);
        for (int y = 0; y < ris.height(); ++y)
            for (int x = 0; x < ris.width(); ++x)
                QCOMPARE(ris.pixel(x, y), src.pixel(x / pixelPerCm, y / pixelPerCm));
        QCOMPARE(nuove.first()->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        QCOMPARE(nuove.first()->mapToScene(QPointF(ris.width(), ris.height())), QPointF(40, 30));

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(visibili<CTipoSolSpezRec>(win.piano).size(), poligoniPrima.size() + 1);
        win.undoStack->undo();
        QVERIFY(nuove.first()->deleted());
        QCOMPARE(visibili<CTipoSolSpezRec>(win.piano), poligoniPrima);
    }

    // Vertex 1 always takes the image's top-left corner: starting the polygon at the top
    // right turns the picture a quarter clockwise. Transparent and light-grey source pixels
    // end up transparent.
    void vertexOrderTurnsThePicture()
    {
        FinestraImmagini win;
        QImage src = immagineDiProva(20, 20);
        src.setPixel(5, 3, 0);
        src.setPixel(6, 3, kGrigio);
        CTipoPixmapRec* img = win.immagine(src);
        const QList<CTipoPixmapRec*> nuove =
            win.deforma(img, win.poligono(QPolygonF({{20, 0}, {20, 20}, {0, 20}, {0, 0}})));
        QCOMPARE(nuove.size(), 1);
        const QImage ris = nuove.first()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ris.size(), QSize(20, 20));
        // Result point (i, j) is source point (j, 20 − i).
        for (int i = 1; i < 20; ++i)
            for (int j = 0; j < 20; ++j) {
                const int riga = 20 - i;
                const QRgb atteso = (j == 5 || j == 6) && riga == 3 ? 0 : src.pixel(j, riga);
                QCOMPARE(qAlpha(atteso) ? ris.pixel(i, j) : qAlpha(ris.pixel(i, j)), atteso);
            }
    }

    // Points the warp cannot attach and results too large to hold are refused with one
    // message each; nothing is added and nothing recorded.
    void unusablePointsAndSizesAddNothing_data()
    {
        QTest::addColumn<QPolygonF>("vertici");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("crossed parallelogram")
            << QPolygonF({{0, 0}, {40, 0}, {0, 30}, {40, 30}}) << QStringLiteral("II punti di attacco non sono corretti");
        QTest::newRow("four points on a line")
            << QPolygonF({{0, 0}, {10, 10}, {20, 20}, {30, 30}}) << QStringLiteral("II punti di attacco non sono corretti");
        QTest::newRow("beyond half a GiB")
            << QPolygonF({{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}})
            << QStringLiteral("L'immagine deformata sarebbe di 20000 × 20000 pixel: è troppo grande");
    }
    void unusablePointsAndSizesAddNothing()
    {
        QFETCH(QPolygonF, vertici);
        QFETCH(QString, avviso);
        FinestraImmagini win;
        CTipoPixmapRec* img = win.immagine(immagineDiProva(40, 30));
        CTipoSolSpezRec* poligono = win.poligono(vertici);
        const int elementi = int(win.piano->childItems().size());
        QVERIFY(win.deforma(img, poligono).isEmpty());
        QCOMPARE(win.prompter.avvisi, QStringList{avviso});
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(int(win.piano->childItems().size()), elementi);
    }

    // The command needs one image and one polygon of at least four vertices.
    void commandNeedsAnImageAndAQuadrilateral()
    {
        FinestraImmagini win;
        CTipoPixmapRec* img = win.immagine(immagineDiProva(10, 10));
        CTipoSolSpezRec* triangolo = win.poligono(QPolygonF({{0, 0}, {10, 0}, {10, 10}}));
        win.scena()->clearSelection();
        img->setSelected(true);
        win.ui->actionTrasforma_immagine_prospettica->trigger();
        QVERIFY(win.deforma(img, triangolo).isEmpty());
        QCOMPARE(win.prompter.avvisi, (QStringList{QStringLiteral("Seleziona un'immagine e un poligono"),
                                                   QStringLiteral("Il poligono deve avere almeno 4 vertici")}));
    }

    // A rectangle onto a trapezoid: one axis by distance, the other through a vanishing
    // point. The corners meet, and positions along each side scale linearly.
    void trapezoidCornersAndSidesMeet()
    {
        DeformaLineare deforma(nullptr);
        const QPolygonF rettangolo({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
        const QPolygonF trapezio({{10, 0}, {90, 0}, {120, 60}, {-20, 60}});
        QVERIFY(deforma.impostaQuadrilateri(rettangolo, trapezio));
        const auto mappa = [&](QPointF p) {
            double x = p.x();
            double y = p.y();
            deforma.TrasformaPuntoLineare(x, y);
            return QPointF(x, y);
        };
        for (int i = 0; i < 4; ++i)
            QVERIFY2(vicini(mappa(trapezio.at(i)), rettangolo.at(i), 1e-6), qPrintable(QString::number(i)));
        QVERIFY(vicini(mappa((trapezio.at(0) + trapezio.at(3)) / 2), QPointF(0, 25), 1e-6));
        QVERIFY(vicini(mappa((trapezio.at(2) + trapezio.at(3)) / 2), QPointF(50, 50), 1e-6));
        QVERIFY(vicini(mappa(trapezio.at(0) * 0.75 + trapezio.at(1) * 0.25), QPointF(25, 0), 1e-6));
    }
};

TAVEM_TEST(TestDeformaImmagine)

} // namespace
} // namespace tst_deformaimmagine

#include "tst_deformaimmagine.moc"
