/*
 * Connects the rectangle properties to their undo commands. A value is read from the rectangle
 * with leggi, then written with applica through a Scene function, or with applicaPredefinito
 * straight on the default rectangle. The two plan sides are read through a shared helper that
 * measures them in scene coordinates, while the default takes them on its local rectangle. The
 * constructors pass list, value and window to the CambioProprieta base and set the undo text.
 */
#include "commands/comandirettangolo.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QObject>

namespace {

// The side along the rectangle's own x (`base`) or y axis, as the plan shows it.
qreal latoMostrato(const CTipoRetRec& r, bool base)
{
    // Local coordinates, before the item's transform. They are the answer themselves when the
    // rectangle is in no scene, as there is then no plan to measure it on.
    const QRectF rett = r.rect();
    if (!r.scene())
        return base ? rett.width() : rett.height();
    // Three corners are enough: the top edge p0-p1 gives the base and the right edge p1-p2 the
    // height. Measuring edges instead of a bounding box keeps the result right under rotation: a
    // 300 by 200 rectangle turned by 90 degrees still has base 300, where its bounding box would
    // be 200 wide. A scale does count: at factor 2 the base reads 600.
    const QPointF p0 = r.mapToScene(rett.topLeft());
    const QPointF p1 = r.mapToScene(rett.topRight());
    const QPointF p2 = r.mapToScene(rett.bottomRight());
    return base ? calcStatic::Distanza(p0.x(), p0.y(), p1.x(), p1.y())
                : calcStatic::Distanza(p1.x(), p1.y(), p2.x(), p2.y());
}

} // namespace

CTipoRetRec* TrattiRettangoloBase::accetta(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_RECT) ? dynamic_cast<CTipoRetRec*>(item) : nullptr;
}

CTipoRetRec* TrattiRettangoloBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultRect : nullptr;
}

void TrattiRettangoloBase::chiudi(MainWindow* win, bool riempiPannello)
{
    // The member pointer picks the rectangle's own panel filler. Taking its address needs the full
    // CTipoRetRec, which the header only forward-declares.
    ChiusuraCompleta<&CTipoRetRec::fillUserFields>::chiudi(win, riempiPannello);
}

qreal TrattiAltezzaRet3D::leggi(const CTipoRetRec& r)
{
    return r.altezza();
}

void TrattiAltezzaRet3D::applica(Scene& s, CTipoRetRec* r, qreal v)
{
    s.changeAltezzaRec3DItem(r, v);
}

void TrattiAltezzaRet3D::applicaPredefinito(MainWindow&, CTipoRetRec* r, qreal v)
{
    r->setAltezza(v);
}

qreal TrattiQuotaRet3D::leggi(const CTipoRetRec& r)
{
    return r.quota();
}

void TrattiQuotaRet3D::applica(Scene& s, CTipoRetRec* r, qreal v)
{
    s.changeQuotaRec3DItem(r, v);
}

void TrattiQuotaRet3D::applicaPredefinito(MainWindow&, CTipoRetRec* r, qreal v)
{
    r->setQuota(v);
}

// Reads the side as shown, not rect().width(): under a scale the two differ, and undo would put
// back a wrong measure.
qreal TrattiBaseRet::leggi(const CTipoRetRec& r)
{
    return latoMostrato(r, true);
}

void TrattiBaseRet::applica(Scene& s, CTipoRetRec* r, qreal v)
{
    s.changeBaseRecItem(r, v);
}

void TrattiBaseRet::applicaPredefinito(MainWindow&, CTipoRetRec* r, qreal v)
{
    // rect() returns a copy, so the change takes effect only with setRect. setWidth moves the
    // right edge and keeps the left: with left 10 and width 50, a value of 80 moves the right edge
    // from 60 to 90.
    QRectF rett = r->rect();
    rett.setWidth(v);
    r->setRect(rett);
}

qreal TrattiAltezzaRet::leggi(const CTipoRetRec& r)
{
    return latoMostrato(r, false);
}

void TrattiAltezzaRet::applica(Scene& s, CTipoRetRec* r, qreal v)
{
    s.changeAltezzaRecItem(r, v);
}

void TrattiAltezzaRet::applicaPredefinito(MainWindow&, CTipoRetRec* r, qreal v)
{
    // As for the base, but here the bottom edge moves and the top stays.
    QRectF rett = r->rect();
    rett.setHeight(v);
    r->setRect(rett);
}

bool TrattiLatiCollegati::leggi(const CTipoRetRec& r)
{
    return r.collegaDimensioni();
}

void TrattiLatiCollegati::applica(Scene& s, CTipoRetRec* r, bool v)
{
    s.changeCollegamentoDimensioni(r, v);
}

// The record keeps this pointer, not the material's data, so the material has to outlive the undo
// entries that refer to it.
CTipoMateriale* TrattiMaterialeRet::leggi(const CTipoRetRec& r)
{
    return r.materiale();
}

void TrattiMaterialeRet::applica(Scene& s, CTipoRetRec* r, CTipoMateriale* v)
{
    s.changeMaterialeRectItem(r, v);
}

void TrattiMaterialeRet::applicaPredefinito(MainWindow&, CTipoRetRec* r, CTipoMateriale* v)
{
    r->setMateriale(v);
}

// The const_cast allows the call from a const reference; the read must leave the rectangle
// unchanged.
int TrattiSolidoRet::leggi(const CTipoRetRec& r)
{
    return const_cast<CTipoRetRec&>(r).tipo3D();
}

// The kind travels as an int, the type of the record field, and becomes a tipoSolido again just
// for the scene call.
void TrattiSolidoRet::applica(Scene& s, CTipoRetRec* r, int v)
{
    s.changeTipoSolidoRettangolo(r, tipoSolido(v));
}

void TrattiSolidoRet::applicaPredefinito(MainWindow&, CTipoRetRec* r, int v)
{
    r->setTipo3D(v);
}

// ---- the seven commands ----------------------------------------------------------------------

ChangeAltezzaRec3DCommand::ChangeAltezzaRec3DCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Altezza"));
}

ChangeQuotaaRec3DCommand::ChangeQuotaaRec3DCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                   QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Quota"));
}

ChangeBaseRecCommand::ChangeBaseRecCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                           QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Base"));
}

ChangeAltezzaRecCommand::ChangeAltezzaRecCommand(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                 QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    // The 3D height command shows the same text, so the text does not tell the two apart.
    setText(QObject::tr("Altezza"));
}

ChangeCollegamentoRecCommand::ChangeCollegamentoRecCommand(QList<QGraphicsItem*> list, bool value, MainWindow* win,
                                                           QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Collegamento"));
}

ChangeMaterialRectCommand::ChangeMaterialRectCommand(QList<QGraphicsItem*> list, CTipoMateriale* value,
                                                     MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("Materiale"));
}

// The enumeration is turned into an int here because Valore is int in the traits; applica makes
// the opposite conversion.
ChangeTipoSolidoRettangoloCommand::ChangeTipoSolidoRettangoloCommand(QList<QGraphicsItem*> list, tipoSolido value,
                                                                     MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(list, int(value), win, parent)
{
    setText(QObject::tr("Tipo"));
}
