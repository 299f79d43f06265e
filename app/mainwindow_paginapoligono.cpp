// The polygon, slab and roof page's handlers. The fields and most switches act on the
// selected polygons, or on the default polygon that new polygons copy when none is
// selected, through one undoable command; the outline's closure, corner rounding, opaque
// background, cadastral category and build-up are set directly and mark the document
// modified.
#include "app/mainwindow.h"
#include "app/suselezionatiomodello.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "core/categorielog.h"
#include "core/ctipostratigrafia.h"
#include "core/globaliunit.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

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
// The combo's entries are told apart by position, so these numbers must follow its order. Entry 1
// needs no name here: it shows the 3D tool box like the roof, but leaves the roof page disabled.
constexpr int kVoceTetto = 2;
// A roof's slope: in degrees short of vertical, or as a percentage of rise over run.
constexpr qreal kPendenzaMassimaGradi = 89;
// The two limits are independent: 1000 percent is a slope of about 84.3 degrees, so the percentage
// field stops short of the 89 that the degrees field accepts.
constexpr qreal kPendenzaMassimaPercento = 1000;
constexpr qreal kCentoPercento = 100;
// The rounding slider runs 0..100 for a coefficient of 0.5..1.
constexpr qreal kBaseArrotondamento = 0.5;
// Kept as a real number so that dividing the slider's integer by it does not truncate: 100 / 200
// adds 0.5 to the base, giving 1.
constexpr qreal kPassiArrotondamento = 200;

// Gives null for whatever the page must leave alone, so callers can filter and cast in one step.
CTipoSolSpezRec* comePoligono(QGraphicsItem* item)
{
    // Dimensions derive from polygons but are none of this page's.
    return eDiTipo(item, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(item) : nullptr;
}

// An empty list means either no scene or a selection without polygons. Handlers that must tell an
// empty selection from one of other items ask nienteSelezionato() first.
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

// Counts items of every kind, not just polygons. With only a wall selected this is false, so the
// outline handlers neither touch the default polygon nor find a polygon to change.
bool nienteSelezionato(Scene* scena)
{
    return !scena || scena->selectedItems().isEmpty();
}

} // namespace

// ---- fields ----------------------------------------------------------------------------------

void MainWindow::on_lineEdit_spessoresolaio_editingFinished()
{
    qreal spessore = 0;
    // Zero is accepted as a thickness, unlike the object page's sizes, which start at 0.01.
    if (campopannello::leggi(FormatLunghezza(), ui->lineEdit_spessoresolaio, 0, campopannello::kMassimo, spessore))
        m_scene->UpdateSpessoreSolaio(spessore);
}

void MainWindow::on_lineEdit_quotasolaio_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_quotasolaio;
    qreal quota = 0;
    if (campo->text().isEmpty()
        || !FormatLunghezza().lineEditToReal(campo, campopannello::kMinimo, campopannello::kMassimo, quota))
        return;
    m_scene->UpdateQuotaSolaio(quota);
}

void MainWindow::on_lineEdit_solaiopendenza_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_solaiopendenza;
    if (campo->text().isEmpty())
        return;
    qreal gradi = 0;
    // The checked unit button decides how the text is read, but the command below is given degrees
    // in both cases. Negative slopes are accepted down to the same limit as positive ones.
    if (ui->radioButtongradi->isChecked()) {
        if (!FormatAngle().lineEditToReal(campo, -kPendenzaMassimaGradi, kPendenzaMassimaGradi, gradi))
            return;
    } else {
        qreal percento = 0;
        if (!FormatCoefficienti().lineEditToReal(campo, -kPendenzaMassimaPercento, kPendenzaMassimaPercento, percento))
            return;
        // The percentage is rise over run times 100, so the angle is its arctangent: 100 gives
        // atan(1), 45 degrees, and 50 gives about 26.6.
        gradi = qRadiansToDegrees(std::atan(percento / kCentoPercento));
    }
    m_scene->UpdatePendenzaSolaio(gradi);
}

void MainWindow::on_radioButtongradi_clicked(bool)
{
    m_scene->UpdateTipoPendenza(kPenGradi);
}

