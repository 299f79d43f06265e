// The polygon, slab and roof page's handlers. The fields and most switches act on the
// selected polygons, or on the default polygon that new polygons copy when none is
// selected, through one undoable command; the outline's closure, corner rounding, opaque
// background, cadastral category and build-up are set directly and mark the document
// modified.
#include "app/paginapoligono.h"

#include "app/mainwindow.h"
#include "app/suselezionatiomodello.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/ctipostratigrafia.h"
#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBox>
#include <QtMath>

#include <cmath>

namespace {

// Entries of the kind combo.
constexpr int kVocePoligono = 0;
// Entry 1 needs no constant: it gets the 3D toolbox like the roof, but with the roof page
// disabled.
constexpr int kVoceTetto = 2;
// A roof's slope: in degrees short of vertical, or as a percentage of rise over run.
constexpr qreal kPendenzaMassimaGradi = 89;
// As an angle this is atan(10), about 84.3 degrees, so a slope typed as a percentage stays within
// the limit in degrees.
constexpr qreal kPendenzaMassimaPercento = 1000;
constexpr qreal kCentoPercento = 100;
// The rounding slider runs 0..100 for a coefficient of 0.5..1.
constexpr qreal kBaseArrotondamento = 0.5;
// Kept as qreal so that dividing the slider's int by it keeps the fraction: 100 / 200 adds 0.5 to
// the base and gives 1.
constexpr qreal kPassiArrotondamento = 200;

// Null for whatever is not a polygon of this page, so callers can filter a mixed selection by
// testing the result.
CTipoSolSpezRec* comePoligono(QGraphicsItem* item)
{
    // Dimensions derive from polygons but are none of this page's.
    return eDiTipo(item, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(item) : nullptr;
}

// The list is a snapshot taken before the caller changes anything. It is empty both with nothing
// selected and with only other elements selected; nienteSelezionato tells the two cases apart.
QList<CTipoSolSpezRec*> poligoniSelezionati(Scene* scena)
{
    QList<CTipoSolSpezRec*> poligoni;
    if (!scena)
        return poligoni;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (CTipoSolSpezRec* p = comePoligono(item))
            poligoni.append(p);
    }
    return poligoni;
}

// Counts selected items of whatever kind. With only a wall selected this is false and
// poligoniSelezionati is empty, so the outline handlers change neither a polygon nor the default
// one.
bool nienteSelezionato(Scene* scena)
{
    return !scena || scena->selectedItems().isEmpty();
}

} // namespace

PaginaPoligono::PaginaPoligono(MainWindow& finestra)
    : GestoreForm(finestra)
{
    // These three slots do not have names of the on_object_signal form, so they are connected by
    // hand. stateChanged also fires when code changes the box, while clicked comes from the user.
    connect(ui->checkBox_solaiosopra, &QCheckBox::stateChanged, this, &PaginaPoligono::updateSlabUp);
    connect(ui->checkBox_solaiofianchi, &QCheckBox::stateChanged, this, &PaginaPoligono::updateSlabMesh);
    connect(ui->checkBox_solaiosotto, &QCheckBox::stateChanged, this, &PaginaPoligono::updateSlabDown);
    collegaPerNome();
}

// ---- fields ----------------------------------------------------------------------------------

void PaginaPoligono::on_lineEdit_spessoresolaio_editingFinished()
{
    qreal spessore = 0;
    if (campopannello::leggi(w.FormatLunghezza(), ui->lineEdit_spessoresolaio, 0, campopannello::kMassimo, spessore))
        scena()->UpdateSpessoreSolaio(spessore);
}

void PaginaPoligono::on_lineEdit_quotasolaio_editingFinished()
{
    qreal quota = 0;
    if (campopannello::leggi(w.FormatLunghezza(), ui->lineEdit_quotasolaio, campopannello::kMinimo,
                             campopannello::kMassimo, quota))
        scena()->UpdateQuotaSolaio(quota);
}

void PaginaPoligono::on_lineEdit_solaiopendenza_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_solaiopendenza;
    qreal gradi = 0;
    if (ui->radioButtongradi->isChecked()) {
        // The range is symmetric because a slope may fall as well as rise; staying short of 90
        // degrees keeps its tangent finite.
        if (!campopannello::leggi(w.FormatAngle(), campo, -kPendenzaMassimaGradi, kPendenzaMassimaGradi, gradi))
            return;
    } else {
        qreal percento = 0;
        if (!campopannello::leggi(w.FormatCoefficienti(), campo, -kPendenzaMassimaPercento, kPendenzaMassimaPercento,
                                  percento))
            return;
        // The percentage is rise over run times 100: 100 gives atan(1) = 45 degrees, and -100
        // gives -45, since atan keeps the sign.
        gradi = qRadiansToDegrees(std::atan(percento / kCentoPercento));
    }
    scena()->UpdatePendenzaSolaio(gradi);
}

