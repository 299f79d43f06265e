/*
 * Holds the single set of tuning values and moves it to and from a stream. The getters, setters,
 * reset and stream functions all work on the same record, so a change is seen at once by every
 * later reader. Setters store the value as given, without a range check.
 */
#include "RemoveHidden/parametrivr.h"

#include "RemoveHidden/risultatovr.h"
#include "RemoveHidden/statovr.h"

#include "core/globaliunit.h"
#include "core/letturaflusso.h"

#include <QDataStream>

namespace {
ParametriVR& parametri()
{
    // Built with its defaults on the first call, so it is ready even for code that runs during
    // static initialisation.
    static ParametriVR record;
    return record;
}
}

double getAreaMinima() { return parametri().areaMinima; }
double getTolleranzaPlanarita() { return parametri().tolleranzaPlanarita; }
double getAngoloUnione() { return parametri().angoloUnione; }
double getTolleranzaX() { return parametri().tolleranzaX; }
double getTolleranzaY() { return parametri().tolleranzaY; }
double getTolleranzaZ() { return parametri().tolleranzaZ; }
bool getUnioneReale() { return parametri().unioneReale; }
void setAreaMinima(double valore) { parametri().areaMinima = valore; }
void setTolleranzaPlanarita(double valore) { parametri().tolleranzaPlanarita = valore; }
void setAngoloUnione(double valore) { parametri().angoloUnione = valore; }
void setTolleranzaX(double valore) { parametri().tolleranzaX = valore; }
void setTolleranzaY(double valore) { parametri().tolleranzaY = valore; }
void setTolleranzaZ(double valore) { parametri().tolleranzaZ = valore; }
void setUnioneReale(bool valore) { parametri().unioneReale = valore; }

void initGlobalVR()
{
    resetGlobalVR();
    resetStatoVR();
    resetRisultatoVR();
}

void resetGlobalVR()
{
    parametri() = ParametriVR();
}

void saveVR(QDataStream& out)
{
    const ParametriVR& p = parametri();
    // The stream carries no field names, so this order and these types must match loadVR exactly.
    out << p.areaMinima << p.tolleranzaPlanarita << p.angoloUnione << p.tolleranzaX << p.tolleranzaY
        << p.tolleranzaZ << p.unioneReale;
}

bool loadVR(QDataStream& in)
{
    // Read into a local record, so that a short stream cannot leave new and old values mixed.
    ParametriVR letti;
    in >> letti.areaMinima >> letti.tolleranzaPlanarita >> letti.angoloUnione >> letti.tolleranzaX
        >> letti.tolleranzaY >> letti.tolleranzaZ >> letti.unioneReale;
    // One test after all the reads is enough: QDataStream keeps its first error status until it is
    // reset.
    if (in.status() != QDataStream::Ok) {
        letturaFlusso::segnalaDanno(in, QStringLiteral("Hidden-line parameters cut short"));
        return false;
    }
    parametri() = letti;
    return true;
}
