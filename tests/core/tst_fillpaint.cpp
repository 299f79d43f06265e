// Fill painting, checked on offscreen images: each kind paints its area and only it,
// bitmap cells and diagonal spacing hold on screen while hatch patterns grow with the
// drawing, a pattern too dense to draw becomes a tint, painting leaves the fills as
// they were and the cache follows their edits; plus the hatch-line primitive and the
// equality of hatch fills.
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/fillpaintcache.h"
#include "styles/fillpainter.h"
#include "styles/hatchequal.h"
#include "styles/hatchpatternlines.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QBitmap>
#include <QDebug>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace tst_fillpaint {
namespace {

using tavemtest::writeBytes;

// At 28 pixels per centimetre a thickness's pixel width is the pen width.
constexpr qreal kPixelCm = CSpessoreLinee::kPixelCmRiferimento;
// Side in pixels of the test images. Areas of side 180 / zoom cover 180 pixels at any zoom, so
// they fit and the scans can stop a little short of their far edge.
constexpr int kLatoImmagine = 200;
constexpr qreal kSpaziaturaAnsi31 = 3.175;
// Differs from the colours the test fills carry themselves, so a matching pixel tells whether the
// element's colour or the fill's own was used.
const QColor kColoreArea(200, 0, 0);

// A window with the screen resolution above, thicknesses of 1 and 2 pixels and a solid
// and a dashed (0.25 cm on, 0.25 cm off) line type.
class FinestraFill : public MainWindow
{
public:
    // The order of the tables matters, because fills refer to them by index: thickness 0 is 1
    // pixel and 1 is 2 pixels, line type 0 is solid and 1 is dashed. At 28 pixels per centimetre
    // the dashed type runs 7 pixels on and 7 off, a period of 14.
    FinestraFill()
    {
        m_pixelCm = kPixelCm;
        for (int pixel : {1, 2}) {
            auto* s = new CSpessoreLinee(this);
            s->setSpesorePixel(pixel);
            m_listSpessorePenne.append(s);
        }
        m_listTipoLinea.append(new CTipoLinea(this));
        auto* tratteggiata = new CTipoLinea(this);
        *tratteggiata->dashPattern() = {0.25, 0.25};
        m_listTipoLinea.append(tratteggiata);
    }
};

// The image starts white because the pixel helpers take anything that is not white as painted. The
// painter is closed before the image is returned, so no painter is still active on an image handed
// out.
QImage dipingi(const std::function<void(QPainter&)>& disegno)
{
    QImage immagine(kLatoImmagine, kLatoImmagine, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::white);
    QPainter painter(&immagine);
    disegno(painter);
    painter.end();
    return immagine;
}

// The area of an element painted as elements do, by the kind of its fill.
void dipingiArea(QPainter& p, QGraphicsItem* elem, CTipoFill* fill, MainWindow* win, const QPolygonF& area)
{
    // Only the default branch uses elem, so diagonal and hatch tests may pass null. Hatches take
    // their colour from the painter's pen, diagonals carry their own, and the other kinds become a
    // brush built with the inverse world transform, which tells how long a device pixel is in
    // painter units.
    switch (fill->tipo()) {
    case diagonali:
        drawListPolDiagFill(&p, area, fill, win);
        break;
    case autocad:
        p.setPen(QPen(kColoreArea, 1));
        TracciaCampDiagPolyScalabile(&p, area, fill, win);
        break;
    default:
        p.setPen(Qt::NoPen);
        p.setBrush(createFillBrush(elem, fill, kColoreArea, win, p.worldTransform().inverted()));
        p.drawPolygon(area);
    }
}

// The square from (da, da) to (a, a), given as two corner coordinates and not as a corner and a
// side.
QPolygonF areaQuadrata(qreal da, qreal a)
{
    return QPolygonF(QRectF(QPointF(da, da), QPointF(a, a)));
}

// A pixel counts as painted when it differs from opaque white, so a fill drawn in white would go
// unnoticed here.
bool dipinto(const QImage& img, int x, int y)
{
    return img.pixel(x, y) != qRgb(255, 255, 255);
}

// Both bounds are included, as QRect's right and bottom are the last pixels inside it. The zone
// has to lie within the image.
int pixelDipinti(const QImage& img, const QRect& zona)
{
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += dipinto(img, x, y) ? 1 : 0;
    return n;
}

// The tolerance applies to each channel separately, and one matching pixel is enough; the check
// says nothing about how much of the zone has the colour.
bool contieneColore(const QImage& img, const QRect& zona, const QColor& colore, int tolleranza)
{
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - colore.red()) <= tolleranza && std::abs(qGreen(p) - colore.green()) <= tolleranza
                && std::abs(qBlue(p) - colore.blue()) <= tolleranza)
                return true;
        }
    }
    return false;
}

