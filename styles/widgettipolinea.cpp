#include "styles/widgettipolinea.h"

#include "styles/ctipolinea.h"
#include "styles/righedelegati.h"

#include <QPainter>
#include <QPen>

WidgetTipoLinea::WidgetTipoLinea(QWidget* parent) : QWidget(parent) {}

void WidgetTipoLinea::paintEvent(QPaintEvent*)
{
    if (!mtipoLinea)
        return;
    // A pen counts its dashes in multiples of its width: dividing by it keeps them at
    // their length in centimetres.
    qreal pixelPerCm = righeDelegati::dpcmSchermo();
    if (mspessore > 1)
        pixelPerCm /= mspessore;
    QPen penna(QBrush(Qt::black), mspessore, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    const QVector<qreal>& trattini = *mtipoLinea->dashPattern();
    if (!trattini.isEmpty())
        penna.setDashPattern(righeDelegati::trattiniInPixel(trattini, pixelPerCm));
    QPainter painter(this);
    painter.setPen(penna);
    painter.setBrush(Qt::white);
    const qreal mezzo = mspessore / 2;
    painter.drawRect(QRectF(rect()).adjusted(mezzo, mezzo, -mezzo, -mezzo));
    const QRect r = rect();
    const int y = (r.top() + r.bottom()) / 2;
    painter.drawLine(r.left(), y, r.right(), y);
}
