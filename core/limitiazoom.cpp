/*
 * Keeps one process-wide map from item to element, filled and emptied by object lifetime and
 * scanned whole for each scene query.
 */
#include "core/limitiazoom.h"

#include <QGraphicsItem>

#include <unordered_map>

namespace {
std::unordered_map<QGraphicsItem*, CTipiElementi*>& elencati()
{
    static std::unordered_map<QGraphicsItem*, CTipiElementi*> tutti;
    return tutti;
}
} // namespace

LimitiAZoom::LimitiAZoom(QGraphicsItem* item, CTipiElementi* elemento)
    : m_item(item)
{
    elencati().emplace(item, elemento);
}

LimitiAZoom::~LimitiAZoom()
{
    // Erases by pointer value alone, so the item may already be partly destroyed here.
    elencati().erase(m_item);
}

std::vector<CTipiElementi*> LimitiAZoom::in(const QGraphicsScene* scena)
{
    std::vector<CTipiElementi*> trovati;
    for (const auto& [item, elemento] : elencati())
        if (item->scene() == scena)
            trovati.push_back(elemento);
    return trovati;
}
