// What the vector view draws besides the engine's lists: the section-only choice the
// result was made with, the drawing's scale and the cloud dots drawn last time.
#ifndef RISULTATOVR_H
#define RISULTATOVR_H

#include <QList>
#include <QPolygonF>

// "Solo Sez.": faces are neither drawn, saved nor copied, only the section.
extern bool soloSezione;
// A projected point (x, y) is drawn at (−scalaVR·x, −scalaVR·y). Only a document's
// stored view sets it to anything but 1.
extern double scalaVR;
// Kept with the view in documents and zeroed at each collection; nothing reads them.
extern float riservatiVR[2];
// Scene positions of the point-cloud dots drawn last time, and their projected depth.
extern QPolygonF puntiNuvolaVR;
extern QList<float> quotePuntiNuvolaVR;

// The drawing state as at program start: whole faces, scale 1, no dots.
void resetRisultatoVR();

#endif // RISULTATOVR_H
