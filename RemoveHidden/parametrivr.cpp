#include "RemoveHidden/parametrivr.h"

namespace {
constexpr double kTolleranzaPlanaritaDefault = kZeroExt3;
double g_tolleranzaPlanarita = kTolleranzaPlanaritaDefault;
}

double getTolleranzaPlanarita()
{
    return g_tolleranzaPlanarita;
}

void setTolleranzaPlanarita(double tolleranza)
{
    g_tolleranzaPlanarita = tolleranza;
}
