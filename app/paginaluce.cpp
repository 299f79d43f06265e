// The light page's handlers. Sliders and dials preview each value on the selected lights
// and record the drag as one undo entry; the fields, the kind, the on/off switch and the
// colour push one command each. With no light selected the commands change the default
// light, the template of new lights. The ambient light slider lights the whole scene.
#include "app/paginaluce.h"

#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "commands/comandiluce.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "view3d/ogre3dwin.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// A full turn in degrees, added to a negative vertical angle before it is shown.
constexpr qreal kGiroPaginaLuce = 360;
// The intensity slider moves in whole hundredths: position 150 stands for intensity 1.5. Being a
// qreal, the scale also keeps the division from truncating.
constexpr qreal kScalaIntensitaPaginaLuce = 100;
constexpr qreal kScalaAmbientePaginaLuce = 100;
// Ranges of the page's fields.
constexpr qreal kOrizzontaleMassimaPaginaLuce = 400;
constexpr qreal kVerticaleMassimaPaginaLuce = 90;
constexpr qreal kSpotMinimoPaginaLuce = 1;
constexpr qreal kSpotMassimoPaginaLuce = 150;
constexpr qreal kCoordinataMassimaPaginaLuce = 1e99;

// Sees the mouse reach a slider or dial before the control does: a dial applies the
// value under the pointer before it reports its press.
class PressioneCursoriLuce : public QObject
{
public:
    // The parent owns the filter, so it lives as long as the page it reports to.
    PressioneCursoriLuce(QObject* parent, std::function<void(QAbstractSlider*)> premuto,
                         std::function<void(QAbstractSlider*)> rilasciato)
        : QObject(parent)
        , m_premuto(std::move(premuto))
        , m_rilasciato(std::move(rilasciato))
    {
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* cursore = qobject_cast<QAbstractSlider*>(oggetto);
        if (!cursore)
            return false;
        // Only the left button starts a drag. On a release the control has not yet handled the
        // event, so isSliderDown still tells two cases apart: down means sliderReleased will
        // follow and record the drag; not down, as after a click in a slider's groove, means it
        // will not, and the command made at the press must go.
        if (evento->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
            m_premuto(cursore);
        else if (evento->type() == QEvent::MouseButtonRelease && !cursore->isSliderDown())
            m_rilasciato(cursore);
        // The event is never consumed: the control must still react to the mouse.
        return false;
    }

private:
    std::function<void(QAbstractSlider*)> m_premuto;
    std::function<void(QAbstractSlider*)> m_rilasciato;
};

// Moves a control to match a typed value without its valueChanged. Otherwise muoviCursoreLuce
// would run with the whole-number position: after typing 45.7 a spot slider goes to 45, and the
// preview would put 45 on the lights and in the field.
void impostaCursorePaginaLuce(QAbstractSlider* cursore, int valore)
{
    const QSignalBlocker blocco(cursore);
    cursore->setValue(valore);
}

} // namespace

PaginaLuce::PaginaLuce(MainWindow& finestra)
    : GestoreForm(finestra)
{
    osservaPressioni();
    collegaPerNome();
}

// Installs one filter on the eight controls, so that the undo command exists before the pressed
// control changes a value.
void PaginaLuce::osservaPressioni()
{
    if (!ui->groupBox_lucesolare)
        return;
    // The order must match the CursoreLuce enumerators, because a control's index here is cast to
    // that type. A new control needs the same place in both.
    QAbstractSlider* const cursori[] = {
        ui->dial_direzioneLuceorizzontale_3, ui->dial_direzioneLuceVerticale_3, ui->horizontalSlider_angoloSpot_3,
        ui->horizontalSlider_angoloSpot_Esterno, ui->horizontalSliderLuce_4, ui->horizontalSlider_attCostante,
        ui->horizontalSlider_AttLineare, ui->horizontalSlider_AttQuadratica,
    };
    // The array is captured by copy, since the filter calls this long after the local one is gone.
    auto numero = [cursori](QAbstractSlider* cursore) {
        return CursoreLuce(std::find(std::begin(cursori), std::end(cursori), cursore) - std::begin(cursori));
    };
    auto* filtro = new PressioneCursoriLuce(
        this, [this, numero](QAbstractSlider* c) { premiCursoreLuce(numero(c)); },
        [this](QAbstractSlider*) { scartaComandoCursoreLuce(); });
    for (QAbstractSlider* cursore : cursori)
        cursore->installEventFilter(filtro);
}

