// The opening's 3D hooks: its gap is part of the wall's faces, so a change rebuilds the
// wall; its frames carry library objects with entities of their own.
#include "elements/ctipoaperturarec.h"

#include "core/globaliunit.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "view3d/ogre3dwin.h"

void CTipoAperturaRec::update3D()
{
    if (!m_ogreApp || isDefaultOpening())
        return;
    if (CTipoMurRec* muro = parentWall())
        m_ogreApp->updateWall(muro);
}

void CTipoAperturaRec::removeFrom3D()
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_INFISSO))
            continue;
        auto* telaio = dynamic_cast<CTipoInfissoRec*>(figlio);
        if (telaio && telaio->idOggetto())
            telaio->idOggetto()->removeFrom3D();
    }
}
