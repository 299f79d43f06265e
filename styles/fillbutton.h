// A push button painted as a swatch of a fill: its brush, its line families or its hatch
// pattern, or a cross for no fill. The owner sets the fill and repaints.
#ifndef FILLBUTTON_H
#define FILLBUTTON_H

#include <QPushButton>

#include "core/globaliunit.h"

class CTipoFill;

class FillButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FillButton(QWidget* parent = nullptr);

    void setFill(CTipoFill* fill) { mfill = fill; }
    CTipoFill* fill() const { return mfill; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Not owned: the window's fill tables keep the records.
    CTipoFill* mfill = nullptr;
    bool pressed = false;
    // The owner: the main window for the buttons of table cells, which choose the fill
    // themselves; a page or group box otherwise.
    QWidget* mparent = nullptr;
};

#endif // FILLBUTTON_H