// ---- sliders and dials ---------------------------------------------------------------------------

void PaginaLuce::premiCursoreLuce(CursoreLuce cursore)
{
    // The same drag arrives here twice, from the event filter and then from the control's
    // sliderPressed. The second call keeps the first command, made while the lights still had
    // their values from before the drag.
    if (w.changeUndoAction && m_cursoreLuceInCorso == cursore)
        return;
    // A command left from another control's press is dropped before its pointer is overwritten, or
    // it would leak.
    scartaComandoCursoreLuce();
    const QList<QGraphicsItem*> selezione = scena() ? scena()->selectedItems() : QList<QGraphicsItem*>();
    // The 0 in each constructor is provisional: rilasciaCursoreLuce sets the final value before
    // the command is pushed. The type chosen here must agree with the cast made there.
    switch (cursore) {
    case kCursoreOrizzontale:
        w.changeUndoAction = new ChangeDirezioneOrizzontaleCommand(selezione, 0, &w);
        break;
    case kCursoreVerticale:
        w.changeUndoAction = new ChangeDirezioneVerticaleCommand(selezione, 0, &w);
        break;
    case kCursoreAngoloSpot:
        w.changeUndoAction = new ChangeAngoloLuceCommand(selezione, 0, &w);
        break;
    case kCursoreAngoloSpotEsterno:
        w.changeUndoAction = new ChangeAngoloEsternoLuceCommand(selezione, 0, &w);
        break;
    case kCursoreIntensita:
        w.changeUndoAction = new ChangeIntensitaLuceCommand(selezione, 0, &w);
        break;
    case kCursoreAttCostante:
        w.changeUndoAction = new ChangeAttenuazioneCostanteLuceCommand(selezione, 0, &w);
        break;
    case kCursoreAttLineare:
        w.changeUndoAction = new ChangeAttenuazioneLineareLuceCommand(selezione, 0, &w);
        break;
    case kCursoreAttQuadratica:
        w.changeUndoAction = new ChangeAttenuazioneQuadraticaLuceCommand(selezione, 0, &w);
        break;
    }
    m_cursoreLuceInCorso = cursore;
}

// Drops the pending command unpushed, so nothing of it reaches the undo stack.
void PaginaLuce::scartaComandoCursoreLuce()
{
    // -1 means that this page has no drag in progress. The command pointer is the window's, so
    // without a drag of its own the page leaves it alone.
    if (m_cursoreLuceInCorso < 0)
        return;
    delete w.changeUndoAction;
    w.changeUndoAction = nullptr;
    m_cursoreLuceInCorso = -1;
}

