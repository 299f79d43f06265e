// The wall page's handlers: each field acts on the selected walls or, with nothing
// selected, on the default wall that new walls copy. The thickness, the snap distances
// and the height class reach selected walls by replacing them with joined copies; the
// edits that take no undo entry mark the document modified themselves.
#include "app/mainwindow.h"

#include "editing/sub1_unit.h"

#include "app/campopannello.h"
#include "app/formmainwindow.h"
#include "app/sostituzionemuri.h"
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
    pila->beginMacro(testo);
    modifica();
    pila->endMacro();
}

} // namespace

bool MainWindow::leggiCampoMuro(QLineEdit* campo, qreal minimo, qreal& valore)
{
    // Every edit may fall back on the default wall: without it there is nothing to edit.
    if (!m_defaultWall)
        return false;
    return campopannello::leggi(FormatLunghezza(), campo, minimo, campopannello::kMassimo, valore);
}

bool MainWindow::selezioneMuriAttiva()
{
    // The selection state may lag behind the scene: walls seen selected are never taken
    // for "nothing selected", which would edit the default wall instead.
    return m_statoSelezione != kNessuna || !muriSelezionati(m_scene).isEmpty();
}

void MainWindow::aggiornaPaginaMuro()
{
    CTipoMurRec::fillUserFields(this);
}

void MainWindow::on_lineEdit_altezzaMuro_1_editingFinished()
{
    qreal altezza = 0;
    if (!leggiCampoMuro(ui->lineEdit_altezzaMuro_1, kValoreMinimo, altezza))
        return;
    // Two ends changed together are one step to undo; one end is its own entry.
    if (!ui->checkBox_copiasu2->isChecked()) {
        m_scene->UpdateAltezzaMuro_1(altezza);
        return;
    }
    inMacro(undoStack, tr("Altezza Muro"), [this, altezza] {
        m_scene->UpdateAltezzaMuro_1(altezza);
        ui->lineEdit_altezzaMuro_2->setText(ui->lineEdit_altezzaMuro_1->text());
        m_scene->UpdateAltezzaMuro_2(altezza);
    });
}

void MainWindow::on_lineEdit_altezzaMuro_2_editingFinished()
{
    qreal altezza = 0;
    if (leggiCampoMuro(ui->lineEdit_altezzaMuro_2, kValoreMinimo, altezza))
        m_scene->UpdateAltezzaMuro_2(altezza);
}

void MainWindow::on_lineEdit_quotaMuro_1_editingFinished()
{
    qreal quota = 0;
    if (!leggiCampoMuro(ui->lineEdit_quotaMuro_1, kValoreMinimo, quota))
        return;
    inMacro(undoStack, tr("Quota Muro"), [this, quota] {
        m_scene->UpdateQuotaMuro_1(quota);
        if (ui->checkBox_copiasu2->isChecked()) {
            ui->lineEdit_quotaMuro_2->setText(ui->lineEdit_quotaMuro_1->text());
            m_scene->UpdateQuotaMuro_2(quota);
        }
    });
    aggiornaPaginaMuro();
}

void MainWindow::on_lineEdit_quotaMuro_2_editingFinished()
{
    qreal quota = 0;
    if (!leggiCampoMuro(ui->lineEdit_quotaMuro_2, kValoreMinimo, quota))
        return;
    m_scene->UpdateQuotaMuro_2(quota);
    aggiornaPaginaMuro();
}

void MainWindow::on_lineEdit_distMaxIntersezione_1_editingFinished()
{
    qreal distanza = 0;
    if (!leggiCampoMuro(ui->lineEdit_distMaxIntersezione_1, kValoreMinimo, distanza))
        return;
    if (!ui->checkBox_copiasu2->isChecked()) {
        m_scene->UpdateDistMaxInters_1(distanza);
        return;
    }
    inMacro(undoStack, tr("Dist Max Intersezione"), [this, distanza] {
        m_scene->UpdateDistMaxInters_1(distanza);
        ui->lineEdit_distMaxIntersezione_2->setText(ui->lineEdit_distMaxIntersezione_1->text());
        m_scene->UpdateDistMaxInters_2(distanza);
    });
}

