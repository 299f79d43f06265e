// The picker of the dimension marker: over the standard face it draws the current row's
// marker (its user-role value) on a cross.
#ifndef MARKERCOMBOBOX_H
#define MARKERCOMBOBOX_H

#include <QColor>
#include <QComboBox>

#include "core/globaliunit.h"

class MarkerComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit MarkerComboBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The palette's text colour when the combo was made; later palette changes keep it.
    QColor m_colorePenna;
};

#endif // MARKERCOMBOBOX_H
