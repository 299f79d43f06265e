/*
 * Catches Tab in event(), before Qt's own focus handling, and sends it to keyPressEvent(), which
 * focuses the chosen widget. Without a next widget both methods act as in the base class.
 */
#include "styles/mylineedit.h"

#include "core/globaliunit.h"

#include <QEvent>
#include <QKeyEvent>

myLineEdit::myLineEdit(QWidget* parent) : QLineEdit(parent) {}

bool myLineEdit::event(QEvent* e)
{
    // Tab with Ctrl or Alt is left to the base class, so window shortcuts on it keep working.
    if (e->type() == QEvent::KeyPress && m_nextWidget && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab
        && !(static_cast<QKeyEvent*>(e)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QLineEdit::event(e);
}

void myLineEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Tab && m_nextWidget) {
        m_nextWidget->setFocus(Qt::OtherFocusReason);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}
