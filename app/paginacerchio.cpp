// The circle page's handlers: each field follows the panel's field pattern and acts on
// the selected circles, or on the default circle that new circles copy when none is
// selected, through one undoable command.
#include "app/paginacerchio.h"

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

PaginaCerchio::PaginaCerchio(MainWindow& finestra)
    : GestoreForm(finestra)
{
    collegaPerNome();
}

// The other radius may follow (linked radii, the default circle taking both): the page
// shows what the circles have now.
void PaginaCerchio::on_lineEditRaggioX_editingFinished()
{
    qreal raggio = 0;
    if (leggiCampoCerchio(w, ui->lineEditRaggioX, campopannello::kMisuraMinima, raggio)
        && scena()->UpdateRadiusX(raggio))
        CTipoEllisseRec::fillUserFields(&w);
}

void PaginaCerchio::on_lineEditRaggioY_editingFinished()
{
    qreal raggio = 0;
    if (leggiCampoCerchio(w, ui->lineEditRaggioY, campopannello::kMisuraMinima, raggio)
        && scena()->UpdateRadiusY(raggio))
        CTipoEllisseRec::fillUserFields(&w);
}

void PaginaCerchio::on_lineEditQuotaC_editingFinished()
{
    qreal quota = 0;
    if (leggiCampoCerchio(w, ui->lineEditQuotaC, campopannello::kMinimo, quota))
        scena()->UpdateQuotaEllisse(quota);
}

void PaginaCerchio::on_lineEditAltezzaC_editingFinished()
{
    qreal altezza = 0;
    if (leggiCampoCerchio(w, ui->lineEditAltezzaC, 0, altezza))
        scena()->UpdateAltezzaEllisse(altezza);
}

void PaginaCerchio::on_checkBoxCollegati_clicked(bool collegati)
{
    scena()->UpdateCollegamentoRaggi(collegati);
}

void PaginaCerchio::on_comboBox_currentIndexChanged(int indice)
{
    if (indice < 0 || indice >= int(std::size(kSolidiCombo)))
        return;
    const tipoSolido tipo = kSolidiCombo[indice];
    ui->stackedWidgetCerchio->setCurrentIndex(tipo == dueDim ? CTipoEllisseRec::kPagina2D
                                                             : CTipoEllisseRec::kPagina3D);
    scena()->UpdateTipoSolidoCerchio(tipo);
}

void PaginaCerchio::on_comboBoxMaterialeC_currentIndexChanged(int indice)
{
    if (indice < 0 || indice >= w.materiale.size())
        return;
    scena()->UpdateMeterialCircle(w.materiale.at(indice));
}

// Set directly, without an undo entry.
void PaginaCerchio::on_checkBox_sfondoopacocerchio_clicked(bool opaco)
{
    suSelezionatiOModello<CTipoEllisseRec>(scena(), w.m_defaultCircle,
                                           [opaco](CTipoEllisseRec* c) { c->setSfondoOpaco(opaco); });
}

void PaginaCerchio::on_checkBox_bordovisibileCerchio_clicked(bool visibile)
{
    if (scena())
        scena()->UpdateBordiVisibiliCerchi(visibile);
    CTipoEllisseRec::fillUserFields(&w);
}

void PaginaCerchio::on_checkBox_smussa_cilindro_stateChanged(int stato)
{
    if (scena())
        scena()->UpdateSmussa(stato == Qt::Checked);
}
