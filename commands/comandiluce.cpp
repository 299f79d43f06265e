/*
 * Builds each light command from two small functions, one that reads a property off a light and
 * one that gives a light a value, joined by `TrattiLuce::di` and handed to `CambioProprieta` with
 * the list and the new value. Undo feeds what the reader returned to the writer, so both must use
 * the same unit and the same coordinates. Position is set on the item itself and followed by a
 * refresh of its 3D light, while the other properties go through the scene's appliers.
 * `TrattiLuceBase` picks the lights out of the list, supplies the default light and closes the
 * command with the page refill.
 */
#include "commands/comandiluce.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "elements/ctipolucerec.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QGraphicsItem>
#include <QObject>
#include <QtDebug>

namespace {

// The attenuation sliders show the coefficients this many times larger.
constexpr qreal kFattoreAttCostanteComando = 50;
// A stored linear coefficient of 0.002 reads as 10. This factor has to agree with the one the
// scene's applier works in, or undo would store a different coefficient from the one recorded.
constexpr qreal kFattoreAttLineareComando = 5000;
// A stored 0.00002 reads as 10 here; with the linear factor it would read as 0.1.
constexpr qreal kFattoreAttQuadraticaComando = 500000;

// Gives the item as a light, or null for a null item, an item of another type or one whose cast
// fails. The type is compared first, so the dynamic cast runs on light items only.
CTipoLuceRec* luceDelComando(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_LIGHT) ? dynamic_cast<CTipoLuceRec*>(item) : nullptr;
}

// Brings the 3D light into line with the item. It does nothing while there is no 3D view or while
// this light has no 3D counterpart, so the drawing can change without either.
void aggiornaLuce3DComando(CTipoLuceRec* luce)
{
    if (m_ogreApp && luce->getLightOgre3d())
        m_ogreApp->updateLight(luce->getLightOgre3d(), luce);
}

// Positions are scene coordinates; the item is placed in its floor's.
void spostaLuceComando(CTipoLuceRec* luce, QPointF inScena)
{
    // `setPos` takes the parent's coordinates. With a floor at scene (100, 50), neither turned nor
    // scaled, the target (130, 70) becomes (30, 20); handing (130, 70) straight on would put the
    // light at scene (230, 120). Without a parent, the item's position is a scene position
    // already.
    const QGraphicsItem* padre = luce->parentItem();
    luce->setPos(padre ? padre->mapFromScene(inScena) : inScena);
    // Has to follow `setPos`: the update is handed the light, not the new position, and before the
    // move the light still has its old place.
    aggiornaLuce3DComando(luce);
}

} // namespace

// Null means that the item is no light and gets no record, so a mixed selection can be passed in
// whole.
CTipoLuceRec* TrattiLuceBase::accetta(QGraphicsItem* item)
{
    return luceDelComando(item);
}

// Without a window there is no default light to offer, and the result is null.
CTipoLuceRec* TrattiLuceBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultLight : nullptr;
}

// The member pointer `fillUserFields` settles at compile time which page is refilled;
// `riempiPannello` is passed on as it came.
void TrattiLuceBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoLuceRec::fillUserFields>::chiudi(win, riempiPannello);
}

// ---- the fourteen commands: what each reads and how it gives the value ---------------------
// The attenuations read their old values in slider units, so that undo through the same
// applier stores exactly the old coefficient again.

ChangeLightTypeCommand::ChangeLightTypeCommand(QList<QGraphicsItem*> list, int value, MainWindow* mwin,
                                               QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiLuce<int>::di([](const CTipoLuceRec& l, int) { return l.lightType(); },
                                          [](Scene& s, CTipoLuceRec* l, int v, int) { s.changeLightTypeItem(l, v); }))
{
    setText(QObject::tr("Tipo di luce"));
}

// The functions get an extra `int` that the light commands leave unnamed, since a light property
// has no index; the wall commands use it for the wall's end or the material slot.
ChangeLightOnOffCommand::ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool value, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<bool>::di([](const CTipoLuceRec& l, int) { return l.accesa(); },
                             [](Scene& s, CTipoLuceRec* l, bool v, int) { s.changeLightOnOffItem(l, v); }))
{
    setText(QObject::tr("Luce accesa/spenta"));
}

// The old colour is recorded per light as a `QColor` value, so lights that redo gave one common
// colour get their different ones back.
ChangeColoreLuceCommand::ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor value, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<QColor>::di([](const CTipoLuceRec& l, int) { return l.lightColor(); },
                               [](Scene& s, CTipoLuceRec* l, QColor v, int) { s.changeColoreLuce(l, v); }))
{
    setText(QObject::tr("Colore luce"));
}

// The value passed here need not be final: `setIntensita` can replace it on the finished command.
ChangeIntensitaLuceCommand::ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                       QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.intensita(); },
                              [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeIntensitaLuce(l, v); }))
{
    setText(QObject::tr("Intensità luce"));
}