void MainWindow::on_lineEdit_distMaxIntersezione_2_editingFinished()
{
    qreal distanza = 0;
    if (leggiCampoMuro(ui->lineEdit_distMaxIntersezione_2, 0, distanza))
        m_scene->UpdateDistMaxInters_2(distanza);
}

void MainWindow::on_lineEdit_distMaxAggancio_1_editingFinished()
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
    m_defaultWall->setDistMaxAggancio(kPrimoEstremo, distanza);
    if (copia)
        m_defaultWall->setDistMaxAggancio(kSecondoEstremo, distanza);
    setWindowModified(true);
}

void MainWindow::on_lineEdit_distMaxAggancio_2_editingFinished()
{
    qreal distanza = 0;
    if (!leggiCampoMuro(ui->lineEdit_distMaxAggancio_2, 0, distanza))
        return;
    if (selezioneMuriAttiva()) {
        cambiaAggancioMuri(kSecondoEstremo, distanza);
        return;
    }
    m_defaultWall->setDistMaxAggancio(kSecondoEstremo, distanza);
    setWindowModified(true);
}

void MainWindow::cambiaAggancioMuri(short estremo, qreal distanza)
{
    // Another kind of element selected alone leaves the walls, and the default wall, be:
    // no step is recorded for it.
    if (muriSelezionati(m_scene).isEmpty())
        return;
    inMacro(undoStack, tr("Distanza Aggancio Muro"), [this, estremo, distanza] {
        forzaFusioneUNDO(estremo, true, distanza);
    });
}

void MainWindow::on_pushButton_Forza_Fusione_1_clicked()
{
    forzaFusioneUNDO(kPrimoEstremo);
}

void MainWindow::on_pushButton_Forza_Fusione_2_clicked()
{
    forzaFusioneUNDO(kSecondoEstremo);
}

void MainWindow::on_lineEdit_spessoreMuro_editingFinished()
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
        sostituzioneMuri::sostituisci(*this, tr("Modifica spessore"), conSpessore, sostituzioneMuri::kEntrambi,
                                      false);
        aggiornaPaginaMuro();
        return;
    }
    m_defaultWall->setSpessP(mezzo, mezzo);
    setWindowModified(true);
    aggiornaPaginaMuro();
}

void MainWindow::on_checkBox_muro_alto_clicked(bool alto)
{
    if (!m_defaultWall)
        return;
    if (selezioneMuriAttiva()) {
        // The height class decides which walls attach to each other's axis: the walls
        // are joined again.
        const int penna = alto ? m_defaultWall->spessore() : kIndicePennaMuroBasso;
        const auto conClasse = [alto, penna](CTipoMurRec& copia) {
            copia.setAlto(alto);
            copia.setPenSpessore(penna);
        };
        sostituzioneMuri::sostituisci(*this, tr("Alto/Basso"), conClasse, sostituzioneMuri::kEntrambi, false);
        aggiornaPaginaMuro();
        return;
    }
    m_defaultWall->setAlto(alto);
    setWindowModified(true);
    // The border follows: the default pen for a high wall, the thin one for a low wall.
    // Setting the combo runs its own handler on the default wall.
    ui->comboBox_spessoreMuro->setCurrentIndex(alto ? int(m_defaultWall->pen().widthF())
                                                    : kIndicePennaMuroBasso);
    aggiornaPaginaMuro();
}

void MainWindow::on_comboBox_spessoreMuro_currentIndexChanged(int indice)
{
    if (!m_defaultWall || indice < 0)
        return;
    if (selezioneMuriAttiva()) {
        changeWidthSelection(indice);
        return;
    }
    m_defaultWall->setPenSpessore(indice);
    setWindowModified(true);
}

void MainWindow::cambiaMaterialeMuro(int slot, int indice)
{
    if (indice < 0)
        return; // the list was emptied, not a choice
    CTipoMateriale* scelto = indice < materiale.size() ? materiale.at(indice) : nullptr;
    if (!scelto) {
        qCWarning(logApp, "Wall page: no material at index %d; nothing was changed", indice);
        aggiornaPaginaMuro();
        return;
    }
    m_scene->UpdateMeterialeMuro(slot, scelto);
    usaRenderOneFrame();
}

