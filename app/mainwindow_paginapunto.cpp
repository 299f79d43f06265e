// The point page's handlers: the symbol, the scale and the shown elevation of the
// selected points, or of the default point that new points copy when none is selected,
// each through one undoable command.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandipunto.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

namespace {

// The slider's steps per unit of a point's scale.
constexpr qreal kPassiScalaPunto = 10;

} // namespace

// The combo's index is what the scene takes: it stores the last entry as the slab mark.
void MainWindow::on_comboBox_tipodipunto_currentIndexChanged(int indice)
{
    if (indice < 0)
        return;
    m_scene->UpdateMarkerPunto(indice);
}

void MainWindow::on_horizontalSliderScala_sliderReleased()
{
    cambioproprieta::spingi(m_scene,
                            new ChangeScalaPuntoCommand(ui->horizontalSliderScala->value() / kPassiScalaPunto, this));
}

void MainWindow::on_checkBoxMostraALtezza_clicked(bool mostra)
{
    cambioproprieta::spingi(m_scene, new ChangemMstraAltezzaCommand(mostra, this));
}

void MainWindow::collegaPaginaPunto()
{
    connect(ui->comboBox_tipodipunto, &QComboBox::currentIndexChanged, this,
            &MainWindow::on_comboBox_tipodipunto_currentIndexChanged);
    connect(ui->horizontalSliderScala, &QAbstractSlider::sliderReleased, this,
            &MainWindow::on_horizontalSliderScala_sliderReleased);
    connect(ui->checkBoxMostraALtezza, &QAbstractButton::clicked, this, &MainWindow::on_checkBoxMostraALtezza_clicked);
}
