#include "core/rilasciafiglio.h"

#include "app/mainwindow.h"
#include "commands/itemguardato.h"
#include "core/globaliunit.h"
#include "scene/recthandle.h"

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
    if (figlio->scene())
        figlio->scene()->removeItem(figlio);
    figlio->setParentItem(nullptr);
    if (auto* oggetto = dynamic_cast<QObject*>(figlio))
        oggetto->deleteLater();
    else
        delete figlio;
}
