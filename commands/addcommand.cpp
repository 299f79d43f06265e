#include "commands/addcommand.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "commands/servizicomandi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QObject>

namespace {
// Library objects also update their frames when they come and go.
const std::initializer_list<int> kTipiCollegatiAggiunta = {tipoItem(TYPE_OGGETTI)};

// The wall of an opening that comes or goes is cut anew, in plan and in 3D.
void rifaiMuroDellApertura(QGraphicsItem* item)
{
    if (item->type() != tipoItem(TYPE_OPENING))
        return;
    const auto* apertura = dynamic_cast<const CTipoAperturaRec*>(item);
    CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr;
    if (!muro)
        return;
    muro->recalculateOpeningPos();
    muro->updateOpening();
    muro->update3D();
    muro->creaPolSolai();
}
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
    QGraphicsItem* item = myCustomItem.get();
    if (!item)
        return;
    item->setVisible(true);
    item->setEnabled(true);
    if (auto* elemento = dynamic_cast<CTipiElementi*>(item)) {
        elemento->setDeleted(false);
        serviziComandi::avvisaSeNonDisponibile(item, "AddCommand::redo", kTipiCollegatiAggiunta);
        rifaiMuroDellApertura(item);
        if (item->type() == tipoItem(TYPE_OPENING))
            serviziComandi::avvisaNonDisponibile("AddCommand::redo",
                                                 "selecting the opening and showing its materials in the panel");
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
        serviziComandi::avvisaSeNonDisponibile(item, "AddCommand::undo", kTipiCollegatiAggiunta);
        rifaiMuroDellApertura(item);
    }
    if (myGraphicsScene)
        myGraphicsScene->update();
    if (win)
        win->setWindowModified(true);
}
