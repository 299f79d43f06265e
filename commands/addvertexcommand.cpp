#include "commands/addvertexcommand.h"

#include "commands/rimozionevertice.h"
#include "elements/ctiposolspezrec.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QObject>

AddVertexCommand::AddVertexCommand(QGraphicsItem* item, Scene* graphicsScene)
    : myCustomItem(item)
    , myGraphicsScene(graphicsScene)
{
    setText(QObject::tr("Aggiungi punto"));
}

Scene* AddVertexCommand::scena() const
{
    return dynamic_cast<Scene*>(myGraphicsScene.data());
}

void AddVertexCommand::redo()
{
    QGraphicsItem* grip = myCustomItem.get();
    if (Scene* s = scena(); s && grip)
        s->addVertexItem(grip, tCompl);
}

void AddVertexCommand::undo()
{
    auto* grip = dynamic_cast<RectHandle*>(myCustomItem.get());
    auto* elemento = grip ? dynamic_cast<CTipoSolSpezRec*>(grip->parentItem()) : nullptr;
    if (!elemento)
        return;
    // The redo put the vertex after the grip's one, or before it at the last vertex,
    // where the grip now stands one further on.
    const int i = grip->index();
    const int n = int(elemento->polygon().size());
    rimozioneVertice::rimuovi(elemento, i < n - 1 ? i + 1 : i - 1, tCompl);
}
