// The sun's course for the document's site: the calendar of a 365-day year, sunrise and
// sunset, and the direction of the sun's rays given to a light of the plan. Model axes of
// the sun: x east, y north, z up; the azimuth is measured from south.
#include "core/utilitytavem.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/corsosole.h"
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
        oraAlzata = oraTramonto = corsoSole::kMezzogiorno;
        return;
    }
    const corsoSole::AlbaTramonto giorno = corsoSole::albaTramonto(win->gPOF.latitudineInRadianti(), win->gPOX.numGiorno);
    oraAlzata = giorno.alba;
    oraTramonto = giorno.tramonto;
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
    const corsoSole::Posizione sole = corsoSole::posizione(win->gPOF.latitudineInRadianti(), numGiorno, oraDecimale);
    const double elevazione = sole.elevazione;
    const double azimut = qRadiansToDegrees(sole.azimut);
    const double teta =
        qDegreesToRadians(corsoSole::oraEffettiva(oraDecimale) < corsoSole::kMezzogiorno ? azimut - 90 : -(azimut + 90));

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
