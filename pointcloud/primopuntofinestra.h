// The first stored point of a cloud, in group order and then index order, whose plan
// position lies within a square window: |X - x| <= d and |Z - z| <= d. Every group is
// searched, shown or not, and the per-point flags are not consulted. The groups are
// filed on grids once, so that each window looks only at the cells it covers.
#ifndef PRIMOPUNTOFINESTRA_H
#define PRIMOPUNTOFINESTRA_H

#include "pointcloud/grigliapianta.h"

#include <QList>

#include <vector>

class OViSEPointcloud;

class PrimoPuntoFinestra
{
public:
    // `semilato` is d, the half side of every window asked for.
    PrimoPuntoFinestra(const QList<OViSEPointcloud*>& gruppi, double semilato,
                       ScansionePunti scansione = ScansionePunti::Indicizzata);

    // The point found in the window centred on (X, Z): its three stored coordinates.
    bool trova(double X, double Z, float& x, float& y, float& z) const;

private:
    // Index of the first point of `gruppo` in the window, -1 when none.
    qint64 primoNelGruppo(int gruppo, double X, double Z) const;
    bool dentro(const float* p, double X, double Z) const
    {
        return std::abs(X - double(p[0])) <= m_semilato && std::abs(Z - double(p[2])) <= m_semilato;
    }

    QList<OViSEPointcloud*> m_gruppi;
    double m_semilato;
    ScansionePunti m_scansione;
    std::vector<GrigliaPianta> m_griglie;
};

#endif // PRIMOPUNTOFINESTRA_H
