// The roof tiles' geometry. x runs along the eaves from the floor origin, the slope rises
// toward negative y (a plan distance d up the slope is y = -d), heights in cm.
#include "generators/dialogrooftiles.h"

#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/ogre3dwin.h"

#include <cmath>

namespace {
constexpr double kGradiRadiantiCopertura = 0.017453292519943295;
// Eight steps of pi / 8 between nine nodes span half a turn.
constexpr double kPassoCoppo = 0.39269908169872414; // pi / 8
constexpr int kNodiCoppo = 9;
constexpr double kPiCoppo = 3.141592653589793;
// The 3D kind of a slab.
constexpr int kTipoSolaioTegola = 7;

// Whole steps of `passo` in `campo`, truncated toward zero, never negative.
qint64 passiInteri(double campo, double passo)
{
    if (!(passo > 0) || !(campo > 0))
        return 0;
    const double quanti = std::trunc(campo / passo);
    // Converting a double beyond the qint64 range is undefined, so the size is tested first.
    return quanti < 9.0e18 ? qint64(quanti) : 0;
}
}

DialogRoofTiles::Derivati DialogRoofTiles::deriva(const Parametri& p)
{
    // With the built-in values S is 30 * cos 18 = 28.53, L 31.53, R 9.27, N trunc(300 / 28.53) =
    // 10, M 400 / 40 = 10 and resto 300 - 285.32 = 14.68.
    Derivati d;
    const double c = p.angoloTetto * kGradiRadiantiCopertura;
    d.S = p.interasseTegole * std::cos(c);
    // A tile reaches three thicknesses past its step, which makes the overlap with the row above.
    d.L = 3 * p.spessoreTegole + d.S;
    d.T = std::tan(c);
    d.R = d.T * d.S;
    d.N = passiInteri(p.lunghezzaFalda, d.S);
    d.M = passiInteri(p.lunghezzaGronda, p.interasseCoppi);
    d.resto = p.lunghezzaFalda - double(d.N) * d.S;
    return d;
}

double DialogRoofTiles::contaElementi() const
{
    // Must mirror the loops of creaCopertura and creaTegole, or the limit is checked against the
    // wrong number. The built-in values give 11 rows, the short one included, and 9 columns of
    // covers: 11 flat tiles + 99 covers = 110.
    const Derivati d = deriva(m_par);
    const double file = double(d.N) + (d.filaCorta(m_par.spessoreTegole) ? 1 : 0);
    const double colonne = d.M > 1 ? double(d.M - 1) : 0;
    const double tipiCoppo = (m_par.coppiSuperiori ? 1 : 0) + (m_par.coppiInferiori ? 1 : 0);
    return (m_par.generaTegole ? file : 0) + file * colonne * tipiCoppo;
}

void DialogRoofTiles::creaCopertura()
{
    if (!mainWin)
        return;
    // Kept in the object because creaTegole and creaCoppo read their steps, length and slope from
    // it, so it must be set before either runs.
    m_der = deriva(m_par);
    const Derivati& d = m_der;
    const Parametri& p = m_par;
    if (p.generaTegole)
        creaTegole();

    const double F = p.spessoreTegole, D = p.interasseCoppi, G = p.raggioCoppo;
    for (qint64 i = 0; i < d.N; ++i) {
        for (qint64 j = 1; j < d.M; ++j) {
            if (p.coppiSuperiori)
                creaCoppoSuperiore(double(j) * D, double(i) * d.S, double(i) * d.R + F);
            // A channel sits half a spacing before its cover: with D = 40 the first pair stands at
            // x = 20 and x = 40. Its base is raised by half the radius.
            if (p.coppiInferiori)
                creaCoppoInferiore(double(j - 1) * D + D / 2, double(i) * d.S, double(i) * d.R + F + G / 2);
        }
    }
    // A remainder of up to 3 F needs no extra row after a full one, since the last full tile
    // already ends 3 F past its step.
    if (!d.filaCorta(F))
        return;
    const double dn = double(d.N) * d.S;
    const double zn = double(d.N) * d.R + F;
    for (qint64 j = 1; j < d.M; ++j) {
        if (p.coppiSuperiori)
            creaCoppoSuperioreCorto(double(j) * D, dn, zn, d.resto);
        if (p.coppiInferiori)
            creaCoppoInferioreCorto(double(j - 1) * D + D / 2, dn, zn + G / 2, d.resto);
    }
}

