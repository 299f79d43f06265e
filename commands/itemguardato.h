// A drawing item as an undo command keeps it. Commands never own the elements they
// record, yet they touch them long after recording: the guard answers whether the item
// is still alive before anyone dereferences it, and it counts the reference, so the
// main window's garbage set never frees an item a command on the stack can still bring
// back.
#ifndef ITEMGUARDATO_H
#define ITEMGUARDATO_H

#include <QPointer>

#include "core/globaliunit.h"

class QGraphicsItem;
class QObject;

class ItemGuardato
{
public:
    ItemGuardato() = default;
    // `item` must be alive now (or null).
    explicit ItemGuardato(QGraphicsItem* item);
    ItemGuardato(const ItemGuardato& altro);
    ItemGuardato& operator=(const ItemGuardato& altro);
    ItemGuardato& operator=(QGraphicsItem* item);
    ~ItemGuardato();

    // The item while it is alive; null when it was never set or has been freed.
    QGraphicsItem* get() const;
    // The address as it was given, for comparisons only: never dereference it.
    QGraphicsItem* indirizzo() const { return m_item; }
    bool isNull() const { return !m_item; }

    // True while some guard (that is, some command or record) keeps `item`.
    static bool riferito(const QGraphicsItem* item);
    // True while `item` or any item below it is kept; `item` must be alive.
    static bool riferitoConFigli(const QGraphicsItem* item);

private:
    void prendi(QGraphicsItem* item);
    void lascia();

    QGraphicsItem* m_item = nullptr;
    // Elements are QObjects: their guard empties itself when they are destroyed. Other
    // items are asked of the live-item registry.
    QPointer<QObject> m_oggetto;
    bool m_eOggetto = false;
};

#endif // ITEMGUARDATO_H
