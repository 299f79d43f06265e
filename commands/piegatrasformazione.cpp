/*
 * Keeps two snapshots of an item's placement, the first read at construction and the second by
 * `registraDopo`, and writes one of them back whole on each undo or redo. Reading and writing both
 * reach the item through the guard, so a step on an item freed since does nothing.
 */
#include "commands/piegatrasformazione.h"

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/senzanotifiche.h"
#include "elements/ctiposegrec.h"

#include <QGraphicsItem>
#include <QObject>

namespace {

CTipoSegRec* segmentoPiegato(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_SEGMENTI) ? dynamic_cast<CTipoSegRec*>(item) : nullptr;
}

} // namespace

bool PiegaTrasformazione::Collocazione::operator==(const Collocazione& altra) const
{
    // Qt compares points and lines with a tolerance, but rotation and scale are compared exactly
    // here: a position shifted by a mere rounding does not count as a change.
    return pos == altra.pos && trasformazione == altra.trasformazione && rotazione == altra.rotazione
        && scala == altra.scala && linea == altra.linea;
}

PiegaTrasformazione::PiegaTrasformazione(CTipiElementi* elemento, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_elemento(elemento)
    , m_guardia(elemento ? elemento->graphicsItem() : nullptr)
{
    m_prima = leggi();
    // Until `registraDopo` runs, both snapshots are equal: `cambiato` is false and a redo puts
    // back the starting placement.
    m_dopo = m_prima;
    setText(QObject::tr("Restore geometry"));
}

void PiegaTrasformazione::registraDopo()
{
    m_dopo = leggi();
}

bool PiegaTrasformazione::cambiato() const
{
    return !(m_prima == m_dopo);
}

PiegaTrasformazione::Collocazione PiegaTrasformazione::leggi() const
{
    Collocazione c;
    QGraphicsItem* item = m_guardia.get();
    // Without an item the snapshot keeps its defaults: origin, identity transform, rotation 0,
    // scale 1.
    if (!item)
        return c;
    c.pos = item->pos();
    c.trasformazione = item->transform();
    c.rotazione = item->rotation();
    c.scala = item->scale();
    if (const CTipoSegRec* segmento = segmentoPiegato(item))
        c.linea = segmento->line();
    return c;
}

void PiegaTrasformazione::applica(const Collocazione& c)
{
    QGraphicsItem* item = m_guardia.get();
    if (!item || !m_elemento)
        return;
    // The element is put back as it was recorded, not placed anew: no geometry signal
    // may move its parts on the way.
    senzaNotifiche(item, [&] {
        item->setScale(c.scala);
        item->setRotation(c.rotazione);
        item->setTransform(c.trasformazione);
        item->setPos(c.pos);
    });
    if (CTipoSegRec* segmento = segmentoPiegato(item)) {
        segmento->setP1P2NoUndo(c.linea.p1(), c.linea.p2());
        segmento->updateMarkers();
    }
    m_elemento->updateHandles();
    m_elemento->updateLabels();
}

void PiegaTrasformazione::redo()
{
    applica(m_dopo);
}

void PiegaTrasformazione::undo()
{
    applica(m_prima);
}
