/*
 * Holds the pointers to the main window's widgets and the two methods that create them and set
 * their texts. The widgets belong to the window passed to setupUi(), so an object of this class
 * must not delete them or use them after the window is gone.
 */
#pragma once
// The main window's form, built in code: the widgets carry the object names the window's
// slots are connected to by name.
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QWidget;

class FormMainWindow
{
public:
    // Call it once per window, before anything reads the pointers below.
    void setupUi(QMainWindow *finestra);
    // Needs the widgets, so it is valid only after setupUi(), which already calls it once.
    void retranslateUi(QMainWindow *finestra);

    // Null until setupUi() has run; from then on they are non-owning pointers into the window's
    // object tree.
    QAction *actionAbout_QT = nullptr;
    QWidget *centralWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QPushButton *pushButton = nullptr;
    QGroupBox *groupBox = nullptr;
    QCheckBox *checkBox_boundingBox = nullptr;
    QCheckBox *checkBox_Axes = nullptr;
    QLabel *label = nullptr;
    QSlider *horizontalSlider_Section = nullptr;
    QCheckBox *checkBox_onlySez = nullptr;
    QLineEdit *lineEdit_spes = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_point_size = nullptr;
    QSlider *horizontalSlider_Size = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *comboBox_view = nullptr;
    QPushButton *pushButton_Reset = nullptr;
    QPushButton *pushButton_Open = nullptr;
    QPushButton *pushButton_image = nullptr;
    QPushButton *pushButton_info = nullptr;
    QPushButton *pushButton_up = nullptr;
    QPushButton *pushButton_left = nullptr;
    QPushButton *pushButton_right = nullptr;
    QPushButton *pushButton_down = nullptr;
    QPushButton *pushButton_create_mesh = nullptr;
    QPushButton *pushButton_exit = nullptr;
    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QToolBar *mainToolBar = nullptr;
    QStatusBar *statusBar = nullptr;
};
