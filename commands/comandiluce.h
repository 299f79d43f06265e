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
#include <QUndoCommand>

#include "core/globaliunit.h"

class ElaboratedItems;
class MainWindow;
class QGraphicsItem;

// What all the light commands share; `Tratti` says which value of the light the command
// reads, where the record keeps it and how it is applied.
template <typename Valore, typename Tratti>
class CambioLuce : public QUndoCommand
{
public:
    ~CambioLuce() override;

    void undo() override;
    void redo() override;

    const QList<ElaboratedItems*>& records() const { return changedList; }

protected:
    CambioLuce(const QList<QGraphicsItem*>& list, Valore value, MainWindow* win, QUndoCommand* parent);
    // A slider's command gets its value at the release, before it is pushed.
    void impostaValore(Valore valore) { myValue = valore; }

private:
    void chiudi() const;

    MainWindow* win = nullptr;
    QList<ElaboratedItems*> changedList;
    Valore myValue{};
    Valore defaultValue{};
};

struct TrattiTipoLuce;
struct TrattiLuceAccesa;
struct TrattiColoreLuce;
struct TrattiIntensitaLuce;
struct TrattiAngoloSpot;
struct TrattiAngoloSpotEsterno;
struct TrattiAttCostante;
struct TrattiAttLineare;
struct TrattiAttQuadratica;
struct TrattiDirezioneOrizzontale;
struct TrattiDirezioneVerticale;
struct TrattiSpostamentoX;
struct TrattiSpostamentoY;
struct TrattiSpostamentoZ;

class ChangeLightTypeCommand : public CambioLuce<int, TrattiTipoLuce>
{
public:
    ChangeLightTypeCommand(QList<QGraphicsItem*> list, int value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeLightOnOffCommand : public CambioLuce<bool, TrattiLuceAccesa>
{
public:
    ChangeLightOnOffCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeColoreLuceCommand : public CambioLuce<QColor, TrattiColoreLuce>
{
public:
    ChangeColoreLuceCommand(QList<QGraphicsItem*> list, QColor value, MainWindow* win,
                            QUndoCommand* parent = nullptr);
};

class ChangeIntensitaLuceCommand : public CambioLuce<qreal, TrattiIntensitaLuce>
{
public:
    ChangeIntensitaLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                               QUndoCommand* parent = nullptr);
    void setIntensita(qreal valore) { impostaValore(valore); }
};

// The inner cone angle; a wider inner angle widens the outer one too.
class ChangeAngoloLuceCommand : public CambioLuce<qreal, TrattiAngoloSpot>
{
public:
    ChangeAngoloLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
    void setAngolo(qreal valore) { impostaValore(valore); }
};

class ChangeAngoloEsternoLuceCommand : public CambioLuce<qreal, TrattiAngoloSpotEsterno>
{
public:
    ChangeAngoloEsternoLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                   QUndoCommand* parent = nullptr);
    void setAngolo(qreal valore) { impostaValore(valore); }
};

// The attenuation commands work in the page's slider units (50, 5000 and 500000 times
// the coefficient the light stores).
class ChangeAttenuazioneCostanteLuceCommand : public CambioLuce<qreal, TrattiAttCostante>
{
public:
    ChangeAttenuazioneCostanteLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                          QUndoCommand* parent = nullptr);
    void setAttenuazione(qreal valore) { impostaValore(valore); }
};

class ChangeAttenuazioneLineareLuceCommand : public CambioLuce<qreal, TrattiAttLineare>
{
public:
    ChangeAttenuazioneLineareLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                         QUndoCommand* parent = nullptr);
    void setAttenuazione(qreal valore) { impostaValore(valore); }
};

class ChangeAttenuazioneQuadraticaLuceCommand : public CambioLuce<qreal, TrattiAttQuadratica>
{
public:
    ChangeAttenuazioneQuadraticaLuceCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                            QUndoCommand* parent = nullptr);
    void setAttenuazione(qreal valore) { impostaValore(valore); }
};

class ChangeDirezioneOrizzontaleCommand : public CambioLuce<qreal, TrattiDirezioneOrizzontale>
{
public:
    ChangeDirezioneOrizzontaleCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                      QUndoCommand* parent = nullptr);
    void setRotazione(qreal valore) { impostaValore(valore); }
};

class ChangeDirezioneVerticaleCommand : public CambioLuce<qreal, TrattiDirezioneVerticale>
{
public:
    ChangeDirezioneVerticaleCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                    QUndoCommand* parent = nullptr);
    void setRotazione(qreal valore) { impostaValore(valore); }
};

// Position in scene coordinates (y downwards) and the light's own height.
class ChangeSpostamentoXCommand : public CambioLuce<qreal, TrattiSpostamentoX>
{
public:
    ChangeSpostamentoXCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

class ChangeSpostamentoYCommand : public CambioLuce<qreal, TrattiSpostamentoY>
{
public:
    ChangeSpostamentoYCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

class ChangeSpostamentoZCommand : public CambioLuce<qreal, TrattiSpostamentoZ>
{
public:
    ChangeSpostamentoZCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                              QUndoCommand* parent = nullptr);
};

#endif // COMANDILUCE_H
