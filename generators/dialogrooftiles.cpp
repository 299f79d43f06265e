/*
 * Keeps the parameters of a roof covering in step between the saved settings record, the dialog's
 * fields and the geometry. The constructor restores the record into m_par and then shows it; after
 * that each slot writes its own value back, a number only once it is accepted. Accepting the
 * dialog checks the fields, counts the elements, builds them through creaCopertura inside one undo
 * macro, hands them to registraCreati and saves the values. The material is read from the combo
 * box at that point, because no slot follows it.
 */
#include "generators/dialogrooftiles.h"

#include "app/mainwindow.h"
#include "commands/macroannullabile.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "generators/combomaterialigeneratore.h"
#include "generators/impostazionigeneratore.h"
#include "ui_dialogrooftiles.h"

#include <QDataStream>
#include <QUndoStack>

namespace {
// These bounds serve both the fields and the saved record. If the two sides differed, a value
// accepted in a field and saved could make the next opening refuse the whole record.
constexpr double kMinimoLunghezzaCopertura = 0.01;
constexpr double kMinimoSpessoreTegole = 0.001;
constexpr double kLimiteLunghezzaCopertura = 1e99;
// Within 80 degrees either way the cosine stays above 0.17, so the plan step between rows, by
// which the row count divides, stays positive and the tangent stays finite.
constexpr double kLimiteAngoloCopertura = 80;
}

bool DialogRoofTiles::Parametri::leggi(QDataStream& in, int voci)
{
    qint32 formato = 0;
    Parametri letti;
    in >> formato >> letti.lunghezzaGronda >> letti.lunghezzaFalda >> letti.spessoreTegole >> letti.interasseCoppi
        >> letti.interasseTegole >> letti.angoloTetto >> letti.raggioCoppo >> letti.generaTegole
        >> letti.coppiSuperiori >> letti.coppiInferiori >> letti.arrotondaCoppi >> letti.materiale;
    // A record with the lower format number ends at the material. Reading the switch from it would
    // run past the end and make the status check below refuse it.
    if (formato > impostazioniGeneratore::kFormato)
        in >> letti.raggruppa;
    if (in.status() != QDataStream::Ok)
        return false;
    using impostazioniGeneratore::entro;
    for (double lato : {letti.lunghezzaGronda, letti.lunghezzaFalda, letti.interasseCoppi, letti.interasseTegole,
                        letti.raggioCoppo})
        if (!entro(lato, kMinimoLunghezzaCopertura, kLimiteLunghezzaCopertura))
            return false;
    if (!entro(letti.spessoreTegole, kMinimoSpessoreTegole, kLimiteLunghezzaCopertura)
        || !entro(letti.angoloTetto, -kLimiteAngoloCopertura, kLimiteAngoloCopertura))
        return false;
    // The material table can differ from the one at saving time. With 5 entries, index 5 or -1
    // becomes 0; without a main window voci is 0, so every index does.
    if (letti.materiale < 0 || letti.materiale >= voci)
        letti.materiale = 0;
    *this = letti;
    return true;
}

void DialogRoofTiles::Parametri::scrivi(QDataStream& out) const
{
    // The stream carries no field names: order and types must match leggi one for one, and a
    // further value belongs at the end behind a higher format number.
    out << kFormatoCopertura << lunghezzaGronda << lunghezzaFalda << spessoreTegole << interasseCoppi
        << interasseTegole << angoloTetto << raggioCoppo << generaTegole << coppiSuperiori << coppiInferiori
        << arrotondaCoppi << materiale << raggruppa;
}

DialogRoofTiles::DialogRoofTiles(QWidget* parent)
    : DialogGeneratore(parent)
    , ui(new Ui::DialogRoofTiles)
{
    ui->setupUi(this);
    leggiImpostazioni();
    // The combo box is filled before the values are shown, because mostraValori selects the
    // material only if its row exists.
    comboMaterialiGeneratore::riempi(mainWin, {ui->comboBox}, ui->comboBox->rect().size());
    mostraValori();
}

DialogRoofTiles::~DialogRoofTiles()
{
    delete ui;
}

void DialogRoofTiles::leggiImpostazioni()
{
    const int voci = mainWin ? int(mainWin->materiale.size()) : 0;
    impostazioniGeneratore::leggi(QStringLiteral(ROOFTALES_SAVE),
                                  [this, voci](QDataStream& in) { return m_par.leggi(in, voci); });
}

void DialogRoofTiles::salvaImpostazioni() const
{
    impostazioniGeneratore::scrivi(QStringLiteral(ROOFTALES_SAVE), [this](QDataStream& out) { m_par.scrivi(out); });
}

