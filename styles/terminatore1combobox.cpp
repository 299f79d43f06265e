/*
 * Lets the base class paint the combo, then draws the current row's start marker over the middle
 * of it.
 */
#include "styles/terminatore1combobox.h"

#include "core/globaliunit.h"
#include "styles/disegnoterminatori.h"

#include <QPainter>
#include <QPen>

Terminatore1ComboBox::Terminatore1ComboBox(QWidget* parent)
    : QComboBox(parent), m_colorePenna(palette().color(QPalette::WindowText))
{
}

void Terminatore1ComboBox::paintEvent(QPaintEvent* e)
{
    QComboBox::paintEvent(e);
    QPainter painter(this);
    painter.setPen(QPen(m_colorePenna, 1));
    painter.translate(geometry().width() / 2, geometry().height() / 2);
    // Row 0 has no terminator: the standard face alone.
    const int riga = currentIndex();
    // With nothing selected the index is -1 and also ends here; row 1 reads the value stored on
    // row 0.
    if (riga >= 1)
        disegnoterminatori::disegnaInizio(painter, itemData(riga - 1, Qt::UserRole).toInt(),
                                          disegnoterminatori::kMezzaCroceCombo);
}