// Where runs of painted pixels start along a row (or a column), between da and a.
QVector<int> inizi(const QImage& img, int linea, int da, int a, bool riga = true)
{
    // With pixels 3, 4 and 7 painted, a scan from 0 gives {3, 7}. A run already under way at da is
    // reported as starting at da, so the first entry may not be a true start. With riga false,
    // linea is the x of the column and the scan goes down it.
    QVector<int> risultato;
    bool prima = false;
    for (int i = da; i <= a; ++i) {
        const bool ora = riga ? dipinto(img, i, linea) : dipinto(img, linea, i);
        if (ora && !prima)
            risultato.append(i);
        prima = ora;
    }
    return risultato;
}

// Averages over the whole span, so the rounding of single lines to whole pixels nearly cancels
// out: {15, 25, 35} gives 20 / 2 = 10. With fewer than two positions there is no spacing and the
// result is 0, which no expected period equals.
qreal passoMedio(const QVector<int>& posizioni)
{
    if (posizioni.size() < 2)
        return 0;
    return qreal(posizioni.last() - posizioni.first()) / (posizioni.size() - 1);
}

// The dash values come in pairs, and nDash counts the pairs: {5, -5} gives nDash 1 with two values
// stored. A positive value draws, a negative one skips and a zero makes a dot; an empty list is a
// continuous line.
CTipoHatchRecFill::tipoDiagScalFill lineaMotivo(qreal angolo, QPointF base, QPointF offset,
                                                 const QVector<qreal>& trattini = {})
{
    CTipoHatchRecFill::tipoDiagScalFill l;
    l.angle = angolo;
    l.baseX = base.x();
    l.baseY = base.y();
    l.offsetX = offset.x();
    l.offsetY = offset.y();
    l.nDash = qint16(trattini.size() / 2);
    for (int i = 0; i < trattini.size(); ++i)
        l.dash[i] = trattini.at(i);
    return l;
}

// numTotLine repeats the size of arrDash and must be kept equal to it by whoever fills the list
// directly, as here.
CTipoHatchRecFill* hatch(QObject* parent, const QVector<CTipoHatchRecFill::tipoDiagScalFill>& linee, qreal scala = 1)
{
    auto* h = new CTipoHatchRecFill(parent);
    h->setNomeFill(QStringLiteral("prova"));
    h->scale = scala;
    h->arrDash = linee;
    h->numTotLine = int(linee.size());
    return h;
}

// A single continuous family at 45 degrees; the spacing is in drawing units and is multiplied by
// scala.
CTipoHatchRecFill* ansi31(QObject* parent, qreal scala = 1)
{
    return hatch(parent, {lineaMotivo(45, {0, 0}, {0, kSpaziaturaAnsi31})}, scala);
}

CTipoDiagonaleFill* diagonale(QObject* parent, qreal passo, qreal angolo, int spessore = 0, int tipoLinea = 0,
                              QColor colore = Qt::darkGreen)
{
    auto* d = new CTipoDiagonaleFill(parent);
    auto* f = new CTipoTratteggioDiagonale(d);
    f->passo = passo;
    f->angolo = angolo;
    f->spessore = spessore;
    f->m_listTipoLinea = tipoLinea;
    f->colore = colore;
    d->diag.append(f);
    return d;
}

// One dot in a cell of 8 by 8, so along a row that meets the dots the distance between run starts
// is the size of the cell on screen.
QBitmap bitmapUnPunto()
{
    QImage cella(8, 8, QImage::Format_Mono);
    cella.fill(0);
    cella.setPixel(0, 0, 1);
    return QBitmap::fromImage(cella);
}

QImage tinta(int lato, QColor colore)
{
    QImage img(lato, lato, QImage::Format_ARGB32);
    img.fill(colore);
    return img;
}

// The window owns each fill made here. The two bitmap names build the same fill and differ only in
// the inside-picture flag the test sets on the window; a name not listed, such as "none", gives a
// plain CTipoFill.
CTipoFill* fillDelTipo(const QString& tipo, MainWindow* win)
{
    if (tipo == QLatin1String("bitmap") || tipo == QLatin1String("bitmap recorded")) {
        auto* f = new CTipoFillBitmap(win);
        f->setFillBrush(QBrush(bitmapUnPunto()));
        return f;
    }
    if (tipo == QLatin1String("image")) {
        auto* f = new CTipoFillImage(win);
        f->setFillBrush(QBrush(tinta(4, Qt::blue)));
        return f;
    }
    if (tipo == QLatin1String("diagonal"))
        return diagonale(win, 0.5, 45);
    if (tipo == QLatin1String("tile")) {
        auto* f = new CTipoTasselloFill(win);
        f->image = tinta(10, Qt::magenta);
        return f;
    }
    if (tipo == QLatin1String("hatch"))
        return ansi31(win);
    if (tipo == QLatin1String("gradient")) {
        auto* f = new CTipoGradienteFill(win);
        f->color = {Qt::yellow, Qt::cyan};
        return f;
    }
    return new CTipoFill(win);
}

