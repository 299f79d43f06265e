/*
 * Paints one fill over the whole widget, choosing the method by the fill's kind. The zoom set
 * through setScalaHatch acts on hatch patterns alone; the other kinds ignore it.
 */
#include "styles/widgetdiagonale.h"

#include "app/mainwindow.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/famigliediagonali.h"
#include "styles/fillpainter.h"

#include <QPainter>
#include <QPen>

#include <cmath>

WidgetDiagonale::WidgetDiagonale(QWidget* parent) : QWidget(parent) {}

void WidgetDiagonale::setScalaHatch(qreal fattore)
{
    // The product is tested too, since a finite factor can still overflow the scale; NaN fails the
    // first comparison. Factors accumulate: 2 and then 3 give 6.
    if (fattore > 0 && std::isfinite(fattore) && std::isfinite(mscalaHatch * fattore))
        mscalaHatch *= fattore;
}

void WidgetDiagonale::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Width 0 makes a cosmetic pen, one pixel wide even under the scaling done below.
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    if (!mtratteggio)
        return;
    auto* win = qobject_cast<MainWindow*>(mtratteggio->parent());
    switch (mtratteggio->tipo()) {
    case diagonali:
        // A record whose class does not match its kind casts to null and draws nothing.
        if (const auto* diagonale = qobject_cast<const CTipoDiagonaleFill*>(mtratteggio)) {
            using namespace famiglieDiagonali;
            disegna(painter, angoli(QRectF(rect())), *diagonale, win,
                    {kPuntiPerCmFissi, kPuntiPerCmFissi, Larghezza::Tabella});
        }
        break;
    case autocad: {
        // Dividing by the scale cancels the painter's scaling: 300 pixels at scale 2 become 150
        // units, which again fill the widget.
        const QRectF area(0, 0, width() / mscalaHatch, height() / mscalaHatch);
        painter.scale(mscalaHatch, mscalaHatch);
        TracciaCampDiagPolyScalabile(&painter, famiglieDiagonali::angoli(area), mtratteggio, win);
        break;
    }
    case bitmap:
    case image:
    case tassello:
    case gradiente:
        painter.fillRect(rect(), mtratteggio->fillBrush());
        break;
    default:
        break;
    }
}
