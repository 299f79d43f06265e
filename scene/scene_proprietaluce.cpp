// The light properties of the scene: the Update entries that turn an edit of the light
// page into one undoable command, and the appliers through which every value enters a
// light, its symbol and its 3D light.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/comandiluce.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipolucerec.h"
#include "view3d/ogre3dwin.h"

#include <QUndoStack>

namespace {

// The stored attenuation coefficients are these fractions of the page's slider units.
constexpr qreal kScalaAttCostanteScena = 50;
// Divisor for the linear term: a slider value of 250 is stored as 250 / 5000 = 0.05.
constexpr qreal kScalaAttLineareScena = 5000;
// Divisor for the quadratic term: a slider value of 500 is stored as 500 / 500000 = 0.001.
constexpr qreal kScalaAttQuadraticaScena = 500000;

// Gate of the light appliers: null, another item type or a failed cast gives nullptr, and the
// applier then returns false without changing anything.
CTipoLuceRec* luceDellaScena(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_LIGHT) ? dynamic_cast<CTipoLuceRec*>(item) : nullptr;
}

// Brings the light's 3D light up to date, with a frame when asked; false without one.
bool aggiornaLuceScena(MainWindow* win, CTipoLuceRec* luce, bool fotogramma)
{
    // Either the 3D view or this light's own 3D light may be absent. The appliers ignore the false
    // returned here, because the value is already stored in the plan element and their edit counts
    // as done.
    if (!m_ogreApp || !luce->getLightOgre3d())
        return false;
    m_ogreApp->updateLight(luce->getLightOgre3d(), luce);
    // The frame is requested after updateLight, so that it shows the new values; a null window
    // skips the frame but not the update.
    if (fotogramma && win)
        win->usaRenderOneFrame();
    return true;
}

// The default light is the template of new lights: it belongs to no floor.
bool luceDiDefault(const MainWindow* win, const CTipoLuceRec* luce)
{
    // Two tests, so the template is still recognised by its object name when there is no window to
    // compare with. The name must match "Default" exactly.
    return (win && luce == win->m_defaultLight) || luce->objectName() == QLatin1String("Default");
}

// Comando must be constructible from the selected items, the value and the window.
// QUndoStack::push takes ownership of the command and runs its redo at once, so the edit is
// applied by the time this returns. True means that a command was pushed, not that a light
// changed: the selection may be empty or hold other elements.
template <typename Comando, typename Valore>
bool spingiComandoLuce(Scene* scena, Valore valore)
{
    MainWindow* win = scena->mainWin();
    if (!win || !win->undoStack)
        return false;
    win->undoStack->push(new Comando(scena->selectedItems(), valore, win));
    return true;
}

} // namespace

// ---- Update entries ----------------------------------------------------------------------------

bool Scene::UpdateLightType(int tipo)
{
    return spingiComandoLuce<ChangeLightTypeCommand>(this, tipo);
}

bool Scene::UpdateLightOnOff(bool accesa, QGraphicsItem* ancheQuesta)
{
    MainWindow* win = mainWin();
    if (!win || !win->undoStack)
        return false;
    // A copy of the selection, so appending to it does not select anything. It lets a light be
    // switched without being selected, and the contains test keeps it from entering the command
    // twice: with A and B selected, passing B leaves two items, passing C makes three.
    QList<QGraphicsItem*> lista = selectedItems();
    if (ancheQuesta && !lista.contains(ancheQuesta))
        lista.append(ancheQuesta);
    win->undoStack->push(new ChangeLightOnOffCommand(lista, accesa, win));
    return true;
}

bool Scene::UpdateColoreLuce(QColor colore)
{
    return spingiComandoLuce<ChangeColoreLuceCommand>(this, colore);
}

bool Scene::UpdateAngoloSpot(qreal angolo)
{
    return spingiComandoLuce<ChangeAngoloLuceCommand>(this, angolo);
}

bool Scene::UpdateAngoloSpotEsterno(qreal angolo)
{
    return spingiComandoLuce<ChangeAngoloEsternoLuceCommand>(this, angolo);
}

bool Scene::UpdateDirezioneLuceOrizzontale(qreal angolo)
{
    return spingiComandoLuce<ChangeDirezioneOrizzontaleCommand>(this, angolo);
}

bool Scene::UpdateDirezioneLuceVerticale(qreal angolo)
{
    return spingiComandoLuce<ChangeDirezioneVerticaleCommand>(this, angolo);
}

// ---- appliers ------------------------------------------------------------------------------------

