// The catcher is all in its header; this unit gives it its meta-object.
#include "tests/aperturafile.h"
