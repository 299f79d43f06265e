// The picker of the terminator at a line's start: over the standard face it draws the
// chosen marker, the line leaving it to the right. Row 0 is "no terminator"; the marker
// of row r is the user-role value of row r - 1.
#ifndef TERMINATORE1COMBOBOX_H
#define TERMINATORE1COMBOBOX_H

#include <QColor>
#include <QComboBox>

#include "core/globaliunit.h"

class Terminatore1ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit Terminatore1ComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The palette's text colour when the combo was made; later palette changes keep it.
    QColor m_colorePenna;
};

#endif // TERMINATORE1COMBOBOX_H
