// The trim tool's press: the line the segments are to meet is taken from what the press
// snapped to. Trimming to it is not in this version: a press that finds a reference says
// so and changes nothing. The tool ends at the press whatever it found.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/nondisponibile.h"
#include "scene/riferimentotrim.h"

void Scene::premiTrim()
{
    MainWindow* win = m_mainWin;
    if (riferimentoTrim(m_tipoSel, selectedLine(), itemClick))
        nonDisponibile::comando(strumentoNonDisponibile(kSetTrim));

    itemClick = nullptr;
    win->resetSceneMode();
    segToDraw = nullptr;
    // The arming command forced the axis snap on for this press only.
    win->gPOG.aggancioAsse = win->salvaAggancioAsse;
}
