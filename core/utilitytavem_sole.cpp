// The sun's course for the document's site: the calendar of a 365-day year, sunrise and
// sunset, and the direction of the sun's rays given to a light of the plan. Model axes of
// the sun: x east, y north, z up; the azimuth is measured from south.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipolucerec.h"
#include "view3d/ogre3dwin.h"

#include <QCoreApplication>
#include <QtDebug>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Last day of each month in a year of 365 days.
constexpr int kSoleFineMese[] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kSoleGiorniAnno = 365;
// What a day outside the year is taken for: day 1 of month index 1.
constexpr int kSoleGiornoFuoriAnno = 1;
constexpr int kSoleMeseFuoriAnno = 1;

// Declination: the tilt of the earth's axis, phased so that it is greatest near the
// summer solstice.
constexpr double kSoleInclinazioneAsse = 23.45;
constexpr double kSoleFaseDeclinazione = 284;

constexpr double kSoleMezzogiorno = 12;
// At noon exactly the azimuth's side is undecided: noon is taken a little later.
constexpr double kSoleMezzogiornoEffettivo = 12.01;
constexpr double kSoleGradiPerOra = 15;

double declinazioneSolare(int giorno)
{
    return qDegreesToRadians(kSoleInclinazioneAsse
                             * std::sin(2 * M_PI * (kSoleFaseDeclinazione + giorno) / kSoleGiorniAnno));
}

// Rounding may leave a cosine or sine a hair beyond its range; an arc of it would be NaN.
double limitaUnitario(double valore)
{
    return std::clamp(valore, -1.0, 1.0);
}

} // namespace

void utility::GiornoAnnoToGiornoMese(int giornoAnno, int& giorno, int& mese)
{
    if (giornoAnno < 1 || giornoAnno > kSoleGiorniAnno) {
        giorno = kSoleGiornoFuoriAnno;
        mese = kSoleMeseFuoriAnno;
        return;
    }
    const int* fine = std::lower_bound(std::begin(kSoleFineMese), std::end(kSoleFineMese), giornoAnno);
    mese = int(fine - std::begin(kSoleFineMese));
    giorno = mese == 0 ? giornoAnno : giornoAnno - kSoleFineMese[mese - 1];
}

void utility::calcolaAlbaTramonto(MainWindow* win, qreal& oraAlzata, qreal& oraTramonto)
{
    if (!win) {
        qCWarning(logCore) << "utility::calcolaAlbaTramonto: no window, no site";
        oraAlzata = oraTramonto = kSoleMezzogiorno;
        return;
    }
    const double latitudine = win->gPOF.latitudineInRadianti();
    const double declinazione = declinazioneSolare(win->gPOX.numGiorno);
    // Beyond the polar circles the product leaves -1..1 on days of midnight sun (below -1:
    // the hour angle is a half turn, 0 and 24) or polar night (above 1: none, 12 and 12).
    const double angoloOrario =
        qRadiansToDegrees(std::acos(limitaUnitario(-std::tan(latitudine) * std::tan(declinazione))));
    oraAlzata = kSoleMezzogiorno - angoloOrario / kSoleGradiPerOra;
    oraTramonto = kSoleMezzogiorno + angoloOrario / kSoleGradiPerOra;
}

void utility::calcolaLuceSolare(MainWindow* win, int numGiorno, qreal oraDecimale, CTipoLuceRec* laLuce)
{
    if (!win || !laLuce) {
        qCWarning(logCore) << "utility::calcolaLuceSolare: no window or no light to place the sun in";
        return;
    }
    // The azimuth divides by the sine of the latitude.
    if (win->gPOF.latitudineRad == 0) {
        alertMessage(QCoreApplication::translate("QObject", ": La latitudine non deve essere 0"));
        return;
    }
    const double latitudine = win->gPOF.latitudineInRadianti();
    const double declinazione = declinazioneSolare(numGiorno);
    const double ora = oraDecimale == kSoleMezzogiorno ? kSoleMezzogiornoEffettivo : oraDecimale;
    const double angoloOrario = qDegreesToRadians(kSoleGradiPerOra * (ora - kSoleMezzogiorno));

    const double elevazione =
        std::asin(limitaUnitario(std::sin(latitudine) * std::sin(declinazione)
                                 + std::cos(latitudine) * std::cos(declinazione) * std::cos(angoloOrario)));
    double cosAzimut = (std::cos(declinazione) * std::cos(angoloOrario) - std::sin(elevazione) * std::cos(latitudine))
                       / (std::cos(elevazione) * std::sin(latitudine));
    // The sun at the zenith has no azimuth: any will do.
    if (!std::isfinite(cosAzimut))
        cosAzimut = 1;
    const double azimut = qRadiansToDegrees(std::acos(limitaUnitario(cosAzimut)));
    const double teta = qDegreesToRadians(ora < kSoleMezzogiorno ? azimut - 90 : -(azimut + 90));

    // The rays run from the sun towards the site.
    const QVector3D raggi(float(-std::cos(elevazione) * std::cos(teta)), float(-std::cos(elevazione) * std::sin(teta)),
                          float(-std::sin(elevazione)));
    laLuce->setDirection(raggi);

    const float dx = raggi.x();
    const float dy = raggi.y();
    const float dz = raggi.z();
    float orizzontale = qRadiansToDegrees(std::atan2(dx, dy)) - 90.0f + float(win->gPOX.orientamentoNord);
    if (orizzontale < 0)
        orizzontale += 360.0f;
    const float verticale = std::fabs(qRadiansToDegrees(std::atan(-dz / std::sqrt(dx * dx + dy * dy))));
    laLuce->setAngoloOrizzontale(orizzontale);
    laLuce->setAngoloVerticale(verticale);
    laLuce->setRotation(orizzontale);
    laLuce->update();
    if (m_ogreApp && laLuce->getLightOgre3d())
        m_ogreApp->updateLight(laLuce->getLightOgre3d(), laLuce);
}
