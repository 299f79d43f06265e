#include "styles/fillpainter.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"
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
#include "elements/ctipoobjrec.h"

#include <QBitmap>
#include <QGraphicsItem>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QSet>
#include <QtDebug>

#include <cmath>

namespace {
// A diagonal fill is not drawn once the natural view scale exceeds this many times the
// painter length of a device pixel: its constant on-screen spacing would mean endless lines.
constexpr qreal kLimiteZoomDiagonale = 10;
// A tile resampled for the zoom stays below this side; beyond it the stored tile is
// stretched by the brush transform instead.
constexpr int kLatoMaxTassello = 2048;
// The pen width a diagonal family falls back to when its thickness is not in the table.
constexpr qreal kLarghezzaDiRipiego = 1;

// Painter length of one device pixel under the transform that maps the device to the painter.
qreal pixelDi(const QTransform& inversa)
{
    return std::hypot(inversa.m11(), inversa.m12());
}

// Repaints come many times a second: each problem of a fill is told once.
void avvisaUnaVolta(const void* fonte, const QString& testo)
{
    AVVISO_UNA_VOLTA(logStili, QString::number(quintptr(fonte)) + testo).noquote() << testo;
}

// The transform that keeps a pattern cell at its size in device pixels, enlarged by the print factors.
QTransform trasformaMotivo(MainWindow* win, const QTransform& painterTras)
{
    const qreal fattore = win ? win->scalaStampa() * win->scalaRetinoStampa() : 1.0;
    return QTransform::fromScale(fattore, fattore) * painterTras;
}

QBrush brushBitmap(const CTipoFill& fill, const QColor& colore, MainWindow* win, const QTransform& painterTras)
{
    QBrush brush = fill.fillBrush();
    // Recordings do not keep a one-bit texture's colour: the pattern carries it itself.
    if (win && win->insidePicture() && brush.style() == Qt::TexturePattern) {
        const QPixmap texture = brush.texture();
        if (texture.depth() == 1)
            brush.setTextureImage(
                FillPaintCache::istanza().motivoColorato(fill, QBitmap::fromPixmap(texture), colore));
    }
    brush.setColor(colore);
    brush.setTransform(trasformaMotivo(win, painterTras));
    return brush;
}

QBrush brushGradiente(QGraphicsItem* elem, const CTipoGradienteFill& fill)
{
    if (fill.stop.size() < 2 || fill.color.size() < 2) {
        avvisaUnaVolta(&fill, QStringLiteral("Gradient fill \"%1\" has %2 stops and %3 colours, two of each are "
                                             "needed; the area is left empty")
                                  .arg(fill.nomeFill())
                                  .arg(fill.stop.size())
                                  .arg(fill.color.size()));
        return QBrush();
    }
    QGradient gradiente;
    if (fill.tipoGradiente == QGradient::LinearGradient) {
        gradiente = QLinearGradient();
        const bool modoNoto = fill.modo >= QGradient::LogicalMode && fill.modo <= QGradient::ObjectMode;
        gradiente.setCoordinateMode(modoNoto ? QGradient::CoordinateMode(fill.modo) : QGradient::ObjectBoundingMode);
    } else {
        const QRectF box = elem ? elem->boundingRect() : QRectF();
        gradiente = QRadialGradient(box.center(), box.width() / 2);
        gradiente.setCoordinateMode(QGradient::LogicalMode);
    }
    // Qt ignores stops outside 0..1.
    for (int i = 0; i < 2; ++i)
        gradiente.setColorAt(qBound(qreal(0), fill.stop.at(i), qreal(1)), fill.color.at(i));
    QBrush brush(gradiente);
    brush.setTransform(fill.fillBrush().transform());
    return brush;
}

QBrush brushTassello(QGraphicsItem* elem, const CTipoTasselloFill& fill, const QColor& colore, MainWindow* win,
                     const QTransform& painterTras)
{
    QBrush ridotto(colore, Qt::Dense4Pattern);
    ridotto.setTransform(trasformaMotivo(win, painterTras));
    if (!win)
        return ridotto;

    // The element's own scaling, undone so that the tile keeps its size in the drawing.
    qreal gx = 1;
    qreal gy = 1;
    if (elem) {
        const QTransform inversa = elem->transform().inverted();
        gx = std::hypot(inversa.m11(), inversa.m12());
        gy = std::hypot(inversa.m21(), inversa.m22());
    }
    const qreal pixel = pixelDi(painterTras);
    // The view's scale (device pixels per scene unit on screen) read off the painter.
    const qreal scalaVista = pixel > 0 ? gx / (pixel * win->scalaStampa()) : 0;
    if (!win->m_vediStratigrafia || !(scalaVista > 0) || win->pixelCm() / scalaVista >= win->m_scalaVediStratigrafia)
        return ridotto;

    // The stored tile: the object drawn at the natural view scale, gaps and offsets included.
    if (fill.image.isNull() || !(win->scalavidNaturale > 0)) {
        avvisaUnaVolta(&fill, QStringLiteral("Tile fill \"%1\" has no rendered tile; the area shows the plain pattern")
                                  .arg(fill.nomeFill()));
        return ridotto;
    }
    const qreal disegnoPerPixel = 1.0 / win->scalavidNaturale;
    const QSizeF suSchermo(fill.image.width() * gx * disegnoPerPixel / pixel,
                           fill.image.height() * gy * disegnoPerPixel / pixel);
    QImage tile = fill.image;
    if (suSchermo.width() <= kLatoMaxTassello && suSchermo.height() <= kLatoMaxTassello) {
        // The drawing rendered at this zoom, sharp where a resampled tile would blur.
        const qreal kx = suSchermo.width() / fill.image.width();
        const qreal ky = suSchermo.height() / fill.image.height();
        const auto disegna = [&]() -> QImage {
            // A tile whose drawing is filled with a tile paints that one from its stored image.
            static bool inCorso = false;
            if (inCorso || !fill.oggetto || fill.oggetto->childItems().isEmpty())
                return {};
            inCorso = true;
            const QImage nuovo = utility::imageFromObject(
                fill.oggetto, win->getScene(), fill.offsetIniX, fill.offsetIniY, fill.offsetTasselloX,
                fill.offsetTasselloY, fill.coeffDefX * fill.coeffScala * kx, fill.coeffDefY * fill.coeffScala * ky);
            inCorso = false;
            return nuovo;
        };
        tile = FillPaintCache::istanza().tasselloAZoom(
            fill, QSize(qMax(1, qRound(suSchermo.width())), qMax(1, qRound(suSchermo.height()))), disegna);
    }
    const qreal sx = gx * disegnoPerPixel * fill.image.width() / tile.width();
    const qreal sy = gy * disegnoPerPixel * fill.image.height() / tile.height();
    // Anchored to the scene's origin, the tiling stays put when the element moves.
    const QPointF ancora = elem ? elem->mapFromScene(QPointF(0, 0)) : QPointF(0, 0);
    // Scale first, then the rotation, then the anchor.
    const QTransform trasforma = QTransform::fromScale(sx, sy) * QTransform().rotate(fill.angolo)
                                 * QTransform::fromTranslate(ancora.x(), ancora.y());
    QBrush brush(tile);
    brush.setTransform(trasforma);
    return brush;
}

// Odd or non-positive dash lengths are not a pattern Qt draws: an odd list runs twice,
// lengths count by their size.
QVector<qreal> trattiniValidi(const QVector<qreal>& lunghezze)
{
    QVector<qreal> valide;
    for (qreal l : lunghezze)
        valide.append(std::isfinite(l) ? std::abs(l) : 0);
    if (valide.size() % 2 != 0)
        valide += valide;
    return valide;
}

// Every value the families of a diagonal fill are made from at this zoom.
QVector<qreal> firmaDiagonale(const CTipoDiagonaleFill& fill, MainWindow* win, qreal pixel)
{
    QVector<qreal> firma{win->pixelCm(), pixel, win->scalaStampa()};
    for (const CTipoTratteggioDiagonale* famiglia : fill.diag) {
        if (!famiglia) {
            firma.append(-1);
            continue;
        }
        firma << famiglia->passo << famiglia->colore.rgba() << famiglia->spessore << famiglia->angolo
              << famiglia->m_listTipoLinea << famiglia->offSet;
        const int s = famiglia->spessore;
        const bool spessoreNoto = s >= 0 && s < win->m_listSpessorePenne.size() && win->m_listSpessorePenne.at(s);
        firma.append(spessoreNoto ? win->m_listSpessorePenne.at(s)->spessorePixel() : -1);
        const int t = famiglia->m_listTipoLinea;
        const bool tipoNoto = t >= 0 && t < win->m_listTipoLinea.size() && win->m_listTipoLinea.at(t);
        const QVector<qreal> trattini = tipoNoto ? *win->m_listTipoLinea.at(t)->dashPattern() : QVector<qreal>();
        firma.append(trattini.size());
        firma += trattini;
    }
    return firma;
}

QVector<FillPaintCache::FamigliaDiagonale> costruisciFamiglie(const CTipoDiagonaleFill& fill, MainWindow* win,
                                                              qreal pixel)
{
    QVector<FillPaintCache::FamigliaDiagonale> pronte;
    for (int i = 0; i < fill.diag.size(); ++i) {
        const CTipoTratteggioDiagonale* famiglia = fill.diag.at(i);
        if (!famiglia)
            continue;
        FillPaintCache::FamigliaDiagonale pronta;
        QPen penna;
        const int s = famiglia->spessore;
        if (s >= 0 && s < win->m_listSpessorePenne.size() && win->m_listSpessorePenne.at(s)) {
            penna.setWidthF(win->pixelCm() * win->m_listSpessorePenne.at(s)->spessorePixel()
                            / CSpessoreLinee::kPixelCmRiferimento);
        } else {
            qCWarning(logStili, "Diagonal fill \"%s\", family %d: no line thickness %d; drawn %g pixel wide",
                      qPrintable(fill.nomeFill()), i, s, kLarghezzaDiRipiego);
            penna.setWidthF(kLarghezzaDiRipiego);
        }
        penna.setColor(famiglia->colore);
        penna.setCosmetic(true);
        penna.setCapStyle(Qt::RoundCap);

        const int t = famiglia->m_listTipoLinea;
        QVector<qreal> trattini;
        if (t >= 0 && t < win->m_listTipoLinea.size() && win->m_listTipoLinea.at(t)) {
            trattini = trattiniValidi(*win->m_listTipoLinea.at(t)->dashPattern());
        } else {
            qCWarning(logStili, "Diagonal fill \"%s\", family %d: no line type %d; drawn solid",
                      qPrintable(fill.nomeFill()), i, t);
        }
        qreal periodo = 0;
        for (qreal& l : trattini) {
            l *= win->pixelCm();
            periodo += l;
        }
        if (trattini.isEmpty() || !(periodo > 0)) {
            penna.setStyle(Qt::SolidLine);
            periodo = 0;
        } else {
            // Qt measures dashes in pen widths; the line type gives them on screen.
            const qreal larghezza = penna.widthF() > 0 ? penna.widthF() : 1.0;
            for (qreal& l : trattini)
                l /= larghezza;
            penna.setDashPattern(trattini);
        }
        pronta.penna = penna;
        pronta.periodoTratteggio = periodo;
        const qreal inPittore = win->pixelCm() * pixel * win->scalaStampa();
        pronta.passo = famiglia->passo * inPittore;
        pronta.spostamento = famiglia->offSet * inPittore;
        pronta.angolo = famiglia->angolo * kRadiantiPerGrado;
        if (!(pronta.passo > 0))
            qCWarning(logStili, "Diagonal fill \"%s\", family %d: spacing %g draws no lines",
                      qPrintable(fill.nomeFill()), i, famiglia->passo);
        pronte.append(pronta);
    }
    return pronte;
}
}

