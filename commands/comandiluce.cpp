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

struct TrattiTipoLuce {
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    static int leggi(const CTipoLuceRec& l) { return l.lightType(); }
    static void applica(Scene& s, CTipoLuceRec* l, int v) { s.changeLightTypeItem(l, v); }
};

struct TrattiLuceAccesa {
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static bool leggi(const CTipoLuceRec& l) { return l.accesa(); }
    static void applica(Scene& s, CTipoLuceRec* l, bool v) { s.changeLightOnOffItem(l, v); }
};

struct TrattiColoreLuce {
    static constexpr QColor ElaboratedItems::*kCampo = &ElaboratedItems::m_color;
    static QColor leggi(const CTipoLuceRec& l) { return l.lightColor(); }
    static void applica(Scene& s, CTipoLuceRec* l, const QColor& v) { s.changeColoreLuce(l, v); }
};

struct TrattiIntensitaLuce {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.intensita(); }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeIntensitaLuce(l, v); }
};

struct TrattiAngoloSpot {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.angolo(); }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeAngoloSpot(l, v); }
};

struct TrattiAngoloSpotEsterno {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.angoloEsterno(); }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeAngoloSpotEsterno(l, v); }
};

// Old values in slider units, so that undo through the same applier stores exactly the
// old coefficient again.
struct TrattiAttCostante {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.constantAttenuation() * kFattoreAttCostanteComando; }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeAttenuazioneCostanteLuce(l, v); }
};

struct TrattiAttLineare {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.linearAttenuation() * kFattoreAttLineareComando; }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeAttenuazioneLineareLuce(l, v); }
};

struct TrattiAttQuadratica {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.quadraticAttenuation() * kFattoreAttQuadraticaComando; }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeAttenuazioneQuadraticaLuce(l, v); }
};

struct TrattiDirezioneOrizzontale {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.angoloOrizzontale(); }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeDirezioneLuceOrizzontale(l, v); }
};

struct TrattiDirezioneVerticale {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.angoloVerticale(); }
    static void applica(Scene& s, CTipoLuceRec* l, qreal v) { s.changeDirezioneLuceVerticale(l, v); }
};

struct TrattiSpostamentoX {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.scenePos().x(); }
    static void applica(Scene&, CTipoLuceRec* l, qreal v) { spostaLuceComando(l, QPointF(v, l->scenePos().y())); }
};

struct TrattiSpostamentoY {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.scenePos().y(); }
    static void applica(Scene&, CTipoLuceRec* l, qreal v) { spostaLuceComando(l, QPointF(l->scenePos().x(), v)); }
};

struct TrattiSpostamentoZ {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& l) { return l.z(); }
    static void applica(Scene&, CTipoLuceRec* l, qreal v)
    {
        l->setZ(v);
        aggiornaLuce3DComando(l);
    }
};

// ---- the shared shape -----------------------------------------------------------------------

template <typename Valore, typename Tratti>
CambioLuce<Valore, Tratti>::CambioLuce(const QList<QGraphicsItem*>& list, Valore value, MainWindow* finestra,
                                       QUndoCommand* parent)
    : QUndoCommand(parent)
    , win(finestra)
    , myValue(value)
{
    for (QGraphicsItem* item : list) {
        CTipoLuceRec* luce = luceDelComando(item);
        if (!luce)
            continue;
        auto* record = new ElaboratedItems;
        record->myItem = item;
        record->*Tratti::kCampo = Tratti::leggi(*luce);
        changedList.append(record);
    }
    if (win && win->m_defaultLight)
        defaultValue = Tratti::leggi(*win->m_defaultLight);
}

template <typename Valore, typename Tratti>
CambioLuce<Valore, Tratti>::~CambioLuce()
{
    qDeleteAll(changedList);
}

template <typename Valore, typename Tratti>
void CambioLuce<Valore, Tratti>::chiudi() const
{
    win->daAggiornare3D = true;
    CTipoLuceRec::fillUserFields(win);
    // Every step changes the drawing, undo included: the document is modified again.
    win->setWindowModified(true);
}

