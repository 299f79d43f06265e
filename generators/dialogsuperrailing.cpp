/*
 * Runs the railing form around one Parametri record: loaded at construction, shown in the widgets,
 * changed by the edit slots and written back after a completed run. The text fields reach the
 * record as their editing ends; the post count and the two materials are read from their widgets
 * on OK. Acceptance then works in a fixed order: input check, bar count, creation, grouping,
 * registration, saving. Either check can stop it before any bar is created or any setting stored.
 */
#include "generators/dialogsuperrailing.h"

#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"
#include "generators/combomaterialigeneratore.h"
#include "generators/impostazionigeneratore.h"
#include "scene/scene.h"
#include "ui_dialogsuperrailing.h"

#include <QDataStream>
#include <QScopedValueRollback>

namespace {
constexpr double kMinimoLunghezzaRinghiera = 0.1;
constexpr double kLimiteLunghezzaRinghiera = 1e99;
constexpr double kLimiteAngoloRinghiera = 89;

// A stored material position: the table's entry when it has one, else none.
qint32 materialeLetto(qint32 indice, int voci)
{
    // With 5 entries, 0 to 4 pass, while 5 and -1 become 0.
    return indice >= 0 && indice < voci ? indice : 0;
}
}

bool DialogSuperRailing::Parametri::leggi(QDataStream& in, int voci)
{
    qint32 formato = 0;
    // All reading and testing happens on this copy: one length or angle out of range discards the
    // whole record, rather than mixing stored and current values.
    Parametri letti;
    in >> formato >> letti.lunghezza >> letti.altezza >> letti.correnteSuperiore >> letti.correnteInferiore
        >> letti.interasseVerticali >> letti.interasseInclinati >> letti.larghezzaCorrimano >> letti.altezzaCorrimano
        >> letti.dimensioneMontanti >> letti.numeroMontanti >> letti.larghezzaCorrente >> letti.altezzaCorrente
        >> letti.dimensioneVerticali >> letti.dimensioneInclinati >> letti.angolo >> letti.materialeRinghiera
        >> letti.materialeCorrimano;
    if (in.status() != QDataStream::Ok)
        return false;
    using impostazioniGeneratore::entro;
    for (double lato : {letti.lunghezza, letti.altezza, letti.correnteSuperiore, letti.correnteInferiore,
                        letti.larghezzaCorrimano, letti.altezzaCorrimano, letti.dimensioneMontanti,
                        letti.larghezzaCorrente, letti.altezzaCorrente, letti.dimensioneVerticali,
                        letti.dimensioneInclinati})
        if (!entro(lato, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera))
            return false;
    // Spacings may be 0, which the 0.1 minimum above would refuse.
    for (double interasse : {letti.interasseVerticali, letti.interasseInclinati})
        if (!entro(interasse, 0.0, kLimiteLunghezzaRinghiera))
            return false;
    if (!entro(letti.angolo, -kLimiteAngoloRinghiera, kLimiteAngoloRinghiera))
        return false;
    // The spin box would hold the count to its range when shown: the same here.
    letti.numeroMontanti = qBound(kMinimoMontanti, letti.numeroMontanti, kMassimoMontanti);
    // Materials are corrected, not refused: a table that has shrunk since the last run costs the
    // choice of material and not the stored sizes.
    letti.materialeRinghiera = materialeLetto(letti.materialeRinghiera, voci);
    letti.materialeCorrimano = materialeLetto(letti.materialeCorrimano, voci);
    *this = letti;
    return true;
}

void DialogSuperRailing::Parametri::scrivi(QDataStream& out) const
{
    // Same order as in leggi; the post count is a qint32 in the middle of doubles, so moving one
    // field on one side shifts what follows it.
    out << impostazioniGeneratore::kFormato << lunghezza << altezza << correnteSuperiore << correnteInferiore
        << interasseVerticali << interasseInclinati << larghezzaCorrimano << altezzaCorrimano << dimensioneMontanti
        << numeroMontanti << larghezzaCorrente << altezzaCorrente << dimensioneVerticali << dimensioneInclinati
        << angolo << materialeRinghiera << materialeCorrimano;
}

