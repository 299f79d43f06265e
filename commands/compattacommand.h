// The undo entry of the segment compaction, pushed after the compaction has applied
// its result. It keeps one line for each segment that took part, then the lines the
// compaction produced; undo hides the produced segments and shows the removed ones,
// redo the reverse. Lines whose element is not a segment are passed over.
#ifndef COMPATTACOMMAND_H
#define COMPATTACOMMAND_H

#include <QList>
#include <QUndoCommand>

#include "scene/qlinefex.h"

class CompattaCommand : public QUndoCommand
{
public:
    CompattaCommand(QList<QLineFEx> listSeg, QList<bool> listSegDeleted, int initCount,
                    QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

    QList<QLineFEx> m_listSeg;
    // Index-parallel to m_listSeg: true where the compaction removed that line.
    QList<bool> m_listSegDeleted;
    // How many lines at the head of m_listSeg stand for segments that existed before.
    int m_initCount = 0;

private:
    void applica(bool ripeti);
};

#endif // COMPATTACOMMAND_H
