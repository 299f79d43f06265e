// The fill editor's list of hatch-pattern fills: its closed face shows the current
// pattern instead of its name. Each row's user-role data is its CTipoHatchRecFill, as an
// untyped pointer; the names live in the fills.
#ifndef TIPOHATCHCOMBO_H
#define TIPOHATCHCOMBO_H

#include <QColor>
#include <QComboBox>

#include "core/globaliunit.h"

class TipoHatchCombo : public QComboBox
{
public:
    explicit TipoHatchCombo(QWidget* parent = nullptr);

    // The fill editor that owns the combo, set once it has filled it; its parent is the
    // main window. Without it only the plain face is drawn.
    void setDialogRiempimenti(QObject* dialogRiempimenti) { mydialogriempimenti = dialogRiempimenti; }
    void setRigaCorrent(int riga) { myRigaCorrente = riga; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The sample's frame inside the face; the right margin leaves the arrow free.
    static constexpr int kMargineSinistro = 8;
    static constexpr int kMargineSopra = 6;
    static constexpr int kMargineDestro = 18;
    static constexpr int kMargineSotto = 8;

    QObject* mydialogriempimenti = nullptr;
    int myRigaCorrente = -1;
    QColor m_baseColor = QColor(Qt::black);
};

#endif // TIPOHATCHCOMBO_H