void MainWindow::on_radioButton_percentuale_clicked(bool)
{
    m_scene->UpdateTipoPendenza(kPenPercent);
}

// ---- kind --------------------------------------------------------------------------------------

void MainWindow::on_comboBox_Poligono_activated(int indice)
{
    // The signal named here comes only from a choice made by the user, so filling the combo from
    // code records no change of kind. The page's layout follows currentIndexChanged instead, which
    // comes in both cases.
    if (indice >= 0)
        m_scene->updateTipo2D3DPoligono(indice);
}

void MainWindow::on_comboBox_Poligono_currentIndexChanged(int indice)
{
    // An emptied combo reports -1; the layout then stays as it was.
    if (indice < 0)
        return;
    ui->toolBox_Poligono3D->setVisible(indice != kVocePoligono);
    ui->groupBox_docfa->setVisible(indice == kVocePoligono);
    ui->page_Tetto->setEnabled(indice == kVoceTetto);
}

// ---- outline -----------------------------------------------------------------------------------

void MainWindow::chiudiPoligoni(bool chiuso)
{
    if (nienteSelezionato(m_scene)) {
        if (m_defaultPolygon) {
            m_defaultPolygon->setChiuso(chiuso);
            setWindowModified(true);
        }
        return;
    }
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(m_scene);
    for (CTipoSolSpezRec* p : poligoni) {
        // The closure is set before the measures, labels and 3D shape are renewed, since closing
        // an outline adds a side to it and so alters its perimeter.
        p->setChiuso(chiuso);
        p->areaPerimetro();
        p->addLabels();
        p->update3D();
    }
    m_scene->update();
    // A selection of other items reaches this point with an empty list and must not mark the
    // document modified.
    if (!poligoni.isEmpty())
        setWindowModified(true);
}

void MainWindow::on_toolButtonPoligonoChiuso_clicked()
{
    chiudiPoligoni(true);
}

void MainWindow::on_toolButtonPoligonoAperto_clicked()
{
    chiudiPoligoni(false);
}

void MainWindow::on_arrotondaCheckBox_clicked(bool arrotonda)
{
    if (nienteSelezionato(m_scene)) {
        if (m_defaultPolygon) {
            // The default polygon takes just the flag: no smoothed path is built for it and
            // nothing is redrawn.
            m_defaultPolygon->setArrotonda(arrotonda);
            setWindowModified(true);
        }
        return;
    }
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(m_scene);
    for (CTipoSolSpezRec* p : poligoni) {
        p->setArrotonda(arrotonda);
        if (arrotonda) {
            p->createSmothedPath();
        } else {
            // The smoothed path is released here, and the pointer is cleared at once so that the
            // 3D update below cannot meet a deleted path. A polygon that has none is no problem,
            // as deleting null does nothing.
            delete p->path();
            p->setPath(nullptr);
        }
        p->update3D();
    }
    usaRenderOneFrame();
    m_scene->update();
    if (!poligoni.isEmpty())
        setWindowModified(true);
}

void MainWindow::on_arrotondaSlider_valueChanged(int valore)
{
    // Slider 0 gives 0.5, 50 gives 0.75 and 100 gives 1.
    const qreal coefficiente = kBaseArrotondamento + valore / kPassiArrotondamento;
    if (nienteSelezionato(m_scene)) {
        if (m_defaultPolygon) {
            m_defaultPolygon->setCoeffArrotondamento(coefficiente);
            setWindowModified(true);
        }
        return;
    }
    // Stays false when every selected polygon has sharp corners: their coefficient is left alone,
    // so the document does not become modified.
    bool cambiati = false;
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(m_scene);
    for (CTipoSolSpezRec* p : poligoni) {
        // Only a rounded outline has a coefficient to show.
        if (p->arrotonda()) {
            p->setCoeffArrotondamento(coefficiente);
            p->createSmothedPath();
            cambiati = true;
        }
        p->update3D();
    }
    usaRenderOneFrame();
    m_scene->update();
    if (cambiati)
        setWindowModified(true);
}

