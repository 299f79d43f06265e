/*
 * Turns a sun through the days of the year or the hours of a day and shows each position in the 3D
 * view. An animation only moves a slider: the slider's valueChanged slot recomputes the sun and
 * calls dopoPasso, which refreshes the view and writes the movie's frame. Those slots let events
 * through, so m_inCorso bars a second run and makes done() put an answer off until the loop has
 * ended. However the dialog ends, concludi takes effect once and gives the other lights back
 * before it decides what becomes of the sun.
 */
#include "render/dialogluceanno.h"

#include "app/mainwindow.h"
#include "core/corsosole.h"
#include "core/ctipolucrec.h"
#include "core/filmato.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"
#include "ui_dialogluceanno.h"
#include "view3d/ogre3dwin.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QScopedValueRollback>

namespace {

// The animation of the day uses steps 0 to 199: with sunrise at 6 and sunset at 18 a step is 12 /
// 200 = 0.06 hours, and the last one shows 17.94, just short of sunset.
constexpr int kPassiGiorno = 200;
constexpr int kPrimoGiorno = 1;
constexpr int kUltimoGiorno = 365;
constexpr int kPassoFrame = 10;
// What the dialog starts from when it makes its own sun.
constexpr int kFrameSecondoIniziale = 30;
constexpr int kFormatoIniziale = 1;
const QColor kColoreNuovoSole(255, 255, 255, 255);

} // namespace

DialogLuceAnno::DialogLuceAnno(CTipoLuceRec* sole, MainWindow* parent)
    : QDialog(parent)
    , ui(new Ui::DialogLuceAnno)
    , m_win(parent)
    , m_sole(sole)
{
    ui->setupUi(this);
    if (m_sole) {
        // Only a sun made here carries a name: Cancel takes away only that one.
        m_sole->setObjectName(QString());
    } else if (m_win) {
        // The new sun alone lights the model while the dialog is open.
        if (Scene* scena = m_win->getScene()) {
            for (QGraphicsItem* item : scena->items()) {
                if (!eDiTipo(item, TYPE_LIGHT))
                    continue;
                auto* luce = static_cast<CTipoLuceRec*>(item);
                if (luce->deleted())
                    continue;
                // The state is noted before it is changed, so a light that was already off is
                // still off after ripristinaLuci.
                m_luciSpente.append({luce, luce->accesa()});
                luce->setAccesa(false);
                luce->update();
                luce->removeFrom3D();
            }
        }
        // Made after the loop, or it would be switched off and noted with the other lights.
        m_sole = new CTipoLuceRec(kDirectionLight, m_win->overlayLayer);
        m_sole->setObjectName(QStringLiteral("newsun"));
        m_sole->setLightColor(kColoreNuovoSole);
        m_sole->setPos(0, 0);
        m_sole->setMyDocument(m_win);
        // Without an overlay layer the sun stands in the scene by itself.
        if (!m_win->overlayLayer && m_win->getScene())
            m_win->getScene()->addItem(m_sole);
        // From here on the sun is the dialog's to delete on Cancel; a given sun is never deleted
        // here.
        m_soleProprio = true;
        if (m_ogreApp)
            m_ogreApp->addLight(m_sole);
        ui->groupBox_3->setChecked(false);
        // Entry i stands for (i + 1) * 10 frames a second, so 30 is at index 30 / 10 - 1 = 2.
        ui->comboBox_frame->setCurrentIndex(kFrameSecondoIniziale / kPassoFrame - 1);
        ui->comboBox_formato->setCurrentIndex(kFormatoIniziale);
        ui->checkBox_verticale->setChecked(false);
    }
    m_cartellaFotogrammi = filmato::cartellaFotogrammi();
    utility::createDirectory(m_cartellaFotogrammi);
}

DialogLuceAnno::~DialogLuceAnno()
{
    // Never answered (not run, or destroyed by its parent): as Cancel.
    concludi(QDialog::Rejected);
    delete ui;
}

// Has to run again whenever the window's day changes, as it does when the year slider is released:
// oraDelPasso counts from this sunrise with this step.
void DialogLuceAnno::initDialog()
{
    utility::calcolaAlbaTramonto(m_win, m_alba, m_tramonto);
    m_passoOra = (m_tramonto - m_alba) / kPassiGiorno;
}

