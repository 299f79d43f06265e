// The picker of the terminator at a line's end: over the standard face it draws the
// chosen marker, the line arriving from the left. Row 0 is "no terminator"; the marker
// of row r is the user-role value of row r - 1.
#ifndef TERMINATORE2COMBOBOX_H
#define TERMINATORE2COMBOBOX_H

#include <QColor>
#include <QComboBox>

#include "core/globaliunit.h"

class Terminatore2ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit Terminatore2ComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The palette's text colour when the combo was made; later palette changes keep it.
    QColor m_colorePenna;
};

#endif // TERMINATORE2COMBOBOX_H
