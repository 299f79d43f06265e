// The Modella menu's generators.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // The floor-and-roof generator and the 2D-to-3D converter (mainwindow_strutture2d3d.cpp).
    void on_actionFloorAndRoof_triggered();
    void on_actionSuper2Dto3D_triggered();

    // ---- Extrusion and spiral stair generators (mainwindow_generatoriscala.cpp) --------
    void on_actionEstrusione_triggered();
    void on_actionSpiralStair_triggered();
    // ---- Railing and solid-of-revolution generators (mainwindow_generatorimodella.cpp) -
    void on_actionSuperRailing_triggered();
    void on_actionSuperRot_triggered();

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaGeneratoriModella(); // mainwindow_generatorimodella.cpp
    void collegaGeneratoriScala(); // mainwindow_generatoriscala.cpp
    void collegaStrutture2d3d(); // mainwindow_strutture2d3d.cpp
