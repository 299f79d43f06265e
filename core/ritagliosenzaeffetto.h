// Whether a clip would cut anything: a clip through a turned painter is a path the raster
// engine turns into spans over every row, so one that cuts nothing is worth leaving out.
#ifndef RITAGLIOSENZAEFFETTO_H
#define RITAGLIOSENZAEFFETTO_H

class QPainter;
class QRectF;

// True when `area` (the painter's logical coordinates) holds all the painter can reach:
// its viewport, with no clip of its own. False whenever that is not sure.
bool ritaglioSenzaEffetto(const QPainter& pittore, const QRectF& area);

#endif // RITAGLIOSENZAEFFETTO_H
