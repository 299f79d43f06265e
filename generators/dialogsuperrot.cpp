/*
 * Drives the form of the solid-of-revolution generator from stored settings to recorded meshes.
 * The constructor loads the settings into m_par before it fills the widgets, and from then on the
 * slots write each change back into m_par, which is what the geometry reads. Acceptance checks the
 * data, builds the meshes into listaElementiCreati, records them inside one undo macro and only
 * then saves the settings.
 */
#include "generators/dialogsuperrot.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "generators/impostazionigeneratore.h"
#include "ui_dialogsuperrot.h"

#include <QDataStream>

#include <cmath>

namespace {
constexpr double kLimiteAngoloRotazione = 360;
constexpr double kLimiteInclinazioneRotazione = 89;
constexpr double kLimiteDislivelloRotazione = 1e99;
constexpr double kGiroGradi = 360;
}

bool DialogSuperRot::Parametri::leggi(QDataStream& in)
{
    qint32 formato = 0;
    Parametri letti;
    in >> formato >> letti.valoreRiservato >> letti.partiCirconferenza >> letti.numeroPassi >> letti.angoloIniziale
        >> letti.angoloFinale >> letti.asseRotazione >> letti.inclinazione >> letti.dislivello >> letti.smussa
        >> letti.raggruppa;
    // QDataStream keeps its first error status, so one test after the whole chain catches a
    // failure in any of the reads.
    if (in.status() != QDataStream::Ok)
        return false;
    // NaN is rejected before the clamps because it compares false with everything, so qBound would
    // turn it into some arbitrary value. An infinite angle passes here and is brought to its limit
    // below.
    for (double valore : {letti.valoreRiservato, letti.angoloIniziale, letti.angoloFinale, letti.inclinazione,
                          letti.dislivello})
        if (std::isnan(valore))
            return false;
    // A damaged file must not reach the geometry with more rows than the form allows.
    letti.partiCirconferenza = qBound(kMinimoParti, letti.partiCirconferenza, kMassimoParti);
    // The step count is left unclamped because generaSolidiRotazione works it out again before the
    // geometry uses it.
    letti.angoloIniziale = qBound(-kLimiteAngoloRotazione, letti.angoloIniziale, kLimiteAngoloRotazione);
    letti.angoloFinale = qBound(-kLimiteAngoloRotazione, letti.angoloFinale, kLimiteAngoloRotazione);
    letti.inclinazione = qBound(-kLimiteInclinazioneRotazione, letti.inclinazione, kLimiteInclinazioneRotazione);
    letti.dislivello = qBound(-kLimiteDislivelloRotazione, letti.dislivello, kLimiteDislivelloRotazione);
    *this = letti;
    return true;
}

void DialogSuperRot::Parametri::scrivi(QDataStream& out) const
{
    // The fields go out in exactly the order in which leggi takes them in. The stream carries no
    // names, so a field added or moved here must change there too.
    out << impostazioniGeneratore::kFormato << valoreRiservato << partiCirconferenza << numeroPassi << angoloIniziale
        << angoloFinale << asseRotazione << inclinazione << dislivello << smussa << raggruppa;
}

int DialogSuperRot::passiRotazione(double iniziale, double finale, int parti)
{
    // From 350 to 10 degrees the turn is 10 + 360 - 350 = 20 degrees. Equal angles give 0 and so
    // end at the minimum of 3 steps.
    const double angolo = iniziale > finale ? finale + kGiroGradi - iniziale : finale - iniziale;
    // The fraction is dropped: 100 degrees at 20 parts is 5.55, so 5 steps. ruota then divides the
    // real span by that count, which makes each step 20 degrees and still ends on the final angle.
    const int passi = int(angolo * parti / kGiroGradi);
    return qMax(3, passi);
}

DialogSuperRot::DialogSuperRot(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogSuperRot)
{
    // setupUi also connects the on_object_signal slots by name, so renaming a widget or a slot
    // breaks its connection without a compile error.
    ui->setupUi(this);
    leggiImpostazioni();
    if (mainWin) {
        ui->lineEdit_parti->setText(mainWin->FormatCoefficienti().formatInt(m_par.partiCirconferenza));
        ui->lineEdit_angoloiniziale->setText(mainWin->FormatAngle().formatReal(m_par.angoloIniziale));
        ui->lineEdit_angolofinale->setText(mainWin->FormatAngle().formatReal(m_par.angoloFinale));
        ui->lineEdit_inclinazione->setText(mainWin->FormatAngle().formatReal(m_par.inclinazione));
        ui->lineEdit_dislivello->setText(mainWin->FormatLunghezza().formatReal(m_par.dislivello));
    }
    // setChecked does not emit clicked, so filling the form does not run the slots that write
    // m_par.
    ui->radioButton->setChecked(m_par.asseRotazione == kAsseX);
    ui->radioButton_2->setChecked(m_par.asseRotazione == kAsseY);
    ui->radioButton_3->setChecked(m_par.asseRotazione == kAsseZ);
    ui->checkBox->setChecked(m_par.smussa);
    ui->checkBox_raggruppa->setChecked(m_par.raggruppa);
}

