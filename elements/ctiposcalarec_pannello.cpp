// The stair and the rest of the program: its page of the properties panel, its reactions
// to selection, position and mouse events, and copy and paste of its properties through
// the window's default stair.
#include "elements/ctiposcalarec.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "core/indicistile.h"
#include "elements/campipannello.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/scene.h"
#include "core/selezioneaccantonata.h"
#include "styles/colorbutton.h"
#include "styles/texturebutton.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QtMath>

#include <cmath>

namespace {

// The take-off entries a stair offers: all but the content.
constexpr quint32 kVociComputazioneScala = campiPannello::vociComputazioneFinoA(kVolume);

// With no stair selected the inspector's material shows what new stairs get on their treads.
void materialeInspector(MainWindow* win, CTipoMateriale* materiale)
{
    // A null material still writes both widgets: the preview gets a null texture, so it is not
    // left with the one shown before.
    campiPannello::indice(win, "materiali", indicistile::indiceMateriale(win, materiale));
    if (auto* anteprima = campiPannello::campo<TextureButton>(win, "mostraMateriale")) {
        anteprima->setTexture(materiale ? materiale->textureDiffuse : nullptr);
        anteprima->update();
    }
}

} // namespace

// ---- properties panel ----------------------------------------------------------------------

CTipoScalaRec::DatiPannello CTipoScalaRec::datiPannello(MainWindow* win)
{
    // With no window the empty data go back: nothing selected, valori false, empty texts.
    // fillUserFields treats that as it treats several stairs.
    DatiPannello dati;
    if (!win)
        return dati;
    // The default stair is the starting value, so with nothing selected the page describes it.
    // When exactly one stair is selected the code below reads position and fields through
    // sorgente, and so counts on the helper having put that stair there.
    dati.sorgente = win->m_defaultStair;
    dati.selezionate = selezionatiDelTipo(win->getScene(), tipoItem(TYPE_STAIRS), dati.sorgente);
    // Several stairs share no single value, so valori stays false and the texts stay empty. The
    // angle and the dial still get neutral values, because fillUserFields writes them before it
    // looks at valori.
    if (dati.selezionate >= 2) {
        dati.tipoSelezione = win->stSelezione;
        dati.angoloRotazione = win->FormatAngle().formatReal(0);
        dati.dialRotazione = kDialMultiplo;
        return dati;
    }
    CTipoScalaRec* s = dati.sorgente;
    // Nothing selected and no default stair yet: valori is still false, which keeps fillUserFields
    // from reading through the null sorgente.
    if (!s)
        return dati;
    dati.valori = true;
    dati.tipoSelezione = dati.selezionate == 1 ? win->stSingolo : kSelezioneDefault;
    const MyFormatter& coeff = win->FormatCoefficienti();
    const MyFormatter& lung = win->FormatLunghezza();
    // Counts show as whole numbers: the fields take nothing else back.
    dati.numeroPedate = coeff.formatInt(s->numPedate);
    dati.pedateVisibili = coeff.formatInt(s->pedateVis);
    dati.pedata = lung.formatReal(s->pedata);
    dati.quota = lung.formatReal(s->scalaQuota);
    dati.alzata = lung.formatReal(s->alzata);
    dati.dislivello = lung.formatReal(s->dislivello);
    dati.pianerottolo = lung.formatReal(s->pianerottolo);
    dati.pianerottoloIniziale = lung.formatReal(s->pianerottoloIniziale);
    dati.soletta = lung.formatReal(s->soletta);
    dati.spessorePedata = lung.formatReal(s->spessorePedata);
    dati.aggettoPedata = lung.formatReal(s->aggettoPedata);
    dati.larghezza = lung.formatReal(s->largScal);
    // Coordinates belong to one placed stair; the default stair has no place in the plan. Scene y
    // grows downwards while the panel's y grows upwards, hence the sign: a stair at scene y -250
    // shows 250. The z shown is the same scalaQuota as the elevation field.
    if (dati.selezionate == 1) {
        dati.coordinate = true;
        dati.x = win->FormatCoordinate().formatReal(s->pos().x());
        dati.y = win->FormatCoordinate().formatReal(-s->pos().y());
        dati.z = win->FormatCoordinate().formatReal(s->scalaQuota);
    }
    // Rounded, not truncated: a product that comes out as 56.9999 must show 57, or the slider
    // would lose a point to floating-point error.
    dati.trasparenza = int(std::lround(s->opacity() * kPercento));
    // The text shows the negated angle while the dial takes the angle as it is. Both start from
    // the same value, so a change of sign convention has to touch the two lines separately.
    const qreal a = campiPannello::angoloTrasformazione(s->transform());
    dati.angoloRotazione = win->FormatAngle().formatReal(-a);
    dati.dialRotazione = campiPannello::posizioneDial(a);
    return dati;
}

