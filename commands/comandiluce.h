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

// One property of the lights, of type `V`.
template <typename V>
using TrattiLuce = TrattiPerFunzioni<TrattiLuceBase, V>;

TAVEM_COMANDO_PROPRIETA(ChangeLightTypeCommand, TrattiLuce<int>, int)
TAVEM_COMANDO_PROPRIETA(ChangeLightOnOffCommand, TrattiLuce<bool>, bool)
TAVEM_COMANDO_PROPRIETA(ChangeColoreLuceCommand, TrattiLuce<QColor>, QColor)
TAVEM_COMANDO_PROPRIETA(ChangeIntensitaLuceCommand, TrattiLuce<qreal>, qreal,
                        void setIntensita(qreal valore) { impostaValore(valore); })
// The inner cone angle; a wider inner angle widens the outer one too.
TAVEM_COMANDO_PROPRIETA(ChangeAngoloLuceCommand, TrattiLuce<qreal>, qreal,
                        void setAngolo(qreal valore) { impostaValore(valore); })
TAVEM_COMANDO_PROPRIETA(ChangeAngoloEsternoLuceCommand, TrattiLuce<qreal>, qreal,
                        void setAngolo(qreal valore) { impostaValore(valore); })
// The attenuation commands work in the page's slider units (50, 5000 and 500000 times
// the coefficient the light stores).
TAVEM_COMANDO_PROPRIETA(ChangeAttenuazioneCostanteLuceCommand, TrattiLuce<qreal>, qreal,
                        void setAttenuazione(qreal valore) { impostaValore(valore); })
TAVEM_COMANDO_PROPRIETA(ChangeAttenuazioneLineareLuceCommand, TrattiLuce<qreal>, qreal,
                        void setAttenuazione(qreal valore) { impostaValore(valore); })
TAVEM_COMANDO_PROPRIETA(ChangeAttenuazioneQuadraticaLuceCommand, TrattiLuce<qreal>, qreal,
                        void setAttenuazione(qreal valore) { impostaValore(valore); })
TAVEM_COMANDO_PROPRIETA(ChangeDirezioneOrizzontaleCommand, TrattiLuce<qreal>, qreal,
                        void setRotazione(qreal valore) { impostaValore(valore); })
TAVEM_COMANDO_PROPRIETA(ChangeDirezioneVerticaleCommand, TrattiLuce<qreal>, qreal,
                        void setRotazione(qreal valore) { impostaValore(valore); })
// Position in scene coordinates (y downwards) and the light's own height.
TAVEM_COMANDO_PROPRIETA(ChangeSpostamentoXCommand, TrattiLuce<qreal>, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeSpostamentoYCommand, TrattiLuce<qreal>, qreal)
TAVEM_COMANDO_PROPRIETA(ChangeSpostamentoZCommand, TrattiLuce<qreal>, qreal)

#endif // COMANDILUCE_H