void DialogRoofTiles::mostraValori()
{
    // setChecked does not emit clicked and setText does not emit editingFinished, so showing the
    // values does not run the slots that write m_par.
    ui->checkBox_generategole->setChecked(m_par.generaTegole);
    ui->checkBox_coppisuperiori->setChecked(m_par.coppiSuperiori);
    ui->checkBox_coppiinferiori->setChecked(m_par.coppiInferiori);
    ui->checkBox_arrotonda->setChecked(m_par.arrotondaCoppi);
    ui->checkBox_raggruppa->setChecked(m_par.raggruppa);
    if (m_par.materiale < ui->comboBox->count())
        ui->comboBox->setCurrentIndex(m_par.materiale);
    if (!mainWin)
        return;
    mostraLunghezze({
        {ui->lineEdit_lunghezzagronda, m_par.lunghezzaGronda}, {ui->lineEdit_lunghezzafalda, m_par.lunghezzaFalda},
        {ui->lineEdit_spessoretegole, m_par.spessoreTegole},   {ui->lineEdit_interassecoppi, m_par.interasseCoppi},
        {ui->lineEdit_interassetegole, m_par.interasseTegole}, {ui->lineEdit_raggiocoppo, m_par.raggioCoppo},
    });
    ui->lineEdit_angolotetto->setText(mainWin->FormatAngle().formatReal(m_par.angoloTetto));
}

void DialogRoofTiles::on_lineEdit_lunghezzagronda_editingFinished()
{
    leggiLunghezza(ui->lineEdit_lunghezzagronda, kMinimoLunghezzaCopertura, kLimiteLunghezzaCopertura,
                   m_par.lunghezzaGronda);
}

void DialogRoofTiles::on_lineEdit_lunghezzafalda_editingFinished()
{
    leggiLunghezza(ui->lineEdit_lunghezzafalda, kMinimoLunghezzaCopertura, kLimiteLunghezzaCopertura,
                   m_par.lunghezzaFalda);
}

void DialogRoofTiles::on_lineEdit_angolotetto_editingFinished()
{
    leggiAngolo(ui->lineEdit_angolotetto, -kLimiteAngoloCopertura, kLimiteAngoloCopertura, m_par.angoloTetto);
}

void DialogRoofTiles::on_lineEdit_interassecoppi_editingFinished()
{
    leggiLunghezza(ui->lineEdit_interassecoppi, kMinimoLunghezzaCopertura, kLimiteLunghezzaCopertura,
                   m_par.interasseCoppi);
}

void DialogRoofTiles::on_lineEdit_interassetegole_editingFinished()
{
    leggiLunghezza(ui->lineEdit_interassetegole, kMinimoLunghezzaCopertura, kLimiteLunghezzaCopertura,
                   m_par.interasseTegole);
}

void DialogRoofTiles::on_lineEdit_spessoretegole_editingFinished()
{
    leggiLunghezza(ui->lineEdit_spessoretegole, kMinimoSpessoreTegole, kLimiteLunghezzaCopertura,
                   m_par.spessoreTegole);
}

void DialogRoofTiles::on_lineEdit_raggiocoppo_editingFinished()
{
    leggiLunghezza(ui->lineEdit_raggiocoppo, kMinimoLunghezzaCopertura, kLimiteLunghezzaCopertura,
                   m_par.raggioCoppo);
}

void DialogRoofTiles::on_checkBox_coppisuperiori_clicked(bool checked)
{
    m_par.coppiSuperiori = checked;
}

void DialogRoofTiles::on_checkBox_coppiinferiori_clicked(bool checked)
{
    m_par.coppiInferiori = checked;
}

void DialogRoofTiles::on_checkBox_generategole_clicked(bool checked)
{
    m_par.generaTegole = checked;
}

void DialogRoofTiles::on_checkBox_arrotonda_clicked(bool checked)
{
    m_par.arrotondaCoppi = checked;
}

void DialogRoofTiles::on_checkBox_raggruppa_clicked(bool checked)
{
    m_par.raggruppa = checked;
}

void DialogRoofTiles::on_buttonBox_accepted()
{
    // A refused number never reaches the geometry: an 85 degree angle builds nothing.
    if (!datiAccettabili(tr("Errore in inserimento dati. Operazione non eseguita")))
        return;
    // An empty combo box gives -1, which is saved as it is and read back as 0.
    m_par.materiale = ui->comboBox->currentIndex();
    // The count comes from the parameters alone, so an oversized run is refused before the list,
    // the floor or the undo stack is touched.
    if (!conteggioAmmesso(contaElementi()))
        return;
    m_materiale = comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox);

    // Drops the pointers of an earlier run, not the elements; left in place they would be recorded
    // a second time.
    listaElementiCreati.clear();
    {
        // registraCreati expects its caller to hold the macro, and the braces end it before the
        // settings are written. mainWin is set here, since datiAccettabili refuses a dialog
        // without one.
        const MacroAnnullabile macro(mainWin->undoStack, tr("RoofTiles"));
        creaCopertura();
        registraCreati(m_par.raggruppa);
    }
    salvaImpostazioni();
}
