// The fill editor's tile page: capturing elements, the parameters, angle and zoom, the
// tile table, the exchange with the current floor; the tile image of a drawing and the
// tile painted from its drawing at the view's zoom.
#include "Dialog/dialogriempimenti.h"
#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/ctipotassellofill.h"
#include "styles/fillpaintcache.h"
#include "styles/fillpainter.h"
#include "tests/finestraprova.h"
#include "tests/form/editorriempimentiprova.h"
#include "tests/testrunner.h"

#include <QComboBox>
#include <QDial>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>

namespace tst_editorriempimenti_tasselli {
namespace {

using Finestra = tavemtest::FinestraProva<>;

using tavemtest::clic;
using tavemtest::figlio;

void scrivi(DialogRiempimenti& d, const char* campo, const QString& testo)
{
    auto* riga = figlio<QLineEdit>(d, campo);
    riga->setText(testo);
    Q_EMIT riga->editingFinished();
}

CTipoSegRec* segmento(MainWindow& w, const QLineF& linea, bool selezionato = true)
{
    auto* s = new CTipoSegRec(linea, w.currentLayer(), &w);
    s->setFlag(QGraphicsItem::ItemIsSelectable);
    s->setSelected(selezionato);
    return s;
}

// The value a field or label shows, read back by the length formatter.
qreal lunghezzaMostrata(MainWindow& w, const QString& testo)
{
    qreal valore = qQNaN();
    w.FormatLunghezza().stringToReal(testo, valore, false);
    return valore;
}

// The drawing elements a group holds (their grips and labels aside).
int elementi(const QGraphicsItem* gruppo)
{
    int n = 0;
    for (QGraphicsItem* figlio : gruppo->childItems()) {
        auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
        n += elemento && elemento->isGraphicsElement();
    }
    return n;
}

int pixelOpachi(const QImage& immagine)
{
    int opachi = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            opachi += qAlpha(immagine.pixel(x, y)) > 0;
    return opachi;
}

// An L of two segments, 200 wide and 100 high, captured as the working tile.
CTipoTasselloFill* catturaElle(MainWindow& w, DialogRiempimenti& d)
{
    segmento(w, QLineF(0, 0, 200, 0));
    segmento(w, QLineF(0, 0, 0, 100));
    clic(d, "importaSelezione");
    return d.tasselloCorrente();
}

class TestCatturaTassello : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Two selected segments become an ARGB32 tile on a transparent background, drawn at
    // the natural scale; the segments stay in the drawing, the selection is cleared, and
    // the page shows the new tile's values and its drawing's size.
    void captureOfTwoSegments()
    {
        Finestra f;
        MainWindow& w = f.w();
        DialogRiempimenti d(&w);
        const int elementiPrima = int(w.currentLayer()->childItems().size());
        CTipoTasselloFill* t = catturaElle(w, d);
        QVERIFY(t && t->oggetto);
        QCOMPARE(elementi(t->oggetto), 2);
        QVERIFY(!t->oggetto->scene());
        QCOMPARE(int(w.currentLayer()->childItems().size()), elementiPrima + 2);
        QVERIFY(w.getScene()->selectedItems().isEmpty());

        const QRectF ingombro = t->oggetto->boundingRect();
        QVERIFY(ingombro.width() >= 200 && ingombro.width() < 210);
        const qreal pixelPerCm = w.pixelCm() / w.gPOF.scalaNaturale;
        QCOMPARE(t->image.format(), QImage::Format_ARGB32);
        QCOMPARE(t->image.width(), qMax(1, qRound(ingombro.width() * pixelPerCm)));
        QCOMPARE(t->image.height(), qMax(1, qRound(ingombro.height() * pixelPerCm)));
        QVERIFY(pixelOpachi(t->image) > 0);
        QCOMPARE(qAlpha(t->image.pixel(t->image.width() - 1, t->image.height() - 1)), 0);
        QCOMPARE(t->fillBrush().textureImage(), t->image);

        QCOMPARE(lunghezzaMostrata(w, figlio<QLabel>(d, "dimensionetassellox")->text()), ingombro.width());
        QCOMPARE(lunghezzaMostrata(w, figlio<QLineEdit>(d, "offsetinizialex")->text()), 0.0);
        QCOMPARE(figlio<QLineEdit>(d, "coeffscala")->text(), w.FormatCoefficienti().formatReal(1));
        QCOMPARE(figlio<QDial>(d, "dialAngolotassello")->value(), 0);
    }

