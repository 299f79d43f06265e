#pragma once
#include <QString>

// The camera line of the status bar: the eye and the observed point, each written x, z, y
// (the order the camera dialog shows them in), numbers with six significant digits.
QString testoStatoCamera(const float eye[3], const float observed[3]);
// A number as the viewer shows it: general format, six significant digits.
QString numeroNubilo(double valore);
