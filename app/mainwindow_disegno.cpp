// The window's side of drawing in the plan.
#include "app/mainwindow.h"

#include "core/globaliunit.h"

void MainWindow::incrementaOperazioni()
{
    ++m_numOperazioni;
}