void PaginaPoligono::on_radioButtongradi_clicked(bool)
{
    scena()->UpdateTipoPendenza(kPenGradi);
}

void PaginaPoligono::on_radioButton_percentuale_clicked(bool)
{
    scena()->UpdateTipoPendenza(kPenPercent);
}

// ---- kind --------------------------------------------------------------------------------------

void PaginaPoligono::on_comboBox_Poligono_activated(int indice)
{
    if (indice >= 0)
        scena()->updateTipo2D3DPoligono(indice);
}

void PaginaPoligono::on_comboBox_Poligono_currentIndexChanged(int indice)
{
    // A combo box reports -1 when it has no current entry, for instance after being cleared; the
    // controls then stay as they were.
    if (indice < 0)
        return;
    ui->toolBox_Poligono3D->setVisible(indice != kVocePoligono);
    // The cadastral group and the 3D toolbox exclude each other: the flat polygon shows the first,
    // the other kinds the second.
    ui->groupBox_docfa->setVisible(indice == kVocePoligono);
    ui->page_Tetto->setEnabled(indice == kVoceTetto);
}

// ---- outline -----------------------------------------------------------------------------------

void PaginaPoligono::chiudiPoligoni(bool chiuso)
{
    // With nothing selected only the flag of the default polygon changes; its area, labels and 3D
    // shape are not rebuilt here.
    if (nienteSelezionato(scena())) {
        if (w.m_defaultPolygon) {
            w.m_defaultPolygon->setChiuso(chiuso);
            w.setWindowModified(true);
        }
        return;
    }
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(scena());
    for (CTipoSolSpezRec* p : poligoni) {
        // The flag is set first, so that the area and perimeter, the labels and the 3D shape are
        // rebuilt with the outline's new state.
        p->setChiuso(chiuso);
        p->areaPerimetro();
        p->addLabels();
        p->update3D();
    }
    scena()->update();
    // A selection without polygons has changed nothing, so it does not mark the document modified.
    if (!poligoni.isEmpty())
        w.setWindowModified(true);
}

void PaginaPoligono::on_toolButtonPoligonoChiuso_clicked()
{
    chiudiPoligoni(true);
}

void PaginaPoligono::on_toolButtonPoligonoAperto_clicked()
{
    chiudiPoligoni(false);
}

void PaginaPoligono::on_arrotondaCheckBox_clicked(bool arrotonda)
{
    if (nienteSelezionato(scena())) {
        if (w.m_defaultPolygon) {
            w.m_defaultPolygon->setArrotonda(arrotonda);
            w.setWindowModified(true);
        }
        return;
    }
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(scena());
    for (CTipoSolSpezRec* p : poligoni) {
        p->setArrotonda(arrotonda);
        if (arrotonda) {
            p->createSmothedPath();
        } else {
            // The smoothed path is freed here, and the pointer is cleared straight after so that
            // the polygon does not keep the address of freed memory. An outline that has no path
            // is fine, as deleting null does nothing.
            delete p->path();
            p->setPath(nullptr);
        }
        p->update3D();
    }
    w.usaRenderOneFrame();
    scena()->update();
    if (!poligoni.isEmpty())
        w.setWindowModified(true);
}

void PaginaPoligono::on_arrotondaSlider_valueChanged(int valore)
{
    // Slider 0 gives 0.5, 50 gives 0.5 + 50 / 200 = 0.75, and 100 gives 1.
    const qreal coefficiente = kBaseArrotondamento + valore / kPassiArrotondamento;
    if (nienteSelezionato(scena())) {
        if (w.m_defaultPolygon) {
            w.m_defaultPolygon->setCoeffArrotondamento(coefficiente);
            w.setWindowModified(true);
        }
        return;
    }
    // Stays false when none of the selected polygons is rounded, and the document is then not
    // marked modified by moving the slider.
    bool cambiati = false;
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(scena());
    for (CTipoSolSpezRec* p : poligoni) {
        // Only a rounded outline has a coefficient to show.
        if (p->arrotonda()) {
            p->setCoeffArrotondamento(coefficiente);
            p->createSmothedPath();
            cambiati = true;
        }
        p->update3D();
    }
    w.usaRenderOneFrame();
    scena()->update();
    if (cambiati)
        w.setWindowModified(true);
}

