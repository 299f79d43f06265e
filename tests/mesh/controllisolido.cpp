/*
 * Judges a list of parts as one solid: corners closer than a tolerance become one index, directed
 * edges between indices are counted, and the counts decide whether the surface is closed and
 * consistently turned. The signed volume is summed in the same pass over the parts. Positions come
 * from vertice in double precision, and only posizione narrows them to float.
 */
#include "tests/mesh/controllisolido.h"

#include <QHash>
#include <QPair>

#include <cmath>

namespace controllisolido {

namespace {

struct Vettore {
    double x = 0, y = 0, z = 0;
};

// Plan y becomes z and the height becomes y: point (100, 200) with quota 40 and height 1 gives
// (100, 41, 200).
Vettore vertice(const tipoParteSpli& parte, int i)
{
    return {parte.punti.at(i).x(), parte.quota + parte.quote.at(i), parte.punti.at(i).y()};
}

Vettore differenza(const Vettore& a, const Vettore& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vettore vettoriale(const Vettore& a, const Vettore& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double scalare(const Vettore& a, const Vettore& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double norma(const Vettore& a)
{
    return std::sqrt(scalare(a, a));
}

} // namespace

QVector3D posizione(const tipoParteSpli& parte, int i)
{
    const Vettore v = vertice(parte, i);
    return QVector3D(float(v.x), float(v.y), float(v.z));
}

Esito controlla(const QList<tipoParteSpli>& parti, double saldatura)
{
    Esito esito;
    QList<Vettore> saldati;
    // Distance is measured to the first point kept, not along a chain: with a tolerance of 1,
    // points at 0, 0.8 and 1.6 on a line get indices 0, 0 and 1.
    auto indice = [&](const Vettore& v) {
        for (int k = 0; k < saldati.size(); ++k) {
            if (norma(differenza(saldati.at(k), v)) <= saldatura)
                return k;
        }
        saldati.append(v);
        return int(saldati.size()) - 1;
    };

    QHash<QPair<int, int>, int> lati; // directed edge, times walked
    for (const tipoParteSpli& parte : parti) {
        const int n = int(parte.punti.size());
        // Must precede vertice, which reads both lists at the same index. The early return leaves
        // chiuso and orientato false.
        if (n < 3 || parte.quote.size() != n) {
            esito.errore = QStringLiteral("parte di %1 punti e %2 quote").arg(n).arg(parte.quote.size());
            esito.finito = esito.finito && n >= 3;
            return esito;
        }
        ++esito.facce;
        QList<int> indici;
        for (int i = 0; i < n; ++i) {
            const Vettore v = vertice(parte, i);
            // Checked before welding, because a NaN distance fails every <= and the point would
            // simply get an index of its own.
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
                esito.finito = false;
                esito.errore = QStringLiteral("coordinata non finita");
                return esito;
            }
            indici.append(indice(v));
        }
        for (int i = 0; i < n; ++i) {
            const int a = indici.at(i);
            const int b = indici.at((i + 1) % n);
            // An edge whose ends were welded together has no length and is not counted.
            if (a != b)
                ++lati[qMakePair(a, b)];
        }
        // Sums signed tetrahedra from the origin: the face (1,0,0), (0,1,0), (0,0,1) adds 1/6. The
        // total is independent of the solid's place only when the surface is closed.
        const Vettore p0 = vertice(parte, 0);
        for (int i = 1; i + 1 < n; ++i)
            esito.volume += scalare(p0, vettoriale(vertice(parte, i), vertice(parte, i + 1))) / 6;
    }

    // An empty list of parts has no edge to fail and so ends closed and oriented, with volume 0
    // and no faces.
    esito.chiuso = true;
    esito.orientato = true;
    for (auto it = lati.cbegin(); it != lati.cend(); ++it) {
        const int avanti = it.value();
        // value() gives 0 for an edge never walked back and inserts nothing, so the iteration is
        // undisturbed.
        const int indietro = lati.value(qMakePair(it.key().second, it.key().first));
        if (avanti + indietro != 2 && esito.chiuso) {
            esito.chiuso = false;
            esito.errore = QStringLiteral("lato %1-%2 in %3 facce")
                               .arg(it.key().first)
                               .arg(it.key().second)
                               .arg(avanti + indietro);
        }
        // An edge walked twice the same way and never back sums to 2, which passes as closed but
        // fails here.
        if ((avanti != 1 || indietro != 1) && esito.orientato) {
            esito.orientato = false;
            if (esito.errore.isEmpty())
                esito.errore = QStringLiteral("lato %1-%2 percorso %3 volte in un verso")
                                   .arg(it.key().first).arg(it.key().second).arg(avanti);
        }
    }
    return esito;
}

double area(const QList<tipoParteSpli>& parti)
{
    double totale = 0;
    for (const tipoParteSpli& parte : parti) {
        const int n = int(qMin(parte.punti.size(), parte.quote.size()));
        if (n < 3)
            continue;
        // The vectors are added before the length is taken, so in a flat concave part the
        // triangles that turn the other way subtract. A square of side 100 gives 10000 + 10000,
        // halved to 10000.
        Vettore somma;
        const Vettore p0 = vertice(parte, 0);
        for (int i = 1; i + 1 < n; ++i) {
            const Vettore c = vettoriale(differenza(vertice(parte, i), p0), differenza(vertice(parte, i + 1), p0));
            somma = {somma.x + c.x, somma.y + c.y, somma.z + c.z};
        }
        totale += norma(somma) / 2;
    }
    return totale;
}

}
