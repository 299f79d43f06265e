/*
 * Ties the side panel to the 3D view. The slots follow the on_object_signal pattern that Qt's
 * connectSlotsByName matches by name, so a renamed widget or slot loses its link without a compile
 * error. The view hands its clouds over through setCloud, and createMesh later works from the
 * pointer kept here.
 */
#pragma once
#include "nuvola.h"

#include <QMainWindow>

class FormMainWindow;
class GLWidget;
class QLabel;
class QProgressBar;

// Nubilo's window: the point view and its side panel.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Called by the view for each cloud it loads: keeps the last one that has points
    // for the surface reconstruction.
    void setCloud(NuvolaPtr nuova);
    void updateCameraStatus();
    void createMesh();

    // The other accessors lend plain pointers or copy a string, while currentCloud() returns a
    // shared pointer: a caller's copy keeps its points alive after setCloud has replaced them
    // here.
    GLWidget *view() const { return glWidget; }
    NuvolaPtr currentCloud() const { return cloud; }
    FormMainWindow *form() const { return ui; }
    QString appDataPath() const { return appDataFolder; }

public slots:
    void setTextStaus(QString testo);

private slots:
    void on_checkBox_boundingBox_stateChanged(int state);
    void on_checkBox_Axes_stateChanged(int state);
    void on_horizontalSlider_Section_valueChanged(int value);
    void on_checkBox_onlySez_stateChanged(int state);
    // editingFinished comes on Return or when the field loses focus, so a half-typed thickness is
    // not applied.
    void on_lineEdit_spes_editingFinished();
    void on_horizontalSlider_Size_valueChanged(int value);
    // This signal also comes when code changes the index, not only when the user does.
    void on_comboBox_view_currentIndexChanged(int index);
    void on_pushButton_up_clicked();
    void on_pushButton_down_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_right_clicked();
    void on_pushButton_Reset_clicked();
    void on_pushButton_Open_clicked();
    void on_pushButton_clicked();
    void on_pushButton_info_clicked();
    void on_pushButton_image_clicked();
    void on_pushButton_create_mesh_clicked();
    void on_pushButton_exit_clicked();
    void on_actionAbout_QT_triggered();

private:
    void applicaSezione(int value);
    void ridisegna();

    FormMainWindow *ui;
    GLWidget *glWidget = nullptr;
    QString appDataFolder;
    QProgressBar *progressBar = nullptr;
    QLabel *progressLabel = nullptr;
    float savedNear = 0;
    float savedFar = 0;
    // Null until setCloud has stored a cloud.
    NuvolaPtr cloud;
};