    void emptySelectionChangesNothing()
    {
        Finestra f;
        MainWindow& w = f.w();
        segmento(w, QLineF(0, 0, 100, 0), false);
        DialogRiempimenti d(&w);
        CTipoTasselloFill* prima = d.tasselloCorrente();
        clic(d, "importaSelezione");
        QCOMPARE(d.tasselloCorrente(), prima);
    }

    // "+" twice doubles the scale and the tile, " - " twice brings both back; a typed
    // deformation stretches the tile; text that is no number and a value whose image
    // would pass half a gibibyte change nothing (the latter says so).
    void zoomAndParameters()
    {
        Finestra f;
        MainWindow& w = f.w();
        DialogRiempimenti d(&w);
        CTipoTasselloFill* t = catturaElle(w, d);
        QVERIFY(t);
        const int larghezza = t->image.width();
        const qreal ingombro = t->oggetto->boundingRect().width();

        clic(d, "zoompiutassello");
        clic(d, "zoompiutassello");
        QVERIFY(qAbs(t->coeffScala - 2) < 1e-12);
        QVERIFY(qAbs(t->image.width() - 2 * larghezza) <= 1);
        QVERIFY(qAbs(lunghezzaMostrata(w, figlio<QLabel>(d, "dimensionetassellox")->text()) - 2 * ingombro) < 0.01);
        clic(d, "zoommenotassello");
        clic(d, "zoommenotassello");
        QVERIFY(qAbs(t->coeffScala - 1) < 1e-12);
        QCOMPARE(t->image.width(), larghezza);

        scrivi(d, "coeffdefx", QStringLiteral("2"));
        QCOMPARE(t->coeffDefX, 2.0);
        QVERIFY(qAbs(t->image.width() - 2 * larghezza) <= 1);
        scrivi(d, "coeffdefx", QStringLiteral("due"));
        QCOMPARE(t->coeffDefX, 2.0);

        const QImage tenuta = t->image;
        QCOMPARE(f.prompter.avvisi, QStringList());
        scrivi(d, "coeffscala", QStringLiteral("100000"));
        QCOMPARE(t->coeffScala, 1.0);
        QCOMPARE(t->image, tenuta);
        QCOMPARE(figlio<QLineEdit>(d, "coeffscala")->text(), w.FormatCoefficienti().formatReal(1));
        QCOMPARE(f.prompter.avvisi.size(), 1);
    }

