// A place the sun can be computed for: a name and its latitude. The main window keeps
// the table of places; the sun dialog turns the chosen one into the working latitude.
#ifndef TIPOOLOCALITA_H
#define TIPOOLOCALITA_H

#include <QObject>
#include <QString>

#include "core/globaliunit.h"

class TipooLocalita : public QObject
{
    Q_OBJECT

public:
    explicit TipooLocalita(QObject* parent = nullptr);

    QString Localita;
    qreal latititudine = 0; // degrees, negative south of the equator
};

#endif // TIPOOLOCALITA_H
