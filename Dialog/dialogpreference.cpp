/*
 * Fills the preferences form from the main window, checks each typed number when its editing ends
 * and writes the result back at OK. Lengths and coordinates go into member copies, while counts go
 * straight to the window; both kinds of check mark or clear their field through segnaCampo(). OK
 * reaches applica() only when primoCampoErrato() finds no enabled field marked. The centre's Y
 * changes sign between the window's area and the form, so the constructor, the area calculation
 * and applica() must keep the same convention.
 */
#include "Dialog/dialogpreference.h"
#include "ui_dialogpreference.h"

#include "Dialog/dialogresetpreferences.h"
#include "Dialog/resetpreferenze.h"
#include "app/fileimpostazioni.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/formatter.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "scene/graphicsview.h"
#include "scene/mymarkergraphicitem.h"
#include "scene/scene.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Ranges of the counts, as the fields accept them.
constexpr int kMaxOperazioni = 3000000;
constexpr int kMaxMinuti = 99999;
// Must stay within a 16-bit short (at most 32767), because on_lineEdit_maxBackup_editingFinished()
// narrows the count to one.
constexpr int kMaxBackup = 30000;
// The entry shown for a stored number of undo levels that the list does not offer.
constexpr int kIndiceLivelliRiserva = 4;
// Grid steps, area sizes and the arrow step below this are refused: a zero step would
// divide by zero when snapping and an empty area has nothing to draw on. It reads as
// zero in every unit the formatter shows.
constexpr qreal kLunghezzaMinima = 1e-6;
// "Calcola automaticamente" leaves this share of the content's size free on every side.
constexpr qreal kMargineAreaAutomatica = 0.25;

// The drawing tools a changed insertion setting restarts, the first checked one only.
QToolButton* Ui::MainWindow::* const kStrumentiDaRiavviare[] = {
    &Ui::MainWindow::toolButton_Linea,      &Ui::MainWindow::toolButton_Muri,
    &Ui::MainWindow::toolButton_Cerchi,     &Ui::MainWindow::toolButton_Archi,
    &Ui::MainWindow::toolButton_Rettangolo, &Ui::MainWindow::toolButton_Scale,
    &Ui::MainWindow::toolButton_Aperture,
};

} // namespace