QBrush createFillBrush(QGraphicsItem* elem, CTipoFill* fill, const QColor colore, MainWindow* win,
                       QTransform painterTras)
{
    if (!fill)
        return QBrush();
    switch (fill->tipo()) {
    case gradiente:
        if (const auto* g = qobject_cast<const CTipoGradienteFill*>(fill))
            return brushGradiente(elem, *g);
        break;
    case image:
        return fill->fillBrush();
    case bitmap:
        return brushBitmap(*fill, colore, win, painterTras);
    case tassello:
        if (const auto* t = qobject_cast<const CTipoTasselloFill*>(fill))
            return brushTassello(elem, *t, colore, win, painterTras);
        break;
    default:
        break;
    }
    return QBrush();
}

void drawListPolDiagFill(QPainter* painter, const QVector<QPolygonF>& listPol, CTipoFill* fill, MainWindow* win)
{
    const auto* diagonale = qobject_cast<const CTipoDiagonaleFill*>(fill);
    if (!painter || !diagonale || !win)
        return;
    const qreal pixel = pixelDi(painter->worldTransform().inverted());
    if (win->scalavidNaturale > kLimiteZoomDiagonale * pixel)
        return;
    const QVector<FillPaintCache::FamigliaDiagonale> famiglie = FillPaintCache::istanza().famiglieDiagonale(
        *diagonale, pixel, firmaDiagonale(*diagonale, win, pixel),
        [&]() { return costruisciFamiglie(*diagonale, win, pixel); });
    for (const FillPaintCache::FamigliaDiagonale& famiglia : famiglie) {
        painter->setPen(famiglia.penna);
        if (!(famiglia.passo > 0))
            continue;
        for (const QPolygonF& poligono : listPol)
            utility::Hatch_Poligon(*painter, poligono, famiglia.passo, famiglia.spostamento,
                                   famiglia.periodoTratteggio, famiglia.angolo);
    }
}