// Runs on every valueChanged, from a drag, the keyboard or the wheel: converts the position to the
// light's unit, previews it on the selected lights, then updates the matching field. No command is
// pushed here; during a drag that waits for the release.
void PaginaLuce::muoviCursoreLuce(CursoreLuce cursore, int valore)
{
    if (!scena())
        return;
    // Spot angles and attenuations use the position unchanged; directions go through the dial
    // conversion, and intensity is divided, so 75 becomes 0.75.
    qreal vivo = valore;
    if (cursore == kCursoreOrizzontale)
        vivo = CTipoLuceRec::angoloDaQuadranteOrizzontale(valore);
    else if (cursore == kCursoreVerticale)
        vivo = CTipoLuceRec::angoloDaQuadranteVerticale(valore);
    else if (cursore == kCursoreIntensita)
        vivo = valore / kScalaIntensitaPaginaLuce;

    // Set when at least one light reports a change. The |= below makes its call for each item; a
    // short-circuiting || would skip the remaining lights after the first change.
    bool cambiate = false;
    const QList<QGraphicsItem*> selezione = scena()->selectedItems();
    for (QGraphicsItem* item : selezione) {
        switch (cursore) {
        case kCursoreOrizzontale:
            cambiate |= scena()->changeDirezioneLuceOrizzontale(item, vivo);
            break;
        case kCursoreVerticale:
            cambiate |= scena()->changeDirezioneLuceVerticale(item, vivo);
            break;
        case kCursoreAngoloSpot:
            cambiate |= scena()->changeAngoloSpot(item, vivo);
            break;
        case kCursoreAngoloSpotEsterno:
            cambiate |= scena()->changeAngoloSpotEsterno(item, vivo);
            break;
        case kCursoreIntensita:
            cambiate |= scena()->changeIntensitaLuce(item, vivo);
            break;
        case kCursoreAttCostante:
            cambiate |= scena()->changeAttenuazioneCostanteLuce(item, vivo);
            break;
        case kCursoreAttLineare:
            cambiate |= scena()->changeAttenuazioneLineareLuce(item, vivo);
            break;
        case kCursoreAttQuadratica:
            cambiate |= scena()->changeAttenuazioneQuadraticaLuce(item, vivo);
            break;
        }
    }
    // A step of the keyboard or the wheel is recorded by no command: the document is
    // marked here, so that closing it still asks.
    if (cambiate)
        w.setWindowModified(true);

    // setText also clears the field's modified flag, so a number written by the preview is not
    // taken for typing when the field loses focus.
    MyFormatter& angoli = w.FormatAngle();
    switch (cursore) {
    case kCursoreOrizzontale:
        w.usaRenderOneFrame();
        ui->lineEdit_direzioneLuceOrizzontale_3->setText(angoli.formatInt(int(vivo)));
        break;
    case kCursoreVerticale:
        w.usaRenderOneFrame();
        // Angles below zero are shown within a full turn: -30 appears as 330. The lights are given
        // the negative value.
        ui->lineEdit_direzioneLuceVerticale_3->setText(angoli.formatInt(int(vivo < 0 ? vivo + kGiroPaginaLuce : vivo)));
        break;
    case kCursoreAngoloSpot:
        ui->lineEdit_angoloSpot_3->setText(angoli.formatInt(valore));
        break;
    case kCursoreAngoloSpotEsterno:
        ui->lineEdit_angoloSpot_Esterno->setText(angoli.formatInt(valore));
        break;
    default:
        break;
    }
}

