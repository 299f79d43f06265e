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
    // The sample's frame inside the face, and where its line starts and ends: the index is
    // written first, wider from 10 on.
    static constexpr int kMargineSinistro = 8;
    static constexpr int kMargineSopra = 6;
    static constexpr int kMargineDestro = 8;
    static constexpr int kMargineSotto = 8;
    static constexpr int kRientroUnaCifra = 10;
    static constexpr int kRientroDueCifre = 14;
    static constexpr int kUltimoIndiceUnaCifra = 9;
    static constexpr int kRientroFineLinea = 8;

    QColor m_baseColor;
    // Screen dots per centimetre, from the primary screen's physical resolution.
    qreal m_dpcm = 0;
};

#endif // TIPOLINEACOMBO_H
