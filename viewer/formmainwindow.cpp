/*
 * Creates the main window's widgets in code, lays them out as a side panel with menu, tool and
 * status bars, and gives them their texts. setupUi() builds the tree in a fixed order: widgets
 * with their names and starting states, then the window's bars, then the texts through
 * retranslateUi(), and last the connection of slots by name. Because the connection comes last,
 * the signals sent while the form is being filled reach no slot connected that way. Small helpers
 * make named children, arrow buttons and side-by-side pairs.
 */
#include "formmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A child of the panel with the object name its slot is connected by; the panel's layout
// places it.
template <typename W>
W *nuovo(QWidget *parent, const char *nome)
{
    // The parent owns the widget, so nothing here has to delete it. The name must match the middle
    // part of a slot called on_name_signal, or connectSlotsByName() will not join the two.
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(nome));
    return widget;
}

// A flat, fixed-size button for one arrow: a 32 pixel icon in a 36 pixel square leaves 2 pixels on
// every side, so the four stay equal whatever the style or font.
QPushButton *freccia(QWidget *parent, const char *nome, const char *icona)
{
    constexpr int lato = 36;
    constexpr int latoIcona = 32;
    auto *bottone = nuovo<QPushButton>(parent, nome);
    bottone->setFixedSize(lato, lato);
    bottone->setIcon(QIcon(QString::fromLatin1(icona)));
    bottone->setIconSize(QSize(latoIcona, latoIcona));
    bottone->setFlat(true);
    return bottone;
}

// Puts two widgets side by side, with the stretch pushing them to the left. The layout is returned
// without a parent, so the caller has to add it to another layout, which then owns it.
QHBoxLayout *riga(QWidget *a, QWidget *b)
{
    auto *r = new QHBoxLayout();
    r->addWidget(a);
    r->addWidget(b);
    r->addStretch(1);
    return r;
}

// Supplies tr() with the "MainWindow" translation context, since FormMainWindow is not a QObject
// and has no tr() of its own. The QT_TRANSLATE_NOOP entries further down must use the same
// context, or their translations would not be found.
struct TestiFinestra {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

} // namespace