void PaginaPoligono::on_checkBoxbordivisibili_clicked(bool visibili)
{
    scena()->UpdateBordiVisibiliPoligono(visibili);
}

void PaginaPoligono::on_checkBox_sfondoopacopol_clicked(bool opaco)
{
    suSelezionatiOModello<CTipoSolSpezRec>(scena(), w.m_defaultPolygon, comePoligono,
                                           [opaco](CTipoSolSpezRec* p) { p->setSfondoOpaco(opaco); });
}

void PaginaPoligono::on_checkBox_visualizzapoligoni_clicked(bool visibili)
{
    // The rectangle page's box shows the same switch.
    w.on_checkBox_visualizzapoligoni_2_clicked(visibili);
}

void PaginaPoligono::on_comboBox_tipologia_currentIndexChanged(int indice)
{
    if (indice < 0)
        return;
    suSelezionatiOModello<CTipoSolSpezRec>(scena(), w.m_defaultPolygon, comePoligono,
                                           [indice](CTipoSolSpezRec* p) { p->setTipologia(short(indice)); });
}

void PaginaPoligono::on_toolButtonscorrimeno_clicked()
{
    // The sign passed runs opposite to the button's name: this one sends 1 and its counterpart -1.
    // Keep the two values opposite when changing either.
    scena()->UpdateScorriVerticiSolaio(1);
}

void PaginaPoligono::on_toolButtonscorripiu_clicked()
{
    scena()->UpdateScorriVerticiSolaio(-1);
}

void PaginaPoligono::on_pushButton_rigeneraMisure_clicked()
{
    // This walks the window's own selection list, whose entries are not typed as graphics items,
    // hence the cast before comePoligono. The default polygon is not touched.
    for (CTipiElementi* elemento : std::as_const(w.m_list_currentSelection)) {
        if (CTipoSolSpezRec* p = comePoligono(dynamic_cast<QGraphicsItem*>(elemento)))
            p->addLabels();
    }
}

// ---- slab ----------------------------------------------------------------------------------------

void PaginaPoligono::mostraParteSolaio(int parte, int stato)
{
    // Each state change starts a new record, so the notes describe just the last box that changed,
    // and a click on another part cannot restore them by mistake.
    m_partiSolaioCambiate.clear();
    m_parteSolaioCambiata = parte;
    // The partial state stands for neither shown nor hidden, so there is nothing to apply, and the
    // record stays empty.
    if (stato == Qt::PartiallyChecked)
        return;
    const bool visibile = stato != Qt::Unchecked;
    if (w.m_statoSelezione == kNessuna) {
        if (w.m_defaultPolygon) {
            // The old visibility is noted before the setter runs; the other way round the record
            // would hold the new state and the click could not restore the old one.
            m_partiSolaioCambiate.append({w.m_defaultPolygon, w.m_defaultPolygon->parteVisibile(parte)});
            w.m_defaultPolygon->setParteVisibile(parte, visibile);
        }
        return;
    }
    for (CTipiElementi* elemento : std::as_const(w.m_list_currentSelection)) {
        CTipoSolSpezRec* p = comePoligono(dynamic_cast<QGraphicsItem*>(elemento));
        // A flat polygon has no parts to show.
        if (!p || p->tipo3D() == dueDim || p->parteVisibile(parte) == visibile)
            continue;
        // Polygons already in the wanted state were skipped above, so the state before is
        // certainly the opposite of the new one.
        m_partiSolaioCambiate.append({p, !visibile});
        p->setParteVisibile(parte, visibile);
        p->update3D();
    }
}

// Example: ticking a box for a hidden part first runs mostraParteSolaio, which shows it and notes
// prima = false. The click then hides it again and asks the scene to show it, so the scene's
// update starts from the hidden state.
void PaginaPoligono::cliccaParteSolaio(int parte, bool visibile)
{
    if (m_parteSolaioCambiata == parte) {
        for (const ParteSolaioCambiata& cambio : std::as_const(m_partiSolaioCambiate)) {
            // The QPointer turns null if the polygon was destroyed after the state change, and the
            // cast then gives null, so that entry is skipped.
            if (auto* p = qobject_cast<CTipoSolSpezRec*>(cambio.poligono.data()))
                p->setParteVisibile(parte, cambio.prima);
        }
    }
    // The record is used once: emptying it keeps a later click from putting back an outdated
    // state.
    m_partiSolaioCambiate.clear();
    m_parteSolaioCambiata = -1;
    scena()->UpdateVediParteSolaio(parte, visibile);
}

