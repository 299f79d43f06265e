/*
 * Empties the row texts, lets the base class paint the frame, then writes the current index and
 * draws a line as thick as the current row's record says.
 */
#include "styles/spessorelineacombo.h"

#include "core/globaliunit.h"
#include "styles/cspessorelinee.h"
#include "styles/svuotatestirighe.h"

#include <QPainter>
#include <QPen>

SpessoreLineaCombo::SpessoreLineaCombo(QWidget* parent)
    : QComboBox(parent), mparent(parent), m_baseColor(palette().color(QPalette::WindowText))
{
}

void SpessoreLineaCombo::paintEvent(QPaintEvent* e)
{
    // Must come before the base class paints, or the name would show under the sample.
    svuotaTestiRighe(this);
    QComboBox::paintEvent(e);
    QPainter painter(this);
    const QRect faccia(QPoint(0, 0), geometry().size());
    auto* spessore = itemData(currentIndex(), Qt::UserRole).value<CSpessoreLinee*>();
    // A missing record gives 0, which Qt draws as a line one pixel wide.
    const int larghezza = spessore ? spessore->spessorePixel() : 0;
    painter.setPen(QPen(QBrush(m_baseColor), larghezza, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRectF campo = QRectF(faccia).adjusted(kMargineSinistro, kMargineSopra, -kMargineDestro, -kMargineSotto);
    painter.drawText(campo, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1").arg(currentIndex()));
    const int rientro = currentIndex() > kUltimoIndiceUnaCifra ? kRientroDueCifre : kRientroUnaCifra;
    const qreal y = campo.center().y();
    // The square cap sticks out by half the thickness, so a thicker line starts further right. On
    // a face 100 wide, index 3 with thickness 1 runs from x 16 to 70.
    painter.drawLine(QPointF(campo.x() + rientro + larghezza - 1, y),
                     QPointF(campo.width() - rientro - kRientroFineLinea, y));
}
