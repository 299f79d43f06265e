// Typing into a field of a picture dialog as the user does: the text replaces what was
// there and the field loses the focus, which is when the dialog reads it. (Return would
// also press the dialog's default button, Tab would pass through the next field.)
#ifndef CAMPIPROVA_H
#define CAMPIPROVA_H

#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace tavemtest {

inline void scriviELascia(QLineEdit* campo, const QString& testo)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, testo);
    campo->clearFocus();
}

// Shown and active, so that its fields take and lose the focus.
inline bool dialogoAttivo(QDialog& dialogo)
{
    dialogo.show();
    dialogo.activateWindow();
    return QTest::qWaitForWindowActive(&dialogo);
}

} // namespace tavemtest

#endif // CAMPIPROVA_H
