// The railing's bars: walls along the x axis of their own coordinates from 0 to the
// length, centred across it, every elevation rising by the slope per centimetre of x.
#include "generators/dialogsuperrailing.h"

#include "app/mainwindow.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomurrec.h"
#include "generators/combomaterialigeneratore.h"
#include "ui_dialogsuperrailing.h"

#include <cmath>

namespace {
constexpr double kGradiRadiantiRinghiera = 0.017453292519943295;
// The centred tracing mode of a wall's face lines.
constexpr short kTracciaCentrata = 1;
// Handrail, upper rail and lower rail.
constexpr int kBarreLunghe = 3;

// Whole repetitions of `passo` in `campo`, truncated toward zero; none for no spacing
// or a negative room. Kept in a double, so no count wraps.
double ripetizioni(double campo, double passo)
{
    if (!(passo > 0))
        return 0;
    const double quante = std::trunc(campo / passo);
    return quante > 0 ? quante : 0;
}
}

double DialogSuperRailing::contaBarre() const
{
    const double spazio = m_par.altezza - m_par.correnteSuperiore - m_par.correnteInferiore
        - 2 * m_par.altezzaCorrente - m_par.dimensioneInclinati;
    return kBarreLunghe + m_par.numeroMontanti + ripetizioni(m_par.lunghezza, m_par.interasseVerticali)
        + ripetizioni(spazio, m_par.interasseInclinati);
}

CTipoMurRec* DialogSuperRailing::nuovaBarra(CTipoMurRec* modello) const
{
    if (!modello)
        modello = mainWin->defaultWall();
    auto* barra = modello ? new CTipoMurRec(modello, pianoCorrente()) : new CTipoMurRec(pianoCorrente(), mainWin);
    barra->setMyDocument(mainWin);
    return barra;
}

void DialogSuperRailing::disponi(CTipoMurRec* barra, double x0, double x1, double dimensione, double altezza,
                                 double quota0, double quota1, CTipoMateriale* materiale)
{
    barra->setLine(QLineF(x0, 0, x1, 0));
    barra->setDistMaxAggancio(0, 0);
    barra->setDistMaxAggancio(1, 0);
    // Each entry is half the size across, so the bar is exactly its size wide.
    barra->setSpessP(dimensione / 2, dimensione / 2);
    barra->setAltezP1(altezza);
    barra->setAltezP2(altezza);
    barra->setQuotaP1(quota0);
    barra->setQuotaP2(quota1);
    for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
        barra->setMuroMat(i, materiale);
}

void DialogSuperRailing::finisci(CTipoMurRec* barra)
{
    barra->updateSelectionPolygon(kTracciaCentrata);
    listaElementiCreati.append(barra);
}

void DialogSuperRailing::creaRinghiera()
{
    if (!mainWin)
        return;
    const Parametri& p = m_par;
    const double a = std::tan(p.angolo * kGradiRadiantiRinghiera);
    const double d = p.lunghezza;
    CTipoMateriale* corrimano = comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialecorrimano);
    CTipoMateriale* ringhiera = comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialeringhiera);

    if (p.altezzaCorrimano > 0) {
        CTipoMurRec* barra = nuovaBarra(nullptr);
        disponi(barra, 0, d, p.larghezzaCorrimano, p.altezzaCorrimano, p.altezza, p.altezza + a * d, corrimano);
        finisci(barra);
    }
    if (p.altezzaCorrente > 0) {
        const double superiore = p.altezza - p.correnteSuperiore - p.altezzaCorrente;
        CTipoMurRec* alto = nuovaBarra(nullptr);
        disponi(alto, 0, d, p.larghezzaCorrente, p.altezzaCorrente, superiore, superiore + a * d, ringhiera);
        finisci(alto);
        CTipoMurRec* basso = nuovaBarra(alto);
        disponi(basso, 0, d, p.larghezzaCorrente, p.altezzaCorrente, p.correnteInferiore,
                p.correnteInferiore + a * d, ringhiera);
        finisci(basso);
    }

    // Posts: the first starts at 0, the last ends at D, the rest evenly between.
    const int n = qMax(kMinimoMontanti, p.numeroMontanti);
    const double nm = p.dimensioneMontanti;
    const double s = (d - nm) / (n - 1);
    CTipoMurRec* primo = nuovaBarra(nullptr);
    disponi(primo, 0, nm, nm, p.altezza, 0, a * nm, ringhiera);
    finisci(primo);
    for (int k = 1; k < n; ++k) {
        const double x0 = k == n - 1 ? d - nm : k * s;
        const double x1 = k == n - 1 ? d : k * s + nm;
        CTipoMurRec* montante = nuovaBarra(primo);
        disponi(montante, x0, x1, nm, p.altezza, a * x0, a * x1, ringhiera);
        finisci(montante);
    }

    // Verticals stand on the lower rail and reach the underside of the upper one.
    const double altezzaVerticali = p.altezza - p.correnteSuperiore - p.correnteInferiore - 2 * p.altezzaCorrente;
    const double baseVerticali = p.correnteInferiore + p.altezzaCorrente;
    const double g = p.dimensioneVerticali;
    const qint64 nv = qint64(ripetizioni(d, p.interasseVerticali));
    for (qint64 i = 1; i <= nv; ++i) {
        const double x = double(i) * p.interasseVerticali;
        CTipoMurRec* verticale = nuovaBarra(nullptr);
        disponi(verticale, x - g / 2, x + g / 2, g, altezzaVerticali, baseVerticali + a * (x - g / 2),
                baseVerticali + a * (x + g / 2), ringhiera);
        finisci(verticale);
    }

    // Inclined bands parallel to the handrail, their middles H apart above the middle of
    // the lower rail.
    const double fascia = p.dimensioneInclinati;
    const qint64 ni = qint64(ripetizioni(altezzaVerticali - fascia, p.interasseInclinati));
    for (qint64 i = 1; i <= ni; ++i) {
        const double z = p.correnteInferiore + p.altezzaCorrente / 2 + double(i) * p.interasseInclinati - fascia / 2;
        CTipoMurRec* inclinato = nuovaBarra(nullptr);
        disponi(inclinato, 0, d, fascia, fascia, z, z + a * d, ringhiera);
        finisci(inclinato);
    }
}
