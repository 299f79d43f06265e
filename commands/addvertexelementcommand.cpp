#include "commands/addvertexelementcommand.h"

#include "commands/rimozionevertice.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QObject>

AddVertexElementCommand::AddVertexElementCommand(QGraphicsItem* item, int index, QPointF point, Scene* graphicsScene)
    : myCustomItem(item)
    , myPoint(point)
    , myIndex(index)
    , myGraphicsScene(graphicsScene)
{
    setText(QObject::tr("Aggiungi punto"));
}

void AddVertexElementCommand::redo()
{
    QGraphicsItem* elemento = myCustomItem.get();
    auto* s = dynamic_cast<Scene*>(myGraphicsScene.data());
    if (!s || !elemento)
        return;
    // The contours as they were: the insertion moves those after the new vertex on.
    if (const auto* poligono = elemento->type() == tipoItem(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(elemento)
                                                                         : nullptr)
        m_contorni = poligono->m_listCountour;
    s->addVertexItemPoint(elemento, myIndex, myPoint);
}

void AddVertexElementCommand::undo()
{
    auto* elemento = dynamic_cast<CTipoSolSpezRec*>(myCustomItem.get());
    if (!elemento)
        return;
    // The redo put the point after vertex myIndex, or before it when myIndex was the
    // last vertex then (one before the last now).
    const int n = int(elemento->polygon().size());
    rimozioneVertice::rimuovi(elemento, myIndex == n - 2 ? myIndex : myIndex + 1, m_contorni);
}
