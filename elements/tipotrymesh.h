// One triangle of a triangle mesh: three indices into the mesh's vertex list. Owned by
// the mesh whose list holds it.
#ifndef TIPOTRYMESH_H
#define TIPOTRYMESH_H

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPolygonF>

#include "core/globaliunit.h"

// A plain record: no signals, slots or properties, hence no meta-object of its own.
class TipoTryMesh : public QObject
{
public:
    static constexpr int kVertici = 3;

    explicit TipoTryMesh(QObject* parent = nullptr) : QObject(parent) {}

    // Every creator sets all three; they start at vertex 0 rather than undefined.
    int pointIndices[kVertici] = {0, 0, 0};

    // All three indices fall within a list of `quanti` entries.
    bool indiciEntro(qsizetype quanti) const
    {
        for (int indice : pointIndices) {
            if (indice < 0 || indice >= quanti)
                return false;
        }
        return true;
    }

    // The corners whose indices name one of `vertici`: three for a sound triangle.
    QPolygonF angoli(const QList<QPointF>& vertici) const
    {
        QPolygonF p;
        for (int indice : pointIndices) {
            if (indice >= 0 && indice < vertici.size())
                p.append(vertici.at(indice));
        }
        return p;
    }
};

#endif // TIPOTRYMESH_H
