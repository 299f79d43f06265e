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
    // The sample's frame inside the face, and where its line starts and ends: the index is
    // written first, wider from 10 on.
    static constexpr int kMargineSinistro = 8;
    static constexpr int kMargineSopra = 6;
    static constexpr int kMargineDestro = 8;
    static constexpr int kMargineSotto = 8;
    static constexpr int kRientroUnaCifra = 8;
    static constexpr int kRientroDueCifre = 14;
    static constexpr int kUltimoIndiceUnaCifra = 9;
    static constexpr int kRientroFineLinea = 6;

    QWidget* mparent = nullptr;
    // The palette's text colour when the combo was made.
    QColor m_baseColor;
};

#endif // SPESSORELINEACOMBO_H
