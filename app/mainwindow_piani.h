// Floors: the active floor and the floor-wide commands.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Floors (mainwindow_pianiiniziali.cpp) ------------------------------------------
    // Makes floor `index` the active one, from the floors menu.
    void chooseLayer(int index);

    // ---- Floor-wide commands (mainwindow_comandipiani.cpp) -----------------------------
    // Floor `numPiano` deleted as one undo entry "Cancella piano"; the active floor stays
    // the same floor, or the nearest one when it is the floor deleted. An index outside
    // the list, or the document's only floor, deletes nothing.
    void cancellaPiano(int numPiano);

    // ---- Floor-wide commands (mainwindow_comandipiani.cpp) -----------------------------
    // Only the active floor shown while checked; unchecking only clears the switch.
    void on_actionSolo_piano_attivo_triggered(bool checked);
