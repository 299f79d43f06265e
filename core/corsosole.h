// The sun's course as plain arithmetic, apart from any window or light: the calendar of
// a 365-day year, the declination, the sun's place for a latitude, day and hour, and the
// hours of sunrise and sunset. Angles in radians unless a name says degrees.
#ifndef CORSOSOLE_H
#define CORSOSOLE_H

#include <QString>

// Day of the year (1..365, common year) of day `giorno` (1..31) of month index `mese`
// (0..11); anything outside those ranges gives 1. The day is not checked against the
// month's length.
int GiornoMeseToGiornoAnno(int giorno, int mese);
// "h:m" of a decimal hour, neither part zero-filled (7 h 5 min reads "7:5"); an hour
// outside 0..24, or no number at all, reads "12:0".
QString OraDecToOraMinutoStr(double oraDec);

namespace corsoSole {

inline constexpr double kMezzogiorno = 12;

// The declination of day `giorno` of the year, in degrees.
double declinazioneGradi(int giorno);
// The hour the formulas use: noon exactly is taken a little later, where the azimuth's
// side is decided.
double oraEffettiva(double oraDecimale);

struct Posizione {
    double elevazione = 0; // above the horizon
    double azimut = 0;     // from the south, 0..pi
};
Posizione posizione(double latitudine, int giorno, double oraDecimale);

struct AlbaTramonto {
    double alba = kMezzogiorno;
    double tramonto = kMezzogiorno;
    double durata() const { return tramonto - alba; }
};
// Where the sun never sets the day runs 0..24; where it never rises, 12..12.
AlbaTramonto albaTramonto(double latitudine, int giorno);

} // namespace corsoSole

#endif // CORSOSOLE_H
