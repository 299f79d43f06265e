#include "core/corsosole.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace {

// Month lengths of a common year: February always has 28 days.
constexpr int kGiorniMese[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kGiornoFuoriCalendario = 1;

constexpr int kGiorniAnno = 365;
// The tilt of the earth's axis, phased so that the declination is greatest near the
// summer solstice.
constexpr double kInclinazioneAsse = 23.45;
constexpr double kFaseDeclinazione = 284;
// At noon exactly the azimuth's side is undecided: noon is taken a little later.
constexpr double kMezzogiornoEffettivo = 12.01;
constexpr double kGradiPerOra = 15;
constexpr double kOreGiorno = 24;
constexpr int kMinutiOra = 60;
// Lifts an hour such as 4.9999999999 that stands for 5:00 over its whole minute.
constexpr double kArrotondaOra = 1e-11;

// Rounding, or a latitude or declination where the sun stays up or down all day, leaves
// a cosine beyond its range: the arc of the nearest bound is the one meant.
double limitaUnitario(double valore)
{
    return std::clamp(valore, -1.0, 1.0);
}

} // namespace

int GiornoMeseToGiornoAnno(int giorno, int mese)
{
    if (giorno < 1 || giorno > kGiorniMese[0] || mese < 0 || mese >= int(std::size(kGiorniMese)))
        return kGiornoFuoriCalendario;
    return giorno + std::accumulate(std::begin(kGiorniMese), std::begin(kGiorniMese) + mese, 0);
}

QString OraDecToOraMinutoStr(double oraDec)
{
    int ora = int(corsoSole::kMezzogiorno);
    int minuto = 0;
    if (oraDec >= 0 && oraDec <= kOreGiorno) {
        oraDec += kArrotondaOra;
        ora = int(std::trunc(oraDec));
        minuto = int(std::trunc((oraDec - ora) * kMinutiOra));
    }
    return QStringLiteral("%1:%2").arg(ora).arg(minuto);
}

double corsoSole::declinazioneGradi(int giorno)
{
    return kInclinazioneAsse * std::sin((giorno + kFaseDeclinazione) * 2 * M_PI / kGiorniAnno);
}

double corsoSole::oraEffettiva(double oraDecimale)
{
    return oraDecimale == kMezzogiorno ? kMezzogiornoEffettivo : oraDecimale;
}

corsoSole::Posizione corsoSole::posizione(double latitudine, int giorno, double oraDecimale)
{
    const double declinazione = qDegreesToRadians(declinazioneGradi(giorno));
    const double angoloOrario = qDegreesToRadians(kGradiPerOra * (oraEffettiva(oraDecimale) - kMezzogiorno));
    Posizione p;
    p.elevazione = std::asin(limitaUnitario(std::sin(latitudine) * std::sin(declinazione)
                                            + std::cos(latitudine) * std::cos(declinazione) * std::cos(angoloOrario)));
    double cosAzimut = (std::cos(declinazione) * std::cos(angoloOrario) - std::cos(latitudine) * std::sin(p.elevazione))
                       / (std::sin(latitudine) * std::cos(p.elevazione));
    // On the equator, or with the sun at the zenith, there is no azimuth: any will do.
    if (!std::isfinite(cosAzimut))
        cosAzimut = 1;
    p.azimut = std::acos(limitaUnitario(cosAzimut));
    return p;
}

corsoSole::AlbaTramonto corsoSole::albaTramonto(double latitudine, int giorno)
{
    const double declinazione = qDegreesToRadians(declinazioneGradi(giorno));
    // Below -1 the sun never sets (half a turn each way), above 1 it never rises.
    const double semiarco =
        qRadiansToDegrees(std::acos(limitaUnitario(-std::tan(latitudine) * std::tan(declinazione))));
    AlbaTramonto a;
    if (std::isfinite(semiarco)) {
        a.alba = kMezzogiorno - semiarco / kGradiPerOra;
        a.tramonto = kMezzogiorno + semiarco / kGradiPerOra;
    }
    return a;
}