// Ends a drag: fills the pending command with the control's final position and pushes it as one
// undo entry, however many values were previewed.
void PaginaLuce::rilasciaCursoreLuce(CursoreLuce cursore)
{
    // Without a command begun by this same control there is nothing to record, and the casts below
    // would not fit its type; the page's own pending command, if there is one, is dropped.
    if (!w.changeUndoAction || m_cursoreLuceInCorso != cursore) {
        scartaComandoCursoreLuce();
        return;
    }
    // Ownership moves to the local pointer and then to the undo stack. The members are cleared
    // before the push, so nothing reached from the command's redo can delete or reuse it through
    // them.
    QUndoCommand* comando = w.changeUndoAction;
    w.changeUndoAction = nullptr;
    m_cursoreLuceInCorso = -1;
    // The value recorded is the last one shown: the control's position, read as the
    // preview read it.
    switch (cursore) {
    case kCursoreOrizzontale:
        static_cast<ChangeDirezioneOrizzontaleCommand*>(comando)->setRotazione(
            CTipoLuceRec::angoloDaQuadranteOrizzontale(ui->dial_direzioneLuceorizzontale_3->value()));
        break;
    case kCursoreVerticale:
        static_cast<ChangeDirezioneVerticaleCommand*>(comando)->setRotazione(
            CTipoLuceRec::angoloDaQuadranteVerticale(ui->dial_direzioneLuceVerticale_3->value()));
        break;
    case kCursoreAngoloSpot:
        static_cast<ChangeAngoloLuceCommand*>(comando)->setAngolo(ui->horizontalSlider_angoloSpot_3->value());
        break;
    case kCursoreAngoloSpotEsterno:
        static_cast<ChangeAngoloEsternoLuceCommand*>(comando)->setAngolo(
            ui->horizontalSlider_angoloSpot_Esterno->value());
        break;
    case kCursoreIntensita:
        static_cast<ChangeIntensitaLuceCommand*>(comando)->setIntensita(ui->horizontalSliderLuce_4->value()
                                                                        / kScalaIntensitaPaginaLuce);
        break;
    case kCursoreAttCostante:
        static_cast<ChangeAttenuazioneCostanteLuceCommand*>(comando)->setAttenuazione(
            ui->horizontalSlider_attCostante->value());
        break;
    case kCursoreAttLineare:
        static_cast<ChangeAttenuazioneLineareLuceCommand*>(comando)->setAttenuazione(
            ui->horizontalSlider_AttLineare->value());
        break;
    case kCursoreAttQuadratica:
        static_cast<ChangeAttenuazioneQuadraticaLuceCommand*>(comando)->setAttenuazione(
            ui->horizontalSlider_AttQuadratica->value());
        break;
    }
    // push runs the command's redo at once, so the final value is applied again over the preview.
    w.undoStack->push(comando);
}

// For each control a drag sends pressed, a run of valueChanged, then released; of these three
// signals, keyboard and wheel steps send valueChanged alone.
void PaginaLuce::on_dial_direzioneLuceorizzontale_3_sliderPressed() { premiCursoreLuce(kCursoreOrizzontale); }
void PaginaLuce::on_dial_direzioneLuceorizzontale_3_valueChanged(int valore) { muoviCursoreLuce(kCursoreOrizzontale, valore); }
void PaginaLuce::on_dial_direzioneLuceorizzontale_3_sliderReleased() { rilasciaCursoreLuce(kCursoreOrizzontale); }
void PaginaLuce::on_dial_direzioneLuceVerticale_3_sliderPressed() { premiCursoreLuce(kCursoreVerticale); }
void PaginaLuce::on_dial_direzioneLuceVerticale_3_valueChanged(int valore) { muoviCursoreLuce(kCursoreVerticale, valore); }
void PaginaLuce::on_dial_direzioneLuceVerticale_3_sliderReleased() { rilasciaCursoreLuce(kCursoreVerticale); }
void PaginaLuce::on_horizontalSlider_angoloSpot_3_sliderPressed() { premiCursoreLuce(kCursoreAngoloSpot); }
void PaginaLuce::on_horizontalSlider_angoloSpot_3_valueChanged(int valore) { muoviCursoreLuce(kCursoreAngoloSpot, valore); }
void PaginaLuce::on_horizontalSlider_angoloSpot_3_sliderReleased() { rilasciaCursoreLuce(kCursoreAngoloSpot); }
void PaginaLuce::on_horizontalSlider_angoloSpot_Esterno_sliderPressed() { premiCursoreLuce(kCursoreAngoloSpotEsterno); }
void PaginaLuce::on_horizontalSlider_angoloSpot_Esterno_valueChanged(int valore) { muoviCursoreLuce(kCursoreAngoloSpotEsterno, valore); }
void PaginaLuce::on_horizontalSlider_angoloSpot_Esterno_sliderReleased() { rilasciaCursoreLuce(kCursoreAngoloSpotEsterno); }
void PaginaLuce::on_horizontalSliderLuce_4_sliderPressed() { premiCursoreLuce(kCursoreIntensita); }
void PaginaLuce::on_horizontalSliderLuce_4_valueChanged(int valore) { muoviCursoreLuce(kCursoreIntensita, valore); }
void PaginaLuce::on_horizontalSliderLuce_4_sliderReleased() { rilasciaCursoreLuce(kCursoreIntensita); }
void PaginaLuce::on_horizontalSlider_attCostante_sliderPressed() { premiCursoreLuce(kCursoreAttCostante); }
void PaginaLuce::on_horizontalSlider_attCostante_valueChanged(int valore) { muoviCursoreLuce(kCursoreAttCostante, valore); }
void PaginaLuce::on_horizontalSlider_attCostante_sliderReleased() { rilasciaCursoreLuce(kCursoreAttCostante); }
void PaginaLuce::on_horizontalSlider_AttLineare_sliderPressed() { premiCursoreLuce(kCursoreAttLineare); }
void PaginaLuce::on_horizontalSlider_AttLineare_valueChanged(int valore) { muoviCursoreLuce(kCursoreAttLineare, valore); }
void PaginaLuce::on_horizontalSlider_AttLineare_sliderReleased() { rilasciaCursoreLuce(kCursoreAttLineare); }
void PaginaLuce::on_horizontalSlider_AttQuadratica_sliderPressed() { premiCursoreLuce(kCursoreAttQuadratica); }
void PaginaLuce::on_horizontalSlider_AttQuadratica_valueChanged(int valore) { muoviCursoreLuce(kCursoreAttQuadratica, valore); }
void PaginaLuce::on_horizontalSlider_AttQuadratica_sliderReleased() { rilasciaCursoreLuce(kCursoreAttQuadratica); }

