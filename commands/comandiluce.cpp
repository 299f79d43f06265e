#include "commands/comandiluce.h"

#include "app/mainwindow.h"
#include "commands/elaborateditems.h"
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
constexpr qreal kFattoreAttLineareComando = 5000;
constexpr qreal kFattoreAttQuadraticaComando = 500000;

CTipoLuceRec* luceDelComando(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_LIGHT) ? dynamic_cast<CTipoLuceRec*>(item) : nullptr;
}

void aggiornaLuce3DComando(CTipoLuceRec* luce)
{
    if (m_ogreApp && luce->getLightOgre3d())
        m_ogreApp->updateLight(luce->getLightOgre3d(), luce);
}

// Positions are scene coordinates; the item is placed in its floor's.
void spostaLuceComando(CTipoLuceRec* luce, QPointF inScena)
{
    const QGraphicsItem* padre = luce->parentItem();
    luce->setPos(padre ? padre->mapFromScene(inScena) : inScena);
    aggiornaLuce3DComando(luce);
}

} // namespace

CTipoLuceRec* TrattiLuceBase::accetta(QGraphicsItem* item)
{
    return luceDelComando(item);
}

CTipoLuceRec* TrattiLuceBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultLight : nullptr;
}

void TrattiLuceBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoLuceRec::fillUserFields>::chiudi(win, riempiPannello);
}

int TrattiTipoLuce::leggi(const CTipoLuceRec& l)
{
    return l.lightType();
}

void TrattiTipoLuce::applica(Scene& s, CTipoLuceRec* l, int v)
{
    s.changeLightTypeItem(l, v);
}

bool TrattiLuceAccesa::leggi(const CTipoLuceRec& l)
{
    return l.accesa();
}

void TrattiLuceAccesa::applica(Scene& s, CTipoLuceRec* l, bool v)
{
    s.changeLightOnOffItem(l, v);
}

QColor TrattiColoreLuce::leggi(const CTipoLuceRec& l)
{
    return l.lightColor();
}

void TrattiColoreLuce::applica(Scene& s, CTipoLuceRec* l, const QColor& v)
{
    s.changeColoreLuce(l, v);
}

qreal TrattiIntensitaLuce::leggi(const CTipoLuceRec& l)
{
    return l.intensita();
}

void TrattiIntensitaLuce::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeIntensitaLuce(l, v);
}

qreal TrattiAngoloSpot::leggi(const CTipoLuceRec& l)
{
    return l.angolo();
}

void TrattiAngoloSpot::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeAngoloSpot(l, v);
}

qreal TrattiAngoloSpotEsterno::leggi(const CTipoLuceRec& l)
{
    return l.angoloEsterno();
}

void TrattiAngoloSpotEsterno::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeAngoloSpotEsterno(l, v);
}

// Old values in slider units, so that undo through the same applier stores exactly the
// old coefficient again.
qreal TrattiAttCostante::leggi(const CTipoLuceRec& l)
{
    return l.constantAttenuation() * kFattoreAttCostanteComando;
}

void TrattiAttCostante::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeAttenuazioneCostanteLuce(l, v);
}

qreal TrattiAttLineare::leggi(const CTipoLuceRec& l)
{
    return l.linearAttenuation() * kFattoreAttLineareComando;
}

void TrattiAttLineare::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeAttenuazioneLineareLuce(l, v);
}

qreal TrattiAttQuadratica::leggi(const CTipoLuceRec& l)
{
    return l.quadraticAttenuation() * kFattoreAttQuadraticaComando;
}

void TrattiAttQuadratica::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeAttenuazioneQuadraticaLuce(l, v);
}

qreal TrattiDirezioneOrizzontale::leggi(const CTipoLuceRec& l)
{
    return l.angoloOrizzontale();
}

void TrattiDirezioneOrizzontale::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeDirezioneLuceOrizzontale(l, v);
}

qreal TrattiDirezioneVerticale::leggi(const CTipoLuceRec& l)
{
    return l.angoloVerticale();
}

void TrattiDirezioneVerticale::applica(Scene& s, CTipoLuceRec* l, qreal v)
{
    s.changeDirezioneLuceVerticale(l, v);
}

qreal TrattiSpostamentoX::leggi(const CTipoLuceRec& l)
{
    return l.scenePos().x();
}

void TrattiSpostamentoX::applica(Scene&, CTipoLuceRec* l, qreal v)
{
    spostaLuceComando(l, QPointF(v, l->scenePos().y()));
}

qreal TrattiSpostamentoY::leggi(const CTipoLuceRec& l)
{
    return l.scenePos().y();
}

void TrattiSpostamentoY::applica(Scene&, CTipoLuceRec* l, qreal v)
{
    spostaLuceComando(l, QPointF(l->scenePos().x(), v));
}

qreal TrattiSpostamentoZ::leggi(const CTipoLuceRec& l)
{
    return l.z();
}

void TrattiSpostamentoZ::applica(Scene&, CTipoLuceRec* l, qreal v)
{
    l->setZ(v);
    aggiornaLuce3DComando(l);
}

// ---- the fourteen commands ------------------------------------------------------------------

ChangeLightTypeCommand::ChangeLightTypeCommand(QList<QGraphicsItem*> list, int value, MainWindow* win,
                                               QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Tipo di luce"));
}

ChangeLightOnOffCommand::ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Luce accesa/spenta"));
}

ChangeColoreLuceCommand::ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Colore luce"));
}

ChangeIntensitaLuceCommand::ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                       QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Intensità luce"));
}

ChangeAngoloLuceCommand::ChangeAngoloLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Angolo luce spot"));
}

ChangeAngoloEsternoLuceCommand::ChangeAngoloEsternoLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                               MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Angolo esterno luce spot"));
}

ChangeAttenuazioneCostanteLuceCommand::ChangeAttenuazioneCostanteLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                                             MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Attenuazione luce"));
}

ChangeAttenuazioneLineareLuceCommand::ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                                           MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Attenuazione luce"));
}

ChangeAttenuazioneQuadraticaLuceCommand::ChangeAttenuazioneQuadraticaLuceCommand(QList<QGraphicsItem*> list,
                                                                                 qreal value, MainWindow* win,
                                                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Attenuazione luce"));
}

ChangeDirezioneOrizzontaleCommand::ChangeDirezioneOrizzontaleCommand(QList<QGraphicsItem*> list, qreal value,
                                                                     MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Direzione luce orizzontale"));
}

ChangeDirezioneVerticaleCommand::ChangeDirezioneVerticaleCommand(QList<QGraphicsItem*> list, qreal value,
                                                                 MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Direzione luce verticale"));
}

ChangeSpostamentoXCommand::ChangeSpostamentoXCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Sposta X luci"));
}

ChangeSpostamentoYCommand::ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Sposta Y luci"));
}

ChangeSpostamentoZCommand::ChangeSpostamentoZCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Sposta Z luci"));
}
