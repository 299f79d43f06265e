/*
 * Lets the base class paint the combo, then draws the current row's end marker over the middle of
 * it.
 */
#include "styles/terminatore2combobox.h"

#include "core/globaliunit.h"
#include "styles/disegnoterminatori.h"

#include <QPainter>
#include <QPen>

Terminatore2ComboBox::Terminatore2ComboBox(QWidget* parent)
    : QComboBox(parent), m_colorePenna(palette().color(QPalette::WindowText))
{
}

void Terminatore2ComboBox::paintEvent(QPaintEvent* e)
{
    QComboBox::paintEvent(e);
    QPainter painter;
    painter.begin(this);
    // This hint only smooths transformed pixmaps; it does not antialias lines.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(m_colorePenna, 1));
    painter.translate(geometry().width() / 2, geometry().height() / 2);
    const int riga = currentIndex();
    // Index -1, nothing selected, draws no marker; row 2 reads the value stored on row 1.
    if (riga >= 1)
        disegnoterminatori::disegnaFine(painter, itemData(riga - 1, Qt::UserRole).toInt(),
                                        disegnoterminatori::kMezzaCroceCombo);
    painter.end();
}
