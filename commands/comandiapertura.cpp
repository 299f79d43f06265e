/*
 * Defines the undoable edits of openings, each as a reader, a setter of the scene and a text. The
 * constructors hand the two functions to `CambioProprieta`, which reads the old values while it is
 * being built and later calls the setter from redo with the new value and from undo with the old
 * ones. The functions at the top decide which items count as openings, which one is the default
 * and what follows each change. Properties that exist once per part or slot also carry its number.
 */
#include "commands/comandiapertura.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"

#include <QGraphicsItem>

namespace {

// Returns the traits already filled, because the base constructor calls the reader straight away.
// `Tratti` has to be named at each call: nothing is deduced from the two functions, which lets
// lambdas convert to plain function pointers. Such lambdas cannot capture, so a part or slot
// number reaches them through `parte`.
template <typename Tratti>
Tratti trattiApertura(typename Tratti::Valore (*leggi)(const CTipoAperturaRec&, short),
                      bool (*applica)(Scene&, CTipoAperturaRec*, typename Tratti::Valore, short), short parte = 0)
{
    Tratti t;
    t.leggiDa = leggi;
    t.applicaA = applica;
    t.parte = parte;
    return t;
}

// The default opening keeps a door height and a window height of its own; the page shows,
// and edits, the one of its current kind.
qreal altezzaDa(const CTipoAperturaRec& a, short)
{
    // A default opening that is currently a window, with a door height of 210 and a window height
    // of 140, is read as 140. That is the value undo gives back, since the reading is made when
    // the command is built.
    if (a.isDefaultOpening())
        return a.getPortaSI() ? a.altezzaPorta() : a.altezzaFinestra();
    return a.getAltezza();
}

} // namespace

// Null makes the base class pass the item over, so a mixed selection is allowed. The base asks
// again at each redo and undo, not only when recording.
CTipoAperturaRec* TrattiAperturaBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(item) : nullptr;
}

// With null here the base class records no default value, and a command without recorded openings
// changes no property.
CTipoAperturaRec* TrattiAperturaBase::predefinito(MainWindow* win)
{
    return win ? win->defaultOpening() : nullptr;
}

// When `riempiPannello` is false only the refill of the page is skipped; the 3D refresh and the
// modified mark still follow.
void TrattiAperturaBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoAperturaRec::fillUserFields>::chiudi(win, riempiPannello);
}

ChangeAltezzaAperturaCommand::ChangeAltezzaAperturaCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaReale>(&altezzaDa, [](Scene& s, CTipoAperturaRec* a, qreal v, short) {
                          // The base class goes on to the next opening whatever the setter
                          // returns.
                          return s.changeAltezzaAperturaItem(a, v);
                      }))
{
    setText(QObject::tr("Altezza apertura"));
}

// Undo feeds the setter what the reader returned, so both must speak of the same quantity in the
// same unit. This holds for each pair below, even where the getter and the setter have unlike
// names.
ChangeSoglDavAperturaCommand::ChangeSoglDavAperturaCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaReale>(
                          [](const CTipoAperturaRec& a, short) { return a.getDavSoglia(); },
                          [](Scene& s, CTipoAperturaRec* a, qreal v, short) {
                              return s.changeSoglDavAperturaItem(a, v);
                          }))
{
    setText(QObject::tr("Davanzale/Soglia apertura"));
}

ChangeSpessoreDavanzaleAperturaCommand::ChangeSpessoreDavanzaleAperturaCommand(QList<QGraphicsItem*> list, qreal value,
                                                                               MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaReale>(
                          [](const CTipoAperturaRec& a, short) { return a.getSpessDavPF(); },
                          [](Scene& s, CTipoAperturaRec* a, qreal v, short) {
                              return s.changeSpessoreDavanzaleAperturaItem(a, v);
                          }))
{
    setText(QObject::tr("Spessore davanzale"));
}

// Openings with 20 and 35 given 50 are recorded as 20 and 35; redo passes 50 for both, undo each
// its own number.
ChangeFrecciaAperturaCommand::ChangeFrecciaAperturaCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaReale>(
                          [](const CTipoAperturaRec& a, short) { return a.getValPF(); },
                          [](Scene& s, CTipoAperturaRec* a, qreal v, short) {
                              return s.changeFrecciaAperturaItem(a, v);
                          }))
{
    setText(QObject::tr("Freccia arco"));
}

// Value and part are both short here, so the compiler would not notice them swapped: the third
// parameter of the setter is the value, the last one the unused part. The cast in the reader gives
// the lambda exactly the return type that the function pointer asks for.
ChangeTipoAperturaCommand::ChangeTipoAperturaCommand(QList<QGraphicsItem*> list, short value, MainWindow* mwin,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaIntera>(
                          [](const CTipoAperturaRec& a, short) { return static_cast<short>(a.getTipoPF()); },
                          [](Scene& s, CTipoAperturaRec* a, short v, short) { return s.changeTipoAperturaItem(a, v); }))
{
    setText(QObject::tr("Tipo Apertura"));
}

