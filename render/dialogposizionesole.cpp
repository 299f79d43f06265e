/*
 * Edits the place, date, hour and orientation from which a sun is computed, and adds that sun to
 * the plan. impostaValori fills the fields from the window's parameters and leggiValori writes
 * them back, though some slots already store their value in the window as it changes. A new day or
 * place leads to calcolaDatiSole, which refreshes sunrise, sunset and the length of daylight.
 * creaLuceSolare works from the window's parameters and not from the fields, so leggiValori has to
 * run before it.
 */
#include "render/dialogposizionesole.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "render/tipoolocalita.h"
#include "ui_dialogposizionesole.h"
#include "view3d/ogre3dwin.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QtDebug>
#include <QtMath>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int kGradiGiro = 360;
constexpr int kMezzoGiro = 180;
constexpr int kMinutiOra = 60;
const QColor kColoreSole(255, 255, 255, 255);

// The dial shows where north points turned half a turn: position and orientation are
// each other's opposite.
int opposto(int gradi)
{
    // The first remainder can be negative in C++, so a full turn is added and the remainder taken
    // again, which keeps the result within 0..359. 270 gives 450 % 360 = 90, and -200 gives -20 +
    // 360 = 340.
    return ((gradi + kMezzoGiro) % kGradiGiro + kGradiGiro) % kGradiGiro;
}

} // namespace

DialogPosizioneSole::DialogPosizioneSole(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPosizioneSole)
    , m_win(qobject_cast<MainWindow*>(parent))
{
    ui->setupUi(this);
    impostaValori();
}

DialogPosizioneSole::~DialogPosizioneSole()
{
    delete ui;
}

// Gives -1 when nothing is chosen, when the window is missing and when the index lies beyond the
// window's list, so a result of 0 or more can index that list directly.
int DialogPosizioneSole::indiceLocalitaCorrente() const
{
    const int indice = ui->comboBox_localita->currentIndex();
    return m_win && indice >= 0 && indice < m_win->localitaLatitudine.size() ? indice : -1;
}

void DialogPosizioneSole::applicaLocalita(int indice)
{
    // Without a place the fields are emptied, but latitudineRad keeps its last value and the sun
    // times are still computed from it.
    if (!m_win || indice < 0 || indice >= m_win->localitaLatitudine.size() || !m_win->localitaLatitudine.at(indice)) {
        ui->lineEdit_latitudine->clear();
        ui->lineEdit_nome->clear();
        calcolaDatiSole();
        return;
    }
    const TipooLocalita* localita = m_win->localitaLatitudine.at(indice);
    ui->lineEdit_latitudine->setText(m_win->FormatAngle().formatReal(localita->latititudine));
    ui->lineEdit_nome->setText(localita->Localita);
    // Kept in degrees, as documents and settings files hold it.
    m_win->gPOF.latitudineRad = localita->latititudine;
    calcolaDatiSole();
}

void DialogPosizioneSole::impostaValori()
{
    if (!m_win)
        return;
    // Day and month are taken out of numGiorno before anything else: applicaLocalita below calls
    // calcolaDatiSole, which overwrites numGiorno from date fields not filled yet. The call at the
    // end stores the right day again.
    int giorno = 1;
    int mese = 0;
    utility::GiornoAnnoToGiornoMese(m_win->gPOX.numGiorno, giorno, mese);

    {
        // Adding the first entry to an empty combo box selects it, and the signal would apply that
        // place, latitude included, before the stored one is chosen.
        const QSignalBlocker blocco(ui->comboBox_localita);
        ui->comboBox_localita->clear();
        // A null place still takes an entry, an empty one, so the indexes of the box and of the
        // list stay the same.
        for (const TipooLocalita* localita : std::as_const(m_win->localitaLatitudine))
            ui->comboBox_localita->addItem(localita ? localita->Localita : QString());
        const int indice = m_win->gPOX.ixLatitudine;
        ui->comboBox_localita->setCurrentIndex(indice >= 0 && indice < ui->comboBox_localita->count() ? indice : -1);
    }
    applicaLocalita(indiceLocalitaCorrente());

    {
        // The sun is computed once, below, from all of them.
        const QSignalBlocker bloccoMese(ui->comboBox_mese);
        const QSignalBlocker bloccoGiorno(ui->spinBox_giorno);
        const QSignalBlocker bloccoOra(ui->spinBox_ora);
        const QSignalBlocker bloccoMinuto(ui->spinBox_minuto);
        const QSignalBlocker bloccoQuadrante(ui->dial_direzione);
        ui->comboBox_mese->setCurrentIndex(mese);
        ui->spinBox_giorno->setValue(giorno);
        ui->spinBox_ora->setValue(m_win->gPOX.numOra);
        ui->spinBox_minuto->setValue(m_win->gPOX.numMinuto);
        const int nord = int(m_win->gPOX.orientamentoNord);
        // A north of 90 puts the dial at 270, while the label shows 90.
        ui->dial_direzione->setValue(opposto(nord));
        ui->label_direzione->setText(m_win->FormatCoefficienti().formatInt(nord));
    }
    calcolaDatiSole();
}

