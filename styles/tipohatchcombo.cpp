/*
 * Paints the combo's face and then the current row's hatch pattern inside a margin, using the main
 * window found as the dialog's parent.
 */
#include "styles/tipohatchcombo.h"

#include "app/mainwindow.h"
#include "styles/ctipofill.h"
#include "styles/famigliediagonali.h"
#include "styles/fillpainter.h"
#include "styles/svuotatestirighe.h"

#include <QPainter>
#include <QPen>

TipoHatchCombo::TipoHatchCombo(QWidget* parent) : QComboBox(parent) {}

void TipoHatchCombo::paintEvent(QPaintEvent* e)
{
    svuotaTestiRighe(this);
    QComboBox::paintEvent(e);
    // The cast is unchecked: the row's data must be a CTipoFill pointer stored as void*, or
    // absent, which gives null.
    auto* fill = static_cast<CTipoFill*>(itemData(currentIndex(), Qt::UserRole).value<void*>());
    if (!fill || !mydialogriempimenti)
        return;
    QPainter painter(this);
    // A face of 120 by 30 leaves a sample of 94 by 16 starting at (8, 6).
    const QRectF campione = QRectF(rect()).adjusted(kMargineSinistro, kMargineSopra, -kMargineDestro, -kMargineSotto);
    painter.setPen(QPen(QBrush(m_baseColor), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    // No frame around the sample: the pop-up rows have one.
    TracciaCampDiagPolyScalabile(&painter, famiglieDiagonali::angoli(campione), fill,
                                 qobject_cast<MainWindow*>(mydialogriempimenti->parent()));
}
