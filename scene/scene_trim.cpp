// The trim tool's press: the line the segments are to meet is taken from what the press
// snapped to, and the segments of the tool's list are fitted to it. The tool ends at the
// press whatever it found.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "editing/sub1_unit.h"
#include "scene/riferimentotrim.h"

void Scene::premiTrim()
{
    MainWindow* win = m_mainWin;
    if (const std::optional<QLineF> riferimento = riferimentoTrim(m_tipoSel, selectedLine(), itemClick))
        subTrimSegmenti(*riferimento, m_currentList, win);

    itemClick = nullptr;
    win->resetSceneMode();
    segToDraw = nullptr;
    // The arming command forced the axis snap on for this press only.
    win->gPOG.aggancioAsse = win->salvaAggancioAsse;
}
