// The wall page's handlers: each field acts on the selected walls or, with nothing
// selected, on the default wall that new walls copy. The thickness, the snap distances
// and the height class reach selected walls by replacing them with joined copies; the
// edits that take no undo entry mark the document modified themselves.
#include "app/paginamuro.h"

#include "app/mainwindow.h"

#include "editing/sub1_unit.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "app/sostituzionemuri.h"
#include "commands/macroannullabile.h"
#include "core/categorielog.h"
#include "core/ctipostratigrafia.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "styles/spessorelineacombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QList>
#include <QPen>
#include <QStackedWidget>
#include <QUndoStack>

namespace {

// Ranges of the numeric fields.
constexpr qreal kValoreMinimo = campopannello::kMinimo;
// A low wall is drawn with the thin pen index.
constexpr int kIndicePennaMuroBasso = 1;
// The wall's ends as its setters number them.
constexpr int kPrimoEstremo = 0;
constexpr int kSecondoEstremo = 1;

// The walls among the scene's selected items.
QList<CTipoMurRec*> muriSelezionati(Scene* scena)
{
    QList<CTipoMurRec*> muri;
    if (!scena)
        return muri;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->type() == tipoItem(TYPE_WALL))
            muri << static_cast<CTipoMurRec*>(item);
    }
    return muri;
}

// A wall page macro around `modifica`: several commands of one edit are one undo step.
template <class Modifica>
void inMacro(QUndoStack* pila, const QString& testo, Modifica modifica)
{
    const MacroAnnullabile macro(pila, testo);
    modifica();
}

} // namespace

PaginaMuro::PaginaMuro(MainWindow& finestra)
    : GestoreForm(finestra)
{
    collegaPerNome();
}

bool PaginaMuro::leggiCampoMuro(QLineEdit* campo, qreal minimo, qreal& valore)
{
    // Every edit may fall back on the default wall: without it there is nothing to edit.
    if (!w.m_defaultWall)
        return false;
    return campopannello::leggi(w.FormatLunghezza(), campo, minimo, campopannello::kMassimo, valore);
}

bool PaginaMuro::selezioneMuriAttiva()
{
    // The selection state may lag behind the scene: walls seen selected are never taken
    // for "nothing selected", which would edit the default wall instead.
    return w.m_statoSelezione != kNessuna || !muriSelezionati(scena()).isEmpty();
}

void PaginaMuro::aggiornaPaginaMuro()
{
    CTipoMurRec::fillUserFields(&w);
}

void PaginaMuro::on_lineEdit_altezzaMuro_1_editingFinished()
{
    qreal altezza = 0;
    if (!leggiCampoMuro(ui->lineEdit_altezzaMuro_1, kValoreMinimo, altezza))
        return;
    // Two ends changed together are one step to undo; one end is its own entry.
    if (!ui->checkBox_copiasu2->isChecked()) {
        scena()->UpdateAltezzaMuro_1(altezza);
        return;
    }
    inMacro(w.undoStack, tr("Altezza Muro"), [this, altezza] {
        scena()->UpdateAltezzaMuro_1(altezza);
        ui->lineEdit_altezzaMuro_2->setText(ui->lineEdit_altezzaMuro_1->text());
        scena()->UpdateAltezzaMuro_2(altezza);
    });
}

void PaginaMuro::on_lineEdit_altezzaMuro_2_editingFinished()
{
    qreal altezza = 0;
    if (leggiCampoMuro(ui->lineEdit_altezzaMuro_2, kValoreMinimo, altezza))
        scena()->UpdateAltezzaMuro_2(altezza);
}

