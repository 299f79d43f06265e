/*
 * Switches an element that is already in place between present and deleted by its flags, without
 * taking it out of the scene. redo and undo mirror each other: visibility, the deleted mark, what
 * depends on the element, then the window's modified state. Both ask for the element and the
 * window anew each time, because either may be gone when the stack runs them.
 */
#include "commands/addcommand.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "commands/servizicomandi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoobjrec.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>

AddCommand::AddCommand(QGraphicsItem* item, QGraphicsScene* scene, QGraphicsItem* parentItem, bool clearSelection,
                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , myCustomItem(item)
    , myGraphicsScene(scene)
    , m_clearSelection(clearSelection)
{
    Q_UNUSED(parentItem);
    // A null item is accepted and named as a generic element.
    const bool segmento = item && item->type() == tipoItem(TYPE_SEGMENTI);
    setText(QObject::tr("Aggiungi %1").arg(segmento ? QObject::tr("linea") : QObject::tr("elemento"), 0, QLatin1Char(' ')));
}

AddCommand::~AddCommand() = default;

MainWindow* AddCommand::finestra() const
{
    return serviziComandi::finestraDellaScena(myGraphicsScene);
}

// Pushing the command on a QUndoStack calls this at once, so it must do no harm to an element that
// is already shown.
void AddCommand::redo()
{
    QGraphicsItem* item = myCustomItem.get();
    if (!item)
        return;
    item->setVisible(true);
    item->setEnabled(true);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(item)) {
        // The mark changes before the wall is redone, so that the opening already has its new
        // state by then; undo keeps the same order.
        elemento->setDeleted(false);
        serviziComandi::oggettoTorna(serviziComandi::comeOggetto(item));
        if (CTipoAperturaRec* apertura = serviziComandi::comeApertura(item)) {
            serviziComandi::rifaiMuroDellApertura(apertura);
            serviziComandi::mostraAperturaNelPannello(apertura, finestra());
        }
    }
    if (m_clearSelection && myGraphicsScene)
        myGraphicsScene->clearSelection();
    if (MainWindow* win = finestra())
        win->setWindowModified(true);
}

void AddCommand::undo()
{
    MainWindow* win = finestra();
    if (myCustomItem.isNull()) {
        if (win)
            win->setWindowModified(true);
        return;
    }
    QGraphicsItem* item = myCustomItem.get();
    if (!item)
        return;
    item->setVisible(false);
    item->setEnabled(false);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(item)) {
        elemento->setDeleted(true);
        serviziComandi::oggettoVa(serviziComandi::comeOggetto(item));
        serviziComandi::rifaiMuroDellApertura(serviziComandi::comeApertura(item));
    }
    if (win)
        win->setWindowModified(true);
}
