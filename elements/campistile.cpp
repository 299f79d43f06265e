#include "elements/campistile.h"

#include "styles/ctipofill.h"

int CampiStile::tipoFill() const
{
    return m_fill ? m_fill->tipo() : undefined;
}
