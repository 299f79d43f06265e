#include "commands/itemguardato.h"

#include "core/ctipielementi.h"
#include "core/registroitem.h"

#include <QGraphicsItem>
#include <QHash>
#include <QObject>

namespace {
// References per item, from every guard alive; GUI thread only.
QHash<const QGraphicsItem*, int>& riferimenti()
{
    static QHash<const QGraphicsItem*, int> conteggi;
    return conteggi;
}
}

ItemGuardato::ItemGuardato(QGraphicsItem* item)
{
    prendi(item);
}

ItemGuardato::ItemGuardato(const ItemGuardato& altro)
    : m_item(altro.m_item)
    , m_oggetto(altro.m_oggetto)
    , m_eOggetto(altro.m_eOggetto)
{
    if (m_item)
        ++riferimenti()[m_item];
}

ItemGuardato& ItemGuardato::operator=(const ItemGuardato& altro)
{
    if (this == &altro)
        return *this;
    lascia();
    m_item = altro.m_item;
    m_oggetto = altro.m_oggetto;
    m_eOggetto = altro.m_eOggetto;
    if (m_item)
        ++riferimenti()[m_item];
    return *this;
}

ItemGuardato& ItemGuardato::operator=(QGraphicsItem* item)
{
    lascia();
    prendi(item);
    return *this;
}

ItemGuardato::~ItemGuardato()
{
    lascia();
}

void ItemGuardato::prendi(QGraphicsItem* item)
{
    m_item = item;
    // An element's QObject is its element base: a plain cast fails for the classes with a
    // second QObject base (texts), whose items would then look freed.
    QObject* oggetto = nullptr;
    if (auto* elemento = item ? dynamic_cast<CTipiElementi*>(item) : nullptr)
        oggetto = elemento;
    else if (item)
        oggetto = dynamic_cast<QObject*>(item);
    m_oggetto = oggetto;
    m_eOggetto = oggetto != nullptr;
    if (m_item)
        ++riferimenti()[m_item];
}

void ItemGuardato::lascia()
{
    if (m_item) {
        auto it = riferimenti().find(m_item);
        if (it != riferimenti().end() && --it.value() <= 0)
            riferimenti().erase(it);
    }
    m_item = nullptr;
    m_oggetto = nullptr;
    m_eOggetto = false;
}

QGraphicsItem* ItemGuardato::get() const
{
    if (!m_item)
        return nullptr;
    // A QObject guard is exact; the registry only knows the classes that register.
    if (m_eOggetto)
        return m_oggetto ? m_item : nullptr;
    return registroItem::vivo(m_item) ? m_item : nullptr;
}

bool ItemGuardato::riferito(const QGraphicsItem* item)
{
    return item && riferimenti().contains(item);
}

bool ItemGuardato::riferitoConFigli(const QGraphicsItem* item)
{
    if (!item)
        return false;
    if (riferito(item))
        return true;
    const auto figli = item->childItems();
    for (const QGraphicsItem* figlio : figli) {
        if (riferitoConFigli(figlio))
            return true;
    }
    return false;
}
