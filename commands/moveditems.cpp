/*
 * Passes the parent on to QObject, which then deletes the record along with itself.
 */
#include "commands/moveditems.h"

MovedItems::MovedItems(QObject* parent)
    : QObject(parent)
{
}

MovedItems::~MovedItems() = default;
