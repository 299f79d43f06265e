// A position record: where an item stood before a command moved it.
#ifndef MOVEDITEMS_H
#define MOVEDITEMS_H

#include <QObject>
#include <QPointF>

#include "commands/itemguardato.h"
#include "core/globaliunit.h"

class MovedItems : public QObject
{
    Q_OBJECT

public:
    explicit MovedItems(QObject* parent = nullptr);
    ~MovedItems() override;

    QPointF pos;
    // The recorded item; `myItem.get()` is null once it has been freed.
    ItemGuardato myItem;
};

#endif // MOVEDITEMS_H
