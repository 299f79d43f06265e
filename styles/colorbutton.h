// A push button painted as a colour swatch. What a click does is the owner's: it picks
// a colour its own way and hands it back with setColor.
#ifndef COLORBUTTON_H
#define COLORBUTTON_H

#include <QColor>
#include <QPushButton>

#include "core/globaliunit.h"

class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);

    void setColor(QColor value)
    {
        mcolor = value;
        update();
    }
    QColor color() const { return mcolor; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor mcolor = QColor(Qt::black);
    // True while the mouse button is held on the button: the swatch is framed in blue.
    bool pressed = false;
};

#endif // COLORBUTTON_H
