// The render viewer's form: the tool bar row above the picture, the menus, the actions
// and the status bar, each reachable by the member named after its object name. The
// form owns nothing: the widgets belong to the window.
#ifndef FORMOSPRAYVIEWER_H
#define FORMOSPRAYVIEWER_H

class QAction;
class QComboBox;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Ui {

class OSPRayViewerMain
{
public:
    // Builds the widgets on `finestra`, sets their texts and binds the window's
    // on_<object>_<signal> slots by name.
    void setupUi(QMainWindow* finestra);
    void retranslateUi(QMainWindow* finestra);

    QAction* actionRefresh = nullptr;
    QAction* actionCentra = nullptr;
    QAction* actionCopia = nullptr;
    QAction* actionPreferenze = nullptr;
    QAction* actionStop_rendering = nullptr;
    QAction* actionSalva = nullptr;
    QAction* actionLuci = nullptr;
    QAction* actionMaterali = nullptr;
    QAction* actionCambia_materiali = nullptr;
    QAction* actionChiudi = nullptr;

    QWidget* centralwidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QToolButton* toolButton_startstop = nullptr;
    QToolButton* toolButton_copy = nullptr;
    QToolButton* toolButton_save = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinBox_numRIflessioni = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* spinBox_numIterazioni = nullptr;
    QComboBox* comboBox = nullptr;
    QToolButton* toolButton_preferenze = nullptr;
    QToolButton* toolButton_materiali = nullptr;
    QToolButton* toolButton_cambiaMat = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QGraphicsView* graphicsView = nullptr;

    QMenuBar* menubar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuModifica = nullptr;
    QMenu* menuRendering = nullptr;
    QStatusBar* statusbar = nullptr;
};

} // namespace Ui

#endif // FORMOSPRAYVIEWER_H
