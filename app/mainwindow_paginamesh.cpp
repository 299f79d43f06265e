// The mesh page's handlers. Height, slope, switches, mapping and material go through the
// mesh commands: on the selected meshes, or on the default mesh that new meshes copy when
// none is selected. What only the tracing of new meshes uses (the slope unit, columns and
// rows) is set on the default mesh directly.
#include "app/mainwindow.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/ctipomeshrec.h"
#include "scene/scene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QtMath>

#include <cmath>

namespace {

// Slopes are typed within these: a vertical mesh has none.
constexpr qreal kPendenzaMassimaGradi = 89;
constexpr qreal kPendenzaMassimaPercento = 99;
constexpr qreal kPercentoPendenza = 100;
// Cells along a side of a new mesh.
constexpr int kPartiMinimeMesh = 1;
constexpr int kPartiMassimeMesh = 3000;

// The slope is typed in the unit the page shows it in: the page's filling checks the
// slab page's percent unit from the shown mesh's slope kind, and this page's unit buttons
// keep it in step.
bool pendenzaMeshInPercento(const MainWindow& win)
{
    return win.ui->radioButton_percentuale->isChecked();
}

// The default mesh's slope kind, and the unit the slope field reads, follow the button.
void impostaUnitaPendenzaMesh(MainWindow& win, tipoPendenza tipo)
{
    QRadioButton* unita = tipo == kPenPercent ? win.ui->radioButton_percentuale : win.ui->radioButtongradi;
    {
        const QSignalBlocker blocco(unita);
        unita->setChecked(true);
    }
    if (win.m_defaultMesh->getTipoPendenza() == tipo)
        return;
    win.m_defaultMesh->setTipoPendenza(tipo);
    win.setWindowModified(true);
}

// Columns or rows of new meshes. The field is read at every confirmation; an empty one
// (several meshes shown) is no entry, and the same count again changes nothing.
void impostaPartiMesh(MainWindow& win, QLineEdit* campo, int CTipoMeshRec::*parti)
{
    int valore = 0;
    if (!win.m_defaultMesh || campo->text().trimmed().isEmpty()
        || !win.FormatCoefficienti().lineEditToInt(campo, kPartiMinimeMesh, kPartiMassimeMesh, valore)
        || win.m_defaultMesh->*parti == valore)
        return;
    win.m_defaultMesh->*parti = valore;
    win.setWindowModified(true);
}

} // namespace

void MainWindow::on_lineEdit_quotamesh_editingFinished()
{
    qreal quota = 0;
    if (campopannello::leggi(FormatLunghezza(), ui->lineEdit_quotamesh, campopannello::kMinimo,
                             campopannello::kMassimo, quota))
        m_scene->UpdateQuotaMesh(quota);
}

// Only a changed text acts: the slope the page shows is rounded, in percent most of all,
// and reading it back at every confirmation would turn the meshes a little each time.
void MainWindow::on_lineEdit_meshpendenza_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_meshpendenza;
    if (!campo->isModified() || campo->text().isEmpty())
        return;
    qreal pendenza = 0;
    if (pendenzaMeshInPercento(*this)) {
        if (!FormatCoefficienti().lineEditToReal(campo, -kPendenzaMassimaPercento, kPendenzaMassimaPercento, pendenza))
            return;
        pendenza = qRadiansToDegrees(std::atan(pendenza / kPercentoPendenza));
    } else if (!FormatAngle().lineEditToReal(campo, -kPendenzaMassimaGradi, kPendenzaMassimaGradi, pendenza)) {
        return;
    }
    campo->setModified(false);
    m_scene->UpdatePendenzaMesh(pendenza);
}

void MainWindow::on_radioButtongradimesh_clicked()
{
    if (!m_defaultMesh)
        return;
    impostaUnitaPendenzaMesh(*this, kPenGradi);
    ui->lineEdit_meshpendenza->setText(FormatAngle().formatReal(m_defaultMesh->pendenzaSol));
}

void MainWindow::on_radioButton_percentualemesh_clicked()
{
    if (!m_defaultMesh)
        return;
    impostaUnitaPendenzaMesh(*this, kPenPercent);
    ui->lineEdit_meshpendenza->setText(
        FormatCoefficienti().formatReal(std::tan(qDegreesToRadians(m_defaultMesh->pendenzaSol)) * kPercentoPendenza));
}

void MainWindow::on_lineEdit_numerocolonnemesh_editingFinished()
{
    impostaPartiMesh(*this, ui->lineEdit_numerocolonnemesh, &CTipoMeshRec::numPartiX);
}

void MainWindow::on_lineEdit_numerorighemesh_editingFinished()
{
    impostaPartiMesh(*this, ui->lineEdit_numerorighemesh, &CTipoMeshRec::numPartiY);
}

void MainWindow::on_checkBox_meshbordivisibili_clicked(bool visibili)
{
    m_scene->UpdateBordiVisibiliaMesh(visibili);
}

void MainWindow::on_checkBox_reticolovisibile_clicked(bool visibile)
{
    m_scene->UpdateReticoloVisibileMesh(visibile);
}

void MainWindow::on_checkBox_meshsmussa_clicked(bool smussa)
{
    m_scene->UpdateMeshSmussa(smussa);
}

void MainWindow::on_comboBox_mappaturamesh_currentIndexChanged(int indice)
{
    if (indice >= 0)
        m_scene->UpdateMappaturaMesh(indice);
}

// Entry 0 is the default material, which a mesh takes like any other.
void MainWindow::on_comboBox_materialemesh_currentIndexChanged(int indice)
{
    if (indice < 0 || indice >= materiale.size())
        return;
    CTipoMateriale* scelto = materiale.at(indice);
    if (m_statoSelezione == kNessuna) {
        if (!m_defaultMesh || m_defaultMesh->materiale() == scelto)
            return;
        m_defaultMesh->setMateriale(scelto);
        setWindowModified(true);
    } else {
        m_scene->UpdateMeterialeMesh(scelto);
    }
    usaRenderOneFrame();
}
