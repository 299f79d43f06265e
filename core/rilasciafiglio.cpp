#include "core/rilasciafiglio.h"

#include "app/mainwindow.h"
#include "commands/itemguardato.h"
#include "core/globaliunit.h"
#include "scene/recthandle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsScene>

void rilasciaFiglio(QGraphicsItem* figlio)
{
    if (!figlio)
        return;
    if (eDiTipo(figlio, TYPE_HANDLE) && ItemGuardato::riferito(figlio)) {
        if (auto* grip = dynamic_cast<RectHandle*>(figlio)) {
            grip->mettiDaParte();
            if (MainWindow* win = grip->myDocument())
                win->aggiungiAlGarbage(grip);
            return;
        }
    }
    if (QGraphicsScene* scena = figlio->scene()) {
        // While anything follows the scene's reports of change (the plan's cached floors
        // do), Qt answers the removal of an item it has yet to repaint with a repaint of the
        // whole scene, which drops every cached tile and refiles every floor's elements.
        // Hidden, and its area reported, the item then leaves quietly.
        figlio->setVisible(false);
        QCoreApplication::sendPostedEvents(scena, QEvent::MetaCall);
        scena->removeItem(figlio);
    }
    figlio->setParentItem(nullptr);
    if (auto* oggetto = dynamic_cast<QObject*>(figlio))
        oggetto->deleteLater();
    else
        delete figlio;
}
