/*
 * Edits the parallel lists of a mesh part: resizing makes points, heights and texture pairs
 * equally long, while the setters by index check it against their own list and leave that list as
 * it was when out of range.
 */
#include "view3d/tipopartespli.h"

#include "core/categorielog.h"

#include <QDebug>

void tipoParteSpli::svuota()
{
    punti.clear();
    quote.clear();
    coordTexture.resize(0);
    quota = 0;
    materiale = nullptr;
    spessore = 0;
}

void tipoParteSpli::ridimensiona(int n)
{
    n = qMax(0, n);
    punti.resize(n);
    quote.resize(n);
    coordTexture.resize(n);
}

// Lengthens the heights alone: after ridimensiona(3) the new value sits at index 3, with no
// matching point.
void tipoParteSpli::aggiungiQuota(double z)
{
    quote.append(z);
}

void tipoParteSpli::setQuotaVertice(int i, double z)
{
    if (i < 0 || i >= quote.size()) {
        qCWarning(logVista3d) << "Parte 3D: vertice" << i << "fuori dalle" << quote.size() << "quote";
        return;
    }
    quote[i] = z;
}

void tipoParteSpli::setCoordTexture(int i, const QVector2D& uv)
{
    if (i < 0 || i >= coordTexture.size()) {
        qCWarning(logVista3d) << "Parte 3D: vertice" << i << "fuori dalle" << coordTexture.size()
                              << "coordinate texture";
        return;
    }
    coordTexture[i] = uv;
}
