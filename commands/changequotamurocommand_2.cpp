/*
 * Applies the shared wall-elevation command to end 1: old values come from `quotaP(1)`, and
 * `setQuotaP2` writes both new and old.
 */
#include "commands/changequotamurocommand_2.h"

#include <QObject>

namespace {
constexpr int kSecondoEstremo = 1;
}

ChangeQuotaMuroCommand_2::ChangeQuotaMuroCommand_2(QList<QGraphicsItem*> list, qreal value, MainWindow* win,
                                                     QUndoCommand* parent)
    : CambioQuotaMuro(kSecondoEstremo, list, value, win, parent)
{
    setText(QObject::tr("Quota Muro Estremo 2"));
}
