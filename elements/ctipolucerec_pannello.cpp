// The light page of the properties panel, filled from the selected light or from the
// default light, and the correspondence between the page's direction dials and angles.
#include "elements/ctipolucerec.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/campipannello.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"

#include <QAbstractSlider>
#include <QDial>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// The dials' range starts a quarter turn in: positions 90..449 are one turn.
constexpr int kInizioQuadranteLuce = 90;
constexpr int kGiroQuadranteLuce = 360;
constexpr int kMezzoGiroQuadranteLuce = 180;
// Dial positions land on multiples of this step, so an angle taken from a dial is a whole multiple
// of 15 degrees.
constexpr int kScattoQuadranteLuce = 15;
// Past half a step the angle goes to the next step: 7 rounds down, 8 up.
constexpr int kMezzoScattoQuadranteLuce = 7;
constexpr qreal kVerticaleMassimaLuce = 90;

// Scales between the page's sliders and the light's values.
constexpr qreal kScalaIntensitaLuce = 100;
// The attenuations need larger factors to show as whole slider steps: a constant of 1 becomes 50,
// a linear 0.01 becomes 50, a quadratic 0.0001 becomes 50.
constexpr qreal kScalaAttCostanteLuce = 50;
constexpr qreal kScalaAttLineareLuce = 5000;
constexpr qreal kScalaAttQuadraticaLuce = 500000;

template <typename T>
T* widgetLuce(MainWindow* win, const char* nome)
{
    return campiPannello::campo<T>(win, nome);
}

// Moves a slider or dial with its signals blocked until the function returns, so showing a value
// cannot run a handler that would write it back. Qt clamps the value to the widget's own range.
void impostaCursore(QAbstractSlider* cursore, int valore)
{
    const QSignalBlocker blocco(cursore);
    cursore->setValue(valore);
}

// Rounds a position to the 15-degree step, for positions from 0 up. 97 leaves 7 and goes down to
// 90, 98 leaves 8 and goes up to 105. Near the end of the turn the result can pass the dial's
// range: 449 gives 450, which both callers have to bring back.
int snapQuadrante(int posizione)
{
    const int resto = posizione % kScattoQuadranteLuce;
    return posizione - resto + (resto > kMezzoScattoQuadranteLuce ? kScattoQuadranteLuce : 0);
}

} // namespace

// Turns an angle of either sign and of more than one turn into a position in 90..449, dropping the
// fraction of a degree. 45 becomes 405, -30 becomes 330, and 450 becomes 90.
int CTipoLuceRec::posizioneQuadrante(qreal angolo)
{
    // The remainder keeps the sign of the angle, so a negative one needs a full turn added before
    // the quarter-turn shift.
    qreal giro = std::fmod(angolo, qreal(kGiroQuadranteLuce));
    if (giro < 0)
        giro += kGiroQuadranteLuce;
    const int posizione = int(giro);
    return posizione < kInizioQuadranteLuce ? posizione + kGiroQuadranteLuce : posizione;
}

// Reverses posizioneQuadrante for the horizontal dial, after snapping. Position 405 gives 45 and
// 450 gives 90, while 360 stays 360 because only larger values lose a turn.
qreal CTipoLuceRec::angoloDaQuadranteOrizzontale(int posizione)
{
    const int angolo = snapQuadrante(posizione);
    return angolo > kGiroQuadranteLuce ? angolo - kGiroQuadranteLuce : angolo;
}

// Reads the half of the dial beyond 180 as negative angles, then limits the result to -90..90.
// Position 330 gives -30 and 405 gives 45, while 195 becomes -165 and stops at -90.
qreal CTipoLuceRec::angoloDaQuadranteVerticale(int posizione)
{
    int angolo = snapQuadrante(posizione);
    if (angolo > kMezzoGiroQuadranteLuce)
        angolo -= kGiroQuadranteLuce;
    return std::clamp<qreal>(angolo, -kVerticaleMassimaLuce, kVerticaleMassimaLuce);
}

void CTipoLuceRec::mostraGruppiDelTipo(MainWindow* win, int tipo)
{
    if (!win || !win->ui || !win->ui->groupBox_lucesolare)
        return;
    // A point light has no direction and no cone, a directional light has no cone and no
    // attenuation; a spot keeps all three groups.
    win->ui->groupBox_Direzione->setVisible(tipo != kPointLight);
    win->ui->groupBox_angolospot->setVisible(tipo != kPointLight && tipo != kDirectionLight);
    win->ui->groupBox_attenuazione->setVisible(tipo != kDirectionLight);
}

