// Where the origin tool hands its point over: the origin in use moves to the released
// point (the global one only after the user's confirmation).
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "editing/sub1_unit.h"

void Scene::consegnaOrigine(QPointF punto)
{
    qCDebug(logScena) << "Scene: origin picked at" << punto;
    if (m_mainWin)
        subFissaOrigine(m_mainWin, punto);
}
