// The scene of the 3D view as a whole: rebuild, dispatch, clearing, extent.
#include "tests/view3d/vista3dprova.h"
#include "tests/testrunner.h"