// The cone's two angles have a command each; the reader here records the inner one.
ChangeAngoloLuceCommand::ChangeAngoloLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.angolo(); },
                                            [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeAngoloSpot(l, v); }))
{
    setText(QObject::tr("Angolo luce spot"));
}

ChangeAngoloEsternoLuceCommand::ChangeAngoloEsternoLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                               MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.angoloEsterno(); },
                              [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeAngoloSpotEsterno(l, v); }))
{
    setText(QObject::tr("Angolo esterno luce spot"));
}

// Reader and applier both work in slider units: a stored 0.5 is read as 25, and undo hands that 25
// to the applier. Returning the bare coefficient would make undo pass 0.5 as if it were a slider
// position.
ChangeAttenuazioneCostanteLuceCommand::ChangeAttenuazioneCostanteLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                                             MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<qreal>::di(
            [](const CTipoLuceRec& l, int) { return l.constantAttenuation() * kFattoreAttCostanteComando; },
            [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeAttenuazioneCostanteLuce(l, v); }))
{
    setText(QObject::tr("Attenuazione luce"));
}

// A linear coefficient of 0.01 is read as 50. The constant factor would give 0.5, a hundredth of
// that, so the factors must not be swapped between these commands.
ChangeAttenuazioneLineareLuceCommand::ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                                           MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiLuce<qreal>::di(
                          [](const CTipoLuceRec& l, int) { return l.linearAttenuation() * kFattoreAttLineareComando; },
                          [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeAttenuazioneLineareLuce(l, v); }))
{
    setText(QObject::tr("Attenuazione luce"));
}

// A quadratic coefficient of 0.0001 is read as 50. The undo text is the same for the three
// attenuations, so the text alone does not tell them apart.
ChangeAttenuazioneQuadraticaLuceCommand::ChangeAttenuazioneQuadraticaLuceCommand(QList<QGraphicsItem*> list,
                                                                                 qreal value, MainWindow* mwin,
                                                                                 QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<qreal>::di(
            [](const CTipoLuceRec& l, int) { return l.quadraticAttenuation() * kFattoreAttQuadraticaComando; },
            [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeAttenuazioneQuadraticaLuce(l, v); }))
{
    setText(QObject::tr("Attenuazione luce"));
}

// Horizontal and vertical angle are recorded by separate commands, so undoing this one hands back
// the horizontal angle alone.
ChangeDirezioneOrizzontaleCommand::ChangeDirezioneOrizzontaleCommand(QList<QGraphicsItem*> list, qreal value,
                                                                     MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.angoloOrizzontale(); },
                              [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeDirezioneLuceOrizzontale(l, v); }))
{
    setText(QObject::tr("Direzione luce orizzontale"));
}

ChangeDirezioneVerticaleCommand::ChangeDirezioneVerticaleCommand(QList<QGraphicsItem*> list, qreal value,
                                                                 MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(
        list, value, mwin, parent,
        TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.angoloVerticale(); },
                              [](Scene& s, CTipoLuceRec* l, qreal v, int) { s.changeDirezioneLuceVerticale(l, v); }))
{
    setText(QObject::tr("Direzione luce verticale"));
}

// Lines the lights up on one scene x. It reads `scenePos`, not `pos`, because lights on
// differently placed floors can share a scene x and still have different positions within their
// parents.
ChangeSpostamentoXCommand::ChangeSpostamentoXCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.scenePos().x(); },
                                            [](Scene&, CTipoLuceRec* l, qreal v, int) {
                                                // Y is taken from the light at the moment of the
                                                // change, so each light keeps its own: with x set to
                                                // 25, lights at (10, 40) and (70, 90) go to (25, 40)
                                                // and (25, 90), and undo hands back 10 and 70.
                                                spostaLuceComando(l, QPointF(v, l->scenePos().y()));
                                            }))
{
    setText(QObject::tr("Sposta X luci"));
}

ChangeSpostamentoYCommand::ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.scenePos().y(); },
                                            [](Scene&, CTipoLuceRec* l, qreal v, int) {
                                                // The counterpart for y: the current scene x is
                                                // kept, so that an x changed by another command is
                                                // not overwritten.
                                                spostaLuceComando(l, QPointF(l->scenePos().x(), v));
                                            }))
{
    setText(QObject::tr("Sposta Y luci"));
}

ChangeSpostamentoZCommand::ChangeSpostamentoZCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      TrattiLuce<qreal>::di([](const CTipoLuceRec& l, int) { return l.z(); },
                                            [](Scene&, CTipoLuceRec* l, qreal v, int) {
                                                // The height is written as it was read, by `z()`,
                                                // with no mapping through the parent as x and y
                                                // need.
                                                l->setZ(v);
                                                aggiornaLuce3DComando(l);
                                            }))
{
    setText(QObject::tr("Sposta Z luci"));
}