// Takes one snapshot through datiPannello, then writes the widgets from it. Being static, it works
// from the window's selection and not from the stair whose itemChange called it.
void CTipoScalaRec::fillUserFields(MainWindow* win)
{
    if (!win)
        return;
    campiPannello::vociComputazione(win, kVociComputazioneScala, tr("Contenuto"));
    const DatiPannello dati = datiPannello(win);
    if (auto* etichetta = campiPannello::campo<QLabel>(win, "tiposelezione_scale"))
        etichetta->setText(dati.tipoSelezione);
    // Each row ties a widget's name to its text. With several stairs selected the texts are empty,
    // so the same loop also blanks the fields. A new field needs a member in DatiPannello, its
    // value in datiPannello and a row here.
    const std::pair<const char*, QString> campi[] = {
        {"lineEdit_numeropedate", dati.numeroPedate},
        {"lineEdit_pedatevisibili", dati.pedateVisibili},
        {"lineEdit_pedata", dati.pedata},
        {"lineEdit_quotainiziale", dati.quota},
        {"lineEdit_alzata", dati.alzata},
        {"lineEdit_dislivello", dati.dislivello},
        {"lineEdit_pianerottolofine", dati.pianerottolo},
        {"lineEdit_pianerottoloiniziale", dati.pianerottoloIniziale},
        {"lineEdit_spessoresoletta", dati.soletta},
        {"lineEdit_spessorepedata", dati.spessorePedata},
        {"lineEdit_aggettopedata", dati.aggettoPedata},
        {"lineEdit_largezza", dati.larghezza},
    };
    for (const auto& [nome, valore] : campi)
        campiPannello::scrivi(win, nome, valore);
    campiPannello::cursore(win, "horizontalSliderTrasparenza", dati.trasparenza);
    campiPannello::scrivi(win, "lineEditAngoloRotazione", dati.angoloRotazione);
    campiPannello::cursore(win, "dial_Rotazione", dati.dialRotazione);
    const char* const materiali[] = {"comboBox_materialepedate", "comboBox_materialealzate",
                                     "comboBox_materialefianchi", "comboBox_materialeinferiore"};
    // Reached with several stairs selected, and also when there is no stair to read at all. The
    // return below must stay ahead of the first use of sorgente, which may be null here.
    if (!dati.valori) {
        // The stairs differ: nothing one of them holds stands for all.
        campiPannello::spunta(win, "checkBox_mostrafreccia", false);
        campiPannello::spunta(win, "checkBox_mostrastruttura", false);
        campiPannello::indice(win, "comboBox_ventagliofinale", 0);
        campiPannello::indice(win, "comboBox_ventaglioiniziale", 0);
        for (const char* nome : materiali)
            campiPannello::indice(win, nome, 0);
        return;
    }
    CTipoScalaRec* s = dati.sorgente;
    campiPannello::spunta(win, "checkBox_mostrafreccia", s->frecciaVisibile);
    campiPannello::spunta(win, "checkBox_mostrastruttura", s->mostraStruttura);
    campiPannello::indice(win, "comboBox_ventagliofinale", s->ventaglio);
    campiPannello::indice(win, "comboBox_ventaglioiniziale", s->ventaglioIniziale);
    // With nothing selected the position fields are left untouched, as the default stair has no
    // position to show.
    if (dati.coordinate) {
        campiPannello::scrivi(win, "xassolute", dati.x);
        campiPannello::scrivi(win, "yassolute", dati.y);
        campiPannello::scrivi(win, "zassolute", dati.z);
    }
    campiPannello::altriParametri(win, *s);
    if (dati.selezionate == 0)
        materialeInspector(win, s->scalMat);
    if (auto* colore = campiPannello::campo<ColorButton>(win, "sceltaColore"))
        colore->setColor(s->pen().color());
    win->checkFavoriteColor(s->pen().color());
    // Same order as the names in materiali: treads, risers, sides, underside. The loop pairs the
    // two arrays by index, so an entry added or moved in one must be added or moved in the other,
    // and the bound 4 with it.
    const CTipoMateriale* const mat[] = {s->scalMat, s->scalAlzateMat, s->scalFianchiMat, s->scalInfMat};
    for (int i = 0; i < 4; ++i)
        campiPannello::indice(win, materiali[i], indicistile::indiceMateriale(win, mat[i]));
}

// ---- copy and paste of properties ---------------------------------------------------------------

void CTipoScalaRec::copiaProprieta()
{
    // The window's default stair doubles as the clipboard, so copying also changes what the page
    // shows with nothing selected. The default stair itself is turned away: it would be copied
    // onto itself.
    MainWindow* win = myDocument();
    CTipoScalaRec* modello = win ? win->m_defaultStair : nullptr;
    if (!modello || modello == this) {
        qCWarning(logElementi) << "CTipoScalaRec::copiaProprieta: no default stair to copy into";
        return;
    }
    // Recorded after the checks, so a copy that fails leaves the previously remembered type in
    // place.
    win->m_tipoCopiaProprieta = type();
    copiaNelModello(modello, this);
}

