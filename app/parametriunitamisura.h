// The units the lengths, areas and volumes are shown in, as one stream record: stored
// in the unit settings file and inside the defaults block.
#ifndef PARAMETRIUNITAMISURA_H
#define PARAMETRIUNITAMISURA_H

#include <QString>

#include "core/globaliunit.h"

class QDataStream;
class MainWindow;

struct ParametriUnitaMisura {
    static constexpr qint32 kFormato = 100;

    qint32 unitaLunghezza = 0;   // MyFormatter::UnitOfMeasure; coordinates follow it
    qint32 decimaliLunghezza = 0;
    qint32 unitaArea = 0;        // volumes follow it
    qint32 decimaliArea = 0;
    double lunghezzaUM = 1;      // the length unit in cm
    QString nomeLineare;
    QString nomeAree;
    QString nomeVolume;

    static ParametriUnitaMisura daFinestra(MainWindow* win);
    void scrivi(QDataStream& out) const;
    // False, with the stream marked, for a damaged record or a unit that does not exist.
    bool leggi(QDataStream& in);
    void applica(MainWindow* win) const;
};

#endif // PARAMETRIUNITAMISURA_H
