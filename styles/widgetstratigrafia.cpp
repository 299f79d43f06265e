/*
 * Draws a build-up of layers as horizontal bands stacked downwards, each as wide as the widget. A
 * first pass paints every band's flat colour and its fill over it; a second pass draws the lines
 * between the bands. Both passes add up the thicknesses from the same starting margin, so they
 * must skip the same entries for the lines to meet the bands. One painter serves throughout, and
 * its pen carries over from layer to layer.
 */
#include "styles/widgetstratigrafia.h"

#include "app/mainwindow.h"
#include "core/ctipostrato.h"
#include "core/utilitytavem.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/fillpainter.h"
#include "styles/righedelegati.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

namespace {
// The stack starts this many build-up units below the top edge.
constexpr qreal kMargineStrati = 10.0;
// The top and bottom of the stack are this many units thick; the lines between layers
// are hairlines.
constexpr qreal kSpessoreBordo = 2.0;
// Width 0 is Qt's cosmetic pen, one pixel at whatever preview scale.
constexpr qreal kSpessoreSeparatore = 0.0;
// Hatch spacings, offsets and dashes of the preview are at a fixed 110 dots per inch,
// whatever the screen.
constexpr qreal kPuntiPerCmAnteprima = 110.0 / 2.54;
} // namespace

WidgetStratigrafia::WidgetStratigrafia(QWidget* parent) : QWidget(parent) {}

// Draws a layer's fill inside its band, or nothing if it has none. The pen is not restored: what
// the last line family sets on it is still there when this returns.
void WidgetStratigrafia::dipingiRiempimento(QPainter& painter, const CtipoStrato& strato, const QPolygonF& banda)
{
    CTipoFill* riempimento = strato.riempimento;
    if (!riempimento)
        return;
    switch (riempimento->tipo()) {
    case bitmap:
    case image:
    case tassello:
    case gradiente:
        // The band is an upright rectangle, so its bounding rectangle is the band itself.
        painter.fillRect(banda.boundingRect(), riempimento->fillBrush());
        break;
    case diagonali: {
        const auto* diagonale = qobject_cast<const CTipoDiagonaleFill*>(riempimento);
        auto* win = qobject_cast<MainWindow*>(riempimento->parent());
        // The line types and pen widths live in the main window's tables, so without it the band
        // keeps its flat colour only.
        if (!diagonale || !win)
            break;
        for (const CTipoTratteggioDiagonale* famiglia : diagonale->diag) {
            if (!famiglia)
                continue;
            QVector<qreal> trattini;
            const int t = famiglia->m_listTipoLinea;
            // An index outside the table, or an empty slot, leaves the dashes empty, and the
            // family is drawn solid.
            if (t >= 0 && t < win->m_listTipoLinea.size() && win->m_listTipoLinea.at(t))
                trattini = righeDelegati::trattiniInPixel(*win->m_listTipoLinea.at(t)->dashPattern(),
                                                         kPuntiPerCmAnteprima);
            // Length of one full repeat of the dashes: 6, 3, 1 and 3 add up to 13.
            qreal periodo = 0;
            for (qreal l : std::as_const(trattini))
                periodo += l;
            qreal larghezza = 0;
            const int s = famiglia->spessore;
            // The table's width is rescaled from the reference density to the window's, so twice
            // the density doubles it. An invalid index leaves 0, a hairline.
            if (s >= 0 && s < win->m_listSpessorePenne.size() && win->m_listSpessorePenne.at(s))
                larghezza = win->pixelCm() * win->m_listSpessorePenne.at(s)->spessorePixel()
                            / CSpessoreLinee::kPixelCmRiferimento;
            // Starting from the current pen keeps its cap and join styles.
            QPen penna = painter.pen();
            penna.setWidthF(larghezza);
            penna.setColor(famiglia->colore);
            // A pattern of no length would never advance along the line.
            if (periodo > 0) {
                penna.setDashPattern(trattini);
            } else {
                // Needed because the pen may still carry the dashes of the family drawn before.
                penna.setStyle(Qt::SolidLine);
                periodo = 0;
            }
            painter.setPen(penna);
            // Turns centimetres into preview units: a spacing of 0.5 becomes about 21.7. Zero or
            // less is skipped below, as it gives no distance between lines.
            const qreal passo = famiglia->passo * kPuntiPerCmAnteprima;
            if (passo > 0)
                utility::Hatch_Poligon(painter, banda, passo, famiglia->offSet * kPuntiPerCmAnteprima, periodo,
                                       qDegreesToRadians(famiglia->angolo));
        }
        break;
    }
    case autocad:
        TracciaCampDiagPolyScalabile(&painter, banda, riempimento, qobject_cast<MainWindow*>(riempimento->parent()));
        break;
    default:
        break;
    }
}

void WidgetStratigrafia::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Done before scaling, so the white covers the whole widget whatever the scale, even when
    // nothing else is drawn.
    painter.fillRect(rect(), Qt::white);
    painter.scale(mscala, mscala);
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    // Written as a negated comparison so that a NaN scale stops here too, before the division by
    // it.
    if (!mstrati || !(mscala > 0))
        return;
    // Width in build-up units: 400 pixels at scale 2 are 200 units.
    const qreal larghezza = width() / mscala;
    qreal y = kMargineStrati;
    for (const CtipoStrato* strato : std::as_const(*mstrati)) {
        // A null entry takes up no height, here and in the second pass.
        if (!strato)
            continue;
        // Layers 5 and 20 thick give bands from 10 to 15 and from 15 to 35.
        const QRectF banda(0, y, larghezza, strato->spessore);
        y += strato->spessore;
        painter.fillRect(banda, strato->coloreStrato);
        dipingiRiempimento(painter, *strato,
                           QPolygonF({banda.topLeft(), banda.topRight(), banda.bottomRight(), banda.bottomLeft()}));
    }
    // The separators keep the colour and dashes the layers left on the pen.
    QPen penna = painter.pen();
    penna.setWidthF(kSpessoreBordo);
    painter.setPen(penna);
    painter.drawLine(QPointF(0, kMargineStrati), QPointF(larghezza, kMargineStrati));
    y = kMargineStrati;
    // The lines wait until all bands are painted, or the next band's colour would cover part of
    // them.
    for (int i = 0; i < mstrati->size(); ++i) {
        const CtipoStrato* strato = mstrati->at(i);
        if (!strato)
            continue;
        // The line below the last entry closes the stack, so it takes the border's thickness.
        penna.setWidthF(i == mstrati->size() - 1 ? kSpessoreBordo : kSpessoreSeparatore);
        painter.setPen(penna);
        // Added before drawing, so the line falls on the layer's lower edge: for layers 5 and 20
        // thick, at 15 and 35.
        y += strato->spessore;
        painter.drawLine(QPointF(0, y), QPointF(larghezza, y));
    }
}