void MainWindow::on_comboBox_materialeMuroEsterno_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(0, indice);
}

void MainWindow::on_comboBox_materialeMuroSopra_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(1, indice);
}

void MainWindow::on_comboBox_materialeMuroInterno_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(2, indice);
}

void MainWindow::on_comboBox_materialeMuroSotto_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(3, indice);
}

void MainWindow::on_comboBox_materialeMuroEstremi_currentIndexChanged(int indice)
{
    cambiaMaterialeMuro(4, indice);
}

void MainWindow::cambiaVisibilitaMuro(void (CTipoMurRec::*setter)(bool), bool visibile)
{
    if (!selezioneMuriAttiva()) {
        if (m_defaultWall) {
            (m_defaultWall->*setter)(visibile);
            setWindowModified(true);
        }
        return;
    }
    // Elements of other kinds in the selection are left alone.
    const QList<CTipoMurRec*> muri = muriSelezionati(m_scene);
    for (CTipoMurRec* muro : muri) {
        (muro->*setter)(visibile);
        muro->update();
        muro->update3D();
    }
    if (!muri.isEmpty())
        setWindowModified(true);
    usaRenderOneFrame();
}

void MainWindow::on_checkBox_vis_esterno_clicked(bool visibile)
{
    cambiaVisibilitaMuro(&CTipoMurRec::setVis_Back, visibile);
}

void MainWindow::on_checkBox_vis_sopra_clicked(bool visibile)
{
    cambiaVisibilitaMuro(&CTipoMurRec::setVis_up, visibile);
}

void MainWindow::on_checkBox_vis_interno_clicked(bool visibile)
{
    cambiaVisibilitaMuro(&CTipoMurRec::setVis_Front, visibile);
}

void MainWindow::on_checkBox_vis_sotto_clicked(bool visibile)
{
    cambiaVisibilitaMuro(&CTipoMurRec::setVis_down, visibile);
}

void MainWindow::on_checkBox_vis_ext1_clicked(bool visibile)
{
    cambiaVisibilitaMuro(&CTipoMurRec::setVis_Right, visibile);
}

void MainWindow::on_checkBox_vis_ext2_clicked(bool visibile)
{
    cambiaVisibilitaMuro(&CTipoMurRec::setVis_Left, visibile);
}

void MainWindow::on_comboBox_stratigrafiamuro_activated(int indice)
{
    // Index 0 is "none", index k the table's entry k - 1.
    CTipoStratigrafia* scelta = indice > 0 && indice <= stratigrafia.size() ? stratigrafia.at(indice - 1) : nullptr;
    if (indice > 0 && !scelta) {
        qCWarning(logApp, "Wall page: build-up %d is not in the table", indice);
        return;
    }
    const QList<CTipoMurRec*> muri = muriSelezionati(m_scene);
    if (muri.isEmpty()) {
        if (m_defaultWall) {
            m_defaultWall->setStratigrafia(scelta);
            setWindowModified(true);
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
    setWindowModified(true);
    if (!scelta)
        return;
    // The walls take the build-up's thickness through the thickness edit, undoably.
    ui->lineEdit_spessoreMuro->setText(FormatLunghezza().formatReal(scelta->spessoreTotale()));
    ui->lineEdit_spessoreMuro->setModified(true);
    on_lineEdit_spessoreMuro_editingFinished();
}

void MainWindow::on_comboBox_internostratigrafia_activated(int indice)
{
    const QList<CTipoMurRec*> muri = muriSelezionati(m_scene);
    if (muri.isEmpty()) {
        if (m_defaultWall) {
            m_defaultWall->setInizioStratigrafia(indice);
            setWindowModified(true);
        }
        return;
    }
    for (CTipoMurRec* muro : muri)
        muro->setInizioStratigrafia(indice);
    setWindowModified(true);
    if (m_scene)
        m_scene->update();
}

void MainWindow::on_pushButton_invertimuro_clicked()
{
    switchWalls(this);
}

void MainWindow::on_comboBox_estremodamodificare_activated(int)
{
    // The length and angle shown depend on the end chosen.
    aggiornaPaginaMuro();
}
