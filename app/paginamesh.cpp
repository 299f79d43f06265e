// The mesh page's handlers. Height, slope, switches, mapping and material go through the
// mesh commands: on the selected meshes, or on the default mesh that new meshes copy when
// none is selected. What only the tracing of new meshes uses (the slope unit, columns and
// rows) is set on the default mesh directly.
#include "app/paginamesh.h"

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
// slab page's percent unit from the shown mesh's slope kind, and &w page's unit buttons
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

PaginaMesh::PaginaMesh(MainWindow& finestra)
    : GestoreForm(finestra)
{
    collegaPerNome();
}

void PaginaMesh::on_lineEdit_quotamesh_editingFinished()
{
    qreal quota = 0;
    if (campopannello::leggi(w.FormatLunghezza(), ui->lineEdit_quotamesh, campopannello::kMinimo,
                             campopannello::kMassimo, quota))
        scena()->UpdateQuotaMesh(quota);
}

// Only a changed text acts: the slope the page shows is rounded, in percent most of all,
// and reading it back at every confirmation would turn the meshes a little each time.
void PaginaMesh::on_lineEdit_meshpendenza_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_meshpendenza;
    if (!campo->isModified() || campo->text().isEmpty())
        return;
    qreal pendenza = 0;
    if (pendenzaMeshInPercento(w)) {
        if (!w.FormatCoefficienti().lineEditToReal(campo, -kPendenzaMassimaPercento, kPendenzaMassimaPercento, pendenza))
            return;
        pendenza = qRadiansToDegrees(std::atan(pendenza / kPercentoPendenza));
    } else if (!w.FormatAngle().lineEditToReal(campo, -kPendenzaMassimaGradi, kPendenzaMassimaGradi, pendenza)) {
        return;
    }
    campo->setModified(false);
    scena()->UpdatePendenzaMesh(pendenza);
}

void PaginaMesh::on_radioButtongradimesh_clicked()
{
    if (!w.m_defaultMesh)
        return;
    impostaUnitaPendenzaMesh(w, kPenGradi);
    ui->lineEdit_meshpendenza->setText(w.FormatAngle().formatReal(w.m_defaultMesh->pendenzaSol));
}

void PaginaMesh::on_radioButton_percentualemesh_clicked()
{
    if (!w.m_defaultMesh)
        return;
    impostaUnitaPendenzaMesh(w, kPenPercent);
    ui->lineEdit_meshpendenza->setText(
        w.FormatCoefficienti().formatReal(std::tan(qDegreesToRadians(w.m_defaultMesh->pendenzaSol)) * kPercentoPendenza));
}

void PaginaMesh::on_lineEdit_numerocolonnemesh_editingFinished()
{
    impostaPartiMesh(w, ui->lineEdit_numerocolonnemesh, &CTipoMeshRec::numPartiX);
}

void PaginaMesh::on_lineEdit_numerorighemesh_editingFinished()
{
    impostaPartiMesh(w, ui->lineEdit_numerorighemesh, &CTipoMeshRec::numPartiY);
}

void PaginaMesh::on_checkBox_meshbordivisibili_clicked(bool visibili)
{
    scena()->UpdateBordiVisibiliaMesh(visibili);
}

void PaginaMesh::on_checkBox_reticolovisibile_clicked(bool visibile)
{
    scena()->UpdateReticoloVisibileMesh(visibile);
}

void PaginaMesh::on_checkBox_meshsmussa_clicked(bool smussa)
{
    scena()->UpdateMeshSmussa(smussa);
}

void PaginaMesh::on_comboBox_mappaturamesh_currentIndexChanged(int indice)
{
    if (indice >= 0)
        scena()->UpdateMappaturaMesh(indice);
}

// Entry 0 is the default material, which a mesh takes like any other.
void PaginaMesh::on_comboBox_materialemesh_currentIndexChanged(int indice)
{
    if (indice < 0 || indice >= w.materiale.size())
        return;
    CTipoMateriale* scelto = w.materiale.at(indice);
    if (w.m_statoSelezione == kNessuna) {
        if (!w.m_defaultMesh || w.m_defaultMesh->materiale() == scelto)
            return;
        w.m_defaultMesh->setMateriale(scelto);
        w.setWindowModified(true);
    } else {
        scena()->UpdateMeterialeMesh(scelto);
    }
    w.usaRenderOneFrame();
}
