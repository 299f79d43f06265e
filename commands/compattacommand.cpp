/*
 * Replays a finished compaction by switching segments between shown and deleted, without creating
 * or freeing any. Undo and redo share one pass that differs only in its flag.
 */
#include "commands/compattacommand.h"

#include "elements/ctiposegrec.h"

#include <QObject>

CompattaCommand::CompattaCommand(QList<QLineFEx> listSeg, QList<bool> listSegDeleted, int initCount,
                                 QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_listSeg(std::move(listSeg))
    , m_listSegDeleted(std::move(listSegDeleted))
    , m_initCount(initCount)
{
    setText(QObject::tr("Compattazione segmenti"));
}

void CompattaCommand::redo()
{
    applica(true);
}

void CompattaCommand::undo()
{
    applica(false);
}

void CompattaCommand::applica(bool ripeti)
{
    for (int i = 0; i < m_listSeg.size(); ++i) {
        const QLineFEx& linea = m_listSeg.at(i);
        // The size check lets the flag list be shorter than the line list: a line past its end
        // counts as not removed.
        const bool rimossa = i < m_listSegDeleted.size() && m_listSegDeleted.at(i);
        if (!linea.m_aggiunto && !rimossa)
            continue;
        auto* segmento = dynamic_cast<CTipoSegRec*>(linea.parent());
        if (!segmento)
            continue;
        // A produced segment exists after the compaction, a removed one before it.
        const bool visibile = linea.m_aggiunto ? ripeti : !ripeti;
        segmento->setVisible(visibile);
        segmento->setDeleted(!visibile);
    }
}
