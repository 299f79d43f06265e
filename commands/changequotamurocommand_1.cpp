/*
 * Applies the shared wall-elevation command to end 0: old values come from `quotaP(0)`, and
 * `setQuotaP1` writes both new and old.
 */
#include "commands/changequotamurocommand_1.h"

#include <QObject>

namespace {
constexpr int kPrimoEstremo = 0;
}

ChangeQuotaMuroCommand_1::ChangeQuotaMuroCommand_1(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioQuotaMuro(kPrimoEstremo, list, value, win, parent)
{
    setText(QObject::tr("Quota Muro Estremo 1"));
}
