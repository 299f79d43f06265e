// One mesh part: a polygon face or a triangle with its vertices, heights, texture
// coordinates, material and part name. Every 3D consumer reads the building in this
// form; each part lists its own vertices, so shared corners repeat from part to part.
#ifndef TIPOPARTESPLI_H
#define TIPOPARTESPLI_H

#include <QList>
#include <QPointF>
#include <QString>
#include <QVector2D>

#include "core/globaliunit.h"

class CTipoMateriale;

struct tipoParteSpli {
    QList<QPointF> punti;         // plan x, y of each vertex (scene, cm)
    QList<double> quote;          // height of each vertex above `quota`
    QList<QVector2D> coordTexture; // in texture tiles; empty or zero when not computed
    double quota = 0;             // base elevation added to every height
    CTipoMateriale* materiale = nullptr; // not owned; null means the consumer's neutral one
    int gruppo = -1;              // parts cut from one face or element share it; -1 none
    QString nome;                 // empty, or one of the part names of the shared header
    double spessore = 0;          // thickness of a part that stands for a solid outline

    // Ready for reuse: lists emptied (texture capacity kept), quota, material and
    // thickness reset; name and group stay.
    void svuota();
    // Resizes the three lists to n entries; new entries are zero.
    void ridimensiona(int n);
    void aggiungiQuota(double z);
    // Index outside the lists: nothing changes, with a warning.
    void setQuotaVertice(int i, double z);
    void setCoordTexture(int i, const QVector2D& uv);
};

#endif // TIPOPARTESPLI_H
