// The windows of their own that the main window opens (print layout, render viewer,
// take-off and R.A.I. reports) are top-level windows. A window manager would place them;
// without one they appear at the screen's corner, over the main window's menu bar. They
// are shown through here, so each first shows centred on the main window and afterwards
// where it was left.
#ifndef FINESTRESTRUMENTO_H
#define FINESTRESTRUMENTO_H

class QWidget;

namespace finestreStrumento {

// Shows `finestra` in front of `principale`, restored when minimised, raised and made
// active. Before its first show it is centred on `principale`, inside the screen's
// available area; a window already placed keeps its place.
void mostra(QWidget* finestra, const QWidget* principale);

}

#endif // FINESTRESTRUMENTO_H
