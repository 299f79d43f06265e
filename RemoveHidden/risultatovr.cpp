/*
 * Keeps the vector view's drawing state in globals; the reset restores the values they are
 * initialised with.
 */
#include "RemoveHidden/risultatovr.h"

bool soloSezione = false;
double scalaVR = 1.0;
float riservatiVR[2] = {0.0f, 0.0f};
QPolygonF puntiNuvolaVR;
QList<float> quotePuntiNuvolaVR;

void resetRisultatoVR()
{
    soloSezione = false;
    scalaVR = 1.0;
    riservatiVR[0] = 0.0f;
    riservatiVR[1] = 0.0f;
    puntiNuvolaVR.clear();
    quotePuntiNuvolaVR.clear();
}