void PaginaPoligono::updateSlabUp(int stato)
{
    mostraParteSolaio(CTipoSolSpezRec::kParteSopra, stato);
}

void PaginaPoligono::updateSlabMesh(int stato)
{
    mostraParteSolaio(CTipoSolSpezRec::kParteFianchi, stato);
}

void PaginaPoligono::updateSlabDown(int stato)
{
    mostraParteSolaio(CTipoSolSpezRec::kParteSotto, stato);
}

void PaginaPoligono::on_checkBox_solaiosopra_clicked(bool visibile)
{
    cliccaParteSolaio(CTipoSolSpezRec::kParteSopra, visibile);
}

void PaginaPoligono::on_checkBox_solaiofianchi_clicked(bool visibile)
{
    cliccaParteSolaio(CTipoSolSpezRec::kParteFianchi, visibile);
}

void PaginaPoligono::on_checkBox_solaiosotto_clicked(bool visibile)
{
    cliccaParteSolaio(CTipoSolSpezRec::kParteSotto, visibile);
}

void PaginaPoligono::cambiaMaterialeSolaio(int parte, int indice)
{
    // Covers both the combo's -1 for no entry and an index past the end of the material table,
    // before at() is called.
    if (indice < 0 || indice >= w.materiale.size())
        return;
    scena()->UpdateMeterialeSolaio(parte, w.materiale.at(indice));
    w.usaRenderOneFrame();
}

void PaginaPoligono::on_comboBox_materialesolaiosopra_currentIndexChanged(int indice)
{
    cambiaMaterialeSolaio(CTipoSolSpezRec::kParteSopra, indice);
}

void PaginaPoligono::on_comboBox_materialesolaiofianchi_currentIndexChanged(int indice)
{
    cambiaMaterialeSolaio(CTipoSolSpezRec::kParteFianchi, indice);
}

// Although its name does not mention it, this combo chooses the material of the slab's underside,
// like its two siblings above for the top and the sides.
void PaginaPoligono::on_comboBox_solaiosotto_currentIndexChanged(int indice)
{
    cambiaMaterialeSolaio(CTipoSolSpezRec::kParteSotto, indice);
}

void PaginaPoligono::on_checkBox_solaiosmussa_clicked(bool smussa)
{
    scena()->UpdateSmussa(smussa);
}

void PaginaPoligono::on_checkBox_complaneritavertici_clicked(bool complanare)
{
    scena()->UpdateComplanareita(complanare);
}

void PaginaPoligono::on_comboBox_stratigrafiasolai_activated(int indice)
{
    // Index 0 is "none", index k the table's entry k - 1.
    CTipoStratigrafia* scelta = indice > 0 && indice <= w.stratigrafia.size() ? w.stratigrafia.at(indice - 1) : nullptr;
    // With two build-ups in the table, index 3 leaves scelta null and stops here, while index 0
    // goes on with null and so removes the build-up.
    if (indice > 0 && !scelta) {
        qCWarning(logApp, "Polygon page: build-up %d is not in the table", indice);
        return;
    }
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(scena());
    // The test is on polygons, not on the selection as a whole: with only other elements selected,
    // the default polygon takes the build-up.
    if (poligoni.isEmpty()) {
        if (w.m_defaultPolygon)
            w.m_defaultPolygon->setStratigrafiaSolaio(scelta);
    } else {
        for (CTipoSolSpezRec* p : poligoni)
            p->setStratigrafiaSolaio(scelta);
    }
    w.setWindowModified(true);
    // Removing the build-up, or choosing one without thickness, leaves the slabs' present
    // thickness alone.
    if (!scelta || scelta->spessoreTotale() <= 0)
        return;
    // The slabs take the build-up's thickness through the thickness field, undoably.
    ui->lineEdit_spessoresolaio->setText(w.FormatLunghezza().formatReal(scelta->spessoreTotale()));
    // QLineEdit::setText clears the modified flag, so it is set again afterwards to make the text
    // count as an entry by the user.
    ui->lineEdit_spessoresolaio->setModified(true);
    // Called directly because setting the text from code does not emit editingFinished.
    on_lineEdit_spessoresolaio_editingFinished();
}
