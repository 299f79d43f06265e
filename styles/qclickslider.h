// The 3D view's field-angle slider: the angle is applied when the mouse lets go of the
// slider, wherever the release happens, not on every step of a drag.
#ifndef QCLICKSLIDER_H
#define QCLICKSLIDER_H

#include <QSlider>

#include "core/globaliunit.h"

class MainWindow;

class QClickSlider : public QSlider
{
    Q_OBJECT
public:
    explicit QClickSlider(QWidget* parent = nullptr);

    void setMainWin(MainWindow* win) { m_mainWin = win; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    MainWindow* m_mainWin = nullptr;
};

#endif // QCLICKSLIDER_H
