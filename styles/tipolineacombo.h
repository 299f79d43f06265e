// A combo box of the line-type table that shows, on its closed face, the current index
// and a line drawn with that type's dashes at the screen's real size. Each row's user-role
// data is its CTipoLinea, as an untyped pointer.
#ifndef TIPOLINEACOMBO_H
#define TIPOLINEACOMBO_H

#include <QColor>
#include <QComboBox>

#include "core/globaliunit.h"

class TipoLineaCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TipoLineaCombo(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor m_baseColor;
    // Screen dots per centimetre, from the primary screen's physical resolution.
    qreal m_dpcm = 0;
};

#endif // TIPOLINEACOMBO_H