template <typename Valore, typename Tratti>
void CambioLuce<Valore, Tratti>::redo()
{
    Scene* scena = win ? win->getScene() : nullptr;
    if (!scena) {
        qCWarning(logComandi) << "CambioLuce: the window has no plan to change the lights of";
        return;
    }
    if (changedList.isEmpty()) {
        if (win->m_defaultLight)
            Tratti::applica(*scena, win->m_defaultLight, myValue);
        else
            qCWarning(logComandi) << "CambioLuce: the window has no default light to change";
    }
    for (const ElaboratedItems* record : std::as_const(changedList)) {
        if (CTipoLuceRec* luce = luceDelComando(record->myItem.get()))
            Tratti::applica(*scena, luce, myValue);
    }
    chiudi();
}

template <typename Valore, typename Tratti>
void CambioLuce<Valore, Tratti>::undo()
{
    Scene* scena = win ? win->getScene() : nullptr;
    if (!scena) {
        qCWarning(logComandi) << "CambioLuce: the window has no plan to change the lights of";
        return;
    }
    if (changedList.isEmpty() && win->m_defaultLight)
        Tratti::applica(*scena, win->m_defaultLight, defaultValue);
    for (const ElaboratedItems* record : std::as_const(changedList)) {
        if (CTipoLuceRec* luce = luceDelComando(record->myItem.get()))
            Tratti::applica(*scena, luce, record->*Tratti::kCampo);
    }
    chiudi();
}

template class CambioLuce<int, TrattiTipoLuce>;
template class CambioLuce<bool, TrattiLuceAccesa>;
template class CambioLuce<QColor, TrattiColoreLuce>;
template class CambioLuce<qreal, TrattiIntensitaLuce>;
template class CambioLuce<qreal, TrattiAngoloSpot>;
template class CambioLuce<qreal, TrattiAngoloSpotEsterno>;
template class CambioLuce<qreal, TrattiAttCostante>;
template class CambioLuce<qreal, TrattiAttLineare>;
template class CambioLuce<qreal, TrattiAttQuadratica>;
template class CambioLuce<qreal, TrattiDirezioneOrizzontale>;
template class CambioLuce<qreal, TrattiDirezioneVerticale>;
template class CambioLuce<qreal, TrattiSpostamentoX>;
template class CambioLuce<qreal, TrattiSpostamentoY>;
template class CambioLuce<qreal, TrattiSpostamentoZ>;

// ---- the fourteen commands ------------------------------------------------------------------

ChangeLightTypeCommand::ChangeLightTypeCommand(QList<QGraphicsItem*> list, int value, MainWindow* win,
                                               QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Tipo di luce"));
}

ChangeLightOnOffCommand::ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Luce accesa/spenta"));
}

ChangeColoreLuceCommand::ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Colore luce"));
}

ChangeIntensitaLuceCommand::ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                       QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Intensità luce"));
}

ChangeAngoloLuceCommand::ChangeAngoloLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Angolo luce spot"));
}

ChangeAngoloEsternoLuceCommand::ChangeAngoloEsternoLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                               MainWindow* win, QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Angolo esterno luce spot"));
}

ChangeAttenuazioneCostanteLuceCommand::ChangeAttenuazioneCostanteLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                                             MainWindow* win, QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Attenuazione luce"));
}

ChangeAttenuazioneLineareLuceCommand::ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list, qreal value,
                                                                           MainWindow* win, QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Attenuazione luce"));
}

ChangeAttenuazioneQuadraticaLuceCommand::ChangeAttenuazioneQuadraticaLuceCommand(QList<QGraphicsItem*> list,
                                                                                 qreal value, MainWindow* win,
                                                                                 QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Attenuazione luce"));
}

ChangeDirezioneOrizzontaleCommand::ChangeDirezioneOrizzontaleCommand(QList<QGraphicsItem*> list, qreal value,
                                                                     MainWindow* win, QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Direzione luce orizzontale"));
}

ChangeDirezioneVerticaleCommand::ChangeDirezioneVerticaleCommand(QList<QGraphicsItem*> list, qreal value,
                                                                 MainWindow* win, QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Direzione luce verticale"));
}

ChangeSpostamentoXCommand::ChangeSpostamentoXCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Sposta X luci"));
}

ChangeSpostamentoYCommand::ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Sposta Y luci"));
}

ChangeSpostamentoZCommand::ChangeSpostamentoZCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioLuce(list, value, win, parent)
{
    setText(QObject::tr("Sposta Z luci"));
}
