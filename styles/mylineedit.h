// A line edit that hands the focus to a chosen widget on Tab, whatever the window's focus
// chain says: the coordinate fields cycle among themselves.
#ifndef MYLINEEDIT_H
#define MYLINEEDIT_H

#include <QLineEdit>

#include "core/globaliunit.h"

class myLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit myLineEdit(QWidget* parent = nullptr);

    void setNextWidget(QWidget* next) { m_nextWidget = next; }

protected:
    // Qt moves the focus on Tab before a widget's key handler sees the key: while a next
    // widget is set, Tab goes to keyPressEvent instead.
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* m_nextWidget = nullptr;
};

#endif // MYLINEEDIT_H
