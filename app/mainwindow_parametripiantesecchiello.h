// Launchers of the plan parameters and of the bucket-fill preferences.
#ifndef MAINWINDOW_PARAMETRIPIANTESECCHIELLO_H
#define MAINWINDOW_PARAMETRIPIANTESECCHIELLO_H

class MainWindow;

namespace lanciatoriParametri {

// "Parametri Piante ..." and "Preferenze secchiello" each run their dialog modally over
// `finestra`, which applies what the user confirms.
void collega(MainWindow& finestra);

}

#endif // MAINWINDOW_PARAMETRIPIANTESECCHIELLO_H