// The copies are taken from the window's values and not from the formatted texts, so the rounding
// of the display does not enter them here.
DialogPreference::DialogPreference(MainWindow* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPreference)
    , win(parent)
{
    ui->setupUi(this);

    // Held until the constructor ends: setCurrentIndex() below would otherwise run
    // on_comboBox_numeroivelli_currentIndexChanged() and ask to clear the undo history just for
    // opening the dialog.
    const QSignalBlocker bloccoLivelli(ui->comboBox_numeroivelli);
    // fromRgb() ignores the alpha byte, so the colour is opaque whatever the stored value carries
    // there.
    m_colore = QColor::fromRgb(win->gPOG.coloreSfondoRGB);
    ui->sceltaColore->setColor(m_colore);
    ui->checkBox_visibile->setChecked(win->gPOG.grigliaVisibile);

    const QRectF& area = win->gPOG.areaLavoro;
    m_larghezzaArea = area.width();
    m_altezzaArea = area.height();
    m_centroX = area.center().x();
    // The scene's Y grows downwards and the field's upwards: a scene centre at y = -3 is shown as
    // 3.
    m_centroY = -area.center().y();
    m_passoX = win->gPOG.grigliaPassoX;
    m_passoY = win->gPOG.grigliaPassoY;
    m_passoFreccia = win->gPOF.passoFreccia;
    const MyFormatter& lunghezza = win->FormatLunghezza();
    const MyFormatter& coordinata = win->FormatCoordinate();
    ui->lineEdit_altezzaarea->setText(lunghezza.formatReal(m_altezzaArea));
    ui->lineEdit_larghezzaarea->setText(lunghezza.formatReal(m_larghezzaArea));
    ui->lineEdit_passogrigliax->setText(lunghezza.formatReal(m_passoX));
    ui->lineEdit_passogrigliay->setText(lunghezza.formatReal(m_passoY));
    ui->lineEdit_passotraslazione->setText(lunghezza.formatReal(m_passoFreccia));
    ui->lineEdit_centrodisegnox->setText(coordinata.formatReal(m_centroX));
    ui->lineEdit_centrodisegnoy->setText(coordinata.formatReal(m_centroY));

    (win->posizionePannelloElementi != 0 ? ui->radioButton_destra : ui->radioButton_sinistra)->setChecked(true);

    ui->lineEdit_maxBackup->setText(QStringLiteral("%1").arg(win->gPOG.nMaxBackup));
    ui->lineEdit_numerooperazioni->setText(QStringLiteral("%1").arg(win->m_maxNumOperazioni));
    ui->lineEdit_tempo->setText(QStringLiteral("%1").arg(win->minuteSave()));
    ui->lineEdit_pathBackup->setText(win->gPOG.pathFolderBackup);

    ui->checkBox_antialiasing->setChecked(win->gPOE.antialiasing);
    ui->checkBox_selezioneultimoelemento->setChecked(win->gPOG.selUltimoElem);
    ui->checkBox_vediposizionecorrente->setChecked(win->gPOF.posizioneAttualeVisibile);
    ui->checkBox_informazionicontestuali->setChecked(win->gPOE.informazioniContastuali);
    ui->checkBox_aperturdisistema->setChecked(win->gPOE.aperturaFileSistema);
    ui->checkBox_insert_2_click->setChecked(win->m_insert2Click);
    ui->checkBox_attivasalvataggioautomatico->setChecked(win->salvataggioAutomatico());
    // Set here as well as in the checkbox's slot, since setChecked() emits nothing when the box
    // already has that state.
    ui->lineEdit_numerooperazioni->setEnabled(win->salvataggioAutomatico());
    ui->lineEdit_tempo->setEnabled(win->salvataggioAutomatico());

    m_livelliAnnulla = win->gPOE.numeroLivelliAnnullaRipeti;
    QComboBox* livelli = ui->comboBox_numeroivelli;
    // The last entry stands for unlimited, which is stored as 0; other numbers are looked up by
    // their text.
    int indice = livelli->count() - 1;
    if (m_livelliAnnulla != 0) {
        indice = livelli->findText(QString::number(m_livelliAnnulla), Qt::MatchExactly);
        // Only the shown entry falls back. m_livelliAnnulla keeps the stored number, so an OK
        // without touching the list writes that number back.
        if (indice < 0)
            indice = kIndiceLivelliRiserva;
    }
    livelli->setCurrentIndex(indice);
    m_indiceLivelli = indice;
}

DialogPreference::~DialogPreference()
{
    // The form object is not a QObject and has no parent to delete it; its widgets go with the
    // dialog.
    delete ui;
}

void DialogPreference::segnaCampo(QLineEdit* campo, bool valido)
{
    // Removing first keeps a field in the list at most once, however often it fails in a row.
    m_campiErrati.removeAll(campo);
    if (!valido)
        m_campiErrati << campo;
}

QLineEdit* DialogPreference::primoCampoErrato() const
{
    // The form's order: left column top to bottom, then the right one.
    const QList<QLineEdit*> ordine = {
        ui->lineEdit_numerooperazioni, ui->lineEdit_tempo,          ui->lineEdit_maxBackup,
        ui->lineEdit_passogrigliax,    ui->lineEdit_passogrigliay,  ui->lineEdit_larghezzaarea,
        ui->lineEdit_altezzaarea,      ui->lineEdit_centrodisegnox, ui->lineEdit_centrodisegnoy,
        ui->lineEdit_passotraslazione,
    };
    // A field switched off cannot be put right, and OK does not read it.
    for (QLineEdit* campo : ordine) {
        // The mark of a disabled field is kept, so it counts again if automatic save is switched
        // back on.
        if (campo->isEnabled() && m_campiErrati.contains(campo))
            return campo;
    }
    return nullptr;
}

// On a wrong text the copy keeps its last valid value and the field is marked, which holds back OK
// until it is corrected or, for the work area, recalculated.
void DialogPreference::leggiLunghezzaPositiva(QLineEdit* campo, qreal& copia)
{
    qreal valore = 0;
    const bool valido = win->FormatLunghezza().lineEditToReal(campo, kLunghezzaMinima, _MAX_REAL_, valore);
    if (valido)
        copia = valore;
    segnaCampo(campo, valido);
}

