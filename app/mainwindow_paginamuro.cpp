// The wall page's handlers: each field acts on the selected walls or, with nothing
// selected, on the default wall that new walls copy. Edits whose command does not exist
// yet say so and change nothing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "commands/comandimuro.h"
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
constexpr qreal kValoreMassimo = 1e99;
constexpr qreal kValoreMinimo = -1e99;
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

QList<QGraphicsItem*> comeItem(const QList<CTipoMurRec*>& muri)
{
    QList<QGraphicsItem*> items;
    for (CTipoMurRec* muro : muri)
        items << muro;
    return items;
}

void campoMuroNonDisponibile(const char* campo)
{
    qCWarning(logApp, "Wall page: %s cannot be applied to the selected walls yet; nothing was changed", campo);
}

} // namespace

bool MainWindow::leggiCampoMuro(QLineEdit* campo, qreal minimo, qreal& valore)
{
    // Every edit may fall back on the default wall: without it there is nothing to edit.
    if (!m_defaultWall || !campo || campo->text().isEmpty() || !campo->isModified())
        return false;
    return FormatLunghezza().lineEditToReal(campo, minimo, kValoreMassimo, valore);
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

void MainWindow::applicaQuotaMuro(int estremo, qreal quota)
{
    const QList<QGraphicsItem*> muri = comeItem(muriSelezionati(m_scene));
    if (estremo == kPrimoEstremo)
        undoStack->push(new ChangeQuotaMuroCommand_1(muri, quota, this));
    else
        undoStack->push(new ChangeQuotaMuroCommand_2(muri, quota, this));
}

void MainWindow::on_lineEdit_altezzaMuro_1_editingFinished()
{
    qreal altezza = 0;
    if (!leggiCampoMuro(ui->lineEdit_altezzaMuro_1, kValoreMinimo, altezza))
        return;
    // Two ends changed together are one step to undo; one end is its own entry.
    const bool ancheSecondo = ui->checkBox_copiasu2->isChecked();
    if (ancheSecondo)
        undoStack->beginMacro(tr("Altezza Muro"));
    m_scene->UpdateAltezzaMuro_1(altezza);
    if (ancheSecondo) {
        ui->lineEdit_altezzaMuro_2->setText(ui->lineEdit_altezzaMuro_1->text());
        m_scene->UpdateAltezzaMuro_2(altezza);
        undoStack->endMacro();
    }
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
    undoStack->beginMacro(tr("Quota Muro"));
    applicaQuotaMuro(kPrimoEstremo, quota);
    if (ui->checkBox_copiasu2->isChecked()) {
        ui->lineEdit_quotaMuro_2->setText(ui->lineEdit_quotaMuro_1->text());
        applicaQuotaMuro(kSecondoEstremo, quota);
    }
    undoStack->endMacro();
    aggiornaPaginaMuro();
}

void MainWindow::on_lineEdit_quotaMuro_2_editingFinished()
{
    qreal quota = 0;
    if (!leggiCampoMuro(ui->lineEdit_quotaMuro_2, kValoreMinimo, quota))
        return;
    applicaQuotaMuro(kSecondoEstremo, quota);
    aggiornaPaginaMuro();
}

void MainWindow::on_lineEdit_distMaxIntersezione_1_editingFinished()
{
    qreal distanza = 0;
    if (!leggiCampoMuro(ui->lineEdit_distMaxIntersezione_1, kValoreMinimo, distanza))
        return;
    const bool ancheSecondo = ui->checkBox_copiasu2->isChecked();
    if (ancheSecondo)
        undoStack->beginMacro(tr("Dist Max Intersezione"));
    m_scene->UpdateDistMaxInters_1(distanza);
    if (ancheSecondo) {
        ui->lineEdit_distMaxIntersezione_2->setText(ui->lineEdit_distMaxIntersezione_1->text());
        m_scene->UpdateDistMaxInters_2(distanza);
        undoStack->endMacro();
    }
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
    // Selected walls take a new distance by being replaced and joined again.
    if (selezioneMuriAttiva()) {
        campoMuroNonDisponibile("the snap distance");
        return;
    }
    const bool copia = ui->checkBox_copiasu2->isChecked();
    if (copia)
        ui->lineEdit_distMaxAggancio_2->setText(ui->lineEdit_distMaxAggancio_1->text());
    m_defaultWall->setDistMaxAggancio(kPrimoEstremo, distanza);
    if (copia)
        m_defaultWall->setDistMaxAggancio(kSecondoEstremo, distanza);
}

void MainWindow::on_lineEdit_distMaxAggancio_2_editingFinished()
{
    qreal distanza = 0;
    if (!leggiCampoMuro(ui->lineEdit_distMaxAggancio_2, 0, distanza))
        return;
    if (selezioneMuriAttiva()) {
        campoMuroNonDisponibile("the snap distance");
        return;
    }
    m_defaultWall->setDistMaxAggancio(kSecondoEstremo, distanza);
}

void MainWindow::on_pushButton_Forza_Fusione_1_clicked()
{
    if (selezioneMuriAttiva())
        campoMuroNonDisponibile("the forced join");
}

void MainWindow::on_pushButton_Forza_Fusione_2_clicked()
{
    if (selezioneMuriAttiva())
        campoMuroNonDisponibile("the forced join");
}

void MainWindow::on_lineEdit_spessoreMuro_editingFinished()
{
    qreal spessore = 0;
    if (!leggiCampoMuro(ui->lineEdit_spessoreMuro, 0, spessore))
        return;
    if (selezioneMuriAttiva()) {
        campoMuroNonDisponibile("the thickness");
        aggiornaPaginaMuro();
        return;
    }
    // The wall keeps half the thickness on each side of its axis.
    m_defaultWall->setSpessP(spessore / 2, spessore / 2);
    aggiornaPaginaMuro();
}

void MainWindow::on_checkBox_muro_alto_clicked(bool alto)
{
    if (!m_defaultWall)
        return;
    if (selezioneMuriAttiva()) {
        campoMuroNonDisponibile("the high-wall flag");
        aggiornaPaginaMuro();
        return;
    }
    m_defaultWall->setAlto(alto);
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
        if (m_defaultWall)
            (m_defaultWall->*setter)(visibile);
        return;
    }
    // Elements of other kinds in the selection are left alone.
    for (CTipoMurRec* muro : muriSelezionati(m_scene)) {
        (muro->*setter)(visibile);
        muro->update();
        muro->update3D();
    }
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
        if (m_defaultWall)
            m_defaultWall->setStratigrafia(scelta);
        return;
    }
    for (CTipoMurRec* muro : muri) {
        muro->setStratigrafia(scelta);
        if (scelta)
            muro->creaPolSolai();
        else
            muro->eliminaPolSolai();
    }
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
        if (m_defaultWall)
            m_defaultWall->setInizioStratigrafia(indice);
        return;
    }
    for (CTipoMurRec* muro : muri)
        muro->setInizioStratigrafia(indice);
    if (m_scene)
        m_scene->update();
}

void MainWindow::on_pushButton_invertimuro_clicked()
{
    if (!muriSelezionati(m_scene).isEmpty())
        campoMuroNonDisponibile("swapping the sides");
}

void MainWindow::on_comboBox_estremodamodificare_activated(int)
{
    // The length and angle shown depend on the end chosen.
    aggiornaPaginaMuro();
}
