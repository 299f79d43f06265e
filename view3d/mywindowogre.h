// The window the 3D engine draws into, embedded in the main window's 3D dock. While a
// 3D view exists it tells the view, on every expose, whether the screen it sits on
// doubles its pixels (the point-cloud code sizes its points by that); it hands keys
// to the plan while the plan has a selection, and keeps the modifiers of the last
// mouse press. The camera gets keys and mouse through the view's input layer.
#ifndef MYWINDOWOGRE_H
#define MYWINDOWOGRE_H

#include "core/globaliunit.h"

#include <QWindow>

class QKeyEvent;
class QMouseEvent;
class QScreen;

class myWindowOgre : public QWindow
{
    Q_OBJECT

public:
    explicit myWindowOgre(QWindow* parent = nullptr);

    // True when `screen` shows two device pixels per logical pixel.
    static bool schermoRetina(const QScreen* screen);

    // The keyboard modifiers of the last mouse press.
    bool controlPressed = false;
    bool shiftPressed = false;
    bool altPressed = false;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The screen under the parent window (this window's own when it has no parent).
    QScreen* schermoDelGenitore() const;
};

#endif // MYWINDOWOGRE_H
