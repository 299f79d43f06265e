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

CTipoMurRec* TrattiMuroBase::accetta(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
}

CTipoMurRec* TrattiMuroBase::predefinito(MainWindow* win)
{
    return win ? win->defaultWall() : nullptr;
}

void TrattiMuroBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoMurRec::fillUserFields>::chiudi(win, riempiPannello);
}

qreal TrattiAltezzaMuro::leggi(const CTipoMurRec& muro) const
{
    return muro.altezP(estremo);
}

void TrattiAltezzaMuro::applica(Scene& scena, CTipoMurRec* muro, qreal valore) const
{
    scena.changeAltezzaMuroItem(muro, valore, estremo);
}

qreal TrattiQuotaMuro::leggi(const CTipoMurRec& muro) const
{
    return muro.quotaP(estremo);
}

void TrattiQuotaMuro::applica(Scene& scena, CTipoMurRec* muro, qreal valore) const
{
    scena.changeQuotaMuroItem(muro, valore, estremo);
}

qreal TrattiDistMaxInters::leggi(const CTipoMurRec& muro) const
{
    return muro.distMaxInters(estremo);
}

void TrattiDistMaxInters::applica(Scene& scena, CTipoMurRec* muro, qreal valore) const
{
    scena.changeDistMaxMuroItem(muro, valore, estremo);
}

CTipoMateriale* TrattiMaterialeMuro::leggi(const CTipoMurRec& muro) const
{
    return muro.muroMat(slot >= 0 && slot < kSlotMaterialiMuro ? slot : 0);
}

void TrattiMaterialeMuro::applica(Scene& scena, CTipoMurRec* muro, CTipoMateriale* valore) const
{
    scena.changeMaterialeMuroItem(muro, slot, valore);
}

ChangeQuotaMuroCommand_1::ChangeQuotaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                   QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent, TrattiQuotaMuro{{}, 0})
{
    setText(QObject::tr("Quota Muro Estremo 1"));
}

ChangeQuotaMuroCommand_2::ChangeQuotaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                   QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent, TrattiQuotaMuro{{}, 1})
{
    setText(QObject::tr("Quota Muro Estremo 2"));
}

ChangeAltezzaMuroCommand_1::ChangeAltezzaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                       QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent, TrattiAltezzaMuro{{}, 0})
{
    setText(QObject::tr("Altezza Muro Estremo 1"));
}

ChangeAltezzaMuroCommand_2::ChangeAltezzaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                       QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent, TrattiAltezzaMuro{{}, 1})
{
    setText(QObject::tr("Altezza Muro Estremo 2"));
}

ChangeDistMaxIntersCommand_1::ChangeDistMaxIntersCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent, TrattiDistMaxInters{{}, 0})
{
    setText(QObject::tr("Dist. Max intersezione 1"));
}

ChangeDistMaxIntersCommand_2::ChangeDistMaxIntersCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent, TrattiDistMaxInters{{}, 1})
{
    setText(QObject::tr("Dist. Max intersezione 2"));
}

ChangeMaterialMuroCommand::ChangeMaterialMuroCommand(QList<QGraphicsItem*> list, int index, CTipoMateriale* value,
                                                     MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent, TrattiMaterialeMuro{{}, index})
{
    setText(QObject::tr("Materiale muro"));
}
