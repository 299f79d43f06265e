// A combo box of the line-thickness table that shows, on its closed face, the current
// index and a line of that thickness. Each row's user-role data is its CSpessoreLinee*.
#ifndef SPESSORELINEACOMBO_H
#define SPESSORELINEACOMBO_H

#include <QColor>
#include <QComboBox>

#include "core/globaliunit.h"

class SpessoreLineaCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit SpessoreLineaCombo(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QWidget* mparent = nullptr;
    // The palette's text colour when the combo was made.
    QColor m_baseColor;
};

#endif // SPESSORELINEACOMBO_H