void drawListPolDiagFill(QPainter* painter, const QPolygonF& pol, CTipoFill* fill, MainWindow* win)
{
    drawListPolDiagFill(painter, QVector<QPolygonF>{pol}, fill, win);
}

void TracciaCampDiagPolyScalabile(QPainter* painter, const QPolygonF& pol, CTipoFill* fill, MainWindow*)
{
    const auto* hatch = qobject_cast<const CTipoHatchRecFill*>(fill);
    if (!painter || !hatch)
        return;
    const QPen salvata = painter->pen();
    QPen penna = salvata;
    penna.setWidth(1);
    painter->setPen(penna);
    const HatchPatternLines::Segmenti segmenti =
        FillPaintCache::istanza().segmentiHatch(*hatch, pol, utility::kMaxLineeTratteggio);
    if (segmenti.oltreLimite) {
        QPainterPath area;
        area.addPolygon(pol);
        area.closeSubpath();
        QColor tinta = penna.color();
        tinta.setAlphaF(tinta.alphaF() * utility::kOpacitaTintaTratteggio);
        painter->fillPath(area, tinta);
    } else {
        if (!segmenti.linee.isEmpty())
            painter->drawLines(segmenti.linee);
        if (!segmenti.punti.isEmpty())
            painter->drawPoints(segmenti.punti);
    }
    painter->setPen(salvata);
}

void TracciaCampDiagPolyScalabile(QPainter* painter, const QVector<QPolygonF>& listPol, CTipoFill* fill,
                                  MainWindow* win)
{
    for (const QPolygonF& poligono : listPol)
        TracciaCampDiagPolyScalabile(painter, poligono, fill, win);
}
