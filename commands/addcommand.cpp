#include "commands/addcommand.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/utilitytavem.h"
#include "commands/servizicomandi.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>

namespace {
// Library objects (with their frames) and openings (with their walls) also update what
// they are linked to when they come and go.
const std::initializer_list<int> kTipiCollegati = {tipoItem(TYPE_OGGETTI), tipoItem(TYPE_OPENING)};
}

AddCommand::AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem, bool clearSelection,
                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , myCustomItem(item)
    , myGraphicsScene(scene)
    , m_clearSelection(clearSelection)
{
    Q_UNUSED(parentItem);
    const bool segmento = item && item->type() == tipoItem(TYPE_SEGMENTI);
    setText(QObject::tr("Aggiungi %1").arg(segmento ? QObject::tr("linea") : QObject::tr("elemento"), 0, QLatin1Char(' ')));
}

AddCommand::~AddCommand() = default;

MainWindow* AddCommand::finestra() const
{
    return serviziComandi::finestraDellaScena(myGraphicsScene);
}

void AddCommand::redo()
{
    if (!myCustomItem || !utility::myGraphicsItemValid(myCustomItem))
        return;
    myCustomItem->setVisible(true);
    myCustomItem->setEnabled(true);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(myCustomItem)) {
        elemento->setDeleted(false);
        serviziComandi::avvisaSeNonDisponibile(myCustomItem, "AddCommand::redo", kTipiCollegati);
    }
    if (m_clearSelection && myGraphicsScene)
        myGraphicsScene->clearSelection();
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

void AddCommand::undo()
{
    MainWindow* win = finestra();
    if (!myCustomItem) {
        if (win)
            win->setWindowModified(true);
        return;
    }
    if (!utility::myGraphicsItemValid(myCustomItem))
        return;
    myCustomItem->setVisible(false);
    myCustomItem->setEnabled(false);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(myCustomItem)) {
        elemento->setDeleted(true);
        serviziComandi::avvisaSeNonDisponibile(myCustomItem, "AddCommand::undo", kTipiCollegati);
    }
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (win)
        win->setWindowModified(true);
}
