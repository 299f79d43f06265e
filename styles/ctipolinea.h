// A line type: a named dash pattern with which elements draw their outlines and
// diagonal fills draw their lines. The main window keeps the table of them; elements
// store an index into it, and documents carry the table in this record form.
#ifndef CTIPOLINEA_H
#define CTIPOLINEA_H

#include <QObject>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class QDataStream;

class CTipoLinea : public QObject
{
    Q_OBJECT

public:
    explicit CTipoLinea(QObject* parent = nullptr);

    // Dash lengths in centimetres, drawn length first, then gap, alternately; empty
    // means a continuous line. Callers read it and assign to it through the pointer.
    QVector<qreal>* dashPattern() { return &mDashPattern; }
    QString nome() const { return mnome; }
    void setNome(const QString& nome) { mnome = nome; }

    // Name, int32 count, then the dash lengths as doubles.
    void serialize(QDataStream& s) const;
    // Reads into this line type; a damaged record (bad count, truncated data) leaves it
    // untouched and marks the stream.
    void deserialize(QDataStream& s);

    // Equal names (case-sensitive) and equal patterns, value by value.
    friend bool operator==(const CTipoLinea& item1, const CTipoLinea& item2);

private:
    QVector<qreal> mDashPattern;
    QString mnome;
};

QDataStream& operator<<(QDataStream& s, const CTipoLinea& item);
QDataStream& operator>>(QDataStream& s, CTipoLinea& item);

#endif // CTIPOLINEA_H