// More than a display: it also stores the day of the year in the window, read from the date
// fields.
void DialogPosizioneSole::calcolaDatiSole()
{
    if (!m_win)
        return;
    m_win->gPOX.numGiorno = GiornoMeseToGiornoAnno(ui->spinBox_giorno->value(), ui->comboBox_mese->currentIndex());
    m_declinazioneGradi = corsoSole::declinazioneGradi(m_win->gPOX.numGiorno);
    m_albaTramonto = corsoSole::albaTramonto(m_win->gPOF.latitudineInRadianti(), m_win->gPOX.numGiorno);
    ui->label_alba->setText(OraDecToOraMinutoStr(m_albaTramonto.alba));
    ui->label_tramonto->setText(OraDecToOraMinutoStr(m_albaTramonto.tramonto));
    ui->label_duratainsolazione->setText(OraDecToOraMinutoStr(m_albaTramonto.durata()));
}

// True also means that the window exists, which is why callers use m_win after it without a check
// of their own.
bool DialogPosizioneSole::leggiLatitudine(qreal& latitudine)
{
    m_latitudineValida = m_win && m_win->FormatAngle().lineEditToReal(ui->lineEdit_latitudine, latitudine);
    return m_latitudineValida;
}

bool DialogPosizioneSole::leggiValori()
{
    // The number itself is not used: the latitude is the current place's.
    qreal latitudine = 0;
    if (!leggiLatitudine(latitudine))
        return false;
    m_win->gPOX.ixLatitudine = indiceLocalitaCorrente();
    m_win->gPOX.numGiorno = GiornoMeseToGiornoAnno(ui->spinBox_giorno->value(), ui->comboBox_mese->currentIndex());
    m_win->gPOX.numOra = ui->spinBox_ora->value();
    m_win->gPOX.numMinuto = ui->spinBox_minuto->value();
    // 18 hours and 45 minutes give 18.75; the conversion to qreal keeps the division from dropping
    // the minutes.
    m_win->gPOF.oraDecimale = m_win->gPOX.numOra + qreal(m_win->gPOX.numMinuto) / kMinutiOra;
    // Undoes the half turn made by impostaValori: a dial at 270 stores 90.
    m_win->gPOX.orientamentoNord = opposto(ui->dial_direzione->value());
    m_win->gPOX.spengiTutteLeLuci = ui->checkBox->isChecked();
    calcolaDatiSole();
    return true;
}

CTipoLuceRec* DialogPosizioneSole::creaLuceSolare()
{
    if (!m_win)
        return nullptr;
    // The azimuth divides by the sine of the latitude.
    if (m_win->gPOF.latitudineRad == 0) {
        utility::alertMessage(ui->comboBox_localita->currentText() + tr(": La latitudine non deve essere 0"));
        return nullptr;
    }
    CTipoLucRec* overlay = m_win->overlayLayer;
    // Only lights directly on the overlay layer are switched off, and this comes before the new
    // sun is made there, or it would go dark with them. Their former state is not noted.
    if (m_win->gPOX.spengiTutteLeLuci && overlay) {
        for (QGraphicsItem* figlio : overlay->childItems()) {
            if (!eDiTipo(figlio, TYPE_LIGHT))
                continue;
            auto* luce = static_cast<CTipoLuceRec*>(figlio);
            luce->setAccesa(false);
            luce->update();
            if (m_ogreApp && luce->getLightOgre3d())
                m_ogreApp->updateLight(luce->getLightOgre3d(), luce);
            m_win->usaRenderOneFrame();
        }
    }
    auto* sole = new CTipoLuceRec(kDirectionLight, overlay);
    sole->setMyDocument(m_win);
    sole->setLightColor(kColoreSole);
    sole->setPos(0, 0);
    // The sun is coloured and turned before addLight, so the 3D view receives it with its final
    // direction.
    utility::calcolaLuceSolare(m_win, m_win->gPOX.numGiorno, m_win->gPOF.oraDecimale, sole);
    sole->setSelectableMovable();
    sole->setSelected(true);
    if (m_ogreApp)
        m_ogreApp->addLight(sole);
    CTipoLuceRec::fillUserFields(m_win);
    // The sun is not on the undo stack: only the mark tells that the document changed.
    m_win->setWindowModified(true);
    return sole;
}

void DialogPosizioneSole::on_comboBox_localita_currentIndexChanged(int index)
{
    // -1 means no selection: nothing is applied and the latitude in use stays.
    if (index >= 0)
        applicaLocalita(index);
}

void DialogPosizioneSole::on_dial_direzione_valueChanged(int value)
{
    // Only the label follows the dial; the orientation reaches the window in leggiValori.
    if (m_win)
        ui->label_direzione->setText(m_win->FormatCoefficienti().formatInt(opposto(value)));
}

