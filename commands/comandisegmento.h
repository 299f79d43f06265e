// The undo commands of the segment page's end markers: the kind at one end and the size.
// With no segment in the selection they change the default segment, the template of new
// ones.
#ifndef COMANDISEGMENTO_H
#define COMANDISEGMENTO_H

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

class CTipoSegRec;

struct TrattiSegmentoBase : ChiusuraSoloModifica {
    using Elemento = CTipoSegRec;
    static CTipoSegRec* accetta(QGraphicsItem* item);
    static CTipoSegRec* predefinito(MainWindow* win);
};

// Carries the end the command was built for: 0 the start, any other the end.
struct TrattiTerminatore : TrattiSegmentoBase {
    using Valore = MarkerType;
    static constexpr MarkerType ElaboratedItems::*kCampo = &ElaboratedItems::mark;
    MarkerType leggi(const CTipoSegRec& s) const;
    void registra(ElaboratedItems& record, const CTipoSegRec& s) const;
    void applica(Scene& scena, CTipoSegRec* s, MarkerType valore) const;
    void applicaPredefinito(MainWindow& win, CTipoSegRec* s, MarkerType valore) const;
    int indice = 0;
};

struct TrattiDimensioneTerminatore : TrattiSegmentoBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoSegRec& s);
    static void applica(Scene& scena, CTipoSegRec* s, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoSegRec* s, qreal valore);
};

class ChangeTerminatoreCommand : public CambioProprieta<TrattiTerminatore>
{
public:
    ChangeTerminatoreCommand(QList<QGraphicsItem*> list, MarkerType marker, int index, MainWindow* win,
                             QUndoCommand* parent = nullptr);
};

class ChangeTerminatoreSizeCommand : public CambioProprieta<TrattiDimensioneTerminatore>
{
public:
    ChangeTerminatoreSizeCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                 QUndoCommand* parent = nullptr);
};

#endif // COMANDISEGMENTO_H