void MainWindow::on_checkBoxbordivisibili_clicked(bool visibili)
{
    m_scene->UpdateBordiVisibiliPoligono(visibili);
}

void MainWindow::on_checkBox_sfondoopacopol_clicked(bool opaco)
{
    suSelezionatiOModello<CTipoSolSpezRec>(m_scene, m_defaultPolygon, comePoligono,
                                           [opaco](CTipoSolSpezRec* p) { p->setSfondoOpaco(opaco); });
}

void MainWindow::on_checkBox_visualizzapoligoni_clicked(bool visibili)
{
    // The rectangle page's box shows the same switch.
    on_checkBox_visualizzapoligoni_2_clicked(visibili);
}

void MainWindow::on_comboBox_tipologia_currentIndexChanged(int indice)
{
    // An emptied combo reports -1, which must not be stored as a category.
    if (indice < 0)
        return;
    suSelezionatiOModello<CTipoSolSpezRec>(m_scene, m_defaultPolygon, comePoligono,
                                           [indice](CTipoSolSpezRec* p) { p->setTipologia(short(indice)); });
}

void MainWindow::on_toolButtonscorrimeno_clicked()
{
    m_scene->UpdateScorriVerticiSolaio(1);
}

void MainWindow::on_toolButtonscorripiu_clicked()
{
    m_scene->UpdateScorriVerticiSolaio(-1);
}

void MainWindow::on_pushButton_rigeneraMisure_clicked()
{
    for (CTipiElementi* elemento : std::as_const(m_list_currentSelection)) {
        // The selection list holds CTipiElementi pointers, so a cast across to QGraphicsItem comes
        // before the type test. Items that are not polygons keep their labels as they are.
        if (CTipoSolSpezRec* p = comePoligono(dynamic_cast<QGraphicsItem*>(elemento)))
            p->addLabels();
    }
}

// ---- slab ----------------------------------------------------------------------------------------

void MainWindow::mostraParteSolaio(int parte, int stato)
{
    // Shows the new state at once, without an undo entry, and notes what each polygon had before.
    // A check box reports its state change before its click, so cliccaParteSolaio() finds these
    // notes, puts the old state back and issues the command. Clearing first keeps notes of an
    // earlier change out of this one.
    m_partiSolaioCambiate.clear();
    m_parteSolaioCambiata = parte;
    if (stato == Qt::PartiallyChecked)
        return;
    const bool visibile = stato != Qt::Unchecked;
    if (m_statoSelezione == kNessuna) {
        if (m_defaultPolygon) {
            m_partiSolaioCambiate.append({m_defaultPolygon, m_defaultPolygon->parteVisibile(parte)});
            m_defaultPolygon->setParteVisibile(parte, visibile);
        }
        return;
    }
    for (CTipiElementi* elemento : std::as_const(m_list_currentSelection)) {
        CTipoSolSpezRec* p = comePoligono(dynamic_cast<QGraphicsItem*>(elemento));
        // A flat polygon has no parts to show.
        if (!p || p->tipo3D() == dueDim || p->parteVisibile(parte) == visibile)
            continue;
        // Polygons already in the wanted state were skipped above, so the previous value is surely
        // the opposite one.
        m_partiSolaioCambiate.append({p, !visibile});
        p->setParteVisibile(parte, visibile);
        p->update3D();
    }
}

void MainWindow::cliccaParteSolaio(int parte, bool visibile)
{
    // Notes about another part do not belong to this click and are dropped without being applied.
    // For a visible part switched off, the notes hold true: the part becomes visible again here,
    // and the command then hides it starting from that state.
    if (m_parteSolaioCambiata == parte) {
        for (const ParteSolaioCambiata& cambio : std::as_const(m_partiSolaioCambiate)) {
            // A polygon that no longer exists gives a null pointer, which the cast passes on as
            // null, so its note is skipped.
            if (auto* p = qobject_cast<CTipoSolSpezRec*>(cambio.poligono.data()))
                p->setParteVisibile(parte, cambio.prima);
        }
    }
    m_partiSolaioCambiate.clear();
    // No part has this number, so a later click cannot take these notes for its own.
    m_parteSolaioCambiata = -1;
    m_scene->UpdateVediParteSolaio(parte, visibile);
}

