// The defaults block and the settings records read and written with it.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Defaults block and settings records (mainwindow_default.cpp, mainwindow_impostazioni.cpp)
    // The defaults block: the template elements and the working environment, stored in
    // documents and in the defaults settings file. A damaged block marks the stream and
    // leaves everything as it was.
    void serializeDefault(QDataStream& s);
    void deserializeDefault(QDataStream& s);
    // Reads the defaults settings file: the user's, else the program's; none is no error.
    void leggiDefault();
    // Makes every template element the window lacks.
    void creaElementiDefault();
    // The unit and sun records.
    void saveParametriUnitaMisura(QDataStream& s);
    void openParametriUnitaMisura(QDataStream& s);
    void saveParametriSole(QDataStream& s);
    void leggiParametriSole(QDataStream& s);