DialogSuperRailing::DialogSuperRailing(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogSuperRailing)
{
    ui->setupUi(this);
    // Set before mostraValori, because setValue holds the number to the range in force at that
    // moment.
    ui->spinBox_numeromontanti->setRange(kMinimoMontanti, kMassimoMontanti);
    leggiImpostazioni();
    // Filled before the values are shown: setCurrentIndex needs the entries to be there.
    comboMaterialiGeneratore::riempi(mainWin, {ui->comboBox_materialecorrimano, ui->comboBox_materialeringhiera},
                                     ui->comboBox_materialecorrimano->rect().size());
    mostraValori();
}

DialogSuperRailing::~DialogSuperRailing()
{
    delete ui;
}

void DialogSuperRailing::leggiImpostazioni()
{
    // Without a main window there is no table to check against, so both stored positions read as
    // 0.
    const int voci = mainWin ? int(mainWin->materiale.size()) : 0;
    impostazioniGeneratore::leggi(QStringLiteral(SUPERRAIL_SAVE),
                                  [this, voci](QDataStream& in) { return m_par.leggi(in, voci); });
}

void DialogSuperRailing::salvaImpostazioni() const
{
    impostazioniGeneratore::scrivi(QStringLiteral(SUPERRAIL_SAVE), [this](QDataStream& out) { m_par.scrivi(out); });
}

void DialogSuperRailing::mostraValori()
{
    ui->spinBox_numeromontanti->setValue(m_par.numeroMontanti);
    // The combos open on the materials of the last run.
    if (m_par.materialeRinghiera < ui->comboBox_materialeringhiera->count())
        ui->comboBox_materialeringhiera->setCurrentIndex(m_par.materialeRinghiera);
    // A position past the end of the list leaves the combo as it was after filling.
    if (m_par.materialeCorrimano < ui->comboBox_materialecorrimano->count())
        ui->comboBox_materialecorrimano->setCurrentIndex(m_par.materialeCorrimano);
    // The angle is formatted by the main window, so without one the text fields are left unfilled.
    if (!mainWin)
        return;
    mostraLunghezze({
        {ui->lineEdit_altezzza, m_par.altezza},
        {ui->lineEdit_correntesuperiore, m_par.correnteSuperiore},
        {ui->lineEdit_correnteinferiore, m_par.correnteInferiore},
        {ui->lineEdit_lunghezza, m_par.lunghezza},
        {ui->lineEdit_interasseverticali, m_par.interasseVerticali},
        {ui->lineEdit_dimensioniverticali, m_par.dimensioneVerticali},
        {ui->lineEdit_interasseinclinati, m_par.interasseInclinati},
        {ui->lineEdit_dimensioneinclinati, m_par.dimensioneInclinati},
        {ui->lineEdit_larghezzazorrimano, m_par.larghezzaCorrimano},
        {ui->lineEdit_altezzacorrimano, m_par.altezzaCorrimano},
        {ui->lineEdit_larghezzacorrrente, m_par.larghezzaCorrente},
        {ui->lineEdit_sltezzzacorrente, m_par.altezzaCorrente},
        {ui->lineEdit_dimensionemontanti, m_par.dimensioneMontanti},
    });
    ui->lineEdit_angolo->setText(mainWin->FormatAngle().formatReal(m_par.angolo));
}

// The slots from here on are connected by setupUi through their names, so the spelling has to
// follow the form's object names, altezzza and sltezzzacorrente included.
void DialogSuperRailing::on_lineEdit_altezzza_editingFinished()
{
    // The limits are those Parametri::leggi applies: widen them here alone and a value accepted
    // now could make the next load drop the whole record.
    leggiLunghezza(ui->lineEdit_altezzza, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera, m_par.altezza);
}

void DialogSuperRailing::on_lineEdit_correntesuperiore_editingFinished()
{
    leggiLunghezza(ui->lineEdit_correntesuperiore, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.correnteSuperiore);
}

void DialogSuperRailing::on_lineEdit_correnteinferiore_editingFinished()
{
    leggiLunghezza(ui->lineEdit_correnteinferiore, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.correnteInferiore);
}

void DialogSuperRailing::on_lineEdit_lunghezza_editingFinished()
{
    leggiLunghezza(ui->lineEdit_lunghezza, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera, m_par.lunghezza);
}

