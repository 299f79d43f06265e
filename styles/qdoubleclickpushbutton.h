// A push button that reports double clicks; the second click of a pair is not taken for
// another press.
#ifndef QDOUBLECLICKPUSHBUTTON_H
#define QDOUBLECLICKPUSHBUTTON_H

#include <QPushButton>

#include "core/globaliunit.h"

class QDoubleClickPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QDoubleClickPushButton(QWidget* parent = nullptr);

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

#endif // QDOUBLECLICKPUSHBUTTON_H
