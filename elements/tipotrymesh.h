// One triangle of a triangle mesh: three indices into the mesh's vertex list. Owned by
// the mesh whose list holds it.
#ifndef TIPOTRYMESH_H
#define TIPOTRYMESH_H

#include <QObject>

#include "core/globaliunit.h"

// A plain record: no signals, slots or properties, hence no meta-object of its own.
class TipoTryMesh : public QObject
{
public:
    static constexpr int kVertici = 3;

    explicit TipoTryMesh(QObject* parent = nullptr) : QObject(parent) {}

    // Every creator sets all three; they start at vertex 0 rather than undefined.
    int pointIndices[kVertici] = {0, 0, 0};
};

#endif // TIPOTRYMESH_H
