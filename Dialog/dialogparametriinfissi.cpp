/*
 * Edits a private copy of a frame's measures. The constructor loads the copy from the record and
 * fills the fields; each finished edit goes through leggiCampo(), which maps an index from 0 to 5
 * to a widget and to one side of a section rectangle. OK first reads the fields still marked as
 * modified, then writes the whole copy into the record. Without a record the edits stay in the
 * copy.
 */
#include "Dialog/dialogparametriinfissi.h"

#include "app/mainwindow.h"
#include "elements/ctipoinfissorec.h"
#include "ui_dialogparametriinfissi.h"

#include <QLineEdit>

namespace {

constexpr qreal kSezioneMinima = 0;
constexpr qreal kSezioneMassima = 1e99;
constexpr int kCampiSezione = 6;

// Even indices are widths, odd ones heights: 4 is the width of the horizontal section, 5 its
// height.
bool eBase(int indice)
{
    return indice % 2 == 0;
}

} // namespace

DialogParametriInfissi::DialogParametriInfissi(CTipoInfissoRec* infisso, QWidget* parent)
    : QDialog(parent)
    , m_infisso(infisso)
    , ui(new Ui::DialogParametriInfissi)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    if (m_infisso) {
        m_sezioneLaterale = m_infisso->sezioneLaterale();
        m_sezioneCentrale = m_infisso->sezioneCebtrale();
        m_sezioneOrizzontale = m_infisso->sezioneOrizzontale();
        m_numeroAnte = m_infisso->numeroAnte();
        m_numeroVerticali = m_infisso->numeroVerticali();
    }
    if (m_win) {
        for (int i = 0; i < kCampiSezione; ++i) {
            const QRectF& s = sezione(i);
            // setText() also clears the modified flag, so a field the user never types into is not
            // read again at OK and keeps its full precision.
            campo(i)->setText(m_win->FormatLunghezza().formatReal(eBase(i) ? s.width() : s.height()));
        }
    }
    // Through the change slots, as the user would: a count beyond the range takes the
    // nearest end, one below it stays until the box is changed.
    const int ante = m_numeroAnte;
    const int verticali = m_numeroVerticali;
    ui->spinBox_numeroante->setValue(ante);
    ui->spinBox_numelementiorizzontali->setValue(verticali);
    // With a minimum of 1, for instance, a stored 0 shows as 1 and the slot may have put that 1 in
    // the member; the local taken beforehand brings the 0 back.
    if (ante < ui->spinBox_numeroante->minimum())
        m_numeroAnte = ante;
    if (verticali < ui->spinBox_numelementiorizzontali->minimum())
        m_numeroVerticali = verticali;
}

DialogParametriInfissi::~DialogParametriInfissi()
{
    delete ui;
}

QLineEdit* DialogParametriInfissi::campo(int indice) const
{
    // The order must agree with eBase() and sezione(). The index is not checked, so callers keep
    // it within 0 to 5.
    QLineEdit* const campi[kCampiSezione] = {ui->lineEdit_baseesterno,      ui->lineEdit_altezzaesterno,
                                             ui->lineEdit_baseverticali,    ui->lineEdit_altezzaeverticali,
                                             ui->lineEdit_baseorizzontali, ui->lineEdit_altezzaorizzontali};
    return campi[indice];
}

QRectF& DialogParametriInfissi::sezione(int indice)
{
    // Integer division pairs the fields: 2 and 3 both give 1, the central section.
    switch (indice / 2) {
    case 0:
        return m_sezioneLaterale;
    case 1:
        return m_sezioneCentrale;
    default:
        return m_sezioneOrizzontale;
    }
}

bool DialogParametriInfissi::leggiCampo(int indice)
{
    if (!m_win)
        return false;
    QLineEdit* c = campo(indice);
    qreal valore = 0;
    m_inputValido = m_win->FormatLunghezza().lineEditToReal(c, kSezioneMinima, kSezioneMassima, valore);
    if (!m_inputValido)
        return false;
    // Cleared on success only, so OK skips a field already read.
    c->setModified(false);
    QRectF& s = sezione(indice);
    if (eBase(indice))
        s.setWidth(valore);
    else
        s.setHeight(valore);
    return true;
}

void DialogParametriInfissi::on_lineEdit_baseesterno_editingFinished()
{
    leggiCampo(0);
}

void DialogParametriInfissi::on_lineEdit_altezzaesterno_editingFinished()
{
    leggiCampo(1);
}

void DialogParametriInfissi::on_lineEdit_baseverticali_editingFinished()
{
    leggiCampo(2);
}

void DialogParametriInfissi::on_lineEdit_altezzaeverticali_editingFinished()
{
    leggiCampo(3);
}

void DialogParametriInfissi::on_lineEdit_baseorizzontali_editingFinished()
{
    leggiCampo(4);
}

void DialogParametriInfissi::on_lineEdit_altezzaorizzontali_editingFinished()
{
    leggiCampo(5);
}

void DialogParametriInfissi::on_spinBox_numeroante_valueChanged(int valore)
{
    m_numeroAnte = valore;
}

void DialogParametriInfissi::on_spinBox_numelementiorizzontali_valueChanged(int valore)
{
    m_numeroVerticali = valore;
}

void DialogParametriInfissi::on_buttonBox_accepted()
{
    // A field typed into and confirmed by OK alone has not finished its editing yet: it is
    // read now. One that cannot be read keeps its former value.
    for (int i = 0; i < kCampiSezione; ++i) {
        // Reading just the modified fields also spares the others a round trip through their
        // formatted text, which could round the value.
        if (campo(i)->isModified())
            leggiCampo(i);
    }
    if (!m_infisso)
        return;
    m_infisso->setSezioneLaterale(m_sezioneLaterale);
    m_infisso->setSezioneCentrale(m_sezioneCentrale);
    m_infisso->setSezioneOrizzontale(m_sezioneOrizzontale);
    m_infisso->setNumeroAnte(m_numeroAnte);
    m_infisso->setNumeroVerticali(m_numeroVerticali);
}
