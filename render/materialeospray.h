// The renderer material of one mesh, made from a material record (null: the neutral grey
// material), and the renderer texture of an image.
#ifndef MATERIALEOSPRAY_H
#define MATERIALEOSPRAY_H

#include "platform/osp/osp.h"
#include "render/istantaneaospray.h"

#include <QImage>

// Makes the material, attaches it to the model as "material" and commits the model.
// Every model gets a material: kinds that cannot be made get the neutral one.
void creaMaterialeOspray(OSPGeometricModel& modello, const MaterialeRender* materiale);

// A committed "texture2d" owned by the caller; null for a null or empty image.
OSPTexture creaTexturaOspray(QImage immagine);

#endif // MATERIALEOSPRAY_H
