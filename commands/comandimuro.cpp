/*
 * Builds the wall commands on `CambioProprieta`, giving each a reader and a writer that share one
 * index. For level, height and maximum intersection distance the index is the wall's end, 0 or 1,
 * and a helper makes the traits for both commands of a pair; for the material it is the slot.
 * Because the same index goes to reader and writer, undo puts a value back at the end it came
 * from. `TrattiMuroBase` chooses the walls, supplies the default wall and refills the page at the
 * close.
 */
#include "commands/comandimuro.h"

#include "app/mainwindow.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

#include <QGraphicsItem>

namespace {

// Slots outside 0..4 are no slot of a wall: the command then records slot 0's material
// and the applier refuses the slot, so nothing changes.
constexpr int kSlotMaterialiMuro = 5;

} // namespace

// Items that are not walls give null and are left out of the command.
CTipoMurRec* TrattiMuroBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
}

// Null without a window; the default wall comes from the accessor `defaultWall()`.
CTipoMurRec* TrattiMuroBase::predefinito(MainWindow* win)
{
    return win ? win->defaultWall() : nullptr;
}

void TrattiMuroBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoMurRec::fillUserFields>::chiudi(win, riempiPannello);
}

namespace {

// The three properties kept at each end: end `estremo` of each command pair.
TrattiMuro<qreal> quotaMuro(int estremo)
{
    // The lambdas do not capture `estremo`; it is the last argument of `di` and reaches them as
    // `e`. For `quotaMuro(1)` the old value is read by `quotaP(1)` and written by
    // `changeQuotaMuroItem(m, v, 1)`.
    return TrattiMuro<qreal>::di([](const CTipoMurRec& m, int e) { return m.quotaP(e); },
                                 [](Scene& s, CTipoMurRec* m, qreal v, int e) { s.changeQuotaMuroItem(m, v, e); },
                                 estremo);
}

TrattiMuro<qreal> altezzaMuro(int estremo)
{
    // The height follows the same path, and each end has its own: changing end 0 records nothing
    // of end 1.
    return TrattiMuro<qreal>::di([](const CTipoMurRec& m, int e) { return m.altezP(e); },
                                 [](Scene& s, CTipoMurRec* m, qreal v, int e) { s.changeAltezzaMuroItem(m, v, e); },
                                 estremo);
}

TrattiMuro<qreal> distMaxInters(int estremo)
{
    // Must read the end that it writes, or undo would copy one end's distance to the other.
    return TrattiMuro<qreal>::di([](const CTipoMurRec& m, int e) { return m.distMaxInters(e); },
                                 [](Scene& s, CTipoMurRec* m, qreal v, int e) { s.changeDistMaxMuroItem(m, v, e); },
                                 estremo);
}

} // namespace

// Ends count from 0 in the code and from 1 in the class names and undo texts, so `_1` passes 0.
ChangeQuotaMuroCommand_1::ChangeQuotaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                   QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, quotaMuro(0))
{
    setText(QObject::tr("Quota Muro Estremo 1"));
}

// End 1 in the code, the one that the text calls 2.
ChangeQuotaMuroCommand_2::ChangeQuotaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                   QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, quotaMuro(1))
{
    setText(QObject::tr("Quota Muro Estremo 2"));
}

ChangeAltezzaMuroCommand_1::ChangeAltezzaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                       QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, altezzaMuro(0))
{
    setText(QObject::tr("Altezza Muro Estremo 1"));
}

ChangeAltezzaMuroCommand_2::ChangeAltezzaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                       QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, altezzaMuro(1))
{
    setText(QObject::tr("Altezza Muro Estremo 2"));
}

ChangeDistMaxIntersCommand_1::ChangeDistMaxIntersCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, distMaxInters(0))
{
    setText(QObject::tr("Dist. Max intersezione 1"));
}

ChangeDistMaxIntersCommand_2::ChangeDistMaxIntersCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* mwin,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, mwin, parent, distMaxInters(1))
{
    setText(QObject::tr("Dist. Max intersezione 2"));
}

// `index` serves both lambdas but is limited only for reading, so `muroMat` is asked for slots 0
// to 4 alone: 3 reads slot 3, while -1 and 7 read slot 0. The applier gets the index unchanged,
// and it takes the slot before the value, whereas the appliers for the ends take the value first.
// What is recorded is each wall's material pointer, so walls with different materials get their
// own back.
ChangeMaterialMuroCommand::ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value,
                                                     MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(
        list, value, win, parent,
        TrattiMuro<CTipoMateriale*>::di(
            [](const CTipoMurRec& m, int slot) { return m.muroMat(slot >= 0 && slot < kSlotMaterialiMuro ? slot : 0); },
            [](Scene& s, CTipoMurRec* m, CTipoMateriale* v, int slot) { s.changeMaterialeMuroItem(m, slot, v); },
            index))
{
    setText(QObject::tr("Materiale muro"));
}
