// The shape every property-change command shares. A command is built with the scene's
// selection, the new value and the main window; it records the old value of each element
// of its own kinds (other items are passed over) and the value of the main window's
// default element of that kind. Redo gives every recorded element the new value, undo
// gives each its own old value back; with no element recorded the default element (the
// template of new elements) takes the value instead, so that editing the panel with
// nothing selected is undoable like any other edit.
//
// `Tratti` says what the command changes. A command keeps one instance of it, so a trait
// may carry what the command was built with (a wall end, a material slot). It provides:
//   using Elemento, Valore;
//   static constexpr Valore ElaboratedItems::* kCampo;      where a record keeps the value
//   Elemento* accetta(QGraphicsItem*) const;                the element, or null for other kinds
//   Valore leggi(const Elemento&) const;                    the element's current value
//   Elemento* predefinito(MainWindow*) const;               the default element, or null
//   void applica(Scene&, Elemento*, const Valore&) const;   gives an element the value
//   void chiudi(MainWindow*, bool riempiPannello) const;    what follows every redo and undo
// and optionally
//   void applicaPredefinito(MainWindow&, Elemento*, const Valore&) const;
// for defaults that take the value through their own setter rather than the applier;
//   void registra(ElaboratedItems&, const Elemento&) const;
//   void ripristina(Scene&, Elemento*, const ElaboratedItems&) const;
// for commands whose redo takes away more than the value (a text's rich formatting, a
// point's floor): `registra` keeps it in the record, `ripristina` is undo for one element.
// `ChiusuraCompleta` and `ChiusuraSoloModifica` are the two usual closing steps.
#ifndef CAMBIOPROPRIETA_H
#define CAMBIOPROPRIETA_H

#include <QList>
#include <QUndoCommand>
#include <QtGlobal>

#include <type_traits>
#include <utility>

#include "commands/elaborateditems.h"

class MainWindow;
class QGraphicsItem;
class Scene;
class QUndoStack;

namespace cambioproprieta {

// The window's plan, or null with a warning naming the command.
Scene* scenaDi(MainWindow* win, const char* comando);
// The 3D model is to be refreshed at the next idle moment.
void richiedi3D(MainWindow* win);
void segnaModificato(MainWindow* win);

// Pushes `comando` on the window's undo stack; false (and the command freed) when the
// scene has no window or the window no stack.
bool spingi(Scene* scena, QUndoCommand* comando);
QList<QGraphicsItem*> selezione(Scene* scena);
MainWindow* finestra(Scene* scena);

template <typename, typename = void>
struct HaApplicaPredefinito : std::false_type {
};

template <typename T>
struct HaApplicaPredefinito<T, std::void_t<decltype(std::declval<const T&>().applicaPredefinito(
                                   std::declval<MainWindow&>(), std::declval<typename T::Elemento*>(),
                                   std::declval<const typename T::Valore&>()))>> : std::true_type {
};

template <typename, typename = void>
struct HaRegistra : std::false_type {
};

template <typename T>
struct HaRegistra<T, std::void_t<decltype(std::declval<const T&>().registra(
                         std::declval<ElaboratedItems&>(), std::declval<const typename T::Elemento&>()))>>
    : std::true_type {
};

template <typename, typename = void>
struct HaRipristina : std::false_type {
};

template <typename T>
struct HaRipristina<T, std::void_t<decltype(std::declval<const T&>().ripristina(
                           std::declval<Scene&>(), std::declval<typename T::Elemento*>(),
                           std::declval<const ElaboratedItems&>()))>> : std::true_type {
};

} // namespace cambioproprieta

// The usual closing step: 3D refresh requested, the kind's page refilled (unless the
// caller switched it off) and the document marked modified.
template <void (*Riempi)(MainWindow*)>
struct ChiusuraCompleta {
    static void chiudi(MainWindow* win, bool riempiPannello)
    {
        cambioproprieta::richiedi3D(win);
        if (riempiPannello)
            Riempi(win);
        cambioproprieta::segnaModificato(win);
    }
};

// Drafting properties without a 3D form or a page to refill: only the mark.
struct ChiusuraSoloModifica {
    static void chiudi(MainWindow* win, bool) { cambioproprieta::segnaModificato(win); }
};

class CTipoMateriale;

// The record field that keeps an old value of each kind.
template <typename V>
struct CampoRecord;
template <>
struct CampoRecord<qreal> {
    static constexpr qreal ElaboratedItems::*kCampo = &ElaboratedItems::realValue;
};
template <>
struct CampoRecord<int> {
    static constexpr int ElaboratedItems::*kCampo = &ElaboratedItems::intValue;
};
template <>
struct CampoRecord<bool> {
    static constexpr bool ElaboratedItems::*kCampo = &ElaboratedItems::boolValue;
};
template <>
struct CampoRecord<QColor> {
    static constexpr QColor ElaboratedItems::*kCampo = &ElaboratedItems::m_color;
};
template <>
struct CampoRecord<CTipoMateriale*> {
    static constexpr CTipoMateriale* ElaboratedItems::*kCampo = &ElaboratedItems::mat;
};

// A property that a family of commands (`Famiglia`: the element kind, its default element
// and its closing step) reads and gives through two functions chosen where each command is
// made, so that a command of the family is one pair of functions and a text. `parte` is
// what the property is kept for where it has one: a wall end, a slab part, a material slot.
template <typename Famiglia, typename V>
struct TrattiPerFunzioni : Famiglia, CampoRecord<V> {
    using Elemento = typename Famiglia::Elemento;
    using Valore = V;
    using Lettore = V (*)(const Elemento&, int parte);
    using Applicatore = void (*)(Scene&, Elemento*, V, int parte);

