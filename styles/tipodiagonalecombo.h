// The fill editor's list of diagonal-lines fills: its closed face shows the current fill's
// line families, at the screen's real size, instead of its name. Each row's user-role
// data is its CTipoDiagonaleFill, as an untyped pointer.
#ifndef TIPODIAGONALECOMBO_H
#define TIPODIAGONALECOMBO_H

#include <QColor>
#include <QComboBox>

#include "core/globaliunit.h"

class TipoDiagonaleCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit TipoDiagonaleCombo(QWidget* parent = nullptr);

    // The fill editor that owns the combo; its parent is the main window, whose line-type
    // table the sample reads. Without it only the plain face is drawn.
    void setDialogRiempimenti(QObject* dialogRiempimenti) { mydialogriempimenti = dialogRiempimenti; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The sample's frame inside the face; the right margin leaves the arrow free.
    static constexpr int kMargineSinistro = 8;
    static constexpr int kMargineSopra = 6;
    static constexpr int kMargineDestro = 18;
    static constexpr int kMargineSotto = 8;

    QObject* mydialogriempimenti = nullptr;
    // The palette's text colour when the combo was made.
    QColor m_baseColor;
};

#endif // TIPODIAGONALECOMBO_H
