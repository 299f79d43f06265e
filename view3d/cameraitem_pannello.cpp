// The camera page of the properties panel as the camera fills it. Every widget is set
// with its signals blocked: filling the page is no edit.
#include "view3d/cameraitem.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "styles/colorbutton.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The section slider shows the near clip as a share of the sight line: a value v puts
// it at 2 d v / 100.
constexpr qreal kMetaSezione = 0.5;
constexpr qreal kCentesimiSezione = 100;
constexpr qreal kCentesimiIntensitaAmbiente = 100;

// A missing field is skipped. The blocker lives to the end of the function, so setText() sends no
// textChanged and the edit handlers do not run.
void scriviCampo(QLineEdit* campo, const QString& testo)
{
    if (!campo)
        return;
    const QSignalBlocker muto(campo);
    campo->setText(testo);
}

} // namespace

void cameraItem::aggiornaCampiPannello()
{
    MainWindow* win = myDocument();
    if (!win || !win->ui)
        return;
    const Ui::MainWindow* ui = win->ui;
    const MyFormatter& coordinate = win->FormatCoordinate();
    // The ends are mapped to the scene because this also runs while pos() may hold an offset not
    // yet folded into the line.
    const QPointF occhio = mapToScene(line().p1());
    const QPointF osservato = mapToScene(line().p2());
    scriviCampo(ui->lineEdit_XCamera, coordinate.formatReal(occhio.x()));
    // The scene's y grows downwards and the page shows it growing upwards: an eye at scene y -250
    // reads 250. Code that reads the field back must turn the sign again.
    scriviCampo(ui->lineEdit_YCamera, coordinate.formatReal(-occhio.y()));
    scriviCampo(ui->lineEdit_XOsservato, coordinate.formatReal(osservato.x()));
    scriviCampo(ui->lineEdit_YOsservato, coordinate.formatReal(-osservato.y()));
    scriviCampo(ui->lineEdit_DistanzaMinima, coordinate.formatReal(m_distanzaMinima));
    scriviCampo(ui->lineEdit_DistanzaMassima, coordinate.formatReal(m_distanzaMassima));
}

void cameraItem::fillUserFields(MainWindow* win)
{
    if (!win || !win->ui || !win->camera())
        return;
    cameraItem* c = win->camera();
    const Ui::MainWindow* ui = win->ui;
    const MyFormatter& coordinate = win->FormatCoordinate();

    c->aggiornaCampiPannello();
    if (ui->checkBox_camera_visibile) {
        const QSignalBlocker muto(ui->checkBox_camera_visibile);
        ui->checkBox_camera_visibile->setChecked(c->vedicamera());
    }
    if (ui->checkBox_lineeCamera) {
        const QSignalBlocker muto(ui->checkBox_lineeCamera);
        // The lines' box can be used only while the camera is visible, but it still shows the
        // stored choice.
        ui->checkBox_lineeCamera->setEnabled(c->vedicamera());
        ui->checkBox_lineeCamera->setChecked(c->vediLineeCamera());
    }
    scriviCampo(ui->lineEdit_ZCamera, coordinate.formatReal(c->altezzaCamera()));
    scriviCampo(ui->lineEdit_ZOsservato, coordinate.formatReal(c->altezzaOsservato()));
    scriviCampo(ui->lineEdit_AngoloCampo, win->FormatAngle().formatReal(c->angoloCampo()));
    scriviCampo(ui->lineEdit_AmpiezzaCampo, coordinate.formatReal(c->ampiezzaCampo()));

    if (ui->comboBox_tipoproiezione) {
        const QSignalBlocker muto(ui->comboBox_tipoproiezione);
        ui->comboBox_tipoproiezione->setCurrentIndex(c->tipoproiezione());
    }
    // The combo box was set with its signals blocked, so the window must be told of the projection
    // directly.
    win->setTipoProiezione(c->tipoproiezione());

    if (ui->pushButton_ColoreLuceAmbiente)
        ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(win->luceAmbiente.colore));
    if (ui->horizontalSlider_IntensitaLuceAmbiene) {
        const QSignalBlocker muto(ui->horizontalSlider_IntensitaLuceAmbiene);
        // The intensity is shown in hundredths, with the fraction cut off: 0.5 puts the slider at
        // 50.
        ui->horizontalSlider_IntensitaLuceAmbiene->setValue(
            int(win->luceAmbiente.intensita * kCentesimiIntensitaAmbiente));
    }

    // A sight line without plan length has no share to show: the slider stays.
    const qreal d = utility::DistanzaPtPtDbl(c->line().p1(), c->line().p2());
    if (d > kLunghezzaMinimaVisuale)
        win->setSliderDistanzaSezione(int(c->distanzaMinima() / d * kMetaSezione * kCentesimiSezione));
    win->usaRenderOneFrame();
}