// Works like leggiLunghezzaPositiva(), but zero and negative values are allowed, as the drawing
// centre may lie anywhere.
void DialogPreference::leggiCoordinata(QLineEdit* campo, qreal& copia)
{
    qreal valore = 0;
    const bool valido = win->FormatCoordinate().lineEditToReal(campo, -_MAX_REAL_, _MAX_REAL_, valore);
    if (valido)
        copia = valore;
    segnaCampo(campo, valido);
}

// Only the size changes: applica() builds the area around the centre, so a new height is shared
// equally above and below it.
void DialogPreference::on_lineEdit_altezzaarea_editingFinished()
{
    leggiLunghezzaPositiva(ui->lineEdit_altezzaarea, m_altezzaArea);
}

void DialogPreference::on_lineEdit_larghezzaarea_editingFinished()
{
    leggiLunghezzaPositiva(ui->lineEdit_larghezzaarea, m_larghezzaArea);
}

void DialogPreference::on_lineEdit_centrodisegnox_editingFinished()
{
    leggiCoordinata(ui->lineEdit_centrodisegnox, m_centroX);
}

// The copy keeps the sign the user typed; applica() turns it for the scene.
void DialogPreference::on_lineEdit_centrodisegnoy_editingFinished()
{
    leggiCoordinata(ui->lineEdit_centrodisegnoy, m_centroY);
}

void DialogPreference::on_lineEdit_passogrigliax_editingFinished()
{
    leggiLunghezzaPositiva(ui->lineEdit_passogrigliax, m_passoX);
}

void DialogPreference::on_lineEdit_passogrigliay_editingFinished()
{
    leggiLunghezzaPositiva(ui->lineEdit_passogrigliay, m_passoY);
}

void DialogPreference::on_lineEdit_passotraslazione_editingFinished()
{
    leggiLunghezzaPositiva(ui->lineEdit_passotraslazione, m_passoFreccia);
}

// Zero is accepted. A valid count is in the window as soon as editing ends, so closing the dialog
// without OK does not take it back.
void DialogPreference::on_lineEdit_numerooperazioni_editingFinished()
{
    int valore = 0;
    const bool valido =
        win->FormatCoefficienti().lineEditToInt(ui->lineEdit_numerooperazioni, 0, kMaxOperazioni, valore);
    if (valido)
        win->m_maxNumOperazioni = valore;
    segnaCampo(ui->lineEdit_numerooperazioni, valido);
}

void DialogPreference::on_lineEdit_tempo_editingFinished()
{
    int valore = 0;
    const bool valido = win->FormatCoefficienti().lineEditToInt(ui->lineEdit_tempo, 0, kMaxMinuti, valore);
    if (valido)
        win->setMinuteSave(valore);
    segnaCampo(ui->lineEdit_tempo, valido);
}

void DialogPreference::on_lineEdit_maxBackup_editingFinished()
{
    int valore = 0;
    const bool valido = win->FormatCoefficienti().lineEditToInt(ui->lineEdit_maxBackup, 0, kMaxBackup, valore);
    if (valido)
        win->gPOG.nMaxBackup = short(valore);
    segnaCampo(ui->lineEdit_maxBackup, valido);
}

// Switches the two fields only; the automatic save itself changes in applica(), from the state of
// the checkbox.
void DialogPreference::on_checkBox_attivasalvataggioautomatico_stateChanged(int state)
{
    ui->lineEdit_numerooperazioni->setEnabled(state != 0);
    ui->lineEdit_tempo->setEnabled(state != 0);
}