    // The angle field turns the brush and puts the dial on its whole degrees; choosing an
    // entry of 30.5 degrees while the dial shows 0 ends at 30, while it shows 30 keeps 30.5.
    void angleOfAChosenEntry()
    {
        Finestra f;
        MainWindow& w = f.w();
        DialogRiempimenti d(&w);
        CTipoTasselloFill* t = catturaElle(w, d);
        QVERIFY(t);
        clic(d, "aggiungiTassello");
        scrivi(d, "angolotassello", w.FormatAngle().formatReal(30.5));
        QCOMPARE(t->angolo, 30.5);
        QCOMPARE(figlio<QDial>(d, "dialAngolotassello")->value(), 30);
        const QTransform girata = t->fillBrush().transform();
        QVERIFY(qAbs(girata.m12() - qSin(qDegreesToRadians(30.5))) < 1e-9);

        clic(d, "aggiungiTassello"); // chosen while the dial shows 30
        QCOMPARE(w.tasselloFill.size(), 2);
        QCOMPARE(t->angolo, 30.5);

        auto* lista = figlio<QComboBox>(d, "comboBoxTassello");
        lista->setCurrentIndex(0);
        QCOMPARE(t->angolo, 0.0);
        lista->setCurrentIndex(1); // the dial shows 0
        QCOMPARE(t->angolo, 30.0);
        QCOMPARE(figlio<QLineEdit>(d, "angolotassello")->text(), w.FormatAngle().formatReal(30));
    }
};

// A floor's area filled with the tile, painted from the scene at 1 cm a pixel.
QImage dipingiScena(MainWindow& w, const QRectF& area)
{
    QImage immagine(area.size().toSize(), QImage::Format_ARGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    w.getScene()->render(&p, QRectF(immagine.rect()), area);
    return immagine;
}

class TestTabellaTasselli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { FillPaintCache::istanza().svuota(); }

    // "Modifica" changes the entry in place: an area filled with it paints the new tile,
    // and the list shows the name typed.
    void modifyRepaintsTheAreasFilledWithIt()
    {
        Finestra f;
        MainWindow& w = f.w();
        DialogRiempimenti d(&w);
        QVERIFY(catturaElle(w, d));
        clic(d, "aggiungiTassello");
        CTipoTasselloFill* voce = w.tasselloFill.last();
        auto* area = new CTipoSolSpezRec(w.currentLayer(), &w);
        area->setMyDocument(&w);
        area->setPolygon(QPolygonF(QRectF(0, 300, 400, 400)));
        area->mz = QVector<qreal>(area->polygon().size(), 0);
        area->setFill(voce);
        const QRectF zona(0, 300, 400, 400);
        const QImage prima = dipingiScena(w, zona);

        scrivi(d, "coeffdefx", QStringLiteral("3"));
        figlio<QLineEdit>(d, "nomeTassello")->setText(QStringLiteral("Elle larga"));
        clic(d, "modificaTassello");
        QCOMPARE(voce->coeffDefX, 3.0);
        QCOMPARE(voce->nomeFill(), QStringLiteral("Elle larga"));
        QCOMPARE(figlio<QComboBox>(d, "comboBoxTassello")->itemText(int(w.tasselloFill.size()) - 1),
                 QStringLiteral("Elle larga"));
        QVERIFY(dipingiScena(w, zona) != prima);
    }

    // Removing the only entry empties the list and keeps the working tile; the record
    // is not freed, since elements may still be filled with it.
    void removeTheOnlyEntry()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.tasselloFill.clear();
        DialogRiempimenti d(&w);
        CTipoTasselloFill* t = catturaElle(w, d);
        clic(d, "aggiungiTassello");
        const QPointer<CTipoTasselloFill> voce(w.tasselloFill.first());
        clic(d, "cancellaTassello");
        QVERIFY(w.tasselloFill.isEmpty());
        QCOMPARE(figlio<QComboBox>(d, "comboBoxTassello")->count(), 0);
        QCOMPARE(d.tasselloCorrente(), t);
        QVERIFY(voce);
    }

    // "Importa Piano attivo" takes copies of the floor's live elements and leaves them
    // in place; a floor of deleted elements gives nothing.
    void importTheCurrentFloor()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.tasselloFill.clear();
        CTipoSegRec* cancellato = segmento(w, QLineF(0, 0, 100, 0), false);
        // As the delete command leaves it: hidden and marked.
        cancellato->setDeleted(true);
        cancellato->hide();
        DialogRiempimenti d(&w);
        clic(d, "importapianoattivo");
        QVERIFY(!d.tasselloCorrente());

        CTipoSegRec* vivo = segmento(w, QLineF(0, 0, 0, 100), false);
        clic(d, "importapianoattivo");
        QVERIFY(d.tasselloCorrente() && d.tasselloCorrente()->oggetto);
        QCOMPARE(elementi(d.tasselloCorrente()->oggetto), 1);
        QCOMPARE(vivo->parentItem(), w.currentLayer());
        QVERIFY(!d.tasselloCorrente()->image.isNull());
    }

    // "Esporta su Piano attivo" moves the tile's elements onto the floor as one object,
    // which one undo takes away; a second export finds nothing left to move, and the
    // entry that shared the drawing keeps a drawing of its own.
    void exportTwiceAddsOnce()
    {
        Finestra f;
        MainWindow& w = f.w();
        DialogRiempimenti d(&w);
        QVERIFY(catturaElle(w, d));
        clic(d, "aggiungiTassello");
        CTipoTasselloFill* voce = w.tasselloFill.last();
        const int prima = int(w.currentLayer()->childItems().size());

        clic(d, "esportapianoattivo");
        QCOMPARE(int(w.currentLayer()->childItems().size()), prima + 1);
        auto* esportato = dynamic_cast<CTipoObjRec*>(w.currentLayer()->childItems().last());
        QVERIFY(esportato);
        QCOMPARE(elementi(esportato), 2);
        QVERIFY(voce->oggetto && voce->oggetto != d.tasselloCorrente()->oggetto);
        QCOMPARE(elementi(voce->oggetto), 2);

        clic(d, "esportapianoattivo");
        QCOMPARE(int(w.currentLayer()->childItems().size()), prima + 1);

        w.undoStack->undo();
        QVERIFY(esportato->deleted());
    }
};