void CTipoLuceRec::fillUserFields(MainWindow* win)
{
    // The default light is required as well as the widgets, because it is what the page shows when
    // no light is selected.
    if (!win || !win->ui || !win->ui->groupBox_lucesolare || !win->m_defaultLight) {
        qCWarning(logElementi, "CTipoLuceRec::fillUserFields: the light page is not built");
        return;
    }
    Ui::MainWindow* ui = win->ui;

    // A light is left out of the take-off.
    campiPannello::vociComputazione(win, campiPannello::vociComputazioneFinoA(kNiente), QObject::tr("Contenuto"));

    // Two lights are enough to know it is a multiple selection.
    CTipoLuceRec* luce = nullptr;
    // Stops at 2, so it tells apart no light (default light shown), one light (its values shown)
    // and several (values left alone).
    int quante = 0;
    if (Scene* scena = win->getScene()) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            if (item->type() != tipoItem(TYPE_LIGHT))
                continue;
            // The type check above is what makes this static cast valid.
            luce = static_cast<CTipoLuceRec*>(item);
            if (++quante == 2)
                break;
        }
    }

    if (quante < 2) {
        if (quante == 0)
            luce = win->m_defaultLight;
        // Nothing the page shows may run its handlers: they would edit the light.
        const QSignalBlocker bloccoTipo(ui->comboBox_tipodiluce);
        // The kind is used directly as the combo's index, here and in the test at the end, so the
        // entries must stay in the order of the light kind constants.
        ui->comboBox_tipodiluce->setCurrentIndex(luce->lightType());
        // With the combo blocked no handler of it can choose the groups, so they are set here for
        // the kind just shown.
        mostraGruppiDelTipo(win, luce->lightType());
        ui->checkBox_luceaccesa->setChecked(luce->accesa());
        ui->tiposelezione_luci->setText(quante == 0 ? QObject::tr("default") : win->stSingolo);

        // The dials take whole degrees in their shifted range; the text fields below are formatted
        // from the light's unshifted angles.
        impostaCursore(ui->dial_direzioneLuceorizzontale_3, posizioneQuadrante(luce->angoloOrizzontale()));
        impostaCursore(ui->dial_direzioneLuceVerticale_3, posizioneQuadrante(luce->angoloVerticale()));
        MyFormatter& angoli = win->FormatAngle();
        ui->lineEdit_direzioneLuceOrizzontale_3->setText(angoli.formatReal(luce->angoloOrizzontale()));
        ui->lineEdit_direzioneLuceVerticale_3->setText(angoli.formatReal(luce->angoloVerticale()));

        MyFormatter& coordinate = win->FormatCoordinate();
        // The scene position, so a light with a parent item is shown by its place on the plan and
        // not by its offset in the parent.
        const QPointF posizione = luce->scenePos();
        ui->lineEdit_x->setText(coordinate.formatReal(posizione.x()));
        // Scene y grows downwards and the page's y upwards: a scene y of -250 is shown as 250.
        ui->lineEdit_y->setText(coordinate.formatReal(-posizione.y()));
        ui->lineEdit_z->setText(coordinate.formatReal(luce->z()));

        ui->pushButton_Coloreluce_4->setColor(luce->lightColor());
        impostaCursore(ui->horizontalSliderLuce_4, int(luce->intensita() * kScalaIntensitaLuce));
        ui->lineEdit_angoloSpot_3->setText(angoli.formatReal(luce->angolo()));
        ui->lineEdit_angoloSpot_Esterno->setText(angoli.formatReal(luce->angoloEsterno()));
        impostaCursore(ui->horizontalSlider_angoloSpot_3, int(luce->angolo()));
        impostaCursore(ui->horizontalSlider_angoloSpot_Esterno, int(luce->angoloEsterno()));
        impostaCursore(ui->horizontalSlider_attCostante, int(luce->constantAttenuation() * kScalaAttCostanteLuce));
        impostaCursore(ui->horizontalSlider_AttLineare, int(luce->linearAttenuation() * kScalaAttLineareLuce));
        impostaCursore(ui->horizontalSlider_AttQuadratica,
                       int(luce->quadraticAttenuation() * kScalaAttQuadraticaLuce));
        // Only a selected light fills the absolute coordinates; for the default light they keep
        // their text. The fields are looked up by name and skipped if the lookup gives none.
        if (quante == 1) {
            if (auto* x = widgetLuce<QLineEdit>(win, "xassolute"))
                x->setText(coordinate.formatReal(posizione.x()));
            if (auto* y = widgetLuce<QLineEdit>(win, "yassolute"))
                y->setText(coordinate.formatReal(-posizione.y()));
            if (auto* z = widgetLuce<QLineEdit>(win, "zassolute"))
                z->setText(coordinate.formatReal(luce->z()));
        }

        campiPannello::altriParametri(win, *luce);
    } else {
        // The lights differ: the page keeps what it showed.
        ui->tiposelezione_luci->setText(win->stSelezione);
    }
    // The sun dialogs make and move directional lights only.
    ui->groupBox_lucesolare->setEnabled(ui->comboBox_tipodiluce->currentIndex() == kDirectionLight);
}