void PaginaMuro::on_lineEdit_quotaMuro_1_editingFinished()
{
    qreal quota = 0;
    if (!leggiCampoMuro(ui->lineEdit_quotaMuro_1, kValoreMinimo, quota))
        return;
    inMacro(w.undoStack, tr("Quota Muro"), [this, quota] {
        scena()->UpdateQuotaMuro_1(quota);
        if (ui->checkBox_copiasu2->isChecked()) {
            ui->lineEdit_quotaMuro_2->setText(ui->lineEdit_quotaMuro_1->text());
            scena()->UpdateQuotaMuro_2(quota);
        }
    });
    aggiornaPaginaMuro();
}

void PaginaMuro::on_lineEdit_quotaMuro_2_editingFinished()
{
    qreal quota = 0;
    if (!leggiCampoMuro(ui->lineEdit_quotaMuro_2, kValoreMinimo, quota))
        return;
    scena()->UpdateQuotaMuro_2(quota);
    aggiornaPaginaMuro();
}

void PaginaMuro::on_lineEdit_distMaxIntersezione_1_editingFinished()
{
    qreal distanza = 0;
    if (!leggiCampoMuro(ui->lineEdit_distMaxIntersezione_1, kValoreMinimo, distanza))
        return;
    if (!ui->checkBox_copiasu2->isChecked()) {
        scena()->UpdateDistMaxInters_1(distanza);
        return;
    }
    inMacro(w.undoStack, tr("Dist Max Intersezione"), [this, distanza] {
        scena()->UpdateDistMaxInters_1(distanza);
        ui->lineEdit_distMaxIntersezione_2->setText(ui->lineEdit_distMaxIntersezione_1->text());
        scena()->UpdateDistMaxInters_2(distanza);
    });
}

void PaginaMuro::on_lineEdit_distMaxIntersezione_2_editingFinished()
{
    qreal distanza = 0;
    if (leggiCampoMuro(ui->lineEdit_distMaxIntersezione_2, 0, distanza))
        scena()->UpdateDistMaxInters_2(distanza);
}

void PaginaMuro::on_lineEdit_distMaxAggancio_1_editingFinished()
{
    qreal distanza = 0;
    if (!leggiCampoMuro(ui->lineEdit_distMaxAggancio_1, 0, distanza))
        return;
    const bool copia = ui->checkBox_copiasu2->isChecked();
    if (copia)
        ui->lineEdit_distMaxAggancio_2->setText(ui->lineEdit_distMaxAggancio_1->text());
    // Selected walls take a new distance by being replaced and joined again; only their
    // end 1 changes.
    if (selezioneMuriAttiva()) {
        cambiaAggancioMuri(kPrimoEstremo, distanza);
        return;
    }
    w.m_defaultWall->setDistMaxAggancio(kPrimoEstremo, distanza);
    if (copia)
        w.m_defaultWall->setDistMaxAggancio(kSecondoEstremo, distanza);
    w.setWindowModified(true);
}

void PaginaMuro::on_lineEdit_distMaxAggancio_2_editingFinished()
{
    qreal distanza = 0;
    if (!leggiCampoMuro(ui->lineEdit_distMaxAggancio_2, 0, distanza))
        return;
    if (selezioneMuriAttiva()) {
        cambiaAggancioMuri(kSecondoEstremo, distanza);
        return;
    }
    w.m_defaultWall->setDistMaxAggancio(kSecondoEstremo, distanza);
    w.setWindowModified(true);
}

void PaginaMuro::cambiaAggancioMuri(short estremo, qreal distanza)
{
    // Another kind of element selected alone leaves the walls, and the default wall, be:
    // no step is recorded for it.
    if (muriSelezionati(scena()).isEmpty())
        return;
    inMacro(w.undoStack, tr("Distanza Aggancio Muro"), [this, estremo, distanza] {
        w.forzaFusioneUNDO(estremo, true, distanza);
    });
}

void PaginaMuro::on_pushButton_Forza_Fusione_1_clicked()
{
    w.forzaFusioneUNDO(kPrimoEstremo);
}

void PaginaMuro::on_pushButton_Forza_Fusione_2_clicked()
{
    w.forzaFusioneUNDO(kSecondoEstremo);
}

