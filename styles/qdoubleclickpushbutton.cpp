#include "styles/qdoubleclickpushbutton.h"

#include <QMouseEvent>

QDoubleClickPushButton::QDoubleClickPushButton(QWidget* parent) : QPushButton(parent) {}

void QDoubleClickPushButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The base class would handle it as one more press.
    e->accept();
    Q_EMIT doubleClicked();
}
