/*
 * Builds the metallic paint parameters, handing OBJ to the base as their kind.
 */
#include "core/cmatmetallicpaintosp.h"

CMatMetallicPaintOsp::CMatMetallicPaintOsp()
    : CTipoMaterialeOspRay(OBJ)
{
}