void DialogPreference::on_comboBox_numeroivelli_currentIndexChanged(int index)
{
    QComboBox* livelli = ui->comboBox_numeroivelli;
    // A combo box reports -1 when it has no current entry, and then there is no limit to read.
    if (index < 0)
        return;
    if (!Prompter::current()->confirm(QString(), tr("Cambiare il numero dei livelli Annulla-Ripeti cancella tutte le "
                                                    "operazioni attualmente annullabili. Vuoi continuare?"))) {
        // Without the blocker, going back to the previous entry would call this slot again and
        // repeat the question.
        const QSignalBlocker blocco(livelli);
        livelli->setCurrentIndex(m_indiceLivelli);
        return;
    }
    // QUndoStack takes 0 as no limit, which is what the last entry means; the others hold their
    // number as text.
    const int limite = index == livelli->count() - 1 ? 0 : livelli->itemText(index).toInt();
    // The history is cleared before the limit is set, because QUndoStack refuses a new limit while
    // it holds commands.
    win->azzeraAnnulla();
    if (win->undoStack)
        win->undoStack->setUndoLimit(limite);
    m_livelliAnnulla = limite;
    // Becomes the entry to return to if the next change is declined.
    m_indiceLivelli = index;
}

void DialogPreference::on_pushButton_calculate_workArea_clicked()
{
    QRectF contenuto;
    for (CTipoLucRec* piano : std::as_const(win->mainHdl)) {
        const QList<QGraphicsItem*> figli = piano->childItems();
        for (QGraphicsItem* item : figli) {
            // An item under a hidden parent reports itself hidden too, so the floors that are not
            // shown add nothing.
            if (!item->isVisible())
                continue;
            // An item's boundingRect() leaves out its children, so their rectangle is joined
            // separately. Both are in the item's own coordinates and must be mapped before items
            // can be compared.
            contenuto |= item->mapRectToScene(item->boundingRect());
            contenuto |= item->mapRectToScene(item->childrenBoundingRect());
        }
    }
    // With nothing visible, or a content without width or height, the fields and copies stay as
    // they were.
    if (contenuto.isEmpty())
        return;
    const qreal dx = contenuto.width() * kMargineAreaAutomatica;
    const qreal dy = contenuto.height() * kMargineAreaAutomatica;
    // A quarter on each side makes the area one and a half times the content: a width of 10 gains
    // 2.5 left and right and becomes 15.
    contenuto.adjust(-dx, -dy, dx, dy);

    m_larghezzaArea = contenuto.width();
    m_altezzaArea = contenuto.height();
    m_centroX = contenuto.center().x();
    m_centroY = -contenuto.center().y();
    const MyFormatter& lunghezza = win->FormatLunghezza();
    const MyFormatter& coordinata = win->FormatCoordinate();
    // setText() does not emit editingFinished, so the field slots do not run: the copies are set
    // above and the error marks cleared below by hand.
    ui->lineEdit_larghezzaarea->setText(lunghezza.formatReal(m_larghezzaArea));
    ui->lineEdit_altezzaarea->setText(lunghezza.formatReal(m_altezzaArea));
    ui->lineEdit_centrodisegnox->setText(coordinata.formatReal(m_centroX));
    ui->lineEdit_centrodisegnoy->setText(coordinata.formatReal(m_centroY));
    // The four fields now hold what the copies hold.
    for (QLineEdit* campo : {ui->lineEdit_larghezzaarea, ui->lineEdit_altezzaarea, ui->lineEdit_centrodisegnox,
                             ui->lineEdit_centrodisegnoy})
        segnaCampo(campo, true);
}

// The chosen folder goes into the field only; applica() stores its text in the window.
void DialogPreference::on_pushButton_sfoglia_clicked()
{
    const QString cartella = Prompter::current()->existingDirectory(tr("Scegli Cartella"), win->gPOG.pathFolderBackup);
    // A cancelled chooser keeps the folder there was.
    if (!cartella.isEmpty())
        ui->lineEdit_pathBackup->setText(cartella);
}

void DialogPreference::on_sceltaColore_clicked()
{
    const QColor colore = Prompter::current()->chooseColor(m_colore, this);
    if (!colore.isValid())
        return;
    // The window keeps its background until applica(), so the new colour shows only on the button
    // for now.
    m_colore = colore;
    ui->sceltaColore->setColor(colore);
    ui->sceltaColore->update();
}

