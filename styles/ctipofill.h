// The fill base and the two kinds that are a brush alone (a bitmap pattern, an image
// texture). A fill is a named style an element paints its area with; elements refer
// to it by kind code and index in the main window's table of that kind.
#ifndef CTIPOFILL_H
#define CTIPOFILL_H

#include <QBrush>
#include <QObject>
#include <QString>

#include "core/globaliunit.h"

class QDataStream;
class MainWindow;

class CTipoFill : public QObject
{
    Q_OBJECT

public:
    // Format number written at the head of every fill record.
    static constexpr qint32 kFormatoRecord = 100;

    explicit CTipoFill(QObject* parent);

    virtual int tipo() const { return undefined; }
    virtual void serialize(QDataStream& out);
    virtual void deserialize(QDataStream& in);

    // Same kind (1 to 6) and same content by the rule of that kind; a base record
    // equals nothing, not even itself.
    bool operator==(const CTipoFill& other) const;

    // Position of this very record in the table of its kind: -1 when the table does
    // not hold it, 0 for a record without a kind.
    int indiceFill(MainWindow* win) const;

    QString nomeFill() const { return name; }
    void setNomeFill(const QString& nome) { name = nome; }
    QBrush fillBrush() const { return brush; }
    void setFillBrush(const QBrush& nuovo) { brush = nuovo; }

protected:
    // Content comparison of two records already known to share this kind. The base
    // form compares what a bitmap or image fill is made of.
    virtual bool stessoContenuto(const CTipoFill& other) const;

private:
    QBrush brush;
    QString name;
};

class CTipoFillBitmap : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoFillBitmap(QObject* parent) : CTipoFill(parent) {}
    int tipo() const override { return bitmap; }
};

class CTipoFillImage : public CTipoFill
{
    Q_OBJECT

public:
    explicit CTipoFillImage(QObject* parent) : CTipoFill(parent) {}
    int tipo() const override { return image; }
};

#endif // CTIPOFILL_H
