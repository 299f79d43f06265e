// The texture library, as the materials editor asks it for a texture image.
#include "Dialog/dialogparametrimateriali.h"

bool DialogParametriMateriali::chiediTexture(QString& percorso)
{
    percorso.clear();
    return false;
}