    Lettore leggiDa = nullptr;
    Applicatore applicaA = nullptr;
    int parte = 0;

    static TrattiPerFunzioni di(Lettore leggi, Applicatore applica, int parte = 0)
    {
        TrattiPerFunzioni t;
        t.leggiDa = leggi;
        t.applicaA = applica;
        t.parte = parte;
        return t;
    }
    V leggi(const Elemento& elemento) const { return leggiDa(elemento, parte); }
    void applica(Scene& scena, Elemento* elemento, const V& valore) const { applicaA(scena, elemento, valore, parte); }
};

template <typename Tratti>
class CambioProprieta : public QUndoCommand
{
public:
    using Elemento = typename Tratti::Elemento;
    using Valore = typename Tratti::Valore;

    ~CambioProprieta() override { qDeleteAll(changedList); }

    void redo() override
    {
        Scene* scena = cambioproprieta::scenaDi(win, "property change");
        if (!scena)
            return;
        if (changedList.isEmpty())
            applicaAlPredefinito(*scena, myValue);
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            if (Elemento* elemento = elementoDi(record))
                m_tratti.applica(*scena, elemento, myValue);
        }
        m_tratti.chiudi(win, chiamaUserFill);
    }

    void undo() override
    {
        Scene* scena = cambioproprieta::scenaDi(win, "property change");
        if (!scena)
            return;
        if (changedList.isEmpty() && haPredefinito)
            applicaAlPredefinito(*scena, defaultValue);
        for (const ElaboratedItems* record : std::as_const(changedList)) {
            Elemento* elemento = elementoDi(record);
            if (!elemento)
                continue;
            if constexpr (cambioproprieta::HaRipristina<Tratti>::value)
                m_tratti.ripristina(*scena, elemento, *record);
            else
                m_tratti.applica(*scena, elemento, record->*Tratti::kCampo);
        }
        m_tratti.chiudi(win, chiamaUserFill);
    }

    const QList<ElaboratedItems*>& records() const { return changedList; }
    const Valore& valore() const { return myValue; }
    // Material commands pushed for each slot of many elements leave the page alone.
    void setChiamaUserFill(bool riempi) { chiamaUserFill = riempi; }

protected:
    CambioProprieta(const QList<QGraphicsItem*>& list, Valore value, MainWindow* mwin, QUndoCommand* parent,
                    Tratti tratti = Tratti{})
        : QUndoCommand(parent)
        , myValue(std::move(value))
        , win(mwin)
        , m_tratti(std::move(tratti))
    {
        changedList.reserve(list.size());
        for (QGraphicsItem* item : list) {
            const Elemento* elemento = item ? m_tratti.accetta(item) : nullptr;
            if (!elemento)
                continue;
            auto* record = new ElaboratedItems;
            record->myItem = item;
            record->*Tratti::kCampo = m_tratti.leggi(*elemento);
            if constexpr (cambioproprieta::HaRegistra<Tratti>::value)
                m_tratti.registra(*record, *elemento);
            changedList.append(record);
        }
        if (const Elemento* predefinito = win ? m_tratti.predefinito(win) : nullptr) {
            defaultValue = m_tratti.leggi(*predefinito);
            haPredefinito = true;
        }
    }

    // A slider's command gets its final value at the release, before it is pushed.
    void impostaValore(Valore valore) { myValue = std::move(valore); }
    const Tratti& tratti() const { return m_tratti; }
    MainWindow* finestra() const { return win; }

private:
    // Null once the recorded element has been freed.
    Elemento* elementoDi(const ElaboratedItems* record) const
    {
        QGraphicsItem* item = record->myItem.get();
        return item ? m_tratti.accetta(item) : nullptr;
    }

    void applicaAlPredefinito(Scene& scena, const Valore& valore) const
    {
        Elemento* predefinito = m_tratti.predefinito(win);
        if (!predefinito)
            return; // kinds without a default element change nothing with an empty selection
        if constexpr (cambioproprieta::HaApplicaPredefinito<Tratti>::value)
            m_tratti.applicaPredefinito(*win, predefinito, valore);
        else
            m_tratti.applica(scena, predefinito, valore);
    }

    QList<ElaboratedItems*> changedList;
    Valore myValue{};
    Valore defaultValue{};
    bool haPredefinito = false;
    MainWindow* win = nullptr;
    bool chiamaUserFill = true;
    Tratti m_tratti;
};

// Declares a property command of the usual constructor (selection, value, window); what
// follows the value type is added to the class as it is (a slider's setter).
#define TAVEM_COMANDO_PROPRIETA(Classe, Tratti, TipoValore, ...)                                            \
    class Classe : public CambioProprieta<Tratti>                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        Classe(QList<QGraphicsItem*> list, TipoValore value, MainWindow* mwin, QUndoCommand* parent = nullptr); \
        __VA_ARGS__                                                                                          \
    };

// The setters of the scene: one command on the current selection, pushed.
template <typename Comando, typename Valore>
bool spingiSuSelezione(Scene* scena, Valore valore)
{
    MainWindow* win = cambioproprieta::finestra(scena);
    if (!win)
        return false;
    return cambioproprieta::spingi(scena, new Comando(cambioproprieta::selezione(scena), std::move(valore), win));
}

#endif // CAMBIOPROPRIETA_H
