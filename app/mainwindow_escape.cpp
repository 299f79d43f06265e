// The Escape flag that long operations poll to learn that the user wants them to stop.
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "scene/scene.h"

void MainWindow::setIsEscapePressed(bool premuto)
{
    m_isEscapePressed = premuto;
    if (!m_scene)
        return;
    if (TextWithBackground* misura = m_scene->label_Measure())
        misura->hide();
    m_scene->setModoDisegno(modoDisegno);
    qCDebug(logApp) << "ECAPE premuto";
}