void CTipoScalaRec::incollaProprieta()
{
    MainWindow* win = myDocument();
    const CTipoScalaRec* modello = win ? win->m_defaultStair : nullptr;
    if (!modello) {
        qCWarning(logElementi) << "CTipoScalaRec::incollaProprieta: no default stair to take the look from";
        return;
    }
    // Just the look is taken over: pen, visible treads, arrow and opacity. Size, elevation and
    // materials stay the stair's own. The pasted pedateVis need not fit: 6 on a stair of 5 treads
    // draws it whole, because lineeSimbolo cuts only when pedateVis is below numPedate.
    setPen(modello->pen());
    pedateVis = modello->pedateVis;
    frecciaVisibile = modello->frecciaVisibile;
    setOpacity(modello->opacity());
    updateLabels();
    updateHandles();
    update();
}

// ---- selection, position and mouse -----------------------------------------------------------------

QVariant CTipoScalaRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    MainWindow* win = myDocument();
    // Qt sends this before the selection changes and adopts the returned value, so returning false
    // refuses the selection. The refusal comes before the window and the stacking value are
    // updated, leaving nothing to take back.
    if (change == ItemSelectedChange) {
        const bool selezionato = value.toBool();
        // The zoom window picks nothing. A stair inside an object group is still selected
        // here: the group's own move of its selected children relies on it.
        auto* scena = dynamic_cast<Scene*>(scene());
        if (selezionato && scena && scena->sceneMode == kZoomWindow)
            return QVariant(false);
        elementoCurvo::aggiornaAreaScena(this);
        elementoCurvo::aggiornaSelezioneFinestra(win, this, selezionato, kStair);
        aggiornaZValueSelezione(selezionato);
    } else if (change == ItemSelectedHasChanged) {
        // The selection is settled at this point, so grips and labels are made here, for stairs
        // that really became selected.
        if (value.toBool()) {
            assicuraGrip();
            etichetteDellaSelezione();
        }
        if (unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(win);
    } else if (change == ItemPositionHasChanged) {
        // The difference is the step since the last notification, not since the press. Moving from
        // x 100 to 130 and then to 145 passes 30 and then 15; if m_posIniziale were not brought
        // forward below, the second step would pass 45 and linked elements would run ahead.
        m_posCorrente = scenePos();
        if (win)
            win->muoviAssieme(this, m_posCorrente - m_posIniziale);
        m_posIniziale = m_posCorrente;
        if (win && win->gPOG.elaborazioneInterattiva3D)
            win->usaRenderOneFrame();
        updatePositionChanged();
    } else if (change == ItemTransformHasChanged) {
        // A turn of the item reorients the existing 3D node; the entity is not rebuilt for it.
        update3DRotation();
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoScalaRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    m_premuto = true;
    if (isSelected()) {
        // A stair already selected accepts the press in whatever state the window is. Otherwise
        // the window must be in a state that admits it; ignoring the event lets Qt offer the press
        // to the item underneath.
        updateLabels();
    } else if (win && !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    // The base handler settles the selection first, so the window records starting positions for
    // the selection as this press leaves it. m_posIniziale is renewed as the baseline of the steps
    // computed in itemChange.
    QGraphicsRectItem::mousePressEvent(event);
    m_posPressione = event->scenePos();
    m_posIniziale = scenePos();
    if (win)
        win->posizioniIniziali(this);
}

void CTipoScalaRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_premuto)
        return;
    MainWindow* win = myDocument();
    // Dragging stops only when the state does not admit the stair and nothing is selected; with a
    // selection the drag goes on in any state.
    if (win && !win->currentStateId(this) && scene() && scene()->selectedItems().isEmpty()) {
        event->ignore();
        return;
    }
    QGraphicsRectItem::mouseMoveEvent(event);
}

void CTipoScalaRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win)
        win->usaRenderOneFrame();
    if (win)
        win->programmaRestoreMove();
    QGraphicsRectItem::mouseReleaseEvent(event);
    // The press is over: later moves made by the program must not drag linked items.
    m_premuto = false;
    elementoCurvo::gripSeguonoSelezione(this);
    elementoCurvo::aggiornaAreaScena(this);
}

void CTipoScalaRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    if (!win) {
        // The base press handler is named explicitly. Qt's own double-click handler calls the
        // virtual mousePressEvent, which would run this class's press logic and set m_premuto.
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    // The flag holds for the filter click, the press and the menu update below, and its former
    // value comes back when the method returns.
    QScopedValueRollback<bool> tutto(win->selezionaTutto, true);
    win->controlloLarghezzaPannello();
    if (auto* filtro = win->findChild<QAbstractButton*>(QStringLiteral("toolButton_Scale")))
        filtro->click();
    QGraphicsRectItem::mousePressEvent(event);
    win->aggiustaMenu(win->m_statoSelezione);
}
