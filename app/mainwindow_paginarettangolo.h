// The rectangle page of the properties panel.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Rectangle page (mainwindow_paginarettangolo.cpp) -----------------------------
    // Each field acts when its text was changed: on the selected rectangles, or on the
    // default rectangle with none selected; a side of 0 or less is refused.
    void on_lineEditBase_editingFinished();
    void on_lineEditAltezza_editingFinished();
    void on_lineEditQuotaR_editingFinished();
    void on_lineEditAltezzaR_editingFinished();
    void on_checkBoxCollegati_2_clicked(bool collegati);
    // Rectangle, box, pyramid.
    void on_comboBoxRettangolo_currentIndexChanged(int indice);
    void on_comboBoxMaterialeR_currentIndexChanged(int indice);
    void on_checkBox_bordovisibileRettangolo_clicked(bool visibile);
    void on_checkBox_sfondoopacorett_clicked(bool opaco);
    void on_checkBox_visualizzapoligoni_2_clicked(bool visibili);
    void on_comboBox_tipologia_rettangoli_currentIndexChanged(int indice);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaPaginaRettangolo(); // mainwindow_paginarettangolo.cpp
