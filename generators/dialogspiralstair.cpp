/*
 * Holds the parameters of a spiral stair and moves them between the saved record, the fields and
 * the run that builds the stair. The constructor restores the record, shows the numbers, then
 * fills the material combo boxes and selects the restored materials. From there each slot writes
 * one value of m_par, a number only when it lies in its range. Accepting the dialog refuses
 * rejected entries, calls creaScala, records listaElementiCreati inside one undo macro and saves
 * the settings last, so a run that fails leaves the earlier record in place.
 */
#include "generators/dialogspiralstair.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/formatter.h"
#include "generators/combomaterialigeneratore.h"
#include "generators/impostazionigeneratore.h"
#include "styles/materialicombobox.h"
#include "ui_dialogspiralstair.h"

#include <QDataStream>

namespace {
// The limits below guard the fields and the saved record alike, so what a field accepts can be
// read back at the next opening.
constexpr double kLimiteLunghezzaScala = 1e99;
constexpr double kLimiteAngoloInizialeScala = 360;
// The initial angle stops at 360 either way, while the final one runs from 0 to 10000, so values
// beyond a single turn are accepted.
constexpr double kLimiteAngoloFinaleScala = 10000;
constexpr double kDislivelloMinimoScala = 0.01;
constexpr int kMassimoPedate = 1000;

// Covers the lengths whose range starts at zero; dislivello has a lower bound of its own and is
// tested apart.
bool lunghezzaScala(double valore)
{
    return impostazioniGeneratore::entro(valore, 0.0, kLimiteLunghezzaScala);
}
}

DialogSpiralStair::DialogSpiralStair(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogSpiralStair)
{
    ui->setupUi(this);
    leggiImpostazioni();
    mostraValori();
    comboMaterialiGeneratore::riempi(
        mainWin, {ui->comboBox_materialepedate, ui->comboBox_materialeringhiera, ui->comboBox_materialestruttura},
        ui->comboBox_materialepedate->size());
    // The restored materials are selected only now, because a row can be made current only once
    // the combo box has its entries.
    ui->comboBox_materialestruttura->setCurrentIndex(MaterialiComboBox::materialeIndex(materialeStruttura, mainWin));
    ui->comboBox_materialeringhiera->setCurrentIndex(MaterialiComboBox::materialeIndex(materialeRinghiera, mainWin));
    ui->comboBox_materialepedate->setCurrentIndex(MaterialiComboBox::materialeIndex(materialePedate, mainWin));
}

DialogSpiralStair::~DialogSpiralStair()
{
    delete ui;
}

void DialogSpiralStair::mostraValori()
{
    // The numbers need the main window's formatters; the switches below do not and are shown
    // either way.
    if (mainWin) {
        const MyFormatter& l = mainWin->FormatLunghezza();
        const MyFormatter& a = mainWin->FormatAngle();
        ui->lineEdit_altezza->setText(l.formatReal(m_par.altezzaRinghiera));
        ui->lineEdit_dislivello->setText(l.formatReal(m_par.dislivello));
        ui->lineEdit_altezzapalo->setText(l.formatReal(m_par.altezzaPalo));
        ui->lineEdit_angolofinale->setText(a.formatReal(m_par.angoloFinale));
        ui->lineEdit_numeropedate->setText(mainWin->FormatCoefficienti().formatInt(m_par.numeroPedate));
        ui->lineEdit_raggioesterno->setText(l.formatReal(m_par.raggioEsterno));
        ui->lineEdit_raggiointerno->setText(l.formatReal(m_par.raggioInterno));
        ui->lineEdit_angoloiniziale->setText(a.formatReal(m_par.angoloIniziale));
        ui->lineEdit_spessoresoletta->setText(l.formatReal(m_par.spessoreSoletta));
        ui->lineEdit_diametrocorrimano->setText(l.formatReal(m_par.diametroCorrimano));
        ui->lineEdit_aggettorivestimento->setText(l.formatReal(m_par.aggettoRivestimento));
        ui->lineEdit_spessorerivestimento->setText(l.formatReal(m_par.spessoreRivestimento));
        ui->lineEdit_diametroelementiverticali->setText(l.formatReal(m_par.diametroElementiVerticali));
    }
    ui->checkBox_raggruppaoggetto->setChecked(m_par.raggruppaOggetto);
    // Both buttons are set from the one flag. setChecked does not emit clicked, so this does not
    // run the slots that write it.
    ui->radioButton_orario->setChecked(m_par.orario);
    ui->radioButton_antiorario->setChecked(!m_par.orario);
    ui->checkBox->setChecked(m_par.bordiArrotondati);
}