DialogSuperRot::~DialogSuperRot()
{
    delete ui;
}

void DialogSuperRot::leggiImpostazioni()
{
    // A record that Parametri::leggi rejects leaves m_par with the built-in values.
    impostazioniGeneratore::leggi(QStringLiteral(SUPERROT_SAVE), [this](QDataStream& in) { return m_par.leggi(in); });
}

void DialogSuperRot::salvaImpostazioni() const
{
    impostazioniGeneratore::scrivi(QStringLiteral(SUPERROT_SAVE), [this](QDataStream& out) { m_par.scrivi(out); });
}

void DialogSuperRot::on_lineEdit_parti_editingFinished()
{
    if (mainWin)
        leggiIntero(mainWin->FormatCoefficienti(), ui->lineEdit_parti, kMinimoParti, kMassimoParti,
                    m_par.partiCirconferenza);
}

void DialogSuperRot::on_lineEdit_angoloiniziale_editingFinished()
{
    leggiAngolo(ui->lineEdit_angoloiniziale, -kLimiteAngoloRotazione, kLimiteAngoloRotazione, m_par.angoloIniziale);
}

void DialogSuperRot::on_lineEdit_angolofinale_editingFinished()
{
    leggiAngolo(ui->lineEdit_angolofinale, -kLimiteAngoloRotazione, kLimiteAngoloRotazione, m_par.angoloFinale);
}

void DialogSuperRot::on_lineEdit_inclinazione_editingFinished()
{
    leggiAngolo(ui->lineEdit_inclinazione, -kLimiteInclinazioneRotazione, kLimiteInclinazioneRotazione,
                m_par.inclinazione);
}

void DialogSuperRot::on_lineEdit_dislivello_editingFinished()
{
    // A negative value is allowed and makes the turn descend along its axis.
    leggiLunghezza(ui->lineEdit_dislivello, -kLimiteDislivelloRotazione, kLimiteDislivelloRotazione,
                   m_par.dislivello);
}

void DialogSuperRot::on_radioButton_clicked()
{
    m_par.asseRotazione = kAsseX;
}

void DialogSuperRot::on_radioButton_2_clicked()
{
    m_par.asseRotazione = kAsseY;
}

void DialogSuperRot::on_radioButton_3_clicked()
{
    m_par.asseRotazione = kAsseZ;
}

void DialogSuperRot::on_checkBox_clicked(bool checked)
{
    m_par.smussa = checked;
}

void DialogSuperRot::on_checkBox_raggruppa_clicked(bool checked)
{
    m_par.raggruppa = checked;
}

void DialogSuperRot::on_buttonBox_accepted()
{
    // The formatter told the user when the field was left.
    if (!mainWin || !datiValidi())
        return;
    // A run refused for its size ends here, before an undo step is opened or the settings are
    // saved.
    if (!generaSolidiRotazione())
        return;
    {
        MacroAnnullabile macro(mainWin->undoStack, tr("SuperRot"));
        // Without a group, by choice or because none was made, the meshes are recorded one by one
        // in the same macro.
        CTipoObjRec* gruppo = m_par.raggruppa ? raggruppaCreati() : nullptr;
        if (gruppo) {
            // The meshes already lie at the origin of the turn; the group keeps them there.
            gruppo->setMyDocument(mainWin);
            gruppo->setToolTip(QStringLiteral("SuperRot"));
            gruppo->calcolaAltezza();
            registraAggiunta(gruppo);
        } else {
            for (QGraphicsItem* mesh : std::as_const(listaElementiCreati))
                registraAggiunta(mesh);
        }
    }
    // Saved after the generation so that the record holds the step count of this run.
    salvaImpostazioni();
    // ruota raises the counter once per mesh, so zero means that nothing selected gave a usable
    // profile.
    if (contaSolidi == 0)
        utility::alertMessage(
            QObject::tr("Nessun elemento generatore selezionato.\nSeleziona linee, curve o poligoni prima di eseguire SuperRot"));
}