// Acts as soon as the choice is accepted, without waiting for OK. Clearing the undo history needs
// a second confirmation, and declining it does not bring back the groups already reset.
void DialogPreference::on_pushButton_clicked()
{
    DialogResetPreferences scelta(this);
    if (scelta.exec() != QDialog::Accepted)
        return;
    resetPreferenze::Gruppi gruppi;
    gruppi.ambienteOperativo = scelta.ambienteOperativo();
    gruppi.materiali = scelta.materiali();
    gruppi.riempimenti = scelta.riempimenti();
    gruppi.moduli = scelta.moduli();
    resetPreferenze::elimina(gruppi, fileImpostazioni::cartellaUtente(), win->LINGUAGGIO_SAVE);
    if (scelta.annullaRipeti()
        && Prompter::current()->confirm(QString(), tr("Vuoi annullare tutti i livelli di Annulla-Ripeti?")))
        win->azzeraAnnulla();
}

void DialogPreference::on_buttonBox_accepted()
{
    // The check comes before applica(), so a marked field keeps all the copies from being written,
    // not just its own.
    if (QLineEdit* errato = primoCampoErrato()) {
        utility::alertMessage(tr("Errore nei dati"));
        errato->setFocus();
        errato->selectAll();
        return;
    }
    // Applied before accept(), so the window already has the new settings when exec() returns to
    // the caller.
    applica();
    accept();
}

void DialogPreference::applica()
{
    tipoPOG& pog = win->gPOG;
    pog.coloreSfondoRGB = m_colore.rgb();
    win->gPOF.passoFreccia = m_passoFreccia;
    pog.grigliaPassoX = m_passoX;
    pog.grigliaPassoY = m_passoY;
    // Goes from centre and size to the corner, turning Y back. Centre (5, 3) and size 20 x 10 give
    // x = 5 - 10 = -5 and y = -3 - 5 = -8; that rectangle's centre is at y = -3, which the
    // constructor shows as 3 again.
    pog.areaLavoro =
        QRectF(m_centroX - m_larghezzaArea / 2, -m_centroY - m_altezzaArea / 2, m_larghezzaArea, m_altezzaArea);
    pog.grigliaVisibile = ui->checkBox_visibile->isChecked();
    // The call passes no values, so the area and the grid are stored in the window before it.
    win->impostaAreaLavoro();

    win->setSalvataggioAutomatico(ui->checkBox_attivasalvataggioautomatico->isChecked());
    // 0 is left and 1 is right; the constructor reads any value other than 0 as right.
    win->posizionePannelloElementi = ui->radioButton_sinistra->isChecked() ? 0 : 1;
    pog.pathFolderBackup = ui->lineEdit_pathBackup->text();

    win->gPOF.posizioneAttualeVisibile = ui->checkBox_vediposizionecorrente->isChecked();
    win->gPOE.antialiasing = ui->checkBox_antialiasing->isChecked();
    pog.selUltimoElem = ui->checkBox_selezioneultimoelemento->isChecked();
    if (win->mpuntoOrigine)
        win->mpuntoOrigine->setVisible(win->gPOF.posizioneAttualeVisibile);
    if (win->m_view)
        win->m_view->setRenderHint(QPainter::Antialiasing, win->gPOE.antialiasing);

    win->gPOE.aperturaFileSistema = ui->checkBox_aperturdisistema->isChecked();
    win->gPOE.informazioniContastuali = ui->checkBox_informazionicontestuali->isChecked();
    win->gPOE.numeroLivelliAnnullaRipeti = m_livelliAnnulla;

    // The minutes are already in the window from on_lineEdit_tempo_editingFinished(); they are
    // handed over after the automatic save switch has been set.
    win->setTimerSave(win->minuteSave());

    win->m_insert2Click = ui->checkBox_insert_2_click->isChecked();
    if (win->m_insert2Click && win->getScene())
        win->getScene()->setSegclick_1();

    // The running drawing tool starts again under the new insertion setting.
    if (!win->ui)
        return;
    for (QToolButton* Ui::MainWindow::*membro : kStrumentiDaRiavviare) {
        QToolButton* pulsante = win->ui->*membro;
        if (pulsante && pulsante->isChecked()) {
            // animateClick() releases the button a moment later from the event loop, so the click
            // arrives after applica() has finished with the settings.
            pulsante->animateClick();
            return;
        }
    }
}
