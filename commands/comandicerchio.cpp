/*
 * Reads and writes the properties of circles and ellipses for their undo commands. An item is
 * first recognised by its type, then its value is read, and values go to it through the matching
 * scene applier; the default circle is written by its own setters instead. The radii are read in a
 * special way: once the ellipse is in a scene they are measured in the plan, not taken from the
 * stored fields. Material and solid kind use a fuller closing step than the sizes and the radius
 * link.
 */
#include "commands/comandicerchio.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QObject>

namespace {

// Half the ellipse's side along its own x (`lungoX`) or y axis, as the plan shows it.
qreal raggioMostrato(const CTipoEllisseRec& e, bool lungoX)
{
    // Outside a scene there is no placing to measure, so the stored radii are the answer.
    if (!e.scene())
        return lungoX ? e.radius() : e.radius2();
    // Three corners are enough: the first two span the width, the last two the height. Mapping
    // them to the scene brings in the item's transform. A rectangle of 100 by 60 stretched to
    // twice its width gives 200 / 2 = 100 for x and 60 / 2 = 30 for y.
    const QRectF r = e.rect();
    const QPointF p0 = e.mapToScene(r.topLeft());
    const QPointF p1 = e.mapToScene(r.topRight());
    const QPointF p2 = e.mapToScene(r.bottomRight());
    return lungoX ? calcStatic::Distanza(p0.x(), p0.y(), p1.x(), p1.y()) / 2
                  : calcStatic::Distanza(p1.x(), p1.y(), p2.x(), p2.y()) / 2;
}

} // namespace

// Circles and ellipses share one type number and one class, so both pass; anything else, null
// included, gives null.
CTipoEllisseRec* TrattiCerchioBase::accetta(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_CIRCLE) ? dynamic_cast<CTipoEllisseRec*>(item) : nullptr;
}

CTipoEllisseRec* TrattiCerchioBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultCircle : nullptr;
}

// The page filler is a template argument, which ties the shared closing step to the fields of the
// circle page.
void TrattiCerchioCompleta::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&CTipoEllisseRec::fillUserFields>::chiudi(win, riempiPannello);
}

qreal TrattiAltezzaEllisse::leggi(const CTipoEllisseRec& e)
{
    return e.altezza();
}

void TrattiAltezzaEllisse::applica(Scene& s, CTipoEllisseRec* e, qreal v)
{
    s.changeAltezzaEllisseItem(e, v);
}

void TrattiAltezzaEllisse::applicaPredefinito(MainWindow&, CTipoEllisseRec* e, qreal v)
{
    e->setAltezza(v);
}

qreal TrattiQuotaEllisse::leggi(const CTipoEllisseRec& e)
{
    return e.quota();
}

void TrattiQuotaEllisse::applica(Scene& s, CTipoEllisseRec* e, qreal v)
{
    s.changeQuotaEllisseItem(e, v);
}

void TrattiQuotaEllisse::applicaPredefinito(MainWindow&, CTipoEllisseRec* e, qreal v)
{
    e->setQuota(v);
}

// A stretched ellipse reads its visible half width here, which can differ from radius().
qreal TrattiRaggioX::leggi(const CTipoEllisseRec& e)
{
    return raggioMostrato(e, true);
}

void TrattiRaggioX::applica(Scene& s, CTipoEllisseRec* e, qreal v)
{
    s.changeRadiusXItem(e, v);
}

// Overwrites the second radius too, so the order of changes matters: X 50 and then Y 30 leaves 50
// by 30, while Y 30 and then X 50 leaves 50 by 50.
void TrattiRaggioX::applicaPredefinito(MainWindow&, CTipoEllisseRec* e, qreal v)
{
    e->setRadius1(v);
    e->setRadius2(v);
}

qreal TrattiRaggioY::leggi(const CTipoEllisseRec& e)
{
    return raggioMostrato(e, false);
}

void TrattiRaggioY::applica(Scene& s, CTipoEllisseRec* e, qreal v)
{
    s.changeRadiusYItem(e, v);
}

// Leaves the first radius alone; this is how the default can become an ellipse.
void TrattiRaggioY::applicaPredefinito(MainWindow&, CTipoEllisseRec* e, qreal v)
{
    e->setRadius2(v);
}

bool TrattiRaggiCollegati::leggi(const CTipoEllisseRec& e)
{
    return e.collegaRaggi();
}

void TrattiRaggiCollegati::applica(Scene& s, CTipoEllisseRec* e, bool v)
{
    s.changeCollegamentoRaggi(e, v);
}

CTipoMateriale* TrattiMaterialeCerchio::leggi(const CTipoEllisseRec& e)
{
    return e.materiale();
}

// Works on the pointer alone: this code neither copies nor deletes the material.
void TrattiMaterialeCerchio::applica(Scene& s, CTipoEllisseRec* e, CTipoMateriale* v)
{
    s.changeMaterialeCircleItem(e, v);
}

int TrattiSolidoCerchio::leggi(const CTipoEllisseRec& e)
{
    // The cast drops const just for this call, since leggi receives the ellipse read-only.
    return const_cast<CTipoEllisseRec&>(e).tipo3D();
}

// The kind is recorded as an int and turned back into the enum for the scene; the default circle's
// setter takes the int as it is.
void TrattiSolidoCerchio::applica(Scene& s, CTipoEllisseRec* e, int v)
{
    s.changeTipoSolidoCerchio(e, tipoSolido(v));
}

void TrattiSolidoCerchio::applicaPredefinito(MainWindow&, CTipoEllisseRec* e, int v)
{
    e->setTipo3D(v);
}

// ---- the seven commands ----------------------------------------------------------------------

ChangeAltezzaEllisseCommand::ChangeAltezzaEllisseCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                         QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Altezza"));
}

ChangeQuotaEllisseCommand::ChangeQuotaEllisseCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Quota"));
}

ChangeRadiusXCommand::ChangeRadiusXCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                           QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Raggio X"));
}

ChangeRadiusYCommand::ChangeRadiusYCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                           QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Raggio Y"));
}

ChangeCollegamentoCommand::ChangeCollegamentoCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Raggi collegati"));
}

ChangeMaterialCircleCommand::ChangeMaterialCircleCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                         MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Materiale"));
}

ChangeTipoSolidoCerchioCommand::ChangeTipoSolidoCerchioCommand(QList<QGraphicsItem*> list, tipoSolido value,
                                                               MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, int(value), win, parent)
{
    setText(QObject::tr("Tipo"));
}