void DialogPosizioneSole::on_pushButton_piu_clicked()
{
    qreal latitudine = 0;
    if (!leggiLatitudine(latitudine))
        return;
    auto* localita = new TipooLocalita(m_win);
    localita->latititudine = latitudine;
    localita->Localita = ui->lineEdit_nome->text();
    m_win->localitaLatitudine.append(localita);
    // The place is already in the list at this point, so applicaLocalita finds it at this index.
    const int indice = int(m_win->localitaLatitudine.size()) - 1;
    {
        // Silenced so that the new place is applied once, by the call below.
        const QSignalBlocker blocco(ui->comboBox_localita);
        ui->comboBox_localita->addItem(localita->Localita);
        ui->comboBox_localita->setCurrentIndex(indice);
    }
    applicaLocalita(indice);
}

void DialogPosizioneSole::on_pushButton_meno_clicked()
{
    const int indice = indiceLocalitaCorrente();
    if (indice < 0)
        return;
    // List and box lose the same index, so the remaining entries still match. The box then moves
    // its selection by itself, and the index is read again for the call below; after the last
    // place has gone it is -1 and the fields are emptied.
    delete m_win->localitaLatitudine.takeAt(indice);
    {
        const QSignalBlocker blocco(ui->comboBox_localita);
        ui->comboBox_localita->removeItem(indice);
    }
    applicaLocalita(indiceLocalitaCorrente());
}

void DialogPosizioneSole::on_pushButton_modifica_clicked()
{
    const int indice = indiceLocalitaCorrente();
    qreal latitudine = 0;
    if (indice < 0 || !leggiLatitudine(latitudine))
        return;
    TipooLocalita* localita = m_win->localitaLatitudine.at(indice);
    localita->latititudine = latitudine;
    localita->Localita = ui->lineEdit_nome->text();
    // A new text leaves the current index as it is, so no signal applies the changed place and the
    // call below has to.
    ui->comboBox_localita->setItemText(indice, localita->Localita);
    applicaLocalita(indice);
}

// Only checks that the text reads as an angle: the number is dropped here, and it takes effect
// when the place is added or changed with the buttons.
void DialogPosizioneSole::on_lineEdit_latitudine_editingFinished()
{
    qreal latitudine = 0;
    leggiLatitudine(latitudine);
}

void DialogPosizioneSole::on_spinBox_giorno_valueChanged(int)
{
    calcolaDatiSole();
}

// numOra follows at once, but oraDecimale, from which creaLuceSolare turns the sun, is put
// together only in leggiValori.
void DialogPosizioneSole::on_spinBox_ora_valueChanged(int value)
{
    if (m_win)
        m_win->gPOX.numOra = value;
}

void DialogPosizioneSole::on_spinBox_minuto_valueChanged(int value)
{
    if (m_win)
        m_win->gPOX.numMinuto = value;
}

void DialogPosizioneSole::on_comboBox_mese_activated(int index)
{
    constexpr int kFebbraio = 1;
    // Months count from 0 here, so these are April, June, September and November.
    constexpr int kMesiDiTrenta[] = {3, 5, 8, 10};
    int giorni = 31;
    if (index == kFebbraio)
        giorni = 28;
    else if (std::find(std::begin(kMesiDiTrenta), std::end(kMesiDiTrenta), index) != std::end(kMesiDiTrenta))
        giorni = 30;
    {
        // One computation below, whether or not the day had to come down.
        const QSignalBlocker blocco(ui->spinBox_giorno);
        // Lowering the maximum pulls a larger day down with it: the 31st becomes the 28th when
        // February is chosen.
        ui->spinBox_giorno->setMaximum(giorni);
    }
    calcolaDatiSole();
}

void DialogPosizioneSole::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        // leggiValori refuses only a latitude that cannot be read. One equal to 0 gets past it and
        // is turned down by creaLuceSolare, with a message of its own.
        if (leggiValori())
            creaLuceSolare();
        else
            utility::alertMessage(tr("Errore nei dati. La luce non è stata generata"));
        break;
    case QDialogButtonBox::Save:
        // Saving also takes the fields over into the window, as Ok does, but makes no sun.
        if (leggiValori()) {
            if (!m_win->salvaParametriSoleDefault())
                utility::alertMessage(tr("Non posso scrivere il file"));
        } else {
            utility::alertMessage(tr("Errore nei dati. Non sono stati salvati"));
        }
        break;
    case QDialogButtonBox::RestoreDefaults:
        qDebug() << "QDialogButtonBox::RestoreDefaults";
        if (m_win) {
            // The defaults go into the window's parameters first, because impostaValori fills the
            // fields from there.
            m_win->leggiParametriSoleDefault();
            impostaValori();
        }
        break;
    case QDialogButtonBox::Cancel:
        break;
    default:
        qDebug() << button->text();
        break;
    }
}
