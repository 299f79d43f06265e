/*
 * Lets the standard combo paint itself first, then draws the current row's marker over it.
 */
#include "styles/markercombobox.h"

#include "core/globaliunit.h"
#include "styles/disegnoterminatori.h"

#include <QPainter>
#include <QPen>

MarkerComboBox::MarkerComboBox(QWidget* parent)
    : QComboBox(parent), m_colorePenna(palette().color(QPalette::WindowText))
{
}

void MarkerComboBox::paintEvent(QPaintEvent* e)
{
    QComboBox::paintEvent(e);
    QPainter painter(this);
    painter.setPen(QPen(m_colorePenna, 1));
    // The marker is drawn about the painter's origin, so the origin moves to the middle of the
    // face first.
    painter.translate(geometry().width() / 2, geometry().height() / 2);
    // No current row reads as 0, which has no picture.
    disegnoterminatori::disegnaMarker(painter, itemData(currentIndex(), Qt::UserRole).toInt(),
                                      disegnoterminatori::kMezzaCroceCombo);
}
