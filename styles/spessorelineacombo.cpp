#include "styles/spessorelineacombo.h"

#include "core/globaliunit.h"
#include "styles/cspessorelinee.h"
#include "styles/svuotatestirighe.h"

#include <QPainter>
#include <QPen>

namespace {
// The sample's frame inside the face, and where its line starts and ends: the index is
// written first, wider from 10 on.
constexpr int kMargineSinistro = 8;
constexpr int kMargineSopra = 6;
constexpr int kMargineDestro = 8;
constexpr int kMargineSotto = 8;
constexpr int kRientroUnaCifra = 8;
constexpr int kRientroDueCifre = 14;
constexpr int kUltimoIndiceUnaCifra = 9;
constexpr int kRientroFineLinea = 6;
} // namespace

SpessoreLineaCombo::SpessoreLineaCombo(QWidget* parent)
    : QComboBox(parent), mparent(parent), m_baseColor(palette().color(QPalette::WindowText))
{
}

void SpessoreLineaCombo::paintEvent(QPaintEvent* e)
{
    svuotaTestiRighe(this);
    QComboBox::paintEvent(e);
    QPainter painter(this);
    const QRect faccia(QPoint(0, 0), geometry().size());
    auto* spessore = itemData(currentIndex(), Qt::UserRole).value<CSpessoreLinee*>();
    const int larghezza = spessore ? spessore->spessorePixel() : 0;
    painter.setPen(QPen(QBrush(m_baseColor), larghezza, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRectF campo = QRectF(faccia).adjusted(kMargineSinistro, kMargineSopra, -kMargineDestro, -kMargineSotto);
    painter.drawText(campo, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1").arg(currentIndex()));
    const int rientro = currentIndex() > kUltimoIndiceUnaCifra ? kRientroDueCifre : kRientroUnaCifra;
    const qreal y = campo.center().y();
    painter.drawLine(QPointF(campo.x() + rientro + larghezza - 1, y),
                     QPointF(campo.width() - rientro - kRientroFineLinea, y));
}
