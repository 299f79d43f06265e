// The points a tool collects for an operation that this version does not have yet.
// Each hand-off is one function, so that connecting the operation later touches nothing
// else; until then the user is told and the drawing stays as it was.
#include "scene/scene.h"

#include "core/categorielog.h"
#include "core/nondisponibile.h"

void Scene::consegnaOrigine(QPointF punto)
{
    qCDebug(logScena) << "Scene: origin picked at" << punto;
    nonDisponibile::strumento(m_mainWin, tr("Fissa origine"));
}
