// A menu entry reached the way the user reaches it: from the title on the window's menu
// bar down through the submenus to the entry, each found by the text it shows (mnemonic
// marks and extra blanks aside). A test that triggers what this returns fails when the
// entry is not where the user looks for it, or when it is hidden or greyed out.
#ifndef VOCEMENU_H
#define VOCEMENU_H

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace tavemtest {

inline QString testoVoce(const QAction* azione)
{
    return azione->text().remove(QLatin1Char('&')).simplified();
}

// The entry at `percorso` (menu title, submenus, entry text); null, with a warning, when a
// step is missing, hidden or disabled.
inline QAction* voceMenu(QMainWindow& finestra, const QStringList& percorso)
{
    QList<QAction*> voci = finestra.menuBar()->actions();
    QAction* trovata = nullptr;
    for (const QString& passo : percorso) {
        trovata = nullptr;
        for (QAction* voce : std::as_const(voci)) {
            if (testoVoce(voce) == passo && voce->isVisible() && voce->isEnabled()) {
                trovata = voce;
                break;
            }
        }
        if (!trovata) {
            qWarning("no enabled menu entry %s in %s", qPrintable(passo), qPrintable(percorso.join(" > ")));
            return nullptr;
        }
        voci = trovata->menu() ? trovata->menu()->actions() : QList<QAction*>();
    }
    return trovata;
}

}

#endif // VOCEMENU_H