bool Scene::changeAngoloSpot(QGraphicsItem* item, qreal angolo)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    // The inner angle is stored first, then the outer one is raised if needed: an inner angle of
    // 60 with an outer of 45 sets both to 60, while an outer of 80 stays as it is.
    luce->setAngolo(angolo);
    // The outer cone may not be narrower than the inner one.
    if (angolo > luce->angoloEsterno())
        luce->setAngoloEsterno(angolo);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, true);
    return true;
}

bool Scene::changeAngoloSpotEsterno(QGraphicsItem* item, qreal angolo)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    luce->setAngoloEsterno(angolo);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, true);
    return true;
}

bool Scene::changeAttenuazioneCostanteLuce(QGraphicsItem* item, qreal valore)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    // The value arrives in slider units and is stored as a coefficient: 25 becomes 25 / 50 = 0.5.
    // A caller that passes a coefficient already divided would have it scaled twice.
    luce->setConstantAttenuation(valore / kScalaAttCostanteScena);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, true);
    return true;
}

bool Scene::changeAttenuazioneLineareLuce(QGraphicsItem* item, qreal valore)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    luce->setLinearAttenuation(valore / kScalaAttLineareScena);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, true);
    return true;
}

bool Scene::changeAttenuazioneQuadraticaLuce(QGraphicsItem* item, qreal valore)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    luce->setQuadraticAttenuation(valore / kScalaAttQuadraticaScena);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, true);
    return true;
}

bool Scene::changeIntensitaLuce(QGraphicsItem* item, qreal intensita)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    // Unlike the attenuation values, the intensity is stored as it arrives, with no scale between
    // page and light.
    luce->setIntensita(intensita);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, true);
    return true;
}

bool Scene::changeDirezioneLuceOrizzontale(QGraphicsItem* item, qreal angolo)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    luce->setAngoloOrizzontale(angolo);
    // The symbol points where the light does.
    luce->setRotation(angolo);
    luce->update();
    // The 3D light is updated, but the false means that no frame is requested from here; the
    // vertical direction does the same.
    aggiornaLuceScena(m_mainWin, luce, false);
    return true;
}

bool Scene::changeDirezioneLuceVerticale(QGraphicsItem* item, qreal angolo)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    // The vertical angle has no counterpart in the plan, so the symbol is not rotated as it is for
    // the horizontal one.
    luce->setAngoloVerticale(angolo);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, false);
    return true;
}

bool Scene::changeLightOnOffItem(QGraphicsItem* item, bool accesa)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    luce->setAccesa(accesa);
    luce->update();
    aggiornaLuceScena(m_mainWin, luce, true);
    return true;
}

bool Scene::changeLightTypeItem(QGraphicsItem* item, int tipo)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    // False also covers a light that already has this kind, so the parent and the 3D light are
    // left alone when nothing would change.
    if (!luce || luce->lightType() == tipo)
        return false;
    luce->update();
    luce->setLightType(tipo);
    MainWindow* win = m_mainWin;
    // For the template light, or without a window to supply the floors, the kind is stored and the
    // work ends: no new parent and no 3D update.
    if (luceDiDefault(win, luce) || !win)
        return true;
    // Directional lights light every floor: they live on the overlay.
    QGraphicsItem* piano = tipo == kDirectionLight ? static_cast<QGraphicsItem*>(win->overlayLayer)
                                                   : static_cast<QGraphicsItem*>(win->currentLayer());
    // Every kind but the directional one goes to the current floor. A missing floor or one that is
    // already the parent skips the move, but the 3D update below still runs.
    if (piano && piano != luce->parentItem()) {
        // Qt keeps an item's local position when its parent changes, so the scene position must be
        // read before setParentItem and mapped into the new parent afterwards; otherwise the light
        // would jump. With a floor shifted to (100, 0), a light at scene (150, 20) gets the local
        // position (50, 20).
        const QPointF inScena = luce->scenePos();
        luce->setParentItem(piano);
        luce->setPos(piano->mapFromScene(inScena));
    }
    // Comes after kind, parent and position are all set, so the 3D light is updated from the final
    // state.
    aggiornaLuceScena(win, luce, true);
    return true;
}

bool Scene::changeColoreLuce(QGraphicsItem* item, QColor colore)
{
    CTipoLuceRec* luce = luceDellaScena(item);
    if (!luce)
        return false;
    luce->setLightColor(colore);
    luce->update();
    // A colour change refreshes all the 3D lights instead of going through aggiornaLuceScena, so
    // it does not depend on this light having a 3D light of its own. Without the 3D view only the
    // stored colour and the symbol change.
    if (m_ogreApp) {
        m_ogreApp->updateAllLights();
        if (m_mainWin)
            m_mainWin->usaRenderOneFrame();
    }
    return true;
}