// ---- fields ----------------------------------------------------------------------------------------
// Only a field the user changed acts: leaving an untouched one would give every selected
// light the value of the one the page shows.

void PaginaLuce::on_lineEdit_direzioneLuceOrizzontale_3_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_direzioneLuceOrizzontale_3;
    qreal angolo = 0;
    if (!scena() || campo->text().isEmpty() || !campo->isModified()
        || !w.FormatAngle().lineEditToReal(campo, -kOrizzontaleMassimaPaginaLuce, kOrizzontaleMassimaPaginaLuce, angolo))
        return;
    // The typed angle is passed on with its decimals; the dial is set afterwards and only mirrors
    // it at whole positions.
    scena()->UpdateDirezioneLuceOrizzontale(angolo);
    impostaCursorePaginaLuce(ui->dial_direzioneLuceorizzontale_3, CTipoLuceRec::posizioneQuadrante(angolo));
}

void PaginaLuce::on_lineEdit_direzioneLuceVerticale_3_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_direzioneLuceVerticale_3;
    qreal angolo = 0;
    if (!scena() || campo->text().isEmpty() || !campo->isModified()
        || !w.FormatAngle().lineEditToReal(campo, -kVerticaleMassimaPaginaLuce, kVerticaleMassimaPaginaLuce, angolo))
        return;
    scena()->UpdateDirezioneLuceVerticale(angolo);
    impostaCursorePaginaLuce(ui->dial_direzioneLuceVerticale_3, CTipoLuceRec::posizioneQuadrante(angolo));
}

void PaginaLuce::on_lineEdit_angoloSpot_3_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_angoloSpot_3;
    qreal angolo = 0;
    if (!scena() || campo->text().isEmpty() || !campo->isModified()
        || !w.FormatAngle().lineEditToReal(campo, kSpotMinimoPaginaLuce, kSpotMassimoPaginaLuce, angolo))
        return;
    scena()->UpdateAngoloSpot(angolo);
    // int drops the decimals: 30.8 goes to the scene in full, while the slider stops at 30.
    impostaCursorePaginaLuce(ui->horizontalSlider_angoloSpot_3, int(angolo));
}

void PaginaLuce::on_lineEdit_angoloSpot_Esterno_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_angoloSpot_Esterno;
    qreal angolo = 0;
    if (!scena() || campo->text().isEmpty() || !campo->isModified()
        || !w.FormatAngle().lineEditToReal(campo, kSpotMinimoPaginaLuce, kSpotMassimoPaginaLuce, angolo))
        return;
    scena()->UpdateAngoloSpotEsterno(angolo);
    impostaCursorePaginaLuce(ui->horizontalSlider_angoloSpot_Esterno, int(angolo));
}

