// Repainting a view of 1,000 filled areas (bitmap, image, diagonal lines, tile, hatch
// pattern and gradient in turn) through the fill painters, as the elements call them.
// Prints the milliseconds of the first paint (empty cache) and of a repaint.
#include "app/mainwindow.h"
#include "core/globaliunit.h"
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

#include <QApplication>
#include <QBitmap>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cmath>

namespace {
constexpr int kAree = 1000;
// With 40 columns, 1,000 areas make 25 rows. At 80 units a step and zoom 0.5 the grid measures
// 1600 x 1000 pixels, exactly the view, so a change to one of these constants needs the others
// changed too.
constexpr int kColonne = 40;
constexpr qreal kPassoGriglia = 80;      // drawing units between areas
constexpr qreal kZoom = 0.5;             // device pixels per drawing unit
constexpr qreal kPixelCm = 38;
constexpr int kVisteLarghezza = 1600;
constexpr int kVisteAltezza = 1000;
constexpr int kRipetizioni = 20;
constexpr qreal kTargetMs = 100;

// Gives the window the pixels per centimetre, one line width and one line type, which no settings
// are read to supply here.
class FinestraBench : public MainWindow
{
public:
    FinestraBench()
    {
        m_pixelCm = kPixelCm;
        auto* spessore = new CSpessoreLinee(this);
        spessore->setSpesorePixel(1);
        m_listSpessorePenne.append(spessore);
        auto* tratteggio = new CTipoLinea(this);
        *tratteggio->dashPattern() = {0.3, 0.15};
        m_listTipoLinea.append(tratteggio);
    }
};

// Builds one fill of each kind. The view deals them out in this order by index modulo 6, so of
// 1,000 areas the first four kinds get 167 each, the last two 166.
QVector<CTipoFill*> creaFill(MainWindow* win)
{
    QImage cella(8, 8, QImage::Format_Mono);
    cella.fill(0);
    for (int i = 0; i < 8; ++i)
        cella.setPixel(i, i, 1);
    auto* bitmapFill = new CTipoFillBitmap(win);
    bitmapFill->setFillBrush(QBrush(QBitmap::fromImage(cella)));

    QImage trama(16, 16, QImage::Format_ARGB32);
    trama.fill(Qt::lightGray);
    auto* immagine = new CTipoFillImage(win);
    immagine->setFillBrush(QBrush(trama));

    auto* diagonale = new CTipoDiagonaleFill(win);
    // Two families of parallel lines at opposite angles make a crossed pattern.
    for (qreal angolo : {45.0, -45.0}) {
        auto* famiglia = new CTipoTratteggioDiagonale(diagonale);
        famiglia->passo = 0.3;
        famiglia->angolo = angolo;
        diagonale->diag.append(famiglia);
    }

    auto* tile = new CTipoTasselloFill(win);
    tile->image = QImage(24, 12, QImage::Format_ARGB32);
    tile->image.fill(Qt::darkYellow);

    auto* hatch = new CTipoHatchRecFill(win);
    CTipoHatchRecFill::tipoDiagScalFill linea;
    linea.angle = 45;
    linea.offsetY = 3.175;
    hatch->arrDash = {linea};
    // The list already holds its own copy of the first line, so the variable is reused: the second
    // line changes the angle and adds dashes but keeps the 3.175 offset.
    linea.angle = 135;
    linea.nDash = 1;
    linea.dash[0] = 6;
    linea.dash[1] = -3;
    hatch->arrDash.append(linea);
    // Set by hand, this must agree with the number of lines put in arrDash.
    hatch->numTotLine = 2;
    hatch->scale = 4;

    auto* gradiente = new CTipoGradienteFill(win);
    return {bitmapFill, immagine, diagonale, tile, hatch, gradiente};
}

// Each area its own outline: a hexagon a little different from its neighbours.
QPolygonF area(int i)
{
    QPolygonF poligono;
    // Area 8 has radius 31 and is turned by 0.08 radians. The radius stays within 30 to 36, under
    // half the 80 unit step, so neighbours never overlap.
    const qreal raggio = 30 + (i % 7);
    for (int k = 0; k < 6; ++k) {
        const qreal a = k * M_PI / 3 + i * 0.01;
        poligono << QPointF(raggio * std::cos(a), raggio * std::sin(a));
    }
    return poligono;
}

// Paints the whole view once, from a white ground, so each run does the same work on the same
// outlines.
void dipingiVista(QImage& vista, const QVector<CTipoFill*>& fills, const QVector<QPolygonF>& aree, MainWindow* win)
{
    vista.fill(Qt::white);
    QPainter painter(&vista);
    const QTransform vistaTras = QTransform::fromScale(kZoom, kZoom);
    const QColor colore(120, 30, 30);
    for (int i = 0; i < aree.size(); ++i) {
        CTipoFill* fill = fills.at(i % fills.size());
        // Each element paints in its own coordinates, placed by its position.
        const QPointF pos(kPassoGriglia * (i % kColonne + 0.5), kPassoGriglia * (i / kColonne + 0.5));
        // The translation applies first, then the zoom: area 41, in column 1 and row 1, has its
        // centre at (120, 120) units and lands on pixel (60, 60). In the other order the positions
        // would not be scaled and the grid would run out of the view.
        painter.setWorldTransform(QTransform::fromTranslate(pos.x(), pos.y()) * vistaTras);
        const QPolygonF& poligono = aree.at(i);
        // The two kinds drawn as lines go to painters of their own; the rest become a brush for an
        // ordinary polygon.
        switch (fill->tipo()) {
        case diagonali:
            drawListPolDiagFill(&painter, poligono, fill, win);
            break;
        case autocad:
            painter.setPen(QPen(colore, 1));
            TracciaCampDiagPolyScalabile(&painter, poligono, fill, win);
            break;
        default:
            // The painter keeps its state from one area to the next, so without this the pen left
            // by a hatch would outline the polygon.
            painter.setPen(Qt::NoPen);
            // The inverse leads from device pixels back to the element's units: at zoom 0.5 one
            // pixel is 2 units, and for area 0 pixel (20, 20) is the origin.
            painter.setBrush(createFillBrush(nullptr, fill, colore, win, painter.worldTransform().inverted()));
            painter.drawPolygon(poligono);
        }
    }
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The figures are of the elements alone: no settings read, no start-up floors.
    MainWindow::setAvvioFinestre(MainWindow::Avvio::SoloDocumentoVuoto);
    FinestraBench win;
    const QVector<CTipoFill*> fills = creaFill(&win);
    QVector<QPolygonF> aree;
    for (int i = 0; i < kAree; ++i)
        aree.append(area(i));
    QImage vista(kVisteLarghezza, kVisteAltezza, QImage::Format_ARGB32_Premultiplied);

    QElapsedTimer cronometro;
    cronometro.start();
    // This must stay the first painting of the run, since any earlier one would already have put
    // entries in the cache.
    dipingiVista(vista, fills, aree, &win);
    const qreal primaMs = cronometro.nsecsElapsed() / 1e6;

    cronometro.restart();
    for (int r = 0; r < kRipetizioni; ++r)
        dipingiVista(vista, fills, aree, &win);
    // The mean of 20 repaints: 1,000 ms in all would give 50 ms.
    const qreal ridisegnoMs = cronometro.nsecsElapsed() / 1e6 / kRipetizioni;

    QTextStream out(stdout);
    out << "fill painting, " << kAree << " filled areas in a " << kVisteLarghezza << " x " << kVisteAltezza
        << " view\n";
    out << "  first paint (empty cache): " << QString::number(primaMs, 'f', 1) << " ms\n";
    out << "  repaint: " << QString::number(ridisegnoMs, 'f', 1) << " ms (target " << kTargetMs << " ms)\n";
    // The number covers the first paint and the repaints together, so if it grows with
    // kRipetizioni, repaints are building entries again.
    out << "  cache entries built: " << FillPaintCache::istanza().costruzioni() << "\n";
    return 0;
}
