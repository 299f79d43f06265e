// The sun settings as one stream record: the table of places with their latitudes, the
// day and hour, north on the plan, and the lights switch. Stored in the sun settings
// file and inside the defaults block.
#ifndef PARAMETRISOLE_H
#define PARAMETRISOLE_H

#include <QList>
#include <QString>

#include "core/globaliunit.h"

class QDataStream;
class MainWindow;

struct ParametriSole {
    static constexpr qint32 kFormato = 101;
    // Formats above this one carry the index of the chosen place.
    static constexpr qint32 kFormatoSenzaIndice = 100;

    struct Luogo {
        double latitudine = 0;
        QString nome;
    };

    QList<Luogo> luoghi;
    qint32 giorno = 0;
    qint32 ora = 0;
    qint32 minuto = 0;
    double oraDecimale = 0;
    double orientamentoNord = 0;
    bool spegniLuci = false;
    qint32 indiceLuogo = 0;
    bool conIndice = true;

    static ParametriSole daFinestra(const MainWindow* win);
    void scrivi(QDataStream& out) const;
    bool leggi(QDataStream& in);
    // Replaces the window's table of places and sun settings.
    void applica(MainWindow* win) const;
};

#endif // PARAMETRISOLE_H
