/*
 * Connects the form's controls to the GL view and keeps the cloud to be meshed. Handlers write the
 * view's camera fields or call its setters, then ask for a repaint and hand the keyboard focus
 * back to the view. Changes to the clipping planes or the camera dialog's values also go through
 * setupProjection before that repaint. Dialogs for opening files and for camera and model data run
 * through the replaceable functions of interazione().
 */
#include "mainwindow.h"

#include "dialogcamerasettings.h"
#include "dialoginfomodel.h"
#include "formmainwindow.h"
#include "glwidget.h"
#include "interazione.h"
#include "testostato.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>

#include <pcl/point_cloud.h>
#include <pcl/point_types.h>

#include <cmath>

// Stays outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
static void inizializzaRisorse()
{
    // The resources live in the static library: register them before the form asks.
    Q_INIT_RESOURCE(nubilo);
}

namespace {

// Keeps the side panel and the camera button disabled while a load lets events run.
class PannelloBloccato
{
public:
    explicit PannelloBloccato(std::initializer_list<QWidget *> widgets) : bloccati(widgets)
    {
        for (QWidget *w : bloccati)
            w->setEnabled(false);
    }
    // Runs on every way out of the scope, exceptions included. The widgets end up enabled whatever
    // their state was before.
    ~PannelloBloccato()
    {
        for (QWidget *w : bloccati)
            w->setEnabled(true);
    }

private:
    QList<QWidget *> bloccati;
};

// A null pointer and a cloud without points count the same.
bool haPunti(const NuvolaPtr &nuvola)
{
    return nuvola && !nuvola->empty();
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new FormMainWindow)
{
    inizializzaRisorse();
    ui->setupUi(this);

    const QStringList posizioni = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    qDebug() << posizioni;
    // The first entry is the writable one; an empty list gives an empty string, and then no folder
    // is made.
    appDataFolder = posizioni.value(0);
    if (!appDataFolder.isEmpty() && !QDir(appDataFolder).exists())
        QDir().mkpath(appDataFolder);

    glWidget = new GLWidget(this);
    glWidget->setMainWindow(this);
    // Index 0 puts the view before the side panel, and stretch 1 lets it take the spare width.
    ui->horizontalLayout->insertWidget(0, glWidget, 1);
    setCentralWidget(ui->centralWidget);
    glWidget->setFocus();

    glWidget->loadClouds(QStringList(), nullptr, nullptr);
}

MainWindow::~MainWindow()
{
    delete ui;
}

// A cloud with points replaces whatever is held; an empty or null one is taken only while the held
// one has no points either.
void MainWindow::setCloud(NuvolaPtr nuova)
{
    // An unreadable or empty file does not take the place of a cloud that can be meshed.
    if (haPunti(nuova) || !haPunti(cloud))
        cloud = nuova;
}

void MainWindow::setTextStaus(QString testo)
{
    statusBar()->showMessage(testo);
}

void MainWindow::updateCameraStatus()
{
    statusBar()->showMessage(testoStatoCamera(glWidget->eye, glWidget->observed));
}

void MainWindow::ridisegna()
{
    // update() only schedules a paint, so several calls within one handler end in a single frame.
    glWidget->update();
    glWidget->setFocus();
}

void MainWindow::on_checkBox_boundingBox_stateChanged(int state)
{
    glWidget->setShowBoundingBox(state == Qt::Checked);
    ridisegna();
}

void MainWindow::on_checkBox_Axes_stateChanged(int state)
{
    glWidget->setShowAxes(state == Qt::Checked);
    ridisegna();
}

// The slider value is a percentage of the horizontal distance between eye and observed point,
// height left out. With offsets 300 and 400 the distance is 500, so value 20 puts the near plane
// at 100; with the section box checked and a thickness of 5, the far plane goes to 105.
void MainWindow::applicaSezione(int value)
{
    const double dx = double(glWidget->eye[0]) - glWidget->observed[0];
    const double dz = double(glWidget->eye[2]) - glWidget->observed[2];
    const double distanza = std::sqrt(dx * dx + dz * dz);
    glWidget->nearPlane = float(value * distanza / 100.0);
    // A perspective needs a near plane above zero; slider 0, or an eye straight above the observed
    // point, would give 0.
    if (!(glWidget->nearPlane > 0))
        glWidget->nearPlane = 0.1f;
    const float spessore = ui->lineEdit_spes->text().toFloat();
    if (ui->checkBox_onlySez->isChecked())
        glWidget->farPlane = spessore + glWidget->nearPlane;
    // Without the section box the far plane stays put until the near plane passes it.
    if (glWidget->nearPlane > glWidget->farPlane)
        glWidget->farPlane = glWidget->nearPlane + spessore;
    qDebug() << glWidget->eye[0] << glWidget->eye[2] << glWidget->observed[0] << glWidget->observed[2]
             << value << distanza << glWidget->nearPlane << glWidget->farPlane;
    glWidget->setupProjection(glWidget->width(), glWidget->height());
    ridisegna();
}

void MainWindow::on_horizontalSlider_Section_valueChanged(int value)
{
    applicaSezione(value);
}

// Checking saves the planes before applicaSezione overwrites them; unchecking puts them back. A
// far plane of 20000 cut to 105 thus returns to 20000, while the near plane is worked out again
// from the slider.
void MainWindow::on_checkBox_onlySez_stateChanged(int state)
{
    if (state == Qt::Unchecked) {
        glWidget->nearPlane = savedNear;
        glWidget->farPlane = savedFar;
        ui->lineEdit_spes->setEnabled(false);
    } else {
        ui->lineEdit_spes->setEnabled(true);
    }
    savedNear = glWidget->nearPlane;
    savedFar = glWidget->farPlane;
    applicaSezione(ui->horizontalSlider_Section->value());
}

// The slider has not moved, so its present value is applied again with the new thickness.
void MainWindow::on_lineEdit_spes_editingFinished()
{
    qDebug() << "finish!!";
    applicaSezione(ui->horizontalSlider_Section->value());
}

void MainWindow::on_horizontalSlider_Size_valueChanged(int value)
{
    glWidget->setPointSize(value);
    ui->label_point_size->setText(QString::number(value));
    qDebug() << value;
    ridisegna();
}

void MainWindow::on_comboBox_view_currentIndexChanged(int index)
{
    glWidget->setPointSize(ui->horizontalSlider_Size->value());
    // The numbers follow the order of the entries in the combo box: reordering those means
    // changing these. An index of -1, no selection, leaves the view alone.
    switch (index) {
    case 0: glWidget->viewFront(); break;
    case 1: glWidget->viewLeft(); break;
    case 2: glWidget->viewRight(); break;
    case 3: glWidget->viewBack(); break;
    case 4: glWidget->viewTop(); break;
    case 5: glWidget->viewOblique(); break;
    default: break;
    }
    updateCameraStatus();
    glWidget->setFocus();
}

void MainWindow::on_pushButton_up_clicked()
{
    glWidget->stepForward();
    // The status text reads the eye directly, so it has to follow the step.
    updateCameraStatus();
    glWidget->setFocus();
}

void MainWindow::on_pushButton_down_clicked()
{
    glWidget->stepBackward();
    updateCameraStatus();
    glWidget->setFocus();
}

void MainWindow::on_pushButton_left_clicked()
{
    glWidget->stepLeft();
    updateCameraStatus();
    glWidget->setFocus();
}

void MainWindow::on_pushButton_right_clicked()
{
    glWidget->stepRight();
    updateCameraStatus();
    glWidget->setFocus();
}

void MainWindow::on_pushButton_Reset_clicked()
{
    glWidget->reset();
    ui->label_point_size->setText(QStringLiteral("1"));
    // Qt signals a change only where the value differs, so handlers do not run for controls
    // already at their default; the closing ridisegna() covers that case.
    ui->checkBox_boundingBox->setChecked(true);
    ui->checkBox_onlySez->setChecked(false);
    ui->checkBox_Axes->setChecked(true);
    ui->lineEdit_spes->setText(QStringLiteral("5"));
    ui->horizontalSlider_Section->setValue(0);
    ui->horizontalSlider_Size->setValue(0);
    ridisegna();
}

void MainWindow::on_pushButton_Open_clicked()
{
    const QStringList files = nubilo::interazione().fileDaAprire(
        this, tr("Open Points Clouds"), tr("PCD (*.pcd);;All Files (*)"));
    if (files.isEmpty())
        return;
    // Declared outside the block, because the list is reported after the panel is enabled again.
    QStringList illeggibili;
    {
        // The loader lets events run: no second load, mesh or dialog may start inside it.
        PannelloBloccato blocco({ui->groupBox, ui->pushButton});
        progressBar = new QProgressBar;
        progressBar->setTextVisible(false);
        progressLabel = new QLabel(QStringLiteral("0%"));
        statusBar()->addWidget(progressBar);
        statusBar()->addWidget(progressLabel);
        statusBar()->clearMessage();
        progressBar->show();
        progressLabel->show();
        // Every open replaces what was shown, the cloud to mesh included.
        cloud.reset();
        illeggibili = glWidget->loadClouds(files, progressBar, progressLabel);
        ui->comboBox_view->setCurrentIndex(0);
        // Deleting the widgets also takes them out of the status bar; the pointers are cleared so
        // that none is left dangling.
        delete progressBar;
        delete progressLabel;
        progressBar = nullptr;
        progressLabel = nullptr;
    }
    updateCameraStatus();
    // Comes after the camera text so that the unread files replace it in the status bar.
    if (!illeggibili.isEmpty())
        statusBar()->showMessage(tr("File non letti: %1").arg(illeggibili.join(QStringLiteral(", "))));
    glWidget->setFocus();
}

void MainWindow::on_pushButton_clicked()
{
    DialogCameraSettings dialogo;
    const float camera[11] = {glWidget->eye[0],      glWidget->eye[1],      glWidget->eye[2],
                              glWidget->observed[0], glWidget->observed[1], glWidget->observed[2],
                              glWidget->up[0],       glWidget->up[1],       glWidget->up[2],
                              glWidget->nearPlane,   glWidget->farPlane};
    dialogo.setValues(glWidget->fieldWidth, glWidget->fieldOfView, camera, glWidget->backgroundColor(),
                      glWidget->isPerspective());
    // Anything but acceptance leaves the view untouched, since the dialog works on copies.
    if (nubilo::interazione().esegui(dialogo) != QDialog::Accepted)
        return;
    qDebug() << dialogo.cameraZ();
    glWidget->setRepaintBackground(true);
    glWidget->setBackgroundColor(dialogo.colore());
    glWidget->eye[0] = dialogo.cameraX();
    // The dialog's Z is the height, which the view keeps in its second component; Y and Z
    // therefore swap here and for the observed point.
    glWidget->eye[1] = dialogo.cameraZ();
    glWidget->eye[2] = dialogo.cameraY();
    glWidget->observed[0] = dialogo.osservatoX();
    glWidget->observed[1] = dialogo.osservatoZ();
    glWidget->observed[2] = dialogo.osservatoY();
    glWidget->nearPlane = dialogo.distanzaMinima();
    glWidget->farPlane = dialogo.distanzaMassima();
    glWidget->fieldOfView = dialogo.angoloDiCampo();
    glWidget->fieldWidth = dialogo.ampiezzaCampo();
    glWidget->setPerspective(dialogo.isProspettiva());
    // Comes after all the fields, so the projection is set up with the new planes, field and mode
    // together.
    glWidget->setupProjection(glWidget->width(), glWidget->height());
    ridisegna();
}

void MainWindow::on_pushButton_info_clicked()
{
    QVector3D minimo, massimo;
    glWidget->boundingBox(minimo, massimo);
    const float mn[3] = {minimo.x(), minimo.y(), minimo.z()};
    const float mx[3] = {massimo.x(), massimo.y(), massimo.z()};
    DialogInfoModel dialogo(this, glWidget->pointCount(), mn, mx);
    // The result is ignored: this dialog has nothing to apply.
    nubilo::interazione().esegui(dialogo);
    glWidget->setFocus();
}

void MainWindow::on_pushButton_create_mesh_clicked()
{
    if (haPunti(cloud))
        createMesh();
}

void MainWindow::on_pushButton_exit_clicked()
{
    // Ends the event loop, so exec() returns in main and the window is destroyed there.
    QCoreApplication::quit();
}

void MainWindow::on_actionAbout_QT_triggered()
{
    QApplication::aboutQt();
}
