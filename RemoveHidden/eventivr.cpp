/*
 * Counts the event-processing calls now under way, so code reached from an event can tell that it
 * was.
 */
#include "RemoveHidden/eventivr.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {
// A count, not a flag: when a nested call ends, the outer one still shows.
int livelloEventiVR = 0;

struct EventiInCorso {
    EventiInCorso() { ++livelloEventiVR; }
    ~EventiInCorso() { --livelloEventiVR; }
};
}

void lasciaPassareEventiVR()
{
    const EventiInCorso segno;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool eventiVRInCorso()
{
    return livelloEventiVR > 0;
}