// Has to run before any member is used, as the pointers are null until then. The window ends up as
// the ancestor of the widgets and deletes them with itself; this class only keeps pointers to
// them.
void FormMainWindow::setupUi(QMainWindow *finestra)
{
    if (finestra->objectName().isEmpty())
        finestra->setObjectName(QStringLiteral("MainWindow"));
    finestra->resize(757, 654);
    finestra->setFocusPolicy(Qt::NoFocus);

    actionAbout_QT = new QAction(finestra);
    actionAbout_QT->setObjectName(QStringLiteral("actionAbout_QT"));

    centralWidget = new QWidget(finestra);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    horizontalLayout = new QHBoxLayout(centralWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // Made without a parent because centralWidget already has its own top-level layout;
    // horizontalLayout takes it over in addLayout().
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);

    pushButton = new QPushButton(centralWidget);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    verticalLayout->addWidget(pushButton);

    // The side panel takes the width its contents need and no more: the view gets the rest.
    groupBox = new QGroupBox(centralWidget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox->setFocusPolicy(Qt::ClickFocus);
    verticalLayout->addWidget(groupBox);
    horizontalLayout->addLayout(verticalLayout);
    auto *pannello = new QVBoxLayout(groupBox);
    pannello->setSpacing(4);

    checkBox_boundingBox = nuovo<QCheckBox>(groupBox, "checkBox_boundingBox");
    // Changing the state here sends a signal, but no slot is connected by name yet, so the
    // starting tick does not trigger the window's handlers.
    checkBox_boundingBox->setChecked(true);
    checkBox_boundingBox->setFocusPolicy(Qt::ClickFocus);
    pannello->addWidget(checkBox_boundingBox);
    checkBox_Axes = nuovo<QCheckBox>(groupBox, "checkBox_Axes");
    checkBox_Axes->setChecked(true);
    pannello->addWidget(checkBox_Axes);
    label = nuovo<QLabel>(groupBox, "label");
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    pannello->addWidget(label);
    horizontalSlider_Section = nuovo<QSlider>(groupBox, "horizontalSlider_Section");
    horizontalSlider_Section->setOrientation(Qt::Horizontal);
    horizontalSlider_Section->setRange(0, 100);
    horizontalSlider_Section->setValue(0);
    pannello->addWidget(horizontalSlider_Section);
    checkBox_onlySez = nuovo<QCheckBox>(groupBox, "checkBox_onlySez");
    pannello->addWidget(checkBox_onlySez);
    lineEdit_spes = nuovo<QLineEdit>(groupBox, "lineEdit_spes");
    // Starts disabled; its first text is written by retranslateUi().
    lineEdit_spes->setEnabled(false);
    lineEdit_spes->setFocusPolicy(Qt::ClickFocus);
    // Wide enough for a thickness of a few digits.
    lineEdit_spes->setMaximumWidth(lineEdit_spes->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    label_4 = nuovo<QLabel>(groupBox, "label_4");
    pannello->addLayout(riga(lineEdit_spes, label_4));
    label_2 = nuovo<QLabel>(groupBox, "label_2");
    label_point_size = nuovo<QLabel>(groupBox, "label_point_size");
    pannello->addLayout(riga(label_2, label_point_size));
    horizontalSlider_Size = nuovo<QSlider>(groupBox, "horizontalSlider_Size");
    horizontalSlider_Size->setOrientation(Qt::Horizontal);
    // The starting value 1 is the lower end of the range and agrees with the "1" that
    // retranslateUi() writes into label_point_size.
    horizontalSlider_Size->setRange(1, 10);
    horizontalSlider_Size->setPageStep(2);
    horizontalSlider_Size->setValue(1);
    pannello->addWidget(horizontalSlider_Size);
    label_3 = nuovo<QLabel>(groupBox, "label_3");
    pannello->addWidget(label_3);
    comboBox_view = nuovo<QComboBox>(groupBox, "comboBox_view");
    // Six empty entries are made first because setItemText() in retranslateUi() changes existing
    // items and adds none. The count here and the length of the list of view names must stay
    // equal.
    for (int i = 0; i < 6; ++i)
        comboBox_view->addItem(QString());
    pannello->addWidget(comboBox_view);
    pushButton_Reset = nuovo<QPushButton>(groupBox, "pushButton_Reset");
    pannello->addWidget(pushButton_Reset);
    pushButton_Open = nuovo<QPushButton>(groupBox, "pushButton_Open");
    pannello->addWidget(pushButton_Open);
    pushButton_image = nuovo<QPushButton>(groupBox, "pushButton_image");
    pannello->addWidget(pushButton_image);
    pushButton_info = nuovo<QPushButton>(groupBox, "pushButton_info");
    pannello->addWidget(pushButton_info);
    // The four arrows as a cross.
    auto *frecce = new QGridLayout();
    // In a grid of three by three the arrows take the middle cell of each edge: up (0,1), left
    // (1,0), right (1,2), down (2,1). The centre and the corners stay empty.
    frecce->setSpacing(0);
    pushButton_up = freccia(groupBox, "pushButton_up", ":/Images/frecciasu.png");
    frecce->addWidget(pushButton_up, 0, 1);
    pushButton_left = freccia(groupBox, "pushButton_left", ":/Images/frecciasinistra.png");
    frecce->addWidget(pushButton_left, 1, 0);
    pushButton_right = freccia(groupBox, "pushButton_right", ":/Images/frecciadestra.png");
    frecce->addWidget(pushButton_right, 1, 2);
    pushButton_down = freccia(groupBox, "pushButton_down", ":/Images/frecciagiu.png");
    frecce->addWidget(pushButton_down, 2, 1);
    pannello->addLayout(frecce);
    pushButton_create_mesh = nuovo<QPushButton>(groupBox, "pushButton_create_mesh");
    pannello->addWidget(pushButton_create_mesh);
    pushButton_exit = nuovo<QPushButton>(groupBox, "pushButton_exit");
    pannello->addWidget(pushButton_exit);
    // Takes up the spare height, so the controls stay packed at the top when the window grows.
    pannello->addStretch(1);

    finestra->setCentralWidget(centralWidget);
    menuBar = new QMenuBar(finestra);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuFile = new QMenu(menuBar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    finestra->setMenuBar(menuBar);
    mainToolBar = new QToolBar(finestra);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    finestra->addToolBar(Qt::TopToolBarArea, mainToolBar);
    statusBar = new QStatusBar(finestra);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    finestra->setStatusBar(statusBar);
    // Being a child of the menu bar does not show the menu; adding its menuAction() does.
    menuBar->addAction(menuFile->menuAction());
    menuFile->addAction(actionAbout_QT);

    // The texts go in before the slots are connected: setText() on the line edit emits
    // textChanged, which would otherwise reach a handler while the window is still being built.
    retranslateUi(finestra);
    // Searches the window's descendants by object name, so it must follow the creation, naming and
    // parenting of every widget that has such a slot. A widget added after this call has to be
    // connected by hand.
    QMetaObject::connectSlotsByName(finestra);
}

// Creates nothing, so it can be called again after setupUi() when the language changes. The "5" of
// the thickness and the "1" of the point size are written here too, so each call puts those two
// starting texts back.
void FormMainWindow::retranslateUi(QMainWindow *finestra)
{
    finestra->setWindowTitle(TestiFinestra::tr("Points Clouds Viewer"));
    actionAbout_QT->setText(TestiFinestra::tr("About QT"));
    pushButton->setText(TestiFinestra::tr("Camera"));
    checkBox_boundingBox->setText(TestiFinestra::tr("Ingombro"));
    checkBox_Axes->setText(TestiFinestra::tr("Assi"));
    label->setText(TestiFinestra::tr("Sezione"));
    checkBox_onlySez->setText(TestiFinestra::tr("Solo sezione"));
    lineEdit_spes->setText(TestiFinestra::tr("5"));
    label_4->setText(TestiFinestra::tr("Spessore"));
    label_2->setText(TestiFinestra::tr("Size:"));
    label_point_size->setText(TestiFinestra::tr("1"));
    label_3->setText(TestiFinestra::tr("Vista"));
    // The position in this list is the combo box index: 0 is Fronte, 3 is Dietro, 5 is Obliqua.
    // Code that picks a view by index depends on this order, not on the translated text.
    const char *viste[] = {QT_TRANSLATE_NOOP("MainWindow", "Fronte"), QT_TRANSLATE_NOOP("MainWindow", "Sinistra"),
                           QT_TRANSLATE_NOOP("MainWindow", "Destra"), QT_TRANSLATE_NOOP("MainWindow", "Dietro"),
                           QT_TRANSLATE_NOOP("MainWindow", "Alto"), QT_TRANSLATE_NOOP("MainWindow", "Obliqua")};
    for (int i = 0; i < 6; ++i)
        comboBox_view->setItemText(i, TestiFinestra::tr(viste[i]));
    pushButton_Reset->setText(TestiFinestra::tr("Reset"));
    pushButton_Open->setText(TestiFinestra::tr("Apri"));
    pushButton_image->setText(TestiFinestra::tr("Immagine"));
    pushButton_info->setText(TestiFinestra::tr("Info"));
    pushButton_create_mesh->setText(TestiFinestra::tr("Mesh"));
    pushButton_exit->setText(TestiFinestra::tr("Esci"));
    menuFile->setTitle(TestiFinestra::tr("File"));
}
