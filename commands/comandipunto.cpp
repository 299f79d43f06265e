/*
 * Gives the point markers' undo commands their way of reading, applying and restoring a property.
 * Scale and height display are plain values that go straight to the point, while the marker type
 * also records which floor the point hangs from, so undo can put it back there. The marker command
 * is given its list; the other two take the scene's selection at the moment they are made.
 */
#include "commands/comandipunto.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/mypuntographicitem.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QObject>

namespace {

// The record's floor index for the overlay floor, and for a parent that is no floor.
constexpr int kPianoSovrapposto = -1;
// Both codes are negative so that they cannot be mistaken for an index into the floor list, which
// starts at 0.
constexpr int kPadreNonPiano = -2;

QList<QGraphicsItem*> selezioneDi(MainWindow* win)
{
    Scene* scena = win ? win->getScene() : nullptr;
    return scena ? scena->selectedItems() : QList<QGraphicsItem*>{};
}

} // namespace

MyPuntoGraphicItem* TrattiPuntoBase::accetta(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_PUNTO) ? dynamic_cast<MyPuntoGraphicItem*>(item) : nullptr;
}

MyPuntoGraphicItem* TrattiPuntoBase::predefinito(MainWindow* win)
{
    return win ? win->m_defaultPunto : nullptr;
}

void TrattiPuntoBase::chiudi(MainWindow* win, bool riempiPannello)
{
    ChiusuraCompleta<&MyPuntoGraphicItem::fillUserFields>::chiudi(win, riempiPannello);
}

int TrattiMarkerPunto::leggi(const MyPuntoGraphicItem& p)
{
    return p.tipoMarker();
}

void TrattiMarkerPunto::applica(Scene& s, MyPuntoGraphicItem* p, int v)
{
    s.changeMarkerPunto(p, v);
}

// The parent is noted as a floor index, not a pointer. A point with no window or parent, or under
// a floor missing from the list, keeps -2, and undo then leaves its parent alone.
void TrattiMarkerPunto::registra(ElaboratedItems& record, const MyPuntoGraphicItem& p)
{
    MainWindow* win = p.myDocument();
    QGraphicsItem* padre = p.parentItem();
    record.intValue2 = kPadreNonPiano;
    if (!win || !padre)
        return;
    if (padre == win->overlayLayer)
        record.intValue2 = kPianoSovrapposto;
    else if (auto* piano = dynamic_cast<CTipoLucRec*>(padre); piano && win->indexLayer(piano) >= 0)
        record.intValue2 = win->indexLayer(piano);
}

void TrattiMarkerPunto::ripristina(Scene&, MyPuntoGraphicItem* p, const ElaboratedItems& record)
{
    p->setTipoMarker(record.intValue);
    MainWindow* win = p->myDocument();
    QGraphicsItem* piano = nullptr;
    if (win && record.intValue2 == kPianoSovrapposto)
        piano = win->overlayLayer;
    else if (win && record.intValue2 >= 0 && record.intValue2 < win->mainHdl.size())
        piano = win->mainHdl.at(record.intValue2);
    // The scene position must be read before the parent changes, as `pos` is relative to the
    // parent. A point at (500, 300) in the scene, moved to an unrotated, unscaled floor with
    // origin (100, 50), gets (400, 250) and stays where it was on screen.
    if (piano && piano != p->parentItem()) {
        const QPointF inScena = p->scenePos();
        p->changeParentItem(piano);
        p->setPos(piano->mapFromScene(inScena));
    }
    p->update();
}

qreal TrattiScalaPunto::leggi(const MyPuntoGraphicItem& p)
{
    return p.scala();
}

void TrattiScalaPunto::applica(Scene&, MyPuntoGraphicItem* p, qreal v)
{
    p->setScala(v);
}

bool TrattiMostraAltezza::leggi(const MyPuntoGraphicItem& p)
{
    return p.mostraAltezza();
}

void TrattiMostraAltezza::applica(Scene&, MyPuntoGraphicItem* p, bool v)
{
    // The flag is set first so that the labels are updated from the new state.
    p->setMostraAltezza(v);
    p->updateLabels();
}

ChangeMarkerPuntoCommand::ChangeMarkerPuntoCommand(QList<QGraphicsItem*> list, int value, MainWindow* win,
                                                   QUndoCommand* parent)
    : CambioProprieta(list, value, win, parent)
{
    setText(QObject::tr("tipo marker"));
}

ChangeScalaPuntoCommand::ChangeScalaPuntoCommand(qreal newScala, MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(selezioneDi(win), newScala, win, parent)
{
    setText(QObject::tr("Scala marker"));
}

// The selection is read here only, so selecting other points later does not change what undo
// restores.
ChangemMstraAltezzaCommand::ChangemMstraAltezzaCommand(bool mostra, MainWindow* win, QUndoCommand* parent)
    : CambioProprieta(selezioneDi(win), mostra, win, parent)
{
    setText(QObject::tr("Mostra altezza"));
}