void PaginaMuro::on_lineEdit_spessoreMuro_editingFinished()
{
    qreal spessore = 0;
    // A wall without thickness has no outline, and the walls joined to it lose their
    // corners: the formatter refuses it as too small.
    if (!leggiCampoMuro(ui->lineEdit_spessoreMuro, campopannello::kMisuraMinima, spessore))
        return;
    // The wall keeps half the thickness on each side of its axis.
    const qreal mezzo = spessore / 2;
    if (selezioneMuriAttiva()) {
        const auto conSpessore = [mezzo](CTipoMurRec& copia) {
            copia.setSpessP(mezzo, mezzo);
            copia.refreshSelectionPolygon(sostituzioneMuri::kEntrambi);
        };
        sostituzioneMuri::sostituisci(w, tr("Modifica spessore"), conSpessore, sostituzioneMuri::kEntrambi,
                                      false);
        aggiornaPaginaMuro();
        return;
    }
    w.m_defaultWall->setSpessP(mezzo, mezzo);
    w.setWindowModified(true);
    aggiornaPaginaMuro();
}

void PaginaMuro::on_checkBox_muro_alto_clicked(bool alto)
{
    if (!w.m_defaultWall)
        return;
    if (selezioneMuriAttiva()) {
        // The height class decides which walls attach to each other's axis: the walls
        // are joined again.
        const int penna = alto ? w.m_defaultWall->spessore() : kIndicePennaMuroBasso;
        const auto conClasse = [alto, penna](CTipoMurRec& copia) {
            copia.setAlto(alto);
            copia.setPenSpessore(penna);
        };
        sostituzioneMuri::sostituisci(w, tr("Alto/Basso"), conClasse, sostituzioneMuri::kEntrambi, false);
        aggiornaPaginaMuro();
        return;
    }
    w.m_defaultWall->setAlto(alto);
    w.setWindowModified(true);
    // The border follows: the default pen for a high wall, the thin one for a low wall.
    // Setting the combo runs its own handler on the default wall.
    ui->comboBox_spessoreMuro->setCurrentIndex(alto ? int(w.m_defaultWall->pen().widthF())
                                                    : kIndicePennaMuroBasso);
    aggiornaPaginaMuro();
}

void PaginaMuro::on_comboBox_spessoreMuro_currentIndexChanged(int indice)
{
    if (!w.m_defaultWall || indice < 0)
        return;
    if (selezioneMuriAttiva()) {
        w.changeWidthSelection(indice);
        return;
    }
    w.m_defaultWall->setPenSpessore(indice);
    w.setWindowModified(true);
}

void PaginaMuro::cambiaMaterialeMuro(int slot, int indice)
{
    if (indice < 0)
        return; // the list was emptied, not a choice
    CTipoMateriale* scelto = indice < w.materiale.size() ? w.materiale.at(indice) : nullptr;
    if (!scelto) {
        qCWarning(logApp, "Wall page: no material at index %d; nothing was changed", indice);
        aggiornaPaginaMuro();
        return;
    }
    scena()->UpdateMeterialeMuro(slot, scelto);
    w.usaRenderOneFrame();
}

void PaginaMuro::on_comboBox_materialeMuroEsterno_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(0, indice);
}

void PaginaMuro::on_comboBox_materialeMuroSopra_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(1, indice);
}

void PaginaMuro::on_comboBox_materialeMuroInterno_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(2, indice);
}

void PaginaMuro::on_comboBox_materialeMuroSotto_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(3, indice);
}

void PaginaMuro::on_comboBox_materialeMuroEstremi_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(4, indice);
}