// The record a fill writes, or for a tile (which cannot be written yet) what it is made of.
QByteArray statoFill(CTipoFill* fill)
{
    // An image's cacheKey changes when its pixels are altered, so an equal key before and after
    // painting shows that the tile was not touched without comparing pixels.
    if (auto* t = qobject_cast<CTipoTasselloFill*>(fill))
        return QByteArray::number(t->image.cacheKey()) + QByteArray::number(t->angolo);
    return writeBytes([&](QDataStream& o) { fill->serialize(o); });
}

class TestFillPaint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The cache is one shared
    // instance, so without clearing it a row could reuse what an earlier row built.
    void init() { FillPaintCache::istanza().svuota(); }

    void ogniTipoSuUnQuadrato_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QColor>("colore");
        QTest::newRow("bitmap") << QStringLiteral("bitmap") << kColoreArea;
        QTest::newRow("bitmap recorded") << QStringLiteral("bitmap recorded") << kColoreArea;
        QTest::newRow("image") << QStringLiteral("image") << QColor(Qt::blue);
        QTest::newRow("diagonal") << QStringLiteral("diagonal") << QColor(Qt::darkGreen);
        QTest::newRow("tile") << QStringLiteral("tile") << QColor(Qt::magenta);
        QTest::newRow("hatch") << QStringLiteral("hatch") << kColoreArea;
        QTest::newRow("gradient") << QStringLiteral("gradient") << QColor(Qt::yellow);
        // An invalid colour stands for an area that must stay unpainted.
        QTest::newRow("none") << QStringLiteral("none") << QColor();
    }
    void ogniTipoSuUnQuadrato()
    {
        QFETCH(QString, tipo);
        QFETCH(QColor, colore);
        FinestraFill win;
        win.setInsidePicture(tipo == QLatin1String("bitmap recorded"));
        CTipoFill* fill = fillDelTipo(tipo, &win);
        // Taken before painting and compared at the end, so a paint routine that adjusts the fill
        // for its own use is caught.
        const QByteArray prima = statoFill(fill);
        const QRectF lato(20, 20, 100, 100);
        QGraphicsRectItem elem(lato);
        const QImage img = dipingi([&](QPainter& p) { dipingiArea(p, &elem, fill, &win, QPolygonF(lato)); });

        // Leaves out the border pixels, so the colour has to come from the inside of the area. The
        // tolerance of 8 is needed by the gradient, whose colours blend away from their pure
        // values.
        const QRect dentro = lato.toRect().adjusted(1, 1, -1, -1);
        if (colore.isValid()) {
            QVERIFY(contieneColore(img, dentro, colore, 8));
        } else {
            QCOMPARE(pixelDipinti(img, dentro), 0);
        }
        // Nothing outside the area, a pixel of pen aside.
        const QRect fuori = lato.toRect().adjusted(-2, -2, 2, 2);
        // Painted pixels in the whole image less those in the square widened by 2 leaves the ones
        // painted outside it, which must be none.
        QCOMPARE(pixelDipinti(img, QRect(0, 0, kLatoImmagine, kLatoImmagine)) - pixelDipinti(img, fuori), 0);
        QCOMPARE(statoFill(fill), prima);
    }

    // A tile is shown only below the scale limit of the detailed display.
    void tasselloSecondoLaScala_data()
    {
        QTest::addColumn<qreal>("denominatore");
        QTest::addColumn<qreal>("limite");
        QTest::addColumn<bool>("dettaglio");
        QTest::addColumn<bool>("conImmagine");
        QTest::addColumn<int>("stile");
        // The scale denominator is the device pixel's length times 28 pixels per centimetre: 196
        // comes from a length of 7 and 224 from 8. Against a limit of 200 the first shows the tile
        // and the second the dense pattern; a denominator equal to the limit already counts as
        // past it.
        QTest::newRow("1:196") << 196.0 << 200.0 << true << true << int(Qt::TexturePattern);
        QTest::newRow("1:224") << 224.0 << 200.0 << true << true << int(Qt::Dense4Pattern);
        QTest::newRow("at the limit") << 196.0 << 196.0 << true << true << int(Qt::Dense4Pattern);
        QTest::newRow("detail off") << 28.0 << 200.0 << false << true << int(Qt::Dense4Pattern);
        QTest::newRow("no rendered tile") << 28.0 << 200.0 << true << false << int(Qt::Dense4Pattern);
    }
    void tasselloSecondoLaScala()
    {
        QFETCH(qreal, denominatore);
        QFETCH(qreal, limite);
        QFETCH(bool, dettaglio);
        QFETCH(bool, conImmagine);
        QFETCH(int, stile);
        FinestraFill win;
        win.m_scalaVediStratigrafia = limite;
        win.m_vediStratigrafia = dettaglio;
        // Declared after the window, so it is destroyed first and leaves its parent's list of
        // children; in the opposite order the window would try to delete an object on the stack.
        CTipoTasselloFill tile(&win);
        if (conImmagine)
            tile.image = tinta(10, Qt::magenta);
        else
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no rendered tile")));
        QGraphicsRectItem elem(0, 0, 10, 10);
        // The painter length of a device pixel that shows the drawing at 1:denominatore.
        const qreal pixel = denominatore / kPixelCm;
        // The scale stands in for the inverse world transform that dipingiArea passes, so any
        // scale can be tried without painting.
        const QBrush brush = createFillBrush(&elem, &tile, kColoreArea, &win, QTransform::fromScale(pixel, pixel));
        // When the tile cannot be shown the brush falls back to Dense4Pattern in the area's
        // colour, which is why the colour is checked only for that style.
        QCOMPARE(int(brush.style()), stile);
        if (stile == Qt::Dense4Pattern)
            QCOMPARE(brush.color(), kColoreArea);
    }

    // A tile is drawing geometry: one tile pixel is one drawing unit at this natural
    // scale, whatever the zoom, and the tiling keeps its place when the element moves.
    void tasselloScalaConIlDisegno_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<qreal>("spostamento");
        QTest::newRow("zoom 1") << 1.0 << 0.0;
        QTest::newRow("zoom 2") << 2.0 << 0.0;
        QTest::newRow("zoom 0.5") << 0.5 << 0.0;
        QTest::newRow("element moved by 3") << 1.0 << 3.0;
    }
    void tasselloScalaConIlDisegno()
    {
        QFETCH(qreal, zoom);
        QFETCH(qreal, spostamento);
        const int lato = 10;
        FinestraFill win;
        // With natural scale 1 a tile pixel is one drawing unit, so the 10-pixel tile repeats
        // every 10 * zoom device pixels: 20 at zoom 2 and 5 at zoom 0.5.
        win.scalavidNaturale = 1;
        CTipoTasselloFill tile(&win);
        tile.image = QImage(lato, lato, QImage::Format_ARGB32);
        tile.image.fill(Qt::transparent);
        // Only the first column of the tile is opaque, so every run start in the image marks the
        // left edge of a tile.
        for (int y = 0; y < lato; ++y)
            tile.image.setPixel(0, y, qRgb(0, 0, 0));
        const QPolygonF area = areaQuadrata(0, 180 / zoom);
        QGraphicsPolygonItem elem(area);
        elem.setPen(Qt::NoPen);
        // The element's position and the painter's translation are kept the same, as in a scene.
        elem.setPos(spostamento, 0);
        const QImage img = dipingi([&](QPainter& p) {
            p.scale(zoom, zoom);
            p.translate(spostamento, 0);
            dipingiArea(p, &elem, &tile, &win, area);
        });
        // The columns must fall on whole multiples of the period, not just be evenly spaced. With
        // the element moved by 3 they still stand at 10, 20, 30 and not at 13, 23, 33, so the
        // tiling is anchored to the drawing and not to the element.
        const QVector<int> colonne = inizi(img, 50, 0, 175);
        QVERIFY(colonne.size() > 3);
        const int periodo = qRound(lato * zoom);
        QCOMPARE(passoMedio(colonne), qreal(periodo));
        for (int x : colonne)
            QCOMPARE(x % periodo, 0);
    }

    void cellaBitmapFissaSulloSchermo_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<qreal>("scalaStampa");
        QTest::addColumn<qreal>("scalaRetino");
        QTest::addColumn<int>("cella");
        QTest::newRow("zoom 1") << 1.0 << 1.0 << 1.0 << 8;
        QTest::newRow("zoom 3") << 3.0 << 1.0 << 1.0 << 8;
        QTest::newRow("zoom 0.5") << 0.5 << 1.0 << 1.0 << 8;
        // The two print factors multiply: 8 * 2 * 1.5 = 24 pixels. On screen both are 1 and the
        // cell stays at 8 whatever the zoom.
        QTest::newRow("printing 2 x 1.5") << 1.0 << 2.0 << 1.5 << 24;
    }
    void cellaBitmapFissaSulloSchermo()
    {
        QFETCH(qreal, zoom);
        QFETCH(qreal, scalaStampa);
        QFETCH(qreal, scalaRetino);
        QFETCH(int, cella);
        FinestraFill win;
        win.setScalaStampa(scalaStampa);
        win.mscalaRetinoStampa = scalaRetino;
        CTipoFillBitmap fill(&win);
        fill.setFillBrush(QBrush(bitmapUnPunto()));
        // Dividing by the zoom keeps the area at 180 pixels on screen, so every row scans the same
        // stretch of image.
        const QPolygonF area = areaQuadrata(0, 180 / zoom);
        QGraphicsPolygonItem elem(area);
        const QImage img = dipingi([&](QPainter& p) {
            p.scale(zoom, zoom);
            dipingiArea(p, &elem, &fill, &win, area);
        });
        // Row 48 is a multiple of both 8 and 24, so it crosses the row of dots at the top of a
        // cell for each expected size.
        const QVector<int> punti = inizi(img, 48, 0, 170);
        QVERIFY2(punti.size() > 3, qPrintable(QString::number(punti.size())));
        QCOMPARE(passoMedio(punti), qreal(cella));
    }

    void spaziaturaDiagonaleFissaSulloSchermo_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("zoom 1") << 1.0;
        QTest::newRow("zoom 2") << 2.0;
        QTest::newRow("zoom 4") << 4.0;
    }
    void spaziaturaDiagonaleFissaSulloSchermo()
    {
        QFETCH(qreal, zoom);
        FinestraFill win;
        // At angle 0 the lines are horizontal, so their spacing is read down a column; 0.5 cm at
        // 28 pixels per centimetre is 14 pixels at each zoom.
        CTipoDiagonaleFill* fill = diagonale(&win, 0.5, 0);
        const QPolygonF area = areaQuadrata(0, 180 / zoom);
        const QImage img = dipingi([&](QPainter& p) {
            p.scale(zoom, zoom);
            dipingiArea(p, nullptr, fill, &win, area);
        });
        const QVector<int> righe = inizi(img, 100, 0, 175, false);
        QVERIFY(righe.size() > 5);
        QCOMPARE(passoMedio(righe), 0.5 * kPixelCm);
    }

    // Past the zoom limit a diagonal fill would draw endless lines: it draws none.
    void diagonaleOltreIlLimiteDiZoom()
    {
        FinestraFill win;
        win.scalavidNaturale = 1;
        CTipoDiagonaleFill* fill = diagonale(&win, 0.5, 0);
        const QImage img = dipingi([&](QPainter& p) {
            p.scale(20, 20);
            dipingiArea(p, nullptr, fill, &win, areaQuadrata(0, 9));
        });
        QCOMPARE(pixelDipinti(img, img.rect()), 0);
    }

    // Out-of-table indexes fall back to a hairline or a solid line; dashes keep their
    // on-screen length whatever the pen's width.
    void famiglieDiagonali_data()
    {
        QTest::addColumn<int>("spessore");
        QTest::addColumn<int>("tipoLinea");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QString>("avviso");
        // The period is 14 pixels for both widths, because the dash lengths come from centimetres
        // and are not multiplied by the pen width as Qt does with dash patterns. A period of 0
        // marks a line expected to be unbroken.
        QTest::newRow("dashed, 1 px") << 0 << 1 << 14 << QString();
        QTest::newRow("dashed, 2 px") << 1 << 1 << 14 << QString();
        QTest::newRow("no such thickness") << 9 << 1 << 14 << QStringLiteral("no line thickness 9");
        QTest::newRow("no such line type") << 0 << -1 << 0 << QStringLiteral("no line type -1");
    }
    void famiglieDiagonali()
    {
        QFETCH(int, spessore);
        QFETCH(int, tipoLinea);
        QFETCH(int, periodo);
        QFETCH(QString, avviso);
        FinestraFill win;
        // A spacing of 2 cm is 56 pixels, so the lines are far apart and a single row can be
        // examined for its dashes.
        CTipoDiagonaleFill* fill = diagonale(&win, 2, 0, spessore, tipoLinea, Qt::black);
        if (!avviso.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(avviso));
        const QImage img = dipingi([&](QPainter& p) { dipingiArea(p, nullptr, fill, &win, areaQuadrata(20, 180)); });
        // The first line below the top edge.
        int riga = 25;
        // Starts at 25 to keep clear of the area's edge at 20 and stops at the first row with
        // anything painted; reaching 180 means that no line was drawn.
        while (riga < 180 && pixelDipinti(img, QRect(22, riga, 157, 1)) == 0)
            ++riga;
        QVERIFY(riga < 180);
        const QVector<int> tratti = inizi(img, riga, 22, 178);
        // A solid line is one run. For a dashed one the first run is dropped, since the scan may
        // enter it halfway through a dash and its start would then be the start of the scan.
        if (periodo == 0)
            QCOMPARE(tratti.size(), 1);
        else
            QVERIFY2(passoMedio(tratti.mid(1)) == periodo, qPrintable(QDebug::toString(tratti)));
    }

    // The ANSI31 family (45 degrees, offset 0, 3.175, continuous) is drawing geometry.
    void hatchScalaConIlDisegno_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<qreal>("scala");
        QTest::newRow("zoom 2") << 2.0 << 1.0;
        QTest::newRow("zoom 4") << 4.0 << 1.0;
        QTest::newRow("zoom 2, pattern scale 2") << 2.0 << 2.0;
    }
    void hatchScalaConIlDisegno()
    {
        QFETCH(qreal, zoom);
        QFETCH(qreal, scala);
        FinestraFill win;
        CTipoHatchRecFill* fill = ansi31(&win, scala);
        const QImage img = dipingi([&](QPainter& p) {
            p.scale(zoom, zoom);
            dipingiArea(p, nullptr, fill, &win, areaQuadrata(0, 190 / zoom));
        });
        const QVector<int> incroci = inizi(img, 100, 0, 185);
        QVERIFY(incroci.size() > 3);
        // Along a row the lines of spacing d at 45 degrees are d * sqrt(2) apart.
        const qreal atteso = kSpaziaturaAnsi31 * scala * zoom * std::sqrt(2.0);
        QVERIFY2(std::abs(passoMedio(incroci) - atteso) < 0.5,
                 qPrintable(QStringLiteral("%1 against %2").arg(passoMedio(incroci)).arg(atteso)));
        // 45 degrees of the pattern rise to the right on screen.
        const int x = incroci.at(1);
        const int salita = 6;
        QVERIFY(dipinto(img, x + salita, 100 - salita) || dipinto(img, x + salita + 1, 100 - salita)
                || dipinto(img, x + salita - 1, 100 - salita));
    }

    // The dashes of simple patterns in the square (0, 0)-(100, 100).
    void segmentiDelMotivo_data()
    {
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<QPointF>("base");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QVector<qreal>>("trattini");
        QTest::addColumn<int>("linee");
        QTest::addColumn<int>("punti");
        // On screen the lines follow x + y = constant, so they are counted along the other
        // diagonal of the square: 141.42 / 3.175 = 44.5, which leaves 44 lines beyond the one that
        // merely touches the corner (0, 0).
        QTest::newRow("ANSI31") << 45.0 << QPointF() << QPointF(0, kSpaziaturaAnsi31) << QVector<qreal>() << 44 << 0;
        QTest::newRow("dashes 5, gap 5") << 0.0 << QPointF() << QPointF(0, 10) << QVector<qreal>{5, -5} << 100 << 0;
        // Zero-length dashes go into the list of points and not of lines: ten lines with dots at
        // 0, 5 and so on up to 100, 21 on each, make 210.
        QTest::newRow("dots") << 0.0 << QPointF() << QPointF(0, 10) << QVector<qreal>{0, -5} << 0 << 210;
        QTest::newRow("offset counted downwards") << 0.0 << QPointF() << QPointF(0, -10) << QVector<qreal>() << 10
                                                  << 0;
        // An offset with no component across the line cannot produce a next parallel line, so the
        // family is the single line through the base point at y = 50.
        QTest::newRow("no offset across: one line") << 0.0 << QPointF(0, 50) << QPointF(3, 0) << QVector<qreal>()
                                                    << 1 << 0;
        QTest::newRow("gaps only") << 0.0 << QPointF() << QPointF(0, 10) << QVector<qreal>{-5, -5} << 0 << 0;
    }
    void segmentiDelMotivo()
    {
        QFETCH(qreal, angolo);
        QFETCH(QPointF, base);
        QFETCH(QPointF, offset);
        QFETCH(QVector<qreal>, trattini);
        QFETCH(int, linee);
        QFETCH(int, punti);
        CTipoHatchRecFill fill(nullptr);
        fill.arrDash = {lineaMotivo(angolo, base, offset, trattini)};
        fill.numTotLine = 1;
        const HatchPatternLines::Segmenti s =
            HatchPatternLines(fill).segmenti(areaQuadrata(0, 100), utility::kMaxLineeTratteggio);
        // These patterns must stay within the limit, so the counts below are those of the full
        // pattern and not of one given up as too dense.
        QVERIFY(!s.oltreLimite);
        QCOMPARE(s.linee.size(), linee);
        QCOMPARE(s.punti.size(), punti);
        // QRectF::contains is exact, so the border is widened by kZeroExt6 to accept ends that
        // clipping leaves a rounding error outside.
        const QRectF bordo = QRectF(0, 0, 100, 100).adjusted(-kZeroExt6, -kZeroExt6, kZeroExt6, kZeroExt6);
        for (const QLineF& l : s.linee)
            QVERIFY(bordo.contains(l.p1()) && bordo.contains(l.p2()));
    }

    // A pattern or a spacing too fine to draw line by line tints the area instead.
    void troppiSegmentiDiventaTinta_data()
    {
        QTest::addColumn<QString>("caso");
        // Three ways to be too dense: the scale shrinks the line spacing to about 0.0003, the
        // dashes put some 5,000,000 segments on a line of length 100 at normal spacing, and
        // Hatch_Poligon is given a spacing of 0.0001 directly.
        QTest::newRow("hatch at a tiny scale") << QStringLiteral("scale");
        QTest::newRow("hatch with tiny dashes") << QStringLiteral("dashes");
        QTest::newRow("hatch line spacing") << QStringLiteral("Hatch_Poligon");
    }
    void troppiSegmentiDiventaTinta()
    {
        QFETCH(QString, caso);
        FinestraFill win;
        const QPolygonF area = areaQuadrata(20, 120);
        const QImage img = dipingi([&](QPainter& p) {
            if (caso == QLatin1String("scale")) {
                dipingiArea(p, nullptr, ansi31(&win, 1e-4), &win, area);
            } else if (caso == QLatin1String("dashes")) {
                CTipoHatchRecFill* fill =
                    hatch(&win, {lineaMotivo(45, {0, 0}, {0, kSpaziaturaAnsi31}, {1e-5, -1e-5})});
                dipingiArea(p, nullptr, fill, &win, area);
            } else {
                // Hatch_Poligon draws with the painter's current pen, so the colour has to be set
                // first; the other two cases get theirs in dipingiArea.
                p.setPen(QPen(kColoreArea, 1));
                utility::Hatch_Poligon(p, area, 1e-4, 0, 0, 0.3);
            }
        });
        // A tint is recognised by every inner pixel having the colour of the centre, which
        // individual lines would not give. The loop stays 2 pixels inside the area, away from its
        // border.
        const QRgb centro = img.pixel(70, 70);
        QVERIFY(centro != qRgb(255, 255, 255));
        for (int y = 22; y < 118; ++y)
            for (int x = 22; x < 118; ++x)
                QCOMPARE(img.pixel(x, y), centro);
        // The strip to the left of the area stays white, so the tint is confined to the polygon.
        QCOMPARE(pixelDipinti(img, QRect(0, 0, 19, kLatoImmagine)), 0);
    }

    // Ten lines in the square of side 100 at spacing 10 and offset 5.
    void hatchPoligonQuadrato_data()
    {
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<qreal>("offset");
        QTest::addColumn<bool>("orizzontali");
        QTest::newRow("along x") << 0.0 << 5.0 << true;
        QTest::newRow("along y") << M_PI / 2 << 5.0 << false;
        // An offset only counts modulo the spacing: 15 is 5 plus one whole spacing of 10, so it
        // must give the same ten lines.
        QTest::newRow("offset of a whole spacing more") << 0.0 << 15.0 << true;
    }
    void hatchPoligonQuadrato()
    {
        QFETCH(qreal, angolo);
        QFETCH(qreal, offset);
        QFETCH(bool, orizzontali);
        // Width 0 is a cosmetic pen, one pixel wide under any transform, so each line covers
        // exactly one row or column.
        const QPen penna(Qt::black, 0);
        const QImage img = dipingi([&](QPainter& p) {
            p.translate(10, 10);
            p.setPen(penna);
            utility::Hatch_Poligon(p, areaQuadrata(0, 100), 10, offset, 0, angolo);
            // The painter's state comes back as it was.
            QCOMPARE(p.pen(), penna);
            QVERIFY(!p.hasClipping());
        });
        // Scans across the lines. They lie at 5, 15 and so on up to 95 in the square, and the
        // translation by 10 puts them at 15 to 105 in the image.
        const QVector<int> linee = inizi(img, 60, 0, kLatoImmagine - 1, !orizzontali);
        QCOMPARE(linee, (QVector<int>{15, 25, 35, 45, 55, 65, 75, 85, 95, 105}));
        // Each line runs across the whole square and no further.
        const QVector<int> lungo = inizi(img, 15, 0, kLatoImmagine - 1, orizzontali);
        // Scans along the first line, at 15: one run starting at 10, where the square begins. The
        // next check counts exactly 100 painted pixels, so the line stops with the square too.
        QCOMPARE(lungo, QVector<int>{10});
        QCOMPARE(pixelDipinti(img, orizzontali ? QRect(10, 15, 100, 1) : QRect(15, 10, 1, 100)), 100);
    }

    // Repaints reuse what was built; an edit to the fill or to a table entry it reads
    // builds anew.
    void cacheSegueLeModifiche()
    {
        FinestraFill win;
        FillPaintCache& cache = FillPaintCache::istanza();
        CTipoHatchRecFill* fill = ansi31(&win);
        const QPolygonF area = areaQuadrata(20, 120);
        const auto disegna = [&](CTipoFill* f) {
            return dipingi([&](QPainter& p) { dipingiArea(p, nullptr, f, &win, area); });
        };
        const auto disegnaHatch = [&]() { return disegna(fill); };
        const QImage prima = disegnaHatch();
        // Taken after the first painting, which has to build; an identical repaint must then leave
        // the counter unchanged.
        const int costruite = cache.costruzioni();
        QCOMPARE(disegnaHatch(), prima);
        QCOMPARE(cache.costruzioni(), costruite);
        // The field is assigned directly and nothing announces the change, so the cache has to
        // notice it from the fill's content when it paints again.
        fill->scale = 2;
        QVERIFY(disegnaHatch() != prima);
        QVERIFY(cache.costruzioni() > costruite);

        // Uses line type 1, the dashed entry of the window's table. The edit below touches that
        // entry and not the fill, taking the dash from 7 to 14 pixels, so what is cached must also
        // depend on the table values the fill reads.
        CTipoDiagonaleFill* diag = diagonale(&win, 1, 0, 0, 1);
        const auto disegnaDiagonale = [&]() { return disegna(diag); };
        const QImage tratteggiata = disegnaDiagonale();
        const int dopoDiagonale = cache.costruzioni();
        *win.m_listTipoLinea.at(1)->dashPattern() = {0.5, 0.25};
        QVERIFY(disegnaDiagonale() != tratteggiata);
        // Exactly one new build: the edited entry causes a rebuild, but just of the piece that
        // depends on it.
        QCOMPARE(cache.costruzioni(), dopoDiagonale + 1);
    }

    void gradienti()
    {
        FinestraFill win;
        QGraphicsRectItem elem(0, 0, 100, 40);
        // A pen would widen the item's bounding rectangle by half its width on each side; without
        // one it is exactly 100 by 40.
        elem.setPen(Qt::NoPen);
        CTipoGradienteFill fill(&win);
        fill.tipoGradiente = QGradient::RadialGradient;
        const QBrush radiale = createFillBrush(&elem, &fill, kColoreArea, &win, QTransform());
        QCOMPARE(radiale.gradient()->type(), QGradient::RadialGradient);
        const auto* r = static_cast<const QRadialGradient*>(radiale.gradient());
        // The gradient is centred on the element, and its radius is half the longer side: 50 for
        // 100 by 40.
        QCOMPARE(r->center(), QPointF(50, 20));
        QCOMPARE(r->radius(), 50.0);
        QCOMPARE(r->coordinateMode(), QGradient::LogicalMode);

        fill.tipoGradiente = QGradient::LinearGradient;
        // The coordinate mode of the fill must reach the brush's gradient; the radial case above
        // kept the fill's initial mode.
        fill.modo = QGradient::StretchToDeviceMode;
        QCOMPARE(createFillBrush(&elem, &fill, kColoreArea, &win, QTransform()).gradient()->coordinateMode(),
                 QGradient::StretchToDeviceMode);

        // A damaged gradient with one colour paints nothing rather than reading past its list.
        fill.color = {Qt::red};
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("two of each are needed")));
        QCOMPARE(createFillBrush(&elem, &fill, kColoreArea, &win, QTransform()).style(), Qt::NoBrush);
    }

    void hatchUguali_data()
    {
        using L = CTipoHatchRecFill::tipoDiagScalFill;
        QTest::addColumn<QVector<L>>("primo");
        QTest::addColumn<QVector<L>>("secondo");
        QTest::addColumn<qreal>("angoloSecondo");
        QTest::addColumn<bool>("uguali");
        const L a = lineaMotivo(45, {0, 0}, {0, 3.175}, {5, -2});
        const L b = lineaMotivo(135, {1, 0}, {0, 3.175});
        // The two variants sit on either side of the 0.001 tolerance for dash values: -2 becomes
        // -1.9995, which still matches, or -1.998, which does not.
        L quasiA = a;
        quasiA.dash[1] += 0.0005;
        L lontanoA = a;
        lontanoA.dash[1] += 0.002;
        L codaDiversa = a;
        // Pattern a has one pair, so only indexes 0 and 1 are in use. The expected result shows
        // that the comparison covers the later values as well, so a pattern must keep them at
        // their initial value to match.
        codaDiversa.dash[5] = 9; // beyond the dashes in use
        QTest::newRow("dash within 0.001") << QVector<L>{a} << QVector<L>{quasiA} << 0.0 << true;
        QTest::newRow("dash beyond 0.001") << QVector<L>{a} << QVector<L>{lontanoA} << 0.0 << false;
        QTest::newRow("unused dash values count") << QVector<L>{a} << QVector<L>{codaDiversa} << 0.0 << false;
        // The fill's angle has no tolerance, unlike the dash values: even 1e-20 differs from 0.
        QTest::newRow("angle 0 against 1e-20") << QVector<L>{a} << QVector<L>{a} << 1e-20 << false;
        QTest::newRow("{A, A} against {A, B}") << QVector<L>{a, a} << QVector<L>{a, b} << 0.0 << true;
        QTest::newRow("{A, B} against {A, A}") << QVector<L>{a, b} << QVector<L>{a, a} << 0.0 << false;
        QTest::newRow("different line counts") << QVector<L>{a} << QVector<L>{a, a} << 0.0 << false;
    }
    void hatchUguali()
    {
        using L = CTipoHatchRecFill::tipoDiagScalFill;
        QFETCH(QVector<L>, primo);
        QFETCH(QVector<L>, secondo);
        QFETCH(qreal, angoloSecondo);
        QFETCH(bool, uguali);
        // These fills have no parent object, so the smart pointers are their only owners.
        std::unique_ptr<CTipoHatchRecFill> uno(hatch(nullptr, primo));
        std::unique_ptr<CTipoHatchRecFill> due(hatch(nullptr, secondo));
        due->angle = angoloSecondo;
        // The order of the arguments matters: the rows that pair {A, A} with {A, B} expect a
        // different answer each way round, so primo must stay first.
        QCOMPARE(isHatchEqual(uno.get(), due.get()), uguali);
    }
};

TAVEM_TEST(TestFillPaint)

} // namespace
} // namespace tst_fillpaint

#include "tst_fillpaint.moc"