void DialogLuceAnno::leggiFormato()
{
    m_formato = ui->comboBox_formato->currentIndex();
    m_verticale = ui->checkBox_verticale->isChecked();
    m_dimensione = filmato::dimensioneFotogramma(m_formato, m_verticale);
}

// Step 0 is sunrise itself; with sunrise at 6 and a step of 0.06 hours, step 100 gives 12.
double DialogLuceAnno::oraDelPasso(int passo) const
{
    return passo * m_passoOra + m_alba;
}

// Ends a step of either slider. A drag by hand has m_faiFilmato false and stops after the refresh,
// and so does a step during which the dialog was answered: it writes no frame.
void DialogLuceAnno::dopoPasso()
{
    if (m_win)
        m_win->usaRenderOneFrame();
    if (!m_faiFilmato || m_fermare)
        return;
    const QString file = filmato::nomeFotogramma(m_cartellaFotogrammi, m_contatore);
    // A missing frame would cut the video there: the movie stops instead.
    if (!m_ogreApp
        || !utility::writeImageToFile(m_ogreApp->getImageRect(m_dimensione.width(), m_dimensione.height()), file)) {
        // The name is kept for the message, which anima shows once the loop has ended.
        m_fotogrammaMancato = file;
        m_fermare = true;
        return;
    }
    // Counted only after a successful write, so the frame numbers have no gap.
    ++m_contatore;
}

void DialogLuceAnno::on_horizontalSlider_anno_valueChanged(int value)
{
    // Lets the view repaint and a request to close be heard while an animation holds the event
    // loop. This is also why done() may be entered in the middle of a step.
    QCoreApplication::processEvents();
    int giorno = 1;
    int mese = 0;
    utility::GiornoAnnoToGiornoMese(value, giorno, mese);
    // The month comes back counted from 0, while QDate counts from 1.
    ui->label_data->setText(QDate(QDate::currentDate().year(), mese + 1, giorno).toString(Qt::TextDate));
    ui->horizontalSlider_anno->repaint();
    if (m_win && m_sole) {
        utility::calcolaLuceSolare(m_win, value, m_win->gPOF.oraDecimale, m_sole);
        m_mosso = true;
    }
    dopoPasso();
}

void DialogLuceAnno::on_horizontalSlider_giorno_valueChanged(int value)
{
    QCoreApplication::processEvents();
    const double ora = oraDelPasso(value);
    ui->label_ora->setText(OraDecToOraMinutoStr(ora));
    ui->horizontalSlider_giorno->repaint();
    if (m_win && m_sole) {
        utility::calcolaLuceSolare(m_win, m_win->gPOX.numGiorno, ora, m_sole);
        m_mosso = true;
    }
    dopoPasso();
}

// Only the release stores the day in the window; the steps of an animation pass it as an argument
// and leave numGiorno alone.
void DialogLuceAnno::on_horizontalSlider_anno_sliderReleased()
{
    if (!m_win)
        return;
    m_win->gPOX.numGiorno = ui->horizontalSlider_anno->value();
    initDialog();
}

void DialogLuceAnno::on_horizontalSlider_giorno_sliderReleased()
{
    if (m_win)
        m_win->gPOF.oraDecimale = oraDelPasso(ui->horizontalSlider_giorno->value());
}

void DialogLuceAnno::on_pushButton_clicked()
{
    anima(ui->horizontalSlider_anno, kPrimoGiorno, kUltimoGiorno);
}

void DialogLuceAnno::on_pushButton_giorno_clicked()
{
    anima(ui->horizontalSlider_giorno, 0, kPassiGiorno - 1);
}

