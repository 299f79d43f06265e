// The main window shown with its plan as large as on a desktop: a plan of a few hundred
// pixels would zoom a large drawing out far enough that every element's pick margin
// (a fixed number of screen pixels) covers hundreds of drawing units.
#ifndef VISTABENCH_H
#define VISTABENCH_H

#include "app/mainwindow.h"
#include "scene/graphicsview.h"

#include <QApplication>
#include <QSize>

inline const QSize kVistaDesktopBench(1600, 1000);

inline void mostraConVistaDesktop(MainWindow& win, QSize vista = kVistaDesktopBench)
{
    win.show();
    // The window grows by what its docks and bars take, so that the plan gets the size.
    win.resize(win.size() + vista - win.m_view->viewport()->size());
    QApplication::processEvents();
}

#endif // VISTABENCH_H
