// The seven tuning parameters of the hidden-line engine, one record for the whole
// program (the engine is one), kept between runs in its settings file. The 3D mesh
// builder reads the same planarity tolerance to decide whether a face stays one
// polygon: there is one definition of each value.
#ifndef PARAMETRIVR_H
#define PARAMETRIVR_H

#include "core/globaliunit.h"

class QDataStream;

struct ParametriVR {
    double areaMinima = 0.5;
    double tolleranzaPlanarita = 0.001;
    double angoloUnione = 20.0;
    double tolleranzaX = 0.01;
    double tolleranzaY = 0.01;
    double tolleranzaZ = 0.01;
    bool unioneReale = true;
};

double getAreaMinima();
double getTolleranzaPlanarita();
double getAngoloUnione();
double getTolleranzaX();
double getTolleranzaY();
double getTolleranzaZ();
bool getUnioneReale();
void setAreaMinima(double valore);
void setTolleranzaPlanarita(double valore);
void setAngoloUnione(double valore);
void setTolleranzaX(double valore);
void setTolleranzaY(double valore);
void setTolleranzaZ(double valore);
void setUnioneReale(bool valore);

// The parameters at their defaults and the engine holding nothing.
void initGlobalVR();
// The parameters at their defaults, nothing else.
void resetGlobalVR();
// The record: six doubles and a flag, no header.
void saveVR(QDataStream& out);
// Reads a record; false, with the stream marked and the parameters unchanged, when it
// is cut short.
bool loadVR(QDataStream& in);

#endif // PARAMETRIVR_H
