// The undo commands of the dimension page: label font, rounding of the measures, text
// distance, opaque text background (of openings too), size and kind of the end markers.
// With no dimension in the selection they change the default dimension, the template of
// new ones. Only the document's mark follows them: dimensions have no 3D form.
#ifndef COMANDIQUOTA_H
#define COMANDIQUOTA_H

#include <QFont>

#include "commands/cambioproprieta.h"
#include "core/globaliunit.h"

// Forward declarations are enough while this header uses only pointers and references; the casts
// and calls in the .cpp need the full types.
class CTipiElementi;
class CTipoQuoteRec;

// The part shared by the traits whose element is a dimension: its type, the filter and the
// default. The closing step chiudi is inherited from ChiusuraSoloModifica. A derived struct adds
// the value type, the record field and the functions that read and write the value.
struct TrattiQuotaBase : ChiusuraSoloModifica {
    using Elemento = CTipoQuoteRec;
    static CTipoQuoteRec* accetta(QGraphicsItem* item);
    static CTipoQuoteRec* predefinito(MainWindow* win);
};

struct TrattiFontQuota : TrattiQuotaBase {
    using Valore = QFont;
    // A pointer to member that tells which field of an ElaboratedItems record holds the value:
    // record.*kCampo is record.m_font here. Its type has to agree with Valore.
    static constexpr QFont ElaboratedItems::*kCampo = &ElaboratedItems::m_font;
    static QFont leggi(const CTipoQuoteRec& q);
    static void applica(Scene& scena, CTipoQuoteRec* q, const QFont& valore);
    // The way to the default dimension, kept apart from applica because it calls the setter
    // without going through the scene.
    static void applicaPredefinito(MainWindow& win, CTipoQuoteRec* q, const QFont& valore);
};

// Each dimension's own setter, which refreshes its labels.
struct TrattiArrotondamento : TrattiQuotaBase {
    using Valore = int;
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
    static int leggi(const CTipoQuoteRec& q);
    // No applicaPredefinito is declared beside it, as this function already writes with the
    // element's setter and has no use for the scene.
    static void applica(Scene& scena, CTipoQuoteRec* q, int valore);
};

struct TrattiDistanzaTesto : TrattiQuotaBase {
    using Valore = qreal;
    // Marker size uses realValue as well, so the number in a record has a meaning only together
    // with the traits that wrote it.
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoQuoteRec& q);
    static void applica(Scene& scena, CTipoQuoteRec* q, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoQuoteRec* q, qreal valore);
};

struct TrattiDimensioneMarker : TrattiQuotaBase {
    using Valore = qreal;
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
    static qreal leggi(const CTipoQuoteRec& q);
    static void applica(Scene& scena, CTipoQuoteRec* q, qreal valore);
    static void applicaPredefinito(MainWindow& win, CTipoQuoteRec* q, qreal valore);
};

struct TrattiTipoMarker : TrattiQuotaBase {
    using Valore = MarkerType;
    // The enumeration has a record field of its own, so the value needs no cast to int on its way
    // in or out.
    static constexpr MarkerType ElaboratedItems::*kCampo = &ElaboratedItems::mark;
    static MarkerType leggi(const CTipoQuoteRec& q);
    static void applica(Scene& scena, CTipoQuoteRec* q, MarkerType valore);
    static void applicaPredefinito(MainWindow& win, CTipoQuoteRec* q, MarkerType valore);
};

// Dimensions and openings share the flag of the opaque text background.
struct TrattiFondoTesto : ChiusuraSoloModifica {
    using Elemento = CTipiElementi;
    using Valore = bool;
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
    // Not inherited from TrattiQuotaBase, whose filter would turn openings away.
    static CTipiElementi* accetta(QGraphicsItem* item);
    static CTipiElementi* predefinito(MainWindow* win);
    static bool leggi(const CTipiElementi& e);
    static void applica(Scene& scena, CTipiElementi* e, bool valore);
    static void applicaPredefinito(MainWindow& win, CTipiElementi* e, bool valore);
};

class ChangeFontQuoteCommand : public CambioProprieta<TrattiFontQuota>
{
public:
    // With a parent given, Qt makes this a child command: it is undone and redone with the parent,
    // which also owns and deletes it.
    ChangeFontQuoteCommand(QList<QGraphicsItem*> list, QFont value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeArrotondamentoCommand : public CambioProprieta<TrattiArrotondamento>
{
public:
    ChangeArrotondamentoCommand(QList<QGraphicsItem*> list, int value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeDistanzaTestoCommand : public CambioProprieta<TrattiDistanzaTesto>
{
public:
    ChangeDistanzaTestoCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                               QUndoCommand* parent = nullptr);
};

class ChangeFondoTestoCommand : public CambioProprieta<TrattiFondoTesto>
{
public:
    ChangeFondoTestoCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win, QUndoCommand* parent = nullptr);
};

class ChangeMarkerSizeCommand : public CambioProprieta<TrattiDimensioneMarker>
{
public:
    ChangeMarkerSizeCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win, QUndoCommand* parent = nullptr);
};

// The traits argument alone settles which property is edited; the class adds just a constructor.
class ChangeMarkerTypeCommand : public CambioProprieta<TrattiTipoMarker>
{
public:
    ChangeMarkerTypeCommand(QList<QGraphicsItem*> list, MarkerType value, MainWindow* win,
                            QUndoCommand* parent = nullptr);
};

#endif // COMANDIQUOTA_H
