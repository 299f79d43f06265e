// The undo commands of the light page: kind, on/off, colour, intensity, spot cone,
// attenuation, direction and position of the lights. Each records the old value of every
// light in its list (other items are skipped) and of the default light; redo gives them
// the new value, undo each its own old one; with no light recorded the default light (the
// template of new lights) is changed instead, so that editing the page with nothing
// selected can be undone too. Values go through the scene's light appliers.
#ifndef COMANDILUCE_H
#define COMANDILUCE_H

#include <QColor>
#include <QList>

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

class CTipoLuceRec;
class MainWindow;
class QGraphicsItem;
class Scene;

// What every light trait shares: lights only, the default light, the light page refilled.
struct TrattiLuceBase {
    using Elemento = CTipoLuceRec;
    static CTipoLuceRec* accetta(QGraphicsItem* item);
    static CTipoLuceRec* predefinito(MainWindow* win);
    static void chiudi(MainWindow* win, bool riempiPannello);
};

struct TrattiTipoLuce : TrattiLuceBase {
    using Valore = int;
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    static int leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, int valore);
};

struct TrattiLuceAccesa : TrattiLuceBase {
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    static bool leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, bool valore);
};

struct TrattiColoreLuce : TrattiLuceBase {
    using Valore = QColor;
    static constexpr QColor ElaboratedItems::*kCampo = &ElaboratedItems::m_color;
    static QColor leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, const QColor& valore);
};

struct TrattiIntensitaLuce : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiAngoloSpot : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiAngoloSpotEsterno : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiAttCostante : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiAttLineare : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiAttQuadratica : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiDirezioneOrizzontale : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiDirezioneVerticale : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiSpostamentoX : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiSpostamentoY : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

struct TrattiSpostamentoZ : TrattiLuceBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoLuceRec& luce);
    static void applica(Scene& scena, CTipoLuceRec* luce, qreal valore);
};

class ChangeLightTypeCommand : public CambioProprieta<TrattiTipoLuce>
{
public:
    ChangeLightTypeCommand(QList<QGraphicsItem*> list, int value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeLightOnOffCommand : public CambioProprieta<TrattiLuceAccesa>
{
public:
    ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeColoreLuceCommand : public CambioProprieta<TrattiColoreLuce>
{
public:
    ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor value, MainWindow* win,
                            QUndoCommand* parent = nullptr);
};

class ChangeIntensitaLuceCommand : public CambioProprieta<TrattiIntensitaLuce>
{
public:
    ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                               QUndoCommand* parent = nullptr);
    void setIntensita(qreal valore) { impostaValore(valore); }
};

// The inner cone angle; a wider inner angle widens the outer one too.
class ChangeAngoloLuceCommand : public CambioProprieta<TrattiAngoloSpot>
{
public:
    ChangeAngoloLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
    void setAngolo(qreal valore) { impostaValore(valore); }
};

class ChangeAngoloEsternoLuceCommand : public CambioProprieta<TrattiAngoloSpotEsterno>
{
public:
    ChangeAngoloEsternoLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                   QUndoCommand* parent = nullptr);
    void setAngolo(qreal valore) { impostaValore(valore); }
};

// The attenuation commands work in the page's slider units (50, 5000 and 500000 times
// the coefficient the light stores).
class ChangeAttenuazioneCostanteLuceCommand : public CambioProprieta<TrattiAttCostante>
{
public:
    ChangeAttenuazioneCostanteLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                          QUndoCommand* parent = nullptr);
    void setAttenuazione(qreal valore) { impostaValore(valore); }
};

class ChangeAttenuazioneLineareLuceCommand : public CambioProprieta<TrattiAttLineare>
{
public:
    ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                         QUndoCommand* parent = nullptr);
    void setAttenuazione(qreal valore) { impostaValore(valore); }
};

class ChangeAttenuazioneQuadraticaLuceCommand : public CambioProprieta<TrattiAttQuadratica>
{
public:
    ChangeAttenuazioneQuadraticaLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                            QUndoCommand* parent = nullptr);
    void setAttenuazione(qreal valore) { impostaValore(valore); }
};

class ChangeDirezioneOrizzontaleCommand : public CambioProprieta<TrattiDirezioneOrizzontale>
{
public:
    ChangeDirezioneOrizzontaleCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                      QUndoCommand* parent = nullptr);
    void setRotazione(qreal valore) { impostaValore(valore); }
};

class ChangeDirezioneVerticaleCommand : public CambioProprieta<TrattiDirezioneVerticale>
{
public:
    ChangeDirezioneVerticaleCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                    QUndoCommand* parent = nullptr);
    void setRotazione(qreal valore) { impostaValore(valore); }
};

// Position in scene coordinates (y downwards) and the light's own height.
class ChangeSpostamentoXCommand : public CambioProprieta<TrattiSpostamentoX>
{
public:
    ChangeSpostamentoXCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

class ChangeSpostamentoYCommand : public CambioProprieta<TrattiSpostamentoY>
{
public:
    ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

class ChangeSpostamentoZCommand : public CambioProprieta<TrattiSpostamentoZ>
{
public:
    ChangeSpostamentoZCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

#endif // COMANDILUCE_H
