#include "styles/qclickslider.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"

#include <QMetaObject>

namespace {
// The window's slot that applies the slider's value as the camera's field angle.
constexpr char kSlotApplica[] = "on_horizontalSlider_angolocampo_sliderReleased";
} // namespace

QClickSlider::QClickSlider(QWidget* parent) : QSlider(parent) {}

void QClickSlider::mouseReleaseEvent(QMouseEvent* e)
{
    QSlider::mouseReleaseEvent(e);
    if (!m_mainWin)
        return;
    // Reached by name: the window serves it once its 3D view exists.
    if (!QMetaObject::invokeMethod(m_mainWin, kSlotApplica, Qt::DirectConnection))
        qCWarning(logStili, "QClickSlider: the window cannot apply the field angle (%s)", kSlotApplica);
}
