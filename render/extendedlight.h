// A render light as the lights dialog lists it: the renderer's light kind, named values
// (the display name under "name") and the plan light element it stands for. The
// records live as long as the render viewer and are never written anywhere.
#ifndef EXTENDEDLIGHT_H
#define EXTENDEDLIGHT_H

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QGraphicsItem;

class ExtendedLight : public QObject
{
    Q_OBJECT

public:
    explicit ExtendedLight(const QString& type, QObject* parent = nullptr);

    // The stored value, or an invalid variant when `key` was never set.
    QVariant lightProperty(const QString& key) const;
    void setLightProperty(const QString& key, const QVariant& value);

    // The renderer's light kind: "ambient", "cylinder", "distant", "hdri", "sphere",
    // "spot", "sunsky" or "quad".
    QString type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }

    // The plan light element, while it lives: a light deleted from the plan and freed
    // leaves its record behind, which must then link to nothing rather than to memory
    // a new element may reuse.
    QGraphicsItem* lightItem() const;
    void setLightItem(QGraphicsItem* item);

private:
    QString m_type;
    QMap<QString, QVariant> m_properties;
    QGraphicsItem* m_lightItem = nullptr;
    // Plan elements are QObjects: the guard empties itself when the element is freed.
    QPointer<QObject> m_guardia;
    bool m_guardato = false;
};

Q_DECLARE_METATYPE(ExtendedLight*)

#endif // EXTENDEDLIGHT_H