ChangeGeometriaAperturaCommand::ChangeGeometriaAperturaCommand(QList<QGraphicsItem*> list, short value,
                                                               MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaIntera>(
                          [](const CTipoAperturaRec& a, short) { return static_cast<short>(a.getFormaPF()); },
                          [](Scene& s, CTipoAperturaRec* a, short v, short) {
                              return s.changeGeometriaAperturaItem(a, v);
                          }))
{
    setText(QObject::tr("Geometria Apertura"));
}

// In a selection of door, window, door set to door, undo passes true, false, true, so only the
// second turns back into a window. The flag read here is also the one by which `altezzaDa` chooses
// between the two heights of the default opening.
ChangeIsPortaAperturaCommand::ChangeIsPortaAperturaCommand(QList<QGraphicsItem*> list, bool value, MainWindow* mwin,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaFlag>(
                          [](const CTipoAperturaRec& a, short) { return a.getPortaSI(); },
                          [](Scene& s, CTipoAperturaRec* a, bool v, short) {
                              return s.changeIsPortaAperturaItem(a, v);
                          }))
{
    setText(QObject::tr("Porta/Finestra"));
}

ChangeAperturaSemplificataCommand::ChangeAperturaSemplificataCommand(QList<QGraphicsItem*> list, bool value,
                                                                     MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaFlag>(
                          [](const CTipoAperturaRec& a, short) { return a.getDimAutoPF(); },
                          [](Scene& s, CTipoAperturaRec* a, bool v, short) {
                              return s.changeAperturaSemplificataItem(a, v);
                          }))
{
    setText(QObject::tr("Aperture Semplificate"));
}

// Any visibility kind other than 0 counts as shown; undo gives it back as 0 or 1.
ChangeIsVisibileAperturaCommand::ChangeIsVisibileAperturaCommand(QList<QGraphicsItem*> list, bool value,
                                                                 MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaFlag>(
                          [](const CTipoAperturaRec& a, short) { return a.getTipoVisibilita() != 0; },
                          [](Scene& s, CTipoAperturaRec* a, bool v, short) {
                              return s.changeIsVisibileAperturaItem(a, v);
                          }))
{
    setText(QObject::tr("Apertura Visibile"));
}

// The same `part` goes to the reader and to the setter, so an old value returns to the part it
// came from. With part 1 holding 5 and a new value of 10, the record keeps 5, redo passes 10 for
// part 1 and undo passes 5 for part 1.
ChangeDimMazRLAperturaCommand::ChangeDimMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value, short part,
                                                             MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaReale>(
                          [](const CTipoAperturaRec& a, short p) { return a.getDimMazzPF(p); },
                          [](Scene& s, CTipoAperturaRec* a, qreal v, short p) {
                              return s.changeDimMazRLAperturaItem(a, v, p);
                          },
                          part))
{
    setText(QObject::tr("Dimensioni mazzette"));
}

ChangeAmpMazRLAperturaCommand::ChangeAmpMazRLAperturaCommand(QList<QGraphicsItem*> list, qreal value, short part,
                                                             MainWindow* mwin, QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaReale>(
                          [](const CTipoAperturaRec& a, short p) { return a.getAmpMazzPF(p); },
                          [](Scene& s, CTipoAperturaRec* a, qreal v, short p) {
                              // Here the part follows the value, unlike the material setter, which
                              // takes its slot first.
                              return s.changeAmpMazRLAperturaItem(a, v, p);
                          },
                          part))
{
    setText(QObject::tr("Dimensioni mazzette"));
}

// Old and new materials are kept as pointers, not copies, so both objects must still exist
// whenever undo or redo runs. The slot is stored as a short, and `index` has to fit in one. One
// command covers one slot; changing several takes a command for each.
ChangeMaterialAperturaCommand::ChangeMaterialAperturaCommand(QList<QGraphicsItem*> list, int index,
                                                             CTipoMateriale* value, MainWindow* mwin,
                                                             QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent,
                      trattiApertura<TrattiAperturaMateriale>(
                          [](const CTipoAperturaRec& a, short slot) { return a.getMateriale(slot); },
                          [](Scene& s, CTipoAperturaRec* a, CTipoMateriale* v, short slot) {
                              return s.changeMaterialeAperturaItem(a, slot, v);
                          },
                          static_cast<short>(index)))
{
    setText(QObject::tr("Materiale Aperture"));
}