void DialogSuperRailing::on_lineEdit_angolo_editingFinished()
{
    leggiAngolo(ui->lineEdit_angolo, -kLimiteAngoloRinghiera, kLimiteAngoloRinghiera, m_par.angolo);
}

void DialogSuperRailing::on_lineEdit_interasseverticali_editingFinished()
{
    // 0 is a valid entry here and switches the verticals off, hence the different lower limit.
    leggiLunghezza(ui->lineEdit_interasseverticali, 0, kLimiteLunghezzaRinghiera, m_par.interasseVerticali);
}

void DialogSuperRailing::on_lineEdit_dimensioniverticali_editingFinished()
{
    leggiLunghezza(ui->lineEdit_dimensioniverticali, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.dimensioneVerticali);
}

void DialogSuperRailing::on_lineEdit_interasseinclinati_editingFinished()
{
    leggiLunghezza(ui->lineEdit_interasseinclinati, 0, kLimiteLunghezzaRinghiera, m_par.interasseInclinati);
}

void DialogSuperRailing::on_lineEdit_dimensioneinclinati_editingFinished()
{
    leggiLunghezza(ui->lineEdit_dimensioneinclinati, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.dimensioneInclinati);
}

void DialogSuperRailing::on_lineEdit_larghezzazorrimano_editingFinished()
{
    leggiLunghezza(ui->lineEdit_larghezzazorrimano, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.larghezzaCorrimano);
}

void DialogSuperRailing::on_lineEdit_altezzacorrimano_editingFinished()
{
    leggiLunghezza(ui->lineEdit_altezzacorrimano, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.altezzaCorrimano);
}

void DialogSuperRailing::on_lineEdit_larghezzacorrrente_editingFinished()
{
    leggiLunghezza(ui->lineEdit_larghezzacorrrente, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.larghezzaCorrente);
}

void DialogSuperRailing::on_lineEdit_sltezzzacorrente_editingFinished()
{
    leggiLunghezza(ui->lineEdit_sltezzzacorrente, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.altezzaCorrente);
}

void DialogSuperRailing::on_lineEdit_dimensionemontanti_editingFinished()
{
    leggiLunghezza(ui->lineEdit_dimensionemontanti, kMinimoLunghezzaRinghiera, kLimiteLunghezzaRinghiera,
                   m_par.dimensioneMontanti);
}

void DialogSuperRailing::on_buttonBox_accepted()
{
    // Comes before the count and the materials are taken from the widgets, so a refusal leaves
    // those fields of the record as they were.
    if (!datiAccettabili(tr("Errore in inserimento dati. Operazione non eseguita")))
        return;
    // No slot follows these three widgets, so this is where their values enter the record.
    // contaBarre counts from the record, and therefore has to come after.
    m_par.numeroMontanti = ui->spinBox_numeromontanti->value();
    // An empty combo gives -1, which the next load turns into 0.
    m_par.materialeRinghiera = ui->comboBox_materialeringhiera->currentIndex();
    m_par.materialeCorrimano = ui->comboBox_materialecorrimano->currentIndex();
    // A refused count ends here with m_par already updated, but nothing created or saved.
    if (!conteggioAmmesso(contaBarre()))
        return;

    // Grouping and the fallback loop below work on this list, so bars of an earlier run must not
    // be in it.
    listaElementiCreati.clear();
    creaRinghiera();
    // No macro: the one add command of the group is the step.
    if (CTipoObjRec* gruppo = raggruppaCreati()) {
        gruppo->setToolTip(QStringLiteral("Railing"));
        registraAggiunta(gruppo);
        gruppo->setSelectableMovable();
        // The new railing is the selection, which the add command had cleared, whatever
        // kind the palette lets the plan select.
        const QScopedValueRollback<bool> tutti(mainWin->selezionaTutto, true);
        // tutti is a named object so that it lives to the end of the block: selezionaTutto is true
        // during this call and gets its old value back after it.
        gruppo->setSelected(true);
    } else {
        // Without a group the bars are registered one at a time, so each is an addition of its
        // own.
        for (QGraphicsItem* barra : std::as_const(listaElementiCreati))
            registraAggiunta(barra);
    }
    // Last, so that the stored record is that of a run that went through creation.
    salvaImpostazioni();
}
