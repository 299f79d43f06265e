/*
 * Runs the engine and checks that its drawn outlines are the edges a model should show.
 * contorniDisegnati turns a result list into segments, spigoliVisibiliCubo gives the expected ones
 * in the same drawing coordinates, and confrontaSegmenti matches the two. proiettato reads the
 * matrices in the engine's state, so they must be set for the view before the expected edges are
 * computed.
 */
#include "tests/removehidden/spigolivr.h"

#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/statovr.h"

#include <algorithm>
#include <utility>

namespace removehidden {

namespace {
constexpr double kScarto = 1e-6;

// Where p falls along s (0 … length), and whether it lies on s's line within kScarto.
bool sullaRetta(const Segmento2& s, QPointF p, double& t)
{
    // The division needs a segment of non-zero length.
    const double l = s.lunghezza();
    const double dx = (s.b.x() - s.a.x()) / l, dy = (s.b.y() - s.a.y()) / l;
    const double rx = p.x() - s.a.x(), ry = p.y() - s.a.y();
    t = rx * dx + ry * dy;
    // With a unit direction the cross product is the distance of p from the line.
    return std::fabs(rx * dy - ry * dx) < kScarto;
}
}

// The engine's whole run, both phases asked.
bool eseguiMotore(MainWindow& w)
{
    richiestaFaseA = true;
    richiestaFaseB = true;
    if (!collectFacesVR(&w))
        return false;
    // Only kEsitoNo lets the run go on to the merge.
    if (removeHiddenVR(&w) != kEsitoNo)
        return false;
    return mergeCoplanarVR(&w);
}

// The edges of a face list marked as outlines, in drawing coordinates.
QList<Segmento2> contorniDisegnati(const PoligonoVR* lista, int numero)
{
    QList<Segmento2> segmenti;
    for (int i = 0; i < numero; ++i) {
        const PoligonoVR& f = lista[i];
        if (f.cancellato)
            continue;
        for (int c = 0; c < f.numContorni; ++c) {
            const ClipContour& contorno = f.contorni[c];
            for (int k = 0; k < contorno.numVertici; ++k) {
                const ClipVertex& p = contorno.vertici[k];
                const ClipVertex& q = contorno.vertici[(k + 1) % contorno.numVertici];
                // The mark on a vertex belongs to the edge that starts there, the last one closing
                // the contour.
                if (p.mark == 1)
                    segmenti << Segmento2{{p.x, p.y}, {q.x, q.y}};
            }
        }
    }
    return segmenti;
}

QString confrontaSegmenti(const QList<Segmento2>& pezzi, const QList<Segmento2>& attesi)
{
    QList<QList<std::pair<double, double>>> coperture(attesi.size());
    for (const Segmento2& pezzo : pezzi) {
        bool trovato = false;
        // A piece counts for the first expected segment that holds both its ends, whichever way it
        // runs.
        for (int e = 0; e < attesi.size() && !trovato; ++e) {
            double t1 = 0, t2 = 0;
            if (sullaRetta(attesi[e], pezzo.a, t1) && sullaRetta(attesi[e], pezzo.b, t2)
                && std::min(t1, t2) > -kScarto && std::max(t1, t2) < attesi[e].lunghezza() + kScarto) {
                coperture[e] << std::make_pair(std::min(t1, t2), std::max(t1, t2));
                trovato = true;
            }
        }
        if (!trovato)
            return QStringLiteral("an outline (%1, %2)–(%3, %4) is no visible edge")
                .arg(pezzo.a.x())
                .arg(pezzo.a.y())
                .arg(pezzo.b.x())
                .arg(pezzo.b.y());
    }
    for (int e = 0; e < attesi.size(); ++e) {
        auto& c = coperture[e];
        std::sort(c.begin(), c.end());
        double fine = 0;
        for (const auto& [da, a] : c) {
            // Sorted pieces must each start where the last one ended. On a length of 10, 0–4 and
            // 4–10 pass; 0–6 and 4–10 give "drawn twice" at 6; 0–4 and 5–10 give "a gap" at 4.
            if (std::fabs(da - fine) > kScarto)
                return QStringLiteral("edge %1: %2 at %3").arg(e).arg(da < fine ? "drawn twice" : "a gap").arg(fine);
            fine = a;
        }
        if (std::fabs(fine - attesi[e].lunghezza()) > kScarto)
            return QStringLiteral("edge %1 drawn up to %2 of %3").arg(e).arg(fine).arg(attesi[e].lunghezza());
    }
    return {};
}

// A world point (x, height, plan y) as the engine draws it.
QPointF proiettato(const std::array<double, 3>& p)
{
    double v[4], r[4];
    for (int i = 0; i < 4; ++i)
        v[i] = matriceVista[i][0] * p[0] + matriceVista[i][1] * p[1] + matriceVista[i][2] * p[2] + matriceVista[i][3];
    for (int i = 0; i < 4; ++i)
        r[i] = matriceProiezione[i][0] * v[0] + matriceProiezione[i][1] * v[1] + matriceProiezione[i][2] * v[2]
               + matriceProiezione[i][3] * v[3];
    // Only a perspective view needs the division by the fourth coordinate; otherwise the view
    // coordinates are the drawing's own.
    return prospetticaVR ? QPointF(r[0] / r[3], r[1] / r[3]) : QPointF(v[0], v[1]);
}

QList<Segmento2> spigoliVisibiliCubo(double lato)
{
    const std::array<double, 3> nascosto = {lato, 0, lato};
    QList<Segmento2> visibili;
    for (int i = 0; i < 8; ++i) {
        const std::array<double, 3> p = {i & 1 ? lato : 0, i & 2 ? lato : 0, i & 4 ? lato : 0};
        for (int asse = 0; asse < 3; ++asse) {
            // Edges are taken only from their end at 0, so each of the 12 comes once; the three at
            // `nascosto` drop out and 9 remain.
            if (p[asse] != 0)
                continue;
            std::array<double, 3> q = p;
            q[asse] = lato;
            if (p != nascosto && q != nascosto)
                visibili << Segmento2{proiettato(p), proiettato(q)};
        }
    }
    return visibili;
}

}
