// The form of the print-layout window, written by hand: object names, order and texts
// are what the window's slots are connected by, so keep them as they are.
#ifndef FORMPRINTLAYOUTWINDOW_H
#define FORMPRINTLAYOUTWINDOW_H

#include <QtGlobal>

// Declaring the classes is enough for pointers; code that uses a member needs that class's own
// header.
class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QWidget;
class GraphicsViewPrintPreview;

// Plain holder of pointers to the widgets and actions of one window. Qt's object tree deletes the
// widgets, and deleting this object frees just the pointers.
class Ui_PrintLayoutWindow
{
public:
    // Denominators of the print-scale combo, by entry.
    static constexpr int kNumeroScale = 29;
    // Needs no form instance. The argument is an index of the scale combo; -1 is accepted and
    // yields the fallback denominator.
    static qreal denominatoreScala(int indice);

    // Null until setupUi has run. The member names double as object names, on which the connection
    // of slots depends.
    QAction* actionFormato_di_stampa = nullptr;
    QAction* actionStampa = nullptr;
    QAction* actionDWH_DXF = nullptr;
    QAction* actionImmagine = nullptr;
    QAction* actionPDF = nullptr;
    QAction* actionPorta_sopra = nullptr;
    QAction* actionPorta_sotto = nullptr;
    QAction* actionCancella = nullptr;
    QAction* actionDimensione_disegno = nullptr;
    QAction* actionSVG = nullptr;
    QAction* actionAggiorna = nullptr;
    QAction* actionTavola = nullptr;
    QAction* actionDimensione_reale = nullptr;
    QAction* actionZoom_Piu = nullptr;
    QAction* actionZoom_Meno = nullptr;
    QAction* actionZoom_selezione = nullptr;
    QAction* actionChiudi = nullptr;
    QAction* actionRiporta_dentro = nullptr;
    QAction* actionCambia_piano_selezionato = nullptr;
    QAction* actionDuplica_tavola = nullptr;
    // The central widget holds the splitter, which holds the view and the strip of controls.
    QWidget* centralwidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QSplitter* splitter = nullptr;
    GraphicsViewPrintPreview* graphicsView = nullptr;
    QWidget* parametri = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lineEdit_x = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* lineEdit_y = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* lineEdit_scala = nullptr;
    QComboBox* comboScalaStampa = nullptr;
    QCheckBox* checkBox_mostrapagine = nullptr;
    QComboBox* comboBox_pianiimpaginati = nullptr;
    QPushButton* pushButton_cambiaPiano = nullptr;
    QPushButton* pushButtonAggiungiPiano = nullptr;
    QComboBox* comboBox_Tavole = nullptr;
    QPushButton* pushButtonAggiungiPiano_2 = nullptr;
    QMenuBar* menubar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuEsporta = nullptr;
    QMenu* menuModifica = nullptr;
    QMenu* menuTavola = nullptr;
    QMenu* menuZoom = nullptr;
    QStatusBar* statusbar = nullptr;
    QToolBar* toolBar = nullptr;

    // Fills the pointers above, then writes the texts and connects the slots.
    void setupUi(QMainWindow* window);
    // Requires setupUi first, since it dereferences the pointers without checking.
    void retranslateUi(QMainWindow* window);
};

namespace Ui {
// Gives the form its name in the Ui namespace; it adds nothing, so changes go in the base class.
class PrintLayoutWindow : public Ui_PrintLayoutWindow
{
};
}

#endif // FORMPRINTLAYOUTWINDOW_H
