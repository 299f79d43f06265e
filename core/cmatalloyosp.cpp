/*
 * Builds the alloy parameters, handing OBJ to the base as their kind.
 */
#include "core/cmatalloyosp.h"

CMatAlloyOsp::CMatAlloyOsp()
    : CTipoMaterialeOspRay(OBJ)
{
}
