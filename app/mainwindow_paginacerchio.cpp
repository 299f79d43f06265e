// The circle page's handlers: each field follows the panel's field pattern and acts on
// the selected circles, or on the default circle that new circles copy when none is
// selected, through one undoable command.
#include "app/mainwindow.h"
#include "app/suselezionatiomodello.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <iterator>

namespace {

// The kind combo's entries and the solids they stand for.
constexpr tipoSolido kSolidiCombo[] = {dueDim, cilindro, cono};

bool leggiCampoCerchio(MainWindow& win, QLineEdit* campo, qreal minimo, qreal& valore)
{
    return campopannello::leggi(win.FormatLunghezza(), campo, minimo, campopannello::kMassimo, valore);
}

} // namespace

// The other radius may follow (linked radii, the default circle taking both): the page
// shows what the circles have now.
void MainWindow::on_lineEditRaggioX_editingFinished()
{
    qreal raggio = 0;
    if (leggiCampoCerchio(*this, ui->lineEditRaggioX, campopannello::kMisuraMinima, raggio)
        && m_scene->UpdateRadiusX(raggio))
        CTipoEllisseRec::fillUserFields(this);
}

void MainWindow::on_lineEditRaggioY_editingFinished()
{
    qreal raggio = 0;
    if (leggiCampoCerchio(*this, ui->lineEditRaggioY, campopannello::kMisuraMinima, raggio)
        && m_scene->UpdateRadiusY(raggio))
        CTipoEllisseRec::fillUserFields(this);
}

void MainWindow::on_lineEditQuotaC_editingFinished()
{
    qreal quota = 0;
    if (leggiCampoCerchio(*this, ui->lineEditQuotaC, campopannello::kMinimo, quota))
        m_scene->UpdateQuotaEllisse(quota);
}

void MainWindow::on_lineEditAltezzaC_editingFinished()
{
    qreal altezza = 0;
    if (leggiCampoCerchio(*this, ui->lineEditAltezzaC, 0, altezza))
        m_scene->UpdateAltezzaEllisse(altezza);
}

void MainWindow::on_checkBoxCollegati_clicked(bool collegati)
{
    m_scene->UpdateCollegamentoRaggi(collegati);
}

void MainWindow::on_comboBox_currentIndexChanged(int indice)
{
    if (indice < 0 || indice >= int(std::size(kSolidiCombo)))
        return;
    const tipoSolido tipo = kSolidiCombo[indice];
    ui->stackedWidgetCerchio->setCurrentIndex(tipo == dueDim ? CTipoEllisseRec::kPagina2D
                                                             : CTipoEllisseRec::kPagina3D);
    m_scene->UpdateTipoSolidoCerchio(tipo);
}

void MainWindow::on_comboBoxMaterialeC_currentIndexChanged(int indice)
{
    if (indice < 0 || indice >= materiale.size())
        return;
    m_scene->UpdateMeterialCircle(materiale.at(indice));
}

// Set directly, without an undo entry.
void MainWindow::on_checkBox_sfondoopacocerchio_clicked(bool opaco)
{
    suSelezionatiOModello<CTipoEllisseRec>(m_scene, m_defaultCircle,
                                           [opaco](CTipoEllisseRec* c) { c->setSfondoOpaco(opaco); });
}

void MainWindow::on_checkBox_bordovisibileCerchio_clicked(bool visibile)
{
    if (m_scene)
        m_scene->UpdateBordiVisibiliCerchi(visibile);
    CTipoEllisseRec::fillUserFields(this);
}

void MainWindow::on_checkBox_smussa_cilindro_stateChanged(int stato)
{
    if (m_scene)
        m_scene->UpdateSmussa(stato == Qt::Checked);
}