void PaginaLuce::on_lineEdit_x_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_x;
    qreal x = 0;
    if (!scena() || campo->text().isEmpty() || !campo->isModified()
        || !w.FormatCoordinate().lineEditToReal(campo, -kCoordinataMassimaPaginaLuce, kCoordinataMassimaPaginaLuce, x))
        return;
    // The command is built and pushed here, not through a scene method as for the angles. The
    // selection is passed on even when empty, and push applies the coordinate at once.
    w.undoStack->push(new ChangeSpostamentoXCommand(scena()->selectedItems(), x, &w));
}

void PaginaLuce::on_lineEdit_y_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_y;
    qreal y = 0;
    if (!scena() || campo->text().isEmpty() || !campo->isModified()
        || !w.FormatCoordinate().lineEditToReal(campo, -kCoordinataMassimaPaginaLuce, kCoordinataMassimaPaginaLuce, y))
        return;
    // The page shows the plan's y upwards; the scene's grows downwards.
    w.undoStack->push(new ChangeSpostamentoYCommand(scena()->selectedItems(), -y, &w));
}

void PaginaLuce::on_lineEdit_z_editingFinished()
{
    QLineEdit* campo = ui->lineEdit_z;
    qreal z = 0;
    if (!scena() || campo->text().isEmpty() || !campo->isModified()
        || !w.FormatCoordinate().lineEditToReal(campo, -kCoordinataMassimaPaginaLuce, kCoordinataMassimaPaginaLuce, z))
        return;
    w.undoStack->push(new ChangeSpostamentoZCommand(scena()->selectedItems(), z, &w));
}

// ---- kind, switch, colour ----------------------------------------------------------------------

void PaginaLuce::on_comboBox_tipodiluce_currentIndexChanged(int indice)
{
    // Runs before the scene test, so the groups shown follow the combo even with no scene.
    // currentIndexChanged also comes from changes made in code, unless the combo's signals are
    // blocked at that moment.
    CTipoLuceRec::mostraGruppiDelTipo(&w, indice);
    if (scena())
        scena()->UpdateLightType(indice);
}

void PaginaLuce::on_checkBox_luceaccesa_clicked(bool accesa)
{
    // clicked comes from the user's action: setting the box with setChecked does not reach this
    // slot.
    if (scena())
        scena()->UpdateLightOnOff(accesa);
}

void PaginaLuce::on_pushButton_Coloreluce_4_clicked()
{
    ColorButton* pulsante = ui->pushButton_Coloreluce_4;
    const QColor colore = Prompter::current()->chooseColor(pulsante->color(), &w);
    // An invalid colour leaves both the lights and the button as they were.
    if (!colore.isValid() || !scena())
        return;
    scena()->UpdateColoreLuce(colore);
    // The button takes the new colour so that the next choice starts from it.
    pulsante->setColor(colore);
}

void PaginaLuce::on_pushButton_crealuce_clicked()
{
    // Goes through the action, so the button and the action share one path and one set of
    // handlers.
    ui->actionGenera_luce_solare->trigger();
}

void PaginaLuce::on_pushButton_animazioneluce_clicked()
{
    ui->actionAnimazione_sole->trigger();
}

// ---- the ambient light -----------------------------------------------------------------------------

void PaginaLuce::on_horizontalSlider_IntensitaLuceAmbiene_valueChanged(int valore)
{
    // Without the 3D application there is nothing to light, and the stored intensity is left as it
    // was.
    if (!m_ogreApp)
        return;
    // Stored before it is applied, since applicaLuceAmbiente takes no argument. Position 35 gives
    // 0.35. The change is immediate: no selection is read and no command is pushed.
    w.luceAmbiente.intensita = valore / kScalaAmbientePaginaLuce;
    m_ogreApp->applicaLuceAmbiente();
    w.usaRenderOneFrame();
}
