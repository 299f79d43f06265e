#include "elements/giunzionemuro.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "scene/scene.h"

#include <QDebug>
#include <QUndoStack>

#include <cmath>

namespace giunzioneMuro {

namespace {

QGraphicsScene* scenaDi(MainWindow* win, CTipoMurRec* muro)
{
    if (muro->scene())
        return muro->scene();
    return win->getScene();
}
}

bool paralleli(qreal angolo1, qreal angolo2, qreal toll)
{
    // Whole turns and half turns alike: a wall drawn the other way is still parallel.
    const qreal resto = std::fmod(std::fabs(angolo1 - angolo2), kMezzoGiro);
    return resto < toll || kMezzoGiro - resto < toll;
}

void cancellaLogicamente(CTipoMurRec* muro)
{
    SelezioneSospesa sospesa(muro);
    muro->setVisible(false);
    muro->setDeleted(true);
    muro->removeFrom3D();
}

bool registraAnnulla(const MainWindow* win)
{
    if (!win || win->sospendiUndoRedo())
        return false;
    if (!win->undoStack) {
        qCWarning(logElementi) << "Wall join: the window has no undo stack; the replaced walls are not recorded";
        return false;
    }
    return true;
}

void registraCancellazione(MainWindow* win, CTipoMurRec* muro)
{
    if (muro->objectName().isEmpty())
        win->undoStack->push(new DeleteCommand(muro));
    // After the push: the command's first redo clears the name of the walls it deletes.
    muro->setObjectName(nomeCancellato());
}

void registraAggiunta(MainWindow* win, CTipoMurRec* muro)
{
    SelezioneSospesa sospesa(muro);
    win->undoStack->push(new AddCommand(muro, scenaDi(win, muro), muro->parentItem(), false));
}

}