// Runs to its end before returning: setValue calls the slider's slot directly, so each step is
// complete, frame included, when the loop tests m_fermare again.
void DialogLuceAnno::anima(QSlider* slider, int primo, int ultimo)
{
    if (m_inCorso || !m_win || !m_sole)
        return;
    // Every step would say it again.
    if (m_win->gPOF.latitudineRad == 0) {
        utility::alertMessage(QCoreApplication::translate("QObject", ": La latitudine non deve essere 0"));
        return;
    }
    m_faiFilmato = ui->groupBox_3->isChecked();
    if (m_faiFilmato) {
        if (!m_ogreApp) {
            utility::alertMessage(tr("La vista 3D non e' disponibile."));
            return;
        }
        leggiFormato();
        m_frameSecondo = (ui->comboBox_frame->currentIndex() + 1) * kPassoFrame;
        utility::createDirectory(m_cartellaFotogrammi);
        // Frames of an earlier run are cleared out, because the new numbers start from 0 again.
        utility::removeAllFilesInDirectory(m_cartellaFotogrammi);
    }
    m_contatore = 0;
    m_fermare = false;
    m_fotogrammaMancato.clear();
    {
        // The steps let events through: nothing here may start, answer or change meanwhile.
        const QScopedValueRollback<bool> inCorso(m_inCorso, true);
        for (QWidget* controllo : {static_cast<QWidget*>(ui->groupBox), static_cast<QWidget*>(ui->groupBox_2),
                                   static_cast<QWidget*>(ui->groupBox_3), static_cast<QWidget*>(ui->buttonBox)})
            controllo->setEnabled(false);
        for (int passo = primo; passo <= ultimo && !m_fermare; ++passo)
            slider->setValue(passo);
        for (QWidget* controllo : {static_cast<QWidget*>(ui->groupBox), static_cast<QWidget*>(ui->groupBox_2),
                                   static_cast<QWidget*>(ui->groupBox_3), static_cast<QWidget*>(ui->buttonBox)})
            controllo->setEnabled(true);
    }
    // Kept aside, since the flag is cleared before the video is decided on.
    const bool filmato = m_faiFilmato;
    // Later drags of the sliders only show the sun.
    m_faiFilmato = false;
    // A missed frame is reported first. An answer given during the run means no video, even if
    // every frame was written.
    if (!m_fotogrammaMancato.isEmpty())
        utility::alertMessage(tr("Impossibile scrivere il fotogramma %1: il filmato non è stato creato")
                                  .arg(m_fotogrammaMancato));
    else if (filmato && !m_esitoRinviato)
        utility::createVideoFromImages(m_cartellaFotogrammi, filmato::cartellaFilmati() + QStringLiteral("/output.mp4"),
                                       m_win, m_frameSecondo);
    // m_inCorso went back to false with the scope above, so done() now goes through instead of
    // putting the answer off again.
    if (m_esitoRinviato)
        done(*m_esitoRinviato);
}

// The constructor took every noted light out of the 3D view, lit or not, so each one is put back
// whatever its state.
void DialogLuceAnno::ripristinaLuci()
{
    for (const auto& [luce, accesa] : std::as_const(m_luciSpente)) {
        luce->setAccesa(accesa);
        luce->update();
        luce->add3D();
    }
    m_luciSpente.clear();
}

// accept(), reject(), Escape and the close button all end here, which makes it the one place to
// hold an answer back.
void DialogLuceAnno::done(int risultato)
{
    if (m_inCorso) {
        // Answered from an event let through by a step: the animation stops at the next.
        m_esitoRinviato = risultato;
        m_fermare = true;
        return;
    }
    m_esitoRinviato.reset();
    concludi(risultato);
    QDialog::done(risultato);
}

// The guard is needed because the destructor calls this again after done(): without it, an
// accepted sun made here would be deleted as if Cancel had been pressed.
void DialogLuceAnno::concludi(int risultato)
{
    if (m_concluso)
        return;
    m_concluso = true;
    ripristinaLuci();
    if (risultato == QDialog::Accepted) {
        // Neither the new sun nor a turned one is on the undo stack: the mark tells.
        if (m_win && (m_soleProprio || m_mosso))
            m_win->setWindowModified(true);
        return;
    }
    if (!m_soleProprio) {
        // A given sun keeps the last place shown.
        if (m_win && m_mosso)
            m_win->setWindowModified(true);
        return;
    }
    if (m_sole) {
        // The sun goes dark and leaves the 3D view first, as both calls need the element deleted
        // below; sole() returns null afterwards.
        m_sole->setAccesa(false);
        m_sole->removeFrom3D();
        if (m_ogreApp)
            m_ogreApp->updateAllLights();
        delete m_sole;
        m_sole = nullptr;
    }
}
