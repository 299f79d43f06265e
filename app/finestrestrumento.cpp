#include "app/finestrestrumento.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace finestreStrumento {

namespace {

// `dimensione` centred on `sopra`, moved back inside `area` where it would leave it (the
// top-left corner wins when it is larger than the area).
QPoint centrataDentro(const QRect& sopra, const QSize& dimensione, const QRect& area)
{
    QRect r(QPoint(), dimensione);
    r.moveCenter(sopra.center());
    const int x = std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width()));
    const int y = std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height()));
    return QPoint(x, y);
}

void colloca(QWidget* finestra, const QWidget* principale)
{
    // Qt marks a window moved by the program or placed before; that one stays put.
    if (finestra->testAttribute(Qt::WA_Moved) || !principale)
        return;
    // The size the first show would give it, known now so that it is centred whole.
    finestra->ensurePolished();
    if (!finestra->testAttribute(Qt::WA_Resized))
        finestra->adjustSize();
    const QScreen* schermo = principale->screen();
    const QRect area = schermo ? schermo->availableGeometry() : principale->frameGeometry();
    finestra->move(centrataDentro(principale->frameGeometry(), finestra->size(), area));
}

} // namespace

void mostra(QWidget* finestra, const QWidget* principale)
{
    if (!finestra)
        return;
    colloca(finestra, principale);
    if (finestra->isMinimized())
        finestra->showNormal();
    else
        finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

}
