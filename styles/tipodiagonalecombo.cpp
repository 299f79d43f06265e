/*
 * Paints the combo's face and then, over it, the line families of the current row's fill. The fill
 * comes from the row's data and the main window from the dialog's parent, so the dialog must be
 * set before a sample can appear.
 */
#include "styles/tipodiagonalecombo.h"

#include "app/mainwindow.h"
#include "core/risoluzioneschermo.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/famigliediagonali.h"
#include "styles/svuotatestirighe.h"

#include <QPainter>
#include <QPen>

TipoDiagonaleCombo::TipoDiagonaleCombo(QWidget* parent)
    : QComboBox(parent), m_baseColor(palette().color(QPalette::WindowText))
{
}

void TipoDiagonaleCombo::paintEvent(QPaintEvent* e)
{
    // Must precede the base paint, which draws the current row's text as it stands then.
    svuotaTestiRighe(this);
    QComboBox::paintEvent(e);
    // Without a current row the data is an invalid QVariant, which converts to a null pointer and
    // leaves the plain face.
    auto* fill = static_cast<CTipoDiagonaleFill*>(itemData(currentIndex(), Qt::UserRole).value<void*>());
    if (!fill || !mydialogriempimenti)
        return;
    QPainter painter(this);
    const QRectF campione = QRectF(rect()).adjusted(kMargineSinistro, kMargineSopra, -kMargineDestro, -kMargineSotto);
    painter.setPen(QPen(QBrush(m_baseColor), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    const qreal dpcm = risoluzioneSchermo::dpcm();
    famiglieDiagonali::disegna(painter, famiglieDiagonali::angoli(campione), *fill,
                               qobject_cast<MainWindow*>(mydialogriempimenti->parent()),
                               {dpcm, dpcm, famiglieDiagonali::Larghezza::Indice});
}