void DialogSpiralStair::serialize(QDataStream& out) const
{
    // deserialize reads this sequence without any field names, so order and types must match
    // there. The materials are saved as combo box rows, not from the material pointers, and the
    // casts to qint32 fix their width in the stream.
    out << impostazioniGeneratore::kFormato << m_par.raggioInterno << m_par.raggioEsterno << m_par.angoloIniziale
        << m_par.angoloFinale << m_par.dislivello << m_par.altezzaPalo << m_par.numeroPedate
        << m_par.spessoreRivestimento << m_par.aggettoRivestimento << m_par.spessoreSoletta
        << m_par.diametroCorrimano << m_par.diametroElementiVerticali << m_par.altezzaRinghiera << m_par.orario
        << m_par.bordiArrotondati << m_par.raggruppaOggetto << qint32(ui->comboBox_materialestruttura->currentIndex())
        << qint32(ui->comboBox_materialeringhiera->currentIndex())
        << qint32(ui->comboBox_materialepedate->currentIndex());
}

bool DialogSpiralStair::deserialize(QDataStream& in)
{
    qint32 formato = 0;
    // Everything is read into locals first, so a refused record changes neither m_par nor the
    // material pointers.
    Parametri p;
    qint32 struttura = 0, ringhiera = 0, pedate = 0;
    in >> formato >> p.raggioInterno >> p.raggioEsterno >> p.angoloIniziale >> p.angoloFinale >> p.dislivello
        >> p.altezzaPalo >> p.numeroPedate >> p.spessoreRivestimento >> p.aggettoRivestimento >> p.spessoreSoletta
        >> p.diametroCorrimano >> p.diametroElementiVerticali >> p.altezzaRinghiera >> p.orario
        >> p.bordiArrotondati >> p.raggruppaOggetto >> struttura >> ringhiera >> pedate;
    if (in.status() != QDataStream::Ok)
        return false;
    using impostazioniGeneratore::entro;
    // One value out of range refuses the whole record: a tread count of 1001 discards the valid
    // radii and angles beside it too.
    const bool valido = lunghezzaScala(p.raggioInterno) && lunghezzaScala(p.raggioEsterno)
                        && entro(p.angoloIniziale, -kLimiteAngoloInizialeScala, kLimiteAngoloInizialeScala)
                        && entro(p.angoloFinale, 0.0, kLimiteAngoloFinaleScala)
                        && entro(p.dislivello, kDislivelloMinimoScala, kLimiteLunghezzaScala)
                        && lunghezzaScala(p.altezzaPalo) && entro(p.numeroPedate, 1, kMassimoPedate)
                        && lunghezzaScala(p.spessoreRivestimento) && lunghezzaScala(p.aggettoRivestimento)
                        && lunghezzaScala(p.spessoreSoletta) && lunghezzaScala(p.diametroCorrimano)
                        && lunghezzaScala(p.diametroElementiVerticali) && lunghezzaScala(p.altezzaRinghiera);
    if (!valido)
        return false;
    m_par = p;
    // Turns a saved row into a pointer from the current table, null when the row does not exist:
    // with 5 materials, rows 0 to 4 find one, while 5 or the -1 of an empty combo box gives null.
    // A missing material does not refuse the record.
    const auto materialeDi = [this](qint32 riga) -> CTipoMateriale* {
        return mainWin && riga >= 0 && riga < mainWin->materiale.size() ? mainWin->materiale.at(riga) : nullptr;
    };
    materialeStruttura = materialeDi(struttura);
    materialeRinghiera = materialeDi(ringhiera);
    materialePedate = materialeDi(pedate);
    return true;
}

void DialogSpiralStair::leggiImpostazioni()
{
    // When deserialize returns false, m_par keeps the values it was constructed with.
    impostazioniGeneratore::leggi(QStringLiteral(SPIRALSTAIR_SAVE), [this](QDataStream& in) { return deserialize(in); });
}

void DialogSpiralStair::salvaImpostazioni() const
{
    impostazioniGeneratore::scrivi(QStringLiteral(SPIRALSTAIR_SAVE), [this](QDataStream& out) { serialize(out); });
}

