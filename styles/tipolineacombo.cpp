/*
 * Paints the combo's face, then the current index and beside it a line in the current row's
 * dashes. The dash lengths are converted with the screen density taken once, at construction.
 */
#include "styles/tipolineacombo.h"

#include "core/globaliunit.h"
#include "styles/ctipolinea.h"
#include "styles/righedelegati.h"
#include "styles/svuotatestirighe.h"

#include <QPainter>
#include <QPen>

TipoLineaCombo::TipoLineaCombo(QWidget* parent)
    : QComboBox(parent), m_baseColor(palette().color(QPalette::WindowText)), m_dpcm(righeDelegati::dpcmSchermo())
{
}

void TipoLineaCombo::paintEvent(QPaintEvent* e)
{
    svuotaTestiRighe(this);
    QComboBox::paintEvent(e);
    QPainter painter(this);
    const QRect faccia(QPoint(0, 0), geometry().size());
    auto* tipo = static_cast<CTipoLinea*>(itemData(currentIndex(), Qt::UserRole).value<void*>());
    // No current row, or a row without data, gives null and leaves the plain face.
    if (!tipo)
        return;
    QPen penna(m_baseColor, 1);
    const QVector<qreal>& trattini = *tipo->dashPattern();
    // A type without dashes keeps the pen solid.
    if (!trattini.isEmpty())
        penna.setDashPattern(righeDelegati::trattiniInPixel(trattini, m_dpcm));
    painter.setPen(penna);
    const QRectF campo = QRectF(faccia).adjusted(kMargineSinistro, kMargineSopra, -kMargineDestro, -kMargineSotto);
    painter.drawText(campo, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1").arg(currentIndex()));
    // On a face 100 wide the frame starts at 8 and is 84 wide: index 5 draws from 18 to 66, index
    // 12 from 22 to 62, clear of the second digit.
    const int rientro = currentIndex() > kUltimoIndiceUnaCifra ? kRientroDueCifre : kRientroUnaCifra;
    const qreal y = campo.center().y();
    painter.drawLine(QPointF(campo.x() + rientro, y), QPointF(campo.width() - rientro - kRientroFineLinea, y));
}
