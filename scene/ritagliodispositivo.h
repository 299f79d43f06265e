// Translucent or antialiased thin lines drawn without any clip take the raster engine's
// slow road: a stroke of a hundred pixels or more is handed to its thread pool and waited
// for, a fraction of a millisecond per line, which a floor drawn faded pays for every long
// line of a frame. The same stroke inside a clip the size of the device is blended span by
// span on the calling thread, to the same pixels.
#ifndef RITAGLIODISPOSITIVO_H
#define RITAGLIODISPOSITIVO_H

class QLineF;
class QPainter;
class QPen;

namespace ritaglioDispositivo {

// Whether `linea` (the painter's logical coordinates) drawn with `penna`, a pen of one
// pixel at most, is blended and long enough on the device to take the slow road.
bool lineaLenta(const QPainter& painter, const QPen& penna, const QLineF& linea);

// Clips a raster `painter` to its device when nothing clips it yet; the caller saves and
// restores the painter around it.
void ritagliaAlDispositivo(QPainter& painter);

} // namespace ritaglioDispositivo

#endif // RITAGLIODISPOSITIVO_H
