/*
 * Draws the line-end pictures from a marker code, with every coordinate relative to the painter's
 * origin. Start and end terminators share one routine that mirrors x by a sign, while the
 * dimension marker has its own switch because its shapes lie on a cross and spread to both sides.
 * The painter's state is not restored: filled shapes leave their brush set and the oblique stroke
 * leaves the pen doubled.
 */
#include "styles/disegnoterminatori.h"

#include "core/globaliunit.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace {

// Every measure comes from the half size of the frame.
constexpr qreal kMezzo = 10.0;
// About the cosine of 45 degrees, so an oblique stroke ends some 10 pixels from the origin, at
// (7.07, 7.07), level with the straight ones.
constexpr qreal kDiagonale = kMezzo * 0.707;
constexpr qreal kAperturaFreccia = kMezzo * 0.3;
constexpr qreal kAperturaPiena = kMezzo * 0.25;
// Gives a side of 8 pixels, so the square runs from -4 to 4.
constexpr qreal kLatoQuadrato = 2 * kMezzo / 2.5;
constexpr int kMoltiplicatoreTratto = 2;

// Also the bounding box of the circle, which therefore has the square's width.
const QRectF kQuadrato(-kLatoQuadrato / 2, -kLatoQuadrato / 2, kLatoQuadrato, kLatoQuadrato);

void riempiConPenna(QPainter& painter)
{
    painter.setBrush(QBrush(painter.pen().color(), Qt::SolidPattern));
}

void disegnaCroce(QPainter& painter, qreal mezzaCroce)
{
    painter.drawLine(QPointF(-kMezzo, 0), QPointF(kMezzo, 0));
    painter.drawLine(QPointF(0, -mezzaCroce), QPointF(0, mezzaCroce));
}

// Must be the last thing drawn in a picture, because the doubled pen stays on the painter and
// would thicken later strokes. A pen of width 0 stays at 0, the thinnest line.
void trattoObliquo(QPainter& painter)
{
    QPen doppia = painter.pen();
    doppia.setWidthF(doppia.widthF() * kMoltiplicatoreTratto);
    painter.setPen(doppia);
    painter.drawLine(QPointF(-kDiagonale, -kDiagonale), QPointF(kDiagonale, kDiagonale));
}

// The start and end pictures are mirror images: `verso` is +1 for a line leaving to the
// right, -1 for one arriving from the left.
void disegnaTerminale(QPainter& painter, int marker, qreal mezzaCroce, qreal verso)
{
    const QLineF linea(QPointF(0, 0), QPointF(verso * kMezzo, 0));
    switch (marker) {
    case quadrato:
        painter.drawLine(linea);
        riempiConPenna(painter);
        painter.drawRect(kQuadrato);
        break;
    case cerchio:
        painter.drawLine(linea);
        riempiConPenna(painter);
        painter.drawEllipse(kQuadrato);
        break;
    case croce:
        // The cross is symmetric, so it ignores the direction; it is also the only terminator that
        // uses `mezzaCroce`.
        disegnaCroce(painter, mezzaCroce);
        break;
    case freccie:
        painter.drawLine(linea);
        // The tip is at the origin and the barbs open towards the line: for a start they end at
        // (7.07, 3) and (7.07, -3), for an end at x = -7.07.
        painter.drawLine(QPointF(0, 0), QPointF(verso * kDiagonale, kAperturaFreccia));
        painter.drawLine(QPointF(0, 0), QPointF(verso * kDiagonale, -kAperturaFreccia));
        break;
    case frecciepiene:
        painter.drawLine(linea);
        riempiConPenna(painter);
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(verso * kDiagonale, kAperturaPiena),
                                       QPointF(verso * kDiagonale, -kAperturaPiena), QPointF(0, 0)}));
        break;
    case trattino:
        painter.drawLine(linea);
        trattoObliquo(painter);
        break;
    default:
        break;
    }
}

} // namespace

namespace disegnoterminatori {

void disegnaInizio(QPainter& painter, int marker, qreal mezzaCroce)
{
    disegnaTerminale(painter, marker, mezzaCroce, 1);
}

void disegnaFine(QPainter& painter, int marker, qreal mezzaCroce)
{
    disegnaTerminale(painter, marker, mezzaCroce, -1);
}

void disegnaMarker(QPainter& painter, int marker, qreal mezzaCroce)
{
    // The cross comes first in each picture, so that filled shapes cover its centre and the
    // oblique stroke doubles the pen only after it.
    switch (marker) {
    case quadrato:
        disegnaCroce(painter, mezzaCroce);
        riempiConPenna(painter);
        painter.drawRect(kQuadrato);
        break;
    case cerchio:
        disegnaCroce(painter, mezzaCroce);
        riempiConPenna(painter);
        painter.drawEllipse(kQuadrato);
        break;
    case croce:
        disegnaCroce(painter, mezzaCroce);
        break;
    case freccie:
        disegnaCroce(painter, mezzaCroce);
        // Two strokes crossing at the origin make two open arrowheads with touching tips.
        painter.drawLine(QPointF(-kDiagonale, -kAperturaFreccia), QPointF(kDiagonale, kAperturaFreccia));
        painter.drawLine(QPointF(-kDiagonale, kAperturaFreccia), QPointF(kDiagonale, -kAperturaFreccia));
        break;
    case frecciepiene:
        disegnaCroce(painter, mezzaCroce);
        riempiConPenna(painter);
        // The outline crosses itself at the origin, which yields two filled triangles, tip to tip,
        // from a single polygon.
        painter.drawPolygon(QPolygonF({QPointF(-kDiagonale, -kAperturaPiena), QPointF(kDiagonale, kAperturaPiena),
                                       QPointF(kDiagonale, -kAperturaPiena), QPointF(-kDiagonale, kAperturaPiena),
                                       QPointF(-kDiagonale, -kAperturaPiena)}));
        break;
    case trattino:
        disegnaCroce(painter, mezzaCroce);
        trattoObliquo(painter);
        break;
    default:
        break;
    }
}

} // namespace disegnoterminatori
