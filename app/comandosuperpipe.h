// Modella → "SuperPipe": the sweep generator opened over the main window.
#ifndef COMANDOSUPERPIPE_H
#define COMANDOSUPERPIPE_H

class MainWindow;

namespace comandoSuperPipe {

// Serves the form's action by opening the sweep dialog.
void collega(MainWindow* win);

} // namespace comandoSuperPipe

#endif // COMANDOSUPERPIPE_H
