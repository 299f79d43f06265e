/*
 * Mirrors segments in place once, and afterwards only swaps stored geometry with the present one.
 * The constructor stores the places before the mirror, so the first undo finds the originals. Each
 * swap leaves in the list what the next step in the other direction needs.
 */
#include "commands/riflessosegmenti.h"

#include "commands/indicesospeso.h"
#include "core/senzanotifiche.h"
#include "elements/ctiposegrec.h"

#include <QGraphicsScene>
#include <QObject>

#include <OgreVector.h>

#include <utility>

RiflessoSegmenti::RiflessoSegmenti(const QList<CTipoSegRec*>& segmenti, QPointF centro, qreal coefX, qreal coefY,
                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_centro(centro)
    , m_coefX(coefX)
    , m_coefY(coefY)
{
    m_posti.reserve(segmenti.size());
    for (CTipoSegRec* s : segmenti) {
        if (s)
            m_posti.append({s, s->pos(), s->line(), s->transform()});
    }
    setText(QObject::tr("Deforma"));
}

void RiflessoSegmenti::redo()
{
    // Never reset, so deforma runs on the first redo only. Later redos restore the stored mirrored
    // place.
    if (m_specchiati) {
        scambia();
        return;
    }
    m_specchiati = true;
    specchia();
}

void RiflessoSegmenti::undo()
{
    scambia();
}

QGraphicsScene* RiflessoSegmenti::scena() const
{
    // The first segment still alive and in a scene decides. The result is null when there is none.
    for (const Posto& p : m_posti) {
        if (p.segmento && p.segmento->scene())
            return p.segmento->scene();
    }
    return nullptr;
}

void RiflessoSegmenti::specchia()
{
    const IndiceSospeso indice(scena(), m_posti.size());
    for (const Posto& p : std::as_const(m_posti)) {
        if (CTipoSegRec* s = p.segmento)
            senzaNotifiche(s, [&] { s->deforma(m_centro, Ogre::Vector3(0, 0, 0), m_coefX, m_coefY, 1); });
    }
}

void RiflessoSegmenti::scambia()
{
    const IndiceSospeso indice(scena(), m_posti.size());
    for (Posto& p : m_posti) {
        CTipoSegRec* s = p.segmento;
        if (!s)
            continue;
        // Taken before the setters run. If the segment stands at B and the record holds A, the
        // segment goes to A and the record to B.
        Posto ora{s, s->pos(), s->line(), s->transform()};
        senzaNotifiche(s, [&] {
            s->setTransform(p.trasformazione);
            s->setPos(p.pos);
            s->setLine(p.linea);
        });
        p = std::move(ora);
        // Grips and labels follow once transform, position and line are all in place.
        s->updateHandles();
        s->updateLabels();
    }
}
