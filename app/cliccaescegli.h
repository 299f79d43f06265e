// A palette kind chosen from a menu: its button clicked with the animation, then a
// variant picked on the kind's page. The click lands a moment later and refills the page,
// so the variant is chosen right after the button's own handler, not at once.
#ifndef CLICCAESCEGLI_H
#define CLICCAESCEGLI_H

#include <QAbstractButton>
#include <QObject>

// `variante` runs once, right after the button's own handler. A disabled button takes no
// click, and nothing is left waiting for one.
template <typename F>
void cliccaEScegli(QAbstractButton* pulsante, QObject* contesto, F variante)
{
    if (!pulsante->isEnabled())
        return;
    QObject::connect(pulsante, &QAbstractButton::clicked, contesto, variante, Qt::SingleShotConnection);
    pulsante->animateClick();
}

#endif // CLICCAESCEGLI_H
