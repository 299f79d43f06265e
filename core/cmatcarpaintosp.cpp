/*
 * Builds the car paint parameters, handing OBJ to the base as their kind.
 */
#include "core/cmatcarpaintosp.h"

CMatCarPaintOsp::CMatCarPaintOsp()
    : CTipoMaterialeOspRay(OBJ)
{
}