void PaginaMuro::cambiaVisibilitaMuro(void (*imposta)(CTipoMurRec&, bool), bool visibile)
{
    if (!selezioneMuriAttiva()) {
        if (w.m_defaultWall) {
            imposta(*w.m_defaultWall, visibile);
            w.setWindowModified(true);
        }
        return;
    }
    // Elements of other kinds in the selection are left alone.
    const QList<CTipoMurRec*> muri = muriSelezionati(scena());
    for (CTipoMurRec* muro : muri) {
        imposta(*muro, visibile);
        muro->update();
        muro->update3D();
    }
    if (!muri.isEmpty())
        w.setWindowModified(true);
    w.usaRenderOneFrame();
}

void PaginaMuro::on_checkBox_vis_esterno_clicked(bool visibile)
{
    cambiaVisibilitaMuro([](CTipoMurRec& muro, bool v) { muro.setVis_Back(v); }, visibile);
}

void PaginaMuro::on_checkBox_vis_sopra_clicked(bool visibile)
{
    cambiaVisibilitaMuro([](CTipoMurRec& muro, bool v) { muro.setVis_up(v); }, visibile);
}

void PaginaMuro::on_checkBox_vis_interno_clicked(bool visibile)
{
    cambiaVisibilitaMuro([](CTipoMurRec& muro, bool v) { muro.setVis_Front(v); }, visibile);
}

void PaginaMuro::on_checkBox_vis_sotto_clicked(bool visibile)
{
    cambiaVisibilitaMuro([](CTipoMurRec& muro, bool v) { muro.setVis_down(v); }, visibile);
}

void PaginaMuro::on_checkBox_vis_ext1_clicked(bool visibile)
{
    cambiaVisibilitaMuro([](CTipoMurRec& muro, bool v) { muro.setVis_Right(v); }, visibile);
}

void PaginaMuro::on_checkBox_vis_ext2_clicked(bool visibile)
{
    cambiaVisibilitaMuro([](CTipoMurRec& muro, bool v) { muro.setVis_Left(v); }, visibile);
}

void PaginaMuro::on_comboBox_stratigrafiamuro_activated(int indice)
{
    // Index 0 is "none", index k the table's entry k - 1.
    CTipoStratigrafia* scelta = indice > 0 && indice <= w.stratigrafia.size() ? w.stratigrafia.at(indice - 1) : nullptr;
    if (indice > 0 && !scelta) {
        qCWarning(logApp, "Wall page: build-up %d is not in the table", indice);
        return;
    }
    const QList<CTipoMurRec*> muri = muriSelezionati(scena());
    if (muri.isEmpty()) {
        if (w.m_defaultWall) {
            w.m_defaultWall->setStratigrafia(scelta);
            w.setWindowModified(true);
        }
        return;
    }
    for (CTipoMurRec* muro : muri) {
        muro->setStratigrafia(scelta);
        if (scelta)
            muro->creaPolSolai();
        else
            muro->eliminaPolSolai();
    }
    w.setWindowModified(true);
    if (!scelta)
        return;
    // The walls take the build-up's thickness through the thickness edit, undoably.
    ui->lineEdit_spessoreMuro->setText(w.FormatLunghezza().formatReal(scelta->spessoreTotale()));
    ui->lineEdit_spessoreMuro->setModified(true);
    on_lineEdit_spessoreMuro_editingFinished();
}

void PaginaMuro::on_comboBox_internostratigrafia_activated(int indice)
{
    const QList<CTipoMurRec*> muri = muriSelezionati(scena());
    if (muri.isEmpty()) {
        if (w.m_defaultWall) {
            w.m_defaultWall->setInizioStratigrafia(indice);
            w.setWindowModified(true);
        }
        return;
    }
    for (CTipoMurRec* muro : muri)
        muro->setInizioStratigrafia(indice);
    w.setWindowModified(true);
    if (scena())
        scena()->update();
}

void PaginaMuro::on_pushButton_invertimuro_clicked()
{
    switchWalls(&w);
}

void PaginaMuro::on_comboBox_estremodamodificare_activated(int)
{
    // The length and angle shown depend on the end chosen.
    aggiornaPaginaMuro();
}
