#include "formmainwindow.h"

#include "creawidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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

QPushButton *freccia(QWidget *parent, const char *nome, int x, int y, const char *icona)
{
    constexpr int lato = 36;
    constexpr int latoIcona = 32;
    auto *bottone = creaWidget<QPushButton>(parent, nome, x, y, lato, lato);
    bottone->setIcon(QIcon(QString::fromLatin1(icona)));
    bottone->setIconSize(QSize(latoIcona, latoIcona));
    bottone->setFlat(true);
    return bottone;
}

} // namespace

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
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);

    pushButton = new QPushButton(centralWidget);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMaximumWidth(150);
    verticalLayout->addWidget(pushButton);

    groupBox = new QGroupBox(centralWidget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    groupBox->setMinimumWidth(140);
    groupBox->setMaximumWidth(180);
    groupBox->setFocusPolicy(Qt::ClickFocus);
    verticalLayout->addWidget(groupBox);
    horizontalLayout->addLayout(verticalLayout);

    checkBox_boundingBox = creaWidget<QCheckBox>(groupBox, "checkBox_boundingBox", 10, 10, 151, 20);
    checkBox_boundingBox->setChecked(true);
    checkBox_boundingBox->setFocusPolicy(Qt::ClickFocus);
    checkBox_Axes = creaWidget<QCheckBox>(groupBox, "checkBox_Axes", 10, 30, 161, 20);
    checkBox_Axes->setChecked(true);
    label = creaWidget<QLabel>(groupBox, "label", 10, 60, 161, 16);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    horizontalSlider_Section = creaWidget<QSlider>(groupBox, "horizontalSlider_Section", 10, 80, 100, 22);
    horizontalSlider_Section->setOrientation(Qt::Horizontal);
    horizontalSlider_Section->setRange(0, 100);
    horizontalSlider_Section->setValue(0);
    horizontalSlider_Section->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    checkBox_onlySez = creaWidget<QCheckBox>(groupBox, "checkBox_onlySez", 10, 110, 111, 20);
    lineEdit_spes = creaWidget<QLineEdit>(groupBox, "lineEdit_spes", 10, 140, 51, 21);
    lineEdit_spes->setEnabled(false);
    lineEdit_spes->setFocusPolicy(Qt::ClickFocus);
    label_4 = creaWidget<QLabel>(groupBox, "label_4", 70, 140, 101, 16);
    label_2 = creaWidget<QLabel>(groupBox, "label_2", 10, 170, 57, 16);
    label_point_size = creaWidget<QLabel>(groupBox, "label_point_size", 40, 170, 57, 16);
    horizontalSlider_Size = creaWidget<QSlider>(groupBox, "horizontalSlider_Size", 10, 190, 141, 22);
    horizontalSlider_Size->setOrientation(Qt::Horizontal);
    horizontalSlider_Size->setRange(1, 10);
    horizontalSlider_Size->setPageStep(2);
    horizontalSlider_Size->setValue(1);
    label_3 = creaWidget<QLabel>(groupBox, "label_3", 10, 220, 57, 16);
    comboBox_view = creaWidget<QComboBox>(groupBox, "comboBox_view", 10, 240, 104, 26);
    for (int i = 0; i < 6; ++i)
        comboBox_view->addItem(QString());
    pushButton_Reset = creaWidget<QPushButton>(groupBox, "pushButton_Reset", 10, 270, 111, 32);
    pushButton_Open = creaWidget<QPushButton>(groupBox, "pushButton_Open", 10, 300, 111, 32);
    pushButton_image = creaWidget<QPushButton>(groupBox, "pushButton_image", 10, 330, 111, 32);
    pushButton_info = creaWidget<QPushButton>(groupBox, "pushButton_info", 10, 360, 112, 32);
    pushButton_up = freccia(groupBox, "pushButton_up", 45, 393, ":/Images/frecciasu.png");
    pushButton_left = freccia(groupBox, "pushButton_left", 10, 410, ":/Images/frecciasinistra.png");
    pushButton_right = freccia(groupBox, "pushButton_right", 80, 410, ":/Images/frecciadestra.png");
    pushButton_down = freccia(groupBox, "pushButton_down", 45, 428, ":/Images/frecciagiu.png");
    pushButton_create_mesh = creaWidget<QPushButton>(groupBox, "pushButton_create_mesh", -1, 463, 112, 32);
    pushButton_exit = creaWidget<QPushButton>(groupBox, "pushButton_exit", 0, 490, 112, 32);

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
    menuBar->addAction(menuFile->menuAction());
    menuFile->addAction(actionAbout_QT);

    retranslateUi(finestra);
    QMetaObject::connectSlotsByName(finestra);
}

void FormMainWindow::retranslateUi(QMainWindow *finestra)
{
    auto tr = [](const char *testo) { return QApplication::translate("MainWindow", testo); };
    finestra->setWindowTitle(tr("Points Clouds Viewer"));
    actionAbout_QT->setText(tr("About QT"));
    pushButton->setText(tr("Camera"));
    checkBox_boundingBox->setText(tr("Ingombro"));
    checkBox_Axes->setText(tr("Assi"));
    label->setText(tr("Sezione"));
    checkBox_onlySez->setText(tr("Solo sezione"));
    lineEdit_spes->setText(tr("5"));
    label_4->setText(tr("Spessore"));
    label_2->setText(tr("Size:"));
    label_point_size->setText(tr("1"));
    label_3->setText(tr("Vista"));
    const char *viste[] = {QT_TRANSLATE_NOOP("MainWindow", "Fronte"), QT_TRANSLATE_NOOP("MainWindow", "Sinistra"),
                           QT_TRANSLATE_NOOP("MainWindow", "Destra"), QT_TRANSLATE_NOOP("MainWindow", "Dietro"),
                           QT_TRANSLATE_NOOP("MainWindow", "Alto"), QT_TRANSLATE_NOOP("MainWindow", "Obliqua")};
    for (int i = 0; i < 6; ++i)
        comboBox_view->setItemText(i, tr(viste[i]));
    pushButton_Reset->setText(tr("Reset"));
    pushButton_Open->setText(tr("Apri"));
    pushButton_image->setText(tr("Immagine"));
    pushButton_info->setText(tr("Info"));
    pushButton_create_mesh->setText(tr("Mesh"));
    pushButton_exit->setText(tr("Esci"));
    menuFile->setTitle(tr("File"));
}