void DialogRoofTiles::creaTegole()
{
    const Derivati& dv = m_der;
    const double F = m_par.spessoreTegole, A = m_par.lunghezzaGronda;
    // The thickness measured vertically instead of square to the slope: 1 / cos 18 = 1.05.
    const double t = F / std::cos(m_par.angoloTetto * kGradiRadiantiCopertura);
    const double h = dv.L * dv.T;
    double d = 0;
    double z = F;
    for (qint64 i = 1; i <= dv.N; ++i) {
        // The lower end stands t above the pitch line and the upper end on it, so the tile lies
        // flatter than the roof. One step up, the next tile's lower end is at 9.27 + 1.05 = 10.32,
        // above this tile's 9.37 there.
        CTipoSolSpezRec* tegola = creaTegola({Vertice{0, d, t}, Vertice{A, d, t}, Vertice{A, d + dv.L, h},
                                              Vertice{0, d + dv.L, h}});
        tegola->setSpessoreSolaio(t);
        finisciTegola(tegola, z);
        d += dv.S;
        z += dv.R;
    }
    // d and z have advanced once per full row, so the short tile starts where another full row
    // would and ends at the pitch length.
    const double resto = m_par.lunghezzaFalda - d;
    if (resto > 3 * F) {
        const double hc = resto * dv.T;
        CTipoSolSpezRec* tegola = creaTegola({Vertice{0, d, t}, Vertice{A, d, t}, Vertice{A, d + resto, hc},
                                              Vertice{0, d + resto, hc}});
        tegola->setSpessoreSolaio(t);
        finisciTegola(tegola, z);
    }
}

CTipoSolSpezRec* DialogRoofTiles::creaTegola(const QList<Vertice>& vertici) const
{
    auto* tegola = new CTipoSolSpezRec(pianoCorrente(), nullptr);
    tegola->setMyDocument(mainWin);
    tegola->setQuota(0);
    tegola->setChiuso(true);
    tegola->setTipo3D(kTipoSolaioTegola);
    QPolygonF contorno;
    QList<qreal> altezze;
    // The two lists run in parallel: each height belongs to the vertex at the same position.
    for (const Vertice& v : vertici) {
        contorno.append(QPointF(v.x, -v.d));
        altezze.append(v.h);
    }
    tegola->setPolygon(contorno);
    tegola->setAltezzeVertici(altezze);
    tegola->setComplanare(false);
    return tegola;
}

void DialogRoofTiles::finisciTegola(CTipoSolSpezRec* tegola, double quota)
{
    tegola->setQuota(quota);
    tegola->setMyDocument(mainWin);
    tegola->aggiornaPos();
    tegola->addHandles();
    tegola->createSelectionPolygon();
    impilaSopra(tegola);
    // The short row takes the chosen material like the full rows.
    for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
        tegola->setSolaioMat(parte, m_materiale);
    listaElementiCreati.append(tegola);
    if (m_ogreApp && !m_par.raggruppa)
        m_ogreApp->addSlab(tegola);
    tegola->setFlag(QGraphicsItem::ItemIsSelectable, true);
    tegola->setFlag(QGraphicsItem::ItemIsMovable, true);
}

bool DialogRoofTiles::creaCoppoSuperiore(double x, double d, double z)
{
    // From 0 to pi the sine is not negative, so the section arches upward. The radius shrinks from
    // 8 to 7 toward the upper end, which fits it under the wider lower end of the next cover.
    creaCoppo(x, d, z, m_der.L, 0, -m_par.spessoreTegole);
    return true;
}

bool DialogRoofTiles::creaCoppoInferiore(double x, double d, double z)
{
    // From pi to 2 pi the section hangs downward; the radius grows from 8 to 9, so the next
    // channel's narrower lower end lies inside it.
    creaCoppo(x, d, z, m_der.L, kPiCoppo, m_par.spessoreTegole);
    return true;
}

bool DialogRoofTiles::creaCoppoSuperioreCorto(double x, double d, double z, double lunghezza)
{
    // Scaling the change by the length keeps the full tile's taper: 14.68 / 31.53 of 1 cm takes
    // the radius from 8 to 7.53.
    creaCoppo(x, d, z, lunghezza, 0, -m_par.spessoreTegole * lunghezza / m_der.L);
    return true;
}

bool DialogRoofTiles::creaCoppoInferioreCorto(double x, double d, double z, double lunghezza)
{
    creaCoppo(x, d, z, lunghezza, kPiCoppo, m_par.spessoreTegole * lunghezza / m_der.L);
    return true;
}

void DialogRoofTiles::creaCoppo(double x, double d, double z, double lunghezza, double inizio, double variazione)
{
    auto* mesh = new CTipoMeshRec(pianoCorrente(), nullptr, CTipoMeshRec::kGridMesh);
    mesh->setMyDocument(mainWin);
    utility::initMesh(mesh, z, kNodiCoppo, 2, kNodiCoppo);
    mesh->setMyDocument(mainWin);
    mesh->setMateriale(m_materiale);
    const double g0 = m_par.raggioCoppo;
    const double g1 = g0 + variazione;
    const double salita = lunghezza * m_der.T;
    for (int k = kNodiCoppo - 1; k >= 0; --k) {
        // For a cover of radius 8, k = 8, 4 and 0 put the lower end's nodes at x - 8, x and x + 8
        // with heights 0, 8 and 0. These heights leave out z, which initMesh receives.
        const double teta = inizio + k * kPassoCoppo;
        const double c = std::cos(teta), s = std::sin(teta);
        utility::setElementMesh(mesh, k, 0, QPointF(x + g0 * c, -d), g0 * s);
        utility::setElementMesh(mesh, k, 1, QPointF(x + g1 * c, -(d + lunghezza)), salita + g1 * s);
    }
    mesh->aggiornaPos();
    utility::closeMesh(mesh);
    listaElementiCreati.append(mesh);
}