void DialogSpiralStair::on_buttonBox_accepted()
{
    if (!datiAccettabili(tr("Errore in inserimento dati. Operazione non eseguita")))
        return;
    // Pointers left from an earlier run would be recorded again; clear drops them without deleting
    // the elements.
    listaElementiCreati.clear();
    // The stair is built before the macro opens, so a failed build puts no macro on the undo stack
    // and skips the saving.
    if (!creaScala())
        return;
    {
        // datiAccettabili has already refused a dialog without a main window, so mainWin can be
        // used here. The braces end the macro before the settings are saved.
        MacroAnnullabile macro(mainWin->undoStack, tr("Aggiungi Spiral Stair"));
        registraCreati(m_par.raggruppaOggetto);
    }
    salvaImpostazioni();
}

void DialogSpiralStair::on_lineEdit_raggiointerno_editingFinished()
{
    leggiLunghezza(ui->lineEdit_raggiointerno, 0, kLimiteLunghezzaScala, m_par.raggioInterno);
}

void DialogSpiralStair::on_lineEdit_raggioesterno_editingFinished()
{
    leggiLunghezza(ui->lineEdit_raggioesterno, 0, kLimiteLunghezzaScala, m_par.raggioEsterno);
}

void DialogSpiralStair::on_lineEdit_angoloiniziale_editingFinished()
{
    leggiAngolo(ui->lineEdit_angoloiniziale, -kLimiteAngoloInizialeScala, kLimiteAngoloInizialeScala,
                m_par.angoloIniziale);
}

void DialogSpiralStair::on_lineEdit_angolofinale_editingFinished()
{
    leggiAngolo(ui->lineEdit_angolofinale, 0, kLimiteAngoloFinaleScala, m_par.angoloFinale);
}

void DialogSpiralStair::on_lineEdit_dislivello_editingFinished()
{
    // Zero is refused here, unlike in the other length fields of this dialog.
    leggiLunghezza(ui->lineEdit_dislivello, kDislivelloMinimoScala, kLimiteLunghezzaScala, m_par.dislivello);
}

void DialogSpiralStair::on_lineEdit_altezzapalo_editingFinished()
{
    leggiLunghezza(ui->lineEdit_altezzapalo, 0, kLimiteLunghezzaScala, m_par.altezzaPalo);
}

void DialogSpiralStair::on_lineEdit_spessoresoletta_editingFinished()
{
    leggiLunghezza(ui->lineEdit_spessoresoletta, 0, kLimiteLunghezzaScala, m_par.spessoreSoletta);
}

void DialogSpiralStair::on_lineEdit_numeropedate_editingFinished()
{
    // This reader is handed its formatter by the caller, and the formatter comes from the main
    // window, so without one the field is not read.
    if (mainWin)
        leggiIntero(mainWin->FormatLunghezza(), ui->lineEdit_numeropedate, 1, kMassimoPedate, m_par.numeroPedate);
}

void DialogSpiralStair::on_lineEdit_spessorerivestimento_editingFinished()
{
    leggiLunghezza(ui->lineEdit_spessorerivestimento, 0, kLimiteLunghezzaScala, m_par.spessoreRivestimento);
}

void DialogSpiralStair::on_lineEdit_aggettorivestimento_editingFinished()
{
    leggiLunghezza(ui->lineEdit_aggettorivestimento, 0, kLimiteLunghezzaScala, m_par.aggettoRivestimento);
}

void DialogSpiralStair::on_lineEdit_altezza_editingFinished()
{
    // This field is the railing's height; the post has its own in lineEdit_altezzapalo.
    leggiLunghezza(ui->lineEdit_altezza, 0, kLimiteLunghezzaScala, m_par.altezzaRinghiera);
}

void DialogSpiralStair::on_lineEdit_diametrocorrimano_editingFinished()
{
    leggiLunghezza(ui->lineEdit_diametrocorrimano, 0, kLimiteLunghezzaScala, m_par.diametroCorrimano);
}

void DialogSpiralStair::on_lineEdit_diametroelementiverticali_editingFinished()
{
    leggiLunghezza(ui->lineEdit_diametroelementiverticali, 0, kLimiteLunghezzaScala,
                   m_par.diametroElementiVerticali);
}

void DialogSpiralStair::on_checkBox_clicked(bool checked)
{
    m_par.bordiArrotondati = checked;
}

void DialogSpiralStair::on_checkBox_raggruppaoggetto_clicked(bool checked)
{
    m_par.raggruppaOggetto = checked;
}

void DialogSpiralStair::on_radioButton_orario_clicked()
{
    // The two radio button slots write opposite values to the same flag, so no second flag has to
    // be kept in agreement with it.
    m_par.orario = true;
}

void DialogSpiralStair::on_radioButton_antiorario_clicked()
{
    m_par.orario = false;
}
