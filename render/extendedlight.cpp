/*
 * Keeps a light's named values and hands out its plan element only while a guard or the live-item
 * registry still vouches for it.
 */
#include "render/extendedlight.h"

#include "core/registroitem.h"

#include <QGraphicsItem>

ExtendedLight::ExtendedLight(const QString& type, QObject* parent)
    : QObject(parent)
    , m_type(type)
{
    qRegisterMetaType<ExtendedLight*>();
}

QVariant ExtendedLight::lightProperty(const QString& key) const
{
    return m_properties.value(key);
}

void ExtendedLight::setLightProperty(const QString& key, const QVariant& value)
{
    m_properties.insert(key, value);
}

QGraphicsItem* ExtendedLight::lightItem() const
{
    if (!m_lightItem)
        return nullptr;
    // An item that is no QObject is asked of the live-item registry.
    const bool vivo = m_guardato ? !m_guardia.isNull() : registroItem::vivo(m_lightItem);
    return vivo ? m_lightItem : nullptr;
}

void ExtendedLight::setLightItem(QGraphicsItem* item)
{
    m_lightItem = item;
    QObject* oggetto = dynamic_cast<QObject*>(item);
    m_guardia = oggetto;
    // An emptied guard and one never set both read as null; this flag lets lightItem() tell a
    // freed element from one that needs the registry.
    m_guardato = oggetto != nullptr;
}
