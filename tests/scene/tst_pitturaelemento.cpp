// Elements painted one by one from outside the scene's traversal give the pixels the
// scene's own render gives: a floor holding every kind of element (a wall with its
// openings, an object with its parts, a hidden element, a selected one with its grips),
// at full opacity and faded, zoomed out and in.
#include "core/ctipolucrec.h"
#include "core/rettangolointero.h"
#include "scene/pitturaelemento.h"
#include "tests/files/ognitipo.h"
#include "tests/scene/scenaprova.h"
#include "tests/testrunner.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace tst_pitturaelemento {
namespace {

constexpr int kLatoImmagine = 400;
const QColor kFondo(250, 250, 245);

// What the scene renders of `area` into an image, with the floor shown or hidden.
QImage resa(QGraphicsScene* scena, const QRectF& area)
{
    QImage immagine(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(kFondo);
    QPainter painter(&immagine);
    painter.setRenderHint(QPainter::Antialiasing);
    scena->render(&painter, QRectF(immagine.rect()), area, Qt::IgnoreAspectRatio);
    return immagine;
}

// The transform the scene's render maps the area onto the image with.
QTransform daScenaAImmagine(const QRectF& area)
{
    return QTransform()
        .scale(kLatoImmagine / area.width(), kLatoImmagine / area.height())
        .translate(-area.left(), -area.top());
}

int pixelDiversi(const QImage& a, const QImage& b)
{
    int diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            diversi += a.pixel(x, y) != b.pixel(x, y);
    return diversi;
}

class TestPitturaElemento : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elementsPaintedOneByOneMatchTheScenesRender_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<qreal>("opacita");
        QTest::newRow("all of it") << QRectF(-600, -600, 1800, 1800) << 1.0;
        QTest::newRow("all of it, floor faded") << QRectF(-600, -600, 1800, 1800) << 0.2;
        QTest::newRow("close to a corner") << QRectF(-20, -20, 120, 120) << 1.0;
    }

    void elementsPaintedOneByOneMatchTheScenesRender()
    {
        QFETCH(QRectF, area);
        QFETCH(qreal, opacita);
        FinestraPianta win;
        QVERIFY(win.esposta);
        CTipoLucRec* piano = tavemtest::pianoOgniTipo(win);
        piano->setOpacity(opacita);
        const QList<QGraphicsItem*> figli = piano->childItems();
        QVERIFY(figli.size() > 3);
        tavemtest::nascostoESelezionato(win.scena(), piano);
        // Only the floor's elements are compared: what else the window puts in the scene
        // (origin marker, camera) is set aside.
        for (QGraphicsItem* item : win.scena()->items()) {
            if (!item->parentItem() && item != piano)
                item->setVisible(false);
        }

        const QImage attesa = resa(win.scena(), area);
        piano->setVisible(false);
        QImage dipinta = resa(win.scena(), area);
        piano->setVisible(true);
        // The elements paint something there: the comparison is not of two empty grounds.
        QVERIFY(pixelDiversi(attesa, dipinta) > 0);
        {
            QPainter painter(&dipinta);
            painter.setRenderHint(QPainter::Antialiasing);
            // The render clips to its target, and a clipped fill rounds its edges' coverage
            // apart from an unclipped one: the comparison paints clipped alike.
            painter.setClipRect(dipinta.rect());
            const QTransform vista = daScenaAImmagine(area);
            painter.setWorldTransform(vista);
            for (QGraphicsItem* elemento : piano->childItems())
                pitturaElemento::dipingi(&painter, elemento, vista, nullptr);
        }
        const int diversi = pixelDiversi(attesa, dipinta);
        if (diversi) {
            attesa.save(QStringLiteral("/tmp/pitturaelemento-attesa.png"));
            dipinta.save(QStringLiteral("/tmp/pitturaelemento-dipinta.png"));
        }
        QCOMPARE(diversi, 0);
    }

    // An element reaching past the int range still gets a style rectangle, not the
    // overflowed one (a negative width).
    void aHugeElementsStyleRectangleStaysARectangle()
    {
        QGraphicsRectItem enorme(-3e9, -1e9, 6e9, 2e9);
        const QStyleOptionGraphicsItem opzione = pitturaElemento::opzioneStile(&enorme);
        QVERIFY(opzione.rect.isValid());
        QVERIFY(opzione.rect.contains(QRect(-100000000, -100000000, 200000000, 200000000)));
        QCOMPARE(opzione.exposedRect, enorme.boundingRect());
    }

    // The view's repaint of a change region mapped to pixels, with the pens' margin added:
    // a region past the int range overflowed there (the repaint lost), one not finite is
    // nothing to repaint, and an ordinary one is Qt's own rounding.
    void integerRectanglesOfAreasPastTheIntRange_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<bool>("vuoto");
        const qreal inf = qInf();
        QTest::newRow("an arc of a huge radius, in pixels") << QRectF(-3e9, -1e12, 6e9, 2e12) << false;
        QTest::newRow("reaching the int range's end") << QRectF(0, 0, 2147483647.0, 10) << false;
        QTest::newRow("infinite") << QRectF(0, 0, inf, 10) << true;
        QTest::newRow("not a number") << QRectF(qQNaN(), 0, 10, 10) << true;
        QTest::newRow("ordinary") << QRectF(10.5, -20.25, 300.5, 40.5) << false;
    }

    void integerRectanglesOfAreasPastTheIntRange()
    {
        QFETCH(QRectF, area);
        QFETCH(bool, vuoto);
        const QRect allineato = rettangoloIntero::allineato(area);
        const QRect arrotondato = rettangoloIntero::arrotondato(area);
        QCOMPARE(allineato.isEmpty(), vuoto);
        QCOMPARE(arrotondato.isEmpty(), vuoto);
        if (vuoto)
            return;
        constexpr int kMargine = 8;
        QVERIFY(allineato.adjusted(-kMargine, -kMargine, kMargine, kMargine).isValid());
        const QRectF entro = area.intersected(QRectF(-1e8, -1e8, 2e8, 2e8));
        QVERIFY(QRectF(allineato).contains(entro));
        if (area.width() < 1e6) {
            QCOMPARE(allineato, area.toAlignedRect());
            QCOMPARE(arrotondato, area.toRect());
        }
    }
};

} // namespace

TAVEM_TEST(TestPitturaElemento)

} // namespace tst_pitturaelemento

#include "tst_pitturaelemento.moc"
