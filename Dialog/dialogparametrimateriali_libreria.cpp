// The texture library, as the materials editor asks it for a texture image.
#include "Dialog/dialogparametrimateriali.h"

#include "Dialog/dialogtexture.h"

bool DialogParametriMateriali::chiediTexture(QString& percorso)
{
    DialogTexture libreria(win);
    if (libreria.exec() != QDialog::Accepted)
        return false;
    percorso = libreria.imagePath();
    return true;
}
