// The light the start puts on the first floor of an empty drawing. Alone, it does not
// make the drawing in use: a document opened next still opens in the same window
// instead of starting another instance beside an empty one.
#ifndef LUCEAVVIO_H
#define LUCEAVVIO_H

#include <QGraphicsItem>
#include <QObject>
#include <QVariant>

namespace luceAvvio {

inline constexpr char kProprieta[] = "luceAvvio";

inline void segna(QObject* luce) { luce->setProperty(kProprieta, true); }

// True for that light only, as long as nobody has changed it (a change marks the
// document modified, which is in use whatever its floors hold).
inline bool e(const QGraphicsItem* item)
{
    // The elements are QObjects beside their item, not graphics objects.
    const auto* oggetto = dynamic_cast<const QObject*>(item);
    return oggetto && oggetto->property(kProprieta).toBool();
}

} // namespace luceAvvio

#endif // LUCEAVVIO_H
