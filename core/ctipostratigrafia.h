// A named build-up of layers that walls and slabs can carry.
#ifndef CTIPOSTRATIGRAFIA_H
#define CTIPOSTRATIGRAFIA_H

#include <QBrush>
#include <QList>
#include <QObject>
#include <QString>

#include "core/globaliunit.h"

class CtipoStrato;
class MainWindow;

class CTipoStratigrafia : public QObject
{
    Q_OBJECT

public:
    CTipoStratigrafia(MainWindow* win, QObject* parent);

    void serialize(QDataStream& out);
    // The layers read are new, owned by the window; the previous ones are left to
    // their owner. A damaged record leaves the build-up as it was.
    void deserialize(QDataStream& in);

    // Sum of the layers' thicknesses, cm.
    double spessoreTotale() const;

    QList<CtipoStrato*> strati;
    QString nomeStratigrafia;
    MainWindow* win = nullptr;
    QBrush brush;
    QList<double> listaReal;
    QList<bool> listaBool;
    QList<QString> listaString;
};

#endif // CTIPOSTRATIGRAFIA_H