void MainWindow::updateSlabUp(int stato)
{
    mostraParteSolaio(CTipoSolSpezRec::kParteSopra, stato);
}

void MainWindow::updateSlabMesh(int stato)
{
    mostraParteSolaio(CTipoSolSpezRec::kParteFianchi, stato);
}

void MainWindow::updateSlabDown(int stato)
{
    mostraParteSolaio(CTipoSolSpezRec::kParteSotto, stato);
}

void MainWindow::on_checkBox_solaiosopra_clicked(bool visibile)
{
    cliccaParteSolaio(CTipoSolSpezRec::kParteSopra, visibile);
}

void MainWindow::on_checkBox_solaiofianchi_clicked(bool visibile)
{
    cliccaParteSolaio(CTipoSolSpezRec::kParteFianchi, visibile);
}

void MainWindow::on_checkBox_solaiosotto_clicked(bool visibile)
{
    cliccaParteSolaio(CTipoSolSpezRec::kParteSotto, visibile);
}

void MainWindow::cambiaMaterialeSolaio(int parte, int indice)
{
    // Covers both an emptied combo, which reports -1, and an entry beyond the end of the material
    // table.
    if (indice < 0 || indice >= materiale.size())
        return;
    m_scene->UpdateMeterialeSolaio(parte, materiale.at(indice));
    usaRenderOneFrame();
}

void MainWindow::on_comboBox_materialesolaiosopra_currentIndexChanged(int indice)
{
    cambiaMaterialeSolaio(CTipoSolSpezRec::kParteSopra, indice);
}

void MainWindow::on_comboBox_materialesolaiofianchi_currentIndexChanged(int indice)
{
    cambiaMaterialeSolaio(CTipoSolSpezRec::kParteFianchi, indice);
}

void MainWindow::on_comboBox_solaiosotto_currentIndexChanged(int indice)
{
    cambiaMaterialeSolaio(CTipoSolSpezRec::kParteSotto, indice);
}

void MainWindow::on_checkBox_solaiosmussa_clicked(bool smussa)
{
    m_scene->UpdateSmussa(smussa);
}

void MainWindow::on_checkBox_complaneritavertici_clicked(bool complanare)
{
    m_scene->UpdateComplanareita(complanare);
}

void MainWindow::on_comboBox_stratigrafiasolai_activated(int indice)
{
    // Index 0 is "none", index k the table's entry k - 1.
    CTipoStratigrafia* scelta = indice > 0 && indice <= stratigrafia.size() ? stratigrafia.at(indice - 1) : nullptr;
    // Tells a failed lookup from the deliberate "none", which also leaves the pointer null. With
    // three entries in the table, index 3 takes entry 2, while index 4 stops here and changes
    // nothing.
    if (indice > 0 && !scelta) {
        qCWarning(logApp, "Polygon page: build-up %d is not in the table", indice);
        return;
    }
    const QList<CTipoSolSpezRec*> poligoni = poligoniSelezionati(m_scene);
    // The default polygon takes the build-up whenever no polygon is selected, even if other items
    // are.
    if (poligoni.isEmpty()) {
        if (m_defaultPolygon)
            m_defaultPolygon->setStratigrafiaSolaio(scelta);
    } else {
        for (CTipoSolSpezRec* p : poligoni)
            p->setStratigrafiaSolaio(scelta);
    }
    setWindowModified(true);
    // With "none", or a build-up without thickness, the slabs keep the thickness they have.
    if (!scelta || scelta->spessoreTotale() <= 0)
        return;
    // The slabs take the build-up's thickness through the thickness field, undoably.
    ui->lineEdit_spessoresolaio->setText(FormatLunghezza().formatReal(scelta->spessoreTotale()));
    // Setting the text from code clears the field's modified flag, and the thickness handler acts
    // on a changed text only; without this line the new thickness would be ignored.
    ui->lineEdit_spessoresolaio->setModified(true);
    // Called by hand because setting the text from code does not emit editingFinished.
    on_lineEdit_spessoresolaio_editingFinished();
}
