// The window the 3D engine draws into, embedded in the main window's 3D dock. While a
// 3D view exists it tells the view, on every expose, whether the screen it sits on
// doubles its pixels (the point-cloud code sizes its points by that).
#ifndef MYWINDOWOGRE_H
#define MYWINDOWOGRE_H

#include "core/globaliunit.h"

#include <QWindow>

class QScreen;

class myWindowOgre : public QWindow
{
    Q_OBJECT

public:
    explicit myWindowOgre(QWindow* parent = nullptr);

    // True when `screen` shows two device pixels per logical pixel.
    static bool schermoRetina(const QScreen* screen);

protected:
    bool event(QEvent* event) override;

private:
    // The screen under the parent window (this window's own when it has no parent).
    QScreen* schermoDelGenitore() const;
};

#endif // MYWINDOWOGRE_H