class TestImmagineTassello : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { FillPaintCache::istanza().svuota(); }

    // The tile covers the scaled drawing widened by the gaps, at the natural scale's
    // pixels per centimetre; the drawing is left in no scene.
    void sizeFollowsScaleAndGaps_data()
    {
        QTest::addColumn<qreal>("scala");
        QTest::addColumn<qreal>("gapX");
        QTest::addColumn<qreal>("larghezzaCm");
        QTest::newRow("plain") << 1.0 << 0.0 << 1000.0;
        QTest::newRow("scale 2") << 2.0 << 0.0 << 2000.0;
        QTest::newRow("gap 500") << 1.0 << 500.0 << 1500.0;
        QTest::newRow("overlap 200 at scale 2") << 2.0 << -200.0 << 1600.0;
    }
    void sizeFollowsScaleAndGaps()
    {
        QFETCH(qreal, scala);
        QFETCH(qreal, gapX);
        QFETCH(qreal, larghezzaCm);
        Finestra f;
        MainWindow& w = f.w();
        CTipoObjRec disegno(nullptr, &w);
        disegno.setBoundingRect(QRectF(-500, -250, 1000, 500));
        const qreal pixelPerCm = w.pixelCm() / w.gPOF.scalaNaturale;
        const QImage tile = utility::imageFromObject(&disegno, w.getScene(), 0, 0, gapX, 0, scala, scala);
        QCOMPARE(tile.width(), qRound(larghezzaCm * pixelPerCm));
        QCOMPARE(tile.height(), qRound(500 * scala * pixelPerCm));
        QCOMPARE(tile.format(), QImage::Format_ARGB32);
        QVERIFY(!disegno.scene());
        QCOMPARE(disegno.transform(), QTransform());
    }

    void refusedAboveHalfAGibibyte()
    {
        Finestra f;
        MainWindow& w = f.w();
        CTipoObjRec disegno(nullptr, &w);
        disegno.setBoundingRect(QRectF(-500, -250, 1000, 500));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("supererebbe il limite")));
        QVERIFY(utility::imageFromObject(&disegno, w.getScene(), 0, 0, 0, 0, 1000, 1000).isNull());
        QVERIFY(!disegno.scene());
    }

    // Zoomed in four times, the tile is drawn anew from its drawing at that size, not
    // stretched from the stored image.
    void paintedFromItsDrawingAtTheZoom()
    {
        Finestra f;
        MainWindow& w = f.w();
        DialogRiempimenti d(&w);
        CTipoTasselloFill* t = catturaElle(w, d);
        QVERIFY(t);
        const qreal pixel = 1.0 / (4 * w.scalavidNaturale);
        QGraphicsRectItem elem(0, 0, 10, 10);
        const QBrush brush = createFillBrush(&elem, t, Qt::black, &w, QTransform::fromScale(pixel, pixel));
        QCOMPARE(int(brush.style()), int(Qt::TexturePattern));
        const QImage atteso = utility::imageFromObject(t->oggetto, w.getScene(), 0, 0, 0, 0, 4, 4);
        QVERIFY(qAbs(brush.textureImage().width() - 4 * t->image.width()) <= 2);
        QCOMPARE(brush.textureImage(), atteso);
    }
};

TAVEM_TEST(TestCatturaTassello)
TAVEM_TEST(TestTabellaTasselli)
TAVEM_TEST(TestImmagineTassello)

} // namespace
} // namespace tst_editorriempimenti_tasselli

#include "tst_editorriempimenti_tasselli.moc"
